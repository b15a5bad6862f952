/*
 * Tests the level's win and fail paths and the balance's physics by building small scenes in code
 * and stepping simulated time. LibraBubbleTest brings a hero up to a closed gate; its tests open
 * the gate by disabling the collider, may put a box in the way, and read the results from the
 * watch, the handler and the log. LibraBalanceTest builds the scales with chosen masses and
 * compares angles and heights with the expected tilt. Its tests create their own World before
 * calling Build.
 */
#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/common/FishBaloonAnimator.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/librabubble/LevelProcessorLibraBubble.h"
#include "fishlevels/librabubble/LibraBalance.h"
#include <cmath>
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

// Lowers the log level to Debug while it lives and captures the lines, which is how the tests
// count sounds. The destructor sets Info outright, whatever level was in force before.
struct DebugLines {
    DebugLines() { Log::SetMinLevel(LogLevel::Debug); }
    ~DebugLines() { Log::SetMinLevel(LogLevel::Info); }
    LogCapture log;
};

/// A scales-and-bubble level built in code: the hero waits before "Handle01"; the stone's handle
/// is a sliding gate elsewhere; the hero has its thought balloon.
class LibraBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeActor<FishHero>("Hero", "hero", {{-4, 0}, {-2.5f, 0}, {6, 0}}, RescueSkeleton());
        // The gate spans x from -2.15 to -1.85, between the second and third path points, so the
        // leg from -2.5 to 6 is shut.
        gate = Wall("Handle01", {-2, 0}, {0.3f, 2});
        stoneGate = Wall("Handle02", {3, 5}, {1, 0.3f})->AddComponent<WaterColliderMover>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorLibraBubble>();
        GameObject* b = Obj("Baloon", {-4, 1.5f});
        b->AddComponent<SkeletonAnimation>()->SetSkeletonData(Skeleton(
            {{"mind_hidden", 0.2f}, {"mind_l_start", 0.3f}, {"mind_l_end", 0.3f}, {"mind_r_start", 0.3f}, {"mind_r_end", 0.3f}}));
        baloon = b->AddComponent<FishBaloonAnimator>();
        // StartLevel subscribes to the stone's handle, so the references must be set before it
        // runs. The watch is made earlier too, to catch events from the start.
        processor->fishHero = hero.fish;
        processor->baloonAnimator = baloon;
        processor->stoneHandler = stoneGate;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepSeconds(w, 0.4);  // the hero has swum up to the gate and waits there
        ASSERT_FALSE(hero.nav->IsActive());
    }
    SkeletonAnimation* BaloonSkeleton() { return baloon->GetGameObject()->GetComponent<SkeletonAnimation>(); }

    World w;
    Actor<FishHero> hero;
    GameObject* gate = nullptr;
    WaterColliderMover* stoneGate = nullptr;
    LevelProcessorLibraBubble* processor = nullptr;
    FishBaloonAnimator* baloon = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(LibraBubbleTest, AHeroBlockedWhileSwimmingOutGetsTheStopSignAndFails) {
    DebugLines lines;
    handler->Click(0);  // the first click closes the balloon for now
    EXPECT_FALSE(baloon->IsActivated());
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 0.85);
    ASSERT_EQ(watch->finals.size(), 1u) << "a poll cycle and 0.3 s later the hero swims";
    EXPECT_EQ(lines.log.Count("sound fish_flow"), 1);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_tile");
    // The stone rolls into its way.
    Vec2 ahead = hero.go->GetTransform()->Position() + Vec2{1.5f, 0};
    // The box is 0.6 wide, so its near face stands 1.2 in front of the hero's position.
    Box(Obj("HandleStone", ahead), {0.6f, 0.6f});
    // Stepping frame by frame dates the fail to within a frame; the 0.5 s cap ends the loop if no
    // fail comes.
    double blocked = Time::GameTime();
    while (!processor->IsFail() && Time::GameTime() - blocked < 0.5) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->IsFail());
    // The limit is 0.1 s plus one and a half frames at 60 per second, 0.125 s in all.
    EXPECT_LE(Time::GameTime() - blocked, 0.1 + 1.5 / 60.0);
    EXPECT_EQ(BaloonSkeleton()->Skin(), "mind_stop");
    EXPECT_TRUE(baloon->IsActivated());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_funk");
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(lines.log.Count("Fail!"), 1);
    test::StepFrames(w, 2);
    EXPECT_EQ(BaloonSkeleton()->CurrentClipName(), "mind_l_start") << "the balloon opens at once";
    // Leaves time for the fail sequence to finish, so a second fail or a late win would show up in
    // the counts.
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
}

