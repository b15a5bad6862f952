// The small pieces: the golden skip button and its actions, the level counters of the level-end
// panels, the two-picture toggle, the tap detector, the splitter over the ad slot, the console row
// and the generic buttons.
#include <gtest/gtest.h>

#include "core/inventory/InventoryItem.h"
#include "platform/GameObject.h"
#include "ui/UIRandom.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "tools/console/ConsoleMonetize.h"
#include "ui/LevelCounters.h"
#include "ui/UIButtonAnimator.h"
#include "ui/UIGenericButtons.h"
#include "ui/UIGoldenButton.h"
#include "ui/UIQuizButton.h"
#include "ui/UIWidgets.h"
#include "ui/SimpleDialogPanel.h"
#include "platform/Application.h"

namespace tp {
namespace {

// Builds a golden button with two actions in a fixed order, video before ticket, where a ticket
// costs 1. Each finished sequence appends its outcome to `results`, so the tests can check both
// how many sequences ended and how.
class GoldenButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = ui.Build(R"({ "name": "Gold", "rect": {}, "components": [ { "type": "CanvasGroup" }, { "type": "Button" },
            { "type": "UIQuizButton" }, { "type": "UIGoldenButton", "_icon": {"ref": "icon"}, "_actions": [ {"ref": "video"}, {"ref": "ticket"} ] } ],
          "children": [ { "id": "icon", "name": "Icon", "rect": {}, "components": [ { "type": "Image" } ] },
                        { "id": "video", "name": "Video", "components": [ { "type": "UIGoldenButtonAds", "_image": "sprites/ui/video" } ] },
                        { "id": "ticket", "name": "Ticket", "components": [ { "type": "UIGoldenButtonTicket", "_cost": 1, "_image": "sprites/ui/ticket" } ] } ] })");
        golden = root->GetComponent<UIGoldenButton>();
        tickets = ui.gm->Inventory().GetItem(InventoryItemID::SkipTicket);
        ASSERT_TRUE(tickets);
        golden->OnCompleteEvent.Add([this](bool ok) { results.push_back(ok); });
    }
    // Adds the difference to the present amount, which may be negative: going from 3 to 1 adds -2.
    void SetTickets(int n) { tickets->Add(n - tickets->Amount()); }

    test::UiWorld ui;
    GameObject* root = nullptr;
    UIGoldenButton* golden = nullptr;
    InventoryItemPtr tickets;
    std::vector<bool> results;
};

// The first run spends the single ticket, 1 - 1 = 0, and succeeds. The second finds neither a
// video nor a ticket, so it reports false exactly once, after both actions have failed.
TEST_F(GoldenButtonTest, WithoutAVideoTheTicketIsTriedInTheSameSequenceUntilNoneIsLeft) {
    SetTickets(1);
    LogCapture log;
    golden->StartActions();
    ui.Frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(tickets->Amount(), 0);
    EXPECT_TRUE(log.Contains("GOLDEN BUTTON TICKET SPENDED"));
    golden->StartActions();
    ui.Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("GOLDEN BUTTON NO TICKETS"));
    EXPECT_TRUE(log.Contains("ALL THE ACTIONS FAILED"));
}

