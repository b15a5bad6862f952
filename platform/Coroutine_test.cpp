// Timed sequences: the waits that fades, delayed fails and start-up steps are written with.
#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

struct Host : Component {
    std::vector<std::string> log;
    void Mark(const std::string& s) { log.push_back(s + "@" + std::to_string(Time::FrameCount())); }
};

Task WaitGame(Host* h, double s) {
    h->Mark("begin");
    co_await WaitForSeconds(s);
    h->Mark("end");
}

TEST(CoroutineTest, RunsAtOnceUpToTheFirstWaitAndResumesAfterTheWait) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    w.Step(0.1);  // frame 1
    h->StartCoroutine(WaitGame(h, 0.25));
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1"}));
    test::StepFrames(w, 2, 0.1);  // game time 0.2, 0.3: not yet 0.35
    EXPECT_EQ(h->log.size(), 1u);
    w.Step(0.1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin@1", "end@4"}));
}

TEST(CoroutineTest, AGameTimeWaitEndsOnTheFrameWhoseTimeReachesItsDeadline) {
    // Frame times that add up exactly (powers of two): the deadline is met on a frame, not between two.
    struct Case {
        double frame, wait;
        std::string end;  // started in frame 1
    } cases[] = {{0.125, 0.25, "end@3"}, {0.125, 0.375, "end@4"}, {0.25, 0.25, "end@2"}, {0.5, 2.0, "end@5"}};
    for (const Case& c : cases) {
        World w;
        auto* h = w.CreateObject("H")->AddComponent<Host>();
        w.Step(c.frame);  // frame 1
        h->StartCoroutine(WaitGame(h, c.wait));
        test::StepFrames(w, 5, c.frame);
        ASSERT_EQ(h->log.size(), 2u) << c.wait;
        EXPECT_EQ(h->log[1], c.end) << "a wait of " << c.wait << " s in frames of " << c.frame << " s";
    }
}

TEST(CoroutineTest, WaitShorterThanAFrameLastsOneFrame) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    w.Step(0.1);
    h->StartCoroutine(WaitGame(h, 0.0));
    EXPECT_EQ(h->log.size(), 1u);
    w.Step(0.1);
    EXPECT_EQ(h->log.back(), "end@2");
}

TEST(CoroutineTest, TimeScaleZeroFreezesGameWaitsButNotRealTimeWaits) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    bool realDone = false;
    auto real = [](bool* done) -> Task {
        co_await WaitForSecondsRealtime(0.5);
        *done = true;
    };
    h->StartCoroutine(WaitGame(h, 0.5));
    h->StartCoroutine(real(&realDone));
    Time::SetTimeScale(0.0f);
    test::StepSeconds(w, 2.0);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(h->log.size(), 1u);  // still waiting in game time
    Time::SetTimeScale(1.0f);
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(h->log.size(), 2u);
}

TEST(CoroutineTest, NestedSequencesAndConditionsCompose) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    bool flag = false;
    auto inner = [](Host* host) -> Task {
        host->Mark("inner");
        co_await NextFrame();
        host->Mark("inner-done");
    };
    auto outer = [&](Host* host) -> Task {
        co_await inner(host);
        co_await WaitUntil([&] { return flag; });
        host->Mark("flag");
        co_await WaitForEndOfFrame();
        host->Mark("eof");
    };
    CoroutineHandle handle = h->StartCoroutine(outer(h));
    test::StepFrames(w, 3);
    EXPECT_TRUE(handle.IsRunning());
    flag = true;
    w.Step(1.0 / 60);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(h->log, (std::vector<std::string>{"inner@0", "inner-done@1", "flag@4", "eof@4"}));

    // Awaiting another started sequence.
    CoroutineHandle first = h->StartCoroutine(WaitGame(h, 0.1));
    bool after = false;
    auto waiter = [&](CoroutineHandle other) -> Task {
        co_await WaitFor(other);
        after = true;
    };
    h->StartCoroutine(waiter(first));
    test::StepSeconds(w, 0.2);
    EXPECT_TRUE(after);
}

