// Tweens as the game leans on them: the 0 s rule, relative moves that add up, loops, kill and
// complete, time scale, targets that die, sequence timing, easing values and punches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using test::StepFrames;

// Frame lengths that are exact in binary, so that expected values are exact too.
constexpr double kQuarter = 0.25;

/// A plain float that generic tweens drive.
struct Value {
    float v = 0.0f;
    std::function<float()> Get() {
        // The lambda keeps the address of this Value, so the Value must stay in place for as long
        // as a live tween may read or write it.
        return [this] { return v; };
    }
    std::function<void(float)> Set() {
        return [this](float x) { v = x; };
    }
};

// Goes through the same Tweens::To as the game but swaps the OutQuad default for a straight line,
// so the expected number is start + change * time / duration: 0 to 10 over 1 s shows 2.5 after one
// quarter frame.
Tween Linear(Value& x, float to, float duration, Object* target = nullptr) {
    return Tweens::To(target, x.Get(), x.Set(), to, duration).SetEase(Ease::Linear);
}

/// Runs a function from its Update, once, to make tweens inside a frame.
class RunInUpdate : public Component {
public:
    std::function<void()> fn;
    void Update() override {
        // The slot is emptied before the call, so later frames do nothing and a function that sets
        // `fn` again has its new value kept.
        if (fn) std::exchange(fn, nullptr)();
    }
};

// The position is set before the caller makes a tween, so that tween reads `pos` as its start
// value.
Transform* NewTransform(World& w, const char* name, Vec2 pos = {}) {
    Transform* t = w.CreateObject(name)->GetTransform();
    t->SetPosition(pos);
    return t;
}

