// Animator states and the skeletal-animation stand-in: events and notices at their times, per
// loop and across long frames, keyed child flags, the queue, freezing, and bad data.
#include <gtest/gtest.h>

#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using Calls = std::vector<std::string>;

// The frame number comes from the current world's clock: 0 before the first Step and 1 during it.
// Notices raised straight from a call in the test body before any step therefore read "@0".
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::FrameCount()); }

/// Takes the animator events of these tests and writes "what@frame".
class EventProbe : public Component {
public:
    Calls calls;
    void Mark(const std::string& what) { calls.push_back(At(what)); }
    void OnShowComplete() { calls.push_back(At("complete")); }
    void SwitchTo(const std::string& state) {
        calls.push_back(At("switch"));
        // Plays from inside an event handler, while the animator is still working through the
        // events of the state it is leaving.
        GetComponent<Animator>()->Play(state);
    }
};
// Registration makes a method reachable by the name in the data. Mark and SwitchTo receive the
// event's string; OnShowComplete takes no argument.
TP_ANIMATION_EVENT(EventProbe, Mark);
TP_ANIMATION_EVENT(EventProbe, OnShowComplete);
TP_ANIMATION_EVENT(EventProbe, SwitchTo);

/// A menu base whose handler is virtual, registered at both levels as game code would.
class MenuBase : public Component {
public:
    int baseCalls = 0;
    // Counted apart from the override, so a test can tell which body ran and how often.
    virtual void OnCompleteAnimation() { ++baseCalls; }
};
class PanelMenu : public MenuBase {
public:
    int panelCalls = 0;
    void OnCompleteAnimation() override { ++panelCalls; }
};
TP_ANIMATION_EVENT(MenuBase, OnCompleteAnimation);
// A PanelMenu fits both registrations, and because the method is virtual either one would reach
// the override. Calling both would count twice.
TP_ANIMATION_EVENT(PanelMenu, OnCompleteAnimation);

/// Answers events by name without registering them.
class CatchAll : public Component, public AnimationEventReceiver {
public:
    Calls calls;
    bool OnAnimationEvent(const std::string& method, const std::string& argument) override {
        // False tells the animator that this component did not take the event; true counts as
        // handled.
        if (method != "Shake") return false;
        calls.push_back(method + "(" + argument + ")");
        return true;
    }
};

// The check is EXPECT because the fatal ASSERT macros work only in functions returning void. On a
// parse failure the null pointer is still handed back.
std::shared_ptr<AnimatorController> Controller(const char* json) {
    auto c = AnimatorController::FromJson(json, "test");
    EXPECT_TRUE(c);
    return c;
}

// The events of "show" stand out of time order on purpose, since they must fire by time and not by
// position in the file. "idle" has length 0, and "orphan" names a method that no component here
// has, which the warning test needs.
const char* kMenu = R"({
  "defaultState": "idle",
  "states": [
    { "name": "idle", "length": 0, "active": { "Container": [[0, false]] } },
    { "name": "show", "length": 1.0,
      "events": [ { "time": 1.0, "method": "OnShowComplete" },
                  { "time": 0, "method": "Mark", "string": "start" },
                  { "time": 0.5, "method": "Mark", "string": "half" } ] },
    { "name": "hide", "length": 0.5,
      "events": [ { "time": 0.5, "method": "Mark", "string": "hidden" } ],
      "active": { "Container": [[0, true], [0.5, false]] } },
    { "name": "spin", "length": 1.0, "loop": true,
      "events": [ { "time": 0, "method": "Mark", "string": "loop" }, { "time": 0.5, "method": "Mark", "string": "tick" } ] },
    { "name": "a", "length": 1.0,
      "events": [ { "time": 0.25, "method": "SwitchTo", "string": "b" }, { "time": 0.5, "method": "Mark", "string": "a-late" } ] },
    { "name": "b", "length": 1.0, "events": [ { "time": 0, "method": "Mark", "string": "b-start" } ] },
    { "name": "orphan", "length": 0.5, "loop": true, "events": [ { "time": 0.25, "method": "Missing" } ] }
  ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // The probe sits on the animator's own object because events go to components there.
    // "Container" is a child, since the states address their flags by child path.
    void SetUp() override {
        go = world.CreateObject("Menu");
        container = world.CreateObject("Container", go->GetTransform());
        probe = go->AddComponent<EventProbe>();
        animator = go->AddComponent<Animator>();
        animator->SetController(Controller(kMenu));
    }
    World world;
    GameObject* go = nullptr;
    GameObject* container = nullptr;
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
};

