// Level tutorials: the hand itself, the nine-pipes hints at random intervals (never with plain
// settings), and the valves tutorial's choice of step, idle time and touch rule.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/levels/LevelTutorialController9Pipes.h"
#include "core/levels/LevelTutorialControllerValves.h"
#include "platform/input/Input.h"
#include "core/levels/TutorialHand.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// A minimal skeleton with one bone; its two clip names must match the ones TutorialHand passes to
// SetAnimation.
const char* kHand = R"({ "bones": [ { "name": "root" } ],
  "clips": [ { "name": "click", "duration": 0.5 }, { "name": "slide", "duration": 0.5 } ] })";

// The skeleton sits on a child object, so hiding switches off the child while the hand's own
// object stays active and can still be moved.
TutorialHand* MakeHand(World& w, const char* name) {
    GameObject* go = w.CreateObject(name);
    auto* hand = go->AddComponent<TutorialHand>();
    auto* s = w.CreateObject("skeleton", go->GetTransform())->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(kHand, name));
    hand->skeletonHand = s;
    return hand;
}

TEST(TutorialHandTest, ShowsAClipAtOnceAndHidesBackToTheSetupPose) {
    World world;
    TutorialHand* hand = MakeHand(world, "hand");
    hand->HideHand();
    EXPECT_FALSE(hand->IsShown());
    EXPECT_FALSE(hand->skeletonHand->GetGameObject()->ActiveSelf());
    hand->SetPosition({3.0f, 1.0f});
    hand->ShowSlide(true);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_TRUE(hand->skeletonHand->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hand->skeletonHand->CurrentClipName(), "slide");
    EXPECT_TRUE(hand->skeletonHand->IsCurrentLooping());
    EXPECT_FLOAT_EQ(hand->GetTransform()->Position().x, 3.0f);
    hand->ShowClick(false);
    EXPECT_EQ(hand->skeletonHand->CurrentClipName(), "click");
    EXPECT_FALSE(hand->skeletonHand->IsCurrentLooping());
}

class NinePipes : public ::testing::Test {
public:
    void SetUp() override {
        // A fixed seed repeats the same intervals and pipe choices on each run.
        Random::InitState(3);
        hand = MakeHand(world, "hand");
        tutorial = world.CreateObject("tutorial")->AddComponent<LevelTutorialController9Pipes>();
        tutorial->_hand = hand;
        tutorial->_clickTimer.SetTimeToEvent(games::Range(1.0f, 2.0f));
        for (int i = 0; i < 3; ++i) {
            GameObject* pipe = world.CreateObject("pipe" + std::to_string(i));
            // The pipes stand at x = 10, 20 and 30 (i = 0 gives 10 * 1), so x alone tells which
            // one the hand points at.
            pipe->GetTransform()->SetPosition({static_cast<float>(10 * (i + 1)), 0.0f});
            pipes.emplace_back(pipe->GetTransform());
        }
        test::StepFrames(world, 1);
    }
    World world;
    TutorialHand* hand = nullptr;
    LevelTutorialController9Pipes* tutorial = nullptr;
    std::vector<Ref<Component>> pipes;
};

TEST_F(NinePipes, HintsAtRandomPipesAtRandomIntervalsUntilStopped) {
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialController9Pipes::Settings9Pipes>(true, pipes));
    tutorial->StartTutorial();
    EXPECT_TRUE(tutorial->IsActive());
    // Shorter than the least interval of 1 s, so no hint can be due yet.
    test::StepSeconds(world, 0.9);
    EXPECT_FALSE(hand->IsShown());
    std::set<float> places;
    int shows = 0;
    // Heard after the tutorial's own reaction, which has placed the hand by then.
    tutorial->_clickTimer.OnTimerExpired.Add([&](games::Timer*) {
        ++shows;
        EXPECT_TRUE(hand->IsShown());
        places.insert(hand->GetTransform()->Position().x);
    });
    test::StepSeconds(world, 10.0);  // hints every 1 to 2 s
    // Intervals of 2 s give about 5 hints in 10 s and intervals of 1 s about 10; the bounds leave
    // one spare on either side.
    EXPECT_GE(shows, 4);
    EXPECT_LE(shows, 11);
    EXPECT_GE(places.size(), 2u);
    for (float x : places) EXPECT_TRUE(x == 10.0f || x == 20.0f || x == 30.0f) << x;
    tutorial->Stop();
    EXPECT_FALSE(hand->IsShown());
    EXPECT_FALSE(tutorial->IsActive());
    // The lambda above is still subscribed, so a count of 1 shows that Stop removed the tutorial's
    // own handler.
    EXPECT_EQ(tutorial->_clickTimer.OnTimerExpired.Count(), 1u);  // ours only
}

TEST_F(NinePipes, PlainSettingsOrAnInactiveLevelNeverStart) {
    // Active, but of the base settings type, which brings no pipes to point at; the second
    // settings bring pipes but are inactive. Either lack alone must keep the tutorial from
    // starting.
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(true));
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->IsActive());
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialController9Pipes::Settings9Pipes>(false, pipes));
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->IsActive());
    // Longer than the greatest interval of 2 s, so a timer left running would have shown the hand.
    test::StepSeconds(world, 3.0);
    EXPECT_FALSE(hand->IsShown());
}

/// A valve whose state the test sets.
class TestValve : public UserValveBase {
public:
    bool closed = true;
    bool IsClosed() const override { return closed; }
    void SetIsClosed(bool c) override { closed = c; }
};

using Order = LevelTutorialControllerValves::ValvesOrder;
using VS = LevelTutorialControllerValves::ValveState;

