#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/tween/TweenCore.h"

namespace tp {
namespace detail {
namespace {

// Arithmetic of the tweened types: changes are scaled by eased progress; integers round.
template <class T>
T Scaled(T change, double f) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::llround(static_cast<double>(change) * f));
    } else if constexpr (std::is_same_v<T, Color>) {
        const float k = static_cast<float>(f);
        return {change.r * k, change.g * k, change.b * k, change.a * k};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return change * static_cast<float>(f);
    } else {
        return static_cast<T>(change * f);
    }
}
template <class T>
T Plus(T a, T b) {
    if constexpr (std::is_same_v<T, Color>) return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else return a + b;
}
template <class T>
T Minus(T a, T b) {
    if constexpr (std::is_same_v<T, Color>) return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    else return a - b;
}

float SafeDuration(float d, const char* what) {
    if (std::isfinite(d) && d >= 0.0f) return d;
    Log::Warning(std::string("TWEEN: ") + what + " with a bad duration (" + std::to_string(d) + "), using 0");
    return 0.0f;
}

void SetTargetOf(TweenCore& c, Object* target) {
    c.target = target;
    c.targetToken = target ? target->Token() : nullptr;
}

bool Missing(const Transform* t, const char* what) {
    if (t) return false;
    Log::Warning(std::string("TWEEN: ") + what + " on a missing transform ignored");
    return true;
}

}  // namespace

/// From the start value to an end value (or by a change, when relative).
template <class T>
class ValueCore : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(T)> set;
    T end{};
    bool angle = false;  // a rotation in degrees: the change follows the rotate mode
    RotateMode rotateMode = RotateMode::Shortest;

    void Release() override {
        TweenCore::Release();
        get = nullptr;
        set = nullptr;
    }

protected:
    void Startup() override {
        m_start = get();
        m_applied = T{};
        Recompute();
    }
    void Recompute() override {
        if (relative) {
            m_change = end;
        } else if constexpr (std::is_same_v<T, float>) {
            m_change = (angle && rotateMode == RotateMode::Shortest) ? Mathf::DeltaAngle(m_start, end) : end - m_start;
        } else {
            m_change = Minus(end, m_start);
        }
    }
    void Render(int loop, double local, bool) override {
        const double e = EaseValue(ease, static_cast<float>(Progress(loop, local)));
        T offset = Scaled(m_change, e);
        if (loopType == LoopType::Incremental && loop > 0 && local >= 0.0)
            offset = Plus(offset, Scaled(m_change, loop));
        // Relative tweens add only their own increment, so that several on one value add up.
        if (relative) set(Plus(get(), Minus(offset, m_applied)));
        else set(Plus(m_start, offset));
        m_applied = offset;
    }

private:
    T m_start{};
    T m_change{};
    T m_applied{};  // offset from the start applied last
};

/// Punches and shakes: an offset curve that starts and ends at 0, added as increments.
template <class T>
class OffsetCore : public TweenCore {
public:
    std::function<T()> get;
    std::function<void(T)> set;

    OffsetCore() { ease = Ease::Linear; }
    void Release() override {
        TweenCore::Release();
        get = nullptr;
        set = nullptr;
    }

protected:
    virtual T OffsetAt(float e) const = 0;
    void Startup() override { m_applied = T{}; }
    void Render(int loop, double local, bool) override {
        const T offset = OffsetAt(EaseValue(ease, static_cast<float>(Progress(loop, local))));
        set(get() + (offset - m_applied));
        m_applied = offset;
    }

private:
    T m_applied{};
};

/// Half-swings of linearly shrinking size; the ones back past the start are scaled by elasticity.
float PunchCurve(float e, int vibrato, float elasticity) {
    if (!(e > 0.0f) || e >= 1.0f) return 0.0f;
    const int n = std::max(1, vibrato);
    const float x = e * static_cast<float>(n);
    const int k = std::min(static_cast<int>(x), n - 1);
    const float u = x - static_cast<float>(k);
    const float size = 1.0f - static_cast<float>(k) / static_cast<float>(n);
    const float side = (k % 2 == 0) ? 1.0f : -elasticity;
    return side * size * std::sin(Mathf::PI * u);
}

