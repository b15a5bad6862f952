// Coin flights and screen effects: a burst of coins to a target with its two callbacks, the
// currency showers of the screen effects (also when no icon can fly), the coins-for-a-video
// button that pays through a shower, and the fireworks with their lock.
#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/Pool.h"
#include "platform/GameObject.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/CameraFXController.h"
#include "ui/UICurrencyFly.h"
#include "ui/UIManager.h"
#include "ui/UIMoneyFlyAnimation.h"
#include "ui/UIParticleSystem.h"
#include "ui/UIRewardButtons.h"

namespace tp {

/// Counts the scene-bound completion of a flight.
class FlightWatch : public Component {
public:
    // Raised through the flight's `OnAnimationComplete` binding, so it counts the scene-side
    // completion separately from the C++ callback given to `StartAnimation`.
    int completions = 0;
    void Heard() { ++completions; }
};
// The flight's data names the method as the string "Heard", so it has to be registered under that
// name before a scene is built.
TP_ANIMATION_EVENT(FlightWatch, Heard);

namespace {

// One flight from (-3, -4) over a scatter centre at (1, 2) to (4, 6). The tests measure positions
// against these world points, so moving one means changing the expected numbers too.
class CoinFlightTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `roundScale` is [0, 0] on purpose: it makes the flight fall back to its built-in
        // ellipse, which the scatter test measures. The label starts inactive, so a test that
        // finds it active knows the flight switched it on.
        GameObject* root = ui.Build(R"({ "name": "Flights", "children": [
            { "id": "watch", "name": "Watch" },
            { "id": "from", "name": "From", "position": [-3, -4] },
            { "id": "round", "name": "Round", "position": [1, 2] },
            { "id": "to", "name": "To", "position": [4, 6] },
            { "id": "flight", "name": "Flight", "components": [ { "type": "UIMoneyFlyAnimation",
                "fromPosition": [ { "startPosition": {"ref": "from"}, "roundPosition": {"ref": "round"}, "roundScale": [0, 0] } ],
                "toPosition": {"ref": "to"}, "flyItem": "templates/ui_coin", "score": {"ref": "score"},
                "OnAnimationComplete": [ { "target": {"ref": "watch"}, "method": "Heard" } ] } ],
              "children": [ { "id": "score", "name": "Score", "active": false, "rect": {}, "components": [ { "type": "Text" } ] } ] }
          ] })");
        watch = ui.GetWorld().Find("Watch")->AddComponent<FlightWatch>();
        flight = test::UiWorld::Get<UIMoneyFlyAnimation>(root);
        ASSERT_NE(flight, nullptr);
    }
    // Looks through the flight's own transform, which also reaches an inactive child; the label is
    // inactive until a score is shown.
    GameObject* Score() {
        Transform* t = flight->GetTransform()->Find("Score");
        return t ? t->GetGameObject() : nullptr;
    }

    test::UiWorld ui;
    FlightWatch* watch = nullptr;
    UIMoneyFlyAnimation* flight = nullptr;
};

