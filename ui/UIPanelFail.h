#pragma once
/// The fail screen shown after a lost stage. This form keeps the part the level flow relies on:
/// shown, it waits `WaitTime` seconds (frozen while paused) and then completes, calling the
/// callback handed to `WaitComplete` once. The wrong-answer mark, the ring timer, the close
/// buttons and the medium-rectangle wait come with the interface.
#include <functional>

#include "platform/Component.h"

namespace tp {

class UIPanelFail : public Component {
public:
    enum class WaitState { None = 0, WaitCloseBtn = 1, WaitTap = 2, WaitTime = 3, Complete = 4 };

    /// Seconds before the panel completes by itself.
    float WaitTime = 1.0f;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    /// Keeps the callback; when the panel has already completed, completes again at once.
    void WaitComplete(std::function<void()> callback);
    void OnPauseTimer(bool pause) { m_paused = pause; }
    /// The close button: completes only while waiting for a tap.
    void OnClick();

    WaitState Mode() const { return m_mode; }
    /// Shown and not yet complete, or complete and not hidden since.
    bool IsShown() const { return m_mode != WaitState::None; }

private:
    void DoComplete();
    WaitState m_mode = WaitState::None;
    std::function<void()> m_closeCallback;
    float m_waitTime = 0.0f;
    bool m_paused = false;
};

}  // namespace tp
