// The simulated leaderboard: the rank formula of each factor mode, the first fill of the table,
// the roll to a new rank (rows, renumbering, one callback after the tween), scores beyond the model,
// the bot names, the thermometer, the multiplier flow's payouts and the boost panel's game speed.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "tools/debug/DebugWidgets.h"
#include "ui/UIManager.h"
#include "ui/leaderboard/LeaderBoardUser.h"
#include "ui/leaderboard/SmartGenerator.h"
#include "ui/leaderboard/UILeaderboardButtons.h"
#include "ui/leaderboard/UIPanelLeaderboardNew.h"
#include "ui/leaderboard/UIPanelLeaderboardOld.h"
#include "ui/leaderboard/UITermometer.h"

namespace tp {
namespace {

using Board = UIPanelLeaderboard;

// Covers the pure formula, without a table: score 0 ranks 80000, a growing score lowers the
// number, and the result stays within 1 to 80000 even for scores out of range.
TEST(LeaderboardPosition, EachFactorModeRanksAScore) {
    struct Case {
        int mode, level;
        int64_t score, position;
    };
    // For modes 0 to 2 the expected ranks at score 100000 fit 80000 / (1 + f / 3), cut to a whole
    // number, with f the factor: f = 1 gives 60000, f = 3 gives 40000 and f = 4 gives 34285. Mode
    // 3 follows a curve of its own, with 45217 for the same score.
    const Case cases[] = {
        {3, 0, 0, 80000},        {0, 0, 0, 80000},        {1, 0, 0, 80000},      {2, 40, 0, 80000},
        {3, 0, 100000, 45217},   {3, 0, 1000000, 9203},   {0, 5, 100000, 60000},
        {1, 0, 100000, 34285},   // factor 4 at the first level
        {2, 10, 100000, 34285},  // factor 4 up to level 10
        {2, 20, 100000, 40000},  // factor 3
        {2, 40, 100000, 60000},  // factor 1 from level 40 on
        {7, 0, 100000, 60000},   // an unknown mode ranks as the normal one
        {3, 0, 20000000000, 1},  // beyond the model: still rank 1, never 0
        {3, 0, -500, 80000},     // a negative total ranks as no score
    };
    for (const Case& c : cases)
        EXPECT_EQ(Board::CalculatePosition(c.score, c.mode, c.level), c.position)
            << "mode " << c.mode << " level " << c.level << " score " << c.score;
}

/// The smallest score that ranks at `position` in the default mode.
int64_t ScoreFor(int64_t position) {
    // A binary search, which works because a higher score never ranks worse. The upper bound ranks
    // 1, as the table above checks, so an answer lies in the range for any position from 1 to
    // 80000.
    int64_t lo = 0, hi = 20000000000;
    while (lo < hi) {
        int64_t mid = lo + (hi - lo) / 2;
        // A score that is good enough stays in the range, since a smaller one may do as well; one
        // that is not is excluded. The loop therefore ends on the smallest fitting score: for
        // 80000 that is 0.
        if (Board::CalculatePosition(mid, 3, 0) <= position)
            hi = mid;
        else
            lo = mid + 1;
    }
    // The search accepts a better rank too, so this makes sure that the wanted rank exists and was
    // not jumped over between two neighbouring scores.
    EXPECT_EQ(Board::CalculatePosition(lo, 3, 0), position);
    return lo;
}

// A bare board with an empty table, built without the shipped interface, so that the tests fill
// and roll the rows directly.
class LeaderboardTable : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode is static and outlives a test. `ScoreFor` ranks with mode 3, so the board has
        // to use the same one or the expected positions no longer match.
        Board::FactorMode = 3;
        ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
        GameObject* root = ui.Build(R"({ "name": "Board", "rect": {}, "components": [
            { "type": "UIPanelLeaderboardNew", "container": {"ref": "c"}, "table": {"ref": "t"},
              "rowTemplate": "templates/ui_leader_row" } ],
          "children": [ { "id": "c", "name": "Container", "rect": {}, "children": [
            { "name": "Viewport", "rect": {}, "children": [
              { "id": "t", "name": "Table", "rect": {"sizeDelta": [860, 20000]},
                "components": [ { "type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": false } ] } ] } ] } ] })");
        ASSERT_NE(root, nullptr);
        board = root->GetComponent<UIPanelLeaderboardNew>();
        ASSERT_NE(board, nullptr);
        ui.Frames(1);
    }
    // The ranks in list order, with -1 for a row whose object is gone; such a row then breaks the
    // check for consecutive ranks instead of crashing the test.
    std::vector<int64_t> Positions() const {
        std::vector<int64_t> out;
        for (const auto& r : board->playerList) out.push_back(r ? r->Position() : -1);
        return out;
    }
    // Finds the player's row by identity, not by rank, so it notices when the list order and the
    // ranks disagree. It returns -1 when the player is not in the list.
    int PlayerIndex() const {
        for (size_t i = 0; i < board->playerList.size(); ++i)
            if (board->playerList[i].Get() == board->player.Get()) return static_cast<int>(i);
        return -1;
    }
    float TableY() const { return board->table->AnchoredPosition().y; }
    /// Every row ranks one below the row before it, the player included.
    void ExpectConsecutive(const char* when) {
        std::vector<int64_t> p = Positions();
        // A failed assertion leaves just this helper; the calling test goes on with its next
        // check.
        for (size_t i = 1; i < p.size(); ++i) ASSERT_EQ(p[i], p[i - 1] + 1) << when << " at row " << i;
    }

    test::UiWorld ui;
    UIPanelLeaderboardNew* board = nullptr;
};

