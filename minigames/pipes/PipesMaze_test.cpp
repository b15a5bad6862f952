// The glass-pipe maze: the open sides of each piece at each angle, the random corridor and its
// fallback, the maze sheets, the cells' turns and states, the run of correct cells reported after
// every turn, and the camera fit.
#include <gtest/gtest.h>

#include <set>

#include "minigames/pipes/PipesMazeGenerator.h"
#include "minigames/pipes/PipesTestKit.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/audio/Haptics.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

namespace tp {
namespace {

using namespace pipestest;

// Each step of 90 degrees moves the open sides one place counter-clockwise: a corner's Right and
// Bottom at 0 become Up and Right at 90. The last rows check the wrap: -90 reads as 270 and 450 as
// 90.
TEST(PipeOpenSides, EachPieceOpensItsSidesAtEachQuarterTurn) {
    struct Case {
        ePipeType type;
        float angle;
        ePipeCellDirection open;
    } cases[] = {
        {ePipeType::Long, 0, D::Right | D::Left},       {ePipeType::Long, 90, D::Up | D::Bottom},
        {ePipeType::Long, 180, D::Right | D::Left},     {ePipeType::Long, 270, D::Up | D::Bottom},
        {ePipeType::Corner, 0, D::Right | D::Bottom},   {ePipeType::Corner, 90, D::Up | D::Right},
        {ePipeType::Corner, 180, D::Up | D::Left},      {ePipeType::Corner, 270, D::Bottom | D::Left},
        {ePipeType::Tee, 0, D::Up | D::Bottom | D::Left}, {ePipeType::Tee, 90, D::Right | D::Bottom | D::Left},
        {ePipeType::Tee, 180, D::Up | D::Right | D::Bottom}, {ePipeType::Tee, 270, D::Up | D::Right | D::Left},
        // Angles are taken modulo a whole turn.
        {ePipeType::Corner, -90, D::Bottom | D::Left},  {ePipeType::Corner, 360, D::Right | D::Bottom},
        {ePipeType::Tee, 450, D::Right | D::Bottom | D::Left}, {ePipeType::None, 0, D::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PipeCellView::DirectionsFor(c.type, c.angle), c.open)
            << static_cast<int>(c.type) << " at " << c.angle << ": " << DirectionName(PipeCellView::DirectionsFor(c.type, c.angle));
}

TEST(PipeDirections, OppositesNeighboursAndWorldAxes) {
    EXPECT_EQ(OppositeDirection(D::Up), D::Bottom);
    EXPECT_EQ(OppositeDirection(D::Left), D::Right);
    EXPECT_EQ(OppositeDirection(D::All), D::None);
    EXPECT_EQ(OppositeDirection(D::None), D::None);
    EXPECT_EQ(Neighbour({2, 2}, D::Up), (PipeGridPos{2, 3}));
    EXPECT_EQ(Neighbour({2, 2}, D::Bottom), (PipeGridPos{2, 1}));
    EXPECT_EQ(PipesMazeController::ConvertPipeDirectionToWorldAxes(D::Left), (Vec2{-1, 0}));
    // Two sides together are not one direction, so the result is the zero vector and not a
    // diagonal.
    EXPECT_EQ(PipesMazeController::ConvertPipeDirectionToWorldAxes(D::Up | D::Left), (Vec2{0, 0}));
    PipesMazeGenerator::Pipe corner;
    corner.Type = ePipeType::Corner;
    corner.exitDirection = D::Up;
    // Left (-1, 0) plus Up (0, 1) is (-1, 1); scaled to length 1 and halved it is about (-0.354,
    // 0.354), so the point moves to about (9.646, 0.354).
    Vec2 shift = PipesMazeController::GetPositionShift({10, 0}, corner);  // Left is taken as its way in
    EXPECT_NEAR(shift.x, 10.0f - 0.5f / std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(shift.y, 0.5f / std::sqrt(2.0f), 1e-5f);
    PipesMazeGenerator::Pipe straight;
    straight.enterDirection = D::Left;
    straight.exitDirection = D::Right;
    EXPECT_EQ(PipesMazeController::GetPositionShift({3, 4}, straight), (Vec2{3, 4})) << "opposite sides cancel";
}

// --- The random corridor ---------------------------------------------------------------------------

TEST(PipesMazeGenerator, ARandomCorridorJoinsTheLeftColumnToTheRightOneWithRoomBetween) {
    // Collected over all seeds, since a single maze shows just one row for each end.
    std::set<int> startRows, finishRows;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // A fixed seed makes each maze repeatable, and the trace names the seed that failed.
        Random::InitState(seed);
        LogCapture log;
        PipesMazeGenerator g;
        g.CreateField(3, 3);
        // Stops the test here on failure, because the lines below dereference the ends.
        ASSERT_TRUE(g.IsCorridorConnected());
        EXPECT_EQ(g.StartPipe->Position.x, 0);
        EXPECT_EQ(g.FinishPipe->Position.x, 2);
        EXPECT_EQ(g.StartPipe->enterDirection, D::Left);
        EXPECT_EQ(g.FinishPipe->exitDirection, D::Right);
        EXPECT_GE(g.MainCorridor.size(), 5u) << "at least 3 cells between the start and the finish";
        startRows.insert(g.StartPipe->Position.y);
        finishRows.insert(g.FinishPipe->Position.y);
        // Every attempt is logged, then the maze once.
        EXPECT_EQ(log.Count("Maze Create: attempt:  "), g.AttemptCount());
        // The number in the last message must be the final count, which holds only if the counter
        // starts again at 1 for each maze.
        EXPECT_TRUE(log.Contains("Maze Create: attempt:  " + std::to_string(g.AttemptCount())));
        EXPECT_EQ(log.Count("Maze Created!"), 1);
        // Off the corridor nothing keeps sides from a failed attempt.
        for (const auto& p : g.AllPipes()) {
            bool listed = false;
            for (const auto& c : g.MainCorridor) listed = listed || c == p;
            EXPECT_EQ(p->IsMainCorridor, listed) << p->Position.x << "," << p->Position.y;
            if (!listed) {
                // The two sides are joined so that one check covers both: the result is None only
                // when neither is set.
                EXPECT_EQ(p->enterDirection | p->exitDirection, D::None);
            }
            EXPECT_EQ(p->Type, ePipeType::None);
        }
    }
    EXPECT_EQ(startRows.size(), 3u) << "the start row is drawn at random";
    EXPECT_EQ(finishRows.size(), 3u);
}

TEST(PipesMazeGenerator, WhenNoAttemptSucceedsTheCorridorStillReachesTheFinish) {
    // Two columns of one row leave no room for three cells between the ends: every random attempt
    // fails, and the corridor must still join the start to the finish.
    for (auto [w, h] : {std::pair{2, 1}, std::pair{2, 2}}) {
        // In 2 x 1 the start steps straight onto the finish with 0 cells between. In 2 x 2 at most
        // 2 cells fit between the ends, still one short of the 3 required.
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Random::InitState(7);
        LogCapture log;
        PipesMazeGenerator g;
        g.CreateField(w, h);
        // Reaching the maximum shows that the corridor below came from the search and not from a
        // lucky walk.
        EXPECT_EQ(g.AttemptCount(), PipesMazeGenerator::MaxCountAttempt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PIPE GENERATOR: no corridor of 3 cells after 100 attempts"));
        EXPECT_TRUE(log.Contains("Maze Created!"));
        EXPECT_TRUE(g.IsCorridorConnected());
        EXPECT_EQ(g.MainCorridor.front(), g.StartPipe);
        EXPECT_EQ(g.MainCorridor.back(), g.FinishPipe);
    }
    // A dead end is possible in a 3 x 3 grid too; whatever the walks did, the corridor is whole.
    Random::InitState(3);
    PipesMazeGenerator g;
    g.CreateField(3, 3);
    EXPECT_TRUE(g.IsCorridorConnected());
}

// --- Maze sheets ---------------------------------------------------------------------------------------

TEST(PipesDataSheetCheck, ASheetIsRefusedUnlessItDescribesAWholeMaze) {
    // The sound sheet that every case below spoils in one place. Its middle record is a corner
    // with Left and Right as its sides, and it still passes: a corridor record needs some shape
    // here, not one that fits its sides.
    auto whole = Sheet(3, 1, {{0, 0, ePipeType::Long, D::Left, D::Right, 0},
                              {1, 0, ePipeType::Corner, D::Left, D::Right, 0},
                              {2, 0, ePipeType::Long, D::Left, D::Right, 0}});
    EXPECT_EQ(whole->Problem(), "");
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*spoil)(PipesDataSheet&);
        const char* problem;
    } cases[] = {
        {"no rows", [](PipesDataSheet& s) { s.Height = 0; }, "a maze of 3 x 0 cells"},
        {"short list", [](PipesDataSheet& s) { s.list.pop_back(); }, "2 records for 3 cells"},
        {"no start", [](PipesDataSheet& s) { s.list[0].IsStart = false; }, "no start cell"},
        {"no finish", [](PipesDataSheet& s) { s.list[2].IsFinish = false; }, "no finish cell"},
        {"shapeless corridor", [](PipesDataSheet& s) { s.list[1].Type = ePipeType::None; }, "corridor record 1 has no pipe shape"},
    };
    for (const Case& c : cases) {
        // Each case works on a fresh copy, so that one spoilt field never hides the next.
        PipesDataSheet s = *whole;
        c.spoil(s);
        // The whole text is compared, so a change of wording in Problem() needs a change here too.
        EXPECT_EQ(s.Problem(), c.problem) << c.what;
    }
}

TEST(PipesMazeGenerator, ASheetIsReadRowByRowFromTheTopAndItsCorridorFollowedByExitSides) {
    // An L: start (0, 1) right to a corner (1, 1) down to the finish (1, 0).
    auto sheet = Sheet(2, 2, {{0, 1, ePipeType::Long, D::Left, D::Right, 0},
                              {1, 1, ePipeType::Corner, D::Left, D::Bottom, 45},
                              {1, 0, ePipeType::Long, D::Up, D::Right, 90}},
                       true);
    // Records run along the top row first: in a 2 x 2 sheet (0, 1) is record 0, (1, 1) is record 1
    // and (1, 0) is record 3.
    EXPECT_TRUE(sheet->list[1].IsMainCorridor) << "cell (1, 1) is the second record of the top row";
    LogCapture log;
    PipesMazeGenerator g;
    g.LoadField(*sheet);
    ASSERT_EQ(g.MainCorridor.size(), 3u);
    EXPECT_EQ(g.MainCorridor[1]->Position, (PipeGridPos{1, 1}));
    EXPECT_EQ(g.MainCorridor[1]->Type, ePipeType::Corner);
    EXPECT_EQ(g.FinishPipe->Position, (PipeGridPos{1, 0}));
    EXPECT_TRUE(g.IsClockWise());
    EXPECT_FLOAT_EQ(g.MainCorridor[2]->anglePredefined, 90.0f);
    // The sheet says 45 for this cell; it lies midway between 0 and 90 and is settled as 0, with
    // the warning checked next.
    EXPECT_FLOAT_EQ(g.MainCorridor[1]->anglePredefined, 0.0f) << "45 degrees is no quarter turn";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PIPE GENERATOR: cell 1,1 angle"));

    // A corridor that leads off the grid, or back into itself, stops where it can no longer be followed.
    for (ePipeCellDirection broken : {D::Up, D::Left, D::None}) {
        SCOPED_TRACE(DirectionName(broken));
        auto s = *sheet;
        // Each value stops the walk at (1, 1) for a different reason: Up leads to (1, 2), outside
        // the grid; Left leads back to the start, already listed; None leads nowhere.
        s.list[static_cast<size_t>(s.RecordIndex({1, 1}))].exitDirection = broken;
        LogCapture l;
        PipesMazeGenerator b;
        b.LoadField(s);
        EXPECT_TRUE(l.Contains(LogLevel::Error, "PIPE GENERATOR: Cant create main corridor!"));
        EXPECT_EQ(b.MainCorridor.size(), 2u) << "the start and the corner";
    }
}

// --- Cells, turns and the reported run --------------------------------------------------------------

class PipesMaze : public MazeFixture {};

TEST_F(PipesMaze, ASheetBuildsItsCorridorOnlyInPathOrderWithTheOuterPipesAndTheExit) {
    // Every angle here already opens both corridor sides of its piece: the corner at 180 opens Up
    // and Left, the corner at 0 Right and Bottom. The tee at 90 opens Right, Bottom and Left, and
    // its spare side does not keep it from being correct.
    auto sheet = Sheet(3, 2, {{0, 0, ePipeType::Long, D::Left, D::Right, 0},
                              {1, 0, ePipeType::Corner, D::Left, D::Up, 180},
                              {1, 1, ePipeType::Corner, D::Bottom, D::Right, 0},
                              {2, 1, ePipeType::Tee, D::Left, D::Right, 90}});
    Build(sheet);
    EXPECT_TRUE(maze->IsPredefinedLevel());
    ASSERT_EQ(maze->MainCorridor().size(), 4u);
    EXPECT_EQ(maze->AllCells().size(), 4u) << "no cells off the corridor";
    std::vector<std::string> order;
    // The names carry the grid position, so comparing them checks the path order from the start to
    // the finish.
    for (const auto& c : maze->MainCorridor()) order.push_back(c->GetGameObject()->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"PipeCell_0_0", "PipeCell_1_0", "PipeCell_1_1", "PipeCell_2_1"}));
    // Centred on the origin, 4 units apart.
    EXPECT_EQ(Cell(0, 0)->GetTransform()->Position(), (Vec2{-4, -2}));
    // In a 3 x 2 field the middle is at (1, 0.5), so cell (2, 1) stands at ((2 - 1) * 4, (1 - 0.5)
    // * 4) = (4, 2).
    EXPECT_EQ(Cell(2, 1)->GetTransform()->Position(), (Vec2{4, 2}));
    EXPECT_EQ(maze->StartPoint(), (Vec2{-4, -2}));
    EXPECT_EQ(maze->FinishPoint(), (Vec2{4, 2}));
    ASSERT_EQ(maze->Others().size(), 3u);
    // The outer pipes stand one cell beyond the ends: -4 - 4 = -8 on the left and 4 + 4 = 8 on the
    // right. The exit is 1 unit to the right of the finish cell.
    EXPECT_EQ(maze->Others()[0]->GetTransform()->Position(), (Vec2{-8, -2})) << "the inlet";
    EXPECT_EQ(maze->Others()[1]->GetTransform()->Position(), (Vec2{8, 2})) << "the outlet";
    EXPECT_EQ(maze->Others()[2]->GetTransform()->Position(), (Vec2{5, 2})) << "the exit";
    EXPECT_FLOAT_EQ(maze->Others()[2]->GetTransform()->LocalScale().x, 0.8f);
    // The predefined angles stand; a corridor piece shown upright is correct from the start.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{1, 1}, std::pair{2, 1}})
        EXPECT_EQ(Cell(x, y)->State, PipeCell::ePipeCellState::Correct) << x << "," << y;
    EXPECT_FLOAT_EQ(Angle(Cell(1, 0)), 180.0f);
}

