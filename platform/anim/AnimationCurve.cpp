/*
 * Sorts keyed values by time at construction, so evaluation can hold the end values outside the
 * range and binary-search inside it. Code that writes the public key list directly must keep it
 * sorted.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

#include "platform/Fields.h"

namespace tp {

AnimationCurve::AnimationCurve(std::vector<Key> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void AnimationCurve::Fields(FieldReader& f) {
    std::vector<Vec2> raw;
    f("keys", raw);
    // Returning here keeps the current keys when the data has no such field.
    if (!f.Has("keys")) return;
    std::vector<Key> k;
    k.reserve(raw.size());
    for (Vec2 p : raw) k.push_back({p.x, p.y});
    *this = AnimationCurve(std::move(k));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // With keys (0, 0) and (1, 2), time 0.5 gives 0 + 2 * 0.5 / 1 = 1.
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

}  // namespace tp