// The window is the player's rank plus and minus seven. Rank 5 would start at -2, is cut to 1 and
// ends at 12, which puts the player at index 4.
TEST_F(LeaderboardTable, TheFirstFillSurroundsThePlayerAndIsCutAtRankOne) {
    struct Case {
        int64_t position;
        int64_t first, last;
        int playerIndex;
        float tableY;
    };
    // The table heights fit 335 + 95 × index with a floor of 620: index 4 gives 715 and index 7
    // gives 1000, while index 2 would give 525 and is held at 620. The last case shows that rows
    // are also made below rank 80000.
    const Case cases[] = {
        {5, 1, 12, 4, 715.0f},            // the window is cut at rank 1
        {3, 1, 10, 2, 620.0f},            // the first rows keep the table at 620
        {9203, 9196, 9210, 7, 1000.0f},   // seven rows above and below
        {80000, 79993, 80007, 7, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Empties the table by hand between the cases: the row objects, the list and the reference
        // to the player. The frame afterwards lets the destroyed rows leave the table, which the
        // child count at the end depends on.
        for (auto& r : board->playerList)
            if (r) ui.GetWorld().Destroy(r->GetGameObject());
        board->playerList.clear();
        board->player.Reset();
        ui.Frames(1);
        LeaderBoardUser* me = board->PopulatePlayerList(ScoreFor(c.position), 0);
        ASSERT_NE(me, nullptr);
        EXPECT_TRUE(me->IsUser());
        EXPECT_EQ(me->Position(), c.position);
        std::vector<int64_t> p = Positions();
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p.front(), c.first);
        EXPECT_EQ(p.back(), c.last);
        ExpectConsecutive("first fill");
        EXPECT_EQ(PlayerIndex(), c.playerIndex);
        EXPECT_FLOAT_EQ(TableY(), c.tableY);
        EXPECT_EQ(board->table->ChildCount(), static_cast<int>(p.size())) << "one table child per row";
    }
}

// The first fill gives 9196 to 9210. The second one, for the target 9190, adds rows up to 9190 - 7
// = 9183, which makes 28 rows with the player still at 9203. The roll then moves the player from
// index 20 to index 7.
TEST_F(LeaderboardTable, ARollCreatesTheRowsAboveAndRenumbersOnlyTheRowsThePlayerPassed) {
    board->PopulatePlayerList(ScoreFor(9203), 0);
    const int64_t to = ScoreFor(9190);
    board->PopulatePlayerList(to, 150);
    std::vector<int64_t> before = Positions();
    ASSERT_EQ(before.front(), 9183) << "the rows 9195 down to 9183 come above the old top 9196";
    int calls = 0;
    // The thirteen rows from 9190 to 9202 each slip one rank, to 9191 up to 9203, and fill the gap
    // the player leaves. Rows from 9204 on were not passed and stay as they are.
    board->RollplayerList(to, 4.0f, [&] { ++calls; });
    EXPECT_TRUE(board->snapPosition) << "the player's row floats during the roll";
    // Checked just before and just after the 4 s the roll was given, at 3.9 s and 4.4 s.
    ui.Seconds(3.9);
    EXPECT_EQ(calls, 0) << "the callback waits for the table";
    ui.Seconds(0.5);
    EXPECT_EQ(calls, 1);
    ui.Seconds(2.0);
    EXPECT_EQ(calls, 1) << "once";
    EXPECT_FALSE(board->snapPosition);
    EXPECT_EQ(board->player->Position(), 9190);
    EXPECT_EQ(board->player->Score(), to);
    ExpectConsecutive("after the roll");
    std::vector<int64_t> after = Positions();
    EXPECT_EQ(after.back(), 9210) << "the rows behind the player's old place keep their ranks";
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(board->player->GetTransform()->Parent(), board->table.Get()) << "back in the table";
    // The table's children must stand in the order of `playerList`, because the layout group
    // places the rows by child order.
    EXPECT_EQ(board->player->GetTransform()->GetSiblingIndex(), PlayerIndex());
}

// `ScoreFor` returns the smallest score of rank 500, so one point more still falls in the same
// rank. The callback must come all the same, or a caller waiting for the roll would hang.
TEST_F(LeaderboardTable, RollingToTheSameRankOnlyPunchesTheRow) {
    const int64_t s = ScoreFor(500);
    board->PopulatePlayerList(s, 0);
    std::vector<int64_t> before = Positions();
    int calls = 0;
    board->BaseRollLeader(s + 1, 150, [&] { ++calls; });
    // The wait and the punch take 2 s together; the checks fall at 1.9 s and 2.2 s.
    ui.Seconds(1.9);
    EXPECT_EQ(calls, 0);
    ui.Seconds(0.3);
    EXPECT_EQ(calls, 1) << "after the 1 s wait and the 1 s punch";
    EXPECT_EQ(Positions(), before);
}

