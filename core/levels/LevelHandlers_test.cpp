/*
 * Drives the level touch handlers with injected pointer events inside a small world and checks
 * which gates open, which callbacks run and when input is closed. A touch goes from `Input`
 * through the frame step to the handler, which asks the probe set up by the fixture what lies
 * under the finger. The probe answers from a plain list of screen rectangles, so the tests need no
 * camera or physics. The handlers come in two kinds: the valve ones report a gate index, and the
 * answer ones call a correct or a wrong callback. In both, a handled touch closes input until the
 * handler is told to wait or show its targets again, so the order of calls in each test matters.
 */
#include <gtest/gtest.h>

#include "core/levels/LevelSubProcessor.h"
#include "core/levels/UserAnswerHandlers.h"
#include "core/levels/UserButtonsHandler.h"
#include "core/levels/UserValveHandlers.h"
#include "platform/Preferences.h"
#include "platform/input/Input.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// A level scene in a bare world: touch targets are screen rectangles, the camera is assumed.
class HandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Input::Reset();
        TouchTargets::SetCameraCheck([] { return true; });
        // Targets are tried in the order they were created, and the first active one whose
        // rectangle holds the point wins. Inactive objects are skipped, so a collider hidden by
        // its handler cannot be touched. `probes` is raised before the search, so a miss counts as
        // well.
        TouchTargets::SetProbe([this](Vec2 p, uint32_t) {
            ++probes;
            for (auto& [rect, obj] : targets)
                if (obj && obj->ActiveInHierarchy() && rect.Contains(p)) return HandleHit{obj, p};
            return HandleHit{};
        });
    }
    // The probe captures the fixture, so it has to be removed before the fixture is destroyed.
    // Resetting the input keeps a finger left down by one test from reaching the next.
    void TearDown() override {
        TouchTargets::SetProbe({});
        TouchTargets::SetCameraCheck({});
        Input::Reset();
    }

    /// A touch target named `name` covering the screen rectangle.
    GameObject* Target(const std::string& name, Rect r, Transform* parent = nullptr) {
        GameObject* go = world.CreateObject(name, parent);
        // The rectangle is stored beside the object and not derived from its transform, so moving
        // the object would not move its touch area.
        targets.push_back({r, Ref<GameObject>(go)});
        return go;
    }
    WaterColliderMover* Gate(const std::string& name, Rect r) {
        return Target(name, r)->AddComponent<WaterColliderMover>();
    }
    /// One pointer event, then one frame.
    void Touch(TouchPhase phase, Vec2 p, int finger = 0) {
        // The event is queued before the step so that the handler sees it in this frame. A tap
        // therefore takes two frames, one for the press and one for the release.
        Input::InjectPointer(finger, phase, p);
        world.Step(1.0 / 60.0);
    }
    void Tap(Vec2 p) {
        Touch(TouchPhase::Began, p);
        Touch(TouchPhase::Ended, p);
    }
    void Frames(int n) { test::StepFrames(world, n); }

    World world;
    std::vector<std::pair<Rect, Ref<GameObject>>> targets;
    int probes = 0;
};

// A's rectangle [0,0..200,100], B's [300,0..500,100].
const Rect kA{0, 0, 200, 100};
const Rect kB{300, 0, 200, 100};

// The index is the gate's place in `valves`: a tap on B opens `g1` and reports 1. Opening and
// reporting are separate moments, since the gate is no longer closed right after the release while
// the callback arrives only within the following 0.3 seconds. Input stays closed after the report
// until `SetWaitUser`, which is why the first tap on A changes nothing and the same tap later
// reports 0.
TEST_F(HandlerTest, ValveTapIsHandledWhenItEndsOverAHandleAndReportsTheGateIndex) {
    WaterColliderMover* g0 = Gate("Handle01", kA);
    WaterColliderMover* g1 = Gate("Handle02", kB);
    auto* h = world.CreateObject("handler")->AddComponent<UserFluidCollidersHandler>();
    h->valves = {g0, g1};
    std::vector<int> reported;
    h->RegisterHandlers([&](int i) { reported.push_back(i); });
    EXPECT_EQ(h->HandlerType(), LevelUserHandlerBase::eHandlerType::Valves);

    Touch(TouchPhase::Began, {350, 50});
    EXPECT_TRUE(g1->IsClosed()) << "a press alone does nothing";
    Touch(TouchPhase::Ended, {350, 50});
    EXPECT_FALSE(g1->IsClosed());
    EXPECT_TRUE(reported.empty()) << "the index comes once the gate has moved";
    EXPECT_FALSE(h->IsWaitingTouch());
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(reported, std::vector<int>{1});

    // Closed until the processor asks for the next touch.
    Tap({50, 50});
    EXPECT_TRUE(g0->IsClosed());
    h->SetWaitUser();
    Tap({50, 50});
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(reported, (std::vector<int>{1, 0}));
}

