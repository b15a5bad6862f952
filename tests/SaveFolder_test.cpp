// A finished save folder damaged one file at a time, and a play killed at random moments: the game
// always starts, logs each repair, keeps what it moved aside, and never moves the player back.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/FileManager.h"
#include "core/UserProgress.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {
namespace fs = std::filesystem;
using LS = UserProgress::eLevelState;

const std::string kScript = std::string(TP_SOURCE_DIR) + "/tests/data/input/play_through.txt";

test::CommandResult RunTidepin(const std::string& args) {
    // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + "..."`.
    std::string command = TIDEPIN_EXE;
    command += " --headless ";
    command += args;
    return test::RunCommand(command);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What a save folder holds of the player's progress, read as the game reads it.
struct Saved {
    bool levelFileReadable = false;
    std::vector<LS> states;
    int level = -1;
    int passed = 0;
    std::string money;
    std::string log;  // what opening the store said
};

Saved ReadSave(const fs::path& dir) {
    Saved s;
    UserProgress::UserLevelState record;
    {
        LogCapture quiet;
        s.levelFileReadable = FileManager::TryLoad((dir / "user_level_list").string(), record) ==
                              FileManager::LoadResult::Loaded;
    }
    s.states = record.LevelStateList;
    for (LS state : s.states) s.passed += state == LS::Passed;
    // Nothing held in memory by another test may leak in.
    Preferences::Close();
    LogCapture log;
    if (Preferences::Open(dir.string())) {
        s.level = Preferences::GetInt("user_level", -1);
        s.money = Preferences::GetString("user_money", "");
    }
    s.log = log.Joined();
    Preferences::Close();
    return s;
}

int CountCorrupt(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.rfind(prefix + ".corrupt-", 0) == 0 && !companion) ++n;
    }
    return n;
}

class SaveFolderTest : public ::testing::Test {
protected:
    // One finished play of every shipped level, then a coin balance saved on top of it.
    static void SetUpTestSuite() {
        s_finished = new test::TempDir();
        auto r = RunTidepin("--input " + kScript + " --save " + s_finished->Path());
        ASSERT_EQ(r.code, 0) << r.output.substr(r.output.size() > 3000 ? r.output.size() - 3000 : 0);
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(s_finished->Path()));
        Preferences::SetString("user_money", "750");
        Preferences::Close();
    }
    static void TearDownTestSuite() {
        delete s_finished;
        s_finished = nullptr;
    }
    static test::TempDir* s_finished;
};
test::TempDir* SaveFolderTest::s_finished = nullptr;

