#include "ui/UIManager.h"

#include "core/levels/LevelControllerBase.h"
#include "platform/Preferences.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIPanelMoneyCounter.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "minigames/flappy/UIPanelLevelFlappy.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/Input.h"

namespace tp {

TP_REGISTER_COMPONENT(UIManager);

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    MDebug::LogTag(MDebug::TAG_GAME_RUN);
    m_gm = GameManager::Instance();
    if (m_gm) m_gm->OnGameStateChangedEvent.Add(this, &UIManager::OnGameStateChanged);
    else Log::Error("UIMANAGER: no game manager at creation; the interface will not follow the game state");
    FindLevelPanels();
    if (!FindObjectOfType<FirebaseRemoteConfig>()) {
        if (World* w = World::Current()) w->CreateObject("firebaseremote")->AddComponent<FirebaseRemoteConfig>();
    }
}

void UIManager::OnDestroy() {
    if (m_gm) m_gm->OnGameStateChangedEvent.Remove(this, &UIManager::OnGameStateChanged);
    Singleton<UIManager>::OnDestroy();
}

void UIManager::OnGameStateChanged(GameManager::eGameState state) {
    Log::Info(std::string("UIMANAGER: State Changed: ") + GameManager::StateName(state));
    EndGameOverWait();
    using S = GameManager::eGameState;
    switch (state) {
        case S::DataLoaded: State = eMenuState::Initialize; break;
        case S::StartMenu:
            State = eMenuState::MainMenu;
            HideFailResult();
            HideFlappyMenu();
            break;
        case S::LevelLoading:
            HideGameLevelButtons(true);
            HideProgressBar();
            HideFlappyMenu();
            break;
        case S::LevelStageLoading: HideGameLevelButtons(true); break;
        case S::LevelLoaded: TryShowLevelMenu(); break;
        case S::GameOver: ShowGameOver(); break;
        case S::LevelComplete:
            State = eMenuState::LevelComplete;
            ShowResultMenu();
            break;
        case S::LevelLeaderboard: State = eMenuState::Leaderboard; break;
        case S::NoAds: State = eMenuState::NoAds; break;
        default: break;
    }
}

void UIManager::ShowLoadLevelLooped() {
    m_loadingShown = true;
    Log::Debug("UIMANAGER: loading screen (looped) shown");
}

void UIManager::HideLoadLevel() {
    m_loadingShown = false;
    Log::Debug("UIMANAGER: loading screen hidden");
}

void UIManager::HideLoading() { HideLoadLevel(); }

// --- Level flow ------------------------------------------------------------------------------------

void UIManager::Fields(FieldReader& f) {
    f("blocker", blocker);
    f("gameOverCaption", gameOverCaption);
}

void UIManager::FindLevelPanels() {
    GameObject* go = GetGameObject();
    auto find = [go]<class T>(Ref<T>& slot, const char* name) {
        slot = go->GetComponentInChildren<T>(true);
        if (!slot) {
            World* w = World::Current();
            GameObject* child = w ? w->CreateObject(name, go->GetTransform()) : nullptr;
            if (child) slot = child->AddComponent<T>();
        }
    };
    find(m_panelFail, "UIPanelFail");
    find(m_panelMoneyCounter, "UIPanelMoneyCounter");
    find(m_panelGameLevel, "UIPanelLevel");
    m_panelGameLevelFlappy = go->GetComponentInChildren<UIPanelLevelFlappy>(true);
}

GameObject* UIManager::ShowBlocker() {
    GameObject* b = blocker.Get();
    if (b) b->SetActive(true);
    return b;
}

void UIManager::HideBlocker() {
    if (GameObject* b = blocker.Get()) b->SetActive(false);
}

void UIManager::ShowWaitBonusPanel() { Log::Debug("UIMANAGER: wait-bonus panel"); }

