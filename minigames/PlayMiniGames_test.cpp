// The chapter of mini-games played from the boot scene with touches, as a player would: the step
// fish level lost once to a bigger fish, played again from the lose panel's button through the
// level flow and won along the rows to the chest; then the colour-flow grid solved with drags;
// then the glass-pipe maze opened with taps and the picture rings, over the fluid tutorial and over
// a pipe maze, turned upright with drags.
#include <gtest/gtest.h>

#include <cmath>

#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelControllerBase.h"
#include "fishlevels/fluidtutor/LevelProcessorFluidTutor.h"
#include "minigames/circles/LevelProcessorCircles.h"
#include "minigames/flow/LevelProcessorFlow.h"
#include "minigames/pipes/LevelProcessorGlassPipes.h"
#include "minigames/stepfish/LevelProcessorStepFish.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace StepFish;
using State = GameManager::eGameState;

/// A level's index in the shipped chapter list, and the number of levels.
std::pair<int, int> ShippedLevel(const std::string& name) {
    // The level is looked up before a session is booted, so the lookup sets the data directory
    // itself before loading the list.
    Resources::SetDataDir(test::GameDataDir());
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    // A missing list gives {-1, 0} and an unknown name {-1, count}; in both cases the caller's
    // check for an index of 0 or more stops the test before it boots a level that doesn't exist.
    if (!chapters) return {-1, 0};
    int count = chapters->GetGameLevelsCount();
    for (int i = 0; i < count; ++i)
        if (chapters->GetLevelInfo(i)->LevelName() == name) return {i, count};
    return {-1, count};
}

class PlayMiniGames : public ::testing::Test {
protected:
    static std::pair<int, int> Level(const char* name) { return ShippedLevel(name); }
    // Boot must have run first, because the session pointer is empty until then and is
    // dereferenced here without a check.
    test::GameSession& Game() { return *m_game; }
    void Boot(int level, int count) { m_game = std::make_unique<test::GameSession>(level, count); }
    // Touches are given in screen pixels while slots, cells and the chest have world positions, so
    // those go through the main camera first. That camera is looked up at each call, which keeps
    // this valid after a scene change.
    Vec2 Screen(Vec2 world) { return Camera::Main()->WorldToScreenPoint(world); }
    void TapSlot(Slot* slot) { Game().TapAt(Screen(slot->GetTransform()->Position())); }
    // Gives the first slot in the row after the hero's whose edibility equals the flag: true finds
    // a meal, false a fish too big to eat. The hero's points are read anew at each call, so call
    // it again after a meal instead of keeping a slot. Empty slots are skipped, and nullptr means
    // there is no next row or no match.
    Slot* SlotOfRowAhead(bool edible) {
        Fish* fish = Fish::Instance();
        Row* row = RowGenerator::Instance()->GetRow(fish->CurrentRow() + 1);
        if (!row) return nullptr;
        for (const Ref<Slot>& s : row->Slots())
            if (s && Fish::CanEat(s->GetSlotType(), s->Points(), fish->Points()) == edible) return s.Get();
        return nullptr;
    }
    /// Drags every unsolved ring once round the screen centre, along the middle of its band.
    void TurnEveryRingUpright() {
        auto* rings = FindObjectOfType<LevelProcessorCircles>();
        ASSERT_NE(rings, nullptr);
        const auto& list = *rings->GetCircles();
        // The halves are whole-number divisions done before the cast, so a width of 1081 gives
        // 540, not 540.5.
        Vec2 centre{static_cast<float>(Application::ScreenWidth() / 2), static_cast<float>(Application::ScreenHeight() / 2)};
        // Each ring is paired with the next entry to find its band, so the last entry is not
        // dragged: a list of four gives rings 0 to 2. Writing i + 1 < size also keeps an empty
        // list from wrapping below zero.
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            Circle* ring = list[i].Get();
            ASSERT_NE(ring, nullptr);
            // The band between this ring's picture and the next one's, in screen pixels.
            tp::Canvas* canvas = ring->GetGameObject()->GetComponentInParent<tp::Canvas>(true)->RootCanvas();
            // Half the mask's width is its radius in canvas units, and the root canvas's scale
            // turns that into pixels: a width of 400 at scale 0.5 gives 100.
            auto radius = [canvas](Circle* c) { return c->Mask->GetRect().width / 2.0f * canvas->ScaleFactor(); };
            // The mean of both radii lies midway in the visible band: 100 and 160 give 130. A
            // touch on either edge could land on the neighbouring ring.
            float r = (radius(ring) + radius(list[i + 1].Get())) / 2.0f;
            Game().Touch(TouchPhase::Began, centre + Vec2{r, 0});
            // The finger moves in steps of 10 degrees and stops as soon as the ring reports itself
            // complete, since moving on would turn it away again. The limit of 370 allows 37
            // moves, a full turn and one step more.
            for (int a = 10; a <= 370 && !ring->IsComplete(); a += 10)
                Game().Touch(TouchPhase::Moved, centre + Vec2{r, 0}.Rotated(static_cast<float>(a)));
            // The release is sent at the starting point wherever the loop stopped, and completion
            // is checked after it, so the ring has to stay solved once the finger is up.
            Game().Touch(TouchPhase::Ended, centre + Vec2{r, 0});
            EXPECT_TRUE(ring->IsComplete()) << "ring " << i;
        }
    }
    /// The in-level bar stays on top of the picture and the rings: the house of its home button
    /// shows white at the button's centre.
    void ExpectTheBarOverTheRings() {
        Vec2 home = Game().ScreenOf("btnHomeLevel");
        const tp::Image& frame = Renderer::Get().RenderFrame();
        // Screen y counts up from the bottom and image rows count down from the top, so y is
        // flipped: in a frame 1000 high, y 950 is read from row 49 and y 0 from row 999.
        Color32 c = frame.GetPixel(static_cast<int>(home.x), frame.Height() - 1 - static_cast<int>(home.y));
        // All three channels must be bright, so a strongly coloured picture pixel drawn over the
        // button fails, while the margin below 255 allows for slight blending.
        EXPECT_GT(c.r, 230);
        EXPECT_GT(c.g, 230);
        EXPECT_GT(c.b, 230);
    }
    std::unique_ptr<test::GameSession> m_game;
};

