/*
 * Plays both shark levels in a simulated world and checks clips, sounds and the reports the
 * processor sends. One fixture template builds the same scene for either processor, with the parts
 * that differ chosen at compile time. Tests open a way by disabling a wall's collider, move the
 * meat by hand, step time and then read the ProcessorWatch. Start has to run before any of this,
 * because the processor subscribes to its detectors only in StartMainScene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/levels/ITutorialController.h"
#include "fishlevels/CastTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/sharkmeat/LevelProcessorSharkAndMeat.h"
#include "fishlevels/sharkmeat/LevelProcessorSharkAndMeatOld.h"
#include "platform/physics/Physics2D.h"

namespace tp {
namespace {

using namespace casttest;

/// Counts how often the level stops its tutorials.
class TutorialProbe : public LevelTutorialController {
public:
    // Tells the two levels apart when they fail: one stop is expected for the newer level, none
    // for the older.
    int stops = 0;
    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings>) override {}
    void StopTutorial() override { ++stops; }
};

/// The shark-and-meat level built in code. The shark waits at (3, 3); its way down to (3, -3)
/// by the hero's corridor is shut by "HandleDown"; its path leads to the meat's zone at (0, 3).
/// The hero's exit along y = -3 is shut by "HandleExit" and passes the shark's reach at (3, -3).
template <class P>
class SharkMeatFixture : public ::testing::Test {
protected:
    // Also called by the looping tests to rebuild the scene for each case, so it has to assign
    // afresh every pointer those tests use.
    void SetUp() override {
        // Without gravity the meat stays where it was put until a test moves it.
        Physics2D::SetGravity({0.0f, 0.0f});
        proc = Obj("Processor", {});
        // Kept inactive until the scene is complete, because Awake looks up the fish among the
        // children and the detector on the meat.
        proc->SetActive(false);
        hero = Character<FishHero, ExitPathNavigation>("Hero", "hero", {{-4, -3}, {6, -3}});
        shark = Character<FishShark, ExitPathNavigation>("Shark", "shark", {{3, 3}, {0, 3}});
        hero.go->GetTransform()->SetParent(proc->GetTransform(), true);
        shark.go->GetTransform()->SetParent(proc->GetTransform(), true);
        // Only the older processor has a girl; for the newer one the member stays empty.
        if constexpr (std::is_same_v<P, LevelProcessorSharkAndMeatOld>) {
            girl = Character<FishGirl, ExitPathNavigation>("Girl", "Untagged", {{-5, -3}});
            girl.go->GetTransform()->SetParent(proc->GetTransform(), true);
        }
        // Lies in the middle of the ray from (3, 3) to (3, -3), and its name contains "Handle", so
        // WayDownOpen returns false while its collider is enabled.
        down = Wall("HandleDown", {3, 0}, {1, 0.3f});
        exitGate = Wall("HandleExit", {-2, -3}, {0.3f, 2});
        // Starts 3 units above the centre of the meat zone, clear of it, so the shark is not lured
        // before DropMeat.
        meat = Obj("Meat", {0, 6}, nullptr, "meat");
        Body(meat, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
        Circle(meat, 0.2f);
        meat->AddComponent<LavaDetector>();
        GameObject* zone = Obj("MeatZone", {0, 3});
        Box(zone, {1.5f, 1.5f}, true);
        // Centred on the hero's line y = -3, so a hero swimming from x = -4 to x = 6 has to pass
        // through it.
        GameObject* reach = Obj("Reach", {3, -3});
        Circle(reach, 0.6f, true);
        bottom = Obj("Bottom", {3, -3})->GetTransform();
        processor = proc->AddComponent<P>();
        processor->meatDetector = zone->AddComponent<MeatDetector>();
        processor->heroDetector = reach->AddComponent<FishHeroDetector>();
        processor->meat = meat;
        processor->bottomSharkPosition = bottom;
        if constexpr (std::is_same_v<P, LevelProcessorSharkAndMeat>) {
            GameObject* buttonGo = Obj("RedButton", {1, 2});
            Obj("ButtonSkeleton", {1, 2}, buttonGo->GetTransform())->AddComponent<SkeletonAnimation>()->SetSkeletonData(AllClips(0.3f));
            processor->redButton = buttonGo->AddComponent<RedButton>();
            hatch = Obj("Hatch", {0, 4})->GetTransform();
            // Deliberately not 0, so that the reset in StartLevel can be seen in the first test.
            hatch->SetLocalRotation(30.0f);
            processor->lavaLuk = hatch;
        }
        tutorial = Obj("Tutorial", {})->AddComponent<TutorialProbe>();
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        proc->SetActive(true);
        // Created before StartLevel is called, so the prologue report is not missed.
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        // Steps the current world and not w, because the looping tests build their scene in a
        // local World.
        test::StepFrames(*World::Current(), 2);  // the prologue is reported a moment later
        processor->StartMainScene();
    }
    // Puts the meat at the centre of the zone. The detector reports it only when the world is
    // stepped, so callers advance a few frames afterwards.
    void DropMeat() { meat->GetTransform()->SetPosition({0, 3}); }
    Vec2 SharkAt() const { return shark.go->GetTransform()->Position(); }

    // Declared before the watch and therefore destroyed after it, so the watch goes while its
    // processor's world still exists.
    World w;
    GameObject* proc = nullptr;
    Actor<FishHero, ExitPathNavigation> hero;
    Actor<FishShark, ExitPathNavigation> shark;
    Actor<FishGirl, ExitPathNavigation> girl;
    GameObject* down = nullptr;
    GameObject* exitGate = nullptr;
    GameObject* meat = nullptr;
    Transform* bottom = nullptr;
    Transform* hatch = nullptr;
    TutorialProbe* tutorial = nullptr;
    ScriptedHandler* handler = nullptr;
    P* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

using SharkMeatTest = SharkMeatFixture<LevelProcessorSharkAndMeat>;
using SharkMeatOldTest = SharkMeatFixture<LevelProcessorSharkAndMeatOld>;

TEST_F(SharkMeatTest, ThePrologueComesAMomentAfterTheStartAndTheHatchIsShut) {
    SoundLog sounds;
    processor->StartLevel(nullptr, handler);
    // Nothing is reported yet, since the processor waits 0.01 s before it completes the prologue.
    EXPECT_TRUE(watch->prologs.empty());
    EXPECT_FLOAT_EQ(hatch->LocalRotation(), 0.0f);
    test::StepFrames(w, 2);
    EXPECT_EQ(watch->prologs.size(), 1u);
    processor->StartMainScene();
    EXPECT_TRUE(processor->SharkInStartPosition());
    EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_idle");
    EXPECT_EQ(sounds.Count("shark_growl"), 1);
}

TEST_F(SharkMeatTest, OpeningTheWayDownDashesTheSharkOnlyFromItsStart) {
    struct Case {
        const char* why;
        bool openDown;
        bool meatFirst;
        bool handleBeyond;
        bool dashes;
    };
    // In the third case the extra handle at (3, -4) is 7 units below the shark while the ray is
    // only 6 long. In the fourth the way is open, but the dropped meat has already cleared the
    // start flag.
    const Case cases[] = {
        {"the way down opens", true, false, false, true},
        {"still shut", false, false, false, false},
        {"a handle beyond the point does not count", true, false, true, true},
        {"the shark has left for the meat", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new world for each case keeps walls and disabled colliders from leaking into the next.
        World local;
        SetUp();
        Start();
        if (c.meatFirst) {
            DropMeat();
            // Gives the detector time to fire, so the shark has left its start before the way
            // opens.
            test::StepFrames(local, 3);
        }
        if (c.handleBeyond) Wall("HandleBelow", {3, -4}, {1, 0.3f});
        if (c.openDown) down->GetComponent<Collider2D>()->SetEnabled(false);
        handler->Click(1);
        // Holds in every case, the dash included, because the handler re-arms input before it
        // tests the way down.
        EXPECT_EQ(handler->waits, 1);
        EXPECT_EQ(processor->IsFailAnimation(), c.dashes);
        if (!c.dashes) continue;
        EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_swimming_to_eat");
        handler->Click(0);  // ignored during the dash, and not re-armed
        EXPECT_EQ(handler->waits, 1);
        exitGate->GetComponent<Collider2D>()->SetEnabled(false);  // the polling has stopped: no escape now
        // Slightly longer than the 0.5 s dash, so the tween has ended and the loss has been
        // reported as lost progress; the fail report itself comes later.
        test::StepSeconds(local, 0.55);
        EXPECT_NEAR(Vec2::Distance(SharkAt(), {3, -3}), 0.0f, 1e-3f);
        EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_eat_idle");
        EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
        EXPECT_EQ(watch->progressFalse.size(), 1u);
        test::StepSeconds(local, 2.5);
        EXPECT_EQ(watch->fails.size(), 1u);
        // Had the polling survived the dash, its check at about 1 s would have found the open gate
        // and added a second final.
        EXPECT_EQ(watch->finals.size(), 1u);  // only the fail's
    }
}

TEST_F(SharkMeatTest, TheSharkEatingTheMeatPushesTheButtonAndSwingsTheHatchOpen) {
    SoundLog sounds;
    Start();
    DropMeat();
    test::StepFrames(w, 3);
    EXPECT_FALSE(processor->SharkInStartPosition());
    EXPECT_EQ(sounds.Count("shark_trap"), 1);
    EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_swimming_ugly");
    EXPECT_TRUE(shark.nav->IsActive());
    // Waits for the shark to arrive, but for at most 120 frames, so a shark that never gets there
    // fails the assertion below and does not hang the test.
    for (int i = 0; i < 120 && shark.fish->AnimationCurrent() != "shark_eat_meat"; ++i) test::StepFrames(w, 1);
    ASSERT_EQ(shark.fish->AnimationCurrent(), "shark_eat_meat");
    SkeletonAnimation* button = processor->redButton->GetGameObject()->GetComponentInChildren<SkeletonAnimation>();
    EXPECT_EQ(button->CurrentClipName(), "idle_push");
    test::StepSeconds(w, 0.1);
    float half = hatch->LocalRotation();
    // Half of the 0.2 s swing has passed. A linear tween would stand at -47.5; the wide bounds
    // admit an eased one too.
    EXPECT_LT(half, -10.0f);  // on its way
    EXPECT_GT(half, -90.0f);
    // Brings the total to 0.35 s, well past the end of the swing.
    test::StepSeconds(w, 0.25);
    EXPECT_NEAR(hatch->LocalRotation(), -95.0f, 0.01f);
    EXPECT_EQ(button->CurrentClipName(), "push");
    // Now the meat may burn: the level goes on.
    Hazard("lava", meat->GetTransform()->Position());
    // The processor stopped listening for the meat's death when the shark began to eat, so no loss
    // may follow.
    test::StepFrames(w, 3);
    EXPECT_TRUE(watch->progressFalse.empty());
}

TEST_F(SharkMeatTest, MeatBurnedBeforeTheSharkHasItFails) {
    Start();
    // The raw pointer must not be used once the meat has burned; the Ref turns empty and shows
    // that it is gone.
    Ref<GameObject> meatRef(meat);
    Hazard("lava", meat->GetTransform()->Position());
    test::StepFrames(w, 3);
    EXPECT_FALSE(meatRef);  // burned
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    EXPECT_EQ(tutorial->stops, 1);  // this level stops its tutorial when it fails
    // Lost progress is reported as soon as the level fails, the fail itself only after a wait,
    // hence the extra 2.1 s.
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

TEST_F(SharkMeatTest, TheHeroInTheSharksReachFailsOnlyWhileTheSharkLives) {
    for (bool sharkDead : {false, true}) {
        SCOPED_TRACE(sharkDead);
        World local;
        SetUp();
        Start();
        if (sharkDead) {
            // Kills the shark by handing a lava collider straight to its detector. The hazard sits
            // at (9, 9), away from the fish, so nothing else is burned.
            shark.detector->DoDeath(Circle(Hazard("lava", {9, 9}), 0.1f));
            EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_death_lava");
        }
        exitGate->GetComponent<Collider2D>()->SetEnabled(false);
        // The first exit check comes at 1 s, so 1.05 s is just enough for the swim-out to begin.
        test::StepSeconds(local, 1.05);
        ASSERT_EQ(watch->finals.size(), 1u);  // the swim-out
        test::StepSeconds(local, 2.0);        // past the shark's reach
        if (sharkDead) {
            EXPECT_TRUE(watch->progressFalse.empty());
            // With the shark dead the hero passes its reach and gets to the end of its path, which
            // completes the stage.
            EXPECT_EQ(watch->completes.size(), 1u);
        } else {
            EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
            EXPECT_LT(hero.go->GetTransform()->LocalScale().x, 0.0f);  // turned about
            EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_hungry_twitch");
            EXPECT_EQ(watch->progressFalse.size(), 1u);
            // The hero was stopped inside the reach, so the end of its path is not reached.
            EXPECT_TRUE(watch->completes.empty());
        }
    }
}

TEST_F(SharkMeatOldTest, TheGirlIsScaredTooAndTheFailLeavesTheTutorialAlone) {
    Start();
    // This processor completes the prologue within StartLevel, without the newer level's delay.
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_idle");
    // Opens the shark's way down; the dash still needs the click below, since the ray is cast only
    // then.
    down->GetComponent<Collider2D>()->SetEnabled(false);
    SoundLog sounds;
    handler->Click(1);
    EXPECT_EQ(sounds.Count("shark_growl"), 0);  // the older level dashes silently
    test::StepSeconds(w, 0.55);
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_horror_sweat");
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    // The same kind of loss stops the tutorial once in the newer level.
    EXPECT_EQ(tutorial->stops, 0);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

TEST_F(SharkMeatOldTest, OnlyTheHeroSwimsOutOnceTheSharkHasGoneForTheMeat) {
    SoundLog sounds;
    Start();
    DropMeat();
    test::StepFrames(w, 3);
    EXPECT_EQ(sounds.Count("shark_trap"), 0);
    for (int i = 0; i < 120 && shark.fish->AnimationCurrent() != "shark_eat_meat"; ++i) test::StepFrames(w, 1);
    EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_eat_meat");
    // Needed for the win: the hero's route crosses the shark's reach, and a living shark would
    // catch it there even after eating.
    shark.detector->DoDeath(Circle(Hazard("lava", {9, 9}), 0.1f));
    EXPECT_EQ(shark.fish->AnimationCurrent(), "shark_death_lava");
    exitGate->GetComponent<Collider2D>()->SetEnabled(false);
    // Checks come a second apart, so 1.05 s contains at least one, wherever in its cycle the
    // polling stands when the gate opens.
    test::StepSeconds(w, 1.05);
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(sounds.Count("fish_flow_together"), 0);
    // Taken after the swim-out has begun and compared once the hero is through, which shows that
    // the girl was not moved along.
    Vec2 girlAt = girl.go->GetTransform()->Position();
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_NEAR(Vec2::Distance(girl.go->GetTransform()->Position(), girlAt), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tp
