// The colour-flow field: building the grid from its sheet (and refusing a sheet that does not
// describe a whole grid), the drag rules (complete, blocked, the shortest free route, shortening
// back, starting afresh), and the sparks along the finished paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "minigames/flow/FlowTestKit.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/ParticleSystem.h"

namespace tp {
namespace {

using flowtest::FieldFixture;
using flowtest::Sheet;
using Path = std::vector<FlowCoord>;
constexpr eFlowType R = eFlowType::Red, G = eFlowType::Green, B = eFlowType::Blue;

using FlowField = FieldFixture;

/// Each cell once, and every step to a side neighbour.
void ExpectConnected(const Path& p) {
    std::set<std::pair<int, int>> seen;
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_TRUE(seen.insert({p[i].x, p[i].y}).second) << "cell " << p[i].x << "," << p[i].y << " twice";
        if (i > 0) {
            EXPECT_EQ(std::abs(p[i].x - p[i - 1].x) + std::abs(p[i].y - p[i - 1].y), 1) << "step " << i;
        }
    }
}

TEST_F(FlowField, TheGridIsBuiltFromTheSheetWithItsColoursInOrderOfAppearance) {
    Build(Sheet({"R.G",
                 "...",
                 "G.R"}));
    EXPECT_EQ(field->CellCount(), 9);
    EXPECT_EQ(field->Flows(), (std::vector<eFlowType>{R, G}));
    // Entries run from the top row down; coordinates from the bottom up.
    EXPECT_EQ(TypeAt({0, 2}), R);
    EXPECT_EQ(TypeAt({2, 0}), R);
    EXPECT_EQ(TypeAt({0, 0}), G);
    EXPECT_EQ(field->GetCellDataIndex({0, 0}), 6);
    EXPECT_EQ(field->GetWorldPosition({0, 0}), (Vec2{-2, -2}));
    EXPECT_EQ(field->GetWorldPosition({2, 2}), (Vec2{2, 2})) << "the grid is centred";
    EXPECT_EQ(field->GetCellHelper({3, 0}), nullptr);
    EXPECT_TRUE(field->IsEndPoint(R, {2, 0}));
    EXPECT_FALSE(field->IsFlowColor(eFlowType::None));
    EXPECT_FALSE(field->IsFlowColor(B));
    EXPECT_FALSE(field->IsFlowsComplete());
}

TEST_F(FlowField, DraggingOntoTheTwinEndPointCompletesTheColour) {
    Build(Sheet({"RR"}));
    Drag({{0, 0}, {1, 0}});
    EXPECT_EQ(field->Path(R), (Path{{0, 0}, {1, 0}}));
    EXPECT_TRUE(field->IsFlowComplete(R));
    EXPECT_TRUE(field->IsFlowsComplete());
    EXPECT_EQ(field->BuildType(), eFlowType::None) << "lifting the finger ends the drag";
    // Once every colour is connected, drags are ignored.
    Drag({{1, 0}, {0, 0}});
    EXPECT_EQ(field->Path(R), (Path{{0, 0}, {1, 0}}));
}

TEST_F(FlowField, ADragOverEmptyCellsDrawsNothing) {
    Build(Sheet({"R..R"}));
    Drag({{1, 0}, {2, 0}});
    EXPECT_TRUE(field->Path(R).empty());
    EXPECT_EQ(TypeAt({1, 0}), eFlowType::None);
    EXPECT_EQ(TypeAt({2, 0}), eFlowType::None);
}

TEST_F(FlowField, AnotherColourBlocksTheDragAndTheRouteGoesAroundItOrNowhere) {
    Build(Sheet({"...",
                 "RGR",
                 ".G."}));
    Press({0, 1});
    Over({1, 1});  // green's end point
    EXPECT_EQ(field->Path(R), (Path{{0, 1}}));
    Over({2, 1});  // the twin, beyond green: around it, through the top row
    Lift();
    EXPECT_EQ(field->Path(R), (Path{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}));
    EXPECT_TRUE(field->IsFlowComplete(R));

    Build(Sheet({".G.",
                 "R.R",
                 ".G."}));
    Drag({{1, 2}, {1, 1}, {1, 0}});  // green walls the grid in two
    ASSERT_TRUE(field->IsFlowComplete(G));
    Press({0, 1});
    Over({2, 1});
    Lift();
    EXPECT_EQ(field->Path(R), (Path{{0, 1}})) << "no free route: red stays as it was";
}

TEST_F(FlowField, AFingerThatSkipsCellsIsFollowedAlongTheShortestFreeRoute) {
    Build(Sheet({"..R",
                 ".B.",
                 "R.B"}));
    Press({0, 0});
    Over({2, 2});  // straight to the twin
    Lift();
    Path p = field->Path(R);
    EXPECT_EQ(p.size(), 5u) << "four steps, the fewest";
    EXPECT_EQ(p.front(), (FlowCoord{0, 0}));
    EXPECT_EQ(p.back(), (FlowCoord{2, 2}));
    ExpectConnected(p);
    for (FlowCoord c : p) EXPECT_NE(TypeAt(c), B);
    EXPECT_TRUE(field->IsFlowComplete(R));
}

TEST_F(FlowField, TheRouteNeverTakesACellTheColourHoldsAlready) {
    // Red has gone up and round; the shortest way from its end to the cell below its start would
    // run back through the start. The path takes the long way and holds each cell once.
    Build(Sheet({"...",
                 ".R.",
                 "..R"}));
    Press({1, 1});
    Over({2, 1});
    Over({2, 2});
    Over({1, 2});
    Over({1, 0});
    Lift();
    Path p = field->Path(R);
    ExpectConnected(p);
    EXPECT_EQ(p, (Path{{1, 1}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}}));
}