TEST_F(PipesMaze, EveryFinishedTurnReportsTheCorrectRunFromTheStart) {
    // Start, three straight pipes across the way, finish.
    Build(Row(3));
    // Asserted before the cells are fetched, as the indices below count on the start at x = 0 and
    // the finish at x = 4.
    ASSERT_EQ(maze->MainCorridor().size(), 5u);
    PipeCell* c1 = Cell(1, 0);
    PipeCell* c2 = Cell(2, 0);
    PipeCell* c3 = Cell(3, 0);
    for (PipeCell* c : {c1, c2, c3}) EXPECT_EQ(c->State, PipeCell::ePipeCellState::Normal);

    // The order matters: cell 3 is made correct while cell 2 still blocks the way, so a report
    // that merely gathered all correct cells would contain cell 3 and fail.
    TapAndWait(c1);
    TapAndWait(c3);
    ASSERT_EQ(events.size(), 2u) << "one report per finished turn";
    // Cells 1 and 3 correct, 2 not: the run is the start and cell 1.
    EXPECT_EQ(events.back().first, (std::vector<Transform*>{Cell(0, 0)->GetTransform(), c1->GetTransform()}));
    EXPECT_FALSE(events.back().second);

    // Closing the one gap brings in cell 3 and the finish at once, although neither was touched in
    // this turn.
    TapAndWait(c2);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.back().first.size(), 5u) << "the whole corridor";
    EXPECT_TRUE(events.back().second) << "the finish is in the run";
}

