/*
 * Turns the game manager's state changes into what the interface shows. Awake subscribes to the
 * game state and to scene loads, then finds the panels, views and dialogs once and keeps them as
 * references; Start activates the views. From then on OnGameStateChanged is the main entry: it
 * records the menu state and calls the small Show and Hide methods, which other code can also call
 * directly. Each of these checks its reference first, so an interface built without some panel
 * still runs. Loading screens, rating and consent dialogs, fades and the input blocker are reached
 * through the same object.
 */
#include "ui/UIManager.h"

#include "ads/UIAdsWidgets.h"
#include "analytics/AnalyticsController.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "minigames/flappy/UIPanelLevelFlappy.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tools/debug/DebugWidgets.h"
#include "tools/debug/LongPressEventTrigger.h"
#include "ui/UIAnim.h"
#include "ui/UIDialogs.h"
#include "ui/UILoading.h"
#include "ui/UIPanelCompleteLevel.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelGameover.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIPanelLevelProgress.h"
#include "ui/UIPanelMainMenu.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/UIPanelOptions.h"
#include "ui/UIPanelTickets.h"
#include "ui/UIViews.h"
#include "ui/UIWaitPanels.h"
#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {

TP_REGISTER_COMPONENT(UIManager);

using S = GameManager::eGameState;

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }

// Reports a missing panel without stopping anything, because the methods that use the panels skip
// a null reference.
template <class T>
void Warn(const Ref<T>& r, const char* what) {
    if (!r) Log::Warning(std::string("UIMANAGER: no ") + what + " among the interface's children");
}
}  // namespace

const char* UIManager::MenuStateName(eMenuState s) {
    // Indexed by the numeric value of the state, so the names must stay in the order of
    // eMenuState. A value past the end of the table, or a negative one turned huge by the cast,
    // gives "?".
    static const char* const names[] = {"Initialize", "ConsentDialog", "MainMenu", "LevelMenu", "LevelList",
                                        "LevelFail", "GameOver", "LevelComplete", "PixelFlappyMenu", "ScissorsMenu",
                                        "FlappyMenu", "HideAllMenu", "RateUsDialog", "Leaderboard", "LoadLevel", "NoAds"};
    auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

void UIManager::Fields(FieldReader& f) {
    f("blocker", blocker);
    f("imgFlash", imgFlash);
    f("imgFade", imgFade);
    f("debugMenuTrigger", debugMenuTrigger);
    f("m_panelLeaderboard", m_panelLeaderboard);
    f("waitPanel", waitPanel);
    f("MessageDlg", MessageDlg);
}

// --- Creation --------------------------------------------------------------------------------------

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    MDebug::LogTag(MDebug::TAG_GAME_RUN);
    m_gm.Reset(GameManager::Instance());
    // Subscribed before the children are searched. The same m_gm reference is used in OnDestroy to
    // unsubscribe, so the handler is removed from the very object it was added to.
    if (GameManager* gm = m_gm.Get())
        gm->OnGameStateChangedEvent.Add(this, &UIManager::OnGameStateChanged);
    else
        Log::Error("UIMANAGER: no game manager at creation; the interface will not follow the game state");
    if (World* w = World::Current()) {
        // m_sceneHooked remembers that the subscription was made, and OnDestroy removes it only
        // then.
        w->OnSceneLoaded.Add(this, &UIManager::OnSceneLoaded);
        m_sceneHooked = true;
    }

    FindChildren();

    GameSettings* gs = GameSettings::Instance();
    // Exactly one of the two loading covers is looked up, so the other reference stays null and
    // its Show and Hide calls do nothing. The flag set here forces the animated panel up for the
    // first level load, whatever the game manager answers.
    if (gs && gs->Loader.Animated) {
        m_panelLoadLevel.Reset(FindInChildren<UIPanelLoadLevel>());
        m_showLoadLevelPanelAtStartGame = true;
    } else {
        m_loadingSimple.Reset(FindInChildren<UILoadingProgressSimple>());
        m_showLoadLevelPanelAtStartGame = false;
        // The simple cover stays up until the game manager's first level load hides it.
        if (UILoadingProgressSimple* s = m_loadingSimple.Get()) s->Show();
    }

    // The interface pointer alone cannot tell whether its object still exists. Each is therefore
    // stored with a reference to its component, and every loop over these lists tests that owner
    // before it calls the view. Inactive children are included, since panels may start hidden.
    for (IUpdatableView* v : GetGameObject()->GetComponentsInChildren<IUpdatableView>(true))
        m_updatableViews.emplace_back(Ref<Component>(dynamic_cast<Component*>(v)), v);
    for (IActivatableView* v : GetGameObject()->GetComponentsInChildren<IActivatableView>(true))
        m_activableViews.emplace_back(Ref<Component>(dynamic_cast<Component*>(v)), v);
    // Dialogs are searched in the whole world and not just below this object, so IsAnyDialogOpened
    // also sees those placed elsewhere. The list is made once; dialogs created later are not in
    // it.
    if (World* w = World::Current())
        for (IDialogPanel* d : w->FindObjectsOfType<IDialogPanel>())
            m_dialogs.emplace_back(Ref<Component>(dynamic_cast<Component*>(d)), d);

    // The developer tools come as a template of their own: their trigger and dialog are found there.
    if (!debugMenuTrigger) debugMenuTrigger = GetGameObject()->GetComponentInChildren<LongPressEventTrigger>(true);
    // A reference set in the data wins; the search only fills an empty one.
    if (!MessageDlg) MessageDlg = GetGameObject()->GetComponentInChildren<UIDbgMsgDialog>(true);
    if (LongPressEventTrigger* t = debugMenuTrigger.Get())
        m_longPressSub = t->OnLongPressEvent.Add([self = Ref<UIManager>(this)] {
            if (UIManager* me = self.Get()) me->OnSwitchDebugMenu();
        });

    // The interface's own event system has to be known before the others are removed, because the
    // removal spares only the one stored here.
    m_eventSystem.Reset(FindInChildren<EventSystem>());
    RemoveOtherEventSystems();

    // Takes an existing remote config from the scene and creates an object for it only when none
    // is found, so that RateUsDialogEnabled has something to ask.
    if (!m_firebaseRateus) m_firebaseRateus.Reset(FindObjectOfType<FirebaseRemoteConfig>());
    if (!m_firebaseRateus)
        if (World* w = World::Current())
            m_firebaseRateus.Reset(w->CreateObject("firebaseremote")->AddComponent<FirebaseRemoteConfig>());

    // Both start hidden whatever the data says; the counter appears later with a level state. This
    // needs FindChildren to have run.
    if (UIPanelMoneyCounter* c = m_panelMoneyCounter.Get()) c->Hide();
    HideBlocker();
}