// The distance is taken from where the finger went down: 75 - 10 = 65 px leaves the gate closed
// and 81 - 10 = 71 px opens it without waiting for the release.
TEST_F(HandlerTest, SwipeIsHandledAtTheFirstSampleBeyondTheThresholdAndOnlyWhileOverHandles) {
    WaterColliderMover* g = Gate("Handle01", {0, 0, 400, 100});
    Target("Wall", {0, 100, 400, 100});
    auto* h = world.CreateObject("handler")->AddComponent<UserFluidCollidersHandler>();
    h->valves = {g};
    h->RegisterHandlers([](int) {});

    Touch(TouchPhase::Began, {10, 50});
    Touch(TouchPhase::Moved, {75, 50});  // 65 px: not yet
    EXPECT_TRUE(g->IsClosed());
    Touch(TouchPhase::Moved, {81, 50});  // 71 px
    EXPECT_FALSE(g->IsClosed());

    // A sample off the handles drops the gesture: lifting over a handle later does nothing.
    h->ResetHandlers();
    // `ResetHandlers` closes the listed gate again, so the next gesture starts from a known state.
    EXPECT_TRUE(g->IsClosed());
    Touch(TouchPhase::Began, {10, 50});
    Touch(TouchPhase::Moved, {20, 300});  // over nothing
    // This sample is 190 px from the start and over the handle, so it would open the gate had the
    // sample before it not ended the gesture.
    Touch(TouchPhase::Moved, {200, 50});
    Touch(TouchPhase::Ended, {200, 50});
    EXPECT_TRUE(g->IsClosed());

    // A hit on a collider that is not a handle is not consumed and keeps touches open.
    Touch(TouchPhase::Began, {10, 150});
    Touch(TouchPhase::Ended, {10, 150});
    EXPECT_TRUE(h->IsWaitingTouch());
}

// Finger 1 moves just 10 px itself, from 300 to 310. The gate still opens, because the handler
// keeps one start point, that of finger 0 at x = 10, and 310 - 10 = 300 px is far beyond the
// threshold.
TEST_F(HandlerTest, ASecondFingerIsMeasuredFromTheFirstFingersStart) {
    WaterColliderMover* g = Gate("Handle01", {0, 0, 400, 100});
    auto* h = world.CreateObject("handler")->AddComponent<UserFluidCollidersHandler>();
    h->valves = {g};
    h->RegisterHandlers([](int) {});
    Touch(TouchPhase::Began, {10, 50}, 0);
    Touch(TouchPhase::Began, {300, 50}, 1);  // not followed itself
    Touch(TouchPhase::Moved, {310, 50}, 1);  // but 300 px from the first finger's start
    EXPECT_FALSE(g->IsClosed());
}

// `valves` is left empty here, so the gate on B opens but has no place in the list, and the
// reported 0 cannot be told from the index of a first valve. For the same reason `ResetHandlers`
// leaves that gate open.
TEST_F(HandlerTest, ForcedCompletionStopsAllInputAndAMissingGateIsIgnored) {
    Target("HandleNoGate", kA);
    WaterColliderMover* outside = Gate("Handle09", kB);
    auto* h = world.CreateObject("handler")->AddComponent<UserFluidCollidersHandler>();
    std::vector<int> reported;
    h->RegisterHandlers([&](int i) { reported.push_back(i); });

    Tap({50, 50});
    EXPECT_TRUE(h->IsWaitingTouch()) << "a handle without a gate leaves touches open";
    Tap({350, 50});
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(reported, std::vector<int>{0}) << "a gate outside `valves` reports 0";

    h->ResetHandlers();
    EXPECT_TRUE(outside->IsClosed() == false) << "ResetHandlers resets the listed valves only";
    h->SetLevelComplete();
    // Completion outranks the request to wait: `SetWaitUser` after `SetLevelComplete` does not
    // reopen input. The unchanged probe count shows that the tap is dropped before any target is
    // looked up.
    h->SetWaitUser();
    int before = probes;
    Tap({50, 50});
    EXPECT_EQ(probes, before) << "no probing after the level is complete";
}

