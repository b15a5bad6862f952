/*
 * Draws a duration from an ordered range, counts it down and raises one event at zero. Start()
 * sets the time left, Tick() spends it, and Fire() marks the timer expired before it invokes the
 * subscribers, so a handler can call Start() again and the new run is kept.
 */
#include "core/GamesTimer.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace tp::games {

Range::Range(float min, float max) : _min(std::min(min, max)), _max(std::max(min, max)) {}

void Range::SetMin(float v) {
    if (v > _max) _max = v;
    _min = v;
}

void Range::SetMax(float v) {
    if (v < _min) _min = v;
    _max = v;
}

float Range::GetRandomClampedValue() const { return Random::Range(_min, _max); }

// The bounds are read into locals and passed through the constructor, so data with min above max
// is swapped.
void Range::Fields(FieldReader& f) {
    float lo = _min, hi = _max;
    f("min", lo, kDurationRange);
    f("max", hi, kDurationRange);
    *this = Range(lo, hi);
}

RangeInt::RangeInt(int min, int max) : _min(std::min(min, max)), _max(std::max(min, max)) {}

// [2, 5] with SetMin(9) becomes [5, 5], whereas the float Range would become [9, 9].
void RangeInt::SetMin(int v) { _min = std::min(v, _max); }
void RangeInt::SetMax(int v) { _max = std::max(v, _min); }

int RangeInt::GetRandomClampedValue() const { return _min == _max ? _min : Random::Range(_min, _max); }

void RangeInt::Fields(FieldReader& f) {
    int lo = _min, hi = _max;
    f("min", lo, kDurationRange);
    f("max", hi, kDurationRange);
    *this = RangeInt(lo, hi);
}

void Timer::Start() {
    _nextTimeToEvent = _timeToEvent.GetRandomClampedValue();
    _expired = false;
}

void Timer::Start(float timeToEvent) {
    if (timeToEvent > 0.0f) {
        _nextTimeToEvent = timeToEvent;
        _expired = false;
    } else {
        Start();
    }
}

void Timer::Tick(float deltaTime) {
    if (_expired) return;
    if (_nextTimeToEvent > 0.0f) {
        _nextTimeToEvent -= std::fabs(deltaTime);
        // With 0.5 left, a tick of 0.6 gives -0.1, which is reset to 0 before firing.
        if (_nextTimeToEvent <= 0.0f) {
            _nextTimeToEvent = 0.0f;
            Fire();
        }
    } else if (_nextTimeToEvent == 0.0f) {
        Fire();
    }
}

void Timer::Clear() {
    _expired = true;
    _timeToEvent = Range();
    _nextTimeToEvent = 0.0f;
}

void Timer::Fire() {
    _expired = true;
    if (OnTimerExpired.HasSubscribers()) OnTimerExpired.Invoke(this);
}

void Timer::Fields(FieldReader& f) { f("timeToEvent", _timeToEvent); }

}  // namespace tp::games
