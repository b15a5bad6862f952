// The interface manager over the shipped interface: the panels of each game state, the lost-level
// path, the loading covers, the choice of a panel variant by publish id, the single input
// dispatcher, the game-interface switch and its buttons, and the back key of the menus.
#include <gtest/gtest.h>

#include "core/levels/LevelControllerStandart.h"
#include "tests/levels/LevelProcessorScripted.h"
#include "core/levels/LevelSettings.h"
#include "core/levels/UserButtonsHandler.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "tests/support/UiFixture.h"
#include "ui/UIButton.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UIMenuBase.h"
#include "ui/UIPanelLevelProgress.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/leaderboard/UIPanelLeaderboardNew.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using Menu = UIManager::eMenuState;
using Prev = GameManager::ePrevScene;

// Puts a game manager into one state after another, steps the frames of a test world and checks
// which panels are then on screen. Build makes the interface and comes first; WithController adds
// a level where the outcome depends on one; Enter sets a state and lets time pass; Shown reads the
// result from the panel's content object. The plain TEST cases do without these helpers and set up
// a world of their own. Input is reached through static calls, so it is reset around the tests to
// keep a back press from reaching the next one.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // Tests that change ui.Settings() do so before this call, because the interface picks its
    // panels while it is built.
    void Build() {
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<UIManager>();
        ASSERT_NE(manager, nullptr);
        ui.Frames(1);
        ui.Progress().GetLevelState(0);  // a first player's level list, before a test moves the player on
    }
    /// The content of a panel is on screen.
    bool Shown(const std::string& panel) {
        // A missing panel, or one without a "Container" child, counts as not shown, so false does
        // not tell a hidden panel from an absent one.
        GameObject* go = ui.GetWorld().Find(panel);
        if (!go) return false;
        Transform* content = go->GetTransform()->Find("Container");
        // Activity is read through the hierarchy: a container that is on beneath a switched-off
        // parent is not on screen.
        return content && content->GetGameObject()->ActiveInHierarchy();
    }
    /// A level controller over a scripted level of `type`, as the game manager sets one up.
    void WithController(LevelSettings::eLevelType type) {
        // A second call in the same test makes a new level object and replaces the game manager's
        // controller, so the new level starts without the old one's result.
        GameObject* level = ui.GetWorld().CreateObject("Level");
        auto* processor = level->AddComponent<LevelProcessorScripted>();
        auto* settings = level->AddComponent<LevelSettings>();
        settings->LevelType = type;
        auto* handler = level->AddComponent<UserStubHandler>();
        auto c = std::make_shared<LevelControllerStandart>();
        // The controller is set up before the game manager gets it, so no state change can meet
        // one that is half ready.
        c->Setup(processor, settings, handler, 0, 2, false);
        ui.gm->LevelController = c;
    }
    void Enter(State s) {
        ui.gm->SetState(s);
        ui.Seconds(0.3);  // the show and hide clips switch the panels' contents
    }

    // The two pointers below refer to objects inside this world and stay null until Build has run.
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, EachGameStateShowsItsPanels) {
    Build();
    ui.gm->SetupCurrentLevel(1, true);
    struct Row {
        State state;
        Menu menu;
        std::vector<const char*> shown, hidden;
    };
    // The rows run in order in one world, so a row starts from what the row before left behind.
    // LevelLoaded expects the menu state MainMenu for that reason: no level controller is set
    // here, so the value from the StartMenu row stays. Reordering the rows changes such
    // expectations.
    const Row rows[] = {
        {State::DataLoaded, Menu::Initialize, {}, {"UIPanelMainMenu", "UIPanelCompleteLevel", "UIPanelGameover"}},
        {State::StartMenu, Menu::MainMenu, {"UIPanelMainMenu"}, {"UIPanelLevelList", "UIPanelMoneyCounter", "UIPanelLevelProgress"}},
        {State::LevelLoaded, Menu::MainMenu, {"UIPanelMoneyCounter", "UIPanelLevelProgress"}, {"UIPanelMainMenu", "UIPanelLevel"}},
        {State::LevelComplete, Menu::LevelComplete, {"UIPanelCompleteLevel"}, {"UIPanelMoneyCounter", "UIPanelLevelProgress"}},
        {State::CutSceneLoaded, Menu::HideAllMenu, {}, {"UIPanelCompleteLevel", "UIPanelMainMenu", "UIPanelLevel"}},
        {State::GameOver, Menu::GameOver, {"UIPanelGameover"}, {"UIPanelFail", "UIPanelLevelProgress", "UIPanelMoneyCounter"}},
        {State::ConsentMenu, Menu::ConsentDialog, {"UIDialogUserConsent"}, {"UIPanelMainMenu"}},
        {State::FlappyLoaded, Menu::FlappyMenu, {"UIPanelLevelFlappy", "UIPanelLevelProgress"}, {"UIPanelMoneyCounter"}},
        {State::NoAds, Menu::NoAds, {"UIPanelNoAds"}, {}},
        {State::PixelFlappyLoaded, Menu::PixelFlappyMenu, {"UIPanelLevelProgress", "UIPanelMoneyCounter"}, {"UIPanelLevel"}},
        {State::ScissorsLoaded, Menu::ScissorsMenu, {"UIPanelMoneyCounter"}, {"UIPanelLevel", "UIPanelFail"}},
    };
    for (const Row& r : rows) {
        Enter(r.state);
        EXPECT_EQ(manager->State, r.menu) << GameManager::StateName(r.state);
        for (const char* p : r.shown) EXPECT_TRUE(Shown(p)) << GameManager::StateName(r.state) << ": " << p;
        for (const char* p : r.hidden) EXPECT_FALSE(Shown(p)) << GameManager::StateName(r.state) << ": " << p;
    }
}

