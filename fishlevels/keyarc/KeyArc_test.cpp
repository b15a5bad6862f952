/*
 * Checks the key-and-arc level from the key's turning curve up to whole runs that end in a win or
 * a failure. A fixture builds the scene in code, starts the processor and then steps simulated
 * time, so waits are measured on the game clock. Tests drive the level through the pin, the gate
 * and clicks, and raise the key, balcony and death events by hand instead of relying on
 * collisions. Build must run first in a level test, since the fixture's pointers are null until
 * then.
 */
#include <gtest/gtest.h>

#include "core/levels/UserRoundMovableValve.h"
#include "fishlevels/RescueTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/keyarc/LevelProcessorKeyArc.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/EventSystemHandlers.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

TEST(KeyArc, TheKeyTurnsNinetyDegreesBackAndAgainWithinASecond) {
    // The samples include the turning points at 1/3 and 2/3, where the formula changes branch, and
    // a point just before each peak. For example, 270 * 0.3333 gives 89.99 on the way up.
    struct Case {
        float t, angle;
    } cases[] = {{0.0f, 0.0f},           {1.0f / 6.0f, 45.0f}, {0.3333f, 89.99f}, {1.0f / 3.0f, 90.0f},
                 {0.5f, 45.0f},          {2.0f / 3.0f, 0.0f},  {5.0f / 6.0f, 45.0f}, {0.9999f, 89.97f}};
    for (const Case& c : cases) EXPECT_NEAR(LevelProcessorKeyArc::LockAngle(c.t), c.angle, 0.05f) << "t = " << c.t;
}

/// A key-and-arc level built in code: a round pin valve (its angles set per test), a sliding
/// gate, the shelf key, the key the hero carries, the balcony and the door's three objects.
class KeyArcTest : public ::testing::Test {
public:
    // The angles are parameters because they decide whether the valve ends its move at endAngle,
    // which is what the processor takes as open. Everything must be wired before StartLevel, which
    // already uses the hero.
    void Build(float startAngle, float endAngle) {
        // Without gravity the objects stay where they are placed, so only the test's own actions
        // move the level on.
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeActor<FishHero>("Hero", "hero", {{-3, 0}, {0, 0}, {6, 0}}, RescueSkeleton());
        // The door stands at x = 1, between the hero's waypoints at 0 and 6, so the way out is
        // blocked until the processor hides it.
        door = Wall("DoorClosed", {1, 0}, {0.3f, 2}, "closedDoor");
        lock = Obj("DoorLock", {0.8f, 0});
        opened = Obj("DoorOpened", {1, 2});
        opened->SetActive(false);
        GameObject* valveGo = Obj("Arc", {0, 4});
        GameObject* pivot = Obj("Pivot", {0, 4}, valveGo->GetTransform());
        GameObject* pinGo = Obj("Pin", {0, 4}, valveGo->GetTransform());
        Circle(pinGo, 0.5f, true);
        pin = pinGo->AddComponent<MovablePinValve>();
        valve = valveGo->AddComponent<UserRoundMovableValve>();
        valve->startAngle = startAngle;
        valve->endAngle = endAngle;
        valve->pivot = pivot->GetTransform();
        gate = Wall("Handle01", {3, 4}, {1, 0.3f})->AddComponent<WaterColliderMover>();
        shelfKey = Obj("Key", {0, 5})->AddComponent<FishHeroDetector>();
        // The carried key is a child of the hero and so moves with it; it stays inactive until the
        // shelf key is picked up.
        GameObject* carried = Obj("KeyInFins", {-2.5f, 0}, hero.go->GetTransform());
        carried->SetActive(false);
        handKey = carried->AddComponent<KeyTrigger>();
        balcony = Obj("Balcony", {4, 3})->AddComponent<CollisionTrigger>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorKeyArc>();
        processor->fishHero = hero.fish;
        processor->movableValve = valve;
        processor->movableValve2 = gate;
        processor->keyOnShelf = shelfKey;
        processor->keyInHands = handKey;
        processor->balcony = balcony;
        processor->doorLock = lock;
        processor->doorClosed = door;
        processor->doorOpened = opened;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
        // Null settings take the branch that registers the click handler, which the click test
        // needs.
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }
    /// The player lets go of the round pin (it turns for 2 s).
    void ReleasePin() {
        PointerEventData e;
        pin->OnPointerUp(e);
    }
    /// Both valves stand open after this (2.1 s).
    void OpenBoth() {
        ReleasePin();
        gate->Move();
        test::StepSeconds(w, 2.1);
    }

