// The shipped fish levels played from their scene files: the level is set up as the game manager
// does it (controller for its type, processor started with the scene's input handler), and the
// handles are tapped through the input system at their places on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelControllers.h"
#include "core/levels/LevelProcessorBase.h"
#include "core/levels/LevelSettings.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// One fish level scene, set up and started like the game does it.
class LevelRun {
public:
    // Builds a running level in a fixed order. The data directory and layers are set before the
    // scene loads, and saved preferences and pending input are cleared so that nothing carries
    // over from an earlier test. The random seed is the same for each run. If loading fails or a
    // component is missing, the constructor returns early and controller stays null, so tests
    // assert Ready() first.
    explicit LevelRun(const std::string& scene) {
        Resources::SetDataDir(test::GameDataDir());
        Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
        Preferences::DeleteAll();
        Input::Reset();
        Random::InitState(11);
        world = std::make_unique<World>();
        loaded = world->LoadSceneNow(scene);
        if (!loaded) return;
        processor = world->FindObjectOfType<LevelProcessorBase>();
        settings = world->FindObjectOfType<LevelSettings>();
        handler = world->FindObjectOfType<LevelUserHandlerBase>();
        if (!processor || !settings || !handler) return;
        controller = std::make_shared<LevelControllerWater2D>();
        // Both callbacks capture this, so a LevelRun must stay where it was built and not be
        // copied or moved. They are added before StartLevelProcessor, so a report made during the
        // start is heard too.
        controller->OnCompleteSceneEvent.Add([this](bool won) { results.push_back(won); });
        // The end of the prolog leads straight into the main scene, with no player action in
        // between.
        controller->OnCompletePrologEvent.Add([this] { controller->StartMainScene(); });
        controller->Setup(processor, settings, handler, 0, 1, false);
        controller->StartLevelProcessor();
    }
    bool Ready() const { return loaded && processor && settings && handler; }