void ExpectVec(Vec2 actual, Vec2 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// --- The 0 s rule ---------------------------------------------------------------------------

TEST(TweenZeroDuration, AppliesAtOnceSoTheNextTweenStartsFromItAndCompletesNextFrame) {
    World w;
    Value alpha{0.3f};
    int completed = 0;
    // Creation writes the end value but only marks the tween for completion, which leaves time for
    // the chained OnComplete to be attached before it is due.
    Tweens::To(nullptr, alpha.Get(), alpha.Set(), 1.0f, 0.0f).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(alpha.v, 1.0f);
    EXPECT_EQ(completed, 0);

    // Start values are read when a tween first plays. By then the 0 s tween has written 1, so the
    // fade runs 1 to 0 and shows 0.75 after a quarter; starting from the old 0.3 it would show
    // 0.225.
    Linear(alpha, 0.0f, 1.0f);  // "set alpha 1, then fade to 0"
    StepFrames(w, 1, kQuarter);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(alpha.v, 0.75f);
    StepFrames(w, 3, kQuarter);
    EXPECT_FLOAT_EQ(alpha.v, 0.0f);
    // Three more frames have passed, yet the count stays at 1: a finished tween is auto-killed and
    // is not completed again.
    EXPECT_EQ(completed, 1);
}

TEST(TweenZeroDuration, MadeDuringAFrameCompletesOnTheNextFrame) {
    World w;
    Value x;
    int completed = 0;
    auto* runner = w.CreateObject("runner")->AddComponent<RunInUpdate>();
    // Update runs before the tween step of the same frame, so the new tween is already registered
    // when that step comes. It has to be passed over once: the value is there after this frame,
    // the completion only after the next.
    runner->fn = [&] { Tweens::To(nullptr, x.Get(), x.Set(), 5.0f, 0.0f).OnComplete([&] { ++completed; }); };
    StepFrames(w, 1);
    EXPECT_FLOAT_EQ(x.v, 5.0f);
    EXPECT_EQ(completed, 0);
    StepFrames(w, 1);
    EXPECT_EQ(completed, 1);
}

TEST(TweenZeroDuration, SettingsChainedAfterCreationStillCount) {
    World w;
    Value rel{2.0f}, delayed{2.0f};
    // The tween has already written 5 by the time SetRelative runs. The setting must work again
    // from the start value read first: 2 + 5 = 7, not 5 + 5 = 10.
    Tweens::To(nullptr, rel.Get(), rel.Set(), 5.0f, 0.0f).SetRelative();
    EXPECT_FLOAT_EQ(rel.v, 7.0f);

    // A delay after all: the value waits for the delay.
    Tweens::To(nullptr, delayed.Get(), delayed.Set(), 5.0f, 0.0f).SetDelay(0.5f);
    // Creation wrote 5, and SetDelay put the start value 2 back. The delay then covers two quarter
    // frames, and the end value is applied in the very frame in which the delay runs out.
    EXPECT_FLOAT_EQ(delayed.v, 2.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(delayed.v, 2.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(delayed.v, 5.0f);
    EXPECT_FLOAT_EQ(rel.v, 7.0f);
}

TEST(TweenZeroDuration, InsideASequenceWaitsForItsTime) {
    World w;
    Value x{1.0f};
    auto seq = Tweens::NewSequence();
    // The argument is built first, as a top-level tween, and writes 9 at once. Append has to undo
    // that, so x reads 1 again until the timeline reaches 0.5 s.
    seq.AppendInterval(0.5f).Append(Tweens::To(nullptr, x.Get(), x.Set(), 9.0f, 0.0f));
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 9.0f);
}

// --- Relative moves --------------------------------------------------------------------------

TEST(TweenRelative, TwoRelativeMovesOnOneObjectAddUp) {
    World w;
    Transform* t = NewTransform(w, "fish", {1.0f, 1.0f});
    // Both tweens write the same position. Each adds only its own increment per frame, so neither
    // wipes out the other. After 0.25 s the first is a quarter through and the second half
    // through: x = 1 + 0.5, y = 1 + 2.
    Tweens::Move(t, {2.0f, 0.0f}, 1.0f).SetRelative().SetEase(Ease::Linear);
    Tweens::Move(t, {0.0f, 4.0f}, 0.5f).SetRelative().SetEase(Ease::Linear);
    StepFrames(w, 1, kQuarter);
    ExpectVec(t->Position(), {1.5f, 3.0f});
    StepFrames(w, 1, kQuarter);
    ExpectVec(t->Position(), {2.0f, 5.0f});
    StepFrames(w, 4, kQuarter);
    ExpectVec(t->Position(), {3.0f, 5.0f});
}

TEST(TweenRelative, RelativeMoveAndPunchTogetherEndAtStartPlusTheMove) {
    World w;
    Transform* t = NewTransform(w, "gate", {0.0f, 0.0f});
    // The move keeps its default OutQuad curve, since only the sum at the end counts. The punch
    // ends half way through the move and must leave no remainder in y or in the move's x.
    Tweens::Move(t, {3.0f, 0.0f}, 1.0f).SetRelative();
    Tweens::PunchPosition(t, {0.0f, 1.0f}, 0.5f, 6, 0.5f);
    StepFrames(w, 60);
    ExpectVec(t->Position(), {3.0f, 0.0f});
}

// --- Loops ------------------------------------------------------------------------------------

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    // Time to play in steps of 0.25 s. The tween under test lasts 1 s a loop, so 5 means 1.25 s, a
    // quarter into the second loop.
    int quarterFrames;
    float expected;
    // False where the frames reach the full length, because auto-kill then ends the tween.
    bool activeAfter;
};

TEST(TweenLoops, ValuesAtKnownTimes) {
    // The tween runs 0 to 10. At 5 frames the second yoyo loop is 0.25 in, so its progress is 1 -
    // 0.25 = 0.75; OutQuad of that is 1 - 0.25 * 0.25 = 0.9375, hence 9.375. At 14 frames (3.5 s)
    // the loop index is 3, an odd one, half way back: 5. Incremental at 6 frames adds one whole
    // change to half of the next: 10 + 5.
    const LoopCase cases[] = {
        {"restart, second loop", 2, LoopType::Restart, Ease::Linear, 5, 2.5f, true},
        {"restart, end", 2, LoopType::Restart, Ease::Linear, 8, 10.0f, false},
        {"yoyo, out", 2, LoopType::Yoyo, Ease::Linear, 2, 5.0f, true},
        {"yoyo, on the way back", 2, LoopType::Yoyo, Ease::Linear, 5, 7.5f, true},
        {"yoyo, end is the start", 2, LoopType::Yoyo, Ease::Linear, 8, 0.0f, false},
        {"yoyo, ease mirrored on the way back", 2, LoopType::Yoyo, Ease::OutQuad, 5, 9.375f, true},
        {"endless yoyo keeps going", -1, LoopType::Yoyo, Ease::Linear, 14, 5.0f, true},
        {"incremental, second loop", 2, LoopType::Incremental, Ease::Linear, 6, 15.0f, true},
        {"incremental, end", 2, LoopType::Incremental, Ease::Linear, 8, 20.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so a tween left running by one case, such as the endless
        // one, cannot reach the next.
        World w;
        Value x;
        Tween t = Tweens::To(nullptr, x.Get(), x.Set(), 10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type);
        StepFrames(w, c.quarterFrames, kQuarter);
        EXPECT_NEAR(x.v, c.expected, 1e-4f);
        EXPECT_EQ(t.IsActive(), c.activeAfter);
    }
}

TEST(TweenLoops, LoopsDoNotDriftAndReportEachEnd) {
    World w;
    Value x;
    int steps = 0;
    Tween t = Linear(x, 1.0f, 0.5f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // 610 / 60 is about 10.167 s, which holds 20 whole loops of 0.5 s and 0.167 s of the next. A
    // loop end rarely falls exactly on a frame, so dropping the overshoot each time would build up
    // and show in the elapsed time below.
    StepFrames(w, 610);  // 10.17 s at 60 frames a second
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_NEAR(t.Elapsed(false), 610.0 / 60.0 - 10.0, 1e-3);
}

// --- Kill and complete -----------------------------------------------------------------------

TEST(TweenControl, KillWithAndWithoutComplete) {
    World w;
    Value a, b;
    int completes = 0, kills = 0;
    Tween ta = Linear(a, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tween tb = Linear(b, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    StepFrames(w, 1, kQuarter);

    // A plain kill leaves the value where the last frame put it and runs OnKill only.
    ta.Kill();
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FLOAT_EQ(a.v, 2.5f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);

    // Here the order is jump to the end, complete, then kill. The completion auto-kills too, and
    // the total of 2 kills, one for each tween, shows that OnKill still runs just once.
    tb.Kill(true);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FLOAT_EQ(b.v, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);

    // Dead handles are safe and do nothing.
    ta.Play();
    ta.Restart();
    ta.Goto(0.5f);
    ta.Complete();
    // Setters return the handle even when its tween is dead, so a chain can be written without
    // testing IsActive first.
    ta.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { ++completes; });
    StepFrames(w, 8, kQuarter);
    EXPECT_FLOAT_EQ(a.v, 2.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 2);
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST(TweenControl, CompleteWithoutCallbacksJumpsToTheEndQuietly) {
    World w;
    Value x;
    int completes = 0, updates = 0;
    Tween t = Linear(x, 4.0f, 1.0f).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    StepFrames(w, 1, kQuarter);
    EXPECT_EQ(updates, 1);
    // Only the callbacks are left out: the end value is still written and auto-kill still applies.
    t.Complete(false);
    EXPECT_FLOAT_EQ(x.v, 4.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST(TweenControl, KeptAliveTweenCanBeRestartedAndSought) {
    World w;
    Value x;
    int completes = 0;
    // Without SetAutoKill(false) the Complete below would kill the tween, and Restart, Goto and
    // Play would do nothing.
    Tween t = Linear(x, 8.0f, 1.0f).SetAutoKill(false).OnComplete([&] { ++completes; });
    // No frame has run yet, so the jump must read the start value itself. Restart below returns to
    // that 0, not to the 8 now in x.
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completes, 1);

    t.Restart();
    // Restart writes the start value in the call, before a frame is stepped.
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    StepFrames(w, 2, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 4.0f);

    t.Goto(0.75f);
    EXPECT_FLOAT_EQ(x.v, 6.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 6.0f);  // Goto pauses
    // Play goes on from the sought 0.75 s, so a single quarter frame reaches the end and completes
    // the tween a second time.
    t.Play();
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 8.0f);
    EXPECT_EQ(completes, 2);
}

TEST(TweenControl, KillAllAndCompleteAllByTarget) {
    World w;
    Transform* a = NewTransform(w, "a");
    Transform* b = NewTransform(w, "b");
    Tween moveA = Tweens::Move(a, {4.0f, 0.0f}, 1.0f);
    Tween scaleA = Tweens::Scale(a, 2.0f, 1.0f);
    // Linear, so that the two checks on b are plain fractions: 4 * 0.5 = 2 after two frames,
    // untouched by the kill on a.
    Tween moveB = Tweens::Move(b, {0.0f, 4.0f}, 1.0f).SetEase(Ease::Linear);
    StepFrames(w, 1, kQuarter);
    EXPECT_TRUE(Tweens::IsTweening(a));

    EXPECT_EQ(Tweens::KillAll(a), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    // Taken after the kill, so the comparison shows that the next frame no longer moves the
    // object.
    const Vec2 stoppedAt = a->Position();
    StepFrames(w, 1, kQuarter);
    ExpectVec(a->Position(), stoppedAt);
    ExpectVec(b->Position(), {0.0f, 2.0f});

    EXPECT_EQ(Tweens::CompleteAll(b), 1);
    ExpectVec(b->Position(), {0.0f, 4.0f});
    EXPECT_FALSE(moveB.IsActive());

    // Killed with completion before it has played a frame: the tween must still start, reach (9,
    // 9) and count as one.
    Tween again = Tweens::Move(a, {9.0f, 9.0f}, 1.0f);
    EXPECT_EQ(Tweens::KillAll(a, true), 1);
    ExpectVec(a->Position(), {9.0f, 9.0f});
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenControl, KillById) {
    World w;
    Value x, y;
    Tween tx = Linear(x, 1.0f, 1.0f).SetId("roll");
    Tween ty = Linear(y, 1.0f, 1.0f).SetId("other");
    EXPECT_EQ(Tweens::KillById("roll"), 1);
    EXPECT_FALSE(tx.IsActive());
    EXPECT_TRUE(ty.IsActive());
}

TEST(TweenControl, CallbacksMayKillAndMakeTweensWhileTheyRun) {
    World w;
    Value a, b, c;
    int kills = 0;
    Tween tb = Linear(b, 1.0f, 1.0f).OnKill([&] { ++kills; });
    // This callback runs while the manager is walking its list of tweens, so killing entries and
    // adding one must not upset that walk.
    Linear(a, 1.0f, 0.25f).OnComplete([&] {
        EXPECT_EQ(Tweens::KillAll(), 2);  // itself (already complete) and b
        Linear(c, 1.0f, 0.5f);
    });
    StepFrames(w, 1, kQuarter);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_FLOAT_EQ(c.v, 0.0f);  // made during the pass: moves from the next frame
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(c.v, 0.5f);

    // A sequence killed by its own callback stops there.
    Value d;
    int later = 0;
    Sequence seq = Tweens::NewSequence();
    // Both callbacks fall due at time 0. The first kills the sequence through the captured handle,
    // so the second must be skipped although its time has come, and the tween after them never
    // starts.
    seq.AppendCallback([&] { seq.Kill(); }).AppendCallback([&] { ++later; }).Append(Linear(d, 1.0f, 0.5f));
    StepFrames(w, 3, kQuarter);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(later, 0);
    EXPECT_FLOAT_EQ(d.v, 0.0f);
}

TEST(TweenSequence, RestartRunsItsCallbacksAgain) {
    World w;
    Value x;
    int calls = 0;
    Sequence seq = Tweens::NewSequence();
    seq.AppendCallback([&] { ++calls; }).Append(Linear(x, 1.0f, 0.5f)).SetAutoKill(false);
    StepFrames(w, 2, kQuarter);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seq.IsComplete());
    // Going back to the start also makes the callback at time 0 due again; by the end of the next
    // frame it has run a second time.
    seq.Restart();
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
}

// --- Time ------------------------------------------------------------------------------------

TEST(TweenTime, TimeScaleZeroFreezesGameTimeTweensButNotRealTimeOnes) {
    World w;
    Value game, real, fast;
    bool realCall = false, gameCall = false;
    Linear(game, 1.0f, 1.0f);
    Linear(real, 1.0f, 1.0f).SetUpdate(true);
    // A delayed call counts real time unless the last argument is false, which is why this one
    // fires while the time scale is 0 and the next one does not.
    Tweens::DelayedCall(0.5f, [&] { realCall = true; });
    Tweens::DelayedCall(0.5f, [&] { gameCall = true; }, false);
    Time::SetTimeScale(0.0f);
    StepFrames(w, 2, kQuarter);
    EXPECT_FLOAT_EQ(game.v, 0.0f);
    EXPECT_FLOAT_EQ(real.v, 0.5f);
    EXPECT_TRUE(realCall);
    EXPECT_FALSE(gameCall);

    // The time scale is global, not part of the world. Game time resumes here, and the frozen
    // tween starts from 0 as if the two frames had not passed.
    Time::SetTimeScale(1.0f);
    // The tween's own scale multiplies the frame time: 0.5 s at factor 2 covers the whole 1 s.
    Linear(fast, 1.0f, 1.0f).SetTimeScale(2.0f);
    StepFrames(w, 2, kQuarter);
    EXPECT_FLOAT_EQ(game.v, 0.5f);
    EXPECT_FLOAT_EQ(fast.v, 1.0f);
    EXPECT_TRUE(gameCall);
}

TEST(TweenTime, DelayReadsTheStartValueWhenItEnds) {
    World w;
    Value x;
    int starts = 0;
    Linear(x, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] { ++starts; });
    StepFrames(w, 1, kQuarter);
    x.v = 6.0f;  // changed during the delay: the tween starts from here
    StepFrames(w, 1, kQuarter);
    EXPECT_EQ(starts, 1);
    StepFrames(w, 2, kQuarter);
    // Half of the way from 6 to 10 is 8. A start value read at creation would have been 0 and
    // given 5.
    EXPECT_FLOAT_EQ(x.v, 8.0f);
}

// --- Targets and worlds ----------------------------------------------------------------------

TEST(TweenLifetime, DestroyedTargetEndsItsTweensSilently) {
    World w;
    GameObject* fish = w.CreateObject("fish");
    Transform* t = fish->GetTransform();
    Value other;
    int ends = 0, updates = 0;
    // Both endings feed one counter, so the later check for 0 covers completion and kill together.
    Tween move = Tweens::Move(t, {5.0f, 5.0f}, 1.0f).OnComplete([&] { ++ends; }).OnKill([&] { ++ends; });
    Tween generic = Tweens::To(t, other.Get(), other.Set(), 1.0f, 1.0f).OnUpdate([&] { ++updates; });
    auto seq = Tweens::NewSequence();
    Value still;
    // One child belongs to the doomed object, the other has no target. The sequence itself has no
    // target either, so it outlives the first child.
    seq.Append(Tweens::Scale(t, 3.0f, 1.0f)).Join(Linear(still, 1.0f, 1.0f));
    StepFrames(w, 1, kQuarter);

    w.Destroy(fish);
    StepFrames(w, 1, kQuarter);  // the object lives to the end of this frame
    // The tween could still update in the frame in which the object was destroyed; only updates
    // after that frame count against it.
    updates = 0;
    StepFrames(w, 1, kQuarter);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(generic.IsActive());
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(updates, 0);
    // The one left is the sequence. Its children are run by it and are not counted as top-level
    // tweens.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // The sequence keeps playing what is left of it.
    EXPECT_TRUE(seq.IsActive());
    EXPECT_FLOAT_EQ(still.v, 0.75f);
    StepFrames(w, 2, kQuarter);
    EXPECT_FALSE(seq.IsActive());
}

TEST(TweenLifetime, HandlesOutliveTheirWorldAndANewWorldHasItsOwnTweens) {
    Tween kept;
    Value x;
    {
        World w;
        kept = Linear(x, 1.0f, 1.0f);
        StepFrames(w, 1, kQuarter);
    }
    EXPECT_FALSE(kept.IsActive());
    // The handle still shares the dead tween's state, so the call is legal, but it must not write:
    // x keeps the 0.25 it had when the world went away.
    kept.Complete();
    EXPECT_FLOAT_EQ(x.v, 0.25f);

    World w2;
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Linear(x, 0.0f, 0.5f);
    StepFrames(w2, 2, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 0.0f);
}

TEST(TweenLifetime, MissingTransformOrNoWorldLogsAndGivesAnEmptyHandle) {
    LogCapture logs;
    // There is no world yet in this test. The missing transform is reported by its own warning,
    // apart from the missing world checked below.
    Tween t = Tweens::Move(nullptr, {1.0f, 1.0f}, 1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Move on a missing transform"));

    Value x;
    Tween orphan = Linear(x, 1.0f, 1.0f);  // no world at all
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no world"));
}

// --- Sequences -------------------------------------------------------------------------------

TEST(TweenSequence, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    World w;
    Value a, b, c;
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    // Resulting timeline: a runs 0 to 1, b joins at 0, the interval ends at 1.5 where the callback
    // sits, the second a tween runs 1.5 to 2, and c is inserted at 0.25 to 0.75. The insertions
    // lie inside the timeline, so the length stays 2.
    seq.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { log.push_back("a done"); }))
        .Join(Linear(b, 1.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("1.5"); })
        .Append(Linear(a, 0.0f, 0.5f))  // starts from where the first one ended
        .Insert(0.25f, Linear(c, 1.0f, 0.5f))
        .InsertCallback(0.75f, [&] { log.push_back("0.75"); })
        .OnComplete([&] { log.push_back("seq done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);

    StepFrames(w, 2, kQuarter);  // 0.5 s
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    EXPECT_FLOAT_EQ(b.v, 1.0f);
    // c started at 0.25 s and lasts 0.5 s, so at 0.5 s it is half way.
    EXPECT_FLOAT_EQ(c.v, 0.5f);
    EXPECT_TRUE(log.empty());
    StepFrames(w, 2, kQuarter);  // 1.0 s
    EXPECT_EQ(log, (std::vector<std::string>{"0.75", "a done"}));
    EXPECT_FLOAT_EQ(c.v, 1.0f);
    StepFrames(w, 3, kQuarter);  // 1.75 s
    EXPECT_EQ(log.size(), 3u);
    // At 1.75 s the second tween is half way from 1 to 0. Its start value is read at 1.5 s, after
    // the first one has ended, not when the sequence was built.
    EXPECT_FLOAT_EQ(a.v, 0.5f);
    StepFrames(w, 1, kQuarter);  // 2.0 s
    EXPECT_FLOAT_EQ(a.v, 0.0f);
    EXPECT_EQ(log.back(), "seq done");
    EXPECT_FALSE(seq.IsActive());
}

TEST(TweenSequence, BigStepsStillRunEveryChildInOrder) {
    World w;
    Value x;
    std::vector<std::string> log;
    auto seq = Tweens::NewSequence();
    // One step of 1 s passes the whole 0.5 s timeline. The end of the first tween, the callback
    // and the start of the second all fall at 0.25 s, and they must run in the order they were
    // added. The logged values prove that x reached 5 before the second tween read its start.
    seq.Append(Linear(x, 5.0f, 0.25f).OnComplete([&] { log.push_back("up " + std::to_string(x.v)); }))
        .AppendCallback([&] { log.push_back("mid"); })
        .Append(Linear(x, 2.0f, 0.25f).OnStart([&] { log.push_back("down from " + std::to_string(x.v)); }));
    StepFrames(w, 1, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"up 5.000000", "mid", "down from 5.000000"}));
    EXPECT_FLOAT_EQ(x.v, 2.0f);
}

TEST(TweenSequence, PrependNestingAndLoops) {
    World w;
    Value x, y;
    int pings = 0;
    auto inner = Tweens::NewSequence();
    inner.Append(Linear(x, 1.0f, 0.5f)).AppendCallback([&] { ++pings; });
    auto outer = Tweens::NewSequence();
    // The inner sequence is filled before it is appended, so its length of 0.5 s is known here.
    // The prepended interval moves everything later: x runs 0.25 to 0.75 and y 0.75 to 1.25,
    // giving 1.25 s a loop.
    outer.Append(inner).Append(Linear(y, 1.0f, 0.5f)).PrependInterval(0.25f).SetLoops(2);
    EXPECT_FLOAT_EQ(outer.Duration(false), 1.25f);
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);

    StepFrames(w, 2, kQuarter);  // 0.5: x half way
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    StepFrames(w, 3, kQuarter);  // 1.25: first loop over
    EXPECT_EQ(pings, 1);
    StepFrames(w, 1, kQuarter);  // 1.5: second loop rewound to its start
    // At 1.5 s the second loop is at 0.25 s, where x is just about to start. Both values must be
    // rewound, y included, although its turn is still to come.
    EXPECT_FLOAT_EQ(x.v, 0.0f);
    EXPECT_FLOAT_EQ(y.v, 0.0f);
    StepFrames(w, 4, kQuarter);
    EXPECT_EQ(pings, 2);
    EXPECT_FLOAT_EQ(y.v, 1.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST(TweenSequence, YoyoPlaysBackwards) {
    World w;
    Value x;
    auto seq = Tweens::NewSequence();
    // The way back mirrors the timeline, not just each child: 1.25 s shows the state at 0.75 s,
    // where x is half way, and the interval is passed last.
    seq.AppendInterval(0.5f).Append(Linear(x, 1.0f, 0.5f)).SetLoops(2, LoopType::Yoyo);
    StepFrames(w, 4, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    StepFrames(w, 1, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 0.5f);
    StepFrames(w, 3, kQuarter);
    EXPECT_FLOAT_EQ(x.v, 0.0f);
}

TEST(TweenSequence, RefusesPlayingTweensAndLateAdditions) {
    World w;
    Value x, y;
    LogCapture logs;
    Tween playing = Linear(x, 1.0f, 1.0f);
    StepFrames(w, 1, kQuarter);
    auto seq = Tweens::NewSequence();
    // The refused tween is left as it was and the timeline does not grow, so the sequence still
    // has length 0.
    seq.Append(playing);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "already playing"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);

    // The interval gives the sequence a length, so after one frame it has started but not
    // finished, which is the state the late Append needs.
    seq.AppendInterval(1.0f);
    StepFrames(w, 1, kQuarter);
    seq.Append(Linear(y, 1.0f, 1.0f));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "has already started"));
    // The sequence converts to a plain tween handle on the same state, which is how it can be
    // offered to itself.
    seq.Append(seq);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "cannot contain itself"));

    // Control calls on a child are the sequence's business.
    auto other = Tweens::NewSequence();
    Tween child = Linear(y, 1.0f, 1.0f);
    other.Append(child);
    child.Kill();
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "inside a sequence"));
}

