#pragma once
/// Making tweens: generic getter/setter tweens, transform shortcuts, punches, shakes, delayed
/// calls and sequences, plus kill/complete by target. Every tween runs on the current world and
/// dies with it; a tween with a target dies silently when the target is destroyed.
///
/// A 0 s tween (without delay) applies its end value at once, so that a tween made right after
/// it starts from that value; its OnComplete runs on the next frame. Tweens made during a frame
/// start moving on the next one.
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tp {

class Object;
class Transform;

/// How a Z rotation reaches its end angle.
enum class RotateMode {
    Shortest,        ///< the shortest way round (at most 180 degrees)
    FullDifference,  ///< the whole difference, so 0 -> 720 turns twice
};

namespace detail {
template <class T>
struct IsTweenValue : std::false_type {};
template <> struct IsTweenValue<float> : std::true_type {};
template <> struct IsTweenValue<double> : std::true_type {};
template <> struct IsTweenValue<int> : std::true_type {};
template <> struct IsTweenValue<int64_t> : std::true_type {};
template <> struct IsTweenValue<Vec2> : std::true_type {};
template <> struct IsTweenValue<Color> : std::true_type {};

template <class T>
Tween MakeValueTween(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
}  // namespace detail

namespace Tweens {

/// Tweens any value from its current one (read by `getter` when the tween starts) to `end`.
/// The value type comes from the getter: float, double, int, int64_t, Vec2 or Color.
/// `target` (may be null) is what KillAll finds, and the tween dies with it. For example:
///   Tweens::To(sprite, [s = sprite] { return s->Alpha(); }, [s = sprite](float a) { s->SetAlpha(a); }, 0.0f, 0.5f);
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
Tween To(Object* target, Getter&& getter, Setter&& setter, std::type_identity_t<T> end, float duration) {
    static_assert(detail::IsTweenValue<T>::value, "tweens animate float, double, int, int64_t, Vec2 or Color");
    return detail::MakeValueTween<T>(target, std::function<T()>(std::forward<Getter>(getter)),
                                     std::function<void(T)>(std::forward<Setter>(setter)), end, duration);
}

// --- Transform shortcuts (the transform is the target). A null transform logs and gives an empty handle.
/// World position.
Tween Move(Transform* t, Vec2 to, float duration);
Tween MoveX(Transform* t, float x, float duration);
Tween MoveY(Transform* t, float y, float duration);
/// Position relative to the parent.
Tween LocalMove(Transform* t, Vec2 to, float duration);
Tween LocalMoveX(Transform* t, float x, float duration);
Tween LocalMoveY(Transform* t, float y, float duration);
/// Local scale, uniform or per axis.
Tween Scale(Transform* t, float to, float duration);
Tween Scale(Transform* t, Vec2 to, float duration);
Tween ScaleX(Transform* t, float to, float duration);
Tween ScaleY(Transform* t, float to, float duration);
/// World Z rotation in degrees.
Tween Rotate(Transform* t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
/// Local Z rotation in degrees.
Tween LocalRotate(Transform* t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// --- Punches: a push by `punch` that swings back and settles where it began. `vibrato` is the
// number of swings, `elasticity` (0..1) how far each swing goes past the start. Linear by default.
// They add their own offset each frame, so they combine with moves running at the same time.
Tween PunchPosition(Transform* t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* t, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* t, float degrees, float duration, int vibrato = 10, float elasticity = 1.0f);

// --- Shakes: random offsets up to `strength` that end at rest. `vibrato` is direction changes per
// second, `randomness` (0..180 degrees) how far each new direction may stray from the opposite
// of the last one; `fadeOut` shrinks the offsets towards the end. Random comes from tp::Random.
Tween ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

/// Calls `fn` after `delay` seconds, by default in unscaled time; with loops, at the end of each loop.
Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

/// An empty sequence, to fill in the same call (see Sequence).
Sequence NewSequence();

// --- Many at once (top-level tweens and sequences of the current world) -------------------------
/// Kills the tweens whose target is `target`; with `complete` they jump to their end first. Returns how many.
int KillAll(Object* target, bool complete = false);
/// Completes the tweens whose target is `target`. Returns how many.
int CompleteAll(Object* target, bool withCallbacks = true);
/// Kills every tween of the world.
int KillAll(bool complete = false);
/// Kills the tweens whose id is `id`.
int KillById(std::string_view id, bool complete = false);
/// Whether a tween with this target is still active.
bool IsTweening(Object* target);
/// Active top-level tweens and sequences of the current world.
int ActiveCount();

}  // namespace Tweens
}  // namespace tp