TEST_F(LeaderboardTable, ScoresBeyondTheModelAndAMissingTargetRowNeitherCrashNorSkipRanks) {
    // A score the formula would rank 0: the player still gets a row, at rank 1.
    LeaderBoardUser* me = board->PopulatePlayerList(30000000000, 0);
    ASSERT_NE(me, nullptr);
    // The formula's rank 0 is raised to 1, and as nobody can stand above that, the player is the
    // first row.
    EXPECT_EQ(me->Position(), 1);
    EXPECT_EQ(PlayerIndex(), 0);
    ExpectConsecutive("at the top");

    // A roll far above the table without a fill: no row holds the new rank.
    for (auto& r : board->playerList)
        if (r) ui.GetWorld().Destroy(r->GetGameObject());
    board->playerList.clear();
    board->player.Reset();
    ui.Frames(1);
    board->PopulatePlayerList(ScoreFor(9203), 0);
    int calls = 0;
    // The table begins at 9196 and no fill for the new score came first, so there is no row at
    // 9000 to aim for. The roll must still end, call back and put the player on top.
    board->RollplayerList(ScoreFor(9000), 1.0f, [&] { ++calls; });
    ui.Seconds(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PlayerIndex(), 0) << "the player goes where that rank belongs";
    EXPECT_EQ(board->player->Position(), 9000);
    std::vector<int64_t> p = Positions();
    // Rising ranks are enough here: between the player at 9000 and the old rows a gap is expected,
    // so the check for consecutive ranks would not fit.
    for (size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1], p[i]) << "no duplicate rank";

    // Placing at once when no row holds the rank works the same way.
    board->PlaceLeaderboardOnPositionImmediate(ScoreFor(8000));
    // Again above the first row, this time without a tween: the rank is set when the call returns
    // and the row is not left floating.
    EXPECT_EQ(board->player->Position(), 8000);
    EXPECT_FALSE(board->snapPosition);
    p = Positions();
    for (size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1], p[i]);
}

// The speed-up can be asked for at two moments with different means: before a roll it shortens the
// duration, during a roll it raises the time scale of the running tween.
TEST_F(LeaderboardTable, FasterRollsRunAtDoubleSpeed) {
    board->PopulatePlayerList(ScoreFor(9203), 0);
    board->IncreaseRollPlayerList();
    EXPECT_TRUE(board->RollIncreaseActive()) << "pressed before the roll: the next one is shorter";
    int calls = 0;
    board->BaseRollLeader(ScoreFor(9190), 150, [&] { ++calls; });
    // The doubled roll takes 4 / 2 = 2 s, so 2.2 s is enough for it and far too short for a normal
    // one.
    ui.Seconds(2.2);
    EXPECT_EQ(calls, 1) << "half of the 4 s roll";

    board->BaseRollLeader(ScoreFor(9170), 150, [&] { ++calls; });
    ui.Seconds(1.0);
    board->IncreaseRollPlayerList();
    EXPECT_FLOAT_EQ(board->RollTimeScale(), 2.0f) << "pressed during the roll: the table tween speeds up";
    // The second roll ends at 1 + 3 / 2 = 2.5 s and is checked at 2.7 s; without the press it
    // would run until 4 s.
    ui.Seconds(1.7);
    EXPECT_EQ(calls, 2) << "1 s at normal speed, then the 3 s left at double speed";
}

// --- Names --------------------------------------------------------------------------------------------

TEST(LeaderboardNames, TheShippedNamesDoNotRepeatBeforeTheListIsRefilled) {
    test::UiWorld ui;
    auto* gen = ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
    ASSERT_TRUE(gen->IsReady());
    ASSERT_GT(gen->NamesRange(), 10);
    std::set<std::string> seen;
    // As many draws as there are names use the list up exactly once. `insert` reports false for a
    // name already drawn, which is what a repeat looks like.
    for (int i = 0; i < gen->NamesRange(); ++i) EXPECT_TRUE(seen.insert(gen->GetName()).second) << "draw " << i;
    for (int i = 0; i < 50; ++i) {
        // Six draws in a row go through all four combinations of the two flags, so the limits of 3
        // to 10 characters are checked for every form of made-up name.
        std::string n = gen->GenerateName(i % 2 == 0, i % 3 == 0);
        EXPECT_GE(n.size(), 3u);
        EXPECT_LE(n.size(), 10u);
        // The cast is needed because `isalpha` is undefined for negative values, which a plain
        // `char` can hold.
        for (char c : n) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)) || c == ' ') << n;
    }
}