TEST(TweenSequence, KillAndCompleteReachTheChildren) {
    World w;
    Value x, y;
    int childCompletes = 0, calls = 0;
    auto seq = Tweens::NewSequence();
    Tween child = Linear(x, 1.0f, 1.0f).OnComplete([&] { ++childCompletes; });
    seq.Append(child).AppendCallback([&] { ++calls; }).Append(Linear(y, 2.0f, 1.0f));
    StepFrames(w, 1, kQuarter);
    // The first child is a quarter through and the second has not started. The jump must start and
    // finish both, so that each end value is written, while the children's callbacks and the one
    // on the timeline stay quiet.
    seq.Complete(false);
    EXPECT_FLOAT_EQ(x.v, 1.0f);
    EXPECT_FLOAT_EQ(y.v, 2.0f);
    EXPECT_EQ(childCompletes, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(child.IsActive());
}

// --- Easing ----------------------------------------------------------------------------------

TEST(TweenEase, StandardCurvesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float middle;
    };
    // One row for each curve; the assertion after the table stops the build when a curve is added
    // without one. An Out curve mirrors its In curve, so their middles add up to 1: InBack -0.0877
    // and OutBack 1.0877.
    const Case cases[] = {
        {Ease::Linear, 0.5f},        {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
        {Ease::InOutSine, 0.5f},     {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},     {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f},    {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f},    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
        {Ease::InOutQuint, 0.5f},    {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},
        {Ease::InOutExpo, 0.5f},     {Ease::InCirc, 0.1339746f},   {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},     {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},     {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
        {Ease::InOutElastic, 0.5f},  {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f},
        {Ease::InOutBounce, 0.5f},
    };
    static_assert(std::size(cases) == kEaseCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        // The ends are compared exactly, since a finished tween must land on its end value with no
        // rounding left. Input outside 0 to 1 is held at the nearer end.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.middle, 1e-5f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(c.ease, -1.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 2.0f), 1.0f);
    }
}

TEST(TweenEase, NamesInEverySpelling) {
    for (const char* name : {"OutCubic", "outCubic", "out-cubic", "out_cubic", "OUTCUBIC"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParseEase(name), Ease::OutCubic);
    }
    // Each curve's own name must parse back to it. The loop relies on the enum values running from
    // 0 to kEaseCount - 1 without gaps.
    for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(ParseEase(EaseName(static_cast<Ease>(i))), static_cast<Ease>(i));
    EXPECT_EQ(ParseEase("in-out-back"), Ease::InOutBack);

    LogCapture logs;
    EXPECT_EQ(EaseFromName("wobbly"), Ease::OutQuad);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "unknown ease \"wobbly\""));

    World w;
    Value x;
    Tweens::To(nullptr, x.Get(), x.Set(), 1.0f, 1.0f).SetEase("in-quad");
    StepFrames(w, 2, kQuarter);
    // Half way, InQuad gives 0.5 * 0.5 = 0.25. Had the name been ignored, the default OutQuad
    // would give 0.75.
    EXPECT_FLOAT_EQ(x.v, 0.25f);
}