// Searches below this object for each panel type once, so the Show and Hide methods need no search
// of their own. A type that is not found leaves a null reference.
void UIManager::FindChildren() {
    m_panelMainMenu.Reset(FindInChildren<UIPanelMainMenu>());
    m_panelGameLevel.Reset(FindInChildren<UIPanelLevel>());
    m_panelLevelList.Reset(FindInChildren<UIPanelLevelList>());
    m_panelCompleteLevel.Reset(FindInChildren<UIPanelCompleteLevel>());
    m_panelOptions.Reset(FindInChildren<UIPanelOptions>());
    m_panelGameOver.Reset(FindInChildren<UIPanelGameover>());
    m_panelMoneyCounter.Reset(FindInChildren<UIPanelMoneyCounter>());
    m_panelTickets.Reset(FindInChildren<UIPanelTickets>());
    m_panelNoAds.Reset(FindInChildren<UIPanelNoAds>());
    m_dialogRateme.Reset(FindInChildren<UIDialogRateMe>());
    m_dialogRatemeFeedback.Reset(FindInChildren<UIDialogRateMeFeedback>());
    m_dialogExit.Reset(FindInChildren<UIDialogExit>());
    m_loadingProgress.Reset(FindInChildren<UILoadingProgress>());
    m_adsLoadingProgress.Reset(FindInChildren<UIAdsLoadingProgress>());
    m_panelGameLevelFlappy.Reset(FindInChildren<UIPanelLevelFlappy>());
    m_panelFail.Reset(FindInChildren<UIPanelFail>());
    GameSettings* gs = GameSettings::Instance();
    // The progress panel can exist in several variants, so it is picked by publish id instead of
    // by type alone. Without settings an empty id is passed.
    m_panelProgressBar.Reset(SelectComponentInChildren<UIPanelLevelProgress>(gs ? gs->PublishID : std::string()));
    m_dialogUserConsent.Reset(FindInChildren<UIDialogUserConsent>());
    m_dialogNoInternet.Reset(FindInChildren<UIDialogNoInternet>());
    m_panelAdsSimulator.Reset(FindInChildren<AdsSimulator>());
    ChooseLeaderboard(gs ? gs->PublishID : std::string());
    // Every panel but the optional ones is expected in the data; say which one is missing.
    Warn(m_panelMainMenu, "main menu");
    Warn(m_panelGameLevel, "level panel");
    Warn(m_panelLevelList, "level list");
    Warn(m_panelCompleteLevel, "level-complete panel");
    Warn(m_panelGameOver, "game-over panel");
    Warn(m_panelMoneyCounter, "money counter");
    Warn(m_panelFail, "fail panel");
    Warn(m_panelProgressBar, "progress panel");
}