template <class T>
class PunchCore : public OffsetCore<T> {
public:
    T punch{};
    int vibrato = 10;
    float elasticity = 1.0f;

protected:
    T OffsetAt(float e) const override { return punch * PunchCurve(e, vibrato, elasticity); }
};

/// Random way-points, one per direction change, joined by straight lines.
template <class T>
class ShakeCore : public OffsetCore<T> {
public:
    T strength{};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;

protected:
    void Startup() override {
        OffsetCore<T>::Startup();
        const int n = std::max(2, static_cast<int>(std::lround(vibrato * this->duration)));
        const float spread = Mathf::Clamp(randomness, 0.0f, 180.0f);
        m_points.assign(static_cast<size_t>(n) + 1, T{});
        float angle = Random::Range(0.0f, 360.0f);
        for (int i = 1; i < n; ++i) {
            const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
            if (i > 1) angle += 180.0f + Random::Range(-spread, spread);
            if constexpr (std::is_same_v<T, Vec2>) {
                const float r = angle * Mathf::Deg2Rad;
                m_points[static_cast<size_t>(i)] = Vec2{std::cos(r) * strength.x, std::sin(r) * strength.y} * size;
            } else {
                const float side = (i % 2) ? 1.0f : -1.0f;
                m_points[static_cast<size_t>(i)] = side * strength * size * Random::Range(1.0f - spread / 180.0f, 1.0f);
            }
        }
    }
    T OffsetAt(float e) const override {
        if (m_points.size() < 2 || !(e > 0.0f) || e >= 1.0f) return T{};
        const float x = e * static_cast<float>(m_points.size() - 1);
        const size_t k = std::min(static_cast<size_t>(x), m_points.size() - 2);
        const float u = x - static_cast<float>(k);
        return m_points[k] + (m_points[k + 1] - m_points[k]) * u;
    }

private:
    std::vector<T> m_points;
};

template <class T>
Tween MakeValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) {
        Log::Warning("TWEEN: a tween without getter or setter ignored");
        return {};
    }
    auto c = std::make_shared<ValueCore<T>>();
    c->get = std::move(getter);
    c->set = std::move(setter);
    c->end = end;
    c->duration = SafeDuration(duration, "To");
    SetTargetOf(*c, target);
    return Register(std::move(c), "To");
}