TEST_F(GoldenButtonTest, AWatchedVideoSucceedsFirstAndKeepsTheTickets) {
    SetTickets(2);
    ui.ads->IsNoAdsBuild = true;  // a rewarded video counts as watched
    LogCapture log;
    golden->StartActions();
    ui.Frames(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The video comes first in the list, so its success ends the sequence before the ticket action
    // can spend anything.
    EXPECT_EQ(tickets->Amount(), 2);
    EXPECT_TRUE(log.Contains("GOLDEN BUTTON ADS SUCCESS"));
}

TEST_F(GoldenButtonTest, TheSettingsSwitchTheButtonOnAndTheIconShowsTheFirstReadyWay) {
    auto* quiz = root->GetComponent<UIQuizButton>();
    auto* icon = root->GetTransform()->Find("Icon")->GetGameObject()->GetComponent<ui::Image>();
    struct Case {
        bool hasAsset;
        AdditionalSettingsQuizGoldenButton::Actions actions;
        bool active;
    };
    using A = AdditionalSettingsQuizGoldenButton::Actions;
    // Works on a copy of the publish settings and points the fixture at it, so that clearing and
    // filling the list leaves the original object unchanged.
    auto publish = std::make_shared<PublishSettings>(*ui.Settings().Publish);
    ui.Settings().Publish = publish;
    // Without a settings asset the button stays on; with one, it is on only if some action is
    // allowed. None is therefore the single case that turns it off.
    for (Case c : {Case{false, A::None, true}, Case{true, A::None, false}, Case{true, A::Tickets, true}, Case{true, A::Ads, true}}) {
        publish->additionalSettings.clear();
        if (c.hasAsset) {
            auto s = std::make_shared<AdditionalSettingsQuizGoldenButton>();
            s->_activeActions = c.actions;
            publish->additionalSettings.push_back(s);
        }
        // Switched on before every case, so an inactive result can only come from Initialize, and
        // the None case does not carry over into the next one.
        quiz->SetIsActive(true);
        golden->Initialize();
        EXPECT_EQ(quiz->IsActive(), c.active) << c.hasAsset << " " << static_cast<int>(c.actions);
    }
    // Checked after the loop, so it reflects the last case, where Ads is the allowed action.
    ASSERT_TRUE(icon->GetSprite());
    EXPECT_EQ(icon->GetSprite(), Resources::Load<Sprite>("sprites/ui/video")) << "the video is always ready";
}

TEST_F(GoldenButtonTest, DisablingTheButtonAbandonsTheSequenceAndDropsEveryListener) {
    auto* ticket = root->GetTransform()->Find("Ticket")->GetGameObject()->GetComponent<UIGoldenButtonTicket>();
    int heard = 0;
    ticket->OnComplete.Add([&](UIGoldenButtonAction*, bool) { ++heard; });
    golden->SetEnabled(false);
    // Disabling clears even a listener added from outside the button, so whoever needs the event
    // has to subscribe again afterwards.
    EXPECT_FALSE(ticket->OnComplete.HasSubscribers());
    // Running the action directly shows that the dropped listener stays silent even when the
    // action itself is executed.
    ticket->Execute();
    EXPECT_EQ(heard, 0);
}

// Upper labels count down from the level below the one reached and bottom labels count up from the
// level above it. Numbers below 1 become empty text: level 3 gives 2, 1 and a blank above, and 4,
// 5, 6 below.
TEST(LevelMapCounter, LabelsShowTheLevelsAroundTheOneReached) {
    World w;
    GameObject* go = w.CreateObject("map");
    auto* map = go->AddComponent<LevelMapCounter>();
    std::vector<ui::Text*> up, down;
    for (int i = 0; i < 3; ++i) {
        up.push_back(w.CreateObject("u", go->GetTransform())->AddComponent<ui::Text>());
        down.push_back(w.CreateObject("d", go->GetTransform())->AddComponent<ui::Text>());
        map->groupUpper.emplace_back(up.back());
        map->groupBottom.emplace_back(down.back());
    }
    struct Case {
        int level;
        std::vector<std::string> upper, bottom;
    };
    // Level 1 has nothing before it, level 3 runs out partway, and level 10 fills all three upper
    // labels.
    const Case cases[] = {{1, {"", "", ""}, {"2", "3", "4"}}, {3, {"2", "1", ""}, {"4", "5", "6"}}, {10, {"9", "8", "7"}, {"11", "12", "13"}}};
    for (const Case& c : cases) {
        map->SetLevel(c.level);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(up[i]->GetText(), c.upper[i]) << c.level << " upper " << i;
            EXPECT_EQ(down[i]->GetText(), c.bottom[i]) << c.level << " bottom " << i;
        }
    }
}

