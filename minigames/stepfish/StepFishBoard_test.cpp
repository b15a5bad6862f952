// The step fish board: the first row as authored, later rows built from the player's points with
// their rounding and clamps, the slots' order and places, the chest after the last row, and the
// size that shows a number of points.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/stepfish/StepFishTestKit.h"
#include "platform/Log.h"

namespace tp {
namespace {

using namespace StepFish;
using stepfishtest::BoardFixture;

using StepFishBoard = BoardFixture;

// Plays the default level under 40 seeds and sorts each slot of row 1 by its points. Defaults give
// one opener (a bubble of 20 or a fish of 7), one fish from 12..15 and one from 15..20, in any
// order.
TEST_F(StepFishBoard, TheFirstRowHasABubbleOrSmallFishAndTwoBiggerFishInRandomOrder) {
    std::set<std::vector<int>> orders;
    bool sawBubble = false, sawSmallFish = false;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before Play, because InitLevel builds row 1 there and draws the random numbers.
        Random::InitState(seed);
        Play(StepFish::LevelSettings::Level{});  // the defaults, for a fish of 10 points
        std::vector<Slot*> slots = SlotsOf(1);
        ASSERT_EQ(slots.size(), 3u);
        Row* row = generator->GetRow(1);
        std::vector<int> points;
        int openers = 0, middle = 0, top = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot* s = slots[i];
            // Ids follow the place in the column, not the kind of slot. With three slots the
            // heights are +_slotSpace, 0 and -_slotSpace.
            EXPECT_EQ(s->Id(), static_cast<int>(i));
            // Top to bottom about the row's centre.
            EXPECT_NEAR(s->GetTransform()->LocalPosition().y, row->_slotSpace * (1.0f - static_cast<float>(i)), 1e-4f);
            points.push_back(s->Points());
            if (s->GetSlotType() == SlotType::Bubble) {
                EXPECT_EQ(s->Points(), 20);
                ++openers;
                sawBubble = true;
            } else if (s->Points() == 7) {
                ++openers;
                sawSmallFish = true;
            } else if (s->Points() >= 12 && s->Points() <= 14) {
                ++middle;
            } else if (s->Points() >= 16 && s->Points() <= 20) {
                ++top;
            } else {
                EXPECT_EQ(s->Points(), 15);  // in both ranges
            }
        }
        EXPECT_EQ(openers, 1);
        // At most one rather than exactly one, since a fish of 15 fits both ranges and is counted
        // in neither. A row of 7, 15 and 18 gives middle 0 and top 1.
        EXPECT_LE(middle, 1);
        EXPECT_LE(top, 1);
        EXPECT_EQ(row->HasBubble(), std::any_of(slots.begin(), slots.end(),
                                                [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; }));
        orders.insert(points);
    }
    // The default bubble chance is 50, so 40 seeds must show both kinds of opener.
    EXPECT_TRUE(sawBubble && sawSmallFish);
    EXPECT_GT(orders.size(), 3u) << "the slots stand in a random order";
}

