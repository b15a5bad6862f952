// Platform services: the main-thread queue, application pauses, the random source and the log.
#include <gtest/gtest.h>

#include <thread>

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The counters need no lock because the posted actions are expected to run one after another on
// the main thread, inside Step. They hold references to locals, so they must run before the test
// returns.
TEST(PlatformTest, ActionsPostedFromOtherThreadsRunAtTheNextFrameOnTheMainThread) {
    World w;
    std::thread::id mainId = std::this_thread::get_id();
    int ran = 0;
    bool onMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                Application::PostToMainThread([&] {
                    ++ran;
                    onMain = onMain && std::this_thread::get_id() == mainId;
                });
        });
    for (auto& t : threads) t.join();
    // All 400 posts are done once the threads have joined, so a zero here shows that posting alone
    // runs nothing.
    EXPECT_EQ(ran, 0);
    w.Step(0.016);
    EXPECT_EQ(ran, 400);
    EXPECT_TRUE(onMain);
}

TEST(PlatformTest, PauseNotifiesBothWaysAndAdvancesOnlyRealTime) {
    World w;
    struct Watcher : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* watcher = w.CreateObject("W")->AddComponent<Watcher>();
    w.Step(0.5);
    w.Pause(20);
    // One Pause call delivers both notifications, pause first and resume second, before it
    // returns.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(w.LastPauseSeconds(), 20);
    // The 0.5 s step and the 20 s pause add up to 20.5 s of real time, while game time keeps just
    // the step.
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 20.5);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0.5);
}

TEST(PlatformTest, RandomRangesAndSeeding) {
    Random::InitState(7);
    std::vector<float> first;
    bool sawTop = false, sawBottom = false;
    for (int i = 0; i < 20000; ++i) {
        int k = Random::Range(0, 3);
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 3);  // the top is excluded
        float f = Random::Range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        if (Random::Range(0, 2) == 1) sawTop = true; else sawBottom = true;
        // The small margin allows for float rounding in the squared length.
        EXPECT_LE(Random::InsideUnitCircle().SqrLength(), 1.0f + 1e-6f);
        if (i < 5) first.push_back(f);
    }
    EXPECT_TRUE(sawTop && sawBottom);
    // An empty integer range returns its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    // The replay repeats the first loop's calls in the same order, because the draws share one
    // sequence and leaving one out could shift the floats that follow.
    for (float f : first) {
        Random::Range(0, 3);
        EXPECT_EQ(Random::Range(0.0f, 1.0f), f);  // same seed, same sequence
        Random::Range(0, 2);
        Random::InsideUnitCircle();
    }
    std::vector<int> v{1, 2, 3, 4, 5, 6};
    Random::Shuffle(v);
    // Sorting undoes the shuffle, so the comparison checks that no element was lost or duplicated,
    // not that the order changed.
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PlatformTest, LogFileReceivesLinesWithTheirLevel) {
    test::TempDir dir;
    ASSERT_TRUE(Log::SetFile(dir.File("game.log")));
    {
        // The capture keeps the warning off stderr, and the file must receive it all the same.
        LogCapture quiet;
        Log::Warning("PLATFORM TEST: careful");
    }
    // Ends file output before the text is read back, and keeps later log lines out of this file.
    Log::SetFile("");
    auto text = Resources::ReadFile(dir.File("game.log"));
    ASSERT_TRUE(text);
    // A substring search leaves room for other text around the level tag and message.
    EXPECT_NE(text->find("[warning] PLATFORM TEST: careful"), std::string::npos);
}

}  // namespace
}  // namespace tp