// The start lies between 30 and 59 and the end between 70 and 94, so there is always a gap to
// count through. Twenty rounds sample these random ranges from a fixed seed, which keeps the run
// repeatable.
TEST(YouAreSmarterCounter, CountsUpForAboutASecondAndNeverShowsItsEnd) {
    World w;
    UIRandom::InitState(7);
    GameObject* go = w.CreateObject("smart");
    auto* text = go->AddComponent<ui::Text>();
    auto* counter = go->AddComponent<YouAreSmarterCounter>();
    for (int round = 0; round < 20; ++round) {
        counter->StartCounter();
        EXPECT_GE(counter->Current(), 30.0f);
        EXPECT_LE(counter->Current(), 59.0f);
        EXPECT_GE(counter->Max(), 70);
        EXPECT_LE(counter->Max(), 94);
        test::StepSeconds(w, 1.05);
        EXPECT_FALSE(counter->IsCounting()) << "about one second";
        // stoi stops at the percent sign. Comparing the rebuilt text afterwards proves that the
        // label holds a plain whole number and the sign, nothing else.
        int shown = std::stoi(text->GetText());
        EXPECT_LT(shown, counter->Max());
        EXPECT_EQ(text->GetText(), std::to_string(shown) + "%");
    }
    counter->StartCounter();
    test::StepSeconds(w, 0.3);
    float midway = counter->Current();
    // Restarted 0.3 s into a count that lasts about a second, so the first one is still under way.
    counter->StartCounter();
    EXPECT_LE(counter->Current(), 59.0f) << "starting again restarts from a new start";
    EXPECT_NE(counter->Current(), midway);
}

TEST(UIToggleButton, SetValueShowsWithoutTellingAClickFlipsAndTells) {
    test::UiWorld ui;
    GameObject* go = ui.Build(R"({ "name": "Toggle", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "UIToggleButton", "spriteOn": "sprites/ui/check", "spriteOff": "sprites/ui/cross" } ] })");
    auto* toggle = go->GetComponent<UIToggleButton>();
    auto* img = go->GetComponent<ui::Image>();
    std::vector<bool> told;
    toggle->OnClickButtonEvent.Add([&](bool v) { told.push_back(v); });
    // Nothing has set a value yet, so this picture comes from the toggle's first enabling, with
    // the value still false.
    EXPECT_EQ(img->GetSprite(), Resources::Load<Sprite>("sprites/ui/cross"));
    // One call repeats the present value and the next changes it; neither may raise the event.
    toggle->SetValue(false);
    toggle->SetValue(true);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(img->GetSprite(), Resources::Load<Sprite>("sprites/ui/check"));
    // The value is true at this point, so the first press reports false and the second true.
    go->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(told, std::vector<bool>{false});
    go->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
}

TEST(UIObjectsTouchDetetor, OnlyATargetItselfCountsAChildOfItIsAMiss) {
    test::UiWorld ui;
    // Input state is shared by the whole process, so it is reset here and again at the end to keep
    // pointers from leaking between tests.
    Input::Reset();
    ui.Build(R"({ "name": "UI", "rect": {}, "components": [ { "type": "Canvas" } ], "children": [
        { "name": "EventSystem", "components": [ { "type": "EventSystem" } ] },
        { "id": "target", "name": "Target", "rect": { "anchoredPosition": [-300, 0], "sizeDelta": [300, 300] },
          "components": [ { "type": "Image" } ],
          "children": [ { "name": "Child", "rect": { "anchoredPosition": [0, 0], "sizeDelta": [100, 100] }, "components": [ { "type": "Image" } ] } ] },
        { "name": "Other", "rect": { "anchoredPosition": [300, 0], "sizeDelta": [300, 300] }, "components": [ { "type": "Image" } ] },
        { "name": "Detector", "components": [ { "type": "UIObjectsTouchDetetor", "_targets": [ {"ref": "target"} ] } ] } ] })");
    auto* detector = ui.GetWorld().FindObjectOfType<UIObjectsTouchDetetor>();
    std::vector<std::string> heard;
    detector->OnClick.Add([&] { heard.push_back("hit"); });
    detector->OnMissClick.Add([&] { heard.push_back("miss"); });
    Vec2 centre{Application::ScreenWidth() * 0.5f, Application::ScreenHeight() * 0.5f};
    // Each phase gets a frame of its own so that the detector's Update sees the press. It reacts
    // to the press alone, so one tap adds one entry to `heard`.
    auto tap = [&](Vec2 p) {
        Input::InjectPointer(0, TouchPhase::Began, p);
        ui.Frames(1);
        Input::InjectPointer(0, TouchPhase::Ended, p);
        ui.Frames(1);
    };
    // 120 units from the target's centre is inside its half width of 150 but outside the child's
    // 50, so the target itself is hit.
    tap(centre + Vec2{-300 + 120, 0});  // on the target, beside its child
    tap(centre + Vec2{300, 0});         // elsewhere
    // A target that takes no pointer itself: a tap on its child hits the child alone.
    ui.GetWorld().Find("Target")->GetComponent<ui::Image>()->SetRaycastTarget(false);
    // This is the common centre of target and child. The target no longer takes raycasts, and the
    // detector compares exact objects without looking at parents, so the tap is a miss.
    tap(centre + Vec2{-300, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "miss", "miss"}));
    Input::Reset();
}