// Rounding to the step comes before the clamp, so a clamp bound has the last word. For P 17 at 110
// %: 18.7 becomes 19, the nearest multiple of 5 is 20, and 5..500 leaves it there.
TEST(StepFishPoints, LaterRowsRoundToTheStepAndClampThenPointsAreTheirs) {
    EXPECT_EQ(Nearest(2.5f), 2);  // a half goes to the even neighbour
    EXPECT_EQ(Nearest(3.5f), 4);
    EXPECT_EQ(Nearest(-2.5f), -2);
    struct Case {
        const char* what;
        int raw;
        IntPair clamp;
        int points;
    } cases[] = {
        {"a small fish of the second kind, P 17: 17 - 10", 17 - 10, {5, 500}, 5},
        {"a big fish at 110 % of 17", SharePoints(110.0f, 17), {5, 500}, 20},
        {"a bubble at 50 % of 25: 12, stepped to 10, raised to the minimum", SharePoints(50.0f, 25), {20, 200}, 20},
        {"a big fish at 110 % of 11 ends below the player", SharePoints(110.0f, 11), {5, 500}, 10},
        {"a big fish at 150 % of 600 is held at the maximum", SharePoints(150.0f, 600), {5, 500}, 500},
        {"a small fish far below the minimum", 10 - 15, {5, 500}, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(StepAndClamp(c.raw, 5, c.clamp), c.points) << c.what;
    EXPECT_EQ(SharePoints(110.0f, 17), 19);
    // 12.5 goes to the even 12; rounding halves up would give 13 and then 15 after the step.
    EXPECT_EQ(SharePoints(50.0f, 25), 12);
    EXPECT_EQ(StepAndClamp(13, 0, {5, 500}), 13) << "a step below 1 leaves the points unrounded";
    // The nearest multiple is 285714286 * 7 = 2000000002, which still fits in an int. The clamp
    // reaches up to the largest int, so it cannot hide a wrong result.
    EXPECT_EQ(StepAndClamp(2000000000, 7, {0, 2147483647}) % 7, 0) << "no overflow near the end of int";
}

// Builds only the slot parameters of row 2, with four slots and no scene. Chances of 0 and 100
// make the choice of opener certain, while the seeds vary the points.
TEST(StepFishPoints, ALaterRowHasOneBubbleOrSmallerFishFirstAndBiggerFishAfter) {
    StepFish::LevelSettings::Level level;
    struct Case {
        int points;
        bool prevHadBubble;
        int bubbleChanceAfterBubble, bubbleChanceAfterNone;
        bool wantBubble;
    } cases[] = {
        {40, true, 0, 100, false},
        {40, false, 0, 100, true},
        {40, true, 100, 0, true},
        {130, false, 100, 0, false},
    };
    for (const Case& c : cases) {
        // The chance that should not be used is set to the opposite value, so picking the wrong
        // one of the two flips the opener and fails the case.
        level._prevRowHasBubbleChance = c.bubbleChanceAfterBubble;
        level._prevRowNoHasBubbleChance = c.bubbleChanceAfterNone;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << "P " << c.points << " seed " << seed);
            Random::InitState(seed);
            std::vector<SlotParam> row = Row::MakeSlotParams(level, 2, 4, c.points, c.prevHadBubble);
            ASSERT_EQ(row.size(), 4u);
            EXPECT_EQ(row[0].Type == SlotType::Bubble, c.wantBubble);
            // Holds after the clamp too, because the default bounds 5, 20, 200 and 500 are
            // themselves multiples of 5.
            for (const SlotParam& p : row) EXPECT_EQ(p.Points % 5, 0) << "later rows are multiples of the step";
            if (c.wantBubble) {
                EXPECT_GE(row[0].Points, 20);  // the bubble clamp's minimum
                // A bubble is worth 50 to 100 % of P, so 20..40 for P 40. The max covers a small
                // P, where the clamp lifts the bubble above the player's points.
                EXPECT_LE(row[0].Points, std::max(20, c.points));
            } else {
                EXPECT_LT(row[0].Points, c.points) << "the row's one fish the player can eat";
            }
            for (size_t i = 1; i < row.size(); ++i) {
                EXPECT_EQ(row[i].Type, SlotType::Fish);
                // Rounding to a step of 5 moves a whole number by at most 2. For P 40 the shares
                // are 44..60, so 42..62 is allowed.
                EXPECT_GE(row[i].Points, c.points * 110 / 100 - 2);
                EXPECT_LE(row[i].Points, c.points * 150 / 100 + 2);
            }
        }
    }
}

