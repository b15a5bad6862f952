// How a colour-flow cell draws itself: the piece and angle of a path cell between its neighbours
// (checked against the shipped pieces' open sides), the connector of an end point, the tail cap
// on a loose end, the clearing of a cell, and the colour tables.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/flow/FlowCell.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Each test gets a cell built from the game's own template, so the sprites and layers checked are
// the real ones. It stands at (1, 1), which leaves room for a neighbour on each of its four sides
// without negative coordinates.
class FlowCellDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        // The cache is emptied after the data directory is set, so the template is read from that
        // directory and not taken from an earlier load.
        Resources::ClearCache();
        auto tmpl = Resources::Load<Template>("flow/cell");
        ASSERT_TRUE(tmpl);
        cell = world.Instantiate(*tmpl)->GetComponent<FlowCell>();
        ASSERT_NE(cell, nullptr);
        cell->Cell = {1, 1};
    }
    // Makes a bare cell that carries a grid place and no views, enough to stand as a path
    // neighbour. The world holds the object, so the reference stays good after this returns, and
    // repeated calls for the same place simply add another one.
    FlowCell& Neighbour(FlowCoord c) {
        FlowCell* n = world.CreateObject("n")->AddComponent<FlowCell>();
        n->Cell = c;
        return *n;
    }
    World world;
    FlowCell* cell = nullptr;
};

/// The sides (unit steps) that a piece drawn at `angle` opens to: a straight piece to the left
/// and right, a corner to the right and up, a loose end down, each turned by the angle.
std::vector<FlowCoord> OpenSides(int piece, float angle) {
    std::vector<Vec2> base;
    if (piece == 1) base = {{1, 0}, {-1, 0}};
    if (piece == 2) base = {{1, 0}, {0, 1}};
    if (piece == 3) base = {{0, -1}};
    // The turn is counter-clockwise in degrees. A corner at 180 turns (1, 0) into (-1, 0) and (0,
    // 1) into (0, -1), so it opens left and down, as the case "from the left, down" expects. The
    // results are rounded because the float sine and cosine of a right angle are not exactly 0 or
    // 1, and a plain cast could turn 0.9999999 into 0.
    float a = angle * 3.14159265f / 180.0f;
    std::vector<FlowCoord> out;
    for (Vec2 v : base)
        out.push_back({static_cast<int>(std::lround(v.x * std::cos(a) - v.y * std::sin(a))),
                       static_cast<int>(std::lround(v.x * std::sin(a) + v.y * std::cos(a)))});
    return out;
}

bool Has(const std::vector<FlowCoord>& sides, FlowCoord s) {
    return std::find(sides.begin(), sides.end(), s) != sides.end();
}

// Checks each case twice: against the piece and angle in the table, and against the sides that the
// turned art opens to. The second check would catch a table entry that is consistent with the code
// but leaves a gap between neighbouring pieces.
TEST_F(FlowCellDrawing, APathCellShowsThePieceThatJoinsItsTwoNeighbours) {
    struct Case {
        const char* what;
        FlowCoord prev;
        bool hasNext;
        FlowCoord next;
        int piece;
        float angle;
    } cases[] = {
        {"left to right", {0, 1}, true, {2, 1}, 1, 0},
        {"right to left", {2, 1}, true, {0, 1}, 1, 0},
        {"bottom to top", {1, 0}, true, {1, 2}, 1, 90},
        {"from the left, up", {0, 1}, true, {1, 2}, 2, 90},
        {"from the right, up", {2, 1}, true, {1, 2}, 2, 0},
        {"from the left, down", {0, 1}, true, {1, 0}, 2, 180},
        {"from the right, down", {2, 1}, true, {1, 0}, 2, -90},
        {"from below, right", {1, 0}, true, {2, 1}, 2, -90},
        {"from below, left", {1, 0}, true, {0, 1}, 2, 180},
        {"from above, left", {1, 2}, true, {0, 1}, 2, 90},
        {"from above, right", {1, 2}, true, {2, 1}, 2, 0},
        {"loose end from the left", {0, 1}, false, {}, 3, -90},
        {"loose end from the right", {2, 1}, false, {}, 3, 90},
        {"loose end from below", {1, 0}, false, {}, 3, 0},
        {"loose end from above", {1, 2}, false, {}, 3, 180},
    };
    // One cell is redrawn for all the cases, so a drawing step that leaves something of the
    // previous piece behind shows up as a failure in the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlowCell* next = c.hasNext ? &Neighbour(c.next) : nullptr;
        cell->SetFlow(Neighbour(c.prev), next, eFlowType::Green);
        EXPECT_EQ(cell->Type, eFlowType::Green);
        EXPECT_EQ(cell->m_view->Index(), c.piece);
        EXPECT_FLOAT_EQ(cell->m_view->Rotation(), c.angle);
        EXPECT_EQ(cell->m_view->flowIcon->GetSprite(), cell->m_view->flowElements[static_cast<size_t>(c.piece)]);
        // The piece's art, turned, opens to both neighbours.
        std::vector<FlowCoord> sides = OpenSides(c.piece, c.angle);
        // The cell is at (1, 1), so taking 1 from each coordinate of a neighbour gives the step
        // towards it: a neighbour at (0, 1) becomes (-1, 0), the left side.
        EXPECT_TRUE(Has(sides, {c.prev.x - 1, c.prev.y - 1}));
        if (c.hasNext) {
            EXPECT_TRUE(Has(sides, {c.next.x - 1, c.next.y - 1}));
        }
        EXPECT_EQ(cell->m_tailView->IsShown(), !c.hasNext) << "the tail cap marks a loose end";
        if (!c.hasNext) {
            EXPECT_FLOAT_EQ(cell->m_tailView->Rotation(), c.angle);
        }
    }
}