class ValvesTutorial : public ::testing::Test {
public:
    /// One step per entry: true = the step still wants doing (its valve is closed, as expected).
    void Steps(std::vector<bool> active) {
        // The steps are rebuilt on each call while valves and hands are kept: after a row of three
        // entries, a row of two uses the first two pairs and leaves the third without a step.
        tutorial->_tutorialSteps.clear();
        for (size_t i = 0; i < active.size(); ++i) {
            while (valves.size() <= i) {
                valves.push_back(world.CreateObject("valve")->AddComponent<TestValve>());
                hands.push_back(MakeHand(world, "hand"));
            }
            valves[i]->closed = active[i];
            LevelTutorialControllerValves::TutorialStep step;
            step._valve = valves[i];
            step._hand = hands[i];
            step._activeState = VS::ValveIsClosed;
            // Only the second step slides, so the clip name tells whether a hand got its own
            // step's animation.
            step._animation = i == 1 ? LevelTutorialControllerValves::HandAnim::Slide : LevelTutorialControllerValves::HandAnim::Click;
            tutorial->_tutorialSteps.push_back(step);
        }
    }
    // Index of the first shown hand among the current steps, or -1. Hands and steps share their
    // indices because Steps gives step i the hand i.
    int Shown() const {
        for (size_t i = 0; i < tutorial->_tutorialSteps.size(); ++i)
            if (hands[i]->IsShown()) return static_cast<int>(i);
        return -1;
    }
    void SetUp() override {
        // Input state outlives a single test, so it is reset before and after each one.
        Input::Reset();
        tutorial = world.CreateObject("tutorial")->AddComponent<LevelTutorialControllerValves>();
        // Equal bounds make the interval exactly 1 s, so the tests can wait 1.2 s for a hint.
        tutorial->_clickTimer.SetTimeToEvent(games::Range(1.0f, 1.0f));
        test::StepFrames(world, 1);
    }
    void TearDown() override { Input::Reset(); }

    World world;
    LevelTutorialControllerValves* tutorial = nullptr;
    std::vector<TestValve*> valves;
    std::vector<TutorialHand*> hands;
};

TEST_F(ValvesTutorial, TheOrderPicksTheStepToShow) {
    // In the AnyFreeStep rows the first true entry is shown. The CheckOneCloseStep rows depend on
    // how many entries are false: with one, the first true entry is shown, as {true, true, false}
    // gives 0; with two, none is. The StepByStep rows show the first true entry only when no false
    // one follows it, so {false, true, true} gives 1 and {false, true, false} gives -1.
    struct Row {
        Order order;
        std::vector<bool> active;
        int shown;
    } rows[] = {
        {Order::AnyFreeStep, {false, true, false}, 1},
        {Order::AnyFreeStep, {false, false}, -1},
        {Order::CheckOneCloseStep, {true, true, false}, 0},
        {Order::CheckOneCloseStep, {false, true, false}, -1},
        {Order::CheckOneCloseStep, {false, true}, 1},
        {Order::StepByStep, {false, true, false}, -1},  // a later step was done out of order
        {Order::StepByStep, {false, true, true}, 1},
        {Order::StepByStep, {true, true, true}, 0},
    };
    for (const Row& r : rows) {
        tutorial->_openOrder = r.order;
        Steps(r.active);
        EXPECT_EQ(tutorial->ChooseStep(), r.shown) << static_cast<int>(r.order);
        // Active settings start the cycle without a call to StartTutorial.
        tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(true));
        test::StepSeconds(world, 1.2);
        EXPECT_EQ(Shown(), r.shown);
        tutorial->StopTutorial();
        EXPECT_EQ(Shown(), -1);
    }
    tutorial->_openOrder = Order::AnyFreeStep;
    Steps({false, true});
    // StopTutorial ended the loop's last pass, but its active settings still hold, so
    // StartTutorial is enough.
    tutorial->StartTutorial();
    test::StepSeconds(world, 1.2);
    EXPECT_EQ(hands[1]->skeletonHand->CurrentClipName(), "slide");
    EXPECT_TRUE(hands[1]->skeletonHand->IsCurrentLooping());
}

TEST_F(ValvesTutorial, AnInactiveLevelNeverShowsAHand) {
    Steps({true});
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(false));
    test::StepSeconds(world, 5.0);
    EXPECT_EQ(Shown(), -1);
    EXPECT_NE(tutorial->CurrentState(), LevelTutorialControllerValves::State::Stop);  // the cycle still runs
}

TEST_F(ValvesTutorial, TheIdleTimeCountsOnlyWhileNobodyTouches) {
    Steps({true});
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(true));
    test::StepSeconds(world, 1.2);
    EXPECT_EQ(Shown(), 0);
    Input::InjectPointer(0, TouchPhase::Began, {10.0f, 10.0f});
    test::StepSeconds(world, 3.0);  // held down: hidden, and the timer does not run
    EXPECT_EQ(Shown(), -1);
    EXPECT_EQ(tutorial->CurrentState(), LevelTutorialControllerValves::State::Hide);
    Input::InjectPointer(0, TouchPhase::Ended, {10.0f, 10.0f});
    // Short of the 1 s interval; had the 3 s of holding counted, the hand would be back by now.
    test::StepSeconds(world, 0.8);
    EXPECT_EQ(Shown(), -1);
    test::StepSeconds(world, 0.5);  // a fresh idle period has passed
    EXPECT_EQ(Shown(), 0);
    valves[0]->closed = false;  // done: the hint does not come back
    Input::InjectPointer(0, TouchPhase::Began, {10.0f, 10.0f});
    Input::InjectPointer(0, TouchPhase::Ended, {10.0f, 10.0f});
    test::StepSeconds(world, 3.0);
    EXPECT_EQ(Shown(), -1);
}

}  // namespace
}  // namespace tp
