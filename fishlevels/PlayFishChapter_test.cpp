// The fish chapter played from the boot scene with touches, as a player would: the game manager
// loads each fish level from the chapter list, the level's input handler takes the taps on the
// handles, and won levels lead to the next one.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/levels/LevelProcessorBase.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;

class PlayFishChapter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.Booted()); }
    /// Fish levels settle for a second before the first touch.
    bool UntilPlayable(const std::string& scene) { return game.UntilPlayable(scene, 1.0); }
    /// Taps a handle, then lets the water, lava and fish move for `after` seconds.
    void Tap(const std::string& name, double after = 2.5) { game.Tap(name, after); }
    // A player who stands at the fish chapter's first level, the fluid tutorial.
    test::GameSession game{"level_fluidtutor"};
};

TEST_F(PlayFishChapter, WinTheTutorialLoseTheHogPumpOnceThenWinItAndTheHogLava) {
    LogCapture quiet;
    ASSERT_TRUE(UntilPlayable("level_fluidtutor")) << quiet.Joined();
    UserProgress& up = game.Gm()->UserProgress();
    const int kFluidTutorLevel = game.StartLevel();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel);
    Tap("Handle01");
    ASSERT_TRUE(UntilPlayable("level_hogpipe")) << quiet.Joined();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 1);

    Tap("Handle04");  // the pump still runs: the hero is sucked in
    game.Seconds(3.0);
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 1) << "a loss keeps the level";
    ASSERT_TRUE(UntilPlayable("level_hogpipe")) << "the fail panel restarts the level";
    Tap("Handle01");
    Tap("Handle03");
    Tap("Handle04");
    ASSERT_TRUE(UntilPlayable("level_hoglava")) << quiet.Joined();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 2);

    Tap("Handle01", 3.0);  // the hog falls into the lava and cools it
    Tap("Handle02");
    game.Seconds(4.0);
    EXPECT_EQ(up.GetLevelState(kFluidTutorLevel + 2), UserProgress::eLevelState::Passed) << quiet.Joined();
}

}  // namespace
}  // namespace tp
