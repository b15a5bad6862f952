#pragma once
/// The in-level coin counter. This form keeps the calls the level flow makes (the counter's
/// speed-ups and the rounding of the won coins) and logs them; the counting comes with the interface.
#include "platform/Component.h"

namespace tp {

class UIPanelMoneyCounter : public Component {
public:
    void Show();
    void Hide();
    /// Raises the counting speed for `seconds`.
    void SetCounterSpeed(float speed, float seconds);
    /// Back to the default counting speed.
    void ResetCounterSpeed();
    /// Rounds the coins won in the level before they are saved.
    void RoundMoney();

    float CounterSpeed() const { return m_speed; }
    int RoundCount() const { return m_rounds; }

private:
    float m_speed = 0.0f;
    int m_rounds = 0;
};

}  // namespace tp