// Lists that can never give a valid name must not trap the generator in its redraws. The long
// words have 15 and 12 letters, both above the limit of 10, so every draw of them is rejected.
TEST(LeaderboardNames, ShortOrEmptyListsFallBackInsteadOfLooping) {
    test::UiWorld ui;
    auto* gen = ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
    struct Case {
        const char* what;
        std::vector<std::string> names, words;
    };
    const Case cases[] = {
        {"nothing at all", {}, {}},
        {"one name, words too long", {"Solo"}, {"extraordinarily", "unbelievably", ""}},
        {"only blanks", {"", ""}, {" ", "", " ", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gen->SetLists(c.names, c.words, c.words, c.words, c.words);
        std::string name = gen->GetName();
        EXPECT_FALSE(name.empty());
        // True for "Solo" alone: with a single name the rule against repeats has to give way.
        if (!c.names.empty() && !c.names[0].empty()) {
            EXPECT_EQ(gen->GetName(), c.names[0]) << "the one name repeats";
        }
        std::string made = gen->GenerateName(true, true);
        EXPECT_FALSE(made.empty()) << "a fixed name, after a bounded number of draws";
    }
}

// --- Thermometer ----------------------------------------------------------------------------------

TEST(Thermometer, ZonesStepsAndStops) {
    test::UiWorld ui;
    auto* t = ui.GetWorld().CreateObject("Thermo")->AddComponent<UITermometer>();
    // Five zones of 0.2 each, so the index is the whole part of position × 5: 0.79 gives 3.95 and
    // thus zone 3. The end point 1.0 would give 5, which is no zone, and falls back to 0.
    const std::pair<float, int> zones[] = {{0.0f, 0}, {0.19f, 0}, {0.2f, 1}, {0.5f, 2}, {0.79f, 3}, {0.999f, 4}, {1.0f, 0}};
    for (auto [pos, index] : zones) EXPECT_EQ(t->GetValueIndex(pos), index) << pos;
    // The multipliers are symmetric with the five in the middle zone, so the zones 1 and 3 pay the
    // same.
    const float values[] = {2, 3, 5, 3, 2};
    for (int i = 0; i < 5; ++i) {
        t->valueIndex = i;
        EXPECT_EQ(t->Value(), values[i]);
    }

    int changes = 0;
    t->OnValueChangedEvent.Add([&] { ++changes; });
    // Position and index are set together: `Step` announces a change when the zone differs from
    // the stored index, and a stale index would raise an event at once.
    t->position = 0.95f;
    t->valueIndex = 4;
    t->speed = 1.5f;
    // The travel per second is speed × (2 × position² + 1), here 1.5 × 2.805 = 4.2075, so 0.12 of
    // travel takes about 0.0285 s. From 0.95 that leads to 1.07, and the reflection turns it into
    // 2 - 1.07 = 0.93.
    const float dt = 0.12f / (1.5f * (2.0f * 0.95f * 0.95f + 1.0f));  // carries it to 1.07
    t->Step(dt);
    EXPECT_NEAR(t->position, 0.93f, 1e-4f) << "reflected at the end";
    EXPECT_LT(t->speed, 0.0f) << "moving back";
    EXPECT_EQ(changes, 0) << "still in the last zone";
    // Back from 0.93 at about 4.09 per second: 0.05 s cover 0.2, which crosses the border at 0.8
    // into zone 3 and raises one event.
    t->Step(0.05f);  // to about 0.73
    EXPECT_EQ(t->valueIndex, 3);
    EXPECT_EQ(changes, 1);

    t->FixPosition();
    float at = t->position;
    ui.Seconds(1.0);
    // Exact equality is meant: once fixed, the position may not drift at all, since the payout is
    // chosen by where it stopped.
    EXPECT_EQ(t->position, at) << "stopped";
    EXPECT_EQ(changes, 1);
    t->Activate();
    EXPECT_TRUE(t->animated);
    // A new start goes on from the stored sign of the speed instead of always running to the
    // right.
    EXPECT_LT(t->speed, 0.0f) << "the direction of travel is kept";
    EXPECT_EQ(t->valueIndex, t->GetValueIndex(t->position));
}

// --- The multiplier flow ------------------------------------------------------------------------------

class MultiplierFlow : public ::testing::Test {
protected:
    void SetUp() override {
        Board::FactorMode = 3;
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
        manager = root->GetComponent<UIManager>();
        ui.Frames(1);
        // The manager's field has the base type; the cast confirms that the shipped data selects
        // the variant these tests are about.
        panel = dynamic_cast<UIPanelLeaderboardNew*>(manager->m_panelLeaderboard.Get());
        ASSERT_NE(panel, nullptr) << "the shipped leaderboard is the multiplier panel";
    }
    /// Shows the panel with `coins` and stops the thermometer on `zone` once the offer is up.
    void Offer(int64_t coins, int zone) {
        ui.Progress().SetMoney(coins);
        panel->Show();
        ui.Seconds(2.0);  // "Step1" and the give-up button's second
        UITermometer* t = panel->thermometer.Get();
        t->FixPosition();
        // Writing the index by itself neither moves the pointer nor tells the panel. The event is
        // therefore raised by hand, so that the panel works out the bonus anew: 1000 coins in zone
        // 1 become 3000.
        t->valueIndex = zone;
        t->OnValueChangedEvent.Invoke();
    }
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
    UIPanelLeaderboardNew* panel = nullptr;
};

TEST_F(MultiplierFlow, AWatchedAdPaysTheMultipliedCoinsAndOnlyThenCountsTheFive) {
    ui.ads->IsNoAdsBuild = true;  // rewarded requests succeed at once
    Offer(1000, 1);
    ASSERT_TRUE(panel->btnReward->IsActive());
    EXPECT_EQ(panel->bonusScore, 3000);
    panel->OnClickReward();
    ui.Seconds(1.0);
    // The multiplied amount replaces the level's coins and is not added to them: 3000, not 4000.
    EXPECT_EQ(ui.Progress().Money(), 3000);
    EXPECT_EQ(Preferences::GetInt(UIPanelLeaderboardNew::kRewardCountKey), 1);
    EXPECT_EQ(Preferences::GetFloat(UIPanelLeaderboardNew::kX5RewardKey), 0.0f) << "a three is no five";

    // A five whose ad then fails counts nothing, and the offer starts again.
    Offer(1000, 2);
    // Switched off after the offer is up, so the button is still active and the failure comes from
    // the request itself, not from a missing offer.
    ui.ads->IsNoAdsBuild = false;  // the ad cannot be shown now
    panel->OnClickReward();
    ui.Seconds(1.0);
    EXPECT_EQ(Preferences::GetFloat(UIPanelLeaderboardNew::kX5RewardKey), 0.0f);
    EXPECT_TRUE(panel->thermometer->animated) << "the thermometer swings again";
    EXPECT_TRUE(panel->btnLoseBonus->GetGameObject()->ActiveSelf());
    // The failed ad neither pays nor takes away: the coins are the 1000 this offer began with.
    EXPECT_EQ(ui.Progress().Money(), 1000);

    ui.ads->IsNoAdsBuild = true;
    Offer(1000, 2);
    panel->OnClickReward();
    ui.Seconds(1.0);
    EXPECT_EQ(Preferences::GetFloat(UIPanelLeaderboardNew::kX5RewardKey), 1.0f) << "the watched five counts once";
    // Zone 2 multiplies by five. The counter stands at 1 here although two fives were claimed,
    // because the first ad failed.
    EXPECT_EQ(ui.Progress().Money(), 5000);
}

TEST_F(MultiplierFlow, WithoutARewardedAdTheClaimShowsNothingOnOffer) {
    Offer(1000, 2);
    // The ads stay as the fixture makes them, with no rewarded video ready, so the offer comes up
    // inactive from the start.
    EXPECT_FALSE(panel->btnReward->IsActive());
    EXPECT_EQ(panel->btnReward->txtMoneyValue->GetText(), "---");
    EXPECT_FALSE(panel->thermometer->stateActive->GetGameObject()->ActiveSelf()) << "the thermometer's inactive look";
    // Calls the handler directly, past the button's own inactive state, so the handler has to
    // refuse by itself.
    panel->OnClickReward();
    ui.Seconds(1.0);
    EXPECT_EQ(ui.Progress().Money(), 1000) << "a tap on the inactive offer pays nothing";
}

TEST_F(MultiplierFlow, RepeatedRewardsShrinkTheConvertedScore) {
    // Pairs of watched rewards and the score that 1000 coins turn into: up to one reward the full
    // amount, with two 85 percent, from three on 55 percent. The pair with 7 shows that it sinks
    // no further.
    const std::pair<int, int64_t> cases[] = {{0, 1000}, {1, 1000}, {2, 850}, {3, 550}, {7, 550}};
    panel->bonusScore = 1000;
    for (auto [count, score] : cases) {
        Preferences::SetInt(UIPanelLeaderboardNew::kRewardCountKey, count);
        EXPECT_EQ(panel->GetBonusScore(), score) << count << " rewards watched";
    }
}

TEST_F(MultiplierFlow, GivingTheBonusUpOnTheChaptersLastLevelConvertsTheCoinsAndMovesOn) {
    ChapterListSettings* chapters = ui.gm->ChapterSettings();
    ASSERT_NE(chapters, nullptr);
    int last = -1;
    // Takes the first level that both closes a chapter and has reached `BonusOnLevel`; the second
    // condition of the loop ends the search at the first hit.
    for (int i = 0; i < chapters->GetGameLevelsCount() && last < 0; ++i)
        if (chapters->GetLevelInfo(i)->IsLastLevelInChapter() && i >= ui.Settings().BonusOnLevel) last = i;
    ASSERT_GE(last, 0);
    ui.gm->SetupCurrentLevel(last, true);
    ui.Progress().SetTotalScore(100000);
    // Two rewards bring the conversion down to 85 percent, so the result tells a reduced score
    // from a full one.
    Preferences::SetInt(UIPanelLeaderboardNew::kRewardCountKey, 2);
    Offer(1000, 0);
    EXPECT_TRUE(panel->showLeader);
    panel->btnLoseBonus->onClick.Invoke();
    ui.Seconds(1.2);  // the give-up clip and the leader step's wait
    panel->btnSkip->onClick.Invoke();  // skip the flight and the roll
    // Giving up drops the thermometer's multiplier: 1000 × 0.85 = 850 is added to 100000. With
    // zone 0's factor of two it would have been 1700.
    EXPECT_EQ(ui.Progress().TotalScore(), 100850) << "the coins, reduced after two rewards";
    EXPECT_EQ(ui.Progress().Money(), 0);
    // The conversion also ends the series of rewards, so the next chapter begins at the full rate
    // again.
    EXPECT_EQ(Preferences::GetInt(UIPanelLeaderboardNew::kRewardCountKey), 0);
    // Skipping must leave the same end state as watching: the player's row already stands at the
    // rank of the new total.
    EXPECT_EQ(panel->player->Position(), Board::CalculatePosition(100850));
    ui.Seconds(1.0);
    EXPECT_EQ(ui.Progress().LevelCurrent(), last + 1) << "the level flow goes on";
}

// --- The boost panel ------------------------------------------------------------------------------

class BoostPanel : public ::testing::Test {
protected:
    void SetUp() override {
        Board::FactorMode = 3;
        ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
        GameObject* root = ui.Build(R"({ "name": "Boost", "rect": {}, "components": [
            { "type": "UIPanelLeaderboardOld", "container": {"ref": "c"}, "table": {"ref": "t"},
              "rowTemplate": "templates/ui_leader_row", "clickTarget": {"ref": "field"} } ],
          "children": [ { "id": "c", "name": "Container", "rect": {}, "children": [
            { "id": "field", "name": "Field", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] },
            { "name": "Viewport", "rect": {}, "children": [
              { "id": "t", "name": "Table", "rect": {}, "components": [ { "type": "VerticalLayoutGroup" } ] } ] } ] } ] })");
        ASSERT_NE(root, nullptr);
        panel = root->GetComponent<UIPanelLeaderboardOld>();
        ui.Frames(1);
    }
    // The time scale is global, so a speed left at 4 would carry over into the tests that run
    // after this one.
    void TearDown() override { Time::SetTimeScale(1.0f); }
    test::UiWorld ui;
    UIPanelLeaderboardOld* panel = nullptr;
};

