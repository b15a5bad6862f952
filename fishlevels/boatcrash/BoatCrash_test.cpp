/*
 * Plays two crab levels built in code, one decided largely by clicks and one with a slider, and
 * checks which events and clips each processor produces. Both fixtures wire actors, a handler and
 * a processor in SetUp, attach a watch and leave the start to the test, so that sound and log
 * recorders can be in place first. Time then moves in fixed steps, and obstacles are cleared by
 * disabling their colliders. Tests that loop over cases create a new World per pass and call SetUp
 * again to refill the fixture's pointers.
 */
#include <gtest/gtest.h>

#include "core/levels/LevelControllers.h"
#include "core/levels/MovablePinValve.h"
#include "core/levels/UserMovableValve.h"
#include "fishlevels/CastTestKit.h"
#include "fishlevels/boatcrash/LevelProcessorBoatCrash.h"
#include "fishlevels/boatcrash/LevelProcessorBoatCrash2.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/physics/Physics2D.h"

namespace tp {
namespace {

using namespace casttest;

/// The crab level built in code: the hero swims up to "HandlePin", the crab waits behind it with
/// a way toward the hero, and a gate stands for the stone's.
class BoatCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        // The second stretch, from x = -2 to x = 1, is shut twice: by the pin at -1.2 and by the
        // crab at 0. The hero therefore stops at -2.
        hero = Character<FishHero>("Hero", "hero", {{-4, 0}, {-2, 0}, {1, 0}, {6, 0}});
        // The crab's way from 0 to -3 crosses the same pin, so disabling the pin's collider frees
        // the crab toward the hero.
        crab = Character<CrabThief>("Crab", "crab_thief", {{0, 0}, {-3, 0}});
        pin = Wall("HandlePin", {-1.2f, 0}, {0.3f, 3});
        // The gate lies at y = 5, clear of both ways, so moving it changes nobody's path.
        GameObject* gateGo = Wall("HandleGate", {0, 5}, {2, 0.3f});
        gate = gateGo->AddComponent<WaterColliderMover>();
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorBoatCrash>();
        processor->fishHero = hero.fish;
        processor->crabThief = crab.fish;
        processor->stoneHandler = gate;
        watch = std::make_unique<ProcessorWatch>(processor);
        // Reset here because a test may call SetUp more than once on the same fixture.
        hidden = 0;
        processor->OnHideProgressBarEvent.Add([this] { ++hidden; });
    }
    // Kept apart from SetUp so that a test can change the scene or begin recording before the
    // level runs.
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }

    World w;
    Actor<FishHero> hero;
    Actor<CrabThief> crab;
    GameObject* pin = nullptr;
    WaterColliderMover* gate = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorBoatCrash* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
    int hidden = 0;
};

TEST_F(BoatCrashTest, SetUpParksTheHeroBeforeThePinAndTheStoneGateRumbles) {
    SoundLog sounds;
    Start();
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(crab.fish->AnimationCurrent(), "crab_idle1");
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(hero.nav->Iter(), 1);  // swam as far as its way is free, with the waiting clip
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_surprise_tile");
    gate->Move();
    test::StepSeconds(w, 0.3);
    EXPECT_EQ(sounds.Count("stone_roll"), 1);
    // Moving the stone's gate makes a sound but does not send the hero out.
    EXPECT_TRUE(watch->finals.empty());
}

TEST_F(BoatCrashTest, AClickThatFreesTheCrabAngersItAndFails) {
    for (bool crabFree : {false, true}) {
        SCOPED_TRACE(crabFree);
        // Each pass gets its own world and a newly wired level, so the failure in the second pass
        // owes nothing to the first.
        World local;
        Physics2D::SetGravity({0.0f, 0.0f});
        SetUp();
        Start();
        // The pin holds the crab; the crab itself keeps the hero waiting.
        if (crabFree) pin->GetComponent<Collider2D>()->SetEnabled(false);
        // No time is stepped between Start and this click, so the clips checked below come from
        // the click itself and not from a later poll.
        handler->Click(1);
        // The handles are armed again in both cases, even when the click has just freed the crab.
        EXPECT_EQ(handler->waits, 1);
        EXPECT_EQ(crab.fish->AnimationCurrent(), crabFree ? "crab_angry" : "crab_idle1");
        EXPECT_EQ(hero.fish->AnimationCurrent(), crabFree ? "fish_idle_horror" : "fish_surprise_tile");
        EXPECT_EQ(watch->progressFalse.size(), crabFree ? 1u : 0u);
        // The progress bar event comes with the click, but the failure is reported after a delay
        // that 2.1 s covers.
        test::StepSeconds(local, 2.1);
        EXPECT_EQ(watch->fails.size(), crabFree ? 1u : 0u);
        EXPECT_TRUE(watch->completes.empty());
        if (crabFree) {
            int waits = handler->waits;
            handler->Click(0);  // ignored after the failure, and not re-armed
            EXPECT_EQ(handler->waits, waits);
            crab.detector->DoDeath(Circle(Hazard("big_stone", {9, 9}), 0.1f));  // a late death changes nothing
            EXPECT_EQ(crab.fish->AnimationCurrent(), "crab_angry");
        }
    }
}

