/*
 * Small widgets for developer builds: an activator for debug-only objects, a button that opens the
 * level list, toggles for the leaderboard's factor mode and a message dialog that freezes the
 * game. The widgets with buttons or toggles attach their handlers in Start and detach them in
 * OnDestroy. References are checked before use, so a control missing from the data is skipped. The
 * factor toggles edit a local FactorMode, and only OnApply copies it into the leaderboard's static
 * one.
 */
#include "tools/debug/DebugWidgets.h"

#include "core/AudioManager.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugBuild.h"
#include "ui/UIManager.h"
#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {

TP_REGISTER_COMPONENT(DebugObjectsActivator);
TP_REGISTER_COMPONENT(UIDebugLevelsList);
TP_REGISTER_COMPONENT(UIDebugFactorButtons);
TP_REGISTER_COMPONENT(UIDbgMsgDialog);

// --- Debug-only objects ------------------------------------------------------------------------

void DebugObjectsActivator::Fields(FieldReader& f) { f("GO", GO); }

void DebugObjectsActivator::Start() {
    if (!IsDebugToolsBuild()) return;
    // Get gives null for an entry that is empty or whose object was destroyed, so such entries are
    // passed over.
    for (Ref<GameObject>& r : GO)
        if (GameObject* go = r.Get()) go->SetActive(true);
}

// --- Level-list button --------------------------------------------------------------------------

void UIDebugLevelsList::Start() {
    // Asks for a development build, not IsDebugToolsBuild, so the settings' debug switch alone
    // does not keep this button.
    if (!Application::IsDevelopmentBuild()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (auto* b = GetComponent<ui::Button>()) b->onClick.AddListener(this, &UIDebugLevelsList::OnClickLevelList);
}

void UIDebugLevelsList::OnDestroy() {
    if (auto* b = GetComponent<ui::Button>()) b->onClick.RemoveListener(this, &UIDebugLevelsList::OnClickLevelList);
}

void UIDebugLevelsList::OnClickLevelList() {
    Haptics::Light();
    if (AudioManager* a = AudioManager::Instance()) a->PlayClickButton();
    if (UIManager* ui = UIManager::Instance()) ui->ShowLevelList(false);
}

// --- Factor-mode toggles ------------------------------------------------------------------------

void UIDebugFactorButtons::Fields(FieldReader& f) {
    f("NormalMode", NormalMode);
    f("Form2Mode", Form2Mode);
    f("ExpMode", ExpMode);
    f("LinearMode", LinearMode);
    f("Apply", Apply);
}

void UIDebugFactorButtons::Start() {
    SetupToggles(true);
    if (ui::Button* b = Apply.Get()) b->onClick.AddListener(this, &UIDebugFactorButtons::OnApply);
    for (Ref<ui::Toggle>* t : {&NormalMode, &Form2Mode, &ExpMode, &LinearMode})
        if (ui::Toggle* toggle = t->Get()) toggle->onValueChanged.AddListener(this, &UIDebugFactorButtons::OnToggleChanged);
}

void UIDebugFactorButtons::OnDestroy() {
    if (ui::Button* b = Apply.Get()) b->onClick.RemoveListener(this, &UIDebugFactorButtons::OnApply);
    for (Ref<ui::Toggle>* t : {&NormalMode, &Form2Mode, &ExpMode, &LinearMode})
        if (ui::Toggle* toggle = t->Get())
            toggle->onValueChanged.RemoveListener(this, &UIDebugFactorButtons::OnToggleChanged);
}

void UIDebugFactorButtons::SetupToggles(bool init) {
    // Only init takes over the leaderboard's stored mode. Without it the local choice survives,
    // which OnToggleChanged and OnApply rely on.
    if (init) FactorMode = UIPanelLeaderboard::FactorMode;
    const std::pair<Ref<ui::Toggle>*, int> modes[] = {{&NormalMode, 0}, {&Form2Mode, 3}, {&ExpMode, 1}, {&LinearMode, 2}};
    // Setting the toggles without notifying keeps this from calling OnToggleChanged, which itself
    // calls SetupToggles.
    for (const auto& [toggle, mode] : modes)
        if (ui::Toggle* t = toggle->Get()) t->SetIsOnWithoutNotify(FactorMode == mode);
    // Looks at the stored mode, not the local one: picking a toggle leaves the button as it is
    // until a mode has been applied and setup runs again.
    if (ui::Button* b = Apply.Get()) b->GetGameObject()->SetActive(UIPanelLeaderboard::FactorMode == -1);
}

void UIDebugFactorButtons::OnToggleChanged(bool) {
    // Stays -1 if no toggle is on. Otherwise the first one in list order wins, and SetupToggles
    // then switches the others off: with ExpMode and LinearMode both on, the result is 1.
    FactorMode = -1;
    const std::pair<Ref<ui::Toggle>*, int> modes[] = {{&NormalMode, 0}, {&Form2Mode, 3}, {&ExpMode, 1}, {&LinearMode, 2}};
    for (const auto& [toggle, mode] : modes) {
        ui::Toggle* t = toggle->Get();
        if (t && t->IsOn()) {
            FactorMode = mode;
            break;
        }
    }
    SetupToggles(false);
}

void UIDebugFactorButtons::OnApply() {
    if (FactorMode == -1) return;
    SetupToggles(false);  // the button's visibility follows the mode stored before this one
    UIPanelLeaderboard::FactorMode = FactorMode;
    OnModeSelect.Invoke();
}

// --- Message dialog -----------------------------------------------------------------------------

void UIDbgMsgDialog::Fields(FieldReader& f) {
    f("container", container);
    f("text", text);
    f("caption", caption);
    f("btnContinue", btnContinue);
}

void UIDbgMsgDialog::Start() {
    if (ui::Button* b = btnContinue.Get()) b->onClick.AddListener(this, &UIDbgMsgDialog::OnContinue);
}

void UIDbgMsgDialog::OnDestroy() {
    if (ui::Button* b = btnContinue.Get()) b->onClick.RemoveListener(this, &UIDbgMsgDialog::OnContinue);
}

void UIDbgMsgDialog::Show(const std::string& body, const std::string& title) { Show(body, title, nullptr); }

void UIDbgMsgDialog::Show(const std::string& body, const std::string& title, std::function<void()> onContinue) {
    callback = std::move(onContinue);
    if (ui::Text* t = caption.Get()) t->SetText(title);
    if (ui::Text* t = text.Get()) t->SetText(body);
    if (GameObject* c = container.Get()) c->SetActive(true);
    // Freezes game time until OnContinue, which sets the scale to 1 and not to whatever it was
    // before.
    Time::SetTimeScale(0.0f);
}

void UIDbgMsgDialog::OnContinue() {
    if (GameObject* c = container.Get()) c->SetActive(false);
    Time::SetTimeScale(1.0f);
    if (callback) {
        // The callback is moved out and cleared before it runs, so it is called once, and a
        // callback that shows the dialog again keeps the new one it passes in.
        auto cb = std::move(callback);
        callback = nullptr;
        cb();
    }
}

}  // namespace tp
