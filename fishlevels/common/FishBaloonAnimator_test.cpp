/*
 * Steps a small world frame by frame and checks the balloon's cycle through its clip names, its
 * timer spans and the count of logged sounds. The fixture builds a processor, a balloon with a
 * sign below it, and skeletons with short clips; the tests then let time pass or raise the
 * processor's stop. Waits are chosen just past a clip's length or a span's upper limit, so
 * changing a clip length or a random range means changing them too. The last test drives the timer
 * alone, without a world.
 */
#include <gtest/gtest.h>

#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/FishBaloonAnimator.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// A processor that only lets the test raise the balloons' stop.
class StopOnlyProcessor : public LevelProcessorBase {
public:
    void StartMainScene() override {}
    void Clear() override {}
    void Stop() { StopBubbleAnimation(); }
};

class BaloonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed makes the random spans the same on each run.
        Random::InitState(7);
        // FishFx writes its sound lines at Debug level, so the tests that count "sound think_exit"
        // need that level let through. TearDown puts Info back because the level is shared by the
        // whole process.
        Log::SetMinLevel(LogLevel::Debug);
        processor = Obj("Processor", {})->AddComponent<StopOnlyProcessor>();
        GameObject* go = Obj("Baloon", {});
        baloonSkeleton = go->AddComponent<SkeletonAnimation>();
        baloonSkeleton->SetSkeletonData(Skeleton({{"mind_hidden", 0.2f}, {"mind_l_start", 0.4f}, {"mind_l_end", 0.4f},
                                                  {"mind_r_start", 0.4f}, {"mind_r_end", 0.4f}}));
        GameObject* signGo = Obj("Sign", {}, go->GetTransform());
        sign = signGo->AddComponent<SkeletonAnimation>();
        sign->SetSkeletonData(Skeleton({{"exit_start", 0.3f}, {"exit_flashing", 0.5f}, {"exit_end", 0.3f}}));
        baloon = go->AddComponent<FishBaloonAnimator>();
        baloon->skeletonSign = sign;
    }
    void TearDown() override { Log::SetMinLevel(LogLevel::Info); }

    /// Steps until the balloon shows or `limit` seconds pass; returns the seconds stepped.
    double StepUntilShown(double limit) {
        // Counts 1/60 s per frame. A balloon that stays hidden gives back about `limit`, so
        // callers must still check that it opened.
        double t = 0;
        while (!baloon->IsShown() && t < limit) {
            test::StepFrames(w, 1);
            t += 1.0 / 60.0;
        }
        return t;
    }

    World w;
    StopOnlyProcessor* processor = nullptr;
    SkeletonAnimation* baloonSkeleton = nullptr;
    SkeletonAnimation* sign = nullptr;
    FishBaloonAnimator* baloon = nullptr;
    LogCapture log;
};

TEST_F(BaloonTest, OpensAfterOneToThreeSecondsShowsTheSignAndClosesAgain) {
    test::StepFrames(w, 1);
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_hidden");
    EXPECT_FALSE(sign->GetGameObject()->ActiveSelf());
    float span = baloon->Timer().TimeSpan();
    EXPECT_GE(span, 1.0f);
    EXPECT_LE(span, 3.0f);

    double opened = StepUntilShown(4.0);
    // The tolerance of 0.05 s is three frames: one was stepped before the count began, and the
    // timer fires only on the frame that exceeds the span.
    EXPECT_NEAR(opened, span, 0.05);
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_l_start");
    EXPECT_EQ(log.Count("sound think_exit"), 1);

    test::StepSeconds(w, 0.45);  // the start clip is over: the sign comes and flashes
    EXPECT_TRUE(sign->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sign->CurrentClipName(), "exit_start");
    float openSpan = baloon->Timer().TimeSpan();
    EXPECT_GE(openSpan, 1.0f);
    EXPECT_LE(openSpan, 2.0f);
    // With the 0.45 s before it, this makes 0.8 s since the opening, past the 0.4 s balloon start
    // and the 0.3 s sign start together.
    test::StepSeconds(w, 0.35);
    EXPECT_EQ(sign->CurrentClipName(), "exit_flashing");

    test::StepSeconds(w, openSpan);
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_l_end");
    test::StepSeconds(w, 0.45);
    EXPECT_FALSE(baloon->IsShown());
    EXPECT_EQ(sign->CurrentClipName(), "exit_end");
    float closedSpan = baloon->Timer().TimeSpan();
    EXPECT_GE(closedSpan, 5.0f);
    EXPECT_LE(closedSpan, 7.0f);
}

