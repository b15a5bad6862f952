// The animation-choice level and the slider-gate level played from the boot scene as a player
// would: touches on the answer colliders, and a finger dragging the gate through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/levels/LevelProcessorStandart.h"
#include "core/levels/TutorialHand.h"
#include "core/levels/UserMovableValve.h"
#include "core/levels/UserRoundMovableValve.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using LS = UserProgress::eLevelState;

/// Indexes of the two levels in the shipped chapter list.
constexpr int kChoiceLevel = 7;
constexpr int kSliderLevel = 8;

class PlayChoiceAndValve : public ::testing::Test {
protected:
    void Boot(int level) {
        Preferences::DeleteAll();
        Input::Reset();
        Resources::SetDataDir(test::GameDataDir());
        Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
        Resources::SetPersistentDir(save.Path());
        Resources::ClearCache();
        {
            UserProgress up;
            up.Setup(kSliderLevel + 1);
            for (int i = 0; i < level; ++i) up.SetLevelState(i, LS::Passed);
            up.SetLevelState(level, LS::Opened);
            up.SetLevelCurrent(level);
            up.SetVersion(Application::Version());
        }
        world = std::make_unique<World>();
        ASSERT_TRUE(world->LoadSceneNow("preloader"));
    }
    void TearDown() override {
        world.reset();
        Input::Reset();
        Resources::ClearCache();
    }

    GameManager* Gm() { return GameManager::Instance(); }
    /// Runs until a new processor of scene `scene` plays its main scene; false after 20 s.
    bool UntilPlayable(const std::string& scene, double settle = 0.5) {
        for (int i = 0; i < 1200; ++i) {
            auto* p = world->FindObjectOfType<LevelProcessorBase>();
            if (p && p->InstanceId() != m_lastProcessor && Gm() && Gm()->SceneCurrent == scene &&
                Gm()->State() == State::LevelLoaded) {
                m_lastProcessor = p->InstanceId();
                Seconds(settle);
                return true;
            }
            world->Step(1.0 / 60.0);
        }
        return false;
    }
    Vec2 ScreenOf(const std::string& name) {
        GameObject* go = world->Find(name);
        EXPECT_TRUE(go && go->ActiveInHierarchy()) << name << " is not on screen";
        return go && Camera::Main() ? Camera::Main()->WorldToScreenPoint(go->GetTransform()->Position()) : Vec2{};
    }
    void Touch(TouchPhase phase, Vec2 screen) {
        Input::InjectPointer(0, phase, screen);
        world->Step(1.0 / 60.0);
    }
    void Tap(const std::string& name) {
        Vec2 p = ScreenOf(name);
        Touch(TouchPhase::Began, p);
        Touch(TouchPhase::Ended, p);
    }
    /// Drags from the named object's place by `worldDelta`, in small steps.
    void Drag(const std::string& name, Vec2 worldDelta) {
        GameObject* go = world->Find(name);
        ASSERT_TRUE(go);
        Vec2 from = go->GetTransform()->Position();
        Camera* cam = Camera::Main();
        ASSERT_TRUE(cam);
        Touch(TouchPhase::Began, cam->WorldToScreenPoint(from));
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            Touch(TouchPhase::Moved, cam->WorldToScreenPoint(from + worldDelta * (static_cast<float>(i) / steps)));
        Touch(TouchPhase::Ended, cam->WorldToScreenPoint(from + worldDelta));
    }
    void Seconds(double s) { test::StepSeconds(*world, s); }

    test::TempDir save;
    std::unique_ptr<World> world;
    uint64_t m_lastProcessor = 0;
};