// Row n is centred at (n - 0.5) * RowSpace. The chest takes the place the next row would have had,
// and GetRow does not count it.
TEST_F(StepFishBoard, RowsAreNumberedFromOneAndTheChestFollowsTheLastRow) {
    StepFish::LevelSettings::Level level;
    level._rowCount = 1;
    Play(level);
    EXPECT_EQ(generator->GetRow(0), nullptr);
    ASSERT_NE(generator->GetRow(1), nullptr);
    EXPECT_EQ(generator->GetRow(2), nullptr);
    EXPECT_NEAR(generator->GetRow(1)->GetTransform()->LocalPosition().x, 0.5f * generator->RowSpace(), 1e-4f);
    EXPECT_EQ(generator->GetChest(), nullptr);
    // Called directly, without the fish, so only the generator's own step from the last row to the
    // chest is tested.
    generator->SpawnNextRow();  // the meal in row 1
    Chest* chest = generator->GetChest();
    ASSERT_NE(chest, nullptr);
    EXPECT_NEAR(chest->GetTransform()->LocalPosition().x, 1.5f * generator->RowSpace(), 1e-4f);
    EXPECT_EQ(generator->GetRow(2), nullptr) << "the chest is no row";

    // Moved away first, so that the check for x = 0 after Restart proves something.
    cam->Move(9.0f, 0.0f);
    // Kept to compare with the new row. No frame runs between Restart and the checks, so they see
    // what Restart itself leaves behind.
    Row* old = generator->GetRow(1);
    generator->Restart();
    EXPECT_FALSE(old->GetGameObject()->ActiveSelf()) << "the old row is gone at once";
    EXPECT_EQ(generator->GetChest(), nullptr);
    EXPECT_NE(generator->GetRow(1), old);
    EXPECT_FLOAT_EQ(cam->GetTransform()->Position().x, 0.0f) << "the camera is back at the start";
}

// InitLevel is called directly because Play would replace the list with a single level. Row counts
// 2 and 7 both differ from the default 3, so the count tells which level was chosen.
TEST_F(StepFishBoard, ALevelIdOutsideTheListPlaysTheFirstLevel) {
    StepFish::LevelSettings::Level first, second;
    first._rowCount = 2;
    second._rowCount = 7;
    settings->_levels = {first, second};
    // With two levels the valid ids are 0 and 1, so 2 is the first one past the end.
    for (int id : {-1, 2, 9}) {
        LogCapture log;
        generator->InitLevel(id);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Incorrect level id " + std::to_string(id)));
        EXPECT_EQ(generator->Level().RowCount(), 2);
    }
    generator->InitLevel(1);
    EXPECT_EQ(generator->Level().RowCount(), 7);
    // With no levels even id 0 is out of range, and the fallback has no first level to give.
    settings->_levels.clear();
    LogCapture log;
    generator->InitLevel(0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "level list is empty"));
    EXPECT_NE(generator->GetRow(1), nullptr) << "a level of the defaults still plays";
}

// The scale grows in a straight line, 1 + 0.3 * points / 200, and is held between 1 and 1.3. So
// 100 points give 1.15, and both 200 and 300 give 1.3.
TEST_F(StepFishBoard, SlotsAndTheFishGrowWithTheirPointsUpTo200) {
    struct Case {
        int points;
        float scale;
    } cases[] = {{0, 1.0f}, {100, 1.15f}, {200, 1.3f}, {300, 1.3f}, {-5, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ScaleForPoints(c.points), c.scale) << c.points;
    Play(StepFish::LevelSettings::Level{});
    Slot* slot = SlotsOf(1).front();
    // EatFish adds to the points, so the difference brings the slot to 300, well past the limit of
    // 200.
    slot->EatFish(300 - slot->Points());
    Step(0.3);
    EXPECT_NEAR(slot->GetTransform()->LocalScale().x, 1.3f, 1e-3f);
    // The fish is at its start points after Play: 1 + 0.3 * 10 / 200 = 1.015.
    EXPECT_NEAR(fish->GetTransform()->LocalScale().x, 1.015f, 1e-3f) << "10 points";
}

}  // namespace
}  // namespace tp
