// The animation-choice level and the slider-gate level played from the boot scene as a player
// would: touches on the answer colliders, and a finger dragging the gate through the event system.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/levels/LevelProcessorStandart.h"
#include "core/levels/TutorialHand.h"
#include "core/levels/UserMovableValve.h"
#include "core/levels/UserRoundMovableValve.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using LS = UserProgress::eLevelState;

// Holds the session as a member, so it outlives an early return from a failed assertion and is
// destroyed with the fixture.
class PlayChoiceAndValve : public ::testing::Test {
protected:
    /// A player who has won every level before the first level that plays `scene`.
    void Boot(const std::string& scene) {
        game = std::make_unique<test::GameSession>(scene);
        ASSERT_TRUE(game->Booted());
    }
    std::unique_ptr<test::GameSession> game;
};

// Plays the level twice in one session. The wrong answer must leave the progress where it was, and
// the right one must move it on by exactly one level.
TEST_F(PlayChoiceAndValve, TheChoiceLevelAnsweredWrongIsPlayedAgainAndAnsweredRightLeadsOn) {
    LogCapture log;
    Boot("level_choice");
    // The number is taken from the session, so the checks do not depend on where the level stands
    // in the chapter list.
    const int kChoiceLevel = game->StartLevel();
    ASSERT_TRUE(game->UntilPlayable("level_choice", 2.5)) << log.Joined();
    auto* processor = game->GetWorld().FindObjectOfType<LevelProcessorStandart>();
    ASSERT_NE(processor, nullptr);
    // The level only counts as ready for an answer once the prologue is over and the fork clip is
    // waiting.
    EXPECT_TRUE(processor->IsPrologComplete());
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "fork_wait");
    // Left alone, the tutorial points at the cave.
    game->Seconds(3.5);
    auto* hand = game->GetWorld().FindObjectOfType<TutorialHand>(true);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->IsShown());

    game->Tap("handle02Wrong");
    ASSERT_NE(processor->CurrentSkeleton(), nullptr);
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "shark_bite");
    EXPECT_FALSE(hand->IsShown());
    game->Seconds(4.0);
    UserProgress& up = game->Gm()->UserProgress();
    EXPECT_EQ(up.LevelCurrent(), kChoiceLevel) << "a wrong answer keeps the level";
    EXPECT_NE(up.GetLevelState(kChoiceLevel), LS::Passed);

    ASSERT_TRUE(game->UntilPlayable("level_choice", 2.5)) << "the level is played again\n" << log.Joined();
    // Looked up again because the replayed level need not keep the earlier processor object.
    processor = game->GetWorld().FindObjectOfType<LevelProcessorStandart>();
    game->Tap("handle02Correct");
    EXPECT_EQ(processor->CurrentSkeleton()->CurrentClipName(), "cave_safe");
    // On to the level after it in the chapter list.
    GameManager* gm = game->Gm();
    // The chapter list gives the next level's name and the level descriptions give its stages, so
    // the expected scene follows the game data.
    const auto* next = gm->LevelDescSettings()->GetLevel(gm->ChapterSettings()->GetLevel(kChoiceLevel + 1)->Name);
    // Calling front() on an empty stage list would be undefined, so the test stops here first.
    ASSERT_TRUE(next && !next->Stages.empty());
    ASSERT_TRUE(game->UntilPlayable(next->Stages.front().SceneName)) << log.Joined();
    EXPECT_EQ(up.GetLevelState(kChoiceLevel), LS::Passed);
    EXPECT_EQ(up.LevelCurrent(), kChoiceLevel + 1);
}

TEST_F(PlayChoiceAndValve, DraggingTheGateUpLetsTheHeroSwimOut) {
    LogCapture log;
    Boot("level_slidervalve");
    const int kSliderLevel = game->StartLevel();
    ASSERT_TRUE(game->UntilPlayable("level_slidervalve", 1.0)) << log.Joined();
    auto* valve = game->GetWorld().FindObjectOfType<UserMovableValve>();
    ASSERT_NE(valve, nullptr);
    EXPECT_TRUE(valve->IsClosed());
    game->Drag("Handle01", {0.0f, 2.3f});
    game->Seconds(0.5);
    EXPECT_FALSE(valve->IsClosed()) << "the gate rests at the top of its track";
    game->Seconds(6.0);
    // Progress is the proof that the hero got out: opening the gate alone does not show that the
    // level was won.
    EXPECT_EQ(game->Gm()->UserProgress().GetLevelState(kSliderLevel), LS::Passed) << log.Joined();
}