// The two signals differ: the callback comes early, at the third coin, so the receiver can start
// counting up while the other twenty are still flying, and the bound completion comes after all
// 23.
TEST_F(CoinFlightTest, TheCallbackRunsAtTheThirdArrivalAndTheCompletionAfterTheLast) {
    int calls = 0, reachedAtCall = -1;
    flight->StartAnimation(0, 23, 0, [&] {
        ++calls;
        reachedAtCall = flight->targetReached();
    });
    ASSERT_EQ(flight->Items().size(), 23u);
    EXPECT_FALSE(Score()->ActiveSelf()) << "no score, no label";
    int completedSeen = 0;
    // The bound of 400 frames turns a flight that never completes into a failed check instead of
    // an endless loop.
    for (int i = 0; i < 400 && !flight->completed(); ++i) {
        ui.Frames(1);
        // Records the completion count plus one at the first frame after the callback. The plus
        // one keeps 0 free for "not seen yet": 1 means the completion had not come by then, 2
        // would mean it came first or in the same frame.
        if (calls && !completedSeen) completedSeen = watch->completions + 1;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reachedAtCall, 3);
    EXPECT_EQ(completedSeen, 1) << "the completion comes after the callback";
    EXPECT_TRUE(flight->completed());
    EXPECT_EQ(flight->targetReached(), 23);
    EXPECT_EQ(watch->completions, 1);
    EXPECT_FALSE(flight->HasItems()) << "the coins are gone";
    // Time for a second completion or callback to show up, if a step were still running.
    ui.Seconds(2.0);
    EXPECT_EQ(watch->completions, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoinFlightTest, ARingOfNoSizeScattersTheCoinsOnAnEllipseAroundTheSource) {
    flight->StartAnimation(0, 12, 0, nullptr);
    ui.Seconds(0.55);  // the scatter move is over; the shake does not move them
    for (const auto& item : flight->Items()) {
        Vec2 p = item.item.Get()->GetTransform()->Position();
        // The ellipse equation around (1, 2) with half axes 1.2 and 0.45: a coin at (2.2, 2) or at
        // (1, 2.45) gives exactly 1. The tolerance of 0.02 on this squared form allows about one
        // percent of the radius.
        float e = std::pow((p.x - 1.0f) / 1.2f, 2.0f) + std::pow((p.y - 2.0f) / 0.45f, 2.0f);
        EXPECT_NEAR(e, 1.0f, 0.02f) << p.x << ", " << p.y;
    }
}

TEST_F(CoinFlightTest, AScoreStandsAtTheScatterCentreAndPulses) {
    flight->StartAnimation(0, 10, 12345, nullptr);
    ASSERT_TRUE(Score()->ActiveSelf());
    auto* label = Score()->GetComponent<ui::Text>();
    // The short form keeps two decimals: 12345 is 12.345 thousand and shows as 12.34K.
    EXPECT_EQ(label->GetText(), "12.34K");
    EXPECT_NEAR(Score()->GetTransform()->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Score()->GetTransform()->Position().y, 2.0f, 1e-4f);
    // Active but still transparent: the fade starts 0.2 s later and ends at 0.6 s, so the check
    // after 0.7 s has 0.1 s to spare.
    EXPECT_FLOAT_EQ(label->Alpha(), 0.0f);
    ui.Seconds(0.7);
    EXPECT_NEAR(label->Alpha(), 1.0f, 1e-4f) << "fades in after 0.2 s over 0.4 s";
    for (int i = 0; i < 400 && !flight->completed(); ++i) ui.Frames(1);
    // The label leaves after the last coin has arrived, so the flight's object stays active for a
    // while beyond `completed()`.
    ui.Seconds(1.1);
    EXPECT_FALSE(flight->GetGameObject()->ActiveSelf()) << "the label's exit hides the flight";
}

// Cleared after 0.3 s, before the callback is due, the flight must drop both signals for good; a
// caller that needs the payout cannot count on it after `Clear`.
TEST_F(CoinFlightTest, ClearStopsEveryCoin) {
    int calls = 0;
    flight->StartAnimation(0, 10, 50, [&] { ++calls; });
    ui.Seconds(0.3);
    flight->Clear();
    ui.Seconds(3.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(watch->completions, 0);
    EXPECT_FALSE(flight->HasItems());
}

/// The screen effects over an interface camera, with a pool of currency icons and an input
/// blocker; the icons are made by the shipped template or, for `brokenIcons`, lack their flight.
class ScreenEffectsTest : public ::testing::Test {
protected:
    // Call it once per built interface, before using `fx`. With `brokenIcons` the pool has no
    // prefab, just one plain image without a `UICurrencyFly`, which leads the shower into its
    // land-at-once path.
    void Make(bool brokenIcons) {
        std::string pool = brokenIcons ? R"({ "id": "pool", "name": "Pool", "components": [ { "type": "Pool" } ],
                                              "children": [ { "name": "Plain", "rect": {}, "components": [ { "type": "Image" } ] } ] })"
                                       : R"({ "id": "pool", "name": "Pool", "components": [ { "type": "Pool", "prefab": "templates/ui_currency" } ] })";
        // The effects and the blocker start inactive, so `Active` shows whether the code under
        // test switched them on.
        root = ui.Build(R"({ "name": "UIManager", "components": [ { "type": "UIManager", "blocker": {"ref": "blocker"} } ],
          "children": [
            { "id": "cam", "name": "UICamera", "components": [ { "type": "Camera", "orthographicSize": 9.6, "cullingMask": 0 } ] },
            { "id": "canvas", "name": "CanvasFX", "rect": {},
              "components": [ { "type": "Canvas", "renderMode": 1, "worldCamera": {"ref": "cam"} } ],
              "children": [ )" + pool + R"(,
                { "id": "left", "name": "Left", "active": false, "rect": {}, "components": [ { "type": "UIParticleSystem" } ] },
                { "id": "right", "name": "Right", "active": false, "rect": {}, "components": [ { "type": "UIParticleSystem" } ] },
                { "id": "confetti", "name": "Confetti", "active": false, "rect": {}, "components": [ { "type": "UIParticleSystem" } ] },
                { "id": "big", "name": "Big", "active": false, "rect": {}, "components": [ { "type": "UIParticleSystem" } ] },
                { "id": "target", "name": "Target", "rect": { "anchoredPosition": [300, 800] } },
                { "name": "Reward", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
                    { "type": "UIButtonMoneyForReward", "targetMoneyGlobal": {"ref": "target"} } ] }
              ] },
            { "id": "blocker", "name": "Blocker", "active": false },
            { "name": "FX", "components": [ { "type": "CameraFXController", "camUIOrtho": {"ref": "cam"},
                "psLeft": {"ref": "left"}, "psRight": {"ref": "right"}, "psConfetti": {"ref": "confetti"},
                "psBigFirewokrs": [ {"ref": "big"} ], "poolCurrency": {"ref": "pool"}, "canvasFX": {"ref": "canvas"} } ] }
          ] })");
        fx = test::UiWorld::Get<CameraFXController>(root);
        ASSERT_NE(fx, nullptr);
    }
    // Icons back in the pool still exist but are inactive, so counting by `ActiveInHierarchy`
    // leaves them out.
    int Flying() {
        int n = 0;
        for (UICurrencyFly* c : ui.GetWorld().FindObjectsOfType<UICurrencyFly>()) n += c->GetGameObject()->ActiveInHierarchy();
        return n;
    }
    // Relies on the world's `Find` passing over inactive objects, unlike the search through a
    // transform in the flight tests.
    bool Active(const char* name) { return ui.GetWorld().Find(name) != nullptr; }

    test::UiWorld ui;
    GameObject* root = nullptr;
    CameraFXController* fx = nullptr;
};