// Decides between the leaderboard named in the data and the one selected by publish id. The named
// one is kept only if it survives the selection and the publisher has no variant of its own.
void UIManager::ChooseLeaderboard(const std::string& publishId) {
    // The data names the leaderboard; a publisher's own variant (marked "_[id]") replaces it, and the
    // variants of other publishers go, as the progress panel's do. Nothing named: the variant of the
    // publish id, else the unmarked one.
    UIPanelLeaderboard* named = m_panelLeaderboard.Get();
    // Must run before the named panel is tested below, since the selection may mark that very
    // panel for destruction.
    UIPanelLeaderboard* picked = SelectComponentInChildren<UIPanelLeaderboard>(publishId);
    // For the id "abc" a panel called "Board_[ABC]" counts as the publisher's own, as case is
    // ignored; a plain "Board" does not and gives way to the named panel.
    bool own = picked && detail::ContainsIgnoringCase(picked->GetGameObject()->Name(), "_[" + publishId + "]");
    // An object waiting for destruction can still be reached through its reference, so the pending
    // flags of both the component and its object are checked, not just null.
    bool namedStays = named && !named->IsDestroyPending() && !named->GetGameObject()->IsDestroyPending();
    if (named && !namedStays && !own)
        Log::Warning("UIMANAGER: the leaderboard the data names ('" + named->GetGameObject()->Name() +
                     "') is dropped for publish id '" + publishId + "'; using " +
                     (picked ? "'" + picked->GetGameObject()->Name() + "'" : "none"));
    m_panelLeaderboard.Reset(own || !namedStays ? picked : named);
}

// Views are activated here and not in Awake, so that the Awake of the components in the same
// hierarchy can run first.
void UIManager::Start() {
    for (auto& [owner, view] : m_activableViews)
        if (owner) view->ActivateView();
}

// Undoes the subscriptions of Awake before the base class gives up the singleton. Each source is
// checked because it may have been destroyed earlier.
void UIManager::OnDestroy() {
    if (LongPressEventTrigger* t = debugMenuTrigger.Get(); t && m_longPressSub) t->OnLongPressEvent.Remove(m_longPressSub);
    if (World* w = World::Current(); w && m_sceneHooked) w->OnSceneLoaded.Remove(this, &UIManager::OnSceneLoaded);
    if (GameManager* gm = m_gm.Get()) gm->OnGameStateChangedEvent.Remove(this, &UIManager::OnGameStateChanged);
    Singleton<UIManager>::OnDestroy();
}

void UIManager::OnSwitchDebugMenu() {
    if (OnSwitchDebugMenuEvent.HasSubscribers()) OnSwitchDebugMenuEvent.Invoke();
}

// A loaded scene can bring an event system of its own, so the clean-up from Awake is repeated
// after each load to leave the interface's one in charge of input.
void UIManager::OnSceneLoaded(const SceneInfo&) { RemoveOtherEventSystems(); }

void UIManager::RemoveOtherEventSystems() {
    World* w = World::Current();
    if (!w) return;
    for (EventSystem* es : w->FindObjectsOfType<EventSystem>())
        if (es != m_eventSystem.Get()) w->Destroy(es->GetGameObject());
}

// --- The state table -------------------------------------------------------------------------------

void UIManager::InitData() {
    for (auto& [owner, view] : m_updatableViews)
        if (owner) view->InitView();
}