TEST_F(BoostPanel, FieldTapsSpeedTheGameUpToFourAndBoostingOffRestoresNormalSpeed) {
    Time::SetTimeScale(1.0f);
    // The chosen speed is kept apart from the global time scale; that is how switching the boost
    // off can restore 1 and switching it on again can bring back 4.
    panel->userTimeScale = 1.0f;
    panel->EnableBoost(true);
    EXPECT_TRUE(panel->BoostEnabled());
    // Each tap adds one, starting from 1, and stops at 4; the two extra taps check the upper
    // limit.
    const float expected[] = {2, 3, 4, 4, 4};
    for (float e : expected) {
        panel->OnClickField();
        EXPECT_EQ(Time::TimeScale(), e);
    }
    panel->EnableBoost(false);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(panel->BoostEnabled());
    panel->EnableBoost(true);
    EXPECT_EQ(Time::TimeScale(), 4.0f) << "the chosen speed comes back";
}

TEST_F(BoostPanel, TheLevelsCoinsReachTheTotalScoreOnce) {
    ui.Progress().SetTotalScore(5000);
    ui.Progress().SetMoney(1234);
    panel->Show();
    // The total is credited as soon as the panel shows, 5000 + 1234 = 6234, and not when the
    // animation ends, so leaving early loses nothing.
    EXPECT_EQ(ui.Progress().TotalScore(), 6234);
    panel->OnShowComplete();
    // Both calls lead through the fill and the roll again while the coins may not be cleared yet;
    // adding them here would give 7468.
    panel->OnFactorModeSelected(3);  // the debug toggles fill and roll again
    EXPECT_EQ(ui.Progress().TotalScore(), 6234) << "no second addition";
    ui.Seconds(6.0);
    EXPECT_EQ(panel->player->Position(), Board::CalculatePosition(6234));
    EXPECT_EQ(ui.Progress().Money(), 0) << "converted";
    EXPECT_EQ(panel->mode, UIPanelLeaderboardOld::Mode::Full);
}