TEST_F(UIManagerTest, ALevelOfAnswerButtonsShowsTheAnswerPanelOthersLeaveTheMenuStateAlone) {
    Build();
    Enter(State::StartMenu);
    // Levels without answer buttons bring up no menu of their own, so State still holds MainMenu
    // from the StartMenu step above.
    WithController(LevelSettings::eLevelType::StandartValves);
    Enter(State::LevelLoaded);
    EXPECT_EQ(manager->State, Menu::MainMenu);
    EXPECT_FALSE(Shown("UIPanelLevel"));
    WithController(LevelSettings::eLevelType::StandartButtons);
    Enter(State::LevelLoaded);
    EXPECT_EQ(manager->State, Menu::LevelMenu);
    EXPECT_TRUE(Shown("UIPanelLevel"));
}

TEST_F(UIManagerTest, ALostLevelEndsInTheMainMenuWithoutTheCompletePanel) {
    Build();
    WithController(LevelSettings::eLevelType::StandartButtons);
    // Guards the premise: a fresh controller reports a loss until the level is completed. Without
    // a controller the same state shows the complete panel, as in the table test above, so the
    // lost path needs a controller whose result is false.
    ASSERT_FALSE(ui.gm->LevelController->Result());
    Enter(State::LevelComplete);
    EXPECT_FALSE(Shown("UIPanelCompleteLevel"));
    EXPECT_EQ(ui.gm->PreviousScene, Prev::GameLevel);
    EXPECT_EQ(ui.GetWorld().ActiveScene().name, "main") << "the main scene was asked for and has loaded";

    // The won half needs a new controller, forced to a win before the state is entered, because
    // the result is read while LevelComplete is handled.
    WithController(LevelSettings::eLevelType::StandartButtons);
    ui.gm->LevelController->CompleteLevelForced();
    Enter(State::LevelComplete);
    EXPECT_TRUE(Shown("UIPanelCompleteLevel")) << "a won level";
}

TEST_F(UIManagerTest, TheMainMenuOpensTheLevelListWhenComingBackFromAStoryOrTheGameOverHome) {
    Build();
    struct Case {
        Prev previous;
        bool list;
    };
    // StartMenu is entered four times in a row. The third case follows two that opened the list,
    // so it also checks that entering the menu again closes a list left open.
    for (Case c : {Case{Prev::CutScene, true}, Case{Prev::GameLevelFromLevelList, true}, Case{Prev::GameLevel, false},
                   Case{Prev::MainMenu, false}}) {
        // Has to be set before the state is entered: the menu decides about the list while it
        // handles StartMenu.
        ui.gm->PreviousScene = c.previous;
        Enter(State::StartMenu);
        EXPECT_TRUE(Shown("UIPanelMainMenu"));
        EXPECT_EQ(Shown("UIPanelLevelList"), c.list) << static_cast<int>(c.previous);
        EXPECT_EQ(manager->DialogLevelListIsActive(), c.list);
    }
}