// Several states set State, the menu state other code reads, and then show their panels. Others,
// such as StageRestarted and LevelStageLoading, only adjust panels and leave State as it was; for
// LevelLoaded the choice is made in TryShowLevelMenu.
void UIManager::OnGameStateChanged(GameManager::eGameState state) {
    Log::Info(std::string("UIMANAGER: State Changed: ") + GameManager::StateName(state));
    switch (state) {
        case S::None:
        case S::DataLoading: break;
        // The views are initialised here and not at creation, as this is the point where the game
        // reports its data as loaded.
        case S::DataLoaded:
            State = eMenuState::Initialize;
            InitData();
            break;
        case S::ConsentMenu:
            State = eMenuState::ConsentDialog;
            HideMainMenu(false);
            HideMoneyCounter();
            HideTickets();
            ShowConsentDialog();
            break;
        case S::StartMenu:
            State = eMenuState::MainMenu;
            ShowMainMenu();
            HideMoneyCounter();
            HideTickets();
            HideProgressBar();
            break;
        case S::LevelLoading: OnLevelLoading(state); break;
        case S::LevelLoaded: TryShowLevelMenu(); break;
        case S::CutSceneLoaded:
        case S::PrologLoaded:
            State = eMenuState::HideAllMenu;
            HideAllMenu();
            break;
        case S::StageRestarted:
            // A restart of a stage keeps the level on screen, so only the result panel is closed
            // and the level panel brought back.
            HideLevelComplete();
            if (UIPanelLevel* p = m_panelGameLevel.Get()) p->ShowOnRestartStage();
            break;
        case S::LevelComplete:
            State = eMenuState::LevelComplete;
            HideMoneyCounter();
            HideTickets();
            ShowResultMenu();
            break;
        case S::FlappyLoaded:
            State = eMenuState::FlappyMenu;
            HideMoneyCounter();
            HideTickets();
            ShowFlappyMenu();
            break;
        case S::GameOver:
            State = eMenuState::GameOver;
            HideMoneyCounter();
            HideTickets();
            ShowGameOver();
            break;
        // These levels have their own controls: the standard level panel and its buttons are
        // hidden, while progress, money and tickets stay in view.
        case S::PixelFlappyLoaded:
            State = eMenuState::PixelFlappyMenu;
            HideGameLevelMenu();
            HideLevelList(true);
            HideLevelComplete();
            HideMainMenu(true);
            ShowProgressBar();
            ShowMoneyCounter();
            ShowTickets();
            break;
        case S::ChatMasterLoaded:
        case S::ScissorsLoaded:
            State = eMenuState::ScissorsMenu;
            HideGameLevelMenu();
            HideLevelList(true);
            HideLevelComplete();
            HideMainMenu(true);
            HideFailResult();
            ShowMoneyCounter();
            ShowTickets();
            break;
        case S::LevelLeaderboard:
            State = eMenuState::Leaderboard;
            HideMoneyCounter();
            HideTickets();
            ShowLeaderboard();
            break;
        case S::NoAds:
            State = eMenuState::NoAds;
            ShowNoAds();
            break;
        // Only the answer buttons go, at once; the rest of the level's interface stays up between
        // stages.
        case S::LevelStageLoading: HideGameLevelButtons(true); break;
    }
}

void UIManager::OnLevelLoading(GameManager::eGameState state) {
    GameManager* gm = m_gm.Get();
    MDebug::LogTag(MDebug::TAG_GAME_RUN, std::string("eGameState.LevelLoadin = ") + GameManager::StateName(state) +
                                             "   IsRestartLevel = " + Bool(gm && gm->IsRestartLevel));
    MDebug::LogTag(MDebug::TAG_GAME_RUN,
                   "Current level = " + std::to_string(gm ? gm->UserProgress().LevelCurrent() : 0));
    bool needPanel = gm && gm->isNeedShowLoadLevelPanel();
    // Has to come before ShowLoadLevel: it updates the count of offline levels, by which the panel
    // decides whether the bar runs to full or stops at the pop-up. It is called even when the
    // panel will not be shown, so each load is counted.
    if (UIPanelLoadLevel* p = m_panelLoadLevel.Get()) p->OnLoadLevel();
    // The start flag is used up by the first load. Later loads show the panel only if the game
    // manager asks for it. With autoHide false the panel stays up after the fill until
    // HideLoadLevel is called.
    if (needPanel || m_showLoadLevelPanelAtStartGame) {
        m_showLoadLevelPanelAtStartGame = false;
        ShowLoadLevel(nullptr, false);
    }
    HideGameLevelButtons(true);
    HideProgressBar();
}

// Clears whatever the previous state left on screen, brings up the top bar, and then shows the
// answer buttons if the level uses them.
void UIManager::TryShowLevelMenu() {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, "try show level menu");
    HideMainMenu(true);
    HideLevelList(true);
    HideFailResult();
    HideLevelComplete();
    ShowMoneyCounter();
    ShowTickets();
    ShowProgressBar();
    GameManager* gm = m_gm.Get();
    LevelControllerBase* c = gm ? gm->LevelController.get() : nullptr;
    // Any null on the way from game manager to controller to settings ends in the else branch,
    // which hides the level panel. State changes only for a StandartButtons level; for other types
    // it keeps its former value.
    LevelSettings* ls = c ? c->CurrentLevelSettings() : nullptr;
    if (ls && ls->LevelType == LevelSettings::eLevelType::StandartButtons) {
        State = eMenuState::LevelMenu;
        ShowGameLevelMenu();
    } else {
        HideGameLevelMenu();
    }
}