TEST_F(PlayChoiceAndValve, TheChoiceLevelAnsweredWrongIsPlayedAgainAndAnsweredRightLeadsOn) {
    LogCapture log;
    Boot(kChoiceLevel);
    ASSERT_TRUE(UntilPlayable("level_choice", 2.5)) << log.Joined();
    auto* processor = world->FindObjectOfType<LevelProcessorStandart>();
    ASSERT_NE(processor, nullptr);
    EXPECT_TRUE(processor->IsPrologComplete());
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "fork_wait");
    // Left alone, the tutorial points at the cave.
    Seconds(3.5);
    auto* hand = world->FindObjectOfType<TutorialHand>(true);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsShown());

    Tap("handle02Wrong");
    ASSERT_NE(processor->CurrentSkeleton(), nullptr);
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "shark_bite");
    EXPECT_FALSE(hand->IsShown());
    Seconds(4.0);
    UserProgress& up = Gm()->UserProgress();
    EXPECT_EQ(up.LevelCurrent(), kChoiceLevel) << "a wrong answer keeps the level";
    EXPECT_NE(up.GetLevelState(kChoiceLevel), LS::Passed);

    ASSERT_TRUE(UntilPlayable("level_choice", 2.5)) << "the level is played again\n" << log.Joined();
    processor = world->FindObjectOfType<LevelProcessorStandart>();
    Tap("handle02Correct");
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "cave_safe");
    ASSERT_TRUE(UntilPlayable("level_slidervalve")) << log.Joined();
    EXPECT_EQ(up.GetLevelState(kChoiceLevel), LS::Passed);
    EXPECT_EQ(up.LevelCurrent(), kSliderLevel);
}

TEST_F(PlayChoiceAndValve, DraggingTheGateUpLetsTheHeroSwimOut) {
    LogCapture log;
    Boot(kSliderLevel);
    ASSERT_TRUE(UntilPlayable("level_slidervalve", 1.0)) << log.Joined();
    auto* valve = world->FindObjectOfType<UserMovableValve>();
    ASSERT_NE(valve, nullptr);
    EXPECT_TRUE(valve->IsClosed());
    Drag("Handle01", {0.0f, 2.3f});
    Seconds(0.5);
    EXPECT_FALSE(valve->IsClosed()) << "the gate rests at the top of its track";
    Seconds(6.0);
    EXPECT_EQ(Gm()->UserProgress().GetLevelState(kSliderLevel), LS::Passed) << log.Joined();
}

TEST_F(PlayChoiceAndValve, ReleasingTheLavaValveFirstFailsTheSliderLevel) {
    LogCapture log;
    Boot(kSliderLevel);
    ASSERT_TRUE(UntilPlayable("level_slidervalve", 1.0)) << log.Joined();
    Tap("Handle02");
    Seconds(1.0);
    GameObject* pivot = world->Find("FloorPivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_GT(UserRoundMovableValve::NormalizedAngle(pivot->GetTransform()->Rotation()), 300.0f) << "the floor turns from 270 up to 360";
    Seconds(5.0);
    EXPECT_NE(Gm()->UserProgress().GetLevelState(kSliderLevel), LS::Passed);
    EXPECT_TRUE(log.Contains("Death!")) << log.Joined();
}

TEST_F(PlayChoiceAndValve, TheCutSceneShowsItsStoryAndReturnsToTheMainMenu) {
    LogCapture log;
    Boot(kSliderLevel);
    ASSERT_TRUE(UntilPlayable("level_slidervalve", 0.1)) << log.Joined();
    Gm()->LoadCutScene("intro");
    Seconds(0.5);
    EXPECT_EQ(world->ActiveScene().name, "cutscene");
    ASSERT_NE(world->Find("IntroStory"), nullptr);
    Seconds(4.0);
    EXPECT_EQ(world->ActiveScene().name, "main") << log.Joined();
    EXPECT_EQ(Gm()->PreviousScene, GameManager::ePrevScene::CutScene);

    Gm()->LoadCutScene("no_such_story");
    Seconds(0.5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CUTSCENE CONTROLLER: asset is null: no_such_story"));
    EXPECT_EQ(world->ActiveScene().name, "main");
}

}  // namespace
}  // namespace tp