template Tween MakeValueTween<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<double>(Object*, std::function<double()>, std::function<void(double)>, double, float);
template Tween MakeValueTween<int>(Object*, std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<int64_t>(Object*, std::function<int64_t()>, std::function<void(int64_t)>, int64_t,
                                       float);
template Tween MakeValueTween<Vec2>(Object*, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween MakeValueTween<Color>(Object*, std::function<Color()>, std::function<void(Color)>, Color, float);

namespace {

template <class T, class G, class S>
Tween TransformValue(Transform* t, const char* what, G get, S set, T end, float duration, bool angle = false,
                     RotateMode mode = RotateMode::Shortest) {
    if (Missing(t, what)) return {};
    auto c = std::make_shared<ValueCore<T>>();
    c->get = get;
    c->set = set;
    c->end = end;
    c->angle = angle;
    c->rotateMode = mode;
    c->duration = SafeDuration(duration, what);
    SetTargetOf(*c, t);
    return Register(std::move(c), what);
}

template <class Core, class G, class S>
std::shared_ptr<Core> OffsetTween(Transform* t, const char* what, G get, S set, float duration) {
    auto c = std::make_shared<Core>();
    c->get = get;
    c->set = set;
    c->duration = SafeDuration(duration, what);
    SetTargetOf(*c, t);
    return c;
}

template <class T, class G, class S>
Tween Punch(Transform* t, const char* what, G get, S set, T punch, float duration, int vibrato, float elasticity) {
    if (Missing(t, what)) return {};
    auto c = OffsetTween<PunchCore<T>>(t, what, get, set, duration);
    c->punch = punch;
    c->vibrato = vibrato;
    c->elasticity = Mathf::Clamp01(elasticity);
    return Register(std::move(c), what);
}

template <class T, class G, class S>
Tween Shake(Transform* t, const char* what, G get, S set, T strength, float duration, int vibrato, float randomness,
            bool fadeOut) {
    if (Missing(t, what)) return {};
    auto c = OffsetTween<ShakeCore<T>>(t, what, get, set, duration);
    c->strength = strength;
    c->vibrato = vibrato;
    c->randomness = randomness;
    c->fadeOut = fadeOut;
    return Register(std::move(c), what);
}

}  // namespace
}  // namespace detail

namespace Tweens {
using detail::TransformValue;

Tween Move(Transform* t, Vec2 to, float duration) {
    return TransformValue<Vec2>(t, "Move", [t] { return t->Position(); }, [t](Vec2 v) { t->SetPosition(v); }, to,
                                duration);
}
Tween MoveX(Transform* t, float x, float duration) {
    return TransformValue<float>(
        t, "MoveX", [t] { return t->Position().x; },
        [t](float v) { t->SetPosition({v, t->Position().y}); }, x, duration);
}
Tween MoveY(Transform* t, float y, float duration) {
    return TransformValue<float>(
        t, "MoveY", [t] { return t->Position().y; },
        [t](float v) { t->SetPosition({t->Position().x, v}); }, y, duration);
}
Tween LocalMove(Transform* t, Vec2 to, float duration) {
    return TransformValue<Vec2>(
        t, "LocalMove", [t] { return t->LocalPosition(); }, [t](Vec2 v) { t->SetLocalPosition(v); }, to, duration);
}
Tween LocalMoveX(Transform* t, float x, float duration) {
    return TransformValue<float>(
        t, "LocalMoveX", [t] { return t->LocalPosition().x; },
        [t](float v) { t->SetLocalPosition({v, t->LocalPosition().y}); }, x, duration);
}
Tween LocalMoveY(Transform* t, float y, float duration) {
    return TransformValue<float>(
        t, "LocalMoveY", [t] { return t->LocalPosition().y; },
        [t](float v) { t->SetLocalPosition({t->LocalPosition().x, v}); }, y, duration);
}
Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vec2{to, to}, duration); }
Tween Scale(Transform* t, Vec2 to, float duration) {
    return TransformValue<Vec2>(
        t, "Scale", [t] { return t->LocalScale(); }, [t](Vec2 v) { t->SetLocalScale(v); }, to, duration);
}
Tween ScaleX(Transform* t, float to, float duration) {
    return TransformValue<float>(
        t, "ScaleX", [t] { return t->LocalScale().x; },
        [t](float v) { t->SetLocalScale({v, t->LocalScale().y}); }, to, duration);
}
Tween ScaleY(Transform* t, float to, float duration) {
    return TransformValue<float>(
        t, "ScaleY", [t] { return t->LocalScale().y; },
        [t](float v) { t->SetLocalScale({t->LocalScale().x, v}); }, to, duration);
}
Tween Rotate(Transform* t, float degrees, float duration, RotateMode mode) {
    return TransformValue<float>(
        t, "Rotate", [t] { return t->Rotation(); }, [t](float v) { t->SetRotation(v); }, degrees, duration, true,
        mode);
}
Tween LocalRotate(Transform* t, float degrees, float duration, RotateMode mode) {
    return TransformValue<float>(
        t, "LocalRotate", [t] { return t->LocalRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees,
        duration, true, mode);
}

Tween PunchPosition(Transform* t, Vec2 punch, float duration, int vibrato, float elasticity) {
    return detail::Punch<Vec2>(
        t, "PunchPosition", [t] { return t->LocalPosition(); }, [t](Vec2 v) { t->SetLocalPosition(v); }, punch,
        duration, vibrato, elasticity);
}
Tween PunchScale(Transform* t, Vec2 punch, float duration, int vibrato, float elasticity) {
    return detail::Punch<Vec2>(
        t, "PunchScale", [t] { return t->LocalScale(); }, [t](Vec2 v) { t->SetLocalScale(v); }, punch, duration,
        vibrato, elasticity);
}
Tween PunchRotation(Transform* t, float degrees, float duration, int vibrato, float elasticity) {
    return detail::Punch<float>(
        t, "PunchRotation", [t] { return t->LocalRotation(); }, [t](float v) { t->SetLocalRotation(v); }, degrees,
        duration, vibrato, elasticity);
}

Tween ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    return detail::Shake<Vec2>(
        t, "ShakePosition", [t] { return t->LocalPosition(); }, [t](Vec2 v) { t->SetLocalPosition(v); }, strength,
        duration, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return detail::Shake<float>(
        t, "ShakeRotation", [t] { return t->LocalRotation(); }, [t](float v) { t->SetLocalRotation(v); }, strength,
        duration, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
    return detail::Shake<Vec2>(
        t, "ShakeScale", [t] { return t->LocalScale(); }, [t](Vec2 v) { t->SetLocalScale(v); }, strength, duration,
        vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    auto c = std::make_shared<detail::CallCore>();
    c->duration = detail::SafeDuration(delay, "DelayedCall");
    c->call = std::move(fn);
    c->realTime = ignoreTimeScale;
    c->ease = Ease::Linear;
    return detail::Register(std::move(c), "DelayedCall");
}

Sequence NewSequence() {
    auto c = std::make_shared<detail::SequenceCore>();
    Tween t = detail::Register(c, "NewSequence");
    if (!t.IsActive()) return {};
    return detail::HandleAccess::MakeSequence(std::move(c));
}

namespace {
// Runs `fn` on each active top-level tween that matches; a copy of the list, as callbacks may add tweens.
template <class Match, class Fn>
int ForEach(Match match, Fn fn) {
    auto* m = detail::TweenManager::Current();
    if (!m) return 0;
    auto list = m->All();
    int n = 0;
    for (auto& c : list) {
        if (!c->active || c->parent || !match(*c)) continue;
        fn(*c);
        ++n;
    }
    return n;
}
void KillOne(detail::TweenCore& c, bool complete) {
    if (complete) c.Finish(true);
    c.Kill(true);
}
}  // namespace

int KillAll(Object* target, bool complete) {
    if (!target) return 0;
    return ForEach([target](const detail::TweenCore& c) { return c.target == target; },
                   [complete](detail::TweenCore& c) { KillOne(c, complete); });
}

int CompleteAll(Object* target, bool withCallbacks) {
    if (!target) return 0;
    return ForEach([target](const detail::TweenCore& c) { return c.target == target && !c.complete; },
                   [withCallbacks](detail::TweenCore& c) { c.Finish(withCallbacks); });
}

int KillAll(bool complete) {
    return ForEach([](const detail::TweenCore&) { return true; },
                   [complete](detail::TweenCore& c) { KillOne(c, complete); });
}

int KillById(std::string_view id, bool complete) {
    return ForEach([id](const detail::TweenCore& c) { return c.id == id; },
                   [complete](detail::TweenCore& c) { KillOne(c, complete); });
}

bool IsTweening(Object* target) {
    auto* m = detail::TweenManager::Current();
    if (!m || !target) return false;
    for (auto& c : m->All())
        if (c->active && !c->parent && c->target == target) return true;
    return false;
}

int ActiveCount() {
    auto* m = detail::TweenManager::Current();
    return m ? static_cast<int>(m->RunningCount()) : 0;
}

}  // namespace Tweens
}  // namespace tp
