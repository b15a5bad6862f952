#pragma once
/// The one controller of the user interface. This form follows the game state and offers the
/// loading-screen calls of the start; the panels, dialogs and effects come with the interface.
#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/levels/LevelSettings.h"
#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {

class UIPanelFail;
class UIPanelLevel;
class UIPanelMoneyCounter;
class LongPressEventTrigger;
class UIDbgMsgDialog;

class UIManager : public Singleton<UIManager> {
public:
    enum class eMenuState { Initialize, ConsentDialog, MainMenu, LevelMenu, LevelList, LevelFail, GameOver,
                            LevelComplete, PixelFlappyMenu, ScissorsMenu, FlappyMenu, HideAllMenu, RateUsDialog,
                            Leaderboard, LoadLevel, NoAds };

    /// Shared by all instances; outlives scenes.
    static inline Event<> OnSwitchDebugMenuEvent;

    eMenuState State = eMenuState::Initialize;

    /// The looped loading screen shown while the start waits for ads.
    void ShowLoadLevelLooped();
    void HideLoadLevel();
    /// Hides the simple loader of builds without the animated loading screen.
    void HideLoading();
    bool IsLoadingShown() const { return m_loadingShown; }

    // --- Level flow. The panels are found among the manager's children (made when the data has
    // none); the screen effects only log until the interface brings them. ---------------------------
    /// The full-screen touch blocker (set in the data); shown while a scene changes. Returns it.
    GameObject* ShowBlocker();
    void HideBlocker();
    /// The loading panel is on screen.
    bool IsLoadLevelShowing() const { return m_loadingShown; }
    /// The loading panel's animation has completed (true without an animated panel).
    bool IsLoadLevelAnimationComplete() const { return true; }
    void ShowWaitBonusPanel();
    /// Shows the rate-me dialog when it is enabled; the callback runs when it closes, or at once.
    void ShowRateUsDialog(std::function<void()> callback);
    /// Stores 0 under "questWinWithoutFailed", then shows the fail panel.
    void ShowFailResult();
    void HideFailResult();
    UIPanelFail* FailResult() const { return m_panelFail.Get(); }
    UIPanelMoneyCounter* MoneyCounter() const { return m_panelMoneyCounter.Get(); }
    UIPanelLevel* LevelPanel() const { return m_panelGameLevel.Get(); }
    void ShowTopButtons();
    void HideTopButtons();
    void ShowProgressBar();
    void HideProgressBar();
    void ShowGameLevelButtons();
    void HideGameLevelButtons(bool immediate);
    void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                         std::function<void(const std::string&)> wrongAnimation);
    void RegisterKeyPressHandler(std::function<void(int)> keyPress);
    void ShowResultOnButtons(bool result);
    void ShowFade(float in_time, float inner_time, float out_time);
    void ShowFlash();
    void ShowFlappyMenu();
    void HideFlappyText();

    /// Set in the data: swallows all touches while active.
    Ref<GameObject> blocker;
    void Fields(FieldReader& f) override;

    // --- Developer tools (tools/debug; bodies in UIManagerDebug.cpp) --------------------------------
    /// The hidden long-press area that opens the debug panel; found among the children when the
    /// data does not name it.
    Ref<LongPressEventTrigger> debugMenuTrigger;
    /// The debug message dialog; found among the children when the data does not name it.
    Ref<UIDbgMsgDialog> MessageDlg;
    /// Hides or shows the game's interface (only while a level runs).
    void ToggleGameUI();
    bool IsGameUIHidden() const { return m_gameUIHidden; }
    void ShowLevelList(bool immediate);
    /// Shows the message in the debug message dialog, without a caption.
    void ShowMessageDlg(const std::string& message);

    void Awake() override;
    void OnDestroy() override;

private:
    /// Finds the level panels among the children, making the missing ones.
    void FindLevelPanels();
    /// The level is loaded: the level menu for button levels, the fail panel away.
    void TryShowLevelMenu();
    void ShowResultMenu();
    Ref<UIPanelFail> m_panelFail;
    Ref<UIPanelMoneyCounter> m_panelMoneyCounter;
    Ref<UIPanelLevel> m_panelGameLevel;
    void OnGameStateChanged(GameManager::eGameState state);

    Ref<GameManager> m_gm;
    bool m_loadingShown = false;

    void DebugToolFields(FieldReader& f);
    void HookDebugTools();
    void UnhookDebugTools();
    void OnDebugMenuTrigger();
    bool m_gameUIHidden = false;
};

}  // namespace tp