void UIManager::ShowResultMenu() {
    GameManager* gm = m_gm.Get();
    // A level that ended without success gets no result panel; the main scene is loaded, marked as
    // entered from a game level. Without a controller there is no result to test and the panel is
    // shown.
    if (gm && gm->LevelController && !gm->LevelController->Result()) {
        gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
        return;
    }
    HideGameLevelButtons(false);
    HideProgressBar();
    ShowLevelComplete();
}

// --- Screen effects and input ----------------------------------------------------------------------

void UIManager::ShowFlash() {
    Log::Info("UI PANEL LEVEL: Show Flash!");
    ui::Image* img = imgFlash.Get();
    if (!img) return;
    img->GetGameObject()->SetActive(true);
    // Brings the image to full alpha in zero time, so that the tween below starts from 1 and fades
    // it out over half a second. The object itself stays active at alpha 0.
    UIAnim::FadeGraphic(img, 1.0f, 0.0f);
    Tweens::To(img, [img] { return img->Alpha(); }, [img](float a) { img->SetAlpha(a); }, 0.0f, 0.5f);
}

// Fades in, holds and fades out in sequence: times of 0.3, 1 and 0.5 take 1.8 s in all. The
// fade-in starts from the current alpha, so a call during an earlier fade does not jump.
void UIManager::ShowFade(float in_time, float inner_time, float out_time) {
    Log::Info("UI PANEL LEVEL: Show Fade!");
    ui::Image* img = imgFade.Get();
    if (!img) return;
    img->GetGameObject()->SetActive(true);
    // Ends an earlier fade that would otherwise write to the same alpha. It finds that fade
    // because the sequence has the image as its target, set on the last line.
    Tweens::KillAll(img);
    auto get = [img] { return img->Alpha(); };
    auto set = [img](float a) { img->SetAlpha(a); };
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::To(img, get, set, 1.0f, in_time));
    s.AppendInterval(inner_time);
    s.Append(Tweens::To(img, get, set, 0.0f, out_time));
    s.SetTarget(img);
}

// Returns the blocker so that the caller can work with the object, or null when the data names
// none.
GameObject* UIManager::ShowBlocker() {
    GameObject* b = blocker.Get();
    if (b) b->SetActive(true);
    return b;
}

void UIManager::HideBlocker() {
    if (GameObject* b = blocker.Get()) b->SetActive(false);
}

// Flips between all views on and all views off, going by m_uiToggle, and does nothing outside a
// level. The old value is read before the flip: if the interface was on, the views are deactivated
// now.
void UIManager::ToggleGameUI() {
    Log::Info("UI MANAGER: Toggle Game UI!");
    GameManager* gm = m_gm.Get();
    if (!gm || !gm->LevelController) return;
    bool wasOn = m_uiToggle;
    m_uiToggle = !m_uiToggle;
    for (auto& [owner, view] : m_activableViews) {
        if (!owner) continue;
        if (wasOn)
            view->DeactivateView();
        else
            view->ActivateView();
    }
}

// Sets the views to the given state directly. It does not touch m_uiToggle, so ToggleGameUI goes
// on from its own last value.
void UIManager::ToggleUI(bool toggle) {
    for (auto& [owner, view] : m_activableViews) {
        if (!owner) continue;
        if (toggle)
            view->ActivateView();
        else
            view->DeactivateView();
    }
}

// --- Loading ---------------------------------------------------------------------------------------

void UIManager::ShowLoadLevel(std::function<void(bool)> callback, bool autoHide) {
    HideMoneyCounter();
    // With the simple cover m_panelLoadLevel is null, so there is no fill to wait for and the
    // callback runs at once with true. Callers can therefore rely on it in both set-ups.
    if (UIPanelLoadLevel* p = m_panelLoadLevel.Get()) {
        p->Show(std::move(callback), autoHide);
        return;
    }
    if (callback) callback(true);
}

void UIManager::HideLoadLevel() {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, "hide loading panel");
    if (UIPanelLoadLevel* p = m_panelLoadLevel.Get()) p->Hide();
}

void UIManager::ShowLoadLevelLooped() {
    if (UIPanelLoadLevel* p = m_panelLoadLevel.Get()) p->ShowLooped();
}

