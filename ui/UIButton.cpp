/*
 * Turns a button's object on and off together with its view, through the active flag that a
 * deactivation stores for the next activation.
 */
#include "ui/UIButton.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIButton);

void UIButton::OnEnable() {
    UIManager* ui = UIManager::Instance();
    if (!m_activeView || (ui && ui->IsGameUIHidden())) GetGameObject()->SetActive(false);
}

void UIButton::ActivateView() {
    if (!IsAlive()) return;
    // Set before SetActive, because the OnEnable that follows would switch the object off again
    // while the flag is false.
    m_activeView = true;
    if (m_wasActive >= 0) GetGameObject()->SetActive(m_wasActive == 1);
}

void UIButton::DeactivateView() {
    if (!IsAlive()) return;
    m_activeView = false;
    m_wasActive = GetGameObject()->ActiveSelf() ? 1 : 0;
    GetGameObject()->SetActive(false);
}

}  // namespace tp