// --- The shipped boost panel ----------------------------------------------------------------------

/// The interface's data names the multiplier panel; a publisher whose id is BOOST gets its own variant.
TEST(ShippedLeaderboard, TheDataNamesTheMultiplierPanelAndABoostPublisherGetsTheBoostPanel) {
    std::ifstream file(test::GameDataDir() + "/resources/managers/uimanager.json");
    // Parsing without exceptions: a missing or malformed file gives a discarded value, which the
    // next line reports as an ordinary failure.
    const nlohmann::json data = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(data.is_discarded());
    const nlohmann::json& manager = data["components"][0];
    ASSERT_TRUE(manager.contains("m_panelLeaderboard"));
    EXPECT_EQ(manager["m_panelLeaderboard"].value("ref", std::string()), "leaderboardPanel");
    struct Case {
        const char* publishId;
        bool boost;
    };
    // The last two cases differ in letter case alone: the id has to match the variant's mark
    // either way.
    for (const Case& c : {Case{"TEV", false}, Case{"BOOST", true}, Case{"Boost", true}}) {
        test::UiWorld ui;
        // The id has to be set before the interface is built, because the choice between the
        // variants is made on the way up.
        ui.Settings().PublishID = c.publishId;
        GameObject* root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        ui.Frames(1);
        UIPanelLeaderboard* board = root->GetComponent<UIManager>()->m_panelLeaderboard.Get();
        ASSERT_NE(board, nullptr) << c.publishId;
        EXPECT_EQ(dynamic_cast<UIPanelLeaderboardOld*>(board) != nullptr, c.boost) << c.publishId;
        EXPECT_EQ(dynamic_cast<UIPanelLeaderboardNew*>(board) != nullptr, !c.boost) << c.publishId;
        // Inactive objects are counted too, so a variant that was merely hidden instead of removed
        // would fail here.
        EXPECT_EQ(root->GetComponentsInChildren<UIPanelLeaderboard>(true).size(), 1u) << "the other variant goes";
    }
}

