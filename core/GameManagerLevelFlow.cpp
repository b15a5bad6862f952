// The game manager's level flow: choosing the level, loading its stage's scene, setting up the
// controller once the scene is loaded, and what follows a stage's end (next stage, saving, the
// transition to the next level, the fail path).
#include <filesystem>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerStandart.h"
#include "core/levels/LevelControllers.h"
#include "core/levels/LevelDescListSettings.h"
#include "core/levels/LevelProcessorBase.h"
#include "core/levels/LevelSettings.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/UIManager.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {
namespace {
using Transition = ChapterListSettings::Transition;
using eLevelType = LevelSettings::eLevelType;

constexpr const char* kSceneMain = "main";
constexpr const char* kScenePreloader = "preloader";
// The preference under this key is a float, raised by one in `OnCompleteScene` when a level's last
// stage is won.
constexpr const char* kQuestWinWithoutFailed = "questWinWithoutFailed";

const char* Bool(bool b) { return b ? "True" : "False"; }

// Several level types share one controller class: both Standart types get
// `LevelControllerStandart`, both PhysicValves types the water one, both Circles types the circles
// one. `SetupLevelController` calls this after it has picked the scene's settings.
std::shared_ptr<LevelControllerBase> MakeController(eLevelType type) {
    switch (type) {
        case eLevelType::StandartButtons:
        case eLevelType::StandartValves: return std::make_shared<LevelControllerStandart>();
        case eLevelType::PhysicValves:
        case eLevelType::PhysicValvesWater2D: return std::make_shared<LevelControllerWater2D>();
        case eLevelType::Flappy: return std::make_shared<LevelControllerFlappy>();
        case eLevelType::Pipes: return std::make_shared<LevelControllerPipes>();
        case eLevelType::FlappyPixel: return std::make_shared<LevelControllerPixelFlappy>();
        case eLevelType::ChatMaster: return std::make_shared<LevelControllerChatMaster>();
        case eLevelType::Scissors: return std::make_shared<LevelControllerScissors>();
        case eLevelType::Flow: return std::make_shared<LevelControllerFlow>();
        case eLevelType::Painter: return std::make_shared<LevelControllerPainter>();
        case eLevelType::CirclesOver:
        case eLevelType::CirclesPipes: return std::make_shared<LevelControllerCircles>();
    }
    // Reached when the type's value matches none of the cases; the caller turns the null into a
    // failed set-up instead of going on without a controller.
    return nullptr;
}

// An empty `part` is found in any text, so a caller for whom empty has a meaning of its own must
// test for it first, as the settings search in `SetupLevelController` does.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
}  // namespace

// --- Choosing the level --------------------------------------------------------------------------

void GameManager::SetupCurrentLevel(int number, bool force) {
    // The early return leaves the existing record alone, with the stage it has reached.
    // `RestartLevel` relies on this: it calls here with the current level and so replays the same
    // stage, not stage 0.
    if (!force && CurrentLevelInfo && CurrentLevelInfo->LevelNumber() == number) return;
    ChapterListSettings* chapters = ChapterSettings();
    if (!chapters || chapters->GetGameLevelsCount() == 0) {
        Log::Error("GAMEMANAGER: Setup Current Level: no chapter list!");
        return;
    }
    PrevLevelInfo = CurrentLevelInfo;
    int count = chapters->GetGameLevelsCount();
    // With 50 levels the valid numbers are 0 to 49: a request for 50 becomes 49 and -3 becomes 0.
    // The clamped number is what goes into the progress below, so the stored level stays inside
    // the list.
    if (number >= count) number = count - 1;
    if (number < 0) number = 0;
    // The first set-up of a run has no earlier record to hand over, so the previous level is taken
    // from the list. Level 0 has none and leaves `PrevLevelInfo` null.
    if (number > 0 && !PrevLevelInfo) PrevLevelInfo = chapters->GetLevelInfo(number - 1);
    UserProgress().SetLevelCurrent(number);
    CurrentLevelInfo = chapters->GetLevelInfo(number);
    LevelDescListSettings* descs = LevelDescSettings();
    // A missing description is logged but does not stop the level, so code that reads `LevelDesc`
    // has to expect null.
    CurrentLevelInfo->LevelDesc = descs ? descs->GetLevel(CurrentLevelInfo->LevelName()) : nullptr;
    if (!CurrentLevelInfo->LevelDesc)
        Log::Error("GAMEMANAGER: no level description for " + CurrentLevelInfo->LevelName());
}