TEST_F(PipesMaze, AQuarterTurnGoesTheSheetsWayAndTheOpenSidesFollowAtItsEnd) {
    // A counter-clockwise turn adds 90 and a clockwise one takes 90 away. Two of the cases cross
    // the whole turn: 270 + 90 = 360 reads as 0, and 0 - 90 reads as 270.
    struct Case {
        bool clockwise;
        float start;
        float after;
    } cases[] = {{false, 270, 0}, {false, 0, 90}, {true, 0, 270}, {true, 90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clockwise) + " from " + std::to_string(c.start));
        GameObject* go = world.Instantiate(*maze->pipeViewLongPrefab);
        auto* view = go->GetComponent<PipeCellView>();
        view->SetRotation(c.start);
        // A straight pipe swaps between Right-Left and Up-Bottom at every quarter, so the sides
        // before and after differ in each case and the checks below can tell them apart.
        ePipeCellDirection before = view->CurrentDirections();
        int ended = 0;
        // The record is shared by the whole program, so it is emptied for the count at the end to
        // cover this turn alone.
        Haptics::ClearRecord();
        view->RotateWithAnimation(c.clockwise, [&] { ++ended; });
        // The angle is compared before any wrapping: 360 or -90 is expected here, and the wrapped
        // value is checked on the transform once the turn is over.
        EXPECT_FLOAT_EQ(view->Angle(), c.start + (c.clockwise ? -90.0f : 90.0f)) << "the target is kept at once";
        Step(0.2);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(view->CurrentDirections(), before) << "the sides change when the turn ends";
        // Brings the total to 0.35 s; together with the check at 0.2 s it places the end of the
        // turn between the two.
        Step(0.15);
        EXPECT_EQ(ended, 1);
        EXPECT_NEAR(Mathf::NormalizeAngle(go->GetTransform()->LocalRotation()), c.after, 0.01f);
        EXPECT_EQ(view->CurrentDirections(), PipeCellView::DirectionsFor(ePipeType::Long, c.after));
        EXPECT_EQ(Haptics::Record().size(), 1u) << "a light tap at the end";
        Destroy(go);
    }
}