// Only the second handle is tapped and the gate is left alone, so the failure comes from the lava
// valve.
TEST_F(PlayChoiceAndValve, ReleasingTheLavaValveFirstFailsTheSliderLevel) {
    LogCapture log;
    Boot("level_slidervalve");
    const int kSliderLevel = game->StartLevel();
    ASSERT_TRUE(game->UntilPlayable("level_slidervalve", 1.0)) << log.Joined();
    game->Tap("Handle02");
    game->Seconds(1.0);
    GameObject* pivot = game->GetWorld().Find("FloorPivot");
    ASSERT_NE(pivot, nullptr);
    // Normalising matters because one pose can be written in several ways: -120 and 240 degrees
    // are the same rotation.
    const float angle = UserRoundMovableValve::NormalizedAngle(pivot->GetTransform()->Rotation());
    // A steady swing from 270 to 180 over 2 s would stand at 225 after 1 s, midway between the two
    // bounds.
    EXPECT_LT(angle, 250.0f) << "the tank floor swings down from 270 towards 180";
    EXPECT_GT(angle, 180.0f) << "still turning after 1 s of its 2 s";
    // The lava pours out of the tank's open bottom as one body: by the time the floor hangs down,
    // nearly all of it is below the tank (none carried up over its walls).
    game->Seconds(1.5);
    GameObject* lavaObject = game->GetWorld().Find("Lava");
    auto* lava = lavaObject ? lavaObject->GetComponent<Fluid2DSpawner>() : nullptr;
    ASSERT_NE(lava, nullptr);
    // The pivot's height serves as the level of the tank's bottom.
    const float tankBottom = pivot->GetTransform()->Position().y;
    int below = 0, total = 0;
    for (auto& drop : lava->WaterDropsObjects) {
        // Empty slots and inactive drops are left out, so the share is taken over the drops in
        // play.
        if (!drop || !drop->ActiveSelf()) continue;
        ++total;
        if (drop->GetTransform()->Position().y < tankBottom) ++below;
    }
    EXPECT_GE(total, 20) << "a body of lava, not a few drops";
    // Nine tenths in whole numbers: with 20 drops, 18 below passes (180 against 180) and 17 fails
    // (170).
    EXPECT_GE(below * 10, total * 9) << below << " of " << total << " drops have left the tank";
    game->Seconds(3.5);
    // Six seconds have passed since the tap, and the level must not have been won in that time.
    EXPECT_NE(game->Gm()->UserProgress().GetLevelState(kSliderLevel), LS::Passed);
    EXPECT_TRUE(log.Contains("Death!")) << log.Joined();
}

TEST_F(PlayChoiceAndValve, TheCutSceneShowsItsStoryAndReturnsToTheMainMenu) {
    LogCapture log;
    // The level is only a starting point from which to leave for the cut scene; nothing in it is
    // played.
    Boot("level_slidervalve");
    ASSERT_TRUE(game->UntilPlayable("level_slidervalve", 0.1)) << log.Joined();
    game->Gm()->LoadCutScene("intro");
    game->Seconds(0.5);
    EXPECT_EQ(game->GetWorld().ActiveScene().name, "cutscene");
    ASSERT_NE(game->GetWorld().Find("IntroStory"), nullptr);
    game->Seconds(4.0);
    EXPECT_EQ(game->GetWorld().ActiveScene().name, "main") << log.Joined();
    // The main menu can tell from this value that it was entered from a cut scene and not from a
    // level.
    EXPECT_EQ(game->Gm()->PreviousScene, GameManager::ePrevScene::CutScene);

    // An unknown story must be reported and still leave the player in the main menu, not stuck in
    // an empty cut scene.
    game->Gm()->LoadCutScene("no_such_story");
    game->Seconds(0.5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CUTSCENE CONTROLLER: asset is null: no_such_story"));
    EXPECT_EQ(game->GetWorld().ActiveScene().name, "main");
}

}  // namespace
}  // namespace tp