void GameManager::LoadLevel() {
    IsRestartLevel = false;
    GameSettings* gs = GameSettings::Instance();
    if (gs && !gs->Loader.Animated)
        if (UIManager* ui = UIManager::Instance()) ui->HideLoading();
    // The two steps above run on each call, the rest once per run. The flag is set before the
    // chapter list is checked, so a call that finds no list also uses up the one launch.
    if (m_isRepeatedLaunch) return;
    m_isRepeatedLaunch = true;
    ChapterListSettings* chapters = ChapterSettings();
    if (!chapters || chapters->GetGameLevelsCount() == 0) {
        Log::Warning("GAME MANAGER: Load Level: no chapter list, staying in the boot scene");
        Application::QuitWithError("GAME MANAGER: no levels to play: the chapter list named by " +
                                   Resources::ResourcesDir() +
                                   "/gamesettings.json (\"Chapters\") is missing, broken or empty; the game cannot start");
        return;
    }
    tp::UserProgress& up = UserProgress();
    int level = up.LevelCurrent();
    // Say level 7 is stored as Passed and level 8 as Opened, the pair that `SaveProgress` writes.
    // Level 7 is then set up first, which makes it the previous level, and `AdvanceLevel` moves to
    // 8. The set-up after this block finds 8 already current and changes nothing.
    if (level < tp::UserProgress::FLAPPY_LEVEL && up.GetLevelState(level) == tp::UserProgress::eLevelState::Passed &&
        up.GetLevelState(level + 1) == tp::UserProgress::eLevelState::Opened) {
        // Won but play did not move on (closed on the leaderboard, say): resume at the next level,
        // whichever stage the won level has.
        Log::Info("GAME MANAGER: level " + std::to_string(level) + " was won, resuming at the next one");
        SetupCurrentLevel(level, false);
        AdvanceLevel();
    }
    SetupCurrentLevel(up.LevelCurrent(), false);
    LoadLevel(ePrevScene::None);
}

void GameManager::LoadLevel(int lvl, ePrevScene pscene) {
    // Without `force`, choosing the level that is already current keeps its record, so play goes
    // on at the stage it had reached.
    SetupCurrentLevel(lvl, false);
    LoadLevel(pscene);
}

void GameManager::LoadLevel(ePrevScene pscene) {
    CurrentLoadingScene = pscene;
    // The decision is stored because `ContinuePlay` needs the same answer later, when the
    // connection or the ad may have changed. Uncovered, a pending callback runs now and the scene
    // loads after it; covered, the scene loads first and `WaitLoadLevelAnimation` runs the
    // callback behind the loading screen.
    m_loadWithLoadingScreen = isNeedShowLoadLevelPanel();
    if (!m_loadWithLoadingScreen && OnLoadLevelCallback) {
        // The ad or dialog shows in the old scene; its end (ContinuePlay) loads the scene.
        auto callback = OnLoadLevelCallback;
        // Set before the call, since the callback may reach `ContinuePlay` at once, as
        // `ShowInterLevelAdsOrRate` does without an ads manager. Set afterwards, that call would
        // be ignored and the load would hang.
        m_waitingContinue = true;
        callback();
        return;
    }
    LoadLevelContinue(pscene);
}

bool GameManager::isNeedShowLoadLevelPanel() {
    GameSettings* gs = GameSettings::Instance();
    // A restart goes without the loading screen whatever the mode, so `IsRestartLevel` must have
    // its final value before `LoadLevel` is called.
    if (!gs || !gs->Loader.Animated || IsRestartLevel) return false;
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the connection counts as present, so the modes that depend on it do
    // not show the screen for that reason.
    auto noInternet = [ads] { return ads ? !ads->InternetAvailable() : false; };
    switch (gs->Loader.Mode) {
        case LoaderSettings::LoaderMode::None: return false;
        case LoaderSettings::LoaderMode::Always: return true;
        case LoaderSettings::LoaderMode::Chapter:
            // Goes by the first stage of a level, not of a chapter: in a level of three stages,
            // stage 0 is covered, while stages 1 and 2 are covered just when there is no internet.
            return (CurrentLevelInfo && CurrentLevelInfo->IsFirstStageInLevel()) || noInternet();
        case LoaderSettings::LoaderMode::WaitAds:
            // The screen gives an interstitial that may be shown, but is not ready yet, time to
            // arrive. One that is ready needs no cover and shows over the old scene.
            if (ads && ads->IsCanShowInterstitialAds() && !ads->IsInterstitialAdsReady()) return true;
            return noInternet();
        case LoaderSettings::LoaderMode::NoInternet: return noInternet();
    }
    return true;
}

void GameManager::LoadLevelContinue(ePrevScene pscene) {
    Log::Info("GAMEMANAGER: Load Level!");
    bool firstStage = !CurrentLevelInfo || CurrentLevelInfo->IsFirstStageInLevel();
    // The state must be one of the two loading states before the scene is requested:
    // `OnSceneLoadFailed` and `PostLoadLevel` check it to tell a failed level stage from some
    // other scene. Without a level record the load counts as a first stage.
    SetState(firstStage ? eGameState::LevelLoading : eGameState::LevelStageLoading);
    PreviousScene = pscene;
    // The old controller goes before the new scene is requested, so a late report from it can no
    // longer reach `OnCompleteScene` and complete the level now loading.
    DropLevelController();
    const auto* stage = CurrentLevelInfo ? CurrentLevelInfo->Stage() : nullptr;
    std::string scene = stage ? stage->SceneName : std::string();
    if (scene.empty()) {
        Log::Error("GAMEMANAGER: scene name is null!");
        LoadMainScene(pscene);
        return;
    }
    LoadScene(scene);
}

