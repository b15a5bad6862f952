#pragma once
/// A countdown with a random duration (the idle time of the tutorials), and the value ranges it
/// draws from. The owner ticks the timer every frame; it fires once when its time runs out.
#include "platform/Event.h"
#include "platform/Fields.h"

namespace tp::games {

/// A float range [Min, Max], both ends included; the bounds never cross.
class Range {
public:
    Range() = default;
    /// The smaller value becomes Min.
    Range(float min, float max);
    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Raises Max along when `v` is above it.
    void SetMin(float v);
    /// Lowers Min along when `v` is below it.
    void SetMax(float v);
    /// Uniform in [Min, Max].
    float GetRandomClampedValue() const;
    static Range Zero() { return {}; }
    /// Scene data: "min", "max" (seconds for timers).
    void Fields(FieldReader& f);

private:
    float _min = 0.0f;
    float _max = 0.0f;
};

/// An integer range; GetRandomClampedValue never gives Max (unless Min == Max).
class RangeInt {
public:
    RangeInt() = default;
    RangeInt(int min, int max);
    int Min() const { return _min; }
    int Max() const { return _max; }
    /// Min never passes Max (Max unchanged).
    void SetMin(int v);
    /// Max never falls below Min.
    void SetMax(int v);
    int GetRandomClampedValue() const;
    static RangeInt Zero() { return {}; }
    void Fields(FieldReader& f);

private:
    int _min = 0;
    int _max = 0;
};

class Timer {
public:
    /// Expired at creation.
    Timer() = default;
    explicit Timer(float timeToEvent) : _timeToEvent(timeToEvent, timeToEvent) {}
    Timer(float minTimeToEvent, float maxTimeToEvent) : _timeToEvent(minTimeToEvent, maxTimeToEvent) {}

    /// Raised once, when the time runs out (sender: the timer).
    Event<Timer*> OnTimerExpired;

    /// Time left = a uniform draw from the range; not expired.
    void Start();
    /// Time left = `timeToEvent` when above 0, else as Start().
    void Start(float timeToEvent);
    /// Expired, without raising.
    void Stop() { _expired = true; }
    /// Counts down by |deltaTime|; at 0 the timer expires and raises OnTimerExpired once.
    void Tick(float deltaTime);
    /// Expired, range (0, 0), no time left.
    void Clear();

    const Range& TimeToEvent() const { return _timeToEvent; }
    void SetTimeToEvent(const Range& r) { _timeToEvent = r; }
    float NextTime() const { return _nextTimeToEvent; }
    bool IsExpired() const { return _expired; }

    /// Scene data: "timeToEvent" {"min", "max"}.
    void Fields(FieldReader& f);

private:
    void Fire();
    Range _timeToEvent;
    float _nextTimeToEvent = 0.0f;
    bool _expired = true;
};

}  // namespace tp::games