// An event belongs to the frame whose time span reaches it, so its frame depends on the step while
// order and count do not. An event at time 0 fires in the first step, not inside Play.
TEST_F(AnimatorTest, EventsFireOnceAtTheirTimesInOrderWhateverTheFrameLength) {
    struct Case {
        const char* name;
        double dt;
        int frames;
        Calls expected;
    };
    // With 0.3 second frames the clock reads 0.3, 0.6, 0.9, 1.2: the event at 0.5 falls in frame 2
    // and the one at 1.0 in frame 4. A single 1.5 second frame passes all three at once.
    const Case cases[] = {
        {"quarter-second frames", 0.25, 6, {"start@1", "half@2", "complete@4"}},
        {"frames off the event grid", 0.3, 6, {"start@1", "half@2", "complete@4"}},
        {"one frame past the end", 1.5, 3, {"start@1", "half@1", "complete@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case becomes the current one, so frame numbers start again at 1 and do
        // not carry over from the fixture's world or the case before.
        World w;
        GameObject* obj = w.CreateObject("Menu");
        auto* p = obj->AddComponent<EventProbe>();
        auto* a = obj->AddComponent<Animator>();
        a->SetController(Controller(kMenu));
        a->Play("show");
        test::StepFrames(w, c.frames, c.dt);
        EXPECT_EQ(p->calls, c.expected);
        // A one-shot stays in its state with its time running on past 1.
        EXPECT_TRUE(a->IsInState("show"));
        EXPECT_GT(a->NormalizedTime(), 1.0f);
    }
}

// Reaching the end of a loop is also time 0 of the next, so "loop" fires at 0, 1.0 and 2.0. In
// quarter-second frames those are frames 1, 4 and 8.
TEST_F(AnimatorTest, LoopingStateFiresItsEventsEveryLoopAlsoWithinOneLongFrame) {
    animator->Play("spin");
    test::StepFrames(world, 8, 0.25);
    EXPECT_EQ(probe->calls, (Calls{"loop@1", "tick@2", "loop@4", "tick@6", "loop@8"}));
    probe->calls.clear();
    world.Step(2.0);  // two whole loops in one frame: every pass, in time order
    // The span runs from 2.0 to 4.0. The "loop" at 2.0 already fired in frame 8 and is not
    // repeated, which leaves 2.5, 3.0, 3.5 and 4.0.
    EXPECT_EQ(probe->calls, (Calls{"tick@9", "loop@9", "tick@9", "loop@9"}));
    // Normalized time counts whole loops instead of wrapping: four passes of a one-second state
    // read 4.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 4.0f);
}

// A key takes effect at its exact time: the flag is still true at 0.25 and turns false at 0.5, the
// state's last moment.
TEST_F(AnimatorTest, ChildFlagsFollowTheirKeysAndPlayingAtTheEndAppliesTheEnd) {
    animator->Play("hide");
    world.Step(0.25);
    EXPECT_TRUE(container->ActiveSelf());
    world.Step(0.25);
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(probe->calls, (Calls{"hidden@2"}));

    // "Hide at once": the state's end pose and its end event in the next step.
    container->SetActive(true);
    // The flag is put back on and the list emptied, so the checks below can only pass through what
    // the second Play does.
    probe->calls.clear();
    // The start position 1.0 is the state's end. An event lying exactly on the start position
    // still fires in the next step, by the same rule that makes events at time 0 fire.
    animator->Play("hide", 0, 1.0f);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    world.Step(0.25);
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(probe->calls, (Calls{"hidden@3"}));
}

// "Inner" is reached by a path through "Container", and begins active, so the first false in the
// list must come from the keys.
TEST_F(AnimatorTest, KeysBeforeTheFirstHoldItsValueAndNestedPathsResolve) {
    GameObject* inner = world.CreateObject("Inner", container->GetTransform());
    animator->SetController(Controller(R"({ "states": [ { "name": "blink", "length": 1, "loop": true,
        "active": { "Container/Inner": [[0.25, false], [0.75, true]], "Nope": [[0, true]] } } ] })"));
    LogCapture log;
    animator->Play("blink");
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
        world.Step(0.25);
        seen.push_back(inner->ActiveSelf());
    }
    // t = 0.25, 0.5, 0.75, 1.0 (wraps to 0: before the first key), 1.25.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false}));
    // The missing child is reported once, not in each of the five steps.
    EXPECT_EQ(log.Count("no child 'Nope'"), 1);
}

