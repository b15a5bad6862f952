#include "ui/UIManager.h"

#include "core/levels/LevelControllerBase.h"
#include "platform/Preferences.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIPanelMoneyCounter.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(UIManager);

void UIManager::Awake() {
    Singleton<UIManager>::Awake();
    MDebug::LogTag(MDebug::TAG_GAME_RUN);
    m_gm = GameManager::Instance();
    if (m_gm) m_gm->OnGameStateChangedEvent.Add(this, &UIManager::OnGameStateChanged);
    else Log::Error("UIMANAGER: no game manager at creation; the interface will not follow the game state");
    FindLevelPanels();
    HookDebugTools();
    if (!FindObjectOfType<FirebaseRemoteConfig>()) {
        if (World* w = World::Current()) w->CreateObject("firebaseremote")->AddComponent<FirebaseRemoteConfig>();
    }
}

void UIManager::OnDestroy() {
    UnhookDebugTools();
    if (m_gm) m_gm->OnGameStateChangedEvent.Remove(this, &UIManager::OnGameStateChanged);
    Singleton<UIManager>::OnDestroy();
}

void UIManager::OnGameStateChanged(GameManager::eGameState state) {
    Log::Info(std::string("UIMANAGER: State Changed: ") + GameManager::StateName(state));
    using S = GameManager::eGameState;
    switch (state) {
        case S::DataLoaded: State = eMenuState::Initialize; break;
        case S::StartMenu:
            State = eMenuState::MainMenu;
            HideFailResult();
            break;
        case S::LevelLoading:
            HideGameLevelButtons(true);
            HideProgressBar();
            break;
        case S::LevelStageLoading: HideGameLevelButtons(true); break;
        case S::LevelLoaded: TryShowLevelMenu(); break;
        case S::GameOver:
            State = eMenuState::GameOver;
            HideFailResult();
            break;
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
    DebugToolFields(f);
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
void UIManager::ShowFlappyMenu() { Log::Debug("UIMANAGER: flappy menu"); }
void UIManager::HideFlappyText() { Log::Debug("UIMANAGER: flappy text hidden"); }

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
