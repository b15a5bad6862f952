#include "ui/UIPanelMoneyCounter.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelMoneyCounter);

void UIPanelMoneyCounter::Show() { Log::Debug("UI MONEY COUNTER: Show"); }
void UIPanelMoneyCounter::Hide() { Log::Debug("UI MONEY COUNTER: Hide"); }

void UIPanelMoneyCounter::SetCounterSpeed(float speed, float seconds) {
    m_speed = speed;
    Log::Debug("UI MONEY COUNTER: speed " + std::to_string(speed) + " for " + std::to_string(seconds) + " s");
}

void UIPanelMoneyCounter::ResetCounterSpeed() {
    m_speed = 10.0f;
    Log::Debug("UI MONEY COUNTER: speed reset");
}

void UIPanelMoneyCounter::RoundMoney() {
    ++m_rounds;
    Log::Info("UI MONEY COUNTER: Round Money");
}

}  // namespace tp