bool UIManager::IsLoadLevelShowing() const {
    UIPanelLoadLevel* p = m_panelLoadLevel.Get();
    // Tests the panel's container and not the panel's own object, because the container is what
    // the loading panel switches on and off.
    GameObject* content = p ? p->m_container.Get() : nullptr;
    return content && content->ActiveInHierarchy();
}

// Without an animated panel the answer is true, so code that polls this before going on is not
// held up.
bool UIManager::IsLoadLevelAnimationComplete() const {
    UIPanelLoadLevel* p = m_panelLoadLevel.Get();
    if (!p) return true;
    // A load the panel does not cover (a restart) has no fill to wait for.
    return p->IsAnimationComplete() || !IsLoadLevelShowing();
}

void UIManager::HideLoading() {
    if (UILoadingProgressSimple* s = m_loadingSimple.Get()) s->Hide();
}

// The callback is handed to the indicator and runs when its animation ends; with no indicator it
// is not called.
void UIManager::ShowLevelLoadProgress(std::function<void()> callback) {
    if (UILoadingProgress* p = m_loadingProgress.Get()) p->Show(std::move(callback));
}

void UIManager::HideLevelLoadProgress(bool immediate) {
    if (UILoadingProgress* p = m_loadingProgress.Get()) p->Hide(immediate);
}

// --- Panels and menus ------------------------------------------------------------------------------

void UIManager::ShowMainMenu() {
    HideLevelComplete();
    HideGameLevelMenu();
    HideFlappyMenu();
    HideFailResult();
    GameManager* gm = m_gm.Get();
    // PreviousScene decides whether the player lands on the level list or on the plain menu. After
    // a cut scene, or a level that was opened from the list, the list is open again; otherwise,
    // and with no game manager, it is closed.
    auto prev = gm ? gm->PreviousScene : GameManager::ePrevScene::None;
    if (prev == GameManager::ePrevScene::CutScene || prev == GameManager::ePrevScene::GameLevelFromLevelList)
        ShowLevelList(true);
    else
        HideLevelList(true);
    if (UIPanelMainMenu* m = m_panelMainMenu.Get()) m->Show();
    HideGameOver();
    HideOptionButtons();
    // The views refresh last, when the menu and the list are already in their final state.
    for (auto& [owner, view] : m_updatableViews)
        if (owner) view->UpdateComponents();
}

void UIManager::HideMainMenu(bool immediate) {
    if (UIPanelMainMenu* m = m_panelMainMenu.Get()) m->Hide(immediate);
}

void UIManager::ShowLevelList(bool immediate) {
    if (UIPanelLevelList* l = m_panelLevelList.Get()) l->Show(immediate);
}

void UIManager::HideLevelList(bool immediate) {
    if (UIPanelLevelList* l = m_panelLevelList.Get()) l->Hide(immediate);
}

void UIManager::ShowGameLevelMenu() {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->Show();
}

void UIManager::HideGameLevelMenu() {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->Hide();
}

void UIManager::ShowGameLevelButtons() {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->ShowButtons();
}

void UIManager::HideGameLevelButtons(bool immediate) {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->HideButtons(immediate);
}

void UIManager::RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                                std::function<void(const std::string&)> wrongAnimation) {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->RegisterButtons(answer, std::move(correctAnimation), std::move(wrongAnimation));
}

void UIManager::RegisterKeyPressHandler(std::function<void(int)> keyPress) {
    // Replaces the level panel's single handler, so a second registration takes the place of the
    // first, and an empty function clears it.
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->OnKeyPress = std::move(keyPress);
}

void UIManager::ShowResultOnButtons(bool result) {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->ShowResultOnButtons(result);
}

void UIManager::ShowProgressBar() {
    if (UIPanelLevelProgress* p = m_panelProgressBar.Get()) p->Show();
}

void UIManager::HideProgressBar() {
    if (UIPanelLevelProgress* p = m_panelProgressBar.Get()) p->Hide();
}

void UIManager::ShowTopButtons() {
    if (UIPanelLevelProgress* p = m_panelProgressBar.Get()) p->ShowButtons();
}

void UIManager::HideTopButtons() {
    if (UIPanelLevelProgress* p = m_panelProgressBar.Get()) p->HideButtons();
}

void UIManager::ShowAdBreak() {
    if (UIPanelLevelProgress* p = m_panelProgressBar.Get()) p->ShowAdBreak();
}

