#pragma once
/// The one controller of the user interface. This form follows the game state and offers the
/// loading-screen calls of the start; the panels, dialogs and effects come with the interface.
#include <string>

#include "core/GameManager.h"
#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {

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

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameManager::eGameState state);

    Ref<GameManager> m_gm;
    bool m_loadingShown = false;
};

}  // namespace tp
