#pragma once
/// The one controller of the user interface. Every panel, dialog and counter is a child of its
/// object; it follows the game manager's state and shows the panels of each state, and offers the
/// calls with which the level flow, the level processors, the ads and the tools flash or fade the
/// screen, block input, show the loading panels, the fail and game-over screens, the leaderboard
/// and the dialogs, and switch the game interface off and on.
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "core/levels/LevelSettings.h"
#include "platform/Event.h"

namespace tp {

class AdsSimulator;
class EventSystem;
class FirebaseRemoteConfig;
class LongPressEventTrigger;
class UIAdsLoadingProgress;
class UIDbgMsgDialog;
class UIDialogExit;
class UIDialogNoInternet;
class UIDialogRateMe;
class UIDialogRateMeFeedback;
class UIDialogUserConsent;
class UILoadingProgress;
class UILoadingProgressSimple;
class UIPanelCompleteLevel;
class UIPanelFail;
class UIPanelGameover;
class UIPanelLeaderboard;
class UIPanelLevel;
class UIPanelLevelFlappy;
class UIPanelLevelList;
class UIPanelLevelProgress;
class UIPanelLoadLevel;
class UIPanelMainMenu;
class UIPanelMoneyCounter;
class UIPanelNoAds;
class UIPanelOptions;
class UIPanelTickets;
class UIWaitPanel;
class IActivatableView;
class IDialogPanel;
class IUpdatableView;
struct SceneInfo;
namespace ui {
class Image;
}

class UIManager : public Singleton<UIManager> {
public:
    enum class eMenuState { Initialize, ConsentDialog, MainMenu, LevelMenu, LevelList, LevelFail, GameOver,
                            LevelComplete, PixelFlappyMenu, ScissorsMenu, FlappyMenu, HideAllMenu, RateUsDialog,
                            Leaderboard, LoadLevel, NoAds };
    static const char* MenuStateName(eMenuState s);

    /// Raised on every long press of the hidden debug area; shared by all instances, outlives scenes.
    static inline Event<> OnSwitchDebugMenuEvent;

    /// Which panel group is up; a record, not a guard.
    eMenuState State = eMenuState::Initialize;

    // Set in the scene data.
    Ref<GameObject> blocker;
    Ref<ui::Image> imgFlash;
    Ref<ui::Image> imgFade;
    Ref<LongPressEventTrigger> debugMenuTrigger;
    Ref<UIPanelLeaderboard> m_panelLeaderboard;
    Ref<UIWaitPanel> waitPanel;
    Ref<UIDbgMsgDialog> MessageDlg;

    /// Among `T` components of the children (inactive included): the only one, else the one whose
    /// object's name carries "_[" + id + "]" (any letter case), else the unmarked one; the other
    /// variants are destroyed (see the .cpp).
    template <class T>
    T* SelectComponentInChildren(const std::string& id);

    // --- Screen effects and input ---------------------------------------------------------------
    void ShowFlash();
    void ShowFade(float in_time, float inner_time, float out_time);
    /// Activates the full-screen touch blocker and returns it.
    GameObject* ShowBlocker();
    void HideBlocker();
    void ToggleGameUI();
    void ToggleUI(bool toggle);
    bool IsGameUIHidden() const { return !m_uiToggle; }

    // --- Loading --------------------------------------------------------------------------------
    void ShowLoadLevel(std::function<void(bool)> callback, bool autoHide);
    void HideLoadLevel();
    void ShowLoadLevelLooped();
    bool IsLoadLevelShowing() const;
    /// True once the loading panel has filled, and whenever it is not on screen (nothing to wait for).
    bool IsLoadLevelAnimationComplete() const;
    void HideLoading();
    void ShowLevelLoadProgress(std::function<void()> callback);
    void HideLevelLoadProgress(bool immediate);

    // --- Panels and menus -----------------------------------------------------------------------
    void ShowMainMenu();
    void HideMainMenu(bool immediate);
    void ShowLevelList(bool immediate);
    void HideLevelList(bool immediate);
    void ShowGameLevelMenu();
    void HideGameLevelMenu();
    void ShowGameLevelButtons();
    void HideGameLevelButtons(bool immediate);
    void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                         std::function<void(const std::string&)> wrongAnimation);
    void RegisterKeyPressHandler(std::function<void(int)> keyPress);
    void ShowResultOnButtons(bool result);
    void ShowProgressBar();
    void HideProgressBar();
    void ShowTopButtons();
    void HideTopButtons();
    void ShowAdBreak();
    void ShowLevelProgress();
    void ShowLevelComplete();
    void HideLevelComplete();
    /// Stores 0 under "questWinWithoutFailed", then shows the fail panel.
    void ShowFailResult();
    void HideFailResult();
    void ShowGameOver();
    void HideGameOver();
    void ShowFlappyMenu();
    void HideFlappyMenu();
    void HideFlappyText();
    void ShowLeaderboard();
    void HideLeaderboard();
    void ShowNoAds();
    void HideNoAds();
    void ShowMoneyCounter();
    void HideMoneyCounter();
    void ShowTickets();
    void HideTickets();
    void HideOptionButtons();
    void HideAllMenu();
    void DisableAll();
    void ShowWaitBonusPanel();
    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowAdsPreloader(const std::string& adstype, std::function<void()> callbackShowAds,
                          std::function<void()> callbackFailedAds);
    void HideAdsPreloader();
    UIPanelMoneyCounter* MoneyCounter() const;
    UIPanelFail* FailResult() const;
    AdsSimulator* GetAdsSimulator() const;

