// The in-level coin counter: its amount formatter, the rounding of a won level's coins, the pace
// of its ticks, the fast phases that level logic asks for, and the bonus badge.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/UIMoneyAnimator2.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {
namespace {

// Digits past the shown decimals are cut, not rounded: 9999 gives 9.99K. The K form starts at 9999
// and the M form at 999999, one below the round number, hence 0.999M. Above 100 million the
// decimals give way to whole digits: 123.45M, 1000.0M, 12345M.
TEST(MoneyToString, WritesThousandsAndMillionsWithTheirDigits) {
    struct Case {
        int64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},           {42, "42"},           {9998, "9998"},         {9999, "9.99K"},        {10050, "10.05K"},
        {100001, "100.00K"}, {999998, "999.99K"}, {999999, "0.999M"},     {1000000, "1.000M"},   {1234567, "1.234M"},
        {2000000, "2.000M"}, {12345678, "12.345M"}, {123456789, "123.45M"}, {1000000000, "1000.0M"},
        {12345678901, "12345M"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIMoneyAnimator2::MoneyToString(c.value), c.text) << c.value;
}

/// The counter with its display, over a game manager whose player stands at a chosen level.
class MoneyCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Box, Sign and Label start inactive, and Find returns null for them until something
        // switches them on; the tests read that null as hidden.
        GameObject* root = ui.Build(R"({ "name": "Counter", "rect": {},
          "components": [ { "type": "UIPanelMoneyCounter", "container": {"ref": "box"}, "moneyAnimator": {"ref": "display"},
                            "x2Sign": {"ref": "sign"}, "x2Label": {"ref": "label"} } ],
          "children": [
            { "id": "box", "name": "Box", "active": false, "rect": {} },
            { "id": "display", "name": "Display", "rect": {}, "components": [ { "type": "CanvasGroup" },
                { "type": "UIMoneyAnimator2", "txtMoney": {"ref": "amount"}, "canvasGroup": {"ref": "display"} } ],
              "children": [ { "id": "amount", "name": "Amount", "rect": {}, "components": [ { "type": "Text" } ] } ] },
            { "id": "sign", "name": "Sign", "active": false, "rect": {} },
            { "id": "label", "name": "Label", "active": false, "rect": {}, "components": [ { "type": "Text", "text": "x2" } ] }
          ] })");
        counter = test::UiWorld::Get<UIPanelMoneyCounter>(root);
        ASSERT_NE(counter, nullptr);
        ui.Settings().MoneyCounting = true;
    }
    void AtLevel(int level) { ui.Progress().SetLevelCurrent(level); }
    int64_t Money() { return ui.Progress().Money(); }
    GameObject* Find(const char* name) { return ui.GetWorld().Find(name); }

    test::UiWorld ui;
    UIPanelMoneyCounter* counter = nullptr;
};

// The levels stand at the edges of the steps: 10 at level 13, 50 at 14 and 25, 100 at 26 and 45,
// 500 at 46 and 60, 1000 at 61. So 1234 at level 26 goes up to 1300, while exact multiples such as
// 1200, and zero, stay as they are.
TEST_F(MoneyCounterTest, RoundMoneyRoundsUpToTheStepOfTheLevel) {
    struct Case {
        int level;
        int64_t money, rounded;
    };
    const Case cases[] = {
        {13, 5, 10},    {13, 10, 10},   {14, 51, 100},  {25, 1, 50},     {26, 1234, 1300}, {30, 1200, 1200},
        {45, 101, 200}, {46, 1, 500},   {60, 501, 1000}, {61, 1001, 2000}, {61, 0, 0},      {0, 0, 0},
    };
    for (const Case& c : cases) {
        AtLevel(c.level);
        ui.Progress().SetMoney(c.money);
        counter->RoundMoney();
        EXPECT_EQ(Money(), c.rounded) << "level " << c.level << ", " << c.money << " coins";
    }
}

// Ten ticks of 0.1 s fill the second. At level 1 a tick of 1.3 gives 1.3 + 0.5 cut to 1, so 10
// coins; at level 10 a tick gives 4, so 40.
TEST_F(MoneyCounterTest, TicksAddCoinsAtAPaceThatGrowsWithTheLevel) {
    struct Case {
        int level;
        double seconds;
        int64_t coins;
        bool shown;
    };
    // Ten coins a second at level 0 (one per tick, the counter unseen); a tick of 1.3 at level 1
    // still adds one coin; at level 10 a tick of 4 coins (10 + 30 per second each tenth).
    const Case cases[] = {{0, 1.0, 10, false}, {1, 1.0, 10, true}, {10, 1.0, 40, true}};
    for (const Case& c : cases) {
        AtLevel(c.level);
        ui.Progress().SetMoney(0);
        counter->Show();
        ui.Frames(1);  // the pace is put back to its base at the end of the showing frame
        // Drops any coin the showing frame may have added, so that the count starts from zero at
        // the base pace.
        ui.Progress().SetMoney(0);
        ui.Seconds(c.seconds - 1.0 / 120.0);
        EXPECT_EQ(Money(), c.coins) << "level " << c.level;
        EXPECT_EQ(Find("Box") != nullptr, c.shown) << "level " << c.level;
        counter->Hide();
    }
}

