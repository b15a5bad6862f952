/*
 * Counts game time up from the last touch in one component and down from a set duration in the
 * other. Calls such as Continue and StartWatch only set state; the next Update reads it and
 * notifies the listeners.
 */
#include "core/utils/Timers.h"

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace tp {

TP_REGISTER_COMPONENT(IdleTimer);
TP_REGISTER_COMPONENT(StopWatchTimer);

// --- IdleTimer --------------------------------------------------------------------------------------

void IdleTimer::Awake() { _lastClickTime = Time::GameTime(); }

void IdleTimer::Continue() {
    _lastClickTime = Time::GameTime();
    _isActive = true;
}

void IdleTimer::RefreshLastClickTime() { _lastClickTime = Time::GameTime(); }

bool IdleTimer::ScreenIsPressed() { return Input::TouchCount() > 0; }

void IdleTimer::Update() {
    double now = Time::GameTime();
    // Touches are noted even while reporting is off, and before the report, so a frame with a
    // finger down reports 0.
    if (ScreenIsPressed()) _lastClickTime = now;
    if (_isActive) _idle.Invoke(static_cast<float>(now - _lastClickTime));
}

// --- StopWatchTimer ---------------------------------------------------------------------------------

void StopWatchTimer::StartWatch(float duration) {
    m_duration = duration;
    m_currentTime = duration;
    m_started = true;
}

void StopWatchTimer::EndWatch() {
    // The state is reset before the event is raised, so a listener may call StartWatch without its
    // new countdown being wiped.
    StopWatch();
    OnStopWatchEvent.Invoke();
}

void StopWatchTimer::StopWatch() {
    m_started = false;
    m_currentTime = 0.0f;
}

void StopWatchTimer::Update() {
    if (!m_started) return;
    m_currentTime -= Time::DeltaTime();
    if (m_currentTime <= 0.0f) EndWatch();
}

}  // namespace tp