void UIManager::ShowLevelProgress() {
    HideLevelComplete();
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->ShowOnRestartStage();
}

void UIManager::ShowLevelComplete() {
    if (UIPanelCompleteLevel* p = m_panelCompleteLevel.Get()) p->Show();
}

void UIManager::HideLevelComplete() {
    if (UIPanelCompleteLevel* p = m_panelCompleteLevel.Get()) p->Hide();
}

void UIManager::ShowFailResult() {
    // The no-ads quest of winning without a fail starts again.
    Preferences::SetFloat("questWinWithoutFailed", 0.0f);
    // Saved at once so that the reset survives if the game is closed on the fail panel.
    Preferences::Save();
    if (UIPanelFail* p = m_panelFail.Get()) p->Show();
}

void UIManager::HideFailResult() {
    if (UIPanelFail* p = m_panelFail.Get()) p->Hide();
}

void UIManager::ShowGameOver() {
    HideFlappyMenu();
    HideFailResult();
    HideGameLevelMenu();
    HideProgressBar();
    if (UIPanelGameover* p = m_panelGameOver.Get()) p->Show();
}

void UIManager::HideGameOver() {
    if (UIPanelGameover* p = m_panelGameOver.Get()) p->Hide();
}

// HideAllMenu comes first, so that the progress bar and the flappy panel are shown over a cleared
// screen.
void UIManager::ShowFlappyMenu() {
    HideAllMenu();
    ShowProgressBar();
    if (UIPanelLevelFlappy* p = m_panelGameLevelFlappy.Get()) p->Show();
}

void UIManager::HideFlappyMenu() {
    if (UIPanelLevelFlappy* p = m_panelGameLevelFlappy.Get()) p->Hide();
}

void UIManager::HideFlappyText() {
    if (UIPanelLevelFlappy* p = m_panelGameLevelFlappy.Get()) p->HideTapToFly();
}

void UIManager::ShowLeaderboard() {
    if (UIPanelLeaderboard* p = m_panelLeaderboard.Get()) {
        p->Show();
        return;
    }
    // Without a leaderboard nothing would move the flow on: the next level follows.
    Log::Error("UIMANAGER: no leaderboard panel; on to the next level");
    // The lambda captures the reference to the game manager and not this, and checks it when it
    // runs, since the manager may be gone by then.
    Invoke([gm = m_gm] {
        if (GameManager* g = gm.Get()) g->OnCloseLeaderboard();
    }, 0.0f);
}

void UIManager::HideLeaderboard() {
    if (UIPanelLeaderboard* p = m_panelLeaderboard.Get()) p->Hide();
}

void UIManager::ShowNoAds() {
    if (UIPanelNoAds* p = m_panelNoAds.Get()) p->Show();
}

void UIManager::HideNoAds() {
    if (UIPanelNoAds* p = m_panelNoAds.Get()) p->Hide();
}

void UIManager::ShowMoneyCounter() {
    if (UIPanelMoneyCounter* c = m_panelMoneyCounter.Get()) c->Show();
}

void UIManager::HideMoneyCounter() {
    if (UIPanelMoneyCounter* c = m_panelMoneyCounter.Get()) c->Hide();
}

void UIManager::ShowTickets() {
    if (UIPanelTickets* t = m_panelTickets.Get()) t->Show();
}

void UIManager::HideTickets() {
    if (UIPanelTickets* t = m_panelTickets.Get()) t->Hide();
}

void UIManager::HideOptionButtons() {
    if (UIPanelOptions* o = m_panelOptions.Get()) o->HidePanel();
}

// Clears the list, level panel, main menu and result, but leaves the top bar, money, tickets and
// game-over panel to the caller. DisableAll goes further and also closes the game-over panel and
// the options.
void UIManager::HideAllMenu() {
    HideLevelList(true);
    HideGameLevelMenu();
    HideMainMenu(false);
    HideLevelComplete();
}

void UIManager::DisableAll() {
    HideLevelComplete();
    HideGameLevelMenu();
    HideLevelList(true);
    HideMainMenu(false);
    HideGameOver();
    HideOptionButtons();
}

void UIManager::ShowWaitBonusPanel() {
    // Searched on each call instead of being kept like the other panels, so one added after Awake
    // is found too.
    if (UIWaitBonusPanel* p = FindInChildren<UIWaitBonusPanel>()) p->Show();
}

void UIManager::ShowWaitPanel() {
    if (UIWaitPanel* p = waitPanel.Get()) p->Show();
}

void UIManager::HideWaitPanel() {
    if (UIWaitPanel* p = waitPanel.Get()) p->Hide();
}