TEST(VerticalSplitter, TheFilledAreaStartsWhereTheAdSlotEndsAndReachesTheTop) {
    test::UiWorld ui;
    // The facts are global to the application, so they are saved here and put back at the end of
    // the test.
    PlatformFacts facts = Application::Facts();
    // A 2000-pixel screen at 160 dpi: one canvas unit per dp. The slot holds a medium rectangle,
    // 250 dp high.
    Application::Facts().screenHeight = 2000;
    Application::Facts().dpi = 160;
    GameObject* root = ui.Build(R"({ "name": "Panel", "rect": { "sizeDelta": [1000, 2000] }, "children": [
        { "name": "Splitter", "rect": { "sizeDelta": [0, 0] }, "components": [ { "type": "VerticalSplitter", "selfControlled": {"ref": "slot"}, "filled": {"ref": "area"} } ] },
        { "id": "slot", "name": "Slot", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
          "anchoredPosition": [0, 100], "sizeDelta": [0, 500] }, "components": [ { "type": "UIMrecHolder" } ] },
        { "id": "area", "name": "Area", "rect": { "pivot": [0.5, 0], "sizeDelta": [800, 10] } },
        { "name": "Splitter2", "rect": { "sizeDelta": [0, 0] }, "components": [ { "type": "VerticalSplitter", "selfControlled": {"ref": "plain"}, "filled": {"ref": "area2"} } ] },
        { "id": "plain", "name": "Plain", "rect": { "sizeDelta": [100, 300] } },
        { "id": "area2", "name": "Area2", "rect": { "sizeDelta": [800, 10] } } ] })");
    ui.Frames(1);
    auto rect = [&](const char* n) { return dynamic_cast<RectTransform*>(root->GetTransform()->Find(n)); };
    // The layout is run by hand so that the result does not depend on when size changes are
    // reported. The slot's height of 500 in the JSON does not count: the holder sets it to 250
    // first, giving 100 + 250 = 350 and 2000 - 350 = 1650.
    root->GetTransform()->Find("Splitter")->GetGameObject()->GetComponent<VerticalSplitter>()->SetLayoutVertical();
    EXPECT_FLOAT_EQ(rect("Area")->AnchoredPosition().y, 350.0f);
    EXPECT_FLOAT_EQ(rect("Area")->Size().y, 1650.0f);
    EXPECT_FLOAT_EQ(rect("Area")->AnchorMax().y, 0.0f);
    // The slot grows with the screen's density at the next layout pass: the area follows.
    Application::Facts().dpi = 320;
    // Twice the density makes 250 dp into 500 units, so the slot's top moves to 100 + 500 = 600
    // and 2000 - 600 = 1400 are left for the area.
    root->GetTransform()->Find("Splitter")->GetGameObject()->GetComponent<VerticalSplitter>()->SetLayoutVertical();
    EXPECT_FLOAT_EQ(rect("Area")->AnchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(rect("Area")->Size().y, 1400.0f);
    // Without an ad slot the filled area is left alone.
    root->GetTransform()->Find("Splitter2")->GetGameObject()->GetComponent<VerticalSplitter>()->SetLayoutVertical();
    // The plain object carries no UIMrecHolder, so the layout returns before it touches the area,
    // which keeps its height of 10.
    EXPECT_FLOAT_EQ(rect("Area2")->Size().y, 10.0f);
    Application::Facts() = facts;
}

