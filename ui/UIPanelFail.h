#pragma once
/// The fail screen shown after a lost level: a wrong-answer mark over the darkened level. When a
/// medium-rectangle ad shows, a ring countdown holds the screen and a close button appears after
/// a while; otherwise the panel completes after `WaitTime`. Completing calls the callback handed
/// to `WaitComplete` (the level restart) once.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class UIMrecHolder;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// A ring that fills as it counts down (or up), with the whole seconds in its label.
class RingTimer : public Component {
public:
    enum class TimerType { Normal = 0, CountDown = 1 };
    enum class Direction { CW = 0, CCW = 1 };

    Ref<ui::Text> text;
    Ref<ui::Image> ring;
    TimerType type = TimerType::CountDown;
    Direction direction = Direction::CCW;
    float maxTime = 5.0f;
    float curTime = 0.0f;
    float speed = 1.0f;

    void InitTimer();
    void StartTimer();
    void SetPause(bool paused) { m_started = !paused; }
    bool IsStarted() const { return m_started; }
    Color ringColor() const;
    void SetRingColor(Color c);

    void Fields(FieldReader& f) override;
    void Update() override;

private:
    bool m_started = false;
};

class UIPanelFail : public Component {
public:
    enum class WaitState { None = 0, WaitCloseBtn = 1, WaitTap = 2, WaitTime = 3, Complete = 4 };

    Ref<GameObject> container;
    Ref<ui::Image> imgBlocker;
    Ref<ui::Image> imgGameOver;
    Ref<ui::Button> closeBtn;
    Ref<ui::Button> closeBtnCross;
    /// Seconds (set in the data): until the close button shows, until a tap is no longer waited
    /// for, and the plain wait without an ad.
    float WaitCloseBtnTime = 0.0f;
    float WaitTapTime = 0.0f;
    float WaitTime = 0.0f;
    Ref<RingTimer> backTimer;
    Ref<UIMrecHolder> mrecHolder;

    void Show();
    void Hide();
    /// Keeps the callback; when the panel has already completed, completes again at once.
    void WaitComplete(std::function<void()> callback);
    void OnPauseTimer(bool pause);
    /// The close buttons: completes only while waiting for a tap.
    void OnClick();
    /// Waits `delay` seconds, then calls the callback when given.
    void WaitAndDo(float delay, std::function<void()> callback);

    WaitState Mode() const { return m_mode; }
    /// Shown, and not hidden since (completed included).
    bool IsShown() const { return m_mode != WaitState::None; }
    bool Paused() const { return m_paused; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetElementsOnStart();
    void ShowWrongAnswer();
    void DoComplete();
    void Unsubscribe();
    WaitState m_mode = WaitState::None;
    std::function<void()> m_closeCallback;
    float m_waitTime = 0.0f;
    bool m_paused = false;
    Ref<UIMrecHolder> m_pauseSource;
};

}  // namespace tp