// --- Transform shortcuts ------------------------------------------------------------------------

TEST(TweenTransform, RotationShortestWayOrFullDifference) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float middle, end;
    };
    // Shortest picks the smaller turn: 350 to 10 is +20 rather than -340, so it passes 360 and
    // ends at 370; 10 to 300 is -70 rather than +290, so it ends at -60. FullDifference keeps both
    // full turns of 720.
    const Case cases[] = {
        {"shortest across 0", 350.0f, 10.0f, RotateMode::Shortest, 360.0f, 370.0f},
        {"shortest backwards", 10.0f, 300.0f, RotateMode::Shortest, -25.0f, -60.0f},
        {"full difference", 0.0f, 720.0f, RotateMode::FullDifference, 360.0f, 720.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Transform* t = NewTransform(w, "gear");
        t->SetLocalRotation(c.from);
        Tweens::LocalRotate(t, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        StepFrames(w, 2, kQuarter);
        EXPECT_NEAR(t->LocalRotation(), c.middle, 1e-3f);
        StepFrames(w, 2, kQuarter);
        EXPECT_NEAR(t->LocalRotation(), c.end, 1e-3f);
        // The angle is not wrapped while it turns, so 370 is compared with 10 only after both are
        // normalized.
        EXPECT_NEAR(Mathf::NormalizeAngle(t->LocalRotation()), Mathf::NormalizeAngle(c.to), 1e-3f);
    }
}

TEST(TweenTransform, LocalAndAxisMovesAndScales) {
    World w;
    Transform* parent = NewTransform(w, "parent", {10.0f, 0.0f});
    Transform* t = w.CreateObject("child", parent)->GetTransform();
    Tweens::LocalMove(t, {2.0f, 2.0f}, 0.5f);
    Tweens::Scale(t, 3.0f, 0.5f);
    StepFrames(w, 2, kQuarter);
    ExpectVec(t->LocalPosition(), {2.0f, 2.0f});
    ExpectVec(t->Position(), {12.0f, 2.0f});
    ExpectVec(t->LocalScale(), {3.0f, 3.0f});

    // MoveX works on the world position and leaves y alone: the child ends at world x 0 under a
    // parent at 10, with y still 2. ScaleY likewise keeps the x scale of 3.
    Tweens::MoveX(t, 0.0f, 0.5f);
    Tweens::ScaleY(t, 1.0f, 0.5f);
    StepFrames(w, 2, kQuarter);
    ExpectVec(t->Position(), {0.0f, 2.0f});
    ExpectVec(t->LocalScale(), {3.0f, 1.0f});
}

TEST(TweenTransform, PunchesSwingAndReturnToTheStart) {
    World w;
    Transform* t = NewTransform(w, "coin", {2.0f, 3.0f});
    t->SetLocalScale({1.0f, 1.0f});
    t->SetLocalRotation(15.0f);
    Tweens::PunchPosition(t, {1.0f, 0.0f}, 0.5f, 10, 1.0f);
    Tweens::PunchScale(t, {0.3f, 0.3f}, 0.5f, 4, 0.0f);
    Tweens::PunchRotation(t, 20.0f, 0.5f, 3, 1.0f);
    float maxX = 0.0f, minScale = 10.0f, maxScale = 0.0f;
    // 40 frames of 1/80 s cover the 0.5 s of the punches in steps fine enough to catch the peaks.
    for (int i = 0; i < 40; ++i) {
        StepFrames(w, 1, 1.0 / 80.0);
        maxX = std::max(maxX, t->Position().x - 2.0f);
        minScale = std::min(minScale, t->LocalScale().x);
        maxScale = std::max(maxScale, t->LocalScale().x);
    }
    EXPECT_GT(maxX, 0.9f);
    EXPECT_LE(maxX, 1.0f + 1e-4f);
    EXPECT_GT(maxScale, 1.25f);
    EXPECT_GE(minScale, 1.0f - 1e-4f);  // elasticity 0: never smaller than at the start
    // 1/80 is not exact in binary, so the summed time may fall a hair short of 0.5 s; one more
    // frame makes sure that all three have ended.
    StepFrames(w, 1);
    ExpectVec(t->Position(), {2.0f, 3.0f});
    ExpectVec(t->LocalScale(), {1.0f, 1.0f});
    EXPECT_NEAR(t->LocalRotation(), 15.0f, 1e-4f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenTransform, ShakesStayWithinStrengthAndEndAtRest) {
    World w;
    // A fixed seed gives the same shake on each run, so the limits below do not pass or fail by
    // chance.
    Random::InitState(7);
    Transform* t = NewTransform(w, "caption", {1.0f, 1.0f});
    Tweens::ShakePosition(t, 1.0f, 0.5f, 12, 90.0f, true);
    Tweens::ShakeRotation(t, 1.0f, 30.0f);
    float furthest = 0.0f;
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        StepFrames(w, 1);
        const float d = Vec2::Distance(t->Position(), {1.0f, 1.0f});
        furthest = std::max(furthest, d);
        // Without this a shake that never moved would pass the limit checks.
        moved = moved || d > 0.05f;
        EXPECT_LE(std::fabs(t->LocalRotation()), 30.0f + 1e-3f);
    }
    EXPECT_TRUE(moved);
    // The strength of 0.5 may be reached on both axes at once, so the limit is the diagonal, about
    // 0.707.
    EXPECT_LE(furthest, 0.5f * std::sqrt(2.0f) + 1e-4f);
    StepFrames(w, 1);
    ExpectVec(t->Position(), {1.0f, 1.0f});
    EXPECT_NEAR(t->LocalRotation(), 0.0f, 1e-4f);
}

TEST(TweenGeneric, IntegerAndColourValues) {
    World w;
    int score = 100;
    int64_t money = 0;
    Color tint = Color::White();
    Tweens::To(nullptr, [&] { return score; }, [&](int v) { score = v; }, 200, 1.0f).SetEase(Ease::Linear);
    // Half way the exact value is 1.5, which is what makes the rounding rule visible. The braces
    // give the end value the getter's 64-bit type.
    Tweens::To(nullptr, [&] { return money; }, [&](int64_t v) { money = v; }, int64_t{3}, 1.0f).SetEase(Ease::Linear);
    Tweens::To(nullptr, [&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    StepFrames(w, 2, kQuarter);
    EXPECT_EQ(score, 150);
    EXPECT_EQ(money, 2);  // integers round half away from zero
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    StepFrames(w, 2, kQuarter);
    EXPECT_EQ(score, 200);
    EXPECT_EQ(money, 3);
    EXPECT_EQ(tint, Color::Clear());
}

TEST(TweenGeneric, DelayedCallRepeatsWithLoops) {
    World w;
    int calls = 0;
    // Each loop lasts 0.25 s and the function runs at the end of each: at 0.25, 0.5 and 0.75 s.
    // The frames after that add nothing.
    Tween t = Tweens::DelayedCall(0.25f, [&] { ++calls; }).SetLoops(3);
    StepFrames(w, 2, kQuarter);
    EXPECT_EQ(calls, 2);
    StepFrames(w, 3, kQuarter);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(t.IsActive());

    int now = 0;
    // The 0 s rule applies end values at creation, but a delayed call has none to apply, so the
    // function waits for the next frame.
    Tweens::DelayedCall(0.0f, [&] { ++now; });
    EXPECT_EQ(now, 0);
    StepFrames(w, 1);
    EXPECT_EQ(now, 1);
}

}  // namespace
}  // namespace tp