TEST_F(PipesMaze, TwoTapsWithinATurnTimeMakeAHalfTurnEvaluatedOnce) {
    Build(Row(1));
    PipeCell* cell = Cell(1, 0);
    // A straight pipe at 90 opens Up and Bottom, across the corridor; 180 would be correct and 270
    // is across again, which is why two taps must end as not correct.
    ASSERT_FLOAT_EQ(Angle(cell), 90.0f);
    Tap(cell);
    // Short enough that the first turn is still running when the second tap arrives.
    Step(0.1);
    // The angle read here is the one on show, which moves during the turn, unlike the view's own
    // Angle(), which holds the target from the start.
    EXPECT_GT(Angle(cell), 90.0f);
    EXPECT_LT(Angle(cell), 180.0f);
    Tap(cell);
    // The first turn stopped at its target, 180; the second one goes on from there.
    EXPECT_NEAR(Angle(cell), 180.0f, 0.01f);
    // By now 0.3 s have passed since the first tap but only 0.2 s since the second, so the second
    // turn is still running.
    Step(0.2);
    EXPECT_TRUE(events.empty()) << "the cut turn is never reported";
    Step(0.15);
    EXPECT_NEAR(Angle(cell), 270.0f, 0.01f) << "a half turn from where it started";
    ASSERT_EQ(events.size(), 1u) << "evaluated once, after the second turn";
    // Had the passing 180 degrees been evaluated, there would be a second report, with the cell
    // and the finish in its run.
    EXPECT_EQ(events[0].first.size(), 1u) << "across the way again: the run is the start alone";
    EXPECT_EQ(cell->State, PipeCell::ePipeCellState::Normal) << "the passing 180 degrees did not count";
}