TEST_F(UIManagerTest, TheLeaderboardHandsTheFlowOnToTheNextLevel) {
    Build();
    ui.gm->SetupCurrentLevel(0, true);
    std::vector<State> states;
    // Subscribed before the leaderboard is shown, so the states raised from there on are recorded.
    ui.gm->OnGameStateChangedEvent.Add([&](State s) { states.push_back(s); });
    ui.gm->ShowLeaderboard();
    EXPECT_EQ(manager->State, Menu::Leaderboard);
    // The player gives the bonus up as soon as the offer lets them; the panel then hides and the flow goes on.
    auto* panel = dynamic_cast<UIPanelLeaderboardNew*>(manager->m_panelLeaderboard.Get());
    // The cast gives null if the interface holds another kind of leaderboard, and the steps below
    // need this one's give-up button.
    ASSERT_NE(panel, nullptr);
    GameObject* lose = panel->btnLoseBonus ? panel->btnLoseBonus->GetGameObject() : nullptr;
    ASSERT_NE(lose, nullptr);
    // Waits frame by frame, 300 at most, and stops once the button is on, so the test does not
    // depend on the exact delay of the offer. The assertion after it turns a timeout into a
    // failure.
    for (int i = 0; i < 300 && !lose->ActiveInHierarchy(); ++i) ui.Frames(1);
    ASSERT_TRUE(lose->ActiveInHierarchy()) << "the offer shows its give-up button";
    EXPECT_EQ(ui.Progress().LevelCurrent(), 0) << "nothing moves on while the offer is up";
    lose->GetComponent<ui::Button>()->onClick.Invoke();
    ui.Seconds(3.0);
    EXPECT_EQ(ui.Progress().LevelCurrent(), 1);
    // Searches the whole record instead of the last entry, because the flow may have passed on to
    // later states within the three seconds.
    EXPECT_NE(std::find(states.begin(), states.end(), State::LevelLoading), states.end());
}

TEST_F(UIManagerTest, TheFirstLevelOfARunIsCoveredByTheLoadingPanelThenOnlyWhenTheSettingsAskForIt) {
    ui.Settings().Loader.Animated = true;
    // The settings ask for no cover, so the one seen on the first load comes from the rule for a
    // run's first level, not from this mode.
    ui.Settings().Loader.Mode = LoaderSettings::LoaderMode::None;
    Build();
    ui.gm->SetupCurrentLevel(0, true);
    Enter(State::LevelLoading);
    EXPECT_TRUE(manager->IsLoadLevelShowing()) << "the run's first level load";
    // Enter has let 0.3 s pass and the panel is not full yet; after 0.6 s more, about 0.9 s in
    // all, it has to be. A change of the fill time must stay between the two.
    EXPECT_FALSE(manager->IsLoadLevelAnimationComplete());
    ui.Seconds(0.6);
    EXPECT_TRUE(manager->IsLoadLevelAnimationComplete());
    // Hidden by hand first; otherwise the cover of the first load could still be up and pass for
    // one shown by the second.
    manager->HideLoadLevel();
    Enter(State::LevelLoading);
    EXPECT_FALSE(manager->IsLoadLevelShowing()) << "later loads follow the settings";
    EXPECT_TRUE(manager->IsLoadLevelAnimationComplete()) << "a load the panel does not cover has nothing to wait for";
}

TEST_F(UIManagerTest, WithoutTheAnimatedLoaderThePlainCoverStaysUntilTheFirstLevelLoad) {
    ui.Settings().Loader.Animated = false;
    Build();
    // Just one of the two loaders is kept: with the animated one off its getter returns null, so
    // callers have to check it.
    EXPECT_EQ(manager->LoadLevelPanel(), nullptr);
    ASSERT_NE(manager->SimpleLoader(), nullptr);
    EXPECT_TRUE(Shown("UILoadingProgressSimple"));
    // A whole second changes nothing: the plain cover waits for the level load, not for a timer.
    ui.Seconds(1.0);
    EXPECT_TRUE(Shown("UILoadingProgressSimple"));
    ui.gm->LoadLevel();
    // Checked without stepping a frame, so the cover has to go within the LoadLevel call itself.
    EXPECT_FALSE(Shown("UILoadingProgressSimple"));
}

