#pragma once
/// Countdown components of the interface and the tutorials (the plain countdown and its ranges are
/// in core/GamesTimer.h).
#include <functional>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

/// Reports, while active, the seconds of game time since the screen was last touched.
class IdleTimer : public Component {
public:
    using IdleAction = std::function<void(float)>;
    using HandlerId = Event<float>::HandlerId;

    /// Last touch = now; starts reporting.
    void Continue();
    void Stop() { _isActive = false; }
    void RefreshLastClickTime();
    /// At least one touch is on the screen.
    static bool ScreenIsPressed();
    HandlerId AddIdleAction(IdleAction action) { return _idle.Add(std::move(action)); }
    void RemoveIdleAction(HandlerId id) { _idle.Remove(id); }
    template <class C>
    void AddIdleAction(C* obj, void (C::*method)(float)) { _idle.Add(obj, method); }
    template <class C>
    void RemoveIdleAction(C* obj, void (C::*method)(float)) { _idle.Remove(obj, method); }
    bool IsActive() const { return _isActive; }

    void Awake() override;
    void Update() override;

private:
    double _lastClickTime = 0.0;
    Event<float> _idle;
    bool _isActive = false;
};

/// A countdown component: raises `OnStopWatchEvent` when its time runs out.
class StopWatchTimer : public Component {
public:
    Event<> OnStopWatchEvent;

    /// Duration and time left = `duration`; running.
    void StartWatch(float duration);
    /// Stops with time left 0 and raises the event.
    void EndWatch();
    /// Stops with time left 0, silently.
    void StopWatch();
    void Pause() { m_started = false; }
    void UnPause() { m_started = true; }
    /// Time left = duration; the running flag stays as it is.
    void Restart() { m_currentTime = m_duration; }
    float CurrentTime() const { return m_currentTime; }
    float Duration() const { return m_duration; }
    bool IsStarted() const { return m_started; }

    void Update() override;

private:
    float m_currentTime = 0.0f;
    bool m_started = false;
    float m_duration = 0.0f;
};

}  // namespace tp