TEST_F(BoatCrashTest, TheStoneKillsTheCrabAndTheHeroSwimsOutBeyondHarm) {
    SoundLog sounds;
    Start();
    // Gives the hero time to reach its waiting place at x = -2, clear of the stone that is about
    // to land on the crab.
    test::StepSeconds(w, 1.0);
    GameObject* stone = Hazard("big_stone", {0, 0.1f});
    test::StepFrames(w, 3);
    EXPECT_TRUE(crab.fish->IsDead());
    EXPECT_EQ(crab.fish->AnimationCurrent(), "crab_death");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(crab.fish->AnimationCurrent(), "crab_death_idle");
    // The stone lies on the hero's route at x = 0, so it is taken away before the way out is
    // opened.
    stone->SetActive(false);
    handler->Click(0);  // a dead crab is no danger
    EXPECT_TRUE(watch->progressFalse.empty());
    pin->GetComponent<Collider2D>()->SetEnabled(false);
    // Just over a second is enough for the level's poll to find the way free and begin the
    // swim-out.
    test::StepSeconds(w, 1.05);
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(sounds.Count("fish_flow"), 1);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_tile");
    EXPECT_FALSE(hero.detector->lifeCollider->Enabled());  // nothing can kill it now
    // Lava placed right on the hero shows that the disabled collider really protects it during the
    // swim-out.
    Hazard("lava", hero.go->GetTransform()->Position());
    test::StepFrames(w, 3);
    EXPECT_FALSE(hero.fish->IsDead());
    int waits = handler->waits;
    handler->Click(1);  // during the swim-out a click only re-arms the handles
    EXPECT_EQ(handler->waits, waits + 1);
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
}

// A hero's death goes in three steps: the crush clip at contact, the progress bar event when that
// clip ends, and the failure report about two seconds later.
TEST_F(BoatCrashTest, ACrushedHeroFailsWhenItsDeathClipEnds) {
    LogCapture log;
    Start();
    test::StepSeconds(w, 1.0);
    Hazard("big_stone", hero.go->GetTransform()->Position());
    test::StepFrames(w, 3);
    EXPECT_TRUE(log.Contains("Death!"));
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_crush");
    // Checked while the death clip is still playing, to show that contact alone reports nothing
    // yet.
    EXPECT_TRUE(watch->progressFalse.empty());
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_crush_idle");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

/// The slider level built in code: the hero's exit path crosses "HandleGate" (a plain gate) and
/// runs past the crab; the slider's pin rides on a horizontal track above the crab.
class BoatCrash2Test : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        // The gate at x = 1 stands between the waypoints at -2 and 2, while the crab at y = -2.9
        // is well below the path and does not block it.
        hero = Character<FishHero, ExitPathNavigation>("Hero", "hero", {{-4, 0}, {-2, 0}, {2, 0}, {6, 0}});
        crab = Character<CrabThief>("Crab", "crab_thief", {{0, -2.9f}});
        gate = Wall("HandleGate", {1.0f, 0}, {0.3f, 3});
        GameObject* valveGo = Obj("Slider", {});
        // The slider is assembled while inactive, so the valve does not start up before its pin
        // and both track ends exist; activating it afterwards starts it complete.
        valveGo->SetActive(false);
        valve = valveGo->AddComponent<UserMovableValve>();
        GameObject* pinGo = Obj("SliderPin", {3, 2}, valveGo->GetTransform());
        pinGo->AddComponent<MovablePinValve>();
        // The track runs from x = 3 down to x = -3 at y = 2, passing over the crab at x = 0.
        valve->startPoint = Obj("TrackStart", {3, 2}, valveGo->GetTransform())->GetTransform();
        valve->endPoint = Obj("TrackEnd", {-3, 2}, valveGo->GetTransform())->GetTransform();
        valveGo->SetActive(true);
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorBoatCrash2>();
        processor->fishHero = hero.fish;
        processor->crabThief = crab.fish;
        processor->movableValve = valve;
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    // Lets a test place the slider's pin directly, without playing a drag.
    Transform* Pin() { return valve->Pin()->GetTransform(); }

    World w;
    Actor<FishHero, ExitPathNavigation> hero;
    Actor<CrabThief> crab;
    GameObject* gate = nullptr;
    UserMovableValve* valve = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorBoatCrash2* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(BoatCrash2Test, ThePrologueIsReportedSoTheLevelFlowStartsTheMainScene) {
    GameObject* settingsGo = Obj("Settings", {});
    auto* settings = settingsGo->AddComponent<LevelSettings>();
    auto controller = std::make_shared<LevelControllerWater2D>();
    int mainScenes = 0;
    // Stands in for the game's level flow: the main scene starts from the prologue event. A
    // processor that did not report its prologue would leave the count at zero.
    controller->OnCompletePrologEvent.Add([&] {
        ++mainScenes;
        controller->StartMainScene();
    });
    controller->Setup(processor, settings, handler, 0, 1, false);
    controller->StartLevelProcessor();
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(mainScenes, 1);
    // The main scene ran once, from the level flow: the hero's death is set to keep it in place.
    EXPECT_TRUE(hero.detector->IsKinematicDeath());
    test::StepSeconds(w, 1.1);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");  // the one poll that has run
}

TEST_F(BoatCrash2Test, TheHeroIsHorrifiedWhileOnlyItsNextStretchIsFreeAndLeavesWhenAllIs) {
    processor->StartLevel(nullptr, handler);
    processor->StartMainScene();
    test::StepSeconds(w, 3.1);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_TRUE(watch->finals.empty());  // the gate still shuts the third stretch
    // The clip is overwritten on purpose; seeing the horror clip again a second later proves that
    // the poll sets it anew and does not set it just once.
    hero.fish->SetAnimation("fish_surprise_tile", true);
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");  // again at every poll
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_TRUE(watch->finals.empty());  // clicks decide nothing here
    // Opening the gate is the one change made here, so the swim-out that follows is due to the
    // path becoming free from end to end.
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 1.0);
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_TRUE(hero.nav->IsActive());  // the whole path, at once
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
}