TEST_F(UIManagerTest, AScenesOwnInputDispatcherGoesAtTheLoadTheManagersStays) {
    Build();
    GameObject* other = ui.GetWorld().CreateObject("SceneEventSystem");
    other->AddComponent<EventSystem>();
    // Raises the event by hand, so the manager's reaction is tested without loading a scene.
    ui.GetWorld().OnSceneLoaded.Invoke(SceneInfo{"level", 1});
    ui.Frames(1);
    EXPECT_EQ(ui.GetWorld().Find("SceneEventSystem"), nullptr);
    EXPECT_EQ(ui.GetWorld().FindObjectsOfType<EventSystem>().size(), 1u);
    // The count alone would also hold if the wrong dispatcher had gone; the parent shows that the
    // survivor is the manager's.
    EXPECT_EQ(ui.GetWorld().FindObjectOfType<EventSystem>()->GetGameObject()->Parent(), root);
}

TEST_F(UIManagerTest, TheGameInterfaceSwitchWorksOnlyInALevelAndRestoresEachButton) {
    Build();
    ui.gm->SetupCurrentLevel(1, true);
    Enter(State::LevelLoaded);
    GameObject* home = ui.GetWorld().Find("btnHomeLevel");
    ASSERT_NE(home, nullptr) << "the in-level bar's home button";
    // The state is already LevelLoaded, yet the switch does nothing: it goes by the game manager's
    // LevelController, which is still null, and returns before the hidden flag changes.
    manager->ToggleGameUI();
    EXPECT_FALSE(manager->IsGameUIHidden()) << "outside a level it does nothing";
    EXPECT_NE(ui.GetWorld().Find("btnHomeLevel"), nullptr);

    WithController(LevelSettings::eLevelType::StandartValves);
    manager->ToggleGameUI();
    EXPECT_TRUE(manager->IsGameUIHidden());
    // Find does not return switched-off objects, so null here means hidden, not destroyed; the
    // second toggle brings the button back.
    EXPECT_EQ(ui.GetWorld().Find("btnHomeLevel"), nullptr);
    manager->ToggleGameUI();
    EXPECT_FALSE(manager->IsGameUIHidden());
    EXPECT_NE(ui.GetWorld().Find("btnHomeLevel"), nullptr) << "back as it was";
}

TEST(UIButtonTest, AButtonRecordsItsOwnStateAndIgnoresTheSwitchBeforeItIsSeen) {
    World w;
    LogCapture quiet;
    auto* early = w.CreateObject("early")->AddComponent<UIButton>();
    EXPECT_FALSE(early->GetGameObject()->ActiveSelf()) << "enabled before the manager's first frame: off at once";
    early->ActivateView();
    EXPECT_FALSE(early->GetGameObject()->ActiveSelf()) << "nothing was recorded to put back";

    struct Case {
        bool onBefore;
    };
    // Both passes use the same button. On before: the switch records 1, turns it off, then back
    // on. Off before: it records 0, and the restore leaves it off instead of showing a button that
    // was hidden.
    for (Case c : {Case{true}, Case{false}}) {
        UIButton* b = early;
        b->GetGameObject()->SetActive(c.onBefore);
        b->DeactivateView();
        EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
        EXPECT_EQ(b->WasActive(), c.onBefore ? 1 : 0);
        b->ActivateView();
        EXPECT_EQ(b->GetGameObject()->ActiveSelf(), c.onBefore) << "restored exactly";
    }
}

TEST_F(UIManagerTest, TheBackKeyReachesEveryOpenMenuTheMainMenuOpensTheExitDialog) {
    Build();
    Enter(State::StartMenu);
    ui.Seconds(0.3);
    Input::InjectBack();
    // The injected press is handled while frames are stepped; the time after that lets the
    // dialog's clip finish.
    ui.Frames(2);
    ui.Seconds(0.3);
    EXPECT_TRUE(manager->DialogExitIsActive());
    EXPECT_TRUE(Shown("UIPanelMainMenu"));
    // Both the main menu and the dialog get the next press: the dialog closes, the menu keeps it shut.
    Input::InjectBack();
    ui.Frames(2);
    ui.Seconds(0.3);
    EXPECT_FALSE(manager->DialogExitIsActive());
    EXPECT_TRUE(Shown("UIPanelMainMenu"));
}

