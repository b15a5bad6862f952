// The executable as a player or a bot starts it: options, the boot scene, scripts and exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/levels/ChapterListSettings.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace {

using RunResult = tp::test::CommandResult;

// Command lines are appended in place: GCC 12 reports false out-of-bounds copies for `std::string(...) + "..."`.
RunResult RunTidepin(const std::string& args) {
    std::string command = TIDEPIN_EXE;
    command += " ";
    command += args;
    return tp::test::RunCommand(command);
}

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
        {"--frames many", "--frames needs a number of frames, a whole number from 0"},
        {"--frames 99999999999999999999", "--frames needs a number of frames"},
        {"--seconds nan", "--seconds needs a number of seconds"},
        {"--seconds inf", "--seconds needs a number of seconds"},
        {"--seconds 1e999", "--seconds needs a number of seconds"},
        {"--seconds -2", "--seconds needs a number of seconds"},
        {"--seed 4294967296", "--seed needs a seed"},
        {"--seed -1", "--seed needs a seed"},
        {"--dpi 1e3", "--dpi needs a screen density"},
        {"--dpi 99999", "--dpi needs a screen density"},
        {"--fps 0", "--fps needs frames per second"},
        {"--screen 100", "--screen needs WIDTHxHEIGHT"},
        {"--screen 99999999999x1920", "--screen needs WIDTHxHEIGHT"},
        {"--screen 1080x", "--screen needs WIDTHxHEIGHT"},
        {"--data " + dir.Path() + " --input " + dir.Path(), "is a folder, not a file"},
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

TEST(TidepinExecutable, DataThatCannotStartTheGameExitsWithOneAndNamesTheFile) {
    struct Case {
        const char* what;
        const char* file;
        const char* content;  // nullptr: the file is removed
        const char* message;
    } cases[] = {
        {"no main settings", "resources/gamesettings.json", nullptr, "gamesettings.json) is missing or broken"},
        {"broken main settings", "resources/gamesettings.json", "{ \"Chapters\": ", "gamesettings.json) is missing or broken"},
        {"broken chapter list", "resources/chapterlistsettings.json", "[1, 2", "no levels to play"},
        {"an empty chapter list", "resources/chapterlistsettings.json", "{ \"Chapters\": [] }", "no levels to play"},
    };
    for (const Case& c : cases) {
        tp::test::TempDir data, save;
        std::filesystem::copy(tp::test::GameDataDir(), data.Path(), std::filesystem::copy_options::recursive);
        if (c.content)
            data.Write(c.file, c.content);
        else
            std::filesystem::remove(data.File(c.file));
        RunResult r = RunTidepin("--headless --seconds 20 --data " + data.Path() + " --save " + save.Path());
        EXPECT_EQ(r.code, 1) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string("tidepin: ")), std::string::npos) << c.what;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output;
        EXPECT_NE(r.output.find("the game cannot start"), std::string::npos) << c.what;
    }
}