TEST_F(LibraBubbleTest, TheStoneSoundsAtEveryMoveOfItsHandleAlsoAfterTheFail) {
    DebugLines lines;
    stoneGate->Move();
    test::StepSeconds(w, 0.25);
    EXPECT_EQ(lines.log.Count("sound stone_roll"), 1);
    handler->Click(1);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_EQ(watch->bubbleStops.size(), 1u);
    // Fail the level: swim out and block the way.
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 0.85);
    Box(Obj("HandleStone", hero.go->GetTransform()->Position() + Vec2{1, 0}), {0.6f, 0.6f});
    test::StepSeconds(w, 0.2);
    ASSERT_TRUE(processor->IsFail());
    handler->Click(1);
    EXPECT_EQ(handler->waits, 1) << "clicks after the fail are ignored";
    // The handle is put back so that it can move again. The sound returns because OnStoneMoved
    // does not look at m_isFail and its listener stays on until OnDestroy.
    stoneGate->ResetValve();
    stoneGate->Move();
    test::StepSeconds(w, 0.25);
    EXPECT_EQ(lines.log.Count("sound stone_roll"), 2);
}

TEST_F(LibraBubbleTest, AFreeWayWinsOnceWhenThePathEnds) {
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    // Four seconds cover the poll, the delay and the whole swim to x = 6, with the scan running
    // alongside.
    test::StepSeconds(w, 4.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty()) << "the scan that runs on at the end of the path finds nothing";
    EXPECT_NE(BaloonSkeleton()->Skin(), LevelProcessorLibraBubble::kStopSkin);
}


/// A balance built in code under gravity: the beam at the origin, a pan hanging 1.5 below each end
/// of arms 1.3 long, and a weight of the given mass (none for 0) dropped onto each pan.
class LibraBalanceTest : public ::testing::Test {
protected:
    // Fields set after AddComponent still count, as Start runs in the first step. left and right
    // are cleared because the case loop calls this again, and a mass of 0 would otherwise leave a
    // pointer into the previous World.
    LibraBalance* Build(float leftMass, float rightMass) {
        left = right = nullptr;
        beam = Obj("Beam", {0, 0});
        panLeft = Pan("PanLeft", {-1.3f, -1.5f});
        panRight = Pan("PanRight", {1.3f, -1.5f});
        // The pan's top lies 0.1 above its centre and the weight is 0.4 high, so a centre 0.3
        // above the pan's rests right on it. That is inside the default weighing box, which
        // reaches from 0.1 to 0.9 above the pan.
        if (leftMass > 0) left = Weight("WeightLeft", {-1.3f, -1.2f}, leftMass);
        if (rightMass > 0) right = Weight("WeightRight", {1.3f, -1.2f}, rightMass);
        balance = Obj("Balance", {0, 0})->AddComponent<LibraBalance>();
        balance->beam = beam->GetTransform();
        balance->panLeft = panLeft->GetTransform();
        balance->panRight = panRight->GetTransform();
        balance->armLength = 1.3f;
        balance->maxAngle = 18.0f;
        balance->turnSpeed = 45.0f;
        return balance;
    }
    // Kinematic, so gravity does not pull the pan down and WeightOn does not count it.
    GameObject* Pan(const std::string& name, Vec2 at) {
        GameObject* pan = Obj(name, at);
        Body(pan, RigidbodyType2D::Kinematic);
        Box(pan, {1.2f, 0.2f});
        return pan;
    }
    GameObject* Weight(const std::string& name, Vec2 at, float mass) {
        GameObject* go = Obj(name, at);
        Body(go, RigidbodyType2D::Dynamic)->SetMass(mass);
        Box(go, {0.5f, 0.4f});
        return go;
    }
    float Y(GameObject* go) const { return go->GetTransform()->Position().y; }