TEST(MenuBackKey, TwoOpenMenusBothReactToOnePress) {
    struct Counting : UIMenuBase {
        int presses = 0;
        void OnBackButtonPressed() override { ++presses; }
    };
    World w;
    Input::Reset();
    std::vector<Counting*> menus;
    for (const char* name : {"a", "b", "closed"}) {
        GameObject* go = w.CreateObject(name);
        // The container exists before the menu component is added, so the menu finds it from the
        // start. The name is turned into a string so that the text is compared, not the pointers.
        w.CreateObject("Container", go->GetTransform())->SetActive(std::string(name) != "closed");
        menus.push_back(go->AddComponent<Counting>());
    }
    Input::InjectBack();
    test::StepFrames(w, 2);
    // Two frames ran after a single press, so a count of exactly 1 also shows that the press is
    // not delivered again in the second frame.
    EXPECT_EQ(menus[0]->presses, 1);
    EXPECT_EQ(menus[1]->presses, 1);
    EXPECT_EQ(menus[2]->presses, 0) << "a menu whose container is off";
    Input::Reset();
}

/// The progress panel variants by publish id, on a bare interface manager.
TEST(PanelVariants, TheMarkedVariantWinsTheUnmarkedLosesItsPanelOthersGo) {
    test::UiWorld ui;
    // Written in capitals while the names below carry "_[tev]" and "_[Tev]", so the match has to
    // ignore letter case.
    ui.Settings().PublishID = "TEV";
    auto variant = [](const char* name) {
        return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "UIPanelLevelProgress" } ] })";
    };
    struct Case {
        std::vector<const char*> names;
        const char* chosen;
        std::vector<const char*> gone, bare;  // objects destroyed / objects kept without the panel
    };
    // With id TEV, row one takes the marked panel, destroys the KANDEL object and strips the panel
    // from the plain one. Row two has no match, so the unmarked "Progress" wins and the rest go, a
    // second unmarked one included. Row three keeps a lone panel despite its foreign mark. Row
    // four has two matches: the later wins and the earlier keeps its panel.
    const Case cases[] = {
        {{"Progress", "Progress_[tev]", "Progress_[KANDEL]"}, "Progress_[tev]", {"Progress_[KANDEL]"}, {"Progress"}},
        {{"Progress_[VELK]", "Progress", "Progress 2"}, "Progress", {"Progress_[VELK]", "Progress 2"}, {}},
        {{"Progress_[KANDEL]"}, "Progress_[KANDEL]", {}, {}},
        {{"Progress_[TEV] old", "Progress_[Tev]"}, "Progress_[Tev]", {}, {}},
    };
    for (const Case& c : cases) {
        std::string kids;
        // The separator goes in front of each child but the first, since JSON allows no comma
        // after the last.
        for (const char* n : c.names) kids += (kids.empty() ? "" : ", ") + variant(n);
        GameObject* root = ui.Build(R"({ "name": "UIManager", "components": [ { "type": "UIManager" } ], "children": [ )" + kids + " ] }");
        auto* manager = root->GetComponent<UIManager>();
        ASSERT_NE(manager->ProgressPanel(), nullptr);
        // The choice is already made when Build returns; the destroyed variants are looked for
        // after the next frame.
        EXPECT_EQ(manager->ProgressPanel()->GetGameObject()->Name(), c.chosen);
        ui.Frames(1);
        for (const char* n : c.gone) EXPECT_EQ(root->GetTransform()->Find(n), nullptr) << n;
        for (const char* n : c.bare) {
            Transform* t = root->GetTransform()->Find(n);
            ASSERT_NE(t, nullptr) << n;
            EXPECT_EQ(t->GetGameObject()->GetComponent<UIPanelLevelProgress>(), nullptr) << n;
        }
        // Picks out the fourth row by its first name; there the earlier match must keep both its
        // object and its panel.
        if (std::string(c.names.front()) == "Progress_[TEV] old") {
            EXPECT_NE(root->GetTransform()->Find("Progress_[TEV] old")->GetGameObject()->GetComponent<UIPanelLevelProgress>(), nullptr)
                << "an earlier match stays untouched";
        }
        // The rows share one world and the manager is a singleton, so the old one has to be gone,
        // a frame later, before the next row builds its own.
        Destroy(root);
        ui.Frames(1);
    }
}

}  // namespace
}  // namespace tp