TEST(CoroutineTest, SequencesDieWithTheirOwnerOrWhenStopped) {
    World w;
    GameObject* go = w.CreateObject("H");
    auto* h = go->AddComponent<Host>();
    CoroutineHandle a = h->StartCoroutine(WaitGame(h, 1.0));
    CoroutineHandle b = h->StartCoroutine(WaitGame(h, 1.0));
    h->StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    go->SetActive(false);  // deactivation stops them
    EXPECT_FALSE(b.IsRunning());
    go->SetActive(true);
    CoroutineHandle c = h->StartCoroutine(WaitGame(h, 1.0));
    // A sequence that stops its own owner's sequences ends at its next wait, not mid-step.
    auto selfStop = [](Host* host) -> Task {
        host->StopAllCoroutines();
        host->Mark("after-stop");
        co_await NextFrame();
        host->Mark("never");
    };
    h->StartCoroutine(selfStop(h));
    EXPECT_FALSE(c.IsRunning());
    test::StepFrames(w, 2);
    EXPECT_TRUE(std::none_of(h->log.begin(), h->log.end(), [](auto& s) { return s.rfind("never", 0) == 0; }));
    // Destroying the owner takes a waiting sequence with it: it never resumes, so nothing freed is touched.
    auto resumed = std::make_shared<int>(0);
    auto outlives = [](std::shared_ptr<int> flag) -> Task {
        co_await WaitForSeconds(1.0);
        ++*flag;
    };
    CoroutineHandle d = h->StartCoroutine(outlives(resumed));
    w.Destroy(go);
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(*resumed, 0);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(resumed.use_count(), 1) << "the stopped sequence released what it held";
}

TEST(CoroutineTest, StoppingASuspendedSequenceReleasesWhatItsWaitHoldsExactlyOnce) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    auto token = std::make_shared<int>(1);
    auto inner = [](std::shared_ptr<int> t) -> Task {
        auto wait = WaitUntil([t] { return *t == 2; });  // named: see WaitRequest
        co_await wait;
    };
    auto outer = [&](std::shared_ptr<int> t) -> Task {
        auto wait = WaitUntil([t] { return false; });
        co_await wait;
    };
    auto nested = [&](std::shared_ptr<int> t) -> Task { co_await inner(t); };
    CoroutineHandle a = h->StartCoroutine(outer(token));
    CoroutineHandle b = h->StartCoroutine(nested(token));
    test::StepFrames(w, 2);
    EXPECT_GT(token.use_count(), 1);
    h->StopCoroutine(a);
    h->StopCoroutine(b);
    EXPECT_EQ(token.use_count(), 1);  // a double release would corrupt the count (and the heap)
}

#if defined(__clang__)
// Clang destroys a co_await expression's temporaries once, so there the condition may be written
// inside the co_await (GCC 12 needs it named first, see WaitRequest).
TEST(CoroutineTest, ClangReleasesAConditionWrittenInsideTheAwaitExactlyOnce) {
    World w;
    auto* h = w.CreateObject("H")->AddComponent<Host>();
    auto token = std::make_shared<int>(1);
    auto inline_ = [](std::shared_ptr<int> t) -> Task { co_await WaitUntil([t] { return *t == 2; }); };
    auto nested = [&](std::shared_ptr<int> t) -> Task { co_await inline_(t); };
    CoroutineHandle a = h->StartCoroutine(inline_(token));
    CoroutineHandle b = h->StartCoroutine(nested(token));
    test::StepFrames(w, 2);
    EXPECT_GT(token.use_count(), 1);
    h->StopCoroutine(a);
    h->StopCoroutine(b);
    EXPECT_EQ(token.use_count(), 1);  // a double release would corrupt the count (and the heap)
}
#endif

TEST(CoroutineTest, StartingOnAnInactiveObjectIsRefused) {
    World w;
    GameObject* go = w.CreateObject("H");
    auto* h = go->AddComponent<Host>();
    go->SetActive(false);
    LogCapture log;
    CoroutineHandle c = h->StartCoroutine(WaitGame(h, 1.0));
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
}

}  // namespace
}  // namespace tp
