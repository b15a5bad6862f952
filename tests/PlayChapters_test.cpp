// Plays the test chapters (tests/data/game) from the boot scene with touches, as a player would:
// the answer buttons of the level panel and the answer colliders of the valve level.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "tests/levels/LevelProcessorScripted.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using LS = UserProgress::eLevelState;

class PlayChapters : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Booted()); }
    /// The scripted test levels are playable once their main scene has started.
    bool UntilPlayable(const std::string& scene) {
        return game.UntilPlayable(scene, 0.0, [] {
            auto* p = FindObjectOfType<LevelProcessorScripted>();
            return p && p->MainSceneStarted();
        });
    }
    test::GameSession game{"", test::TestGameDataDir()};
};

TEST_F(PlayChapters, WinTheButtonLevelLoseTheValveLevelOnceThenWinIt) {
    ASSERT_TRUE(UntilPlayable("level_buttons")) << "the first launch starts at the first level";
    game.Seconds(0.6);  // the answer buttons take taps once they have faded in
    game.Tap("btnAnswer0");
    ASSERT_TRUE(UntilPlayable("level_valves"));
    UserProgress& up = game.Gm()->UserProgress();
    EXPECT_EQ(up.LevelCurrent(), 1);

    game.Tap("handle02Wrong");
    game.Seconds(1.2);
    EXPECT_EQ(up.LevelCurrent(), 1) << "a loss keeps the level";
    ASSERT_TRUE(UntilPlayable("level_valves")) << "the fail panel restarts the level";
    EXPECT_EQ(up.GetLevelState(1), LS::Opened);

    game.Tap("handle02Correct");
    ASSERT_TRUE(UntilPlayable("level_stages")) << "the next chapter's first level";

    EXPECT_EQ(Preferences::GetInt("user_level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("user_chapter", -1), 1) << "the in-level bar names the chapter on screen";
    EXPECT_EQ(up.GetLevelState(0), LS::Passed);
    EXPECT_EQ(up.GetLevelState(1), LS::Passed);
    EXPECT_EQ(up.GetLevelState(2), LS::Opened);
    EXPECT_EQ(up.GetLevelState(3), LS::Locked);
    EXPECT_TRUE(std::filesystem::exists(game.Save().File("user_level_list"))) << "the level states are stored";
}

TEST(PlayChaptersExecutable, TheTestChapterScriptWinsLosesAndWinsAgainHeadless) {
    test::TempDir save;
    // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + "..."`.
    std::string command = TIDEPIN_TEST_EXE;
    command += " --headless --data " + test::TestGameDataDir() + " --save " + save.Path() + " --input " +
               test::TestDataDir() + "/input/play_chapters.txt";
    test::CommandResult run = test::RunCommand(command);
    const std::string& out = run.output;
    EXPECT_EQ(run.code, 0) << out;
    auto count = [&out](const std::string& text) { return test::CountOf(out, text); };
    EXPECT_EQ(count("GAME MANAGER: Scene Complete! result: True"), 2) << out;
    EXPECT_EQ(count("GAME MANAGER: Scene Complete! result: False"), 1) << out;
    EXPECT_EQ(count("Load Scene: level_stages"), 1) << out;

    Preferences::Open(save.Path());
    EXPECT_EQ(Preferences::GetInt("user_level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("user_chapter", -1), 1) << "the chapter of the level on screen";
    Preferences::Close();
    auto states = Resources::ReadFile(save.File("user_level_list"));
    ASSERT_TRUE(states);
    EXPECT_NE(states->find("<eLevelState>Passed</eLevelState>\n    <eLevelState>Passed</eLevelState>\n    <eLevelState>Opened</eLevelState>"),
              std::string::npos)
        << *states;
}

}  // namespace
}  // namespace tp
