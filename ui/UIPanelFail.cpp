#include "ui/UIPanelFail.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelFail);

void UIPanelFail::Fields(FieldReader& f) { f("WaitTime", WaitTime); }

void UIPanelFail::Awake() { SetEnabled(false); }

void UIPanelFail::Show() {
    SetEnabled(true);
    Log::Info("UI PANEL LEVEL: Set Element On Start!");
    Log::Info("UI PANEL LEVEL: Show Wrong Answer!");
    m_mode = WaitState::WaitTime;
    m_waitTime = 0.0f;
}

void UIPanelFail::Hide() {
    SetEnabled(false);
    m_mode = WaitState::None;
}

void UIPanelFail::Update() {
    if (m_paused) return;
    m_waitTime += Time::DeltaTime();
    if (m_mode == WaitState::WaitTime && m_waitTime > WaitTime) DoComplete();
}

void UIPanelFail::OnClick() {
    if (m_mode == WaitState::WaitTap) DoComplete();
}

void UIPanelFail::WaitComplete(std::function<void()> callback) {
    m_closeCallback = std::move(callback);
    if (m_mode == WaitState::Complete) DoComplete();
}

void UIPanelFail::DoComplete() {
    SetEnabled(false);
    m_mode = WaitState::Complete;
    auto callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) callback();
}

}  // namespace tp