TEST_F(BaloonTest, ClickBeforeTheFirstOpeningKeepsItHiddenAndSilent) {
    test::StepFrames(w, 1);
    processor->Stop();
    // The first wait is at most 3 s, so 4 s would have revealed an opening.
    test::StepSeconds(w, 4.0);
    EXPECT_FALSE(baloon->IsShown());
    EXPECT_FALSE(baloon->IsActivated());
    EXPECT_EQ(log.Count("sound think_exit"), 0);
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_hidden");
    // The stop reaches the balloon once: it is no longer listening.
    EXPECT_FALSE(processor->OnStopBubbleAnimationEvent.HasSubscribers());
}

TEST_F(BaloonTest, StopBeforeTheFirstFrameHolds) {
    // The components exist but no frame has run, so the stop comes before the balloon starts its
    // cycle and must still count.
    processor->Stop();
    test::StepSeconds(w, 4.0);
    EXPECT_FALSE(baloon->IsActivated());
    EXPECT_EQ(log.Count("sound think_exit"), 0);
}

TEST_F(BaloonTest, ClickWhileOpenClosesItAndSendsTheSignOut) {
    test::StepFrames(w, 1);
    StepUntilShown(4.0);
    test::StepSeconds(w, 0.5);
    ASSERT_TRUE(sign->GetGameObject()->ActiveSelf());
    // The stop hides the balloon at once: IsShown is false while the end clip is still playing.
    processor->Stop();
    EXPECT_FALSE(baloon->IsShown());
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_l_end");
    EXPECT_EQ(sign->CurrentClipName(), "exit_end");
    // Longer than the 7 s upper limit of the closed wait, so a reopening would have logged a
    // second sound.
    test::StepSeconds(w, 8.0);
    EXPECT_EQ(log.Count("sound think_exit"), 1);  // stays closed
}

TEST_F(BaloonTest, ImmediateStartOpensOnTheNextFrameAndWorksWithoutASign) {
    baloon->skeletonSign.Reset();
    baloon->baloonSide = FishBaloonAnimator::eBaloonSide::Right;
    test::StepFrames(w, 1);
    // The stop ends the automatic cycle and the subscription, so the opening below can come only
    // from StartAnimation.
    processor->Stop();
    baloon->SetSkin("mind_stop");
    baloon->StartAnimation(true);
    test::StepFrames(w, 1);
    EXPECT_TRUE(baloon->IsShown());
    EXPECT_EQ(baloonSkeleton->CurrentClipName(), "mind_r_start");
    EXPECT_EQ(baloonSkeleton->Skin(), "mind_stop");
    // Opening, the longest open span and closing take at most 0.4 + 2 + 0.4 = 2.8 s, and the next
    // opening is at least 5 s away.
    test::StepSeconds(w, 3.0);
    EXPECT_FALSE(baloon->IsShown());  // opened and closed without a sign
}

TEST(RandomizedTimerTest, RaisesOnceWhenTheSpanIsExceeded) {
    FishBaloonAnimator::RandomizedTimer timer;
    int raised = 0;
    timer.OnTimeEvent.Add([&] { ++raised; });
    // Equal limits make the random span exactly 0.5 s.
    timer.Start(0.5f, 0.5f);
    timer.Update(0.5f);
    EXPECT_EQ(raised, 0);  // not yet exceeded
    timer.Update(0.01f);
    EXPECT_EQ(raised, 1);
    timer.Update(1.0f);
    EXPECT_EQ(raised, 1);
    timer.Start(1.0f, 1.0f);
    timer.Pause();
    // Twice the span passes, but a paused timer does not count it.
    timer.Update(2.0f);
    EXPECT_EQ(raised, 1);
    // StopTimer raises the event even though the timer is paused and its span has not run out.
    timer.StopTimer();
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(timer.IsTiming());
}

}  // namespace
}  // namespace tp