void UIManager::ShowRateUsDialog(std::function<void()> callback) {
    // No remote configuration enables the dialog yet: the callback runs at once.
    Log::Info("RATEUS Dialog Enabled: False");
    if (callback) callback();
}

void UIManager::ShowFailResult() {
    Preferences::SetFloat("questWinWithoutFailed", 0.0f);
    Preferences::Save();
    if (UIPanelFail* p = m_panelFail.Get()) p->Show();
}

void UIManager::HideFailResult() {
    if (UIPanelFail* p = m_panelFail.Get()) p->Hide();
}

void UIManager::ShowTopButtons() { Log::Debug("UIMANAGER: top buttons shown"); }
void UIManager::HideTopButtons() { Log::Debug("UIMANAGER: top buttons hidden"); }
void UIManager::ShowProgressBar() { Log::Debug("UIMANAGER: progress bar shown"); }
void UIManager::HideProgressBar() { Log::Debug("UIMANAGER: progress bar hidden"); }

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
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->RegisterKeyPress(std::move(keyPress));
}

void UIManager::ShowResultOnButtons(bool result) {
    if (UIPanelLevel* p = m_panelGameLevel.Get()) p->ShowResultOnButtons(result);
}

void UIManager::ShowFade(float, float, float) { Log::Info("UI PANEL LEVEL: Show Fade!"); }
void UIManager::ShowFlash() { Log::Info("UI PANEL LEVEL: Show Flash!"); }
void UIManager::ShowFlappyMenu() {
    // The game plays again (restarted in place): no press is awaited any more.
    EndGameOverWait();
    State = eMenuState::FlappyMenu;
    HideFailResult();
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
    State = eMenuState::Leaderboard;
    Log::Info("UIMANAGER: no leaderboard panel, on to the next level");
    if (GameManager* gm = m_gm.Get()) gm->OnCloseLeaderboard();
}

void UIManager::ShowGameOver() {
    State = eMenuState::GameOver;
    HideFailResult();
    HideFlappyMenu();
    Log::Info("UIMANAGER: no game-over panel; a press plays the level again");
    m_gameOverWaiting = true;
    if (GameObject* c = gameOverCaption.Get()) c->SetActive(true);
}

void UIManager::EndGameOverWait() {
    m_gameOverWaiting = m_gameOverRestart = false;
    if (GameObject* c = gameOverCaption.Get()) c->SetActive(false);
}

void UIManager::Update() {
    if (m_gameOverRestart) {
        EndGameOverWait();
        GameManager* gm = m_gm.Get();
        if (!gm) return;
        Log::Info("UIMANAGER: game over: the level plays again");
        // What the game-over panel does before its restart: the flappy game starts from its slowest.
        if (FlappyStateContainer* state = gm->FlappyState()) state->Reset();
        gm->GameOverFast();
        return;
    }
    if (m_gameOverWaiting && Input::GetMouseButtonDown(0)) {
        m_gameOverWaiting = false;
        m_gameOverRestart = true;
    }
}

void UIManager::TryShowLevelMenu() {
    MDebug::LogTag(MDebug::TAG_GAME_RUN);
    HideFailResult();
    GameManager* gm = m_gm.Get();
    LevelControllerBase* c = gm ? gm->LevelController.get() : nullptr;
    LevelSettings* ls = c ? c->CurrentLevelSettings() : nullptr;
    if (ls && ls->LevelType == LevelSettings::eLevelType::StandartButtons) {
        State = eMenuState::LevelMenu;
        if (UIPanelLevel* p = m_panelGameLevel.Get()) p->Show();
    } else if (UIPanelLevel* p = m_panelGameLevel.Get()) {
        p->Hide();
    }
}

void UIManager::ShowResultMenu() {
    GameManager* gm = m_gm.Get();
    if (gm && gm->LevelController && !gm->LevelController->Result()) {
        gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
        return;
    }
    Log::Info("UIMANAGER: level complete panel (not built yet)");
}

}  // namespace tp