// The slider moves toward smaller x, so at x = -1 it is past the crab and at x = 1 it is not. Of
// the positions past the crab, heights of 4.9 and 4.8 above it lock the slider and 5.4 does not.
TEST_F(BoatCrash2Test, TheSliderLocksOnlyOncePastTheCrabAndNearItAndStaysLocked) {
    struct Case {
        Vec2 at;
        bool locks;
    };
    // The crab is at (0, -2.9): the track 4.9 above it, the third case 5.4.
    const Case cases[] = {{{-1, 2}, true}, {{1, 2}, false}, {{-1, 2.5f}, false}, {{-1, 1.9f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.at.y) + " " + ::testing::PrintToString(c.at.x));
        World local;
        SetUp();
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        Pin()->SetPosition(c.at);
        // Slightly more than one second lets the poll look at the new position once.
        test::StepSeconds(local, 1.1);
        EXPECT_EQ(valve->LockSlider, c.locks);
        // Back at the track's start the position no longer meets the rule, so a lock that still
        // holds was kept and not worked out again.
        Pin()->SetPosition({3, 2});
        test::StepSeconds(local, 1.1);
        EXPECT_EQ(valve->LockSlider, c.locks);
    }
}

TEST_F(BoatCrash2Test, AsABackdropTheSliderCannotBeDraggedButTheHandlesStayRegistered) {
    // The main scene is left out here: the level is started and then deactivated at once.
    processor->StartLevel(nullptr, handler);
    processor->Deactivate();
    EXPECT_FALSE(valve->Pin()->CanDrag());
    // The handler still holds the processor's callback, so deactivating blocks the pin's drag
    // without cutting off the handles.
    EXPECT_EQ(handler->unregistered, 0);
    EXPECT_TRUE(static_cast<bool>(handler->callback));
}

TEST_F(BoatCrash2Test, SwimmingIntoTheCrabKillsTheHeroWhereItIs) {
    // This second hero's path at y = -3 runs through the crab at (0, -2.9). It is assigned before
    // StartLevel, so the level is set up around it and not around the hero from SetUp.
    hero = Character<FishHero, ExitPathNavigation>("Hero2", "hero", {{-4, -3}, {-2, -3}, {4, -3}});
    processor->fishHero = hero.fish;
    processor->StartLevel(nullptr, handler);
    processor->StartMainScene();
    test::StepSeconds(w, 1.05);
    ASSERT_EQ(watch->finals.size(), 1u);  // the crab does not stop the whole-way test
    // Steps frame by frame and stops at the death, so the crush clip is checked while it is still
    // playing; the limit of 120 frames ends the loop if the hero never dies.
    for (int i = 0; i < 120 && !hero.fish->IsDead(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(hero.fish->IsDead());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_crush");
    EXPECT_TRUE(hero.detector->Body()->IsKinematic());  // it does not fall
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_crush_idle");
    // Waits out the delayed failure report, and also shows that the interrupted swim-out does not
    // complete the level.
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
}

}  // namespace
}  // namespace tp