    GameObject* beam = nullptr;
    GameObject* panLeft = nullptr;
    GameObject* panRight = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    LibraBalance* balance = nullptr;
};

TEST_F(LibraBalanceTest, TheBeamTipsTowardTheHeavierPanAndThePansHangFromItsEnds) {
    struct Case {
        float left, right;
        float angle;  // counter-clockwise: the left end down
    };
    // Angles follow 18 * (left - right) / (left + right): 3 against 1 gives 18 * 2 / 4 = 9, and a
    // lone weight gives the full 18 whatever its mass.
    const Case cases[] = {{2, 2, 0}, {2, 0, 18}, {0, 2, -18}, {3, 1, 9}, {1, 3, -9}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << ", right " << c.right);
        World w;
        Build(c.left, c.right);
        // A full tilt takes 18 / 45 = 0.4 s; the rest lets the weights settle.
        test::StepSeconds(w, 1.5);
        EXPECT_NEAR(balance->Angle(), c.angle, 0.5f);
        EXPECT_NEAR(beam->GetTransform()->Rotation(), c.angle, 0.5f);
        // At 18 degrees an end moves by 1.3 * sin 18 = 0.40, so the left pan sinks from -1.5 to
        // about -1.90 and the right one rises to about -1.10.
        const float drop = 1.3f * std::sin(c.angle * Mathf::Deg2Rad);
        EXPECT_NEAR(Y(panLeft), -1.5f - drop, 0.03f) << "the left pan hangs from the beam's left end";
        EXPECT_NEAR(Y(panRight), -1.5f + drop, 0.03f);
        EXPECT_NEAR(panLeft->GetTransform()->Rotation(), 0.0f, 1e-3f) << "pans stay level";
        if (left) {
            EXPECT_NEAR(Y(left), Y(panLeft) + 0.3f, 0.05f) << "the weight rides on its pan";
        }
    }
}

TEST_F(LibraBalanceTest, TakingTheStoneOffTipsTheBalancedBeamAndPuttingItBackLevelsIt) {
    World w;
    Build(2, 2);
    test::StepSeconds(w, 1.0);
    ASSERT_NEAR(balance->Angle(), 0.0f, 1e-3f);
    right->GetTransform()->SetPosition({6, -1.2f});  // the stone drops away
    // 0.2 s at 45 degrees a second is about 9 degrees, halfway to the target.
    test::StepSeconds(w, 0.2);
    EXPECT_GT(balance->Angle(), 5.0f) << "the beam starts to turn at once";
    EXPECT_LT(balance->Angle(), 18.0f) << "and turns gradually, in sight";
    test::StepSeconds(w, 0.6);
    EXPECT_NEAR(balance->Angle(), 18.0f, 1e-3f);
    EXPECT_LT(Y(panLeft), Y(panRight)) << "the pan with the weight has gone down";
    right->GetTransform()->SetPosition({1.3f, Y(panRight) + 0.3f});
    test::StepSeconds(w, 1.5);
    EXPECT_NEAR(balance->Angle(), 0.0f, 0.5f);
}

TEST_F(LibraBalanceTest, AMissingPanIsLoggedAndTheBeamStays) {
    LogCapture log;
    World w;
    Build(2, 0);
    // Cleared before the first step, so Start finds the pan missing and leaves m_ready false.
    // FixedUpdate then writes nothing, which is why the angles can be compared with 0 exactly.
    balance->panRight = nullptr;
    test::StepSeconds(w, 1.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LIBRA BALANCE"));
    EXPECT_EQ(balance->Angle(), 0.0f);
    EXPECT_EQ(beam->GetTransform()->Rotation(), 0.0f);
}

}  // namespace
}  // namespace tp