// The setting goes off before Show. Levels 1 and 10 above show the box and gain coins within a
// second, so at level 3 an empty result comes from the setting.
TEST_F(MoneyCounterTest, NothingAtAllWhenMoneyCountingIsOff) {
    ui.Settings().MoneyCounting = false;
    AtLevel(3);
    counter->Show();
    ui.Seconds(1.0);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(Find("Box"), nullptr);
}

TEST_F(MoneyCounterTest, AFractionalGainIsCarriedUntilItExceedsOneCoin) {
    // A bonus factor of 0.4 makes each tick (0.1 s) at level 0 worth 0.1 * 0.4 * 10 = 0.4 coins.
    AtLevel(0);
    counter->Show();
    ui.Frames(1);
    // Set after Show, so that nothing Show does to a bonus can touch them; the limit of 5 covers
    // level 0.
    counter->BonusFactor = 0.4f;
    counter->BonusUntilLevel = 5;
    int64_t before = Money();
    // Each tick, as it comes: the coins added so far and the carry.
    std::vector<std::pair<int64_t, float>> ticks;
    float carry = counter->CarriedMoney();
    for (int frame = 0; frame < 40 && ticks.size() < 3; ++frame) {
        ui.Frames(1);
        // A tick shows as a change of the carry or of the coins: 0.4, then 0.8, then one coin with
        // the carry back at 0.
        if (counter->CarriedMoney() != carry || Money() != before + (ticks.empty() ? 0 : ticks.back().first)) {
            carry = counter->CarriedMoney();
            ticks.push_back({Money() - before, carry});
        }
    }
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks[0].first, 0);
    EXPECT_NEAR(ticks[0].second, 0.4f, 1e-5f);
    EXPECT_EQ(ticks[1].first, 0);
    EXPECT_NEAR(ticks[1].second, 0.8f, 1e-5f);
    EXPECT_EQ(ticks[2].first, 1) << "1.2 > 1 adds 1.2 + 0.5 truncated";
    EXPECT_FLOAT_EQ(ticks[2].second, 0.0f) << "and the remaining 0.2 is dropped";
}

// A pace of 1000 brings ticks of 0.05 s, and a shorter time does not cut the one still running; a
// pace of 15 brings ticks of 0.1 s and replaces the time. A negative time means no limit.
TEST_F(MoneyCounterTest, FastPhasesKeepTheLongerTimeAndAHoldWithoutLimit) {
    AtLevel(1);
    counter->Show();
    ui.Frames(1);
    counter->SetCounterSpeed(1000.0f, 1.5f);
    ui.Seconds(0.2);
    // 1.5 - 0.2 = 1.3 s left; the tolerance of 0.02 allows for a frame more or less.
    EXPECT_NEAR(counter->CounterMaxTime, 1.3f, 0.02f);
    counter->SetCounterSpeed(1000.0f, 0.2f);
    EXPECT_NEAR(counter->CounterMaxTime, 1.3f, 0.02f) << "a fast pace keeps the longer time left";
    EXPECT_FLOAT_EQ(counter->counterRefreshRate, 0.05f);
    counter->SetCounterSpeed(15.0f, 0.2f);
    EXPECT_FLOAT_EQ(counter->CounterMaxTime, 0.2f) << "a slow pace sets its own time";
    EXPECT_FLOAT_EQ(counter->counterRefreshRate, 0.1f);

    // A handle held down holds the pace without limit, even while a longer fast time is left.
    counter->SetCounterSpeed(1000.0f, 1.5f);
    ui.Seconds(0.2);
    counter->SetCounterSpeed(1000.0f, -1.0f);
    EXPECT_LT(counter->CounterMaxTime, 0.0f) << "the hold is not cut to the 1.3 s left";
    ui.Seconds(3.0);
    EXPECT_FLOAT_EQ(counter->CounterSpeed, 1000.0f) << "still fast while held";
    EXPECT_FALSE(counter->decelerate);
    // Released: 0.5 s more, then the slide back.
    counter->SetCounterSpeed(1000.0f, 0.5f);
    ui.Seconds(0.45);
    EXPECT_FLOAT_EQ(counter->CounterSpeed, 1000.0f);
    // 0.45 + 0.1 = 0.55 s is past the 0.5 s given. Either sign of the slide will do, as its first
    // step may not have come yet.
    ui.Seconds(0.1);
    EXPECT_TRUE(counter->decelerate || counter->CounterSpeed < 1000.0f);
}