// The object is inactive when the animator is added, so the controller can be set before the
// animator is first enabled. Enabling it then picks the default state, with no call to Play.
TEST_F(AnimatorTest, DefaultStatePlaysWhenEnabledWithNothingPlaying) {
    World w;
    GameObject* obj = w.CreateObject("Menu");
    GameObject* box = w.CreateObject("Container", obj->GetTransform());
    obj->SetActive(false);
    auto* a = obj->AddComponent<Animator>();
    a->SetController(Controller(kMenu));
    EXPECT_EQ(a->CurrentStateName(), "");
    obj->SetActive(true);
    EXPECT_EQ(a->CurrentStateName(), "idle");
    w.Step(0.1);
    // A state of length 0 still applies its key at time 0 in the first step.
    EXPECT_FALSE(box->ActiveSelf());
}

// Both the game's time scale and the animator's own speed act on the state's clock. Frames go on
// counting while the scale is 0.
TEST_F(AnimatorTest, GameTimeScaleZeroFreezesAndSpeedScales) {
    animator->Play("hide");
    Time::SetTimeScale(0.0f);
    test::StepFrames(world, 10, 0.25);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f);
    EXPECT_TRUE(probe->calls.empty());
    Time::SetTimeScale(1.0f);
    animator->SetSpeed(2.0f);
    world.Step(0.25);
    // Ten frozen frames added nothing; in the eleventh, 0.25 seconds at speed 2 make 0.5, which is
    // where the event lies.
    EXPECT_EQ(probe->calls, (Calls{"hidden@11"}));
    // A negative speed is held at 0, so a state never runs backwards.
    animator->SetSpeed(-1.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 0.0f);
}

// A refused Play must neither restart nor stop what is playing: "half" arriving on time in frame
// 2, with no second "start", shows both.
TEST_F(AnimatorTest, UnknownStateIsLoggedAndTheCurrentGoesOn) {
    animator->Play("show");
    world.Step(0.25);
    LogCapture log;
    animator->Play("nope");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown state 'nope'"));
    EXPECT_TRUE(animator->IsInState("show"));
    world.Step(0.25);
    EXPECT_EQ(probe->calls, (Calls{"start@1", "half@2"}));

    // Without a controller there is nothing to look the name up in. Play logs that and leaves the
    // animator idle.
    Animator* bare = world.CreateObject("Bare")->AddComponent<Animator>();
    bare->Play("show");
    EXPECT_TRUE(log.Contains("has no controller"));
    EXPECT_FALSE(bare->IsPlaying());
}

// The loop is 0.5 long, so two seconds pass the event at 0.25, 0.75, 1.25 and 1.75. Four
// unanswered events give one log line.
TEST_F(AnimatorTest, EventNobodyHandlesWarnsOnceAcrossLoops) {
    LogCapture log;
    animator->Play("orphan");
    test::StepFrames(world, 8, 0.25);  // four passes
    EXPECT_EQ(log.Count("no component handles 'Missing'"), 1);
}

// The one-second step covers both events of the old state. After the first has switched states,
// the second must not fire, since it belongs to a state no longer playing.
TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateDropsTheRestOfTheOldOne) {
    animator->Play("a");
    world.Step(1.0);  // passes "SwitchTo" and "a-late" of state a
    EXPECT_TRUE(animator->IsInState("b"));
    world.Step(0.25);
    // The new state starts at its own time 0 and gets none of the remaining 0.75 seconds. Its
    // event at 0 therefore waits for frame 2.
    EXPECT_EQ(probe->calls, (Calls{"switch@1", "b-start@2"}));
}

