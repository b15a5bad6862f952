// The executable plays the chapter of mini-games from a save that stands at the step fish level:
// the hero is eaten once, wins the second time, and the colour-flow grid is solved, all by script.
#include <gtest/gtest.h>

#include "core/UserProgress.h"
#include "core/levels/ChapterListSettings.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Prepares a save folder in this process, lets the executable play on it as a separate process,
// then judges the run twice: by counting lines in its output and by reading the progress it left
// in the folder.
TEST(PlayMiniGamesExecutable, TheStepFishIsLostThenWonAndTheFlowGridIsSolved) {
    Resources::SetDataDir(test::GameDataDir());
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    ASSERT_TRUE(chapters);
    // Both indexes stay -1 if a name is not found. Checking stepfish first matters, since the next
    // check only compares the two.
    int count = chapters->GetGameLevelsCount(), stepfish = -1, flow = -1;
    for (int i = 0; i < count; ++i) {
        std::string name = chapters->GetLevelInfo(i)->LevelName();
        if (name == "stepfish_12") stepfish = i;
        if (name == "flow_13") flow = i;
    }
    ASSERT_GE(stepfish, 0);
    ASSERT_EQ(flow, stepfish + 1) << "the script plays them in this order";

    test::TempDir save;
    // The store and the level file must both go to the folder that the executable later gets as
    // --save.
    Preferences::Open(save.Path());
    Resources::SetPersistentDir(save.Path());
    {
        UserProgress up;
        up.Setup(count);
        // With stepfish at index 5, levels 0 to 4 would be Passed and level 5 Opened and current.
        for (int i = 0; i < stepfish; ++i) up.SetLevelState(i, UserProgress::eLevelState::Passed);
        up.SetLevelState(stepfish, UserProgress::eLevelState::Opened);
        up.SetLevelCurrent(stepfish);
        up.SetVersion(Application::Version());
    }
    // Closed before the executable starts, so that two processes do not hold the same store open.
    Preferences::Close();

    // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + "..."`.
    std::string command = TIDEPIN_EXE;
    command += " --headless --data " + test::GameDataDir() + " --save " + save.Path() + " --input " +
               test::TestDataDir() + "/input/play_minigames.txt";
    test::CommandResult run = test::RunCommand(command);
    const std::string& out = run.output;
    // Prints only the last 4000 characters on failure: for 10000 characters of output the text
    // starts at 6000.
    ASSERT_EQ(run.code, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    EXPECT_EQ(test::CountOf(out, "[warning] Lose"), 1) << "eaten by a bigger fish";
    EXPECT_EQ(test::CountOf(out, "[warning] Win"), 1) << "the chest";
    EXPECT_EQ(test::CountOf(out, "Flow: On Complete Flow!"), 1);
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: False"), 1);
    // One win for the step fish and one for the grid; the single loss is counted in the line
    // above.
    EXPECT_EQ(test::CountOf(out, "GAME MANAGER: Scene Complete! result: True"), 2);
    EXPECT_EQ(test::CountOf(out, "gave up waiting"), 0);

    Preferences::Open(save.Path());
    Resources::SetPersistentDir(save.Path());
    {
        // A fresh object, set up with the same level count, so the states come from what the
        // executable stored and not from memory.
        UserProgress up;
        up.Setup(count);
        EXPECT_EQ(up.GetLevelState(stepfish), UserProgress::eLevelState::Passed);
        EXPECT_EQ(up.GetLevelState(flow), UserProgress::eLevelState::Passed);
    }
    Preferences::Close();
}

}  // namespace
}  // namespace tp