    // --- Dialogs --------------------------------------------------------------------------------
    bool RateUsDialogEnabled() const;
    void ShowRateUsDialog(std::function<void()> callback);
    void HideRateUsDialog(bool immediate);
    void ShowRateUsFeedbackDialog(std::function<void()> callback);
    void HideRateUsFeedbackDialog();
    void ShowConsentDialog();
    void HideConsentDialog();
    bool IsDialogConsentActive() const;
    void ShowNoInternetDialog(std::function<void()> callback);
    void TryShowDialogExit();
    void HideDialogExit();
    bool DialogExitIsActive() const;
    bool DialogLevelListIsActive() const;
    bool IsAnyDialogOpened() const;
    void ShowMessageDlg(const std::string& msg);
    bool CanShowNoAdsButton() const;

    // --- The panels found at creation (for the flow, the tools and tests) -------------------------
    UIPanelMainMenu* MainMenu() const { return m_panelMainMenu.Get(); }
    UIPanelLevel* LevelPanel() const { return m_panelGameLevel.Get(); }
    UIPanelLevelList* LevelList() const { return m_panelLevelList.Get(); }
    UIPanelCompleteLevel* CompleteLevel() const { return m_panelCompleteLevel.Get(); }
    UIPanelNoAds* NoAdsPanel() const { return m_panelNoAds.Get(); }
    UIPanelGameover* GameOverPanel() const { return m_panelGameOver.Get(); }
    UIPanelLevelProgress* ProgressPanel() const { return m_panelProgressBar.Get(); }
    UIPanelLoadLevel* LoadLevelPanel() const { return m_panelLoadLevel.Get(); }
    UILoadingProgressSimple* SimpleLoader() const { return m_loadingSimple.Get(); }
    UIDialogExit* DialogExit() const { return m_dialogExit.Get(); }
    size_t UpdatableViewCount() const { return m_updatableViews.size(); }
    size_t ActivatableViewCount() const { return m_activableViews.size(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameManager::eGameState state);
    void OnSceneLoaded(const SceneInfo& scene);
    void OnSwitchDebugMenu();
    void FindChildren();
    void RemoveOtherEventSystems();
    void OnLevelLoading(GameManager::eGameState state);
    void TryShowLevelMenu();
    void ShowResultMenu();
    void InitData();
    template <class T>
    T* FindInChildren() const;
    void ChooseLeaderboard(const std::string& publishId);

    Ref<GameManager> m_gm;
    Ref<FirebaseRemoteConfig> m_firebaseRateus;

    Ref<UIPanelMainMenu> m_panelMainMenu;
    Ref<UIPanelLevel> m_panelGameLevel;
    Ref<UIPanelLevelList> m_panelLevelList;
    Ref<UIPanelCompleteLevel> m_panelCompleteLevel;
    Ref<UIPanelOptions> m_panelOptions;
    Ref<UIPanelGameover> m_panelGameOver;
    Ref<UIPanelMoneyCounter> m_panelMoneyCounter;
    Ref<UIPanelTickets> m_panelTickets;
    Ref<UIPanelNoAds> m_panelNoAds;
    Ref<UIDialogRateMe> m_dialogRateme;
    Ref<UIDialogRateMeFeedback> m_dialogRatemeFeedback;
    Ref<UIDialogExit> m_dialogExit;
    Ref<UILoadingProgress> m_loadingProgress;
    Ref<UIAdsLoadingProgress> m_adsLoadingProgress;
    Ref<UIPanelLevelFlappy> m_panelGameLevelFlappy;
    Ref<UIPanelFail> m_panelFail;
    Ref<UIPanelLevelProgress> m_panelProgressBar;
    Ref<UIDialogUserConsent> m_dialogUserConsent;
    Ref<UIDialogNoInternet> m_dialogNoInternet;
    Ref<AdsSimulator> m_panelAdsSimulator;
    Ref<UIPanelLoadLevel> m_panelLoadLevel;
    Ref<UILoadingProgressSimple> m_loadingSimple;
    /// Weak handles of the views (each is a component of the manager's children).
    std::vector<std::pair<Ref<Component>, IUpdatableView*>> m_updatableViews;
    std::vector<std::pair<Ref<Component>, IActivatableView*>> m_activableViews;
    std::vector<std::pair<Ref<Component>, IDialogPanel*>> m_dialogs;
    Ref<EventSystem> m_eventSystem;

    bool m_showLoadLevelPanelAtStartGame = true;
    bool m_uiToggle = true;
    bool m_sceneHooked = false;
    uint64_t m_longPressSub = 0;
};

}  // namespace tp

#include "ui/UIManager.inl"