    void Seconds(double s) { test::StepSeconds(*world, s); }
    /// Presses and releases on the named object's place on the screen, then waits `after` seconds.
    bool Tap(const std::string& name, double after = 1.0) {
        // The object is looked up and projected at the moment of the tap, so a handle that has
        // moved is touched where it is now. False means that the object or the main camera is
        // missing; true does not say that the handle reacted.
        GameObject* go = world->Find(name);
        Camera* cam = Camera::Main();
        if (!go || !cam) return false;
        Vec2 screen = cam->WorldToScreenPoint(go->GetTransform()->Position());
        Input::InjectPointer(0, TouchPhase::Began, screen);
        // Two frames pass between press and release, so that the game gets to see the pointer down
        // before it goes up.
        test::StepFrames(*world, 2);
        Input::InjectPointer(0, TouchPhase::Ended, screen);
        Seconds(after);
        return true;
    }
    template <class T>
    T* Find(const std::string& name) {
        // Null stands for a missing object as well as for an object without a T.
        GameObject* go = world->Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Both Won and Lost need exactly one report. With none yet, or with two, both are false, so
    // Lost is not the opposite of Won.
    bool Won() const { return results.size() == 1 && results[0]; }
    bool Lost() const { return results.size() == 1 && !results[0]; }

    // Members are destroyed in reverse order, so the reference to the controller is dropped before
    // the world whose processor and handler it was given.
    std::unique_ptr<World> world;
    bool loaded = false;
    LevelProcessorBase* processor = nullptr;
    LevelSettings* settings = nullptr;
    LevelUserHandlerBase* handler = nullptr;
    std::shared_ptr<LevelControllerWater2D> controller;
    std::vector<bool> results;
};

// One row of the table: the handles are tapped in the listed order, and wins is the result the
// controller should report.
struct Play {
    const char* scene;
    std::vector<const char*> taps;
    bool wins;
    const char* why;
    /// The hero's clip at the end, which tells how the level ended.
    const char* heroClip;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const Play& p, std::ostream* os) { *os << p.scene << " (" << p.why << ")"; }

class FishLevelScenes : public ::testing::TestWithParam<Play> {};

// Plays one row with fixed waits: 1 s to settle, 2.5 s after each tap and 8 s at the end. A row
// with three taps therefore runs for about 1 + 7.5 + 8 = 16.5 s of game time.
TEST_P(FishLevelScenes, RightOrderWinsAndWrongOrderFails) {
    const Play& p = GetParam();
    SCOPED_TRACE(std::string(p.scene) + ": " + p.why);
    // Declared before the run, so it outlives the run and also captures what is logged during
    // teardown.
    LogCapture quiet;
    LevelRun run(p.scene);
    ASSERT_TRUE(run.Ready());
    EXPECT_EQ(run.settings->LevelType, LevelSettings::eLevelType::PhysicValvesWater2D);
    run.Seconds(1.0);
    for (const char* handle : p.taps) ASSERT_TRUE(run.Tap(handle, 2.5)) << handle;
    run.Seconds(8.0);
    // This has to be fatal, since the next line reads results[0]. It also catches a level that
    // reports its end twice.
    ASSERT_EQ(run.results.size(), 1u) << quiet.Joined();
    EXPECT_EQ(run.results[0], p.wins) << quiet.Joined();
    FishHero* hero = run.world->FindObjectOfType<FishHero>();
    ASSERT_NE(hero, nullptr);
    // The result alone can't tell two losses apart. In level_hogpipe the pump leaves the hero in
    // fish_swimming_item_hands, while the pushed hog leaves him in fish_death_crush.
    EXPECT_EQ(hero->AnimationCurrent(), p.heroClip);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, FishLevelScenes,
    ::testing::Values(
        Play{"level_hogpipe", {"Handle01", "Handle03", "Handle04"}, true, "pump off, then the exit", "fish_swimming_tile"},
        Play{"level_hogpipe", {"Handle03", "Handle01", "Handle04"}, true, "pump off in the other order", "fish_swimming_tile"},
        Play{"level_hogpipe", {"Handle04"}, false, "the running pump sucks the hero in", "fish_swimming_item_hands"},
        Play{"level_hogpipe", {"Handle01", "Handle02", "Handle03"}, false, "the hog is pushed onto the hero", "fish_death_crush"},
        Play{"level_hogpipe", {"Handle01", "Handle02", "Handle04"}, false, "pushed hog and running pump", "fish_swimming_item_hands"},
        Play{"level_hoglava", {"Handle01", "Handle02"}, true, "the hog cools the lava, then the way opens", "fish_swimming_tile"},
        Play{"level_hoglava", {"Handle02"}, false, "the lava flows onto the hero", "fish_death_lava_idle"},
        Play{"level_hoglava", {"Handle02", "Handle01"}, false, "too late for the hog", "fish_death_lava_idle"},
        Play{"level_fluidtutor", {"Handle01"}, true, "the exit opens", "fish_swimming_tile"},
        Play{"level_fluidtutor", {"Handle03", "Handle02", "Handle01"}, true, "water first cools the lava", "fish_swimming_tile"},
        Play{"level_fluidtutor", {"Handle02"}, false, "lava on the fish", "fish_death_lava_idle"}),
    [](const ::testing::TestParamInfo<Play>& info) {
        // Cuts the six characters of "level_", so the first row becomes hogpipe_win0. The index
        // keeps rows with the same scene and result apart, and it shifts for later rows when one
        // is inserted above them.
        std::string name = std::string(info.param.scene).substr(6) + (info.param.wins ? "_win" : "_fail");
        return name + std::to_string(info.index);
    });

TEST(FishLevelScenesPlay, HogLavaGateOpenedFirstLetsTheLavaOutOntoTheWaitingHero) {
    LogCapture quiet;
    LevelRun run("level_hoglava");
    ASSERT_TRUE(run.Ready());
    run.Seconds(1.0);
    GameObject* wall = run.world->Find("Handle02");
    ASSERT_NE(wall, nullptr);
    // Taken before the tap, because the opening gate may move while the checks below need the
    // place where it stood.
    const float wallX = wall->GetTransform()->Position().x;
    auto* lava = run.Find<Fluid2DSpawner>("Lava");
    ASSERT_NE(lava, nullptr);
    FishHero* hero = run.world->FindObjectOfType<FishHero>();
    ASSERT_NE(hero, nullptr);
    std::string killer;
    // An empty killer means that no death was reported, and "?" that the report came without a
    // transform.
    hero->DeathDetector()->OnDeathCollisionEvent.Add([&](Transform* t) { killer = t ? t->GetGameObject()->Tag() : "?"; });
    ASSERT_TRUE(run.Tap("Handle02", 0.0));
    Vec2 diedAt{};
    int outside = 0;
    // Steps single frames, at most 360 or 6 s, and stops at the first one with a dead hero, so
    // diedAt is read right where he died.
    for (int frame = 0; frame < 60 * 6 && !hero->IsDead(); ++frame) run.Seconds(1.0 / 60.0);
    ASSERT_TRUE(hero->IsDead()) << "the lava never reached the hero";
    diedAt = hero->GetTransform()->Position();
    EXPECT_EQ(killer, "lava");
    EXPECT_LT(diedAt.x, wallX) << "the hero died outside the tank: the lava came to it";
    run.Seconds(2.5);
    // Empty slots and inactive drops are skipped; only drops left of the gate's old place count as
    // outside.
    for (auto& d : lava->WaterDropsObjects)
        if (d && d->ActiveSelf() && d->GetTransform()->Position().x < wallX) ++outside;
    EXPECT_GT(outside, 5) << "the lava flowed out of its tank and on along the floor";
    // By now 5 s have passed since the death, enough for the loss to be reported and the death
    // clip to give way to its idle clip.
    run.Seconds(2.5);
    EXPECT_TRUE(run.Lost());
    EXPECT_EQ(hero->AnimationCurrent(), "fish_death_lava_idle");
}

TEST(FishLevelScenesPlay, FluidTutorWaterPoursOutOfItsTankAsAStream) {
    LogCapture quiet;
    LevelRun run("level_fluidtutor");
    ASSERT_TRUE(run.Ready());
    run.Seconds(1.0);
    auto* water = run.Find<Fluid2DSpawner>("Water");
    ASSERT_NE(water, nullptr);
    // How tall the water stands: from its lowest to its highest active drop.
    auto height = [&] {
        // With no active drop the bounds keep their start values and the result is -2e9, which
        // fails both height checks instead of passing by accident.
        float lo = 1e9f, hi = -1e9f;
        for (auto& d : water->WaterDropsObjects) {
            if (!d || !d->ActiveSelf()) continue;
            float y = d->GetTransform()->Position().y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return hi - lo;
    };
    const float resting = height();
    ASSERT_GT(resting, 1.0f);
    // The short wait catches the water in mid-pour, before it can gather again below.
    ASSERT_TRUE(run.Tap("Handle03", 0.8));
    // A block that falls whole keeps its height; water running out through the neck stretches
    // from the tank down towards the room.
    EXPECT_GT(height(), 1.6f * resting) << "the water fell as one block";
}

TEST(FishLevelScenesPlay, LibraBubbleScalesTipLeftWhenTheStoneDrops) {
    LogCapture quiet;
    LevelRun run("level_librabubble");
    ASSERT_TRUE(run.Ready());
    run.Seconds(1.0);
    GameObject* beam = run.world->Find("BalanceBeam");
    GameObject* panLeft = run.world->Find("PanLeft");
    GameObject* panRight = run.world->Find("PanRight");
    GameObject* weight = run.world->Find("PanLeftWeight");
    ASSERT_TRUE(beam && panLeft && panRight && weight);
    EXPECT_NEAR(beam->GetTransform()->Rotation(), 0.0f, 0.5f) << "the stone balances the weight";
    // Both heights are saved before the tap, as the checks below measure how far each pan has
    // moved.
    const float leftY = panLeft->GetTransform()->Position().y, rightY = panRight->GetTransform()->Position().y;
    ASSERT_TRUE(run.Tap("Handle02", 1.5));
    // A positive angle is a counter-clockwise turn, which lowers the left end; the two pan checks
    // confirm the direction.
    EXPECT_GT(beam->GetTransform()->Rotation(), 10.0f) << "without the stone the beam tips to the weight's side";
    EXPECT_LT(panLeft->GetTransform()->Position().y, leftY - 0.2f);
    EXPECT_GT(panRight->GetTransform()->Position().y, rightY + 0.2f);
    // Compares with the pan's new height, so a weight left hanging in the air or fallen through
    // the pan fails.
    EXPECT_NEAR(weight->GetTransform()->Position().y, panLeft->GetTransform()->Position().y + 0.3f, 0.05f)
        << "the weight went down with its pan";
}

TEST(FishLevelScreenshots, AFishLevelShowsItsScene) {
    LogCapture quiet;
    LevelRun run("level_hoglava");
    ASSERT_TRUE(run.Ready());
    run.Seconds(1.0);
    test::TempDir dir;
    std::string file = dir.File("hoglava.png");
    // The picture goes to disk and is read back, so the test covers saving and loading as well as
    // drawing.
    ASSERT_TRUE(Renderer::Get().SaveScreenshot(file));
    std::optional<Image> loaded = Image::LoadFile(file);
    ASSERT_TRUE(loaded.has_value());
    const Image& shot = *loaded;
    // The scene's colours are on the picture: lava orange, the hero yellow, the hog pink.
    auto count = [&](int r, int g, int b) {
        // Looks at every second pixel in both directions, about a quarter of the picture, so a
        // count of 100 stands for some 400 pixels. Each channel may be off by up to 11. Lava and
        // hero differ by 88 in green, so no pixel counts for both.
        int n = 0;
        for (int y = 0; y < shot.Height(); y += 2)
            for (int x = 0; x < shot.Width(); x += 2) {
                Color32 px = shot.GetPixel(x, y);
                if (std::abs(px.r - r) < 12 && std::abs(px.g - g) < 12 && std::abs(px.b - b) < 12) ++n;
            }
        return n;
    };
    EXPECT_GT(count(0xFF, 0x7A, 0x1A), 100);  // lava
    EXPECT_GT(count(0xFF, 0xD2, 0x3F), 100);  // hero
    EXPECT_GT(count(0xE8, 0x8F, 0xA8), 100);  // hog
    // When the variable is set, a copy of the picture is kept in that directory, replacing one
    // from an earlier run.
    if (const char* keep = std::getenv("TP_FISH_SCREENSHOT_DIR")) {
        std::filesystem::create_directories(keep);
        std::filesystem::copy_file(file, std::string(keep) + "/hoglava.png", std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace tp