// Animators advance after Update, so a state played there meets the animation pass of the same
// frame. That pass must not add the frame's time.
TEST_F(AnimatorTest, PlayFromUpdateCountsFromThatFrame) {
    struct Starter : Component {
        int frame = 3;
        void Update() override {
            if (Time::FrameCount() == frame) GetComponent<Animator>()->Play("hide");
        }
    };
    go->AddComponent<Starter>();
    test::StepFrames(world, 5, 0.25);
    // Played in frame 3: at its start there, half a second later in frame 5.
    EXPECT_EQ(probe->calls, (Calls{"hidden@5"}));
    EXPECT_FALSE(container->ActiveSelf());
}

// For each component the most derived registration wins and is called once. A receiver can answer
// names that were never registered.
TEST_F(AnimatorTest, EachComponentGetsOneHandlerOfItsOwnTypeAndReceiversAnswerTheRest) {
    animator->SetController(Controller(R"({ "states": [ { "name": "end", "length": 0.1,
        "events": [ { "time": 0.1, "method": "OnCompleteAnimation" }, { "time": 0.1, "method": "Shake", "string": "x" } ] } ] })"));
    auto* base = go->AddComponent<MenuBase>();
    auto* panel = go->AddComponent<PanelMenu>();
    auto* catcher = go->AddComponent<CatchAll>();
    auto* childMenu = container->AddComponent<MenuBase>();  // not on the animator's object
    animator->Play("end");
    world.Step(0.2);
    EXPECT_EQ(base->baseCalls, 1);
    EXPECT_EQ(panel->panelCalls, 1);
    // Still 0, so the base body did not run for the derived component in addition to its override.
    EXPECT_EQ(panel->baseCalls, 0);
    EXPECT_EQ(catcher->calls, (Calls{"Shake(x)"}));
    EXPECT_EQ(childMenu->baseCalls, 0);
}

// Bad entries cost only themselves; a file that is no JSON object at all, or does not exist, gives
// null.
TEST(AnimatorControllerData, LoadsFromResourcesAndSkipsBrokenEntriesWithAClearLine) {
    test::TempDir dir;
    dir.Write("resources/animators/panel.json", R"({
      "states": [
        { "name": "show", "length": 0.5, "colour": "red",
          "events": [ { "time": 0.5 }, { "time": 0.5, "method": "OnShowComplete" } ],
          "active": { "Container": [[0, true], ["late", false]] } },
        { "length": 1 },
        { "name": "show", "length": 2 }
      ] })");
    dir.Write("resources/animators/broken.json", "{ \"states\": [ ");
    // The data folder and the cache are shared by the whole process, so the old folder is kept for
    // putting back. Clearing the cache on both sides keeps entries from crossing between tests.
    std::string oldDir = Resources::DataDir();
    Resources::SetDataDir(dir.Path());
    Resources::ClearCache();
    LogCapture log;
    auto c = Resources::Load<AnimatorController>("animators/panel");
    auto broken = Resources::Load<AnimatorController>("animators/broken");
    auto missing = Resources::Load<AnimatorController>("animators/none");
    // Restored ahead of the first ASSERT, which would leave the function on failure and let later
    // tests run with the temporary folder.
    Resources::SetDataDir(oldDir);
    Resources::ClearCache();

    ASSERT_TRUE(c);
    // One of the three remains: the unnamed state is dropped, and so is the second "show". The
    // first keeps its length of 0.5 instead of taking 2.
    ASSERT_EQ(c->states.size(), 1u);
    const AnimatorState& show = c->states[0];
    EXPECT_FLOAT_EQ(show.length, 0.5f);
    ASSERT_EQ(show.events.size(), 1u);
    EXPECT_EQ(show.events[0].method, "OnShowComplete");
    ASSERT_EQ(show.activeKeys.size(), 1u);
    // Only the key with the text "late" for a time is dropped; its neighbour in the same list
    // stays.
    EXPECT_EQ(show.activeKeys[0].second.size(), 1u);
    // An unknown field is reported but does not cost the state that holds it.
    EXPECT_TRUE(log.Contains("animators/panel: state 'show': unknown field 'colour'"));
    EXPECT_TRUE(log.Contains("animators/panel: state 'show': event 0: needs a 'method'"));
    EXPECT_TRUE(log.Contains("each key must be [time, true/false]"));
    EXPECT_TRUE(log.Contains("state 1: needs a 'name'"));
    EXPECT_TRUE(log.Contains("state 'show': appears twice"));
    EXPECT_FALSE(broken);
    EXPECT_TRUE(log.Contains("ANIMATOR: animators/broken: not a JSON object"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(log.Contains("RESOURCES: not found: animators/none"));
}

// --- Skeletons ----------------------------------------------------------------------------------

const char* kFish = R"({
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "position": [0, 1], "scale": [2, 2] },
             { "name": "head", "parent": "body", "position": [1, 0] } ],
  "skins": ["mind_stop"],
  "clips": [
    { "name": "idle", "duration": 1.0, "events": [ { "time": 0.5, "name": "blink" } ] },
    { "name": "start", "duration": 0.5,
      "events": [ { "time": 0.25, "name": "sfx/splash", "string": "big", "audio": "audio/sounds/events/splash" } ] },
    { "name": "bg", "duration": 1.0 },
    { "name": "end", "duration": 0.5 },
    { "name": "grow", "duration": 1.0,
      "bones": { "head": { "position": [[0, 1, 0], [1, 3, 0]], "scale": [[0, 1, 1], [1, 2, 4]] } } }
  ] })";