TEST_F(PipesMaze, TapsOnTheEndsOnACorrectPieceOrOnAnInactiveFieldDoNothing) {
    Build(Row(2));
    // Left across the way on purpose: this piece would turn if tapped, so in the last case only
    // the inactive field can hold it back.
    PipeCell* loose = Cell(1, 0);
    PipeCell* fixed = Cell(2, 0);
    TapAndWait(fixed);
    ASSERT_EQ(fixed->State, PipeCell::ePipeCellState::Correct);
    // Turning the fixed piece has itself sent a report, which would spoil the checks for no
    // events.
    events.clear();
    struct Case {
        const char* what;
        PipeCell* cell;
        bool inactive;
    } cases[] = {{"start", Cell(0, 0), false}, {"finish", Cell(3, 0), false}, {"correct", fixed, false},
                 {"inactive field", loose, true}};
    for (const Case& c : cases) {
        // Set anew for every case, so the first three run on an active field and test the cell's
        // own refusal.
        maze->IsActive = !c.inactive;
        float before = Angle(c.cell);
        Haptics::ClearRecord();
        // Waits out a turn's time as well, so that a turn or a report that came late would still
        // be caught.
        TapAndWait(c.cell);
        EXPECT_FLOAT_EQ(Angle(c.cell), before) << c.what;
        EXPECT_TRUE(Haptics::Record().empty()) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
    }
    maze->IsActive = true;
    maze->DisableInputs();
    // The list includes the two ends, so their colliders must be off as well.
    for (const auto& c : maze->MainCorridor()) EXPECT_FALSE(c->GetComponent<Collider2D>()->Enabled());
}

