// The executable as a player or a bot starts it: options, the boot scene, scripts and exit codes.
#include <gtest/gtest.h>

#include <string>

#include "core/levels/ChapterListSettings.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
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

/// How many levels the chapter list of a data folder holds.
int LevelCount(const std::string& dataDir) {
    tp::Resources::SetDataDir(dataDir);
    auto chapters = tp::Resources::Load<tp::ChapterListSettings>("chapterlistsettings");
    int n = chapters ? chapters->GetGameLevelsCount() : 0;
    tp::Resources::ClearCache();
    return n;
}

/// How many levels of the chapter list of a data folder have this name.
int LevelsNamed(const std::string& dataDir, const std::string& name) {
    tp::Resources::SetDataDir(dataDir);
    auto chapters = tp::Resources::Load<tp::ChapterListSettings>("chapterlistsettings");
    int n = 0;
    for (int i = 0; chapters && i < chapters->GetGameLevelsCount(); ++i) n += chapters->GetLevelInfo(i)->LevelName() == name;
    tp::Resources::ClearCache();
    return n;
}

std::string Tail(const std::string& text) { return text.substr(text.size() > 4000 ? text.size() - 4000 : 0); }

TEST(TidepinExecutable, AScriptPlaysEveryShippedLevel) {
    tp::test::TempDir save;
    std::string script = std::string(TP_SOURCE_DIR) + "/tests/data/input/play_through.txt";
    RunResult r = RunTidepin("--headless --input " + script + " --save " + save.Path() + " --log " + save.File("run.log"));
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    const int levels = LevelCount(tp::test::GameDataDir());
    ASSERT_GT(levels, 0);
    // Every level won once, but the flappy game: it has no finish and is only ever lost.
    EXPECT_EQ(tp::test::CountOf(r.output, "GAME MANAGER: Level Complete!"), levels - LevelsNamed(tp::test::GameDataDir(), "flappy"));
    EXPECT_EQ(tp::test::CountOf(r.output, "Load Scene: level_buttons"), 0) << "the shipped game holds no test level";
    ASSERT_TRUE(tp::Preferences::Open(save.Path()));
    EXPECT_EQ(tp::Preferences::GetInt("user_level"), levels - 1);  // the last level, played again
    tp::Preferences::Close();
}

TEST(TidepinExecutable, TheTestGameScriptWinsEveryTestLevel) {
    tp::test::TempDir save;
    std::string script = tp::test::TestDataDir() + "/input/play_test_chapters.txt";
    RunResult r = tp::test::RunCommand(std::string(TIDEPIN_TEST_EXE) + " --headless --data " + tp::test::TestGameDataDir() +
                                       " --input " + script + " --save " + save.Path());
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    const int levels = LevelCount(tp::test::TestGameDataDir());
    EXPECT_EQ(levels, 4);
    EXPECT_EQ(tp::test::CountOf(r.output, "GAME MANAGER: Level Complete!"), levels);
    EXPECT_EQ(tp::test::CountOf(r.output, "Load Scene: level_fluidtutor"), 0) << "the test game holds only its own chapters";
    ASSERT_TRUE(tp::Preferences::Open(save.Path()));
    EXPECT_EQ(tp::Preferences::GetInt("user_chapter"), levels) << "one per won level";
    tp::Preferences::Close();
}

}  // namespace