// `HandleX` is refused although it is listed in `valves` and has a gate. The refusal leaves input
// open, so the second tap works without `SetWaitUser`. The reported 1 is the position in `valves`,
// not the 03 in the object's name.
TEST_F(HandlerTest, WaterHandlerOpensOnlyTheFourNamedHandles) {
    WaterColliderMover* other = Gate("HandleX", kA);
    WaterColliderMover* named = Gate("Handle03", kB);
    auto* h = world.CreateObject("handler")->AddComponent<UserWaterCollidersHandler>();
    h->valves = {other, named};
    std::vector<int> reported;
    h->RegisterHandlers([&](int i) { reported.push_back(i); });
    Tap({50, 50});
    EXPECT_TRUE(other->IsClosed());
    Tap({350, 50});
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(HandlerTest, SmartphoneSideValvesWaitForTheMiddleOne) {
    WaterColliderMover* v1 = Gate("valve01", kA);
    WaterColliderMover* v2 = Gate("valve02", kB);
    WaterColliderMover* v3 = Gate("valve03", {600, 0, 200, 100});
    GameObject* go = world.CreateObject("handler");
    // The object stays inactive until the three valves are assigned, so that nothing the component
    // does on activation runs with empty fields.
    go->SetActive(false);
    auto* h = go->AddComponent<SmartphoneCollidersHandler>();
    h->valve01 = v1;
    h->valve02 = v2;
    h->valve03 = v3;
    go->SetActive(true);
    std::vector<int> reported;
    h->RegisterHandlers([&](int i) { reported.push_back(i); });

    // The capture has to exist before the tap, since the shake is logged while the tap is
    // processed.
    LogCapture log;
    Tap({650, 50});
    EXPECT_TRUE(v3->IsClosed());
    EXPECT_TRUE(log.Contains("Water Collider Mover: Shake!"));
    EXPECT_TRUE(h->IsWaitingTouch());
    // The middle valve reports 1 and unlocks the side one, which then reports 2. The refused first
    // tap left no entry in `reported`.
    Tap({350, 50});
    test::StepSeconds(world, 0.3);
    h->SetWaitUser();
    Tap({650, 50});
    test::StepSeconds(world, 0.3);
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
}

/// Counts the answer callbacks of a handler.
struct Answers {
    int correct = 0;
    std::vector<std::string> wrong;
    LevelSettings::Answer answer;
    // The callbacks capture this object, so it must stay in place while the handler can still call
    // them. A handler drops both after calling one, so a test that expects another answer has to
    // register again.
    void Register(LevelUserHandlerBase* h) {
        h->RegisterHandlers(answer, [this] { ++correct; }, [this](const std::string& c) { wrong.push_back(c); });
    }
};

// Step 0 offers the first collider with the hand playing its clip, and step 1 offers the correct
// and wrong ones. Registration hides the colliders, so `ShowHandlers` has to come after it, as it
// does in each round here.
TEST_F(HandlerTest, TwoCollidersStepsAndCallbacksAtMostOnce) {
    GameObject* hand = world.CreateObject("hand");
    auto* skel = hand->AddComponent<SkeletonAnimation>();
    auto data = std::make_shared<SkeletonData>();
    data->clips.push_back({"slide", 1.0f, {}, {}, {}});
    skel->SetSkeletonData(data);
    auto* h = world.CreateObject("handler")->AddComponent<UserTwoCollidersHandler>();
    h->tutorHand = skel;
    h->colliders = {Target("handle01", kA), Target("handle02Correct", kB), Target("handle02Wrong", {600, 0, 200, 100})};
    Answers a;
    a.Register(h);
    EXPECT_FALSE(h->colliders[0]->ActiveSelf()) << "registration hides the colliders";

    h->ShowHandlers(0);
    EXPECT_TRUE(h->colliders[0]->ActiveSelf());
    EXPECT_FALSE(h->colliders[1]->ActiveSelf());
    EXPECT_TRUE(hand->ActiveSelf());
    EXPECT_EQ(skel->CurrentClipName(), "slide");
    Tap({50, 50});
    EXPECT_EQ(a.correct, 1);
    EXPECT_FALSE(hand->ActiveSelf()) << "hiding the colliders hides the hand";

    h->ShowHandlers(1);
    Tap({350, 50});
    EXPECT_EQ(a.correct, 1) << "the callbacks are dropped after one is called";
    a.Register(h);
    h->ShowHandlers(1);
    Tap({650, 50});
    EXPECT_EQ(a.wrong, std::vector<std::string>{""});
    h->ShowHandlers(2);
    EXPECT_FALSE(h->IsWaitingTouch()) << "other stages open nothing";
}

// The handler is given no skeleton: it is reached through the `LevelSubProcessor` on the saw
// object. `colliders03` is ordered bottom valve, right valve, saw, matching the rectangles at x =
// 0, 300 and 600.
TEST_F(HandlerTest, SawNeedsTheBottomValveBeforeTheRightOne) {
    auto* skelObj = world.CreateObject("saw");
    auto* skel = skelObj->AddComponent<SkeletonAnimation>();
    auto data = std::make_shared<SkeletonData>();
    for (const char* c : {"saw_valve_bottom", "saw_valve_right", "saw_waiting", "saw_waiting_no_bottom_valve"})
        data->clips.push_back({c, 0.5f, {}, {}, {}});
    skel->SetSkeletonData(data);
    skelObj->AddComponent<LevelSubProcessor>()->skeleton = skel;

    auto* h = world.CreateObject("handler")->AddComponent<SawCollidersHandler>();
    GameObject* bottom = Target("handle03_1", kA);
    h->colliders03 = {bottom, Target("handle03_2", kB), Target("handle03_3", {600, 0, 200, 100})};
    Answers a;
    a.Register(h);
    h->ShowHandlers(0);

    // The right valve first: its clip plays, then the handler waits again.
    Tap({350, 50});
    EXPECT_EQ(a.correct, 0);
    EXPECT_EQ(skel->CurrentClipName(), "saw_valve_right");
    EXPECT_FALSE(h->IsWaitingTouch());
    // The clips last 0.5 seconds, so 0.6 is enough for the valve clip to end. Only then does the
    // waiting clip start and input open again.
    test::StepSeconds(world, 0.6);
    EXPECT_EQ(skel->CurrentClipName(), "saw_waiting");
    EXPECT_TRUE(h->IsWaitingTouch());

    // The bottom valve, then the right one answers correctly.
    Tap({50, 50});
    EXPECT_EQ(skel->CurrentClipName(), "saw_valve_bottom");
    test::StepSeconds(world, 0.6);
    EXPECT_EQ(skel->CurrentClipName(), "saw_waiting_no_bottom_valve");
    EXPECT_FALSE(bottom->ActiveSelf()) << "the opened bottom valve is not offered again";
    Tap({350, 50});
    EXPECT_EQ(a.correct, 1);

    // The saw fails with the clip of the state.
    a.Register(h);
    h->ShowHandlers(0);
    Tap({650, 50});
    EXPECT_EQ(a.wrong, std::vector<std::string>{"saw_fail"});
}

// The tap on `other` gives no answer and leaves input open, so `handle01` can still be tapped
// without another `ShowHandlers`. The tutorial is hidden when the handlers are shown and stopped
// by the accepted tap.
TEST_F(HandlerTest, TutorialHandlerAnswersOnlyHandle01AndStopsItsTutorial) {
    auto* tut = world.CreateObject("tutorial")->AddComponent<LevelTutorialControllerValves>();
    auto* h = world.CreateObject("handler")->AddComponent<TutorialCollidersHandler>();
    h->handController = tut;
    h->colliders = {Target("handle01", kA), Target("other", kB)};
    Answers a;
    a.Register(h);
    h->ShowHandlers(0);
    EXPECT_EQ(tut->CurrentState(), LevelTutorialControllerValves::State::Hide);
    Tap({350, 50});
    EXPECT_EQ(a.correct, 0);
    Tap({50, 50});
    EXPECT_EQ(a.correct, 1);
    EXPECT_EQ(tut->CurrentState(), LevelTutorialControllerValves::State::Stop);
}

// With nothing in the world to name a kind, the stub reports None. The type name is compared as a
// C string, by content and not by pointer.
TEST_F(HandlerTest, StubHandlerNamesItsKindByTheScene) {
    auto* h = world.CreateObject("stub")->AddComponent<UserStubHandler>();
    EXPECT_EQ(h->HandlerType(), LevelUserHandlerBase::eHandlerType::None);
    EXPECT_STREQ(LevelUserHandlerBase::HandlerTypeName(LevelUserHandlerBase::eHandlerType::FlappyPixel), "FlappyPixel");
    auto* b = world.CreateObject("buttons")->AddComponent<UserButtonsHandler>();
    EXPECT_EQ(b->HandlerType(), LevelUserHandlerBase::eHandlerType::Buttons);
}

}  // namespace
}  // namespace tp