// Damaged copies of the first level's data: the game logs what it cannot use, naming the file, and plays on
// (a scene it cannot build is tried once more, then the main menu follows); it never aborts.
TEST(TidepinExecutable, DamagedLevelDataIsLoggedByFileAndTheGamePlaysOn) {
    auto shipped = [](const std::string& file) {
        std::ifstream in(tp::test::GameDataDir() + "/" + file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto replaceAll = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    const std::string scene = "scenes/level_fluidtutor.json", drop = "resources/fluids/waterdrop.json";
    const std::string level = shipped(scene), water = shipped(drop);
    ASSERT_FALSE(level.empty());
    ASSERT_FALSE(water.empty());
    struct Case {
        const char* what;
        std::string file;
        std::string content;  // "" for a folder in the file's place
        const char* named;    // what the log names
        bool toMenu = false;  // a scene that cannot be built: tried again, then the main menu
    } cases[] = {
        {"a level scene cut in half", scene, level.substr(0, level.size() / 2), "level_fluidtutor", true},
        {"a folder in the level scene's place", scene, "", "level_fluidtutor", true},
        {"numbers out of range", scene,
         replaceAll(replaceAll(level, "\"radius\": 0.45", "\"radius\": -5"), "\"orthographicSize\": 8", "\"orthographicSize\": -1e30"),
         "level_fluidtutor"},
        {"a number no double holds", scene, replaceAll(level, "\"radius\": 0.45", "\"radius\": 1e999"), "level_fluidtutor", true},
        {"values of the wrong type", scene, replaceAll(level, "\"radius\": 0.45", "\"radius\": \"wide\""), "level_fluidtutor"},
        {"a drop template cut short", drop, water.substr(0, water.size() / 3), "waterdrop"},
        {"a drop of negative size and mass", drop,
         replaceAll(replaceAll(water, "\"radius\": 0.4", "\"radius\": -4"), "\"mass\": 0.1", "\"mass\": -1e38"), "waterdrop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tp::test::TempDir data, save;
        // A data folder over the shipped one: only the damaged file is its own.
        data.Write("basedata.json", "{ \"path\": \"" + tp::test::GameDataDir() + "\" }");
        if (c.content.empty())
            std::filesystem::create_directories(data.File(c.file));
        else
            data.Write(c.file, c.content);
        RunResult r = RunTidepin("--headless --seconds 12 --data " + data.Path() + " --save " + save.Path());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find("stopped after"), std::string::npos) << "the run played to its end\n" << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("scene level_fluidtutor failed again, back to the main menu") != std::string::npos, c.toMenu)
            << r.output;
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

/// One scene load of a run and the log lines up to the next load: an attempt at a level.
struct Attempt {
    std::string scene;
    std::string lines;
    bool lost = false;
};

std::vector<Attempt> Attempts(const std::string& log) {
    const std::string load = "Load Scene: ";
    std::vector<Attempt> out;
    size_t at = 0;
    while (at < log.size()) {
        size_t end = log.find('\n', at);
        if (end == std::string::npos) end = log.size();
        std::string line = log.substr(at, end - at);
        if (line.rfind(load, 0) == 0) out.push_back({line.substr(load.size()), "", false});
        if (!out.empty()) {
            out.back().lines += line + "\n";
            out.back().lost = out.back().lost || line == "GAME MANAGER: Scene Complete! result: False";
        }
        at = end + 1;
    }
    return out;
}

TEST(TidepinExecutable, AScriptPlaysEveryShippedLevel) {
    tp::test::TempDir save;
    std::string args = "--headless --input ";
    args += TP_SOURCE_DIR;
    args += "/tests/data/input/play_through.txt --save " + save.Path() + " --log " + save.File("run.log");
    RunResult r = RunTidepin(args);
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    const int levels = LevelCount(tp::test::GameDataDir());
    ASSERT_GT(levels, 0);
    // One line per won level (a level that ends on the level-complete panel goes on from its button). The
    // flappy game has no finish and is only ever lost; the endless pixel run ends in the leaderboard.
    const int unwinnable = LevelsNamed(tp::test::GameDataDir(), "flappy") + LevelsNamed(tp::test::GameDataDir(), "flappypix_endless");
    EXPECT_EQ(tp::test::CountOf(r.output, "\nHey!\n"), levels - unwinnable);
    EXPECT_EQ(tp::test::CountOf(r.output, "Load Scene: level_buttons"), 0) << "the shipped game holds no test level";

    // Every level that can be lost is lost once on the way, in chapter order, and its panel loads it again
    // (pixel flappy plays a lost run again in its scene, below).
    const std::vector<Attempt> attempts = Attempts(r.output);
    std::vector<std::string> lost;
    for (const Attempt& a : attempts)
        if (a.lost) lost.push_back(a.scene);
    const std::vector<std::string> expectedLost = {
        "level_fluidtutor", "level_hogpipe", "level_hoglava", "level_choice", "level_quiz", "level_slidervalve",
        "chatmaster", "level_stepfish", "level_dangerfugu", "level_piraniacross", "level_arbalet", "level_keyarc",
        "level_librabubble", "level_mask", "level_maskold", "level_piraniawaterlava", "level_dangershark",
        "level_boatcrash", "level_boatcrash2", "level_fieldcross", "level_sharkmeat", "level_sharkmeatold",
        "level_smartpirania", "level_twopirania_key", "level_twopirania_nomask", "flappy"};
    EXPECT_EQ(lost, expectedLost);
    for (size_t i = 0; i + 1 < attempts.size(); ++i) {
        if (attempts[i].lost && attempts[i].scene != "flappy") {
            EXPECT_EQ(attempts[i + 1].scene, attempts[i].scene) << "a loss plays the level again";
        }
    }

    // How the fish chapter and the gate valve are lost, from the lost attempt's own lines.
    struct Loss {
        const char* scene;
        const char* says;
        const char* never;  // a line that would mean another way of losing, or nullptr
        const char* why;
    } losses[] = {
        {"level_fluidtutor", "Death!", nullptr, "lava on the fish"},
        {"level_hogpipe", "Fail!", "Death: ", "the running pump sucks the hero in; no hog falls on it"},
        {"level_hoglava", "Death: Lava_drop", nullptr, "the lava flows out of its tank onto the hero"},
        {"level_slidervalve", "UIMANAGER: State Changed: GameOver", nullptr, "a final level ends on the game-over panel"},
    };
    for (const Loss& l : losses) {
        SCOPED_TRACE(std::string(l.scene) + ": " + l.why);
        auto it = std::find_if(attempts.begin(), attempts.end(), [&](const Attempt& a) { return a.lost && a.scene == l.scene; });
        ASSERT_NE(it, attempts.end());
        EXPECT_NE(it->lines.find(l.says), std::string::npos) << Tail(it->lines);
        if (l.never) {
            EXPECT_EQ(it->lines.find(l.never), std::string::npos) << Tail(it->lines);
        }
    }
    // The first pixel flappy level loses its hearts once and is played again in its scene, to the finish.
    auto pixel = std::find_if(attempts.begin(), attempts.end(), [](const Attempt& a) { return a.scene == "flappypix"; });
    ASSERT_NE(pixel, attempts.end());
    EXPECT_EQ(tp::test::CountOf(pixel->lines, "LEVEL PROCESSOR FLAPPY: On Death Fish!"), 1) << Tail(pixel->lines);
    EXPECT_EQ(tp::test::CountOf(pixel->lines, "LEVEL PROCESSOR FLAPPY: Start Game!"), 2) << Tail(pixel->lines);
    EXPECT_EQ(tp::test::CountOf(pixel->lines, "\nHey!\n"), 1) << Tail(pixel->lines);

    tp::Preferences::Close();  // nothing another test left in memory may leak into what is read
    ASSERT_TRUE(tp::Preferences::Open(save.Path()));
    EXPECT_EQ(tp::Preferences::GetInt("user_level"), levels - 1);  // the last level, played again
    tp::Preferences::Close();
}

TEST(TidepinExecutable, TheLevelListStartsAPassedLevelWhoseChapterEndsOnTheLeaderboard) {
    tp::test::TempDir dir;
    // Run in the temporary folder: the script's screenshots land there.
    std::string command = "cd " + dir.Path() + " && ";
    command += TIDEPIN_EXE;
    command += " --headless --input ";
    command += TP_SOURCE_DIR;
    command += "/tests/data/input/level_list_leaderboard.txt --save " + dir.File("save");
    RunResult r = tp::test::RunCommand(command);
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    EXPECT_EQ(tp::test::CountOf(r.output, "UIMANAGER: State Changed: LevelLeaderboard"), 2) << "both wins of the chapter's end";
    EXPECT_EQ(tp::test::CountOf(r.output, "UIMANAGER: State Changed: StartMenu"), 1) << "home from the first leaderboard";
    EXPECT_EQ(tp::test::CountOf(r.output, "Load Scene: level_hoglava"), 2) << "started again from the level list";
    EXPECT_EQ(tp::test::CountOf(r.output, "PLay Show leader"), 1) << "the second visit rolls the table";
    EXPECT_NE(r.output.find("Load Scene: level_choice"), std::string::npos) << "and the flow goes on";
    for (const char* shot : {"main_menu.png", "options.png", "level_list.png", "leaderboard_offer.png", "leaderboard_roll.png"})
        EXPECT_TRUE(std::filesystem::exists(dir.File(shot))) << shot;
    tp::Preferences::Close();
    ASSERT_TRUE(tp::Preferences::Open(dir.File("save")));
    EXPECT_GT(std::stoll(tp::Preferences::GetString("user_score", "0")), 0) << "the coins became score";
    tp::Preferences::Close();
}

TEST(TidepinExecutable, WithSimulatedAdsAScriptWatchesARewardedAdForDoubleCoinsAndSkipsALevel) {
    tp::test::TempDir save;
    std::string args = "--headless --fake-ads --input ";
    args += TP_SOURCE_DIR;
    args += "/tests/data/input/simulated_ads.txt --save " + save.Path();
    RunResult r = RunTidepin(args);
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    EXPECT_EQ(tp::test::CountOf(r.output, "UI ADS BUBBLE: double coins: "), 1) << "the bubble's reward was paid";
    EXPECT_GE(tp::test::CountOf(r.output, "ADS MANAGER: Interstitial watched!"), 4) << "one after each won level from the third";
    // The scissors level was skipped: it was not won by play, and the next level loaded.
    EXPECT_NE(r.output.find("Load Scene: painter"), std::string::npos);
    EXPECT_EQ(tp::test::CountOf(r.output, "no simulated ad on screen to close"), 0);
}

TEST(TidepinExecutable, TheTestGameScriptWinsEveryTestLevel) {
    tp::test::TempDir save;
    std::string command = TIDEPIN_TEST_EXE;
    command += " --headless --data " + tp::test::TestGameDataDir() + " --input " + tp::test::TestDataDir() +
               "/input/play_test_chapters.txt --save " + save.Path();
    RunResult r = tp::test::RunCommand(command);
    ASSERT_EQ(r.code, 0) << Tail(r.output);
    const int levels = LevelCount(tp::test::TestGameDataDir());
    EXPECT_EQ(levels, 4);
    EXPECT_EQ(tp::test::CountOf(r.output, "GAME MANAGER: Level Complete!"), levels);
    EXPECT_EQ(tp::test::CountOf(r.output, "Load Scene: level_fluidtutor"), 0) << "the test game holds only its own chapters";
    ASSERT_TRUE(tp::Preferences::Open(save.Path()));
    // One per won level, then the in-level bar of the last level, played again, names its chapter.
    EXPECT_EQ(tp::Preferences::GetInt("user_chapter"), 1);
    tp::Preferences::Close();
}

}  // namespace

namespace {

// The developer tools as a developer meets them: a development run opens the debug panel with a
// long press in the top right corner and writes a screenshot on L; a release run does neither.
TEST(TidepinExecutable, ADevelopmentRunOpensTheDebugPanelAndTakesScreenshotsAReleaseRunDoesNot) {
    for (bool development : {true, false}) {
        tp::test::TempDir save;
        std::string script = save.Write("dev.txt",
                                        "+0 wait load level_fluidtutor 30\n"
                                        "+0.5 down 1000 1760\n"
                                        "+1.5 up 1000 1760\n"
                                        "+0.2 wait object btnOpenLevels 1\n"
                                        "+0.2 key L\n"
                                        "+0.5 quit\n");
        std::string args = "--headless --input " + script + " --save " + save.Path();
        if (development) args += " --development";
        RunResult r = RunTidepin(args);
        const std::string shots = save.File("screenshots");
        std::error_code ec;
        int pngs = 0;
        for (const auto& e : std::filesystem::directory_iterator(shots, ec))
            if (e.path().extension() == ".png") ++pngs;
        if (development) {
            EXPECT_EQ(r.code, 0) << r.output;
            EXPECT_NE(r.output.find("LONG PRESS DOWN!"), std::string::npos) << r.output;
            EXPECT_NE(r.output.find("Wrote screenshot " + shots + "/level_fluidtutor_"), std::string::npos) << r.output;
            EXPECT_EQ(pngs, 1);
        } else {
            // The panel's button never shows: the wait times out.
            EXPECT_EQ(r.code, 3) << r.output;
            EXPECT_EQ(r.output.find("LONG PRESS DOWN!"), std::string::npos) << r.output;
            EXPECT_EQ(pngs, 0);
        }
    }
}

bool SameBytes(const std::string& a, const std::string& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::string da((std::istreambuf_iterator<char>(fa)), {}), db((std::istreambuf_iterator<char>(fb)), {});
    return da == db;
}

// The interface tour a developer looks at, run as a player would, in both languages: every panel it photographs is
// reached, and the Russian run shows other texts than the English one.
TEST(TidepinExecutable, TheInterfaceTourReachesEveryPanelInBothLanguages) {
    const char* shots[] = {"01_loading",      "02_first_level", "03_in_level_counter", "04_leaderboard",
                           "05_loading_next", "06_fail_panel",  "07_quiz_buttons",     "08_fail_on_final",
                           "09_game_over",    "10_level_complete"};
    tp::test::TempDir english, russian;
    for (auto* dir : {&english, &russian}) {
        std::string command = "cd " + dir->Path() + " && " + TIDEPIN_EXE;
        command += " --headless --input ";
        command += TP_SOURCE_DIR;
        command += "/tests/data/input/interface_tour.txt --save " + dir->File("save");
        if (dir == &russian) command += " --language Russian";
        RunResult r = tp::test::RunCommand(command);
        ASSERT_EQ(r.code, 0) << Tail(r.output);
        EXPECT_NE(r.output.find("UIMANAGER: State Changed: GameOver"), std::string::npos) << Tail(r.output);
        for (const char* shot : shots)
            EXPECT_TRUE(std::filesystem::exists(dir->File(std::string("tour_") + shot + ".png"))) << shot;
    }
    for (const char* panel : {"04_leaderboard", "06_fail_panel", "07_quiz_buttons", "09_game_over", "10_level_complete"}) {
        std::string name = std::string("tour_") + panel + ".png";
        EXPECT_FALSE(SameBytes(english.File(name), russian.File(name))) << panel << " shows the same texts in both languages";
    }
}

}  // namespace