void GameManager::ContinuePlay() {
    MDebug::Log();
    // Cleared before the load resumes. Otherwise `WaitLoadLevelAnimation` would find the callback
    // still set once the new scene is in, and run the ad or dialog a second time.
    OnLoadLevelCallback = nullptr;
    if (!m_waitingContinue) {
        Log::Warning("GAMEMANAGER: ContinuePlay without a level load waiting for it, ignored");
        return;
    }
    // Taking the flag down here means that a second call for the same load ends in the warning
    // above and does not load the scene twice.
    m_waitingContinue = false;
    if (!m_loadWithLoadingScreen) {
        LoadLevelContinue(CurrentLoadingScene);
    } else {
        // On the covered route the new scene is already loaded and set up, so what remains is to
        // uncover it.
        StartCoroutine(ContinueOnLoadScene(SceneCurrent));
        if (UIManager* ui = UIManager::Instance()) ui->HideLoadLevel();
    }
}

bool GameManager::SceneExists(const std::string& name) {
    // The name "flappy" is looked up as scenes/flappy.json in the data folder. An empty name is
    // refused first, as it would otherwise ask for a file called just ".json".
    return !name.empty() && std::filesystem::exists(Resources::DataFile("scenes/" + name + ".json"));
}

void GameManager::LoadScene(const std::string& name) {
    Log::Info("Load Scene: " + name);
    if (!SceneExists(name)) {
        // This can come back here through `RestartLevel` and `LoadLevel` within the same call. The
        // recursion ends because the second failure in a row of the same scene leads to the main
        // scene.
        OnLevelSetupFailed(name, "the scene does not exist");
        return;
    }
    if (World* w = World::Current()) w->LoadScene(name);
    MDebug::LogTag(MDebug::TAG_LEVEL_STEP, "----------------------------");
}

void GameManager::LoadMainScene(ePrevScene pscene) {
    PreviousScene = pscene;
    if (!SceneExists(kSceneMain)) {
        // The failure path itself ends in this method, so a missing main scene is logged and goes
        // no further; there is no other scene to fall back on.
        Log::Error("GAMEMANAGER: the main scene is missing!");
        return;
    }
    if (World* w = World::Current()) w->LoadScene(kSceneMain);
}

void GameManager::LoadPrologScene(ePrevScene pscene) {
    SetState(eGameState::LevelLoading);
    PreviousScene = pscene;
    if (World* w = World::Current()) w->LoadScene("prolog");
}

void GameManager::LoadCutScene(const std::string& storyName) {
    if (storyName.empty()) {
        Log::Error("GAMEMANAGER: scene name is null!");
        // With no story to play, the player goes straight to the current level.
        LoadLevel(ePrevScene::GameLevel);
        return;
    }
    StoryCurrent = storyName;
    SetState(eGameState::LevelLoading);
    PreviousScene = ePrevScene::MainMenu;
    if (World* w = World::Current()) w->LoadScene("cutscene");
}

// --- Scene set-up ----------------------------------------------------------------------------------

void GameManager::OnSceneLoaded(const SceneInfo& scene) {
    // Stored before the set-up starts, because `SetupLevelController` names this scene when it
    // reports a failure and `ContinuePlay` passes it on.
    SceneCurrent = scene.name;
    MDebug::LogTag(MDebug::TAG_GAME_RUN, " scene = " + scene.name);
    UIManager* ui = UIManager::Instance();
    // When no loading screen hides the change, a blocker covers the scene during its set-up. The
    // reference is kept so that `ContinueOnLoadScene` can switch it off.
    if (ui && !ui->IsLoadLevelShowing()) HideScreenOnSceneChange = ui->ShowBlocker();
    StartCoroutine(PostLoadLevel(scene.name));
}

// A level stage's scene file that cannot be read or parsed goes the way of a scene that cannot be set up:
// tried once more, then the main menu (the loading screen would otherwise wait for it forever).
void GameManager::OnSceneLoadFailed(const std::string& scene) {
    // Just the scene of the current stage, while it is loading, gets the retry. For another scene,
    // the menu for example, restarting the level would not help, so the failure is logged.
    const auto* stage = CurrentLevelInfo ? CurrentLevelInfo->Stage() : nullptr;
    if (stage && stage->SceneName == scene &&
        (State() == eGameState::LevelLoading || State() == eGameState::LevelStageLoading)) {
        OnLevelSetupFailed(scene, "the scene file cannot be read");
        return;
    }
    Log::Error("GAME MANAGER: scene " + scene + " cannot be read; the game stays where it is");
}

