#pragma once
/// The game's central manager: the game state and its announcements, the player's progress, the
/// current and previous level records, the active level controller and the mini-game settings.
/// Created by the boot loader, kept for the whole run. It starts the game once the ads are ready
/// (`StartGame`), and loads levels (the level flow).
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
class LevelProcessorBase;
class LevelSettings;
class LevelUserHandlerBase;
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
    /// Makes level `number` the current level: a fresh record at stage 0 with its description
    /// (nothing when it already is, unless `force`); a number beyond the list plays the last level.
    void SetupCurrentLevel(int number, bool force);
    /// `SetupCurrentLevel`(lvl, false), then `LoadLevel`(pscene) (the main menu and the level list).
    void LoadLevel(int lvl, ePrevScene pscene);
    /// Loads the current stage's scene, or first runs `OnLoadLevelCallback` when no loading screen covers
    /// the load. Whether the loading screen covers it is decided here, once per load (`ContinuePlay` keeps it).
    void LoadLevel(ePrevScene pscene);
    /// Whether the loading screen covers a load now (by the loader settings).
    bool isNeedShowLoadLevelPanel();
    /// The load itself: the loading state, the old controller dropped, the stage's scene requested.
    void LoadLevelContinue(ePrevScene pscene);
    /// Resumes the load after `OnLoadLevelCallback` has done its work; ignored (logged) when no load waits for it.
    void ContinuePlay();
    void LoadMainScene(ePrevScene pscene);
    void LoadPrologScene(ePrevScene pscene);
    void LoadCutScene(const std::string& storyName);
    /// Plays the current stage again; the last level restarts in place.
    void RestartLevel(bool noads);
    void GameOverFast() { RestartLevel(true); }
    /// Locks the current chapter and plays it from its first level.
    void RestartChapter();
    /// Skip and hint: the controller completes the level at once as won (once; refused while it is being won).
    void CompleteLevelForced();
    /// Logs "GAME MANAGER: Level Complete!" and loads the current level.
    void LevelComplete();
    void LoadNextStage();

    // --- Completion and transitions --------------------------------------------------------------
    /// The end of a stage, from the controller.
    void OnCompleteScene(bool result);
    /// The next stage of the level, or after its last stage the next level.
    void IncrementCurrentLevel();
    /// Stores the won level: passed, the next one opened, the won-level counter raised (once per level).
    void SaveProgress();
    ChapterListSettings::Transition ValidateTransition(ChapterListSettings::Transition t);
    void DoTransition(ChapterListSettings::Transition t);
    /// The between-levels point: the rate-me dialog when due, else the between-levels ad; both end in `ContinuePlay`.
    void ShowInterLevelAdsOrRate();
    /// The leaderboard closed: the next level.
    void OnCloseLeaderboard();
    void IncrementCurrentLevelAndCompleteLevel();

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
    void OnSceneLoadFailed(const std::string& scene);
    Task WaitAppOpenAndStart(double startTime);
    Task WaitLoadAdsAndStart(double startTime);
    Task WaitAndDoSequence(float duration, std::function<void()> callback);
    /// Seconds since `startTime` exceed the start time-out.
    bool StartWaitTimedOut(double startTime) const;

    // Level flow.
    void LoadScene(const std::string& name);
    /// True when the data folder has this scene.
    static bool SceneExists(const std::string& name);
    Task PostLoadLevel(std::string scene);
    Task WaitLoadLevelAnimation(std::string scene);
    Task ContinueOnLoadScene(std::string scene);
    Task WaitAndShowGameOver();
    /// False (logged) when the scene cannot be set up as a level.
    bool SetupLevelController(LevelUserHandlerBase* handler);
    void SetupOverLevel(const std::vector<LevelProcessorBase*>& processors, LevelSettings* settings,
                        LevelUserHandlerBase* handler, bool isLast);
    void OnCompleteProlog();
    /// Drops the level controller and its subscriptions.
    void DropLevelController();
    /// A level scene that cannot be played: one more try of the same scene, then the main menu.
    void OnLevelSetupFailed(const std::string& scene, const std::string& reason);
    /// The step to the next level after its last stage, whatever the current stage.
    void AdvanceLevel();
    bool IsLastLevelOfChapter() const;

    /// The loading-screen decision of the load under way, taken by `LoadLevel`(pscene).
    bool m_loadWithLoadingScreen = false;
    /// `OnLoadLevelCallback` ran and its `ContinuePlay` is due.
    bool m_waitingContinue = false;
    /// The scene whose set-up failed last, and how often in a row.
    std::string m_failedScene;
    int m_sceneFailures = 0;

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