TEST_F(FlowField, AFinishedPathIsNotExtended) {
    Build(Sheet({"R.R."}));
    Drag({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(field->Path(R), (Path{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(TypeAt({3, 0}), eFlowType::None);
}

TEST_F(FlowField, PressingTheOtherEndPointOfAHalfDrawnColourStartsItAfresh) {
    Build(Sheet({"R..R"}));
    Drag({{0, 0}, {1, 0}});
    ASSERT_EQ(TypeAt({1, 0}), R);
    Press({3, 0});
    Lift();
    EXPECT_EQ(field->Path(R), (Path{{3, 0}}));
    EXPECT_EQ(TypeAt({1, 0}), eFlowType::None);
    EXPECT_EQ(TypeAt({0, 0}), R) << "end points keep their colour";
}

TEST_F(FlowField, DraggingBackAlongAPathShortensItAndClearsTheCellsLeft) {
    Build(Sheet({"R...R"}));
    Press({0, 0});
    Over({1, 0});
    Over({2, 0});
    Over({3, 0});
    Over({2, 0});
    Lift();
    EXPECT_EQ(field->Path(R), (Path{{0, 0}, {1, 0}, {2, 0}}));
    FlowCell* cleared = field->GetCellHelper({3, 0});
    EXPECT_EQ(cleared->Type, eFlowType::None);
    EXPECT_FALSE(cleared->m_view->IsShown());
    // Pressing a cell of the path carries on from there.
    Press({1, 0});
    Over({1, 0});
    Lift();
    EXPECT_EQ(field->Path(R), (Path{{0, 0}, {1, 0}}));
}

TEST_F(FlowField, ADragThatBeganOffTheGridLeavesNoColourBehindForTheNextPress) {
    Build(Sheet({"R.R",
                 "G.G"}));
    // The finger went down beside the grid: the cells see it move, never the press or the release.
    Over({0, 1});
    Over({1, 1});
    ASSERT_EQ(field->Path(R), (Path{{0, 1}, {1, 1}}));
    Drag({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(field->IsFlowComplete(G)) << "green draws although red's drag never ended";
    EXPECT_EQ(field->Path(R), (Path{{0, 1}, {1, 1}}));
    Drag({{1, 1}, {2, 1}});
    EXPECT_TRUE(field->IsFlowComplete(R));
}

TEST_F(FlowField, ACompletedColourLightsItsCellsAndLosesTheLightWhenCut) {
    Build(Sheet({"R.R",
                 "G.G"}));
    Drag({{0, 1}, {1, 1}, {2, 1}});
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(field->GetCellHelper({x, 1})->m_completeView->IsShown()) << x;
    EXPECT_FALSE(field->GetCellHelper({0, 0})->m_completeView->IsShown());
    Press({0, 1});  // starts red afresh at this end point
    Lift();
    for (int x = 0; x < 3; ++x) EXPECT_FALSE(field->GetCellHelper({x, 1})->m_completeView->IsShown()) << x;
}

TEST_F(FlowField, ASheetThatIsNotAWholeGridIsRefusedAndItsEmptyFieldCountsAsDone) {
    auto shortSheet = Sheet({"R.R"});
    shortSheet->Height = 2;  // three entries for six cells
    auto negative = Sheet({"RR"});
    negative->Width = -2;
    struct Case {
        std::shared_ptr<FlowDataSheet> sheet;
        const char* log;
    } cases[] = {
        {nullptr, "FLOW FIELD: grid refused: no grid definition"},
        {shortSheet, "FLOW FIELD: grid refused: 3 end point entries for 6 cells"},
        {negative, "FLOW FIELD: grid refused: a grid of -2 x 1 cells"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.log);
        LogCapture log;
        Build(c.sheet);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.log)) << log.Joined();
        EXPECT_EQ(field->CellCount(), 0);
        EXPECT_TRUE(field->IsFlowsComplete());
    }
    // Entries past the grid's cells belong to no cell and bring no colour.
    auto longSheet = Sheet({"R.R"});
    longSheet->EndPoints.push_back({G});
    Build(longSheet);
    EXPECT_EQ(field->Flows(), (std::vector<eFlowType>{R}));
}

TEST_F(FlowField, AGridWithoutColoursIsDoneAtOnceAndItsSparkRunEndsAtOnce) {
    Build(Sheet({"..", ".."}));
    EXPECT_TRUE(field->IsFlowsComplete());
    int done = 0;
    field->ShowFx([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(FlowField, SparksRunOneCellPerFifthOfASecondAndTheRunEndsOnceWithTheLongest) {
    Build(Sheet({"R...R",
                 "G.G.."}));
    Drag({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    Drag({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(field->IsFlowsComplete());
    int done = 0;
    double start = Time::GameTime(), doneAt = -1;
    field->ShowFx([&] {
        ++done;
        doneAt = Time::GameTime() - start;
    });
    auto sparks = world.FindObjectsOfType<ParticleSystem>();
    EXPECT_EQ(sparks.size(), 2u) << "one per colour";
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(done, 0) << "red's spark still runs";
    test::StepSeconds(world, 0.7);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(doneAt, 0.8, 0.12) << "red has four steps";
    test::StepSeconds(world, 1.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(world.FindObjectsOfType<ParticleSystem>().size(), 2u) << "stopped sparks stay in the scene";
    for (ParticleSystem* ps : world.FindObjectsOfType<ParticleSystem>()) EXPECT_FALSE(ps->IsPlaying());
}

}  // namespace
}  // namespace tp
