// The executable as a player or a bot starts it: options, the boot scene, scripts and exit codes.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Preferences.h"
#include "tests/support/TestSupport.h"

namespace {

using RunResult = tp::test::CommandResult;

RunResult RunTidepin(const std::string& args) { return tp::test::RunCommand(std::string(TIDEPIN_EXE) + " " + args); }

TEST(TidepinExecutable, RunsAnEmptyBootSceneForTenFrames) {
    tp::test::TempDir data, save;
    data.Write("scenes/preloader.json", R"({ "objects": [] })");
    RunResult r = RunTidepin("--headless --frames 10 --data " + data.Path() + " --save " + save.Path());
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 10 frames"), std::string::npos) << r.output;
}

TEST(TidepinExecutable, BadOptionsAndScriptsExitWithTwoAndSayWhy) {
    tp::test::TempDir dir;
    dir.Write("scenes/preloader.json", R"({ "objects": [] })");
    std::string script = dir.Write("bad.txt", "0.5 tap A\n1.0 wiggle\n");
    struct Case {
        std::string args;
        std::string message;
    } cases[] = {
        {"--frames many", "--frames needs a whole number"},
        {"--screen 100", "--screen needs WIDTHxHEIGHT"},
        {"--bogus", "unknown option '--bogus'"},
        {"--fps", "--fps needs a value"},
        {"--data " + dir.Path() + " --input " + script, "bad.txt:2: unknown action 'wiggle'"},
        {"--data " + dir.Path() + " --input " + dir.File("missing.txt"), "cannot read the input script"},
    };
    for (auto& c : cases) {
        RunResult r = RunTidepin("--headless --save " + dir.File("save") + " " + c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

TEST(TidepinExecutable, ScriptedQuitStopsTheRun) {
    tp::test::TempDir dir;
    dir.Write("scenes/preloader.json", R"({ "objects": [] })");
    std::string script = dir.Write("quit.txt", "# stop after half a second\n0.5 quit\n");
    RunResult r = RunTidepin("--headless --fps 10 --data " + dir.Path() + " --save " + dir.File("save") + " --input " + script);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("stopped after 5 frames"), std::string::npos) << r.output;
}

}  // namespace


namespace {

TEST(TidepinExecutable, AScriptPlaysEveryShippedLevel) {
    tp::test::TempDir save;
    std::string script = std::string(TP_SOURCE_DIR) + "/tests/data/input/play_through.txt";
    RunResult r = RunTidepin("--headless --input " + script + " --save " + save.Path() + " --log " + save.File("run.log"));
    ASSERT_EQ(r.code, 0) << r.output.substr(r.output.size() > 4000 ? r.output.size() - 4000 : 0);
    // Every level of the shipped chapter list, each won once; but the flappy game, which has no
    // finish, is only ever lost.
    std::ifstream list(std::string(TP_SOURCE_DIR) + "/data/resources/chapterlistsettings.json");
    const nlohmann::json chapters = nlohmann::json::parse(list, nullptr, true, true).at("Chapters");
    int levels = 0, unwinnable = 0;
    for (const auto& chapter : chapters)
        for (const auto& level : chapter.at("Levels")) {
            ++levels;
            if (level.at("Name") == "flappy") ++unwinnable;
        }
    ASSERT_GT(levels, 0);
    EXPECT_EQ(tp::test::CountOf(r.output, "GAME MANAGER: Level Complete!"), levels - unwinnable);
    ASSERT_TRUE(tp::Preferences::Open(save.Path()));
    EXPECT_EQ(tp::Preferences::GetInt("user_level"), levels - 1);  // the last level, played again
    tp::Preferences::Close();
}

}  // namespace