TEST(UIInfiniteScrollItem, ShowsConsoleLinesAndIgnoresEverythingElse) {
    World w;
    GameObject* row = w.CreateObject("row");
    auto* text = row->AddComponent<ui::Text>();
    auto* item = row->AddComponent<UIInfiniteScrollItem>();
    item->UpdateItemData(std::any(ConsoleMonetize::Message{"ad shown", ConsoleMonetize::LogType::Log}));
    EXPECT_EQ(text->GetText(), "ad shown");
    // The row is hidden before the foreign data arrives; had it been visible, the check could not
    // tell whether the data switched it on again.
    item->Hide();
    item->UpdateItemData(std::any(std::string("not a line")));
    EXPECT_FALSE(row->ActiveSelf()) << "other data keeps its visibility";
    EXPECT_EQ(text->GetText(), "ad shown") << "and its text";
}

// The next wobble is drawn from a range of 2 to 3 seconds, checked with a small tolerance. A
// second start while already running must not draw again, or repeated calls could keep pushing the
// wobble back.
TEST(UIButtonAnimator, StartingTwiceKeepsTheNextWobbleAndAWobbleComesEveryTwoToThreeSeconds) {
    World w;
    auto* anim = w.CreateObject("button")->AddComponent<UIButtonAnimator>();
    test::StepFrames(w, 1);
    anim->StartAnimation();
    double next = anim->NextTime();
    EXPECT_GE(next - Time::GameTime(), 2.0 - 1e-3);
    EXPECT_LE(next - Time::GameTime(), 3.0 + 1e-3);
    test::StepSeconds(w, 0.5);
    anim->StartAnimation();
    EXPECT_DOUBLE_EQ(anim->NextTime(), next);
    // 0.5 + 3.0 = 3.5 s after the first start, beyond the longest delay of 3 s. The wobble is then
    // either still playing or over, with a later time scheduled.
    test::StepSeconds(w, 3.0);
    EXPECT_TRUE(anim->IsAnimating() || anim->NextTime() > next) << "a wobble came";
    anim->StopAnimation();
    EXPECT_FALSE(anim->IsStarted());
    // Stopping has to bring the rotation back to zero, even if it cuts a wobble short.
    EXPECT_FLOAT_EQ(anim->GetTransform()->LocalRotation(), 0.0f);
}

TEST(UIButtonUnknown, ShowingAgainRestartsTheFadeAndTapsWaitForIt) {
    test::UiWorld ui;
    GameObject* go = ui.Build(R"({ "name": "B", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" },
        { "type": "CanvasGroup" }, { "type": "UIButtonUnknown" } ] })");
    ui.Frames(1);
    auto* b = go->GetComponent<UIButtonUnknown>();
    auto* group = go->GetComponent<CanvasGroup>();
    b->Show();
    ui.Seconds(0.3);
    float midway = group->Alpha();
    EXPECT_GT(midway, 0.0f);
    // Called while the first fade is still running: alpha falls back to 0 and the button refuses
    // taps until the new fade ends.
    b->Show();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "from alpha 0 again";
    EXPECT_FALSE(go->GetComponent<ui::Button>()->Interactable());
    // Counted from the second Show, this is long enough for the whole fade, after which the button
    // takes taps.
    ui.Seconds(0.55);
    EXPECT_TRUE(go->GetComponent<ui::Button>()->Interactable());
    int clicks = 0;
    b->OnClickButtonEvent.Add([&] { ++clicks; });
    go->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(clicks, 1);
    // No frames pass before the checks, so hiding has to take effect at once instead of fading
    // out.
    b->Hide();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(go->GetComponent<ui::Button>()->Interactable());
}

// Covers the three states: no container assigned, an active one, and one that is switched off.
// Only the second counts as open.
TEST(SimpleDialogPanel, OpenOnlyWithAContainerOnScreen) {
    World w;
    GameObject* go = w.CreateObject("dialog");
    auto* d = go->AddComponent<SimpleDialogPanel>();
    EXPECT_FALSE(d->IsOpen()) << "no container";
    GameObject* c = w.CreateObject("Container", go->GetTransform());
    d->_container.Reset(c);
    EXPECT_TRUE(d->IsOpen());
    c->SetActive(false);
    EXPECT_FALSE(d->IsOpen());
}

}  // namespace
}  // namespace tp
