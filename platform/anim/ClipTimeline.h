#pragma once
/// Which moments of a clip a step of its play time passes over: timed events and loop ends,
/// in time order, for animator states and skeleton clips alike. Play time is unbounded: a
/// looping clip of length L is in its k-th pass during [kL, (k+1)L]; a one-shot clip has a
/// single pass and its time keeps growing past its end.
#include <cmath>
#include <cstddef>
#include <vector>

namespace tp::anim {

/// Upper bound of loop passes walked in one step (a tiny clip with a huge step would
/// otherwise stall the frame); time beyond it is skipped without notices.
constexpr long kMaxPassesPerStep = 4096;

/// Visits every moment `a` with from < a <= to (from <= a when `includeFrom`, the first step
/// after a play starts). `times` are the events' clip times, sorted; `onEvent(index)` and
/// `onPassEnd()` return false to stop the walk (the clip was replaced by a handler).
/// At one moment, events of the ending pass come first, then the pass end, then the next
/// pass's events at time 0. Returns false when a callback stopped the walk.
template <class OnEvent, class OnPassEnd>
bool WalkClipTime(double length, bool loop, const std::vector<float>& times, double from, double to,
                  bool includeFrom, OnEvent&& onEvent, OnPassEnd&& onPassEnd) {
    auto inRange = [&](double a) { return (includeFrom ? a >= from : a > from) && a <= to; };
    if (!loop || length <= 0.0) {
        for (size_t i = 0; i < times.size(); ++i) {
            double a = std::fmin(std::fmax(static_cast<double>(times[i]), 0.0), std::fmax(length, 0.0));
            if (inRange(a) && !onEvent(i)) return false;
        }
        if (inRange(std::fmax(length, 0.0)) && !onPassEnd()) return false;
        return true;
    }
    // The pass before `from`'s pass too: its events at time L sit exactly on `from`.
    long first = static_cast<long>(std::floor(from / length)) - 1;
    if (first < 0) first = 0;
    long last = static_cast<long>(std::floor(to / length));
    if (last - first > kMaxPassesPerStep) last = first + kMaxPassesPerStep;
    for (long k = first; k <= last; ++k) {
        double base = static_cast<double>(k) * length;
        for (size_t i = 0; i < times.size(); ++i) {
            double t = std::fmin(std::fmax(static_cast<double>(times[i]), 0.0), length);
            if (inRange(base + t) && !onEvent(i)) return false;
        }
        if (inRange(base + length) && !onPassEnd()) return false;
    }
    return true;
}

/// The clip time shown at play time `t`: wrapped for loops, held at the end for one-shots.
inline double ClipTimeAt(double length, bool loop, double t) {
    if (length <= 0.0) return 0.0;
    if (loop) {
        double c = std::fmod(t, length);
        return c < 0.0 ? c + length : c;
    }
    return std::fmin(std::fmax(t, 0.0), length);
}

}  // namespace tp::anim