TEST_F(SaveFolderTest, EachDamagedFileIsRepairedFromTheOtherStoreAndThePlayerKeepsTheirPlace) {
    const Saved before = ReadSave(s_finished->Path());
    ASSERT_TRUE(before.levelFileReadable);
    ASSERT_GE(before.passed, 9);
    ASSERT_GE(before.level, 8);
    std::string garbage;
    for (int i = 0; i < 3000; ++i) garbage += static_cast<char>((i * 37 + 11) % 256);

    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
        const char* logged;      // the repair's log line
        const char* keptAside;   // the file kept beside the folder, or nullptr
        bool moneyKept;          // the coins live in the store only
    } cases[] = {
        {"level file emptied", [](const fs::path& d) { WriteFile(d / "user_level_list", ""); },
         "level states rebuilt from their copy", nullptr, true},
        {"level file deleted", [](const fs::path& d) { fs::remove(d / "user_level_list"); },
         "level states rebuilt from their copy", nullptr, true},
        {"level file cut in half",
         [](const fs::path& d) {
             std::string t = ReadFile(d / "user_level_list");
             WriteFile(d / "user_level_list", t.substr(0, t.size() / 2));
         },
         "level file is damaged; level states rebuilt from their copy", "user_level_list", true},
        {"level file garbage", [&](const fs::path& d) { WriteFile(d / "user_level_list", garbage); },
         "level file is damaged; level states rebuilt from their copy", "user_level_list", true},
        {"store deleted", [](const fs::path& d) { fs::remove(d / "prefs.db"); },
         "the preferences lost the player's place", nullptr, false},
        {"store garbage", [&](const fs::path& d) { WriteFile(d / "prefs.db", garbage); },
         "the preferences lost the player's place", "prefs.db", false},
        {"store cut in half",
         [](const fs::path& d) {
             std::string t = ReadFile(d / "prefs.db");
             WriteFile(d / "prefs.db", t.substr(0, t.size() / 2));
         },
         "the preferences lost the player's place", "prefs.db", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::copy(s_finished->Path(), dir.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        c.damage(dir.Path());

        auto r = RunTidepin("--frames 400 --save " + dir.Path());
        ASSERT_EQ(r.code, 0) << r.output;
        EXPECT_NE(r.output.find(c.logged), std::string::npos) << r.output;
        if (c.keptAside) {
            EXPECT_EQ(CountCorrupt(dir.Path(), c.keptAside), 1);
        }

        Saved after = ReadSave(dir.Path());
        EXPECT_TRUE(after.levelFileReadable);
        EXPECT_EQ(after.states, before.states) << "every level keeps its state";
        EXPECT_EQ(after.level, before.level) << "the player is where they were";
        if (c.moneyKept) {
            // Kept: the level played meanwhile may only have added to them (its coin counter pays as it runs).
            EXPECT_GE(std::stoll(after.money.empty() ? "0" : after.money), 750) << after.money;
        }
        // Repaired once: the next start finds nothing to repair.
        auto again = RunTidepin("--frames 30 --save " + dir.Path());
        EXPECT_EQ(again.code, 0);
        EXPECT_EQ(again.output.find("rebuilt"), std::string::npos) << again.output;
        EXPECT_EQ(again.output.find("lost the player's place"), std::string::npos) << again.output;
        EXPECT_EQ(again.output.find("damaged"), std::string::npos) << again.output;
    }
}

// Starts the play-through in a child and kills it `delay` after the start. Returns the log so far.
std::string PlayAndKill(const fs::path& save, std::chrono::microseconds delay) {
    const std::string log = (save / "run.log").string();
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(TIDEPIN_EXE, TIDEPIN_EXE, "--headless", "--input", kScript.c_str(), "--save", save.c_str(), "--log",
              log.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return ReadFile(log);
}

TEST(SaveFolderKillTest, AKillAtAnyMomentOfPlayLosesNothingThatWasSaved) {
    // Each round starts from a fresh folder and kills the play somewhere in its run (a full play takes
    // about a fifth of a second on a quiet machine); the seed is printed to replay a failure.
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayUs(2'000, 300'000);
    for (int round = 0; round < 12; ++round) {
        const int delay = delayUs(random);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " µs");
        test::TempDir save;
        const std::string log = PlayAndKill(save.Path(), std::chrono::microseconds(delay));
        const int won = test::CountOf(log, "GAME MANAGER: Level Complete!");

        Saved killed = ReadSave(save.Path());
        EXPECT_EQ(killed.log.find("PREFERENCES"), std::string::npos) << "the store is whole: " << killed.log;
        if (fs::exists(fs::path(save.Path()) / "user_level_list")) {
            EXPECT_TRUE(killed.levelFileReadable) << "the level file is replaced whole or not at all";
        }
        EXPECT_GE(killed.passed, won) << "every level reported won is stored won";
        EXPECT_EQ(CountCorrupt(save.Path(), "prefs.db"), 0);
        EXPECT_EQ(CountCorrupt(save.Path(), "user_level_list"), 0);

        // The next start finds nothing damaged and keeps every level won and the player's place. The
        // one repair a kill can call for: the first start stores the place, then writes the level file.
        auto r = RunTidepin("--frames 30 --save " + save.Path());
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_EQ(test::CountOf(r.output, "rebuilt"), test::CountOf(r.output, "rebuilt from the current level 0"))
            << r.output;
        EXPECT_EQ(r.output.find("damaged"), std::string::npos) << r.output;
        Saved next = ReadSave(save.Path());
        EXPECT_GE(next.passed, killed.passed);
        if (killed.level >= 0) {
            EXPECT_GE(next.level, killed.level);
        }
    }
}

// A player's progress must not live only in the store's write-ahead log, which a crash or a cleaner can take: a won
// level and a trip to the background each move it into the store file itself.
TEST(SaveCheckpoints, AWonLevelAndThePauseOfTheAppLeaveTheProgressInTheStoreFileItself) {
    test::TempDir copies, saveDir;
    // The in-process game keeps its preferences in memory unless a store is open, as the executable opens one.
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(saveDir.Path()));
    const fs::path store = fs::path(saveDir.Path()) / "prefs.db";
    std::string statesAfterWin;
    const fs::path afterWin = fs::path(copies.Path()) / "after_win";
    const fs::path afterPause = fs::path(copies.Path()) / "after_pause";
    {
        test::GameSession game;
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(game.UntilPlayable("level_fluidtutor", 1.5));
        const std::string statesAtStart = Preferences::GetString("user_level_states", "");
        game.Tap("Handle01");
        ASSERT_TRUE(game.UntilPlayable("level_hogpipe"));
        statesAfterWin = Preferences::GetString("user_level_states", "");
        ASSERT_NE(statesAfterWin, statesAtStart) << "the win is stored";
        // The store file alone, as a crash that loses the log would leave it.
        fs::create_directories(afterWin);
        fs::copy_file(store, afterWin / "prefs.db");

        Preferences::SetString("user_money", "4321");
        Preferences::Save();
        game.GetWorld().Pause(5.0);
        fs::create_directories(afterPause);
        fs::copy_file(store, afterPause / "prefs.db");
    }
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(afterWin.string()));
    EXPECT_EQ(Preferences::GetString("user_level_states", ""), statesAfterWin) << "the won level is in the store file";
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open(afterPause.string()));
    EXPECT_EQ(Preferences::GetString("user_money", ""), "4321") << "what was saved before the pause is in the store file";
    Preferences::Close();
}

}  // namespace
}  // namespace tp