Task GameManager::PostLoadLevel(std::string scene) {
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->AfterRewardBySkipButton = false;
        ads->AfterRateUsDialog = false;
    }
    // A level scene is recognised by the processor in it, not by its name, so a new level scene
    // needs no entry here. The names checked below choose which loaded state is announced.
    bool levelScene = FindObjectOfType<LevelProcessorBase>() != nullptr;
    if (levelScene) {
        // A failed set-up has already started the retry or the way to the menu. Going on would
        // announce a level as loaded while another scene is on its way.
        if (!SetupLevelController(FindObjectOfType<LevelUserHandlerBase>())) co_return;
        co_await WaitForEndOfFrame();
        if (scene == "flappypix") SetState(eGameState::PixelFlappyLoaded);
        else if (scene == "flappy") SetState(eGameState::FlappyLoaded);
        else if (scene == "chatmaster") SetState(eGameState::ChatMasterLoaded);
        else if (scene == "scissors") SetState(eGameState::ScissorsLoaded);
        else SetState(eGameState::LevelLoaded);
    } else if (scene == "prolog") {
        SetState(eGameState::PrologLoaded);
    } else if (scene == kScenePreloader) {
    } else if (scene == kSceneMain) {
        SetupStartMenu();
    } else if (scene == "cutscene") {
        SetState(eGameState::CutSceneLoaded);
    } else {
        // An unknown scene that is not the loading stage still runs the steps at the end, so that
        // the blocker or loading screen over it is taken away.
        Log::Error("GAME MANAGER: Loaded unknown scene: " + scene);
        // A level stage's scene without a processor cannot be played.
        const auto* stage = CurrentLevelInfo ? CurrentLevelInfo->Stage() : nullptr;
        if (stage && stage->SceneName == scene &&
            (State() == eGameState::LevelLoading || State() == eGameState::LevelStageLoading)) {
            OnLevelSetupFailed(scene, "no level processor");
            co_return;
        }
    }
    StartCoroutine(WaitLoadLevelAnimation(scene));
}

Task GameManager::WaitLoadLevelAnimation(std::string scene) {
    if (scene != kScenePreloader)
        co_await WaitUntil([] {
            // Without an interface there is no animation to wait for, and the wait ends at its
            // first check.
            UIManager* ui = UIManager::Instance();
            return !ui || ui->IsLoadLevelAnimationComplete();
        });
    // A callback still set here belongs to a load that the loading screen covered; on the
    // uncovered route `ContinuePlay` has cleared it before the scene was requested. `ContinuePlay`
    // then starts `ContinueOnLoadScene`, which runs directly when nothing is pending.
    if (OnLoadLevelCallback) {
        auto callback = OnLoadLevelCallback;
        m_waitingContinue = true;
        callback();
    } else {
        StartCoroutine(ContinueOnLoadScene(scene));
    }
}

Task GameManager::ContinueOnLoadScene(std::string scene) {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, " continue load scene: " + scene);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->AfterRewardBySkipButton = false;
        ads->AfterRateUsDialog = false;
    }
    // Ends the effect of `RestartLevel`(true) with the load it was meant for, so that the next
    // load can show ads again.
    RestartLevelWithNoAds = false;
    if (GameObject* blocker = HideScreenOnSceneChange.Get()) {
        blocker->SetActive(false);
        HideScreenOnSceneChange.Reset();
    }
    if (UIManager* ui = UIManager::Instance()) ui->HideLoadLevel();
    // The one suspension in the body, and what makes this function a coroutine at all.
    co_await NextFrame();
}

bool GameManager::SetupLevelController(LevelUserHandlerBase* handler) {
    DropLevelController();
    auto processors = FindObjectsOfType<LevelProcessorBase>();
    LevelSettings* first = FindObjectOfType<LevelSettings>();
    auto all = FindObjectsOfType<LevelSettings>();
    std::string parameter = CurrentLevelInfo ? CurrentLevelInfo->StageParameter() : std::string();
    if (!first) {
        OnLevelSetupFailed(SceneCurrent, "no LevelSettings");
        return false;
    }
    LevelSettings* settings = first;
    // A scene may hold several variants of a buttons level, told apart by object name. With
    // objects "Level" and "Level_2", the parameter "_2" picks the second, and an empty parameter
    // picks the first name without an underscore. When nothing matches, the settings found first
    // stay in use.
    if (first->LevelType == eLevelType::StandartButtons && all.size() >= 2) {
        LevelSettings* match = nullptr;
        for (LevelSettings* s : all) {
            const std::string& name = s->GetGameObject()->Name();
            if (parameter.empty() ? !Contains(name, "_") : Contains(name, parameter)) {
                match = s;
                break;
            }
        }
        if (match) settings = match;
    }
    auto controller = MakeController(settings->LevelType);
    if (!controller) {
        OnLevelSetupFailed(SceneCurrent, "unknown level type " + std::to_string(static_cast<int>(settings->LevelType)));
        return false;
    }
    // The member is set and both events are subscribed before anything starts: `SetupOverLevel`
    // works through the member, and an event raised while the processor starts would otherwise be
    // lost or find no controller.
    LevelController = controller;
    controller->OnCompleteSceneEvent.Add(this, &GameManager::OnCompleteScene);
    controller->OnCompletePrologEvent.Add(this, &GameManager::OnCompleteProlog);
    // The stage parameter marks the last level: any text containing "final" counts.
    bool isLast = Contains(parameter, "final");
    int inChapter = CurrentLevelInfo ? CurrentLevelInfo->LevelInChapter : 0;
    int chapterCount = CurrentLevelInfo ? CurrentLevelInfo->LevelCountInChapter() : 0;
    if (settings->LevelType == eLevelType::CirclesOver) {
        SetupOverLevel(processors, settings, handler, isLast);
        // `SetupOverLevel` hands over a processor just for the circles type, so a scene without
        // one leaves the controller empty, and starting it would have nothing to run.
        if (!controller->LevelProcessor()) {
            OnLevelSetupFailed(SceneCurrent, "no LevelProcessorCircles for the picture rings");
            return false;
        }
    } else {
        // `front` needs at least one processor; `PostLoadLevel` has found one before it calls this
        // method.
        controller->Setup(processors.front(), settings, handler, inChapter, chapterCount, isLast);
    }
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->StartLevelPlayTimer();
    controller->StartLevelProcessor();
    return true;
}