TEST_F(PipesMaze, AGeneratedMazeFillsThreeByThreeMessesItsPiecesAndFacesItsEnds) {
    // Fixes both the corridor and the angles of the pieces, so a failure can be repeated.
    Random::InitState(11);
    // No sheet is given, which leads to a generated maze.
    Build(nullptr);
    EXPECT_FALSE(maze->IsPredefinedLevel());
    EXPECT_EQ(maze->AllCells().size(), 9u) << "a cell on every place";
    const PipesMazeGenerator* g = maze->MazeGenerator();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(maze->MainCorridor().size(), g->MainCorridor.size()) << "only the corridor is tracked";
    for (const auto& c : maze->AllCells()) {
        float a = Angle(c.Get());
        // Checks the shown angle of every cell, off the corridor too: a piece left between
        // quarters could never match its sides.
        EXPECT_NEAR(std::fmod(a, 90.0f), 0.0f, 1e-3f) << "quarter turns only";
        if (c->IsStationary()) {
            EXPECT_EQ(c->State, PipeCell::ePipeCellState::Correct);
            ePipeCellDirection open = c->View()->CurrentDirections();
            // The ends cannot be turned by the player, so each must already open both its sides
            // when built; otherwise the maze could not be solved.
            EXPECT_TRUE(HasSides(open, c->Pipe->enterDirection) && HasSides(open, c->Pipe->exitDirection))
                << c->GetGameObject()->Name() << " faces its way in and out";
        }
        // A cell is correct exactly when it is on the corridor with both its sides open.
        bool open = c->Pipe->IsMainCorridor && c->View()->IsCorrectRotation(c->Pipe->enterDirection, c->Pipe->exitDirection);
        // Checked in both directions: a corridor piece that happens to be built the right way must
        // count as correct at once, and a piece off the corridor must never count, whatever its
        // angle.
        EXPECT_EQ(c->State == PipeCell::ePipeCellState::Correct, c->IsStationary() || open) << c->GetGameObject()->Name();
    }
}

TEST(PipesMazeCamera, TheFieldWidthAndOneUnitFitTheScreenWidth) {
    EXPECT_FLOAT_EQ(PipesMazeController::CameraSizeFor(12.0f, 1080, 1920), 11.5f);  // floor(1920 * 13 / 1080) / 2
    // 1920 * 21 / 1080 = 37.3, cut to 37 and halved to 18.5; the cut comes before the halving, so
    // sizes move in steps of 0.5.
    EXPECT_FLOAT_EQ(PipesMazeController::CameraSizeFor(20.0f, 1080, 1920), 18.5f);
    // Half the pixels in the same proportions give the same size: 960 * 13 / 540 is again 23.1,
    // cut to 23.
    EXPECT_FLOAT_EQ(PipesMazeController::CameraSizeFor(12.0f, 540, 960), 11.5f);
    // On a wide screen the width still decides: 1080 * 13 / 1920 = 7.3, cut to 7 and halved to
    // 3.5.
    EXPECT_FLOAT_EQ(PipesMazeController::CameraSizeFor(12.0f, 1920, 1080), 3.5f);
}

}  // namespace
}  // namespace tp
