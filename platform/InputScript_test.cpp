#include <gtest/gtest.h>

#include "platform/InputScript.h"

namespace tp {
namespace {

TEST(InputScriptTest, BadLinesAreNamedByFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"0.5 tap\n", "s.txt:1: tap needs an object name"},
        {"# comment\n\n1 down 10\n", "s.txt:3: down needs two numbers X Y"},
        {"x tap A\n", "s.txt:1: the line must start with a time"},
        {"2 quit\n1 quit\n", "s.txt:2: times must not go backwards"},
        {"1 key home\n", "s.txt:1: the only key is 'back'"},
        {"1 jump\n", "s.txt:1: unknown action 'jump'"},
        {"1 pause -3\n", "s.txt:1: pause needs a number of seconds"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, "s.txt", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(InputScriptTest, ActionsRunWhenDueAndATapIsAPressThenARelease) {
    std::string error;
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
    for (int frame = 0; frame <= 40 && !runner.Finished(); ++frame) runner.Update(frame / 60.0);
    EXPECT_EQ(seen, (std::vector<std::string>{"p0 100,200", "p3 100,200", "p0 5,6", "back", "pause 20", "quit"}));
    EXPECT_EQ(runner.Failures(), 1);
}

}  // namespace
}  // namespace tp
