#include "ui/UIManager.h"

#include "analytics/AnalyticsServices.h"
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
    if (state == GameManager::eGameState::DataLoaded) State = eMenuState::Initialize;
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

}  // namespace tp
