/*
 * Plays three piranha level processors through in small worlds built in code, and checks who wins
 * and in what order things happen. Each fixture places the fish and a gate, attaches a
 * ProcessorWatch and a scripted click handler, and then starts the level. Tests free a way by
 * disabling the gate's collider, then step time or send clicks, and read the outcome from the
 * watch, the current clips and the log. Many step lengths are chosen to stop between one stage and
 * the next, so changing a delay in a processor can break them.
 */
#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/mask/LevelProcessorPiraniaAndScaryMask.h"
#include "fishlevels/mask/LevelProcessorPiraniaWaterLava.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

// Captures the log at Debug level for one scope, for the tests that count "sound ..." lines to see
// which sounds were played. The destructor sets the level to Info, whatever it was before.
struct DebugLines {
    DebugLines() { Log::SetMinLevel(LogLevel::Debug); }
    ~DebugLines() { Log::SetMinLevel(LogLevel::Info); }
    LogCapture log;
};

// The limit is the straight distance, not the distance along one axis: (-2, 2) is about 2.83 away
// and is seen, while (-2.5, 2.5) is about 3.54 away and is not, though each coordinate is below 3.
// The distances that must fail exceed 3 by more than the hero's 0.3 circle, so its size does not
// tip the result.
TEST(PiraniaWatch, ThePiranhaSeesTheHeroWithinThreeUnitsAlongTheLineWhateverStandsBetween) {
    struct Case {
        const char* what;
        Vec2 hero;
        bool wall;
        bool sees;
    } cases[] = {{"close ahead", {-2.5f, 0}, false, true},   {"too far", {-3.5f, 0}, false, false},
                 {"behind a handle", {-2.5f, 0}, true, true}, {"straight above", {0, 2.8f}, false, true},
                 {"off the line", {-2, 2}, false, true},       {"far off the line", {-2.5f, 2.5f}, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps the hero and wall of one case out of the next.
        World w;
        Circle(Obj("Hero", c.hero, nullptr, "hero"), 0.3f, true);
        if (c.wall) Wall("Handle01", {-1, 0}, {0.3f, 2});
        test::StepFrames(w, 1);
        EXPECT_EQ(LevelProcessorPiraniaAndScaryMask::SeesHero({0, 0}, c.hero), c.sees);
    }
}

/// A mask level built in code: the hero steps along y = 0 from x = -4; "Handle01" at x = -1
/// holds it; the piranha waits at x = 3 in its way.
class MaskTest : public ::testing::Test {
public:
    // The fish are assigned by hand, since this processor takes them from its fields, and they
    // must be set before StartMainScene. The watch is attached before StartLevel so that it
    // records the level from its first signal.
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeMaskedHero({{-4, 0}, {-2, 0}, {1, 0}, {6, 0}}, &mask);
        gate = Wall("Handle01", {-1, 0}, {0.3f, 2});
        pirania = MakeActor<FishPirania>("Piranha", "pirania", {{3, 0}}, RescueSkeleton());
        processor = Obj("Processor", {})->AddComponent<LevelProcessorPiraniaAndScaryMask>();
        processor->fishHero = hero.fish;
        processor->fishPirania = pirania.fish;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }
    // Only the collider goes. No click is sent, because in this level the hero steps on by itself
    // once the way is free.
    void OpenGate() { gate->GetComponent<Collider2D>()->SetEnabled(false); }

    // Declared first, so it is destroyed last, after the watch that was given the processor.
    World w;
    Actor<FishHero> hero;
    // Filled in by MakeMaskedHero. Tests call SetCatchedMask on it instead of making the hero swim
    // through a mask.
    MaskDetector* mask = nullptr;
    GameObject* gate = nullptr;
    Actor<FishPirania> pirania;
    LevelProcessorPiraniaAndScaryMask* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(MaskTest, WithTheMaskThePiranhaDiesOfFrightAndTheHeroStepsOnOut) {
    DebugLines lines;
    // Long enough for the hero to reach the gate at x = -1 and be held there, short of its
    // waypoint at x = -2.
    test::StepSeconds(w, 1.5);
    EXPECT_NEAR(hero.go->GetTransform()->Position().x, -2.5f, 0.2f) << "the first step goes up to the gate";
    mask->SetCatchedMask(true);
    OpenGate();
    double met = -1;
    // Steps frame by frame to stop on the very frame the meeting begins; met stays at -1 if 120
    // frames pass without one.
    for (int f = 0; f < 120 && met < 0; ++f) {
        test::StepFrames(w, 1);
        if (processor->InAnimation()) met = Time::GameTime();
    }
    ASSERT_GT(met, 0.0);
    // The piranha is at x = 3 and sees 3 units, so the meeting is due at x = 0; the 0.3 allows for
    // the hero being noticed slightly earlier.
    EXPECT_GE(hero.go->GetTransform()->Position().x, 0.0f - 0.3f) << "met within 3 units";
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_funk");
    // The count is compared with its value before the click, so the check shows that this click
    // did not ask for another wait.
    int waits = handler->waits;
    handler->Click(0);
    EXPECT_EQ(handler->waits, waits) << "clicks wait while the piranha is frightened";
    // Stops between two stages: the piranha is already dead, but the hero has not yet been sent
    // out. The next half second must bring the final animation.
    test::StepSeconds(w, 1.05);
    EXPECT_TRUE(pirania.fish->IsDead());
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_death_crush");
    EXPECT_TRUE(watch->finals.empty());
    test::StepSeconds(w, 0.5);
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(lines.log.Count("sound fish_flow"), 1);
    EXPECT_FALSE(processor->InAnimation());
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_LT(pirania.skeleton->Alpha(), 1.0f) << "the dead piranha fades";
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(MaskTest, WithoutTheMaskThePiranhaBitesAndAMaskTakenLaterDoesNotHelp) {
    test::StepSeconds(w, 1.5);
    OpenGate();
    for (int f = 0; f < 120 && !processor->InAnimation(); ++f) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->InAnimation());
    // The mask is put on after the meeting has begun. The bite must still follow, which shows that
    // the outcome is settled at the moment of meeting.
    mask->SetCatchedMask(true);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_fight");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_FALSE(pirania.fish->IsDead());
    EXPECT_TRUE(watch->completes.empty());
}

TEST_F(MaskTest, AHeroThatDiesOnItsWayOutStopsAndDoesNotWin) {
    test::StepSeconds(w, 1.5);
    mask->SetCatchedMask(true);
    OpenGate();
    // The final animation begins before the hero moves, so the test waits for the two in turn,
    // each with a frame limit that keeps a broken level from looping forever.
    for (int f = 0; f < 240 && watch->finals.empty(); ++f) test::StepFrames(w, 1);
    ASSERT_EQ(watch->finals.size(), 1u);
    for (int f = 0; f < 90 && !hero.nav->IsActive(); ++f) test::StepFrames(w, 1);
    ASSERT_TRUE(hero.nav->IsActive()) << "the stepper sends it on toward the exit";
    test::StepSeconds(w, 0.3);
    // The death is triggered directly, with no lava object in the world, so the moment does not
    // depend on physics.
    hero.fish->OnDeathCollision(nullptr);  // lava reaches it
    EXPECT_FALSE(hero.nav->IsActive()) << "a dead hero stops where it died";
    // Compared exactly later on: after three more seconds even a small drift would fail the test.
    Vec2 at = hero.go->GetTransform()->Position();
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava_idle");
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(hero.go->GetTransform()->Position(), at);
    EXPECT_TRUE(watch->completes.empty());
    EXPECT_EQ(watch->fails.size(), 1u);
}

/// The older mask level: the hero waits on an exit path; the piranha's way (an exit path of
/// its own to the hero) is shut by "Handle02".
class MaskOldTest : public ::testing::Test {
public:
    // The piranha's way runs down from (3, 4) to (3, 0) and then left to (-2, 0). The gate at (3,
    // 2) lies across the downward leg, so the hero's own way along y = 0 is open from the start.
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeMaskedHero<ExitPathNavigation>({{-3, 0}, {6, 0}}, &mask);
        pirania = MakeActor<FishPirania, ExitPathNavigation>("Piranha", "pirania", {{3, 4}, {3, 0}, {-2, 0}}, RescueSkeleton());
        gate = Wall("Handle02", {3, 2}, {2, 0.3f});
        processor = Obj("Processor", {})->AddComponent<LevelProcessorPiraniaAndScaryMaskOld>();
        processor->fishHero = hero.fish;
        processor->fishPirania = pirania.fish;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }

    World w;
    Actor<FishHero, ExitPathNavigation> hero;
    MaskDetector* mask = nullptr;
    Actor<FishPirania, ExitPathNavigation> pirania;
    GameObject* gate = nullptr;
    LevelProcessorPiraniaAndScaryMaskOld* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

// A plain TEST, because both outcomes are played in one loop and each needs a level of its own.
// The fixture is therefore made as a local object, with an empty TestBody because the base class
// leaves that pure, and SetUp is called by hand because the framework does not run it for such an
// object.
TEST(MaskOld, TheMeetingIsDecidedOnTheClickThatFreesThePiranha) {
    for (bool masked : {true, false}) {
        SCOPED_TRACE(masked ? "with the mask" : "without the mask");
        struct Level : MaskOldTest {
            void TestBody() override {}
        } level;
        level.SetUp();
        level.handler->Click(0);  // the piranha's way is still shut: nothing happens
        EXPECT_FALSE(level.processor->IsWinAnimation() || level.processor->IsFailAnimation());
        EXPECT_EQ(level.handler->waits, 1);
        // The mask is set before the click, because this level looks at it only when the piranha's
        // way turns out to be free.
        level.mask->SetCatchedMask(masked);
        level.gate->GetComponent<Collider2D>()->SetEnabled(false);
        level.handler->Click(1);
        EXPECT_EQ(level.processor->IsWinAnimation(), masked);
        EXPECT_EQ(level.processor->IsFailAnimation(), !masked);
        // Without the mask the piranha first has to swim to the hero; the fight clip is checked
        // only after the longer wait below.
        EXPECT_EQ(level.pirania.fish->AnimationCurrent(), masked ? "piranha_funk" : "piranha_swimming");
        level.handler->Click(1);
        // Clicks 0 and 1 each counted one wait; the repeated click must leave the count at 2.
        EXPECT_EQ(level.handler->waits, 2) << "clicks wait once the meeting began";
        test::StepSeconds(level.w, 1.05);
        EXPECT_EQ(level.pirania.fish->IsDead(), masked);
        EXPECT_EQ(!level.watch->finals.empty(), masked) << "the hero leaves only after the fright";
        test::StepSeconds(level.w, 3.0);
        if (masked) {
            EXPECT_EQ(level.watch->completes.size(), 1u);
            EXPECT_TRUE(level.watch->fails.empty());
        } else {
            EXPECT_EQ(level.pirania.fish->AnimationCurrent(), "piranha_fight");
            EXPECT_EQ(level.hero.fish->AnimationCurrent(), "fish_idle_horror");
            EXPECT_EQ(level.watch->fails.size(), 1u);
            EXPECT_TRUE(level.watch->completes.empty());
        }
    }
}

/// The lava and water piranha level: the hero and the girl wait; one gate ("Handle02") shuts
/// both the hero's way and the piranha's way to them.
class WaterLavaTest : public ::testing::Test {
protected:
    // Awake searches the processor's children, so the three fish are parented first and Awake is
    // called after that, before the level starts.
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        processor = Obj("Processor", {})->AddComponent<LevelProcessorPiraniaWaterLava>();
        Transform* pt = processor->GetTransform();
        hero = MakeActor<FishHero, ExitPathNavigation>("Hero", "hero", {{-3, 0}, {6, 0}}, RescueSkeleton());
        girl = MakeActor<FishGirl, ExitPathNavigation>("Girl", "Untagged", {{-3, 2}}, RescueSkeleton());
        pirania = MakeActor<FishPirania>("Piranha", "pirania", {{3, 0}, {-2, 0}}, RescueSkeleton());
        for (GameObject* go : {hero.go, girl.go, pirania.go}) go->GetTransform()->SetParent(pt);
        // At x = -1 the gate cuts both the hero's way from -3 to 6 and the piranha's from 3 to -2,
        // so opening it frees both at once.
        gate = Wall("Handle02", {-1, 0}, {0.3f, 2});
        processor->Awake();
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }

    World w;
    LevelProcessorPiraniaWaterLava* processor = nullptr;
    Actor<FishHero, ExitPathNavigation> hero;
    Actor<FishGirl, ExitPathNavigation> girl;
    Actor<FishPirania> pirania;
    GameObject* gate = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(WaterLavaTest, WhenOneClickFreesBothWaysThePiranhaWins) {
    handler->Click(0);
    EXPECT_FALSE(processor->IsFailAnimation());
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    handler->Click(1);
    ASSERT_TRUE(processor->IsFailAnimation());
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_fight");
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_horror_sweat");
    // A final animation is expected on the losing side too, so it does not prove a win. The empty
    // progressTrue list shows that DoFishesGoOut did not run.
    EXPECT_TRUE(watch->finals.size() == 1u && watch->progressTrue.empty());
    handler->Click(1);
    // The first two clicks were accepted and counted; the third comes after the failure began and
    // is dropped.
    EXPECT_EQ(handler->waits, 2);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

TEST_F(WaterLavaTest, LavaKillsThePiranhaFirstAndThenTheHeroSwimsOutAlone) {
    DebugLines lines;
    // Created right on top of the piranha, so the contact comes from physics within the two frames
    // stepped below.
    GameObject* lava = Obj("LavaDrop", pirania.go->GetTransform()->Position(), nullptr, "lava");
    Body(lava, RigidbodyType2D::Dynamic);
    Circle(lava, 0.2f);
    test::StepFrames(w, 2);
    ASSERT_TRUE(pirania.fish->IsDead());
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_death_lava");
    EXPECT_EQ(lines.log.Count("sound shark_trap2"), 1);
    // The life collider goes off at death, while the body and the ash collider are checked only
    // after the death clip has ended.
    EXPECT_TRUE(pirania.detector->lifeCollider->Enabled() == false);
    test::StepSeconds(w, 0.6);
    EXPECT_TRUE(pirania.detector->Body()->IsKinematic()) << "after its clip the dead piranha stops";
    EXPECT_FALSE(pirania.detector->ashCollider->Enabled());
    lava->SetActive(false);  // sunk with the piranha
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    handler->Click(1);
    EXPECT_FALSE(processor->IsFailAnimation()) << "a dead piranha cannot move on";
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(lines.log.Count("sound fish_flow_together"), 1);
    // Time for the hero to cover the nine units from x = -3 to x = 6.
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_EQ(girl.go->GetTransform()->Position(), (Vec2{-3, 2})) << "the girl stays where she is";
}

}  // namespace
}  // namespace tp