    // Declared first and so destroyed last: the watch on the processor goes before the world does.
    World w;
    Actor<FishHero> hero;
    GameObject* door = nullptr;
    GameObject* lock = nullptr;
    GameObject* opened = nullptr;
    MovablePinValve* pin = nullptr;
    UserRoundMovableValve* valve = nullptr;
    WaterColliderMover* gate = nullptr;
    FishHeroDetector* shelfKey = nullptr;
    KeyTrigger* handKey = nullptr;
    CollisionTrigger* balcony = nullptr;
    LevelProcessorKeyArc* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST(KeyArcLevel, OnlyValvesThatReallyStandOpenStartTheKeysWait) {
    struct Case {
        const char* what;
        float startAngle, endAngle;
        int counted;
        bool fails;
    } cases[] = {
        {"the pin turns the arm open", -90, 0, 2, true},
        {"the pin springs back shut", 0, 90, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A local fixture gives each row a fresh world; the empty TestBody is there because the
        // base class leaves it pure virtual.
        struct Level : KeyArcTest {
            void TestBody() override {}
        } level;
        level.Build(c.startAngle, c.endAngle);
        level.OpenBoth();
        EXPECT_EQ(level.processor->ValveCounter(), c.counted);
        // Four seconds are past the 3 s wait, so a wait that had started must have failed the hero
        // by now.
        test::StepSeconds(level.w, 4.0);
        EXPECT_EQ(level.processor->IsFail(), c.fails) << "the key never came";
        EXPECT_EQ(level.hero.fish->AnimationCurrent(), c.fails ? "fish_funk" : "fish_surprise_tile");
    }
}

TEST_F(KeyArcTest, TheWaitEndsOnTheFrameThatCrossesThreeSeconds) {
    LogCapture log;
    Build(-90, 0);
    ReleasePin();
    // The pin finishes alone first, so the counter reaches two exactly when the gate completes,
    // and that frame marks the start of the wait.
    test::StepSeconds(w, 2.1);
    gate->Move();
    double began = -1;
    while (processor->ValveCounter() < 2) test::StepFrames(w, 1);
    began = Time::GameTime();
    double failed = -1;
    for (int f = 0; f < 240 && failed < 0; ++f) {
        test::StepFrames(w, 1);
        if (processor->IsFail()) failed = Time::GameTime();
    }
    ASSERT_GT(failed, 0.0);
    EXPECT_GT(failed - began, 3.0 - 1e-3) << "never before 3 s";
    // Two and a half frames of slack at 60 a second: the wait sums whole frames and needs more
    // than 3 s, so it ends slightly late.
    EXPECT_LT(failed - began, 3.0 + 2.5 / 60.0);
    EXPECT_EQ(log.Count("LEVEL PROCESSOR KEY ARC: Key not met Fish!"), 1);
}

TEST_F(KeyArcTest, TakingTheKeyEndsEveryWaitTheLockTurnsItAndTheDoorOpens) {
    LogCapture log;
    Build(-90, 0);
    OpenBoth();
    ReleasePin();  // a third completion: another wait
    // The first wait began at about 2.0 s and the key comes at about 4.2 s, so it is some 2.2 s
    // old and has not yet failed the hero.
    test::StepSeconds(w, 2.1);
    shelfKey->OnHeroDetectorEvent.Invoke();  // the key reaches the hero
    EXPECT_TRUE(processor->KeyMetFish());
    EXPECT_FALSE(shelfKey->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(handKey->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_item_hands");
    EXPECT_TRUE(hero.nav->IsActive()) << "the hero carries it on";
    // Long enough for both waits to have run out if either had missed the key.
    test::StepSeconds(w, 3.0);
    EXPECT_FALSE(processor->IsFail()) << "both waits ended with the key";
    // In the lock the key turns for a second, then the door opens and the hero swims out.
    handKey->OnKeyTriggerLockEvent.Invoke();
    double t0 = Time::GameTime();
    std::vector<std::pair<double, float>> turn;
    // The lock disappears when the turn ends, so its active state times the turn; the 1.5 s limit
    // stops the loop if it never does.
    while (lock->ActiveSelf() && Time::GameTime() - t0 < 1.5) {
        turn.emplace_back(Time::GameTime() - t0, processor->KeyAngle());
        test::StepFrames(w, 1);
    }
    EXPECT_NEAR(Time::GameTime() - t0, 1.0, 2.0 / 60.0);
    // The key turns 270 degrees a second, or 4.5 a frame, so a tolerance of 2 catches a curve that
    // lags by one frame.
    for (auto& [t, a] : turn) EXPECT_NEAR(a, LevelProcessorKeyArc::LockAngle(static_cast<float>(t)), 2.0f) << "at " << t;
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(opened->ActiveSelf());
    EXPECT_FALSE(handKey->GetGameObject()->ActiveSelf());
    EXPECT_EQ(watch->finals.size(), 1u);
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_EQ(log.Count("Key triggered hero"), 1);
    EXPECT_EQ(log.Count("Key triggered lock"), 1);
}

TEST_F(KeyArcTest, TheBalconyOrADeathFailsTheHeroAndLaterClicksAreNotRearmed) {
    LogCapture log;
    Build(-90, 0);
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_TRUE(watch->bubbleStops.empty()) << "this level's clicks leave the balloon alone";
    balcony->OnTriggerEvent.Invoke();
    EXPECT_TRUE(processor->IsFail());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_funk");
    // The processor logs this death too, but the expected count of fails stays at one.
    hero.fish->OnDeathEvent.Invoke();  // a second failure starts no second sequence
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);
    test::StepSeconds(w, 2.2);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_EQ(log.Count("Key triggered balcony"), 1);
    EXPECT_EQ(log.Count("Death!"), 1);
    // The flag is set by StartMainScene, not by the failure.
    EXPECT_TRUE(hero.detector->IsKinematicDeath());
}

}  // namespace
}  // namespace tp