void GameManager::SetupOverLevel(const std::vector<LevelProcessorBase*>& processors, LevelSettings* settings,
                                 LevelUserHandlerBase* handler, bool isLast) {
    // These types are started with the settings alone; a type not named here also gets the input
    // handler. The match is on the exact type name, so renaming a processor class means changing
    // this list too.
    static const char* const kSelfDriven[] = {"LevelProcessorStandart", "LevelProcessorGlassPipes",
                                              "LevelProcessorScissors", "LevelProcessorPixelFlappy",
                                              "LevelProcessorPainter",  "LevelProcessorFlow",
                                              "LevelProcessorFlappy",   "LevelProcessorChatMaster"};
    int inChapter = CurrentLevelInfo ? CurrentLevelInfo->LevelInChapter : 0;
    int chapterCount = CurrentLevelInfo ? CurrentLevelInfo->LevelCountInChapter() : 0;
    for (LevelProcessorBase* p : processors) {
        const std::string& type = p->TypeName();
        if (type == "LevelProcessorCircles") {
            LevelController->Setup(p, settings, handler, inChapter, chapterCount, isLast);
            continue;
        }
        bool selfDriven = false;
        for (const char* t : kSelfDriven) selfDriven = selfDriven || type == t;
        if (selfDriven)
            p->StartLevel(settings);
        else
            p->StartLevel(settings, handler);
        p->StartProlog(true);
        // The level beneath the rings is started and then deactivated before
        // `SetupLevelController` starts the circles controller, so the rings begin over a level
        // that is in place but not active.
        p->Deactivate();
    }
}

void GameManager::OnCompleteProlog() {
    Log::Info("GAME MANAGER: Complete Level Prolog!");
    if (LevelController) LevelController->OnCompletePrologEvent.Remove(this, &GameManager::OnCompleteProlog);
    if (!LevelController) {
        Log::Error("GAME MANAGER: OnCompleteInterLevelVideo: LevelController is null! Restart Level.");
        OnLevelSetupFailed(SceneCurrent, "no level controller");
        return;
    }
    if (!LevelController->LevelUserHandler()) {
        Log::Error("GAME MANAGER: OnCompleteInterLevelVideo: LevelUserHandler is null! Restart Level.");
        OnLevelSetupFailed(SceneCurrent, "no input handler");
        return;
    }
    // The failure count is cleared here and not when the scene loads: a scene that loads but
    // breaks before its prolog ends still counts towards the limit of one retry.
    m_failedScene.clear();
    m_sceneFailures = 0;
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsStartPlayLevel();
    LevelController->StartMainScene();
    GameSettings* gs = GameSettings::Instance();
    // The limit is inclusive: with `BonusOnLevel` at 5, levels 0 to 5 show the panel.
    if (gs && gs->MoneyCounting && UserProgress().LevelCurrent() <= gs->BonusOnLevel)
        if (UIManager* ui = UIManager::Instance()) ui->ShowWaitBonusPanel();
}

// Can be called at any time, also twice in a row: without a controller it does nothing. The
// subscriptions go before `Detach`, so nothing raised during it comes back to the manager.
void GameManager::DropLevelController() {
    if (!LevelController) return;
    LevelController->OnCompleteSceneEvent.Remove(this, &GameManager::OnCompleteScene);
    LevelController->OnCompletePrologEvent.Remove(this, &GameManager::OnCompleteProlog);
    LevelController->Detach();
    LevelController.reset();
}