/// Writes every notice of a skeleton as "kind:clip@frame" (events as "event:clip:name").
struct Watcher {
    Calls calls;
    // Attach it before SetAnimation, because the start notice is raised inside that call. The
    // handlers capture this, so the watcher must stay in place while the skeleton raises notices.
    explicit Watcher(SkeletonAnimation* s) {
        s->OnStart.Add([this](const std::string& c) { calls.push_back(At("start:" + c)); });
        s->OnComplete.Add([this](const std::string& c) { calls.push_back(At("complete:" + c)); });
        s->OnEnd.Add([this](const std::string& c) { calls.push_back(At("end:" + c)); });
        s->OnEvent.Add([this](const std::string& c, const SkeletonEvent& e) { calls.push_back(At("event:" + c + ":" + e.name)); });
    }
};

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = world.CreateObject("Fish");
        skeleton = go->AddComponent<SkeletonAnimation>();
        data = SkeletonData::FromJson(kFish, "fish");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // null data.
        ASSERT_TRUE(data);
        skeleton->SetSkeletonData(data);
    }
    World world;
    GameObject* go = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::shared_ptr<SkeletonData> data;
};

// Start comes at once, in frame 0; the blink and the completion follow in each loop. At a loop end
// there is no end notice, since the clip stays current.
TEST_F(SkeletonTest, LoopingClipCompletesAtEveryLoopEndWithItsName) {
    Watcher w(skeleton);
    skeleton->SetAnimation("idle", true);
    test::StepFrames(world, 8, 0.25);
    EXPECT_EQ(w.calls, (Calls{"start:idle@0", "event:idle:blink@2", "complete:idle@4", "event:idle:blink@6",
                              "complete:idle@8"}));
    w.calls.clear();
    world.Step(2.5);  // 2.0 -> 4.5: two loop ends and three blinks
    EXPECT_EQ(w.calls, (Calls{"event:idle:blink@9", "complete:idle@9", "event:idle:blink@9", "complete:idle@9",
                              "event:idle:blink@9"}));
    // Unlike the animator's normalized time, clip time wraps: 4.5 seconds into a one-second loop
    // reads 0.5.
    EXPECT_NEAR(skeleton->CurrentClipTime(), 0.5f, 1e-5);
}

// Completion raises no end notice, because the finished clip stays current with its time held at
// the duration, 0.5, although 1.5 seconds have passed.
TEST_F(SkeletonTest, OneShotCompletesOnceAndHoldsItsEnd) {
    Watcher w(skeleton);
    skeleton->SetAnimation("end", false);
    test::StepFrames(world, 6, 0.25);
    EXPECT_EQ(w.calls, (Calls{"start:end@0", "complete:end@2"}));
    EXPECT_EQ(skeleton->CurrentClipName(), "end");
    EXPECT_FLOAT_EQ(skeleton->CurrentClipTime(), 0.5f);
    EXPECT_FALSE(skeleton->IsCurrentLooping());
}