TEST_F(PlayMiniGames, TheStepFishIsEatenPlaysAgainFromThePanelAndReachesTheChest) {
    auto [level, count] = Level("stepfish_12");
    ASSERT_GE(level, 0);
    {
        // The capture opens before the boot so that it sees the messages of the first load, and
        // its block ends before the replay is examined with a capture of its own.
        LogCapture log;
        Boot(level, count);
        ASSERT_TRUE(Game().Booted());
        ASSERT_TRUE(Game().UntilPlayable("level_stepfish", 0.5));
        for (const char* broken : {"SCENE:", "RESOURCES: not found", "STEP FISH"})
            EXPECT_FALSE(log.Contains(broken)) << "the shipped scene and its templates load whole:\n" << log.Joined();
    }
    // The count is taken after the first load, so the replay can be shown to cost exactly one
    // more.
    uint64_t loads = Game().GetWorld().SceneLoadCount();

    Slot* big = SlotOfRowAhead(false);
    ASSERT_NE(big, nullptr);
    TapSlot(big);
    Game().Seconds(2.6);
    GameObject* lose = Game().GetWorld().Find("LosePanel");
    ASSERT_TRUE(lose) << "the lose panel shows once the hero is eaten";
    // This capture starts after the loss, so the scene message found below must come from the
    // replay and not from the boot.
    LogCapture log;
    Game().Tap("btnReset");
    ASSERT_TRUE(Game().UntilPlayable("level_stepfish", 0.5));
    EXPECT_TRUE(log.Contains("Load Scene: level_stepfish")) << "played again through the level flow";
    EXPECT_FALSE(log.Contains("preloader"));
    EXPECT_EQ(Game().GetWorld().SceneLoadCount(), loads + 1);
    // Losing and playing again must not move the player on to another level.
    EXPECT_EQ(Game().Gm()->UserProgress().LevelCurrent(), level);

    int rows = RowGenerator::Instance()->Level().RowCount();
    // At the top of each pass the hero stands on row r, so the row ahead is r + 1. The two seconds
    // let him arrive before his row is checked and the next meal is looked up from there.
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
    // The chapter's next level uses the flow scene, so reaching it shows the win was carried
    // through. The state is then read by the saved index, as the current level has moved on.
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
    // The paths below use coordinates 0 to 4 on both axes, so a grid of another size must stop the
    // test here.
    ASSERT_EQ(field->CellCount(), 25);
    // Five paths of 6, 5, 4, 5 and 5 cells cover the 25 cells once each, and consecutive cells are
    // always neighbours, as a finger would cross them. If the shipped grid changes, these must be
    // worked out again.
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
        // The first move repeats the starting cell. The short wait after each move lets the game
        // run between cells, so the drag isn't one jump from end to end.
        for (FlowCoord c : path) {
            Game().Touch(TouchPhase::Moved, at(c));
            Game().Seconds(0.05);
        }
        Game().Touch(TouchPhase::Ended, at(path.back()));
    }
    // The field is asked before time runs on, because the win that follows may take its scene
    // away.
    EXPECT_TRUE(field->IsFlowsComplete());
    LogCapture log;
    Game().Seconds(8.0);
    EXPECT_TRUE(log.Contains("Flow: On Complete Flow!"));
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: True"));
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level), UserProgress::eLevelState::Passed);
}