void GameManager::OnLevelSetupFailed(const std::string& scene, const std::string& reason) {
    Log::Error("GAME MANAGER: cannot play scene " + scene + ": " + reason);
    DropLevelController();
    // The first failure of "flappy" stores the name with a count of 1 and restarts; a second one
    // before a prolog has completed ends in the menu. A failure of a different scene in between
    // starts the count anew.
    if (m_failedScene == scene && m_sceneFailures >= 1) {
        // One retry is enough to tell a broken scene from a bad moment; the menu keeps the game usable.
        Log::Error("GAME MANAGER: scene " + scene + " failed again, back to the main menu");
        m_failedScene.clear();
        m_sceneFailures = 0;
        // No stage end will follow to clear this flag, and left set it would make the next load
        // from the menu count as a restart, without a loading screen.
        IsRestartLevel = false;
        LoadMainScene(ePrevScene::GameLevel);
        return;
    }
    m_failedScene = scene;
    m_sceneFailures = 1;
    // The controller was dropped above, so this takes the branch that loads the scene again, not
    // the replay in place.
    RestartLevel(false);
}

// --- Restarts ----------------------------------------------------------------------------------------

void GameManager::RestartLevel(bool noads) {
    RestartLevelWithNoAds = noads;
    IsRestartLevel = true;
    SetupCurrentLevel(UserProgress().LevelCurrent(), false);
    // A final level that cannot replay in place (any but the flappy game) would stay lost on screen:
    // its scene loads again like any other level's.
    if (!LevelController || !LevelController->IsLastLevel() || !LevelController->RestartsInPlace()) {
        LoadLevel(ePrevScene::GameLevel);
        return;
    }
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->ResetLevelPlayTimer();
    // `OnCompleteScene` unsubscribed itself when the last run ended, and no scene load follows to
    // subscribe it again; without this line the end of the replay would go unnoticed.
    LevelController->OnCompleteSceneEvent.Add(this, &GameManager::OnCompleteScene);
    LevelController->RestartLevel();
    // A replay in place passes through no load, so the restart is over as soon as the controller
    // has been told.
    IsRestartLevel = false;
}

void GameManager::RestartChapter() {
    if (LevelController && LevelController->IsLastLevel()) return;
    ChapterListSettings* chapters = ChapterSettings();
    const ChapterListSettings::Chapter* chapter = chapters ? chapters->GetChapterForLevel(UserProgress().LevelCurrent()) : nullptr;
    if (!chapter || chapter->Levels.empty()) {
        Log::Error("GAMEMANAGER: Restart Chapter: no chapter for level " + std::to_string(UserProgress().LevelCurrent()));
        return;
    }
    {
        tp::UserProgress::LevelStateBatch oneWrite(UserProgress());
        // The order matters: for a chapter of levels 10 to 14 all five are locked, then 10 is
        // opened. The other way round, the first level would end up locked. The block closes the
        // batch before the level is set up and loaded.
        for (const auto& l : chapter->Levels) UserProgress().SetLevelState(l.Number, tp::UserProgress::eLevelState::Locked);
        UserProgress().SetLevelState(chapter->Levels.front().Number, tp::UserProgress::eLevelState::Opened);
    }
    SetupCurrentLevel(chapter->Levels.front().Number, false);
    LoadLevel(ePrevScene::GameLevel);
}

void GameManager::CompleteLevelForced() {
    if (!LevelController) return;
    // Set before the controller reports, which it does at once; dropped again when it refuses.
    IsLevelSkipped = true;
    if (!LevelController->CompleteLevelForced()) IsLevelSkipped = false;
}

// Loads whichever level is current, so the caller has to advance with `IncrementCurrentLevel`
// first; otherwise the level just won plays again.
void GameManager::LevelComplete() {
    Log::Info("GAME MANAGER: Level Complete!");
    LoadLevel(ePrevScene::GameLevel);
}

void GameManager::LoadNextStage() { LoadLevel(ePrevScene::GameLevel); }

// --- Completion ----------------------------------------------------------------------------------------

