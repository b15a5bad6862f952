/*
 * Checks two hog levels in worlds built in code. In the pipe level the opened handles decide
 * whether the hog is pushed, whether the pump stops, and whether the hero swims out or is sucked
 * in; in the lava level a click lets the hero out once the exit is free, and hazards kill the hero
 * or the hog. Each fixture builds the actors, wires them into the processor and attaches a watch
 * that records events, but leaves starting the level to Start, so a test can change the scene or
 * the logging first. The tests then click through a scripted handler, step time and compare clips,
 * event counts and event times. The handler's count of waits shows whether a click was taken and
 * the handler re-armed.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/common/Water2DDrop.h"
#include "fishlevels/hog/LevelProcessorHogLava.h"
#include "fishlevels/hog/LevelProcessorHogPipe.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "ui/UIManager.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

// Lets debug lines, such as those the tests count for sounds, reach the capture while the object
// lives. As a local variable it also puts the level back to Info when a failed ASSERT leaves the
// test early.
struct DebugLines {
    DebugLines() { Log::SetMinLevel(LogLevel::Debug); }
    ~DebugLines() { Log::SetMinLevel(LogLevel::Info); }
    LogCapture log;
};

/// A hog-and-pipe level built in code: the hero's way out is shut by "Handle03" until a test
/// opens it; the hog rests on its rope plane far from the hero.
class HogPipeTest : public ::testing::Test {
protected:
    // Builds into the current world and overwrites the fixture's pointers, which is what lets
    // HandleCombinations call it again for each case.
    void SetUp() override {
        hero = MakeActor<FishHero>("Hero", "hero", {{0, -4}, {2.5f, -4}, {6, -4}});
        // Stands at x = 1.2, between the path points at 0 and 2.5, so the hero's very first
        // stretch is shut.
        gate = Wall("Handle03", {1.2f, -4}, {0.3f, 3});
        GameObject* hogGo = Obj("Hog", {-20, 5}, nullptr, "hog");
        hogBody = Body(hogGo, RigidbodyType2D::Dynamic);
        Circle(hogGo, 0.5f);
        ropePlane = Wall("RopePlane", {-20, 4.3f}, {2, 0.2f});
        ropeGo = Obj("Rope", {-20, 7});
        GameObject* pipeGo = Obj("Pipe", {2.5f, -6});
        bubblesGo = Obj("Bubbles", {2.5f, -6});
        bubbles = bubblesGo->AddComponent<ParticleSystem>();
        spine = Obj("BubblesSpine", {2.5f, -6});
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorHogPipe>();
        processor->fishHero = hero.fish;
        processor->rope = ropeGo->GetTransform();
        processor->ropePlane = ropePlane;
        processor->hog = hogBody;
        processor->pipe = pipeGo->GetTransform();
        processor->bubbles = bubbles;
        processor->bubbles_spine = spine;
        watch = std::make_unique<ProcessorWatch>(processor);
        // Playing from the start, so that a test can see the stopped pump end them.
        bubbles->Play();
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }
    void OpenGate() { gate->GetComponent<Collider2D>()->SetEnabled(false); }

    World w;
    Actor<FishHero> hero;
    GameObject* gate = nullptr;
    Rigidbody2D* hogBody = nullptr;
    GameObject* ropePlane = nullptr;
    GameObject* ropeGo = nullptr;
    GameObject* bubblesGo = nullptr;
    ParticleSystem* bubbles = nullptr;
    GameObject* spine = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorHogPipe* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(HogPipeTest, HandleCombinations) {
    struct Case {
        std::vector<int> clicks;
        int push;  // +1 right, -1 left, 0 none
        bool pumpStopped;
        size_t opened;
    };
    // Handles 0, 1 and 3 push right, 0, 1 and 2 push left, and 0, 2 and 3 stop the pump. With all
    // four open the order counts: 0, 1, 3 pushes the hog before 2 stops the pump, whereas 1, 2, 3
    // does nothing until 0 stops the pump, and then no push follows. In 0, 0, 2, 3 the repeated
    // click opens nothing new, so four clicks leave three open handles.
    const Case cases[] = {
        {{0, 1, 3}, +1, false, 3},    {{3, 1, 0}, +1, false, 3},  {{0, 1, 2}, -1, false, 3},
        {{2, 1, 0}, -1, false, 3},    {{0, 2, 3}, 0, true, 3},    {{3, 2, 0}, 0, true, 3},
        {{0, 0, 2, 3}, 0, true, 3},   {{1, 2, 3, 0}, 0, true, 4}, {{0, 1, 3, 2}, +1, true, 4},
        {{0, 1}, 0, false, 2},        {{1, 2, 3}, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        World local;  // a fresh level per case
        Physics2D::SetGravity({0.0f, 0.0f});
        // Called by hand for the new world; the objects that the fixture made before the test
        // belong to the old one.
        SetUp();
        Start();
        for (int n : c.clicks) handler->Click(n);
        test::StepFrames(local, 3);
        Vec2 v = hogBody->Velocity();
        EXPECT_EQ(processor->SideFail(), c.push != 0);
        if (c.push > 0) { EXPECT_GT(v.x, 1.0f); }
        if (c.push < 0) { EXPECT_LT(v.x, -1.0f); }
        if (c.push == 0) { EXPECT_FLOAT_EQ(v.x, 0.0f); }
        EXPECT_EQ(processor->PumpActive(), !c.pumpStopped);
        EXPECT_EQ(processor->OpenHandlers().size(), c.opened);
        // The plane under the hog goes with either event, a push or a stopped pump, and stays only
        // where neither happened, as after 0 and 1.
        EXPECT_EQ(ropePlane->ActiveSelf(), c.push == 0 && !c.pumpStopped);
        // A click re-arms the handler even when it repeats a handle or changes nothing.
        EXPECT_EQ(handler->waits, static_cast<int>(c.clicks.size()));
    }
}

// Handles 0, 2 and 3 stop the pump without a push. The checks at 0.9 s, 1.1 s and 3.2 s lie on
// either side of the bubbles' end at 1 s and the rope's end at 3 s.
TEST_F(HogPipeTest, PushCutsTheRopeInOneSecondAndPumpStopsBubblesAfterOne) {
    Start();
    handler->Click(0);
    handler->Click(2);
    handler->Click(3);
    EXPECT_FALSE(ropePlane->ActiveSelf());
    test::StepSeconds(w, 0.9);
    EXPECT_TRUE(bubbles->IsPlaying());
    EXPECT_TRUE(spine->ActiveSelf());
    // Already shorter while still active: the rope shrinks over time and is switched off at the
    // end.
    EXPECT_LT(ropeGo->GetTransform()->LocalScale().y, 1.0f);
    test::StepSeconds(w, 0.2);
    EXPECT_FALSE(bubbles->IsPlaying());
    EXPECT_FALSE(spine->ActiveSelf());
    EXPECT_TRUE(ropeGo->ActiveSelf());  // the pump's cut takes 3 s
    test::StepSeconds(w, 2.1);
    EXPECT_FALSE(ropeGo->ActiveSelf());
}

TEST_F(HogPipeTest, ModelWinSwimsOutAfterTheGateOpensAndCompletesOnce) {
    DebugLines lines;
    Start();
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_surprise_tile");
    handler->Click(0);
    handler->Click(2);
    test::StepSeconds(w, 2.0);
    EXPECT_TRUE(watch->finals.empty());  // the way is still shut
    EXPECT_TRUE(watch->bubbleStops.size() >= 1u);  // the first click closes the balloons
    // Taken before the last click, so the measured delay includes the whole wait for the next
    // poll.
    double opened = Time::GameTime();
    // The gate opens and the pump stops with no frame between them, so no poll can find a free way
    // while the pump is still running.
    OpenGate();
    handler->Click(3);
    test::StepSeconds(w, 0.9);
    ASSERT_EQ(watch->finals.size(), 1u);
    // Of the 0.8 s, 0.5 s is left for the poll cycle; the extra millisecond absorbs rounding.
    EXPECT_LE(watch->finals[0] - opened, 0.8 + 1e-3);  // next poll cycle plus 0.3 s
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_tile");
    // Time for the hero to swim from the start at x = 0 to the last point at x = 6.
    test::StepSeconds(w, 4.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
    // The swim-out was announced once, not at every poll cycle.
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(lines.log.Count("sound fish_flow"), 1);
}

TEST_F(HogPipeTest, HeroStoppedOnTheWayIsSentOnAgainWithoutASecondAnnouncement) {
    DebugLines lines;
    // At x = 4.2 it lies between the points at 2.5 and 6, so the first stretch can be swum and the
    // second cannot.
    GameObject* second = Wall("HandleLate", {4.2f, -4}, {0.3f, 3});  // shuts the last stretch
    Start();
    handler->Click(0);
    handler->Click(2);
    OpenGate();
    handler->Click(3);
    test::StepSeconds(w, 2.0);
    ASSERT_EQ(watch->finals.size(), 1u);
    // Stopping before a shut stretch is a pause and no failure: the hero has reached point 1, and
    // the level goes on once the wall is opened.
    EXPECT_FALSE(hero.nav->IsActive());  // waits before the shut stretch
    EXPECT_EQ(hero.nav->Iter(), 1);
    second->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(lines.log.Count("sound fish_flow"), 1);
}

TEST_F(HogPipeTest, RunningPumpSucksTheHeroInOnTheSeventhScanCycle) {
    Start();
    test::StepFrames(w, 1);
    OpenGate();
    // Handle 3 alone does not stop the pump, which takes 0 and 2 as well.
    handler->Click(3);  // the way is free but the pump still runs
    double t0 = -1;
    // Steps single frames to catch the start of the suction to within one frame, and gives up
    // after 120 frames so that a level that never gets there cannot hang the test.
    for (int i = 0; i < 120 && !processor->PumpActiveFail(); ++i) {
        test::StepFrames(w, 1);
        // Uses the time the watch recorded for the announcement. Had there been none, t0 would
        // stay at -1 and the upper bound below would fail.
        if (t0 < 0 && !watch->finals.empty()) t0 = watch->finals[0];
    }
    ASSERT_TRUE(processor->PumpActiveFail());
    EXPECT_GE(Time::GameTime() - t0, 0.6 - 1e-3);
    EXPECT_LE(Time::GameTime() - t0, 0.75);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_item_hands");
    EXPECT_FALSE(hero.nav->IsActive());
    int waits = handler->waits;
    handler->Click(0);  // ignored once the suction began
    EXPECT_EQ(handler->waits, waits);
    test::StepSeconds(w, 2.1);
    // The hero has been drawn from its path to the pipe at (2.5, -6).
    EXPECT_NEAR(hero.go->GetTransform()->Position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(hero.go->GetTransform()->Position().y, -6.0f, 1e-3f);
    // The progress bar reports the failure by the end of the suction; the fail event itself needs
    // the further two seconds below.
    ASSERT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
}

TEST_F(HogPipeTest, HeroBlockedDuringTheSwimOutIsStuckAndFails) {
    Start();
    handler->Click(0);
    handler->Click(2);
    OpenGate();
    handler->Click(3);
    test::StepSeconds(w, 1.0);
    ASSERT_EQ(watch->finals.size(), 1u);
    // The hero must still be swimming here, or the wall below would only shut a way it was not
    // using and prove nothing.
    ASSERT_TRUE(hero.nav->IsActive());
    // Something drops into the way the hero is swimming.
    Wall("HandleFallen", hero.go->GetTransform()->Position() + Vec2{0.9f, 0}, {0.3f, 3});
    // Short on purpose: the block has to be noticed during the swim, well before the two-second
    // wait for the fail event.
    test::StepSeconds(w, 0.25);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_funk");
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
}

// Lava kills the hero in the middle of the swim-out, after which the exit scan and a repeated
// death report each give a further cause to fail. The times are measured from the first death, so
// a restarted sequence would show as a shifted time or an extra event.
TEST_F(HogPipeTest, FailSequenceRunsOnceEvenWithASecondFailure) {
    // The interface shows the fail result; it also clears the "won without failing" quest key,
    // which tells the test when it happened.
    Preferences::DeleteAll();
    LogCapture quiet;  // a bare interface manager complains that there is no game manager
    Obj("UIManager", {})->AddComponent<UIManager>();
    // Starts at 1 so that the change to 0 can be seen; the default of 1 used when reading keeps an
    // absent key from passing for that change.
    Preferences::SetFloat("questWinWithoutFailed", 1.0f);
    double failResultAt = -1;
    auto watchFailResult = [&] {
        if (failResultAt < 0 && Preferences::GetFloat("questWinWithoutFailed", 1.0f) == 0.0f) failResultAt = Time::GameTime();
    };
    Start();
    handler->Click(0);
    handler->Click(2);
    OpenGate();
    handler->Click(3);
    test::StepSeconds(w, 1.0);  // swimming out; the exit scan runs
    ASSERT_EQ(watch->finals.size(), 1u);
    GameObject* lava = Obj("LavaDrop", hero.go->GetTransform()->Position(), nullptr, "lava");
    Body(lava, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
    Circle(lava, 0.2f);
    double died = -1;
    // A listener of the test's own on the same detector event notes the time of the first death
    // and ignores later reports.
    hero.detector->OnDeathCollisionEvent.Add([&](Transform*) {
        if (died < 0) died = Time::GameTime();
    });
    test::StepFrames(w, 3);
    ASSERT_GE(died, 0.0);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_crush");
    test::StepSeconds(w, 0.5);
    // The exit scan finds the dead hero unable to move: the stuck clip, and a fail that is already running.
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_funk");
    EXPECT_TRUE(hero.fish->IsDead());
    // A second death report during the fail sequence: still one sequence.
    hero.detector->OnDeathCollisionEvent.Invoke(lava->GetTransform());
    // Stepped frame by frame because the key holds no time: the moment of its change is known only
    // from looking after each frame.
    for (int i = 0; i < 150; ++i) {
        test::StepFrames(w, 1);
        watchFailResult();
    }
    // The expected course after the death is the progress bar at once, the fail result after 1 s
    // and the fail event after 2 s.
    EXPECT_NEAR(failResultAt - died, 1.0, 0.05);
    ASSERT_EQ(watch->progressFalse.size(), 1u);
    EXPECT_NEAR(watch->progressFalse[0], died, 1e-6);
    ASSERT_EQ(watch->fails.size(), 1u);
    EXPECT_NEAR(watch->fails[0] - died, 2.0, 0.05);
    EXPECT_EQ(watch->finals.size(), 2u);  // the swim-out and the fail
    EXPECT_TRUE(watch->completes.empty());  // the dead hero's path does not complete the stage
    int waits = handler->waits;
    handler->Click(1);
    EXPECT_EQ(handler->waits, waits);  // clicks after the failure are not re-armed
}

/// A hog-and-lava level built in code: the hero waits at its path start; its exit is shut by
/// "Handle02"; a row of lava drops lies beside the hog.
class HogLavaTest : public ::testing::Test {
protected:
    // Builds into the current world, so a test that makes a world of its own can call it again.
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeActor<FishHero, ExitPathNavigation>("Hero", "hero", {{-4, 0}, {0, 0}, {4, 0}});
        // At x = -2 it shuts the stretch between the hero's points at -4 and 0.
        gate = Wall("Handle02", {-2, 0}, {0.3f, 3});
        hog = MakeActor<FishHog>("Hog", "hog", {{0, 5}});
        GameObject* lavaGo = Obj("Lava", {6, 5});
        lava = lavaGo->AddComponent<Fluid2DSpawner>();
        lava->LifeTime = 0.0f;
        lava->waterDropPositionData = std::make_shared<WaterPositionData>();
        // The hog is at x = 0. Drops 1 and 2 lie near it, 0.4 apart, which is the sum of their two
        // radii of 0.2, so they touch; drop 0 is 4.9 away from drop 2. A melt-down that spreads
        // between neighbours therefore takes 1 and 2 and leaves 0.
        lava->waterDropPositionData->positions = {{6, 5}, {0.7f, 5}, {1.1f, 5}};
        for (int i = 0; i < 3; ++i) {
            GameObject* d = Obj("LavaDrop" + std::to_string(i), {6, 5}, nullptr, "lava");
            Body(d, RigidbodyType2D::Dynamic);
            Circle(d, 0.2f);
            d->AddComponent<Water2DDrop>();
            lava->WaterDropsObjects.emplace_back(d);
        }
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorHogLava>();
        processor->m_fishHero = hero.fish;
        processor->m_fishHeroDeathDetector = hero.detector;
        // The processor gets only the hog's detector and finds the FishHog on the same object.
        processor->m_hogDeathDetector = hog.detector;
        processor->m_lava = lava;
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        // Steps the current world instead of w, because DeathClipsFollowWhatKilledTheHero runs its
        // cases in local worlds.
        test::StepFrames(*World::Current(), 1);
    }
    // The tag decides which death clip the hero plays, and the object's name is what the death
    // line in the log must show. Without gravity the hazard does not fall away from its place.
    void Hazard(const std::string& tag, Vec2 at) {
        GameObject* go = Obj("Hazard_" + tag, at, nullptr, tag);
        Body(go, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
        Circle(go, 0.2f);
    }

    World w;
    Actor<FishHero, ExitPathNavigation> hero;
    Actor<FishHog> hog;
    GameObject* gate = nullptr;
    Fluid2DSpawner* lava = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorHogLava* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(HogLavaTest, ClickWhileTheExitIsShutOnlyReArmsTheHandler) {
    Start();
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_TRUE(watch->finals.empty());
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    // No time is stepped between the opening and the check, so it is the click's own look at the
    // exit that announces the swim-out, not the poll.
    handler->Click(1);
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
}

TEST_F(HogLavaTest, DeathClipsFollowWhatKilledTheHero) {
    struct Case {
        const char* tag;
        const char* clip;
        const char* idle;
    };
    const Case cases[] = {{"lava", "fish_death_lava", "fish_death_lava_idle"},
                          {"big_stone", "fish_death_crush", "fish_death_crush_idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        World local;
        // Made anew for each case, so the count of death lines starts from zero.
        LogCapture log;
        SetUp();
        Start();
        // Placed 0.1 from the hero's start at (-4, 0), so the two overlap at once.
        Hazard(c.tag, {-4, 0.1f});
        test::StepFrames(local, 3);
        EXPECT_EQ(log.Count(std::string("Death: Hazard_") + c.tag), 1) << "the killer is named once";
        EXPECT_EQ(hero.fish->AnimationCurrent(), c.clip);
        EXPECT_EQ(processor->FailTag(), c.tag);
        EXPECT_TRUE(watch->progressFalse.empty());  // the fail waits for the clip's end
        // Outlasts the death clip, whose end brings the idle clip and starts the fail; the fail
        // event follows about two seconds later.
        test::StepSeconds(local, 0.6);
        EXPECT_EQ(hero.fish->AnimationCurrent(), c.idle);
        EXPECT_EQ(watch->progressFalse.size(), 1u);
        test::StepSeconds(local, 2.1);
        EXPECT_EQ(watch->fails.size(), 1u);
    }
}

TEST_F(HogLavaTest, HogInLavaMeltsFromTheTouchedDrop) {
    Start();
    test::StepFrames(w, 1);  // the lava drops stand at their places
    DebugLines lines;
    // Drop 1 is used because the spawner falls back to the first drop of its list: with drop 0 a
    // wrong starting point would go unnoticed.
    GameObject* touched = lava->WaterDropsObjects[1].Get();
    touched->GetTransform()->SetPosition({0.2f, 5});  // drop 1 reaches the hog
    test::StepFrames(w, 2);
    EXPECT_TRUE(hog.fish->IsDead());
    EXPECT_FALSE(hog.go->GetComponent<Collider2D>()->IsTrigger());  // melting: solid
    EXPECT_EQ(lines.log.Count("sound ice_lava"), 1);
    EXPECT_FALSE(touched->ActiveSelf());
    EXPECT_TRUE(lava->WaterDropsObjects[0]->ActiveSelf());  // the first drop of the list is far away
    test::StepSeconds(w, 0.5);
    EXPECT_FALSE(lava->WaterDropsObjects[2]->ActiveSelf());  // its neighbour went in the next wave
    EXPECT_TRUE(lava->WaterDropsObjects[0]->ActiveSelf());
}

TEST_F(HogLavaTest, CirclesOverLevelsRegisterNoClicks) {
    GameObject* settingsGo = Obj("Settings", {});
    auto* settings = settingsGo->AddComponent<LevelSettings>();
    settings->LevelType = LevelSettings::eLevelType::CirclesOver;
    // Called directly because Start passes no settings, and a level without settings registers its
    // clicks.
    processor->StartLevel(settings, handler);
    EXPECT_EQ(handler->unregistered, 1);
    EXPECT_FALSE(static_cast<bool>(handler->callback));
}

}  // namespace
}  // namespace tp
