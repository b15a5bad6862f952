#pragma once
/// Draws attention to a button: every 2 to 3 seconds a short wobble (a scale pulse and a punch of
/// its rotation), from StartAnimation until StopAnimation.
#include "platform/Component.h"

namespace tp {

class UIButtonAnimator : public Component {
public:
    void StartAnimation();
    void StopAnimation();
    /// The next wobble 2 to 3 seconds from now.
    void GetNextTime();
    bool IsStarted() const { return m_started; }
    bool IsAnimating() const { return m_isAnimating; }
    double NextTime() const { return m_nextTime; }

    void Start() override;
    void Update() override;

private:
    void Wobble();
    float m_gap = 0.0f;
    double m_nextTime = 0.0;
    bool m_isAnimating = false;
    bool m_started = false;
};

}  // namespace tp