// The neighbour is passed as `next` in three cases and as `prev` in one, since an end point may be
// the first or the last cell of its path. The disc keeps angle 0 throughout; the connector alone
// turns towards the neighbour.
TEST_F(FlowCellDrawing, AnEndPointShowsItsDiscAndAConnectorTowardsItsPath) {
    struct Case {
        const char* what;
        bool hasNext, hasPrev;
        FlowCoord neighbour;
        int connector;
        float angle;
    } cases[] = {
        {"path to the right", true, false, {2, 1}, 1, 0},
        {"path to the left", true, false, {0, 1}, 1, 180},
        {"path upwards", true, false, {1, 2}, 1, 90},
        {"path downwards", false, true, {1, 0}, 1, -90},
        {"no path", false, false, {}, 0, 0},
    };
    // The highlight is switched on once, before the loop. The order of the cases therefore
    // matters: the joined ones must leave it on, and the one without a path has to come last,
    // because it clears the highlight.
    cell->SetComplete(eFlowType::Blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlowCell* n = (c.hasNext || c.hasPrev) ? &Neighbour(c.neighbour) : nullptr;
        cell->SetEndPoint(eFlowType::Blue, c.hasNext ? n : nullptr, c.hasPrev ? n : nullptr);
        EXPECT_EQ(cell->Type, eFlowType::Blue);
        EXPECT_EQ(cell->m_view->Index(), 0);
        EXPECT_FLOAT_EQ(cell->m_view->Rotation(), 0.0f);
        EXPECT_TRUE(cell->m_connectorView->IsShown());
        EXPECT_EQ(cell->m_connectorView->Index(), c.connector);
        EXPECT_FLOAT_EQ(cell->m_connectorView->Rotation(), c.angle);
        EXPECT_FALSE(cell->m_tailView->IsShown());
        if (c.hasNext || c.hasPrev) {
            EXPECT_TRUE(cell->m_completeView->IsShown()) << "a joined end point keeps the highlight";
        }
    }
    EXPECT_FALSE(cell->m_completeView->IsShown()) << "a bare end point clears it";
}

// The cell is first made a highlighted loose end, so that the main piece, the tail cap and the
// highlight are showing and the reset has something to hide. Colour and angle are checked as well,
// because a hidden view could still keep its old ones.
TEST_F(FlowCellDrawing, ResettingClearsTheColourAndHidesEveryLayer) {
    cell->SetFlow(Neighbour({0, 1}), nullptr, eFlowType::Red);
    cell->SetComplete(eFlowType::Red);
    cell->ResetFlow();
    EXPECT_EQ(cell->Type, eFlowType::None);
    EXPECT_FALSE(cell->m_view->IsShown());
    EXPECT_FALSE(cell->m_connectorView->IsShown());
    EXPECT_FALSE(cell->m_tailView->IsShown());
    EXPECT_FALSE(cell->m_completeView->IsShown());
    EXPECT_EQ(cell->m_view->flowIcon->GetColor(), (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(cell->m_view->Rotation(), 0.0f);
}

// Types 0, 9 and -1 are the ones outside the colours: None, a value past the last colour and a
// negative one. They give black, with alpha 1 for a piece and 0.125 for the highlight. The
// comparison is on whole colours, so a changed alpha fails too.
TEST(FlowColours, PiecesAndHighlightsTakeTheTablesColoursAndBlackOutsideThem) {
    struct Case {
        int type;
        Color piece, highlight;
    } cases[] = {
        {1, {1, 0.125f, 0.125f, 1}, {1, 0.25f, 0.25f, 0.125f}},
        {3, {0.125f, 1.125f, 1, 1}, {0.25f, 1.25f, 1, 0.125f}},  // cyan's green is past 1, as the table has it
        {4, {1, 0.92156863f, 0.14068627f, 1}, {1, 0.92156863f, 0.26568627f, 0.125f}},
        {6, {1, 0.62303925f, 0.082352944f, 1}, {1, 0.74803925f, 0.082352944f, 0.125f}},
        {7, {0.082352944f, 0.70539218f, 1, 1}, {0.082352944f, 0.83039218f, 1, 0.125f}},
        {0, {0, 0, 0, 1}, {0, 0, 0, 0.125f}},
        {9, {0, 0, 0, 1}, {0, 0, 0, 0.125f}},
        {-1, {0, 0, 0, 1}, {0, 0, 0, 0.125f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlowPieceColor(static_cast<eFlowType>(c.type)), c.piece) << c.type;
        EXPECT_EQ(FlowCompleteColor(static_cast<eFlowType>(c.type)), c.highlight) << c.type;
    }
}

}  // namespace
}  // namespace tp