void GameManager::OnCompleteScene(bool result) {
    // One report per run: a second result from the same controller no longer arrives, so a level
    // cannot be saved or advanced twice.
    if (LevelController) LevelController->OnCompleteSceneEvent.Remove(this, &GameManager::OnCompleteScene);
    Log::Info(std::string("GAME MANAGER: Scene Complete! result: ") + Bool(result));
    IsRestartLevel = false;
    if (result) {
        if (IsLevelSkipped && CurrentLevelInfo) {
            // A skip completes the whole level, not just the stage: with 3 stages the index jumps
            // to 2, the check below sees the last stage, and the level is saved as won. The lower
            // bound keeps a level with no stages at 0 instead of -1.
            CurrentLevelInfo->StageInLevel = std::max(0, CurrentLevelInfo->StageCountInLevel() - 1);
            IsLevelSkipped = false;
        }
        if (CurrentLevelInfo && !CurrentLevelInfo->IsLastStageInLevel()) {
            // Between stages nothing is saved and no transition runs; the stage index moves up and
            // its scene is loaded.
            IncrementCurrentLevel();
            LoadLevel(ePrevScene::GameLevel);
            return;
        }
        if (UIManager* ui = UIManager::Instance())
            if (UIPanelMoneyCounter* counter = ui->MoneyCounter()) counter->RoundMoney();
        // Progress still points at the won level here, because moving on is left to
        // `DoTransition`. The saving and the analytics below rely on the same order.
        if (OnCompleteLevelEvent.HasSubscribers()) OnCompleteLevelEvent.Invoke(UserProgress().LevelCurrent());
        SaveProgress();
        if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsCompleteLevel();
        Preferences::SetFloat(kQuestWinWithoutFailed,
                              Preferences::GetFloat(kQuestWinWithoutFailed, 0.0f) + 1.0f);
        // A level's end is a safe moment to move the won level from the log into the store file.
        Preferences::Checkpoint();
        Log::Info("Hey!");
        DoTransition(ValidateTransition(CurrentLevelInfo ? CurrentLevelInfo->NextLevelTransition : Transition::Interstitital));
        return;
    }
    if (!LevelController || LevelController->IsLastLevel()) {
        // The last level has no fail panel; its end leads to the game-over state after a short
        // pause, and the replay comes from there.
        StartCoroutine(WaitAndShowGameOver());
        return;
    }
    UIManager* ui = UIManager::Instance();
    UIPanelFail* fail = ui ? ui->FailResult() : nullptr;
    if (!fail) {
        Log::Warning("GAME MANAGER: no fail panel, restarting the level");
        GameOverFast();
        return;
    }
    // A failure that never showed the panel would otherwise wait for it for ever.
    if (!fail->IsShown()) ui->ShowFailResult();
    // The panel may call back long after this method has returned, so it holds a reference that
    // can be tested instead of a bare `this`.
    Ref<GameManager> self(this);
    fail->WaitComplete([self] {
        if (GameManager* gm = self.Get()) gm->GameOverFast();
    });
}

Task GameManager::WaitAndShowGameOver() {
    co_await WaitForSeconds(1.0);
    ShowGameOver();
}

void GameManager::SaveProgress() {
    tp::UserProgress& up = UserProgress();
    // Play on the flappy level leaves the stored level states and the counter as they are.
    if (up.IsFlappyLevel()) return;
    int level = up.LevelCurrent();
    tp::UserProgress::LevelStateBatch oneWrite(up);
    // After a win on level 7, 7 is passed and 8 is opened while the current level stays 7.
    // `LoadLevel`() looks for exactly this pair at the next start if the game closes before play
    // moves on.
    up.SetLevelPassed(level);
    // One more for every win, a replayed level too; resuming after a win calls nothing here.
    up.SetChapterCurrent(up.ChapterCurrent() + 1);
    up.SetLevelState(level + 1, tp::UserProgress::eLevelState::Opened);
}

void GameManager::AdvanceLevel() {
    tp::UserProgress& up = UserProgress();
    int next = up.LevelCurrent() + 1;
    // On the last of 50 levels this stores 50, and `SetupCurrentLevel` corrects it to 49 and
    // builds a fresh record, so the last level repeats from stage 0.
    up.SetLevelCurrent(next);
    SetupCurrentLevel(next, false);
}

void GameManager::IncrementCurrentLevel() {
    // A level of 3 stages goes from 0 to 1 to 2, and the call after that moves to the next level.
    // A missing record or a level without stages counts as finished, so play cannot get stuck
    // there.
    if (!CurrentLevelInfo || CurrentLevelInfo->IsLastStageInLevel() || CurrentLevelInfo->StageCountInLevel() == 0)
        AdvanceLevel();
    else
        ++CurrentLevelInfo->StageInLevel;
}

bool GameManager::IsLastLevelOfChapter() const { return CurrentLevelInfo && CurrentLevelInfo->IsLastLevelInChapter(); }