TEST_F(ScreenEffectsTest, AShowerFliesItsIconsAndCallsBackOnceWhenTheLastHasLanded) {
    Make(false);
    struct Case {
        int amount, least, most;
    };
    // 9 is the largest amount that flies one icon per unit; above it the count is random from 10
    // to 19, hence a range instead of a number.
    for (Case c : {Case{5, 5, 5}, Case{9, 9, 9}, Case{100, 10, 19}}) {
        int calls = 0;
        fx->MoveCurrencyTo(Vec2{3, 4}, c.amount, [&] { ++calls; });
        int flying = Flying();
        EXPECT_GE(flying, c.least) << c.amount;
        EXPECT_LE(flying, c.most) << c.amount;
        // Each icon flies 1 to 2 s, grows and fades: it lands 2 to 3 s after it left.
        ui.Seconds(1.9);
        EXPECT_EQ(calls, 0) << "the icons are still on their way";
        // 1.9 + 1.2 = 3.1 s, just past the longest possible flight of 3 s.
        ui.Seconds(1.2);
        EXPECT_EQ(calls, 1) << c.amount;
        EXPECT_EQ(Flying(), 0) << "every icon is back in the pool";
    }
}

TEST_F(ScreenEffectsTest, AShowerThatCannotFlyPaysAtOnce) {
    Make(true);
    int calls = 0;
    fx->MoveCurrencyTo(Vec2{3, 4}, 5, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "icons without a flight count as landed";
    // An amount of zero starts no icon, yet the callback still has to run, since callers pay out
    // in it.
    fx->MoveCurrencyFromTo(Vec2{}, Vec2{1, 1}, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "nothing to fly";
    ui.Seconds(4.0);
    EXPECT_EQ(calls, 2);
}

TEST_F(ScreenEffectsTest, CoinsForAVideoArePaidAndTheBlockerLiftsEvenWhenNoCoinCanFly) {
    for (bool broken : {false, true}) {
        ui.Progress().SetMoney(0);
        Make(broken);
        ui.ads->IsNoAdsBuild = true;  // the rewarded video counts as watched at once
        auto* button = test::UiWorld::Get<UIButtonMoneyForReward>(root);
        std::vector<bool> results;
        button->OnCompleteRewardEvent.Add([&](bool r) { results.push_back(r); });
        button->OnClickButton();
        // The reward is reported at the click, before the coins land; the money itself follows in
        // the shower's callback.
        EXPECT_EQ(results, std::vector<bool>{true});
        if (!broken) {
            EXPECT_TRUE(Active("Blocker")) << "no touch while the coins fly";
            EXPECT_EQ(ui.Progress().Money(), 0);
        }
        ui.Seconds(4.0);
        EXPECT_EQ(ui.Progress().Money(), ui.Settings().MoneyForReward) << broken;
        EXPECT_FALSE(Active("Blocker")) << broken;
        // The old interface, with its singleton effects controller, has to be gone before the next
        // round builds another.
        Destroy(root);
        ui.Frames(1);
    }
}

TEST_F(ScreenEffectsTest, FireworksPlayInTurnAndTheLockStopsOnlyTheSmallOnes) {
    Make(false);
    Haptics::ClearRecord();
    fx->StartFireworks();
    // All three are switched on at once; their pulses come at about 0, 0.2 and 0.4 s, so three are
    // on record after 0.5 s.
    EXPECT_TRUE(Active("Left") && Active("Right") && Active("Confetti"));
    ui.Seconds(0.5);
    EXPECT_EQ(Haptics::Record().size(), 3u) << "left, right, confetti, 0.2 s apart";
    EXPECT_TRUE(test::UiWorld::Get<UIParticleSystem>(ui.GetWorld().Find("Confetti"))->IsAlive());

    fx->LockFireworks(true);
    EXPECT_FALSE(Active("Left") || Active("Right") || Active("Confetti")) << "locking clears them";
    Haptics::ClearRecord();
    fx->StartFireworks();
    EXPECT_FALSE(Active("Left"));
    EXPECT_TRUE(Haptics::Record().empty());
    fx->StartBigFireworks();
    EXPECT_TRUE(Active("Big")) << "the big ones ignore the lock";
    ui.Seconds(1.5);
    EXPECT_EQ(Haptics::Record().size(), 4u);

    // A lock in the middle of the small fireworks stops their steps.
    fx->LockFireworks(false);
    fx->StartFireworks();
    // Cleared after the start, because the first pulse may already be recorded by then; what must
    // stay away are the later steps.
    Haptics::ClearRecord();
    fx->LockFireworks(true);
    ui.Seconds(0.5);
    EXPECT_TRUE(Haptics::Record().empty());
}

}  // namespace
}  // namespace tp
