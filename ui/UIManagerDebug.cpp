// The interface manager's side of the developer tools: the hidden trigger of the debug panel, the
// game's-interface toggle, the level list and the debug message dialog.
#include "core/levels/LevelControllerBase.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "tools/debug/DebugWidgets.h"
#include "tools/debug/LongPressEventTrigger.h"
#include "tools/debug/UIDebugManager.h"
#include "ui/UIManager.h"

namespace tp {

void UIManager::DebugToolFields(FieldReader& f) {
    f("debugMenuTrigger", debugMenuTrigger);
    f("MessageDlg", MessageDlg);
}

void UIManager::HookDebugTools() {
    GameObject* go = GetGameObject();
    if (!debugMenuTrigger) debugMenuTrigger = go->GetComponentInChildren<LongPressEventTrigger>(true);
    if (!MessageDlg) MessageDlg = go->GetComponentInChildren<UIDbgMsgDialog>(true);
    if (LongPressEventTrigger* t = debugMenuTrigger.Get()) t->OnLongPressEvent.Add(this, &UIManager::OnDebugMenuTrigger);
}

void UIManager::UnhookDebugTools() {
    if (LongPressEventTrigger* t = debugMenuTrigger.Get()) t->OnLongPressEvent.Remove(this, &UIManager::OnDebugMenuTrigger);
}

void UIManager::OnDebugMenuTrigger() {
    if (OnSwitchDebugMenuEvent.HasSubscribers()) OnSwitchDebugMenuEvent.Invoke();
}

void UIManager::ToggleGameUI() {
    Log::Info("UI MANAGER: Toggle Game UI!");
    GameManager* gm = m_gm.Get();
    if (!gm || !gm->LevelController) return;
    m_gameUIHidden = !m_gameUIHidden;
    // The game's interface is every canvas of the manager but the developer tools' own.
    for (Transform* child : GetGameObject()->GetTransform()->Children()) {
        GameObject* c = child->GetGameObject();
        if (!c->GetComponent<Canvas>() || c->GetComponentInChildren<UIDebugManager>(true)) continue;
        c->SetActive(!m_gameUIHidden);
    }
}

void UIManager::ShowLevelList(bool immediate) {
    State = eMenuState::LevelList;
    Log::Info(std::string("UIMANAGER: level list") + (immediate ? " (immediate)" : "") + " (not built yet)");
}

void UIManager::ShowMessageDlg(const std::string& message) {
    if (UIDbgMsgDialog* d = MessageDlg.Get()) d->Show(message, "");
    else Log::Warning("UIMANAGER: no message dialog for: " + message);
}

}  // namespace tp