// Turns the configured transition into one that can be carried out now. The rate-me case comes
// first because its replacement may be the leaderboard, which must then pass its own check below.
Transition GameManager::ValidateTransition(Transition t) {
    ChapterListSettings* chapters = ChapterSettings();
    GameSettings* gs = GameSettings::Instance();
    bool lastInChapter = IsLastLevelOfChapter();
    if (t == Transition::RateMe) {
        int rateLevel = Preferences::GetInt(Constants::KEY_PREFS_RATEME_LVL, -1);
        int current = UserProgress().LevelCurrent();
        // For this publish ID, a stored rate level of 4 refuses the dialog on level 7 but allows
        // it on level 4 and from level 11 on. The default of -1 sets no restriction.
        bool allowed = !(gs && gs->PublishID == "TEV" && rateLevel >= 0 && current <= 10 && rateLevel != current);
        if (allowed && !UserProgress().IsRateUsShown()) return Transition::RateMe;
        if (lastInChapter) {
            const auto* chapter = CurrentLevelInfo ? CurrentLevelInfo->ChapterDesc : nullptr;
            // At the end of a chapter the chapter's own transition wins, and `Default` there means
            // the list-wide one. Inside a chapter the list-wide level transition is used.
            t = chapter && chapter->ChapterTransition != Transition::Default
                    ? chapter->ChapterTransition
                    : (chapters ? chapters->ChapterTransition : Transition::Interstitital);
        } else {
            t = chapters ? chapters->LevelTransition : Transition::Interstitital;
        }
        if (t == Transition::RateMe) {
            Log::Info("GAME MANAGER: rate-me not allowed here, the between-levels ad instead");
            t = Transition::Interstitital;
        }
    }
    if (t == Transition::LeaderBoard) {
        if (gs && gs->MoneyCounting && gs->Leaderboard) return Transition::LeaderBoard;
        return lastInChapter ? Transition::LevelComplete : Transition::Interstitital;
    }
    // A plain step to the next level is replaced by the between-levels point, so the `NextLevel`
    // case of `DoTransition` is not reached with a result from here.
    if (t == Transition::NextLevel) return Transition::Interstitital;
    return t;
}

void GameManager::DoTransition(Transition t) {
    switch (t) {
        case Transition::NextLevel:
            IncrementCurrentLevel();
            LevelComplete();
            return;
        // The level is not advanced yet; `OnCloseLeaderboard` does that when the player leaves the
        // board.
        case Transition::LeaderBoard: SetState(eGameState::LevelLeaderboard); return;
        case Transition::Interstitital:
            // The callback must be set before `LevelComplete`, since the load started there is
            // what runs it. The level advances in between, so the ad or dialog already stands
            // before the next level's load.
            OnLoadLevelCallback = [self = Ref<GameManager>(this)] {
                if (GameManager* gm = self.Get()) gm->ShowInterLevelAdsOrRate();
            };
            IncrementCurrentLevel();
            LevelComplete();
            return;
        case Transition::LevelComplete:
            IncrementCurrentLevel();
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayWin();
            // The next level is already current, but nothing is loaded here: play waits in this
            // state until a load is asked for.
            SetState(eGameState::LevelComplete);
            return;
        case Transition::RateMe: {
            // `ShowInterLevelAdsOrRate` uses up this request. If the transition chosen below is
            // the leaderboard or the level-complete state, the request stays set until a later
            // between-levels point.
            mNeedShowRateUs = true;
            ChapterListSettings* chapters = ChapterSettings();
            Transition listWide = !chapters ? Transition::Interstitital
                                  : IsLastLevelOfChapter() ? chapters->ChapterTransition
                                                           : chapters->LevelTransition;
            Transition next = ValidateTransition(listWide);
            // The dialog is due once; a list-wide RateMe must not send the flow round again.
            if (next == Transition::RateMe) next = Transition::Interstitital;
            // `next` can no longer be `RateMe`, so this recursion goes one step deep.
            DoTransition(next);
            return;
        }
        default: Log::Error("Invalid transition Effect"); return;
    }
}

void GameManager::ShowInterLevelAdsOrRate() {
    // Whichever way this ends, `continuePlay` has to be called, as the level load stays on hold
    // until then. The dialog or ad may finish much later, hence the reference that is tested
    // first.
    auto continuePlay = [self = Ref<GameManager>(this)] {
        if (GameManager* gm = self.Get()) gm->ContinuePlay();
    };
    if (mNeedShowRateUs) {
        // Cleared before the dialog opens, so one request shows it once. The dialog takes the
        // place of the ad at this point, not a place beside it.
        mNeedShowRateUs = false;
        if (UIManager* ui = UIManager::Instance())
            ui->ShowRateUsDialog(continuePlay);
        else
            continuePlay();
        return;
    }
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAdsByNextButton("between_levels", continuePlay);
    else
        continuePlay();
}

void GameManager::OnCloseLeaderboard() {
    // An endless run ends here without a won stage: stored as played before the player moves on, so
    // the next level opens and the level file agrees with the player's place.
    tp::UserProgress& up = UserProgress();
    int level = up.LevelCurrent();
    // After an ordinary win `SaveProgress` has already stored the level as passed and this block
    // is skipped. When it does run, the won-level counter is not raised.
    if (!up.IsFlappyLevel() && up.GetLevelState(level) != tp::UserProgress::eLevelState::Passed) {
        Log::Info("GAME MANAGER: level " + std::to_string(level) + " ended in the leaderboard, stored as played");
        tp::UserProgress::LevelStateBatch oneWrite(up);
        up.SetLevelPassed(level);
        up.SetLevelState(level + 1, tp::UserProgress::eLevelState::Opened);
    }
    IncrementCurrentLevel();
    LevelComplete();
}

void GameManager::IncrementCurrentLevelAndCompleteLevel() {
    IncrementCurrentLevel();
    LevelComplete();
}

}  // namespace tp