// A queued clip takes over in the middle of a frame and receives the time left. For a looping clip
// ahead of it, the wait is one full loop plus the delay.
TEST_F(SkeletonTest, QueuedClipsFollowInOrderWithLeftoverTimeAndDelays) {
    Watcher w(skeleton);
    skeleton->SetAnimation("start", false);
    skeleton->AddAnimation("idle", true);
    skeleton->AddAnimation("end", false, 0.25f);
    EXPECT_EQ(skeleton->QueuedCount(), 2);
    world.Step(0.75);  // "start" ends at 0.5; "idle" has played 0.25 of it
    EXPECT_EQ(skeleton->CurrentClipName(), "idle");
    EXPECT_NEAR(skeleton->CurrentClipTime(), 0.25f, 1e-5);
    // From 0.25 the step carries "idle" through its blink at 0.5 and its loop end at 1.0 to 1.25,
    // where the delay is over. "end" then starts with no time left for it and completes in frame
    // 3.
    world.Step(1.0);  // idle's loop ends at 0.75 into it; "end" waits 0.25 more of idle
    EXPECT_EQ(skeleton->CurrentClipName(), "end");
    world.Step(1.0);
    // The order at a change of clips is fixed: complete of the old one, end of the old one, start
    // of the new one.
    EXPECT_EQ(w.calls, (Calls{"start:start@0", "event:start:sfx/splash@1", "complete:start@1", "end:start@1",
                              "start:idle@1", "event:idle:blink@2", "complete:idle@2", "end:idle@2", "start:end@2",
                              "complete:end@3"}));
    EXPECT_EQ(skeleton->QueuedCount(), 0);
}

// With nothing playing, the delay counts from the call. After 0.75 seconds the clip is 0.25 in,
// and its start notice comes when it begins, not when it is queued.
TEST_F(SkeletonTest, AddOnAnEmptyTrackStartsAfterItsDelay) {
    Watcher w(skeleton);
    skeleton->AddAnimation("bg", true, 0.5f);
    world.Step(0.25);
    EXPECT_EQ(skeleton->CurrentClipName(), "");
    world.Step(0.5);
    EXPECT_EQ(skeleton->CurrentClipName(), "bg");
    EXPECT_NEAR(skeleton->CurrentClipTime(), 0.25f, 1e-5);
    EXPECT_EQ(w.calls, (Calls{"start:bg@2"}));
}

// The clip is 0.5 long and looped, so one second passes its event at 0.25 and again at 0.75. The
// slash in the name is plain text and is kept.
TEST_F(SkeletonTest, EventsCarryNameTextAndSoundPath) {
    std::vector<SkeletonEvent> seen;
    std::vector<std::string> clips;
    skeleton->OnEvent.Add([&](const std::string& clip, const SkeletonEvent& e) {
        clips.push_back(clip);
        seen.push_back(e);
    });
    skeleton->SetAnimation("start", true);
    test::StepFrames(world, 4, 0.25);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(clips, (Calls{"start", "start"}));
    EXPECT_EQ(seen[0].name, "sfx/splash");
    EXPECT_EQ(seen[0].stringValue, "big");
    EXPECT_EQ(seen[0].audioPath, "audio/sounds/events/splash");
}

// Both calls report failure by returning false and change neither the current clip nor the queue.
TEST_F(SkeletonTest, UnknownClipIsLoggedAndTheCurrentGoesOn) {
    skeleton->SetAnimation("idle", true);
    LogCapture log;
    EXPECT_FALSE(skeleton->SetAnimation("swim", false));
    EXPECT_FALSE(skeleton->AddAnimation("dive", false));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown clip 'swim'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown clip 'dive'"));
    EXPECT_EQ(skeleton->CurrentClipName(), "idle");
    EXPECT_EQ(skeleton->QueuedCount(), 0);
    EXPECT_TRUE(skeleton->HasAnimation("idle"));
    EXPECT_FALSE(skeleton->HasAnimation("swim"));
}