void UIManager::ShowAdsPreloader(const std::string& adstype, std::function<void()> callbackShowAds,
                                 std::function<void()> callbackFailedAds) {
    // The panel takes over both callbacks and decides which one runs; with no panel neither is
    // called.
    if (UIAdsLoadingProgress* p = m_adsLoadingProgress.Get()) p->Show(adstype, std::move(callbackShowAds), std::move(callbackFailedAds));
}

void UIManager::HideAdsPreloader() {
    if (UIAdsLoadingProgress* p = m_adsLoadingProgress.Get()) p->Hide();
}

UIPanelMoneyCounter* UIManager::MoneyCounter() const { return m_panelMoneyCounter.Get(); }
UIPanelFail* UIManager::FailResult() const { return m_panelFail.Get(); }
AdsSimulator* UIManager::GetAdsSimulator() const { return m_panelAdsSimulator.Get(); }

// --- Dialogs ---------------------------------------------------------------------------------------

bool UIManager::RateUsDialogEnabled() const {
    FirebaseRemoteConfig* r = m_firebaseRateus.Get();
    // No remote config counts as disabled, so the dialog needs an explicit yes.
    return r && r->IsRateUsEnabled();
}

// The callback is looked after on each path: the dialog receives it if it can be shown, and
// otherwise, when disabled or missing, it runs at once so that the flow behind it goes on.
void UIManager::ShowRateUsDialog(std::function<void()> callback) {
    bool enabled = RateUsDialogEnabled();
    Log::Info(std::string("RATEUS Dialog Enabled: ") + Bool(enabled));
    if (enabled) {
        // The analytics event is sent only for calls that carry a callback; a call without one
        // opens the dialog unreported.
        if (callback)
            if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsShowRateMe();
        if (UIDialogRateMe* d = m_dialogRateme.Get()) {
            d->Show(std::move(callback));
            return;
        }
    }
    if (callback) callback();
}

void UIManager::HideRateUsDialog(bool immediate) {
    if (UIDialogRateMe* d = m_dialogRateme.Get()) d->Hide(immediate);
}

void UIManager::ShowRateUsFeedbackDialog(std::function<void()> callback) {
    if (UIDialogRateMeFeedback* d = m_dialogRatemeFeedback.Get()) d->Show(std::move(callback));
}

void UIManager::HideRateUsFeedbackDialog() {
    if (UIDialogRateMeFeedback* d = m_dialogRatemeFeedback.Get()) d->Hide(false);
}

void UIManager::ShowConsentDialog() {
    if (UIDialogUserConsent* d = m_dialogUserConsent.Get()) d->Show();
}

void UIManager::HideConsentDialog() {
    if (UIDialogUserConsent* d = m_dialogUserConsent.Get()) d->Hide(false);
}

bool UIManager::IsDialogConsentActive() const {
    UIDialogUserConsent* d = m_dialogUserConsent.Get();
    return d && d->IsActive();
}

void UIManager::ShowNoInternetDialog(std::function<void()> callback) {
    if (UIDialogNoInternet* d = m_dialogNoInternet.Get()) d->Show(std::move(callback));
}

void UIManager::TryShowDialogExit() {
    UIDialogExit* d = m_dialogExit.Get();
    // The check for an open dialog makes repeated calls harmless: a second one does not start Show
    // again.
    if (d && !d->IsActive()) d->Show();
}

void UIManager::HideDialogExit() {
    if (UIDialogExit* d = m_dialogExit.Get()) d->Hide(false);
}

bool UIManager::DialogExitIsActive() const {
    UIDialogExit* d = m_dialogExit.Get();
    return d && d->IsActive();
}

bool UIManager::DialogLevelListIsActive() const {
    UIPanelLevelList* l = m_panelLevelList.Get();
    return l && l->IsActive();
}

bool UIManager::IsAnyDialogOpened() const {
    // The owner is tested before the dialog pointer is used, as a dialog found in Awake may have
    // been destroyed with its scene.
    for (auto& [owner, dialog] : m_dialogs)
        if (owner && dialog->IsOpen()) return true;
    return false;
}

void UIManager::ShowMessageDlg(const std::string& msg) {
    if (UIDbgMsgDialog* d = MessageDlg.Get()) d->Show(msg, "");
}

// Only a stored 2 hides the button. A missing key reads as 0, so a new player gets true.
bool UIManager::CanShowNoAdsButton() const { return Preferences::GetInt("questsCompletedAll", 0) != 2; }

}  // namespace tp