TEST_F(PlayMiniGames, TheGlassPipesOpenWithTapsAndThePictureRingsTurnUprightOverAFishLevelAndOverAMaze) {
    auto [level, count] = Level("glasspipes");
    ASSERT_GE(level, 0);
    // The later checks use level + 1 and level + 2 for the ring levels, which holds while the
    // three stand next to each other in the list.
    ASSERT_EQ(Level("rings_fluidtutor").first, level + 1) << "the chapter plays them in this order";
    ASSERT_EQ(Level("rings_pipes").first, level + 2);
    {
        LogCapture log;
        Boot(level, count);
        ASSERT_TRUE(Game().UntilPlayable("pipes", 2.0));
        for (const char* broken : {"SCENE:", "RESOURCES: not found", "PIPE"})
            EXPECT_FALSE(log.Contains(broken)) << "the shipped scene and its templates load whole:\n" << log.Joined();
    }
    auto* pipes = FindObjectOfType<LevelProcessorGlassPipes>();
    ASSERT_NE(pipes, nullptr);
    ASSERT_TRUE(Game().Gm()->LevelController && Game().Gm()->LevelController->LevelUserHandler());
    EXPECT_EQ(Game().Gm()->LevelController->LevelUserHandler()->HandlerType(), LevelUserHandlerBase::eHandlerType::Pipes)
        << "the level reports itself as a glass-pipe level";
    // Each pair is a cell and the number of taps that opens it, eight in all. The cells form one
    // connected route from 1_0 to 3_3.
    for (auto [cell, taps] : std::vector<std::pair<const char*, int>>{
             {"PipeCell_1_0", 1}, {"PipeCell_1_1", 1}, {"PipeCell_1_2", 2}, {"PipeCell_2_2", 1}, {"PipeCell_3_2", 2}, {"PipeCell_3_3", 1}})
        for (int i = 0; i < taps; ++i) Game().Tap(cell, 0.4);
    {
        LogCapture log;
        ASSERT_TRUE(Game().UntilPlayable("level_fluidtutor_rings", 0.2)) << "the maze opened wins the level";
        EXPECT_TRUE(log.Contains("Glass Pipes: On Complete Path!"));
        // The fish level underneath is started as a backdrop, without input.
        EXPECT_TRUE(log.Contains("LEVEL PROCESSOR FLUID TUTOR: Start Level!"));
        EXPECT_TRUE(log.Contains("LEVEL PROCESSOR CIRCLES: Start Level!"));
    }
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level), UserProgress::eLevelState::Passed);
    auto* fish = FindObjectOfType<LevelProcessorFluidTutor>();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->GetLevelSettings()->LevelType, tp::LevelSettings::eLevelType::CirclesOver);

    // The picture is taken after the level's time-out; then the rings come, turned at random.
    Game().Seconds(3.5);
    // The object must both exist and be active, since rings that are still hidden can't be
    // dragged.
    ASSERT_TRUE(Game().GetWorld().Find("Circle0") && Game().GetWorld().Find("Circle0")->ActiveInHierarchy());
    // The bar is checked before the rings are turned, because solving the last one wins the level
    // and the scene moves on.
    ExpectTheBarOverTheRings();
    TurnEveryRingUpright();
    {
        LogCapture log;
        ASSERT_TRUE(Game().UntilPlayable("level_pipes_rings", 0.2)) << "the whole picture wins the level";
        EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: True"));
        EXPECT_FALSE(log.Contains("Fail!")) << "the fish level underneath never failed";
    }
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level + 1), UserProgress::eLevelState::Passed);

    // Over a maze the picture is taken as soon as play begins.
    Game().Seconds(1.5);
    ExpectTheBarOverTheRings();
    TurnEveryRingUpright();
    // No further scene is awaited after this last level of the test; three seconds are run and the
    // result is read from the log and the progress.
    LogCapture log;
    Game().Seconds(3.0);
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: True"));
    EXPECT_EQ(Game().Gm()->UserProgress().GetLevelState(level + 2), UserProgress::eLevelState::Passed);
}

}  // namespace
}  // namespace tp