/// The leaderboard the data names, on a bare interface manager of the publisher TEV: kept unless the
/// publisher has its own variant; a named variant of another publisher goes, with a warning.
TEST(LeaderboardChoice, TheNamedBoardStaysUnlessThePublisherHasItsOwnOtherPublishersBoardsGo) {
    test::UiWorld ui;
    ui.Settings().PublishID = "TEV";
    struct Case {
        std::vector<const char*> names;  // the first one is named in the data, unless `named` is false
        bool named;
        const char* chosen;
        std::vector<const char*> gone;
        bool warns;
    };
    // The brackets at the end of a name mark the publisher a board belongs to, compared without
    // regard to case. In the third case the named board carries a foreign mark and an unmarked one
    // exists, so the unmarked one takes over and a warning is logged.
    const Case cases[] = {
        {{"Board", "Board_[KANDEL]"}, true, "Board", {"Board_[KANDEL]"}, false},
        {{"Board", "Board_[tev]"}, true, "Board_[tev]", {}, false},
        {{"Board_[KANDEL]", "Board"}, true, "Board", {"Board_[KANDEL]"}, true},
        {{"Board_[KANDEL]"}, true, "Board_[KANDEL]", {}, false},  // the only board stays whatever its mark
        {{"Board", "Board_[TEV]"}, false, "Board_[TEV]", {}, false},
    };
    for (const Case& c : cases) {
        std::string kids;
        // The name serves as the id as well, so that the manager's reference can point to the
        // first board by its name.
        for (const char* n : c.names)
            kids += std::string(kids.empty() ? "" : ", ") + R"({ "name": ")" + n + R"(", "id": ")" + n +
                    R"(", "components": [ { "type": "UIPanelLeaderboardNew" } ] })";
        const std::string named = c.named ? std::string(R"(, "m_panelLeaderboard": { "ref": ")") + c.names.front() + R"(" })" : "";
        // Opened before the build, since the warning comes while the interface starts, and anew
        // for each case, so that one case's warning does not count for the next.
        LogCapture log;
        GameObject* root = ui.Build(R"({ "name": "UIManager", "components": [ { "type": "UIManager")" + named +
                                    R"( } ], "children": [ )" + kids + " ] }");
        ASSERT_NE(root, nullptr);
        auto* manager = root->GetComponent<UIManager>();
        ui.Frames(1);
        const std::string label = c.names.front() + std::string(c.named ? " named" : "");
        ASSERT_NE(manager->m_panelLeaderboard.Get(), nullptr) << label;
        EXPECT_EQ(manager->m_panelLeaderboard->GetGameObject()->Name(), c.chosen) << label;
        // Lists just the boards that must be gone. Where the publisher's own board wins, the table
        // makes no claim about the unmarked one.
        for (const char* n : c.gone) EXPECT_EQ(root->GetTransform()->Find(n), nullptr) << label << ": " << n;
        EXPECT_EQ(log.Contains(LogLevel::Warning, "the leaderboard the data names"), c.warns) << label << "\n" << log.Joined();
        Destroy(root);
        ui.Frames(1);
    }
}

/// The shipped interface of a debug build for the BOOST publisher: the boost panel with the developer's
/// controls (the position formula's toggles, the no-ads quest shortcuts).
class ShippedBoostPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // Remembers the static mode, which the tests below change, so that `TearDown` can put it
        // back for whatever runs next.
        m_mode = Board::FactorMode;
        ui.Settings().PublishID = "BOOST";
        // Like the publisher id, the debug flag must be set before the build, or the developer's
        // controls may not be there to test.
        ui.Settings().IsDebugBuild = true;
        ui.GetWorld().CreateObject("SmartGenerator")->AddComponent<SmartGenerator>();
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<UIManager>();
        ui.Frames(1);
        panel = dynamic_cast<UIPanelLeaderboardOld*>(manager->m_panelLeaderboard.Get());
        ASSERT_NE(panel, nullptr);
        toggles = panel->factorButtons.Get();
        ASSERT_NE(toggles, nullptr) << "the panel holds the formula toggles";
    }
    void TearDown() override {
        Board::FactorMode = m_mode;
        Time::SetTimeScale(1.0f);
    }
    // The toggles as four digits in the order normal, second form, exponential, linear, so one
    // comparison shows both which is on and that no other is. Mode 3 reads "0100".
    std::string On() const {
        std::string s;
        // Goes over the addresses of the members, so the references themselves are read and not
        // copies of them.
        for (auto* t : {&toggles->NormalMode, &toggles->Form2Mode, &toggles->ExpMode, &toggles->LinearMode})
            s += (*t)->IsOn() ? "1" : "0";
        return s;
    }
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
    UIPanelLeaderboardOld* panel = nullptr;
    UIDebugFactorButtons* toggles = nullptr;
    int m_mode = 3;
};

