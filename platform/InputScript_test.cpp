/*
 * Checks the parser's error messages and the runner's order and timing, using hooks that record
 * their calls in local variables. The runner tests step a made-up clock at 60 frames per second up
 * to a frame cap, so a script that never finishes fails its expectations instead of hanging.
 * Expected frames follow from the script times: 0.1 s is frame 6.
 */
#include <gtest/gtest.h>

#include "platform/InputScript.h"

namespace tp {
namespace {

// Each text has one bad line, and the error must carry its number. Comments and blank lines count
// too, so in the second case the bad line is number 3.
TEST(InputScriptTest, BadLinesAreNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"0.5 tap\n", "s.txt:1: tap needs an object name"},
        {"# comment\n\n1 down 10\n", "s.txt:3: down needs two numbers X Y"},
        {"x tap A\n", "s.txt:1: the line must start with a time"},
        {"2 quit\n1 quit\n", "s.txt:2: times must not go backwards"},
        {"1 key home\n", "s.txt:1: a key is 'back', a letter or a digit"},
        {"1 key %\n", "s.txt:1: a key is 'back', a letter or a digit"},
        {"1 key\n", "s.txt:1: a key is 'back', a letter or a digit"},
        {"1 jump\n", "s.txt:1: unknown action 'jump'"},
        {"1 pause -3\n", "s.txt:1: pause needs a number of seconds"},
        {"1 pause nan\n", "s.txt:1: pause needs a number of seconds"},
        {"inf quit\n", "s.txt:1: the line must start with a time"},
        {"1e300 quit\n", "s.txt:1: the line must start with a time"},
        {"+nan quit\n", "s.txt:1: the line must start with a time"},
        {"1 down 1e9 5\n", "s.txt:1: down needs a position within"},
        {"1 move 5 nan\n", "s.txt:1: move needs two numbers X Y"},
        {"1 wait level 3\n", "s.txt:1: wait needs 'scene', 'load' or 'object'"},
        {"1 wait scene main -1\n", "s.txt:1: a wait's time-out"},
        {"1 wait object Gate inf\n", "s.txt:1: a wait's time-out"},
        {"999999 quit\n+2 quit\n", "s.txt:2: the script runs past"},
        {"1 close\n", "s.txt:1: the only thing to close is 'ad'"},
        {"1 close dialog\n", "s.txt:1: the only thing to close is 'ad'"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "s.txt", error)) << c.text;
        // A search rather than a comparison, because the parser adds the rest of the reason and
        // the quoted line after this part.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(InputScriptTest, ActionsRunWhenDueAndATapIsAPressThenARelease) {
    std::string error;
    // The first two lines are both due in frame 6. The tap's press goes out in frame 6, its
    // release in frame 7, and the down has to wait until frame 8.
    auto actions = ParseInputScript("0.1 tap Big Button\n0.1 down 5 6\n0.3 key back\n0.3 pause 20\n0.4 tap Nobody\n0.5 quit\n",
                                    "s", error);
    ASSERT_TRUE(actions) << error;
    std::vector<std::string> seen;
    InputScriptRunner::Hooks hooks;
    hooks.locate = [](const std::string& n) -> std::optional<Vec2> {
        if (n == "Big Button") return Vec2(100, 200);
        return std::nullopt;
    };
    hooks.pointer = [&](int phase, Vec2 p) {
        seen.push_back("p" + std::to_string(phase) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    };
    hooks.back = [&] { seen.push_back("back"); };
    hooks.pause = [&](double s) { seen.push_back("pause " + std::to_string(int(s))); };
    hooks.quit = [&] { seen.push_back("quit"); };
    InputScriptRunner runner(*actions, hooks);
    // 40 frames are about 0.67 s, enough for the last line at 0.5 s.
    for (int frame = 0; frame <= 40 && !runner.Finished(); ++frame) runner.Update(frame / 60.0);
    // Back and pause are both due in frame 18 and run in one call, in line order. The tap on
    // Nobody leaves no pointer event, and quit still runs after it.
    EXPECT_EQ(seen, (std::vector<std::string>{"p0 100,200", "p3 100,200", "p0 5,6", "back", "pause 20", "quit"}));
    EXPECT_EQ(runner.Failures(), 1);
}

TEST(InputScriptTest, KeysAreBackOrALetterOrDigitAnyCase) {
    std::string error;
    auto actions = ParseInputScript("0 key l\n+0.1 key K\n+0.1 key 7\n+0.1 key back\n", "s", error);
    ASSERT_TRUE(actions) << error;
    std::string seen;
    InputScriptRunner::Hooks hooks;
    hooks.key = [&](char k) { seen += k; };
    hooks.back = [&] { seen += "<back>"; };
    InputScriptRunner runner(*actions, hooks);
    for (int frame = 0; frame <= 40 && !runner.Finished(); ++frame) runner.Update(frame / 60.0);
    // The lower-case l arrives as L because the parser raises it, and back goes to its own hook
    // instead of the key hook.
    EXPECT_EQ(seen, "LK7<back>");
}

TEST(InputScriptTest, ClosingAnAdTapsTheSimulatedAdsCloseButtonAndFailsWithoutOne) {
    std::string error;
    auto actions = ParseInputScript("0.1 close ad\n0.2 close ad\n0.3 quit\n", "s", error);
    ASSERT_TRUE(actions) << error;
    std::vector<std::string> seen;
    bool adUp = true;
    InputScriptRunner::Hooks hooks;
    // Gives a position once. The close at 0.2 s then finds nothing, is counted as a failure and
    // sends no pointer event.
    hooks.adCloseButton = [&]() -> std::optional<Vec2> {
        if (!adUp) return std::nullopt;
        adUp = false;  // the tap closes it
        return Vec2(900, 1700);
    };
    hooks.pointer = [&](int phase, Vec2 p) {
        seen.push_back("p" + std::to_string(phase) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    };
    hooks.quit = [&] { seen.push_back("quit"); };
    InputScriptRunner runner(*actions, hooks);
    for (int frame = 0; frame <= 40 && !runner.Finished(); ++frame) runner.Update(frame / 60.0);
    // The release reuses the position stored at the press, so it arrives although the hook has no
    // ad to offer by then.
    EXPECT_EQ(seen, (std::vector<std::string>{"p0 900,1700", "p3 900,1700", "quit"}));
    EXPECT_EQ(runner.Failures(), 1) << "no ad on screen the second time";
}

TEST(InputScriptTest, TrailingCommentsAndRelativeTimes) {
    std::string error;
    // Relative times build on the line before, even when that one is relative itself: 1.0, then
    // 1.0 + 0.5 = 1.5, then 1.5 + 1 = 2.5.
    auto actions = ParseInputScript("1.0 tap Handle1          # press and release\n+0.5 key back\n+1 tap A#1 # name with a hash\n",
                                    "s", error);
    ASSERT_TRUE(actions) << error;
    ASSERT_EQ(actions->size(), 3u);
    // The blanks between the name and the '#' are trimmed off.
    EXPECT_EQ((*actions)[0].text, "Handle1");
    EXPECT_DOUBLE_EQ((*actions)[1].time, 1.5);
    EXPECT_DOUBLE_EQ((*actions)[2].time, 2.5);
    EXPECT_EQ((*actions)[2].text, "A#1");
}

// A wait holds the lines after it, which keep their distance to it; a wait that times out is a failure.
TEST(InputScriptTest, WaitsHoldLaterLinesUntilTheirConditionHolds) {
    std::string error;
    // As written, the lines fall at 0, 1, 1, 1 and 1.5 s; the waits then push them back.
    auto actions = ParseInputScript(
        "0 wait load level_b 5\n+1 key back\n+0 wait scene level_b\n+0 wait object Gate 2\n+0.5 quit\n", "s", error);
    ASSERT_TRUE(actions) << error;
    std::string scene = "level_b";  // already active, but "load" waits for a new load
    uint64_t loads = 1;
    bool gate = false;
    std::vector<std::pair<std::string, int>> seen;  // what ran, at which frame
    // Declared outside the loop because the back and quit hooks record its current value by
    // reference.
    int frame = 0;
    InputScriptRunner::Hooks hooks;
    hooks.activeScene = [&] { return scene; };
    hooks.sceneLoads = [&] { return loads; };
    hooks.locate = [&](const std::string& n) -> std::optional<Vec2> {
        if (gate && n == "Gate") return Vec2(1, 1);
        return std::nullopt;
    };
    hooks.back = [&] { seen.push_back({"back", frame}); };
    hooks.quit = [&] { seen.push_back({"quit", frame}); };
    InputScriptRunner runner(*actions, hooks);
    for (frame = 0; frame <= 600 && !runner.Finished(); ++frame) {
        // Raised before Update, so the runner sees the new load in frame 120, well within the
        // wait's 5 s.
        if (frame == 120) ++loads;  // level_b loads again after 2 s
        runner.Update(frame / 60.0);
    }
    // back 1 s after the load; the gate never shows, so its wait gives up after 2 s, then quit 0.5 s later.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "back");
    // The load wait ends at 2 s with a shift of 2, so the line at 1 s runs at 3 s, which is frame
    // 180.
    EXPECT_EQ(seen[0].second, 180);
    EXPECT_EQ(seen[1].first, "quit");
    // The scene wait holds at once, so the wait for Gate also begins in frame 180. It gives up at
    // 5 s, the shift becomes 5 - 1 = 4, and quit at 1.5 s runs at 5.5 s, frame 330.
    EXPECT_EQ(seen[1].second, 180 + 120 + 30);
    // Only the wait for Gate failed; the other two ended because their conditions held.
    EXPECT_EQ(runner.Failures(), 1);
    EXPECT_TRUE(runner.Finished());
}

}  // namespace
}  // namespace tp
