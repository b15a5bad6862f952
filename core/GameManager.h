#pragma once
/// The game's central manager: the game state and its announcements, the player's progress, the
/// current and previous level records, the active level controller and the mini-game settings.
/// Created by the boot loader, kept for the whole run. It starts the game once the ads are ready
/// (`StartGame`), and loads levels (the level flow).
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "core/UserProgress.h"
#include "core/inventory/InventoryManager.h"
#include "core/levels/ChapterListSettings.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"

namespace tp {

struct SceneInfo;
class GameObject;
class LevelControllerBase;
class LevelDescListSettings;
class ABTesting;
struct FlappyStateContainer;
struct PipesSettings;
struct ScissorsSettings;
struct FlowSettings;
struct CirclesSettings;
struct PainterSettings;
struct ChatMasterSettings;
struct PixelFlappySettings;

class GameManager : public Singleton<GameManager> {
public:
    enum class eGameState {
        None = 0, DataLoading = 1, DataLoaded = 2, ConsentMenu = 3, StartMenu = 4, LevelLoading = 5,
        LevelLoaded = 6, CutSceneLoaded = 7, StageRestarted = 8, LevelComplete = 9, FlappyLoaded = 10,
        GameOver = 11, PixelFlappyLoaded = 12, ChatMasterLoaded = 13, ScissorsLoaded = 14, PrologLoaded = 15,
        LevelLeaderboard = 16, NoAds = 17, LevelStageLoading = 18
    };
    /// Where a load was started from.
    enum class ePrevScene { None = 0, CutScene = 1, GameLevel = 2, GameLevelFromLevelList = 3, MainMenu = 4,
                            Flappy = 5, Cutter = 6, Prolog = 7 };

    static const char* StateName(eGameState state);

    // --- State ---------------------------------------------------------------------------------
    /// Raised by `SetState` after the state is stored (also when it did not change).
    Event<eGameState> OnGameStateChangedEvent;
    /// Raised with the completed level's index when the last stage of a level is won.
    Event<int> OnCompleteLevelEvent;
    eGameState State() const { return m_state; }
    /// Writes the "GAME_RUN" line " state = <name>", stores the state, raises the event.
    void SetState(eGameState state);

    // --- Level flow (loading, completion and transitions come with the level flow) ---------------
    /// Work to run in place of continuing a level load (the between-levels ad); cleared by `ContinuePlay`.
    std::function<void()> OnLoadLevelCallback;
    /// A restart of the current level is under way.
    bool IsRestartLevel = false;
    /// Set by `CompleteLevelForced` until the completion is handled.
    bool IsLevelSkipped = false;
    /// The current restart must not be followed by an interstitial.
    bool RestartLevelWithNoAds = false;
    /// The screen blocker hidden once the next scene has loaded.
    Ref<GameObject> HideScreenOnSceneChange;
    /// The origin of the level load now under way.
    ePrevScene CurrentLoadingScene = ePrevScene::None;
    /// Where the scene now loading was reached from (read by the interface).
    ePrevScene PreviousScene = ePrevScene::None;
    /// The name of the scene loaded last.
    std::string SceneCurrent;
    /// The controller of the level on screen, or nullptr.
    std::shared_ptr<LevelControllerBase> LevelController;
    /// The story to play in the cut-scene scene.
    std::string StoryCurrent;
    /// An A/B test record; nothing creates one (see `SendABTest`).
    std::shared_ptr<ABTesting> ABTest;
    /// Kept for the level-complete panel.
    bool IsNextButtonNotClickedYet = true;
    /// The level now played and the one before it.
    std::shared_ptr<ChapterListSettings::LevelInfo> CurrentLevelInfo;
    std::shared_ptr<ChapterListSettings::LevelInfo> PrevLevelInfo;
    /// The rate-me dialog is due at the next between-levels ad point.
    bool mNeedShowRateUs = false;

    /// The first level load of the run (the last step of the start). Without a chapter list it logs
    /// that and the game stays where it is.
    void LoadLevel();

