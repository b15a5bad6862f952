// The chapter of mini-games played from the boot scene with touches, as a player would: the step
// fish level lost once to a bigger fish, played again from the lose panel's button through the
// level flow and won along the rows to the chest; then the colour-flow grid solved with drags.
#include <gtest/gtest.h>

#include "core/levels/ChapterListSettings.h"
#include "minigames/flow/LevelProcessorFlow.h"
#include "minigames/stepfish/LevelProcessorStepFish.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Camera.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace StepFish;
using State = GameManager::eGameState;

/// A level's index in the shipped chapter list, and the number of levels.
std::pair<int, int> ShippedLevel(const std::string& name) {
    Resources::SetDataDir(test::GameDataDir());
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    if (!chapters) return {-1, 0};
    int count = chapters->GetGameLevelsCount();
    for (int i = 0; i < count; ++i)
        if (chapters->GetLevelInfo(i)->LevelName() == name) return {i, count};
    return {-1, count};
}

class PlayMiniGames : public ::testing::Test {
protected:
    static std::pair<int, int> Level(const char* name) { return ShippedLevel(name); }
    test::GameSession& Game() { return *m_game; }
    void Boot(int level, int count) { m_game = std::make_unique<test::GameSession>(level, count); }
    Vec2 Screen(Vec2 world) { return Camera::Main()->WorldToScreenPoint(world); }
    void TapSlot(Slot* slot) { Game().TapAt(Screen(slot->GetTransform()->Position())); }
    Slot* SlotOfRowAhead(bool edible) {
        Fish* fish = Fish::Instance();
        Row* row = RowGenerator::Instance()->GetRow(fish->CurrentRow() + 1);
        if (!row) return nullptr;
        for (const Ref<Slot>& s : row->Slots())
            if (s && Fish::CanEat(s->GetSlotType(), s->Points(), fish->Points()) == edible) return s.Get();
        return nullptr;
    }
    std::unique_ptr<test::GameSession> m_game;
};

TEST_F(PlayMiniGames, TheStepFishIsEatenPlaysAgainFromThePanelAndReachesTheChest) {
    auto [level, count] = Level("stepfish_12");
    ASSERT_GE(level, 0);
    {
        LogCapture log;
        Boot(level, count);
        ASSERT_TRUE(Game().Booted());
        ASSERT_TRUE(Game().UntilPlayable("level_stepfish", 0.5));
        for (const char* broken : {"SCENE:", "RESOURCES: not found", "STEP FISH"})
            EXPECT_FALSE(log.Contains(broken)) << "the shipped scene and its templates load whole:\n" << log.Joined();
    }
    uint64_t loads = Game().GetWorld().SceneLoadCount();

    Slot* big = SlotOfRowAhead(false);
    ASSERT_NE(big, nullptr);
    TapSlot(big);
    Game().Seconds(2.6);
    GameObject* lose = Game().GetWorld().Find("LosePanel");
    ASSERT_TRUE(lose) << "the lose panel shows once the hero is eaten";
    LogCapture log;
    Game().Tap("btnReset");
    ASSERT_TRUE(Game().UntilPlayable("level_stepfish", 0.5));
    EXPECT_TRUE(log.Contains("Load Scene: level_stepfish")) << "played again through the level flow";
    EXPECT_FALSE(log.Contains("preloader"));
    EXPECT_EQ(Game().GetWorld().SceneLoadCount(), loads + 1);
    EXPECT_EQ(Game().Gm()->UserProgress().LevelCurrent(), level);

    int rows = RowGenerator::Instance()->Level().RowCount();
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r);
        Slot* edible = SlotOfRowAhead(true);
        ASSERT_NE(edible, nullptr) << "every row offers the hero a meal";
        TapSlot(edible);
        Game().Seconds(2.0);
        EXPECT_EQ(Fish::Instance()->CurrentRow(), r + 1);
    }
    Chest* chest = RowGenerator::Instance()->GetChest();
    ASSERT_NE(chest, nullptr);
    Game().TapAt(Screen(chest->GetTransform()->Position()));
    ASSERT_TRUE(Game().UntilPlayable("level_flow")) << "the chest wins the level";
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level), UserProgress::eLevelState::Passed);
}

TEST_F(PlayMiniGames, TheColourFlowGridIsSolvedWithDrags) {
    auto [level, count] = Level("flow_13");
    ASSERT_GE(level, 0);
    Boot(level, count);
    ASSERT_TRUE(Game().UntilPlayable("level_flow", 2.0));
    FlowFieldController* field = FindObjectOfType<FlowFieldController>();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->CellCount(), 25);
    const std::vector<std::vector<FlowCoord>> solution = {
        {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}},
        {{2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1}},
        {{2, 3}, {2, 2}, {2, 1}, {2, 0}},
        {{4, 4}, {3, 4}, {3, 3}, {3, 2}, {3, 1}},
        {{4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}},
    };
    for (const auto& path : solution) {
        auto at = [&](FlowCoord c) { return Screen(field->GetCellHelper(c)->GetTransform()->Position()); };
        Game().Touch(TouchPhase::Began, at(path.front()));
        for (FlowCoord c : path) {
            Game().Touch(TouchPhase::Moved, at(c));
            Game().Seconds(0.05);
        }
        Game().Touch(TouchPhase::Ended, at(path.back()));
    }
    EXPECT_TRUE(field->IsFlowsComplete());
    LogCapture log;
    Game().Seconds(8.0);
    EXPECT_TRUE(log.Contains("Flow: On Complete Flow!"));
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: True"));
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level), UserProgress::eLevelState::Passed);
}

}  // namespace
}  // namespace tp
