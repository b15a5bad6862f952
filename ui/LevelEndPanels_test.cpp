// The screens that end a level, over the shipped interface: the fail panel's waits (with and
// without a medium-rectangle ad), its ring timer, the game-over countdown with its ways to go on,
// and the level-complete panel's buttons.
#include <gtest/gtest.h>

#include "ads/UIAdsWidgets.h"
#include "tests/support/FakeAdsProvider.h"
#include "core/Localizator.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPanelCompleteLevel.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelGameover.h"
#include "ui/UIRewardButtons.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using Wait = UIPanelFail::WaitState;

Color Hex(const char* s) {
    Color c;
    Color::FromHex(s, c);
    return c;
}

/// The shipped interface over the game's managers.
class PanelsTest : public ::testing::Test {
protected:
    // The recorder is added after the interface is built and one frame has run, so states raised
    // during that start-up are not in the list. What a test counts in it comes from its own steps
    // or from the set-up of a derived fixture.
    void SetUp() override {
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<UIManager>();
        ASSERT_NE(manager, nullptr);
        ui.Frames(1);
        ui.gm->OnGameStateChangedEvent.Add([this](State s) { states.push_back(s); });
    }
    // A hidden object is not found by name: the tests read null as "not on screen", as with Mark
    // or btnFailClose. Widgets that may still be hidden are reached from UIPanelFail, which is
    // found even before the panel is shown, through GetComponentInChildren with true.
    GameObject* Find(const char* name) { return ui.GetWorld().Find(name); }
    template <class T>
    T* Get(const char* name) {
        GameObject* go = Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // The member can share its name with the namespace: in ui::Text the part before :: is looked
    // up among namespaces, types and templates alone, so the member does not get in the way.
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
    std::vector<State> states;
};

TEST_F(PanelsTest, WithoutAnAdTheFailPanelCompletesOnceItsWaitIsOver) {
    UIPanelFail* fail = manager->FailResult();
    int restarts = 0;
    manager->ShowFailResult();
    EXPECT_EQ(fail->Mode(), Wait::WaitTime);
    EXPECT_NE(Find("Mark"), nullptr) << "the wrong-answer mark";
    EXPECT_EQ(Find("Ring"), nullptr) << "no countdown without an ad";
    fail->WaitComplete([&] { ++restarts; });
    fail->OnClick();
    EXPECT_EQ(fail->Mode(), Wait::WaitTime) << "the close button waits for its turn";
    // The two steps bracket the end: the first stops 0.05 s short of WaitTime and the second lands
    // 0.05 s past it, so a callback that comes clearly early or late is caught.
    ui.Seconds(fail->WaitTime - 0.05);
    EXPECT_EQ(restarts, 0);
    ui.Seconds(0.1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(fail->Mode(), Wait::Complete);
    fail->OnClick();
    ui.Seconds(1.0);
    EXPECT_EQ(restarts, 1) << "a tap after the end does nothing";

    // A callback handed over after the end still runs, once.
    int late = 0;
    fail->WaitComplete([&] { ++late; });
    EXPECT_EQ(late, 1);
    manager->HideFailResult();
    EXPECT_FALSE(fail->IsShown());
    EXPECT_EQ(Find("Mark"), nullptr);
}

TEST_F(PanelsTest, WithAnAdTheFailPanelCountsDownAndWaitsForTheCloseButton) {
    UIPanelFail* fail = manager->FailResult();
    auto* ring = Find("UIPanelFail")->GetComponentInChildren<RingTimer>(true);
    auto* provider = ui.ads->GetGameObject()->AddComponent<test::FakeAdsProvider>();
    provider->mrecReady = true;
    // The provider has to be in use before the panel is shown, because the showing picks the mode:
    // with a rectangle ready it is WaitCloseBtn instead of WaitTime.
    ui.ads->UseProvider(provider);
    int restarts = 0;
    fail->WaitComplete([&] { ++restarts; });
    manager->ShowFailResult();
    EXPECT_EQ(fail->Mode(), Wait::WaitCloseBtn);
    ASSERT_NE(Find("Ring"), nullptr);
    // One ring spans both phases, first the wait for the close button and then the wait for a tap,
    // so its full length is their sum.
    EXPECT_FLOAT_EQ(ring->maxTime, fail->WaitTapTime + fail->WaitCloseBtnTime);
    EXPECT_EQ(ring->ringColor(), Hex("#50F37E"));
    EXPECT_EQ(Find("btnFailClose"), nullptr);
    ui.Seconds(fail->WaitCloseBtnTime + 0.05);
    EXPECT_EQ(fail->Mode(), Wait::WaitTap);
    EXPECT_NE(Find("btnFailClose"), nullptr);
    EXPECT_EQ(ring->ringColor(), Hex("#FFD439"));
    // 0.05 s of the tap phase is already gone, so this leaves 0.95 s, just inside the red last
    // second; the full second after it then ends 0.05 s past the countdown.
    ui.Seconds(fail->WaitTapTime - 1.0);
    EXPECT_EQ(ring->ringColor(), Hex("#EB0001")) << "red in the last second";
    EXPECT_EQ(restarts, 0);
    ui.Seconds(1.0);
    EXPECT_EQ(restarts, 1) << "no tap: it completes by itself";

    // Shown again, a tap on the close button completes at once.
    manager->HideFailResult();
    fail->WaitComplete([&] { ++restarts; });
    manager->ShowFailResult();
    ui.Seconds(fail->WaitCloseBtnTime + 0.05);
    fail->OnClick();
    EXPECT_EQ(restarts, 2);
}

TEST_F(PanelsTest, TheFailPanelListensToTheAdSlotOnceAndItsWaitsFreezeWhilePaused) {
    UIPanelFail* fail = manager->FailResult();
    auto* slot = Find("UIPanelFail")->GetComponentInChildren<UIMrecHolder>(true);
    manager->ShowFailResult();
    manager->ShowFailResult();
    EXPECT_EQ(slot->OnPauseEvent.Count(), 1u) << "shown twice, it listens once";
    int restarts = 0;
    fail->WaitComplete([&] { ++restarts; });
    slot->OnPauseEvent.Invoke(true);
    ui.Seconds(fail->WaitTime + 1.0);
    EXPECT_EQ(restarts, 0) << "an ad over the game freezes the wait";
    slot->OnPauseEvent.Invoke(false);
    // No frame ran between the showing and the pause, so after the freeze the whole WaitTime is
    // still to run.
    ui.Seconds(fail->WaitTime + 0.1);
    EXPECT_EQ(restarts, 1);
    manager->HideFailResult();
    EXPECT_EQ(slot->OnPauseEvent.Count(), 0u);
}

TEST_F(PanelsTest, ARingCountdownShowsEachWholeSecondAndStopsOnOne) {
    auto* ring = Find("UIPanelFail")->GetComponentInChildren<RingTimer>(true);
    ring->GetGameObject()->SetActive(true);
    Find("UIPanelFail")->GetTransform()->GetChild(0)->GetGameObject()->SetActive(true);
    ring->maxTime = 5.0f;
    ring->StartTimer();
    auto* label = ring->text.Get();
    std::vector<std::string> shown;
    // 420 frames make 7 s at 60 a second, two more than the countdown, so a "0" after the "1"
    // would be caught. A text is stored when it differs from the last one, which folds the frames
    // into one entry for each second.
    for (int i = 0; i < 60 * 7; ++i) {
        ui.Frames(1);
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(ring->IsStarted());
    EXPECT_FLOAT_EQ(ring->ring.Get()->FillAmount(), 0.0f);
}

/// The game-over panel as the game shows it after a loss on the final level.
class GameOverTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        panel = manager->GameOverPanel();
        ASSERT_NE(panel, nullptr);
        ui.gm->SetupCurrentLevel(1, true);
        ui.gm->ShowGameOver();
        ui.Frames(1);  // the show clip switches the content on
    }
    // Gives "?" while the label is not on screen, so a comparison fails with a readable value
    // instead of a null dereference.
    std::string Seconds() { return Get<ui::Text>("Seconds") ? Get<ui::Text>("Seconds")->GetText() : "?"; }
    int Count(State s) const { return static_cast<int>(std::count(states.begin(), states.end(), s)); }
    UIPanelGameover* panel = nullptr;
};

// Counted from a 6 s start: 0.5 s leaves 5.5 and shows "5"; 2.4 s more leaves 3.1, still without
// the button; 0.2 s more leaves 2.9 and brings it. After another 2.8 s there is 0.1 left and
// nothing is loading yet, and the last 0.3 s crosses zero. The frame run in the set-up takes about
// 0.02 s off each figure.
TEST_F(GameOverTest, TheCountdownOffersNoThanksForItsLastThreeSecondsThenRestartsTheLevel) {
    EXPECT_EQ(manager->State, UIManager::eMenuState::GameOver);
    ASSERT_NE(Find("btnContinueCoins"), nullptr) << "the panel is up";
    EXPECT_EQ(Find("btnNoThanks"), nullptr);
    ui.Seconds(0.5);
    EXPECT_EQ(Seconds(), "5") << "the whole part of the time left";
    ui.Seconds(2.4);
    EXPECT_EQ(Find("btnNoThanks"), nullptr);
    ui.Seconds(0.2);
    ASSERT_NE(Find("btnNoThanks"), nullptr) << "3 s left";
    ui.Seconds(2.8);
    EXPECT_NE(Find("btnNoThanks"), nullptr) << "it stays up";
    EXPECT_EQ(Count(State::LevelLoading), 0);
    ui.Seconds(0.3);
    EXPECT_EQ(Count(State::LevelLoading), 1) << "no interstitial to wait for: the level loads again";
    EXPECT_TRUE(ui.gm->IsRestartLevel);
}

TEST_F(GameOverTest, TheNoThanksTextDependsOnTheStage) {
    // About 2.8 s of the 6 are left by now; before the last three seconds the button is hidden and
    // Find would give null.
    ui.Seconds(3.2);
    auto* label = Find("btnNoThanks")->GetComponentInChildren<ui::Text>();
    EXPECT_EQ(label->GetText(), Localizator::Get("btn_no_thanks")) << "the first stage of a level";
}

TEST_F(GameOverTest, ContinuingForCoinsPaysWhenThePlayerCanAndFlashesWhenNot) {
    const int cost = ui.Settings().MoneyToContinueLevel;
    ui.Progress().SetMoney(cost - 1);
    // The record is emptied before the tap so that an older failure pulse cannot pass for the one
    // expected here.
    Haptics::ClearRecord();
    auto* coins = test::UiWorld::Get<UIButtonContinueForMoney>(root);
    auto* background = Find("Coins")->GetComponent<ui::Image>();
    coins->OnClickButtonEvent.Invoke();
    EXPECT_EQ(Haptics::Record().back().kind, HapticKind::Failure);
    ui.Seconds(0.1);
    EXPECT_NE(background->GetColor(), Color::White()) << "the coins flash pink";
    ui.Seconds(0.2);
    EXPECT_EQ(background->GetColor(), Color::White());
    EXPECT_TRUE(panel->IsTiming()) << "the countdown goes on";
    EXPECT_EQ(Count(State::LevelLoading), 0);

    ui.Progress().SetMoney(cost + 5);
    coins->OnClickButtonEvent.Invoke();
    EXPECT_EQ(ui.Progress().Money(), 5);
    EXPECT_EQ(Count(State::LevelLoading), 1) << "the stage plays again";
    EXPECT_FALSE(panel->IsTiming());
}

TEST_F(GameOverTest, ACoinsRewardFreezesTheCountdownAndAWatchedOneRestartsIt) {
    auto* reward = test::UiWorld::Get<UIButtonMoneyForReward>(root);
    ui.Seconds(2.0);
    reward->OnStartRewardEvent.Invoke();
    float left = panel->TimeLeft();
    // About 4 s are left at this point, so these 5 s would run the countdown out if it were still
    // going.
    ui.Seconds(5.0);
    EXPECT_FLOAT_EQ(panel->TimeLeft(), left) << "frozen while the ad runs";
    reward->OnCompleteRewardEvent.Invoke(false);
    ui.Seconds(0.5);
    EXPECT_NEAR(panel->TimeLeft(), left - 0.5f, 0.05f) << "an ad not watched: from where it stopped";
    reward->OnCompleteRewardEvent.Invoke(true);
    EXPECT_FLOAT_EQ(panel->TimeLeft(), 6.0f) << "a watched one: from 6 s again";
}

TEST_F(GameOverTest, HomeLeadsToTheMainMenuWithTheLevelListOverIt) {
    panel->OnClickHome();
    // No frame runs after the click, so PreviousScene is set in the same call that asks for the
    // load, and the load itself is still pending.
    EXPECT_EQ(ui.gm->PreviousScene, GameManager::ePrevScene::GameLevelFromLevelList);
    EXPECT_TRUE(ui.GetWorld().IsLoadPending());
}

TEST_F(PanelsTest, NextWorksOncePerShowingAndLoadsTheNextLevelWithTheAdPointAfterIt) {
    ui.gm->SetupCurrentLevel(0, true);
    ui.Progress().SetLevelCurrent(1);
    manager->ShowLevelComplete();
    ui.Seconds(1.0);
    auto* next = Get<ui::Button>("btnNext");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->Interactable());
    next->Press();
    EXPECT_FALSE(next->Interactable()) << "taken once";
    EXPECT_FALSE(ui.gm->IsNextButtonNotClickedYet);
    EXPECT_TRUE(static_cast<bool>(ui.gm->OnLoadLevelCallback)) << "the between-levels ad waits for the loaded level";
    EXPECT_EQ(std::count(states.begin(), states.end(), State::LevelLoading), 1);
}

TEST_F(PanelsTest, RestartOnTheFirstLevelStaysOnIt) {
    ui.gm->SetupCurrentLevel(0, true);
    manager->ShowLevelComplete();
    ui.Seconds(1.0);
    auto* restart = Get<ui::Button>("btnRestart");
    ASSERT_NE(restart, nullptr);
    restart->Press();
    // The current level is still 0 after the press, so a restart here does not step back below the
    // first level.
    EXPECT_EQ(ui.Progress().LevelCurrent(), 0);
    EXPECT_FALSE(restart->Interactable());
    EXPECT_EQ(std::count(states.begin(), states.end(), State::LevelLoading), 1) << "the chapter plays from its start";
}

}  // namespace
}  // namespace tp