    // --- Start ---------------------------------------------------------------------------------
    /// Waits for the ads (app-open ad, or a loading banner), at most `GameSettings.Loader.StartWaitTimeout`
    /// seconds for each wait, then loads the current level. Runs once; a second call is logged and ignored.
    void StartGame();
    bool IsGameStarted() const { return m_gameStarted; }

    // --- Owned data ------------------------------------------------------------------------------
    /// Created on first use; reset (keeping level, money and answers) when the stored version is not
    /// the application's.
    tp::UserProgress& UserProgress();
    InventoryManager& Inventory();
    /// Created on the first frame; nullptr before it.
    FlappyStateContainer* FlappyState() const { return m_flappyState.get(); }

    // Settings assets, each loaded on first read and kept; nullptr when the resource is missing.
    tp::PipesSettings* PipeSettings();
    tp::ScissorsSettings* ScissorsSettings();
    tp::FlowSettings* FlowSettings();
    tp::CirclesSettings* CirclesSettings();
    tp::PainterSettings* PainterSettings();
    tp::ChatMasterSettings* ChatMasterSettings();
    tp::PixelFlappySettings* PixelFlappySettings();
    LevelDescListSettings* LevelDescSettings();
    /// The chapter list of the game settings, or nullptr.
    ChapterListSettings* ChapterSettings() const;

    // --- Queries ---------------------------------------------------------------------------------
    /// No level controller, or the controller's level is the last.
    bool IsLastLevel() const;
    /// Between-levels ads may show; a restart without ads answers false once (and clears the flag).
    bool IsCanShowAds();
    bool IsCanShowButtonNoAds();
    bool IsCanPlayNextLevelForMoney();
    /// The stored "KEY_APPOPEN" (default 1) is 1.
    bool IsTestAppopen() const;
    bool IsTestTimerFix() const { return true; }
    bool IsTestGluedLevels() const { return false; }
    bool IsCanShowUserConsentDialog() const { return false; }
    /// "ver." + application version + "." + build number; "d" appended in a development build, and
    /// the A/B record's group name when one exists. Display only: never stored or compared.
    std::string Version();

    // --- Small operations ----------------------------------------------------------------------
    void SetUserConsent(tp::UserProgress::eConsentStatus status);
    void SetupStartMenu();
    void ShowNoAds() { SetState(eGameState::NoAds); }
    void ShowLeaderboard() { SetState(eGameState::LevelLeaderboard); }
    void ShowGameOver() { SetState(eGameState::GameOver); }
    /// Calls `callback` (when set) after `duration` seconds of game time.
    void WaitAndDo(float duration, std::function<void()> callback);
    void ResetUserMoney();
    /// Creates `ABTest` and lets it choose its group; nothing calls it.
    void SendABTest();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(const SceneInfo& scene);
    Task WaitAppOpenAndStart(double startTime);
    Task WaitLoadAdsAndStart(double startTime);
    Task WaitAndDoSequence(float duration, std::function<void()> callback);
    /// Seconds since `startTime` exceed the start time-out.
    bool StartWaitTimedOut(double startTime) const;

    eGameState m_state = eGameState::None;
    std::unique_ptr<tp::UserProgress> m_userProgress;
    std::unique_ptr<InventoryManager> m_inventory;
    std::shared_ptr<FlappyStateContainer> m_flappyState;
    std::shared_ptr<tp::PipesSettings> m_pipeSettings;
    std::shared_ptr<tp::ScissorsSettings> m_scissorsSettings;
    std::shared_ptr<tp::FlowSettings> m_flowSettings;
    std::shared_ptr<tp::CirclesSettings> m_circlesSettings;
    std::shared_ptr<tp::PainterSettings> m_painterSettings;
    std::shared_ptr<tp::ChatMasterSettings> m_chatMasterSettings;
    std::shared_ptr<tp::PixelFlappySettings> m_pixelFlappySettings;
    std::shared_ptr<LevelDescListSettings> m_levelDescSettings;
    std::string m_version;
    bool m_gameStarted = false;
    /// The first level load of the run has happened.
    bool m_isRepeatedLaunch = false;
};

}  // namespace tp
