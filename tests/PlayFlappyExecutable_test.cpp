// The executable plays the flappy chapter from a save that stands at its first level: the pixel
// fish is lost once and played again in its scene, then swum to the finish; the endless level ends
// in its revive offer; the flappy game is flown and lost, all by script. From a save that stands at
// the flappy game, a script flies the hero fish through gaps before it falls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/UserProgress.h"
#include "core/levels/ChapterListSettings.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// Writes a progress into `save` whose levels before `level` are passed and that stands at `level`.
void StandAt(const test::TempDir& save, int count, int level) {
    Preferences::Open(save.Path());
    Resources::SetPersistentDir(save.Path());
    {
        UserProgress up;
        up.Setup(count);
        for (int i = 0; i < level; ++i) up.SetLevelState(i, UserProgress::eLevelState::Passed);
        up.SetLevelState(level, UserProgress::eLevelState::Opened);
        up.SetLevelCurrent(level);
        up.SetVersion(Application::Version());
    }
    Preferences::Close();
}

TEST(PlayFlappyExecutable, ThePixelFishIsLostThenWonTheEndlessRunEndsAndTheFlappyGameIsLost) {
    Resources::SetDataDir(test::GameDataDir());
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    ASSERT_TRUE(chapters);
    int count = chapters->GetGameLevelsCount(), finish = -1, endless = -1, flappy = -1;
    for (int i = 0; i < count; ++i) {
        std::string name = chapters->GetLevelInfo(i)->LevelName();
        if (name == "flappypix_finish") finish = i;
        if (name == "flappypix_endless") endless = i;
        if (name == "flappy") flappy = i;
    }
    ASSERT_GE(finish, 0);
    ASSERT_EQ(endless, finish + 1) << "the script plays them in this order";
    ASSERT_EQ(flappy, finish + 2);

    test::TempDir save;
    StandAt(save, count, finish);

    std::string command = TIDEPIN_EXE;
    command += " --headless --data " + test::GameDataDir() + " --save " + save.Path() + " --input " +
               test::TestDataDir() + "/input/play_flappy.txt";
    test::CommandResult run = test::RunCommand(command);
    const std::string& out = run.output;
    ASSERT_EQ(run.code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_EQ(test::CountOf(out, "gave up waiting"), 0);
    EXPECT_EQ(test::CountOf(out, "LEVEL PROCESSOR FLAPPY: On Death Fish!"), 2) << "the finite run once, the endless run once";
    EXPECT_EQ(test::CountOf(out, "UI PANEL LEVEL: Show Wrong Answer!"), 2) << "the finite run's fail caption, the flappy game's fail panel";
    EXPECT_EQ(test::CountOf(out, "Load Scene: flappypix"), 2) << "the lost run is played again without a scene load";
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: True"), 1) << "the finish line";
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: False"), 1) << "the flappy game's end";
    EXPECT_GE(test::CountOf(out, "FLAPPY: pipe speed: "), 1);

    Preferences::Open(save.Path());
    Resources::SetPersistentDir(save.Path());
    {
        UserProgress up;
        up.Setup(count);
        EXPECT_EQ(up.GetLevelState(finish), UserProgress::eLevelState::Passed);
        EXPECT_EQ(up.LevelCurrent(), flappy) << "the endless run's leaderboard led on to the flappy game";
    }
    Preferences::Close();
}

TEST(PlayFlappyExecutable, AScriptedFlightPassesGapsEachCountedOnceThenFallsToTheGameOver) {
    Resources::SetDataDir(test::GameDataDir());
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    ASSERT_TRUE(chapters);
    const int count = chapters->GetGameLevelsCount();
    int flappy = -1;
    for (int i = 0; i < count; ++i)
        if (chapters->GetLevelInfo(i)->LevelName() == "flappy") flappy = i;
    ASSERT_GE(flappy, 0);
    test::TempDir save;
    StandAt(save, count, flappy);

    std::string command = TIDEPIN_EXE;
    command += " --headless --data " + test::GameDataDir() + " --save " + save.Path() + " --input " +
               test::TestDataDir() + "/input/play_flappy_pipes.txt";
    test::CommandResult run = test::RunCommand(command);
    const std::string& out = run.output;
    ASSERT_EQ(run.code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_EQ(test::CountOf(out, "gave up waiting"), 0);
    EXPECT_EQ(test::CountOf(out, "Load Scene: flappy"), 1);

    // The counts in the order they were logged: 1, 2, 3 ... each gap once, at least three of them.
    std::vector<int> passes;
    const std::string mark = "FLAPPY: pipes passed: ";
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + 1))
        passes.push_back(std::atoi(out.c_str() + at + mark.size()));
    ASSERT_GE(passes.size(), 3u) << "the pilot's taps no longer fly through the gaps: " << passes.size();
    for (size_t i = 0; i < passes.size(); ++i) EXPECT_EQ(passes[i], static_cast<int>(i) + 1) << "pass " << i;

    // Then the fish falls: the one fatal contact ends the game after the last pass.
    const size_t lastPass = out.rfind(mark), end = out.find("GAME MANAGER: Scene Complete! result: False");
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: False"), 1);
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: True"), 0) << "the flappy game has no finish";
    ASSERT_NE(end, std::string::npos);
    EXPECT_GT(end, lastPass) << "no gap counted after the game ended";
    EXPECT_EQ(test::CountOf(out, "UIMANAGER: State Changed: GameOver"), 1) << "the last level: the game-over panel";
}

}  // namespace
}  // namespace tp
