// The idle prompt of a tutorial hand: it brings the hand back after a span without player
// actions, waits while the hand shows, and can be paused and stopped.
#include <gtest/gtest.h>

#include "core/levels/TutorialHand.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "tests/support/TestSupport.h"
#include "ui/UserActiveTimer.h"

namespace tp {
namespace {

// Builds a hand around a minimal skeleton: one bone and two half-second clips, so that showing a
// click or a slide has a clip to play.
TutorialHand* MakeHand(World& w, const char* name) {
    GameObject* go = w.CreateObject(name);
    auto* hand = go->AddComponent<TutorialHand>();
    auto* s = w.CreateObject("skeleton", go->GetTransform())->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(
        R"({ "bones": [ { "name": "root" } ], "clips": [ { "name": "click", "duration": 0.5 }, { "name": "slide", "duration": 0.5 } ] })",
        name));
    hand->skeletonHand = s;
    return hand;
}

class IdlePrompt : public ::testing::Test {
public:
    void SetUp() override {
        hand = MakeHand(world, "hand");
        timer = world.CreateObject("timer")->AddComponent<UserActiveTimer>();
        timer->tutorHand = hand;
        // Plays the owner's part: the timer only raises the event, and it is this listener that
        // shows the hand.
        timer->OnTimeToShowTutorHandEvent.Add([this] {
            ++prompts;
            timer->ShowTutorSlide({2.0f, 3.0f});
        });
        // One frame passes first so that the timer's Start, which hides the hand, does not run in
        // the middle of a test.
        test::StepFrames(world, 1);
    }
    World world;
    TutorialHand* hand = nullptr;
    UserActiveTimer* timer = nullptr;
    int prompts = 0;
};

TEST_F(IdlePrompt, AfterTheSpanWithoutActionsTheHandShowsOnceUntilItIsHidden) {
    timer->StartLevel();
    test::StepSeconds(world, 4.9);
    EXPECT_EQ(prompts, 0);
    // 4.9 + 0.2 = 5.1 s, past the default span of 5 s.
    test::StepSeconds(world, 0.2);
    EXPECT_EQ(prompts, 1) << "just over the default 5 s";
    EXPECT_TRUE(hand->IsShown());
    EXPECT_EQ(hand->skeletonHand->CurrentClipName(), "slide");
    EXPECT_EQ(hand->GetTransform()->Position(), (Vec2{2.0f, 3.0f}));
    test::StepSeconds(world, 8.0);
    EXPECT_EQ(prompts, 1) << "no count while the hand shows";
    // Hiding the hand is what lets the coroutine leave its outer wait and begin a new count.
    timer->UserClicked();
    EXPECT_FALSE(hand->IsShown());
    test::StepSeconds(world, 4.0);
    timer->UserClicked();  // an action at 4 s starts the span again
    test::StepSeconds(world, 4.0);
    EXPECT_EQ(prompts, 1);
    // Since the last click 4.0 + 1.2 = 5.2 s have passed. Without the restart, the second prompt
    // would already have come during the previous 4 s.
    test::StepSeconds(world, 1.2);
    EXPECT_EQ(prompts, 2);
}

TEST_F(IdlePrompt, PausingFreezesTheCountAndStoppingEndsIt) {
    timer->SetSpan(1.0f);
    timer->StartLevel();
    test::StepSeconds(world, 0.6);
    timer->PauseTutor();
    test::StepSeconds(world, 3.0);
    EXPECT_EQ(prompts, 0);
    timer->UnpauseTutor();
    // 0.6 + 0.5 = 1.1 s exceeds the 1 s span, while 0.5 s alone would not. The 3 s of the pause
    // add nothing.
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(prompts, 1) << "the 0.6 s before the pause still count";
    timer->StopTutor();
    EXPECT_FALSE(hand->IsShown());
    test::StepSeconds(world, 3.0);
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(timer->IsWaiting());

    // The wait was already stopped above, so IsWaiting stays false only if StartLevel refuses to
    // start a new one.
    timer->GetGameObject()->SetActive(false);
    timer->StartLevel();
    EXPECT_FALSE(timer->IsWaiting()) << "an inactive timer does not start";
}

}  // namespace
}  // namespace tp
