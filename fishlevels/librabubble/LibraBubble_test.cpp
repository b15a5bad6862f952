#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/common/FishBaloonAnimator.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/librabubble/LevelProcessorLibraBubble.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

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
        gate = Wall("Handle01", {-2, 0}, {0.3f, 2});
        stoneGate = Wall("Handle02", {3, 5}, {1, 0.3f})->AddComponent<WaterColliderMover>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorLibraBubble>();
        GameObject* b = Obj("Baloon", {-4, 1.5f});
        b->AddComponent<SkeletonAnimation>()->SetSkeletonData(Skeleton(
            {{"mind_hidden", 0.2f}, {"mind_l_start", 0.3f}, {"mind_l_end", 0.3f}, {"mind_r_start", 0.3f}, {"mind_r_end", 0.3f}}));
        baloon = b->AddComponent<FishBaloonAnimator>();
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
    Box(Obj("HandleStone", ahead), {0.6f, 0.6f});
    double blocked = Time::GameTime();
    while (!processor->IsFail() && Time::GameTime() - blocked < 0.5) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->IsFail());
    EXPECT_LE(Time::GameTime() - blocked, 0.1 + 1.5 / 60.0);
    EXPECT_EQ(BaloonSkeleton()->Skin(), "mind_stop");
    EXPECT_TRUE(baloon->IsActivated());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_funk");
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(lines.log.Count("Fail!"), 1);
    test::StepFrames(w, 2);
    EXPECT_EQ(BaloonSkeleton()->CurrentClipName(), "mind_l_start") << "the balloon opens at once";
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
    stoneGate->ResetValve();
    stoneGate->Move();
    test::StepSeconds(w, 0.25);
    EXPECT_EQ(lines.log.Count("sound stone_roll"), 2);
}

TEST_F(LibraBubbleTest, AFreeWayWinsOnceWhenThePathEnds) {
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 4.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty()) << "the scan that runs on at the end of the path finds nothing";
    EXPECT_NE(BaloonSkeleton()->Skin(), LevelProcessorLibraBubble::kStopSkin);
}

}  // namespace
}  // namespace tp