TEST_F(ShippedBoostPanel, TheTogglesShowTheFormulaInUseAndApplyingAnotherRanksThePlayerWithIt) {
    EXPECT_TRUE(toggles->GetGameObject()->ActiveSelf()) << "a debug build shows them";
    ui.Progress().SetTotalScore(100000);
    ui.Progress().SetMoney(0);
    Board::FactorMode = 3;
    panel->Show();
    EXPECT_EQ(On(), "0100") << "the second form is in use";
    EXPECT_FALSE(toggles->Apply->GetGameObject()->ActiveSelf());

    // No formula stored: the visit waits, the apply button shows, and the one chosen ranks the player.
    Board::FactorMode = -1;
    // -1 stands for no stored choice, so no toggle may be lit. The visit cannot rank the player
    // until one is applied.
    panel->Show();
    EXPECT_EQ(On(), "0000");
    EXPECT_TRUE(toggles->Apply->GetGameObject()->ActiveSelf());
    ui.Seconds(1.0);
    // Choosing a toggle alone changes nothing yet; the apply button takes it over as mode 1, in
    // the static field and in the preferences.
    toggles->ExpMode->SetIsOn(true);
    toggles->Apply->onClick.Invoke();
    EXPECT_EQ(Board::FactorMode, 1);
    EXPECT_EQ(Preferences::GetInt("FactorMode"), 1);
    ui.Seconds(7.0);
    ASSERT_NE(panel->player.Get(), nullptr);
    // Mode 1 depends on the level as well, so the expected rank has to be worked out with the
    // current one.
    const int level = ui.Progress().LevelCurrent();
    EXPECT_EQ(panel->player->Position(), Board::CalculatePosition(100000, 1, level));
    // Keeps the check above meaningful: if both modes gave the same rank, it would pass with the
    // wrong formula too. At level 0, for example, they give 34285 and 45217.
    EXPECT_NE(Board::CalculatePosition(100000, 1, level), Board::CalculatePosition(100000, 3, level));
}

TEST_F(ShippedBoostPanel, EachQuestShortcutCompletesItsQuestAndLightsTheAttentionDot) {
    GameObject* dot = panel->attentionIcon.Get();
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->ActiveSelf());
    panel->Show();  // the developer's buttons work on the panel on screen
    ui.Frames(1);
    // Presses a button by its full path, so renaming the panel or moving the tools breaks this
    // test. A button not found ends just this lambda, not the test.
    auto press = [&](const std::string& button) {
        Transform* t = root->GetTransform()->Find("Canvas/UIPanelLeaderboard_[BOOST]/Container/DebugTools/" + button);
        ASSERT_NE(t, nullptr) << button;
        t->GetGameObject()->GetComponent<ui::Button>()->onClick.Invoke();
    };
    struct Case {
        const char* button;
        const char* key;
        int quest;
    };
    // Quest 1 is left out because it has no button; the check after the loop uses it as the case
    // with nothing new.
    const Case cases[] = {{"Quest0", "questWinWithoutFailed", 0}, {"Quest2", "questTotalPlaytime", 2},
                          {"Quest3", "questAdsWatched", 3}, {"Quest4", "questX5Reward", 4}};
    for (const Case& c : cases) {
        // The value 0 counts as seen. With all five seen and the dot put out by hand, the light
        // can come from the quest just completed and from nothing else.
        for (int i = 0; i < 5; ++i) Preferences::SetInt("questIsViewed_" + std::to_string(i), 0);  // all seen
        dot->SetActive(false);
        press(c.button);
        EXPECT_EQ(Preferences::GetFloat(c.key, 0.0f), 100000.0f) << c.button;
        EXPECT_EQ(Preferences::GetInt("questStatus_" + std::to_string(c.quest), 0), 1) << c.button << " completes its quest";
        EXPECT_TRUE(dot->ActiveSelf()) << c.button << " lights the dot for the new quest";
    }
    // With nothing new the dot goes out.
    for (int i = 0; i < 5; ++i) Preferences::SetInt("questIsViewed_" + std::to_string(i), 0);
    // The dot is still lit from the last shortcut, so the check shows that it is put out and not
    // merely left dark.
    panel->ClickOnDebugCompleteAll(1);  // the level quest has no shortcut
    EXPECT_FALSE(dot->ActiveSelf());
}

}  // namespace
}  // namespace tp