// Each step takes a fifth off the distance to 10: 1000 - 0.2 * 990 = 802, then 802 - 0.2 * 792 =
// 643.6. After 31 steps the distance is 990 * 0.8^31, about 0.98, the first below 1, so the pace
// rests near 10.98.
TEST_F(MoneyCounterTest, ThePaceSlidesBackGeometricallyAndStopsWithinOneOfTen) {
    AtLevel(0);
    counter->Show();
    ui.Frames(1);
    // A time of 0 gives no fast phase, so the slide starts at once.
    counter->SetCounterSpeed(1000.0f, 0.0f);
    std::vector<float> paces;
    float last = counter->CounterSpeed;
    // 31 steps are fewer than 40, so the loop runs all 400 frames and would also catch a pace that
    // kept moving.
    for (int i = 0; i < 400 && paces.size() < 40; ++i) {
        ui.Frames(1);
        if (counter->CounterSpeed != last) paces.push_back(last = counter->CounterSpeed);
    }
    ASSERT_GE(paces.size(), 3u);
    EXPECT_NEAR(paces[0], 802.0f, 0.01f);
    EXPECT_NEAR(paces[1], 643.6f, 0.01f);
    EXPECT_FALSE(counter->decelerate);
    EXPECT_LT(std::abs(paces.back() - 10.0f), 1.0f);
    EXPECT_GT(paces.back(), 10.5f) << "it stops at the first value within 1 of 10, not at 10";
    EXPECT_FLOAT_EQ(counter->counterRefreshRate, 0.05f) << "the fast ticks stay until the next reset";
}

TEST_F(MoneyCounterTest, ASpeedUpInTheFrameOfTheShowIsUndoneByTheReset) {
    AtLevel(2);
    counter->Show();
    // Comes before the end of the showing frame, whose reset wipes it out; this is why the tests
    // above run one frame between Show and SetCounterSpeed.
    counter->SetCounterSpeed(1000.0f, 2.0f);
    ui.Frames(1);
    EXPECT_FLOAT_EQ(counter->CounterSpeed, 10.0f);
    EXPECT_FLOAT_EQ(counter->CounterMaxTime, 0.0f);
    EXPECT_FLOAT_EQ(counter->counterRefreshRate, 0.1f);
}

TEST_F(MoneyCounterTest, ABonusShowsItsLabelOnceAndEndsPastItsLevel) {
    AtLevel(2);
    counter->SetCounterBonus(2.0f, 3);
    EXPECT_NE(Find("Label"), nullptr) << "the x2 label flies up";
    EXPECT_NE(Find("Sign"), nullptr);
    ui.Seconds(3.2);
    EXPECT_EQ(Find("Label"), nullptr) << "then hides";
    counter->SetCounterBonus(2.0f, 4);
    EXPECT_EQ(Find("Label"), nullptr) << "a second bonus while one holds shows only the badge";
    EXPECT_NE(Find("Sign"), nullptr);
    EXPECT_TRUE(counter->HasBonus());

    AtLevel(4);
    counter->Show();
    EXPECT_FLOAT_EQ(counter->BonusFactor, 2.0f) << "holds up to and with its last level";
    // One level past the limit of 4, so the next Show leaves the factor at 1 and the badge off.
    AtLevel(5);
    counter->Show();
    EXPECT_FLOAT_EQ(counter->BonusFactor, 1.0f);
    EXPECT_EQ(Find("Sign"), nullptr);
}

TEST_F(MoneyCounterTest, TheDisplayFollowsTheCoinsOnlyWhileShown) {
    auto* display = ui.GetWorld().Find("Display")->GetComponent<UIMoneyAnimator2>();
    auto* amount = ui.GetWorld().Find("Amount")->GetComponent<ui::Text>();
    display->Show();
    display->Show();  // never subscribed twice
    ui.Progress().SetMoney(12345);
    EXPECT_EQ(amount->GetText(), "12.34K");
    EXPECT_EQ(ui.Progress().OnChangedMoneyEvent.Count(), 1u);
    display->Hide();
    ui.Progress().SetMoney(7);
    // The coins are 7 by now; the old text proves that the hidden display no longer listens.
    EXPECT_EQ(amount->GetText(), "12.34K");
}

}  // namespace
}  // namespace tp