// The skeleton's own scale and the game's are zeroed in turn, ten frames each. Either is enough to
// hold the clip at 0.
TEST_F(SkeletonTest, TimeScaleZeroFreezesTheTrack) {
    Watcher w(skeleton);
    skeleton->SetAnimation("end", false);
    skeleton->SetTimeScale(0.0f);
    test::StepFrames(world, 10, 0.25);
    EXPECT_FLOAT_EQ(skeleton->CurrentClipTime(), 0.0f);
    skeleton->SetTimeScale(1.0f);
    Time::SetTimeScale(0.0f);  // the game's clock freezes it too
    test::StepFrames(world, 10, 0.25);
    EXPECT_FLOAT_EQ(skeleton->CurrentClipTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    world.Step(0.5);
    // Start was raised before the freeze. The 20 frozen frames still count, so the 0.5 seconds
    // that finish the clip fall in frame 21.
    EXPECT_EQ(w.calls, (Calls{"start:end@0", "complete:end@21"}));
}

TEST_F(SkeletonTest, CompletionHandlerCanMoveOnToTheNextClip) {
    // A story: "start" once, then "bg" looped from its completion; the handler removes itself.
    Calls calls;
    Event<const std::string&>::HandlerId id = 0;
    // The id is captured by reference because Add returns it only after the handler has been
    // built. The handler then removes itself while the event is being raised, which Event has to
    // allow.
    id = skeleton->OnComplete.Add([&](const std::string& clip) {
        calls.push_back(clip);
        skeleton->OnComplete.Remove(id);
        skeleton->SetAnimation("bg", true);
    });
    skeleton->SetAnimation("start", false);
    world.Step(2.0);  // the rest of the frame's time does not run on into "bg"
    // "start" lasts 0.5, so 1.5 seconds of the step remain. Queued clips take over such a rest,
    // but one set from a handler begins at 0 in the next frame.
    EXPECT_EQ(calls, (Calls{"start"}));
    EXPECT_EQ(skeleton->CurrentClipName(), "bg");
    EXPECT_FLOAT_EQ(skeleton->CurrentClipTime(), 0.0f);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(skeleton->CurrentClipTime(), 0.25f);
}

// Clearing raises end without complete, as the clip was cut off. The queued clip never starts,
// even over two more seconds.
TEST_F(SkeletonTest, ClearTracksEndsTheClipAndDropsTheQueue) {
    Watcher w(skeleton);
    skeleton->SetAnimation("idle", true);
    skeleton->AddAnimation("end", false);
    skeleton->ClearTracks();
    test::StepFrames(world, 8, 0.25);
    EXPECT_EQ(w.calls, (Calls{"start:idle@0", "end:idle@0"}));
    EXPECT_EQ(skeleton->CurrentClipName(), "");
}

// Bone poses build up from local to skeleton space through the parent bones, then to world space
// through the object's transform.
TEST_F(SkeletonTest, BonesPoseFromKeysAndGoBackToTheSetupPose) {
    go->GetTransform()->SetPosition({10, 0});
    go->GetTransform()->SetLocalScale({0.5f, 0.5f});
    SkeletonBone* head = skeleton->FindBone("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(skeleton->FindBone("tail"), nullptr);
    // Set-up pose: body at (0, 1) scaled 2, head (1, 0) in body space.
    EXPECT_EQ(head->SkeletonPosition(), (Vec2{2, 1}));
    // The object's scale and position come on top: (2, 1) halved is (1, 0.5), and adding (10, 0)
    // gives (11, 0.5). The scales 2 and 0.5 cancel to 1.
    EXPECT_EQ(head->WorldPosition(), (Vec2{11, 0.5f}));
    EXPECT_EQ(head->WorldScale(), (Vec2{1, 1}));

    skeleton->SetAnimation("grow", false);
    world.Step(0.5);
    // Halfway between the keys (1, 0) and (3, 0). Keys replace the set-up value; adding to it
    // would give 3.
    EXPECT_EQ(head->LocalPosition(), (Vec2{2, 0}));
    EXPECT_EQ(head->LocalScale(), (Vec2{1.5f, 2.5f}));
    // The parent's scale and position apply to the animated values: (2, 0) doubled plus (0, 1) is
    // (4, 1), and the scale (1.5, 2.5) doubled is (3, 5).
    EXPECT_EQ(head->SkeletonPosition(), (Vec2{4, 1}));
    EXPECT_EQ(head->SkeletonScale(), (Vec2{3, 5}));
    skeleton->SetToSetupPose();
    EXPECT_EQ(head->LocalPosition(), (Vec2{1, 0}));
    EXPECT_EQ(head->LocalScale(), (Vec2{1, 1}));
}

// The "default" skin exists although the data lists only "mind_stop". A refused name leaves the
// current skin as it was.
TEST_F(SkeletonTest, SkinsAndReadiness) {
    EXPECT_TRUE(skeleton->IsStateReady());
    EXPECT_EQ(skeleton->Skin(), "default");
    EXPECT_TRUE(skeleton->SetSkin("mind_stop"));
    LogCapture log;
    EXPECT_FALSE(skeleton->SetSkin("gold"));
    EXPECT_EQ(skeleton->Skin(), "mind_stop");
    EXPECT_TRUE(log.Contains("unknown skin 'gold'"));

    // A component without data is not ready, and SetAnimation on it fails with a log line.
    auto* empty = world.CreateObject("Empty")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(empty->IsStateReady());
    EXPECT_FALSE(empty->SetAnimation("idle", true));
    EXPECT_TRUE(log.Contains("has no skeleton data"));
}

// With no renderer beside it, the skeleton keeps alpha and order itself.
TEST_F(SkeletonTest, TintAlphaAndOrderGoToTheSpriteRendererWhenThereIsOne) {
    skeleton->SetAlpha(0.25f);
    skeleton->SetSortingOrder(100);
    EXPECT_FLOAT_EQ(skeleton->Alpha(), 0.25f);
    EXPECT_EQ(skeleton->SortingOrder(), 100);

    GameObject* drawn = world.CreateObject("Drawn");
    auto* sr = drawn->AddComponent<SpriteRenderer>();
    auto* s = drawn->AddComponent<SkeletonAnimation>();
    s->SetColor({1, 0, 0, 1});
    // Replaces the alpha alone; the red set on the line before stays.
    s->SetAlpha(0.5f);
    s->SetSortingOrder(7);
    EXPECT_EQ(sr->GetColor(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(sr->SortingOrder(), 7);
    sr->SetSortingOrder(0);
    // The value is read back from the renderer, so a change made there directly shows through the
    // skeleton too.
    EXPECT_EQ(s->SortingOrder(), 0);
}

// A faulty part is dropped at the smallest level that makes sense: a key, an event, a bone track,
// a clip or a bone.
TEST(SkeletonDataFile, BrokenEntriesAreLoggedAndTheRestLoads) {
    LogCapture log;
    auto d = SkeletonData::FromJson(R"({
      "bones": [ { "name": "root" }, { "name": "arm", "parent": "leg" }, { "parent": "root" } ],
      "clips": [ { "name": "wave", "duration": 1,
                   "bones": { "arm": { "position": [[0, 1, 2], [0.5, "x"]] }, "tail": { "scale": [[0, 1, 1]] } },
                   "events": [ { "time": 0.5 }, { "time": 0.2, "name": "hi" } ] },
                 { "duration": 2 } ] })",
                                    "skeletons/broken");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->bones.size(), 2u);
    // A bone with an unknown parent is kept and becomes a root, marked by -1. Only the bone
    // without a name is lost, which leaves two.
    EXPECT_EQ(d->bones[1].parent, -1);
    ASSERT_EQ(d->clips.size(), 1u);
    const SkeletonClip& wave = d->clips[0];
    // The track for "tail" goes because no such bone exists. The one for "arm" stays, with the
    // single key whose values are all numbers.
    ASSERT_EQ(wave.bones.size(), 1u);
    EXPECT_EQ(wave.bones[0].position.size(), 1u);
    ASSERT_EQ(wave.events.size(), 1u);
    EXPECT_EQ(wave.events[0].name, "hi");
    EXPECT_TRUE(d->HasSkin("default"));
    EXPECT_TRUE(log.Contains("SKELETON: skeletons/broken: bone 'arm'"));  // lines name the file and the entry
    // Streaming the text into the check names the missing line when one of these fails.
    for (const char* line : {"parent 'leg' is not an earlier bone", "bone 2: needs a 'name'",
                             "each key must be [time, x, y]", "bone 'tail': no such bone", "event 0: needs a 'name'",
                             "clip 1: needs a 'name'"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Valid JSON is not enough: the top level must be an object, and a list gives null.
    EXPECT_FALSE(SkeletonData::FromJson("[1, 2]", "skeletons/list"));
}

}  // namespace
}  // namespace tp
