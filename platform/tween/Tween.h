#pragma once
/// Handles to running tweens and sequences. A handle is cheap to copy and always safe to use:
/// once its tween was killed, finished (with auto-kill) or its world destroyed, IsActive() is
/// false and every call is a no-op. Tweens are created by the functions in Tweens.h and updated
/// by their world's tween system after Update, in game time unless SetUpdate(true).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/Ease.h"

namespace tp {

class Object;
class Tween;
class Sequence;

/// How a tween repeats: from the start again, back and forth, or growing by its change each loop.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
class TweenCore;
struct HandleAccess;
}  // namespace detail

/// Settings and controls shared by Tween and Sequence; setters return the handle for chaining.
template <class Self>
class TweenControl {
public:
    // --- Settings ----------------------------------------------------------------------------
    /// The curve of the tween (OutQuad by default; Linear for sequences, punches and shakes).
    Self& SetEase(Ease ease);
    /// The curve by its name (see EaseFromName); an unknown name logs and keeps the current curve.
    Self& SetEase(std::string_view easeName);
    /// Seconds to wait before starting; start values are read when the delay is over.
    Self& SetDelay(float seconds);
    /// Number of plays (-1: for ever) and how each repeat runs. Counts of 0 mean 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value becomes a change added to the start value; relative tweens apply their own
    /// increment each frame, so several of them on one property add up.
    Self& SetRelative(bool relative = true);
    /// With true the tween runs on unscaled time: a time scale of 0 does not stop it.
    Self& SetUpdate(bool ignoreTimeScale);
    /// Speed factor of this tween alone (2: twice as fast). Negative values count as 0.
    Self& SetTimeScale(float scale);
    /// With false a finished tween stays alive (IsActive) so that it can be restarted.
    Self& SetAutoKill(bool autoKill);
    /// The object the tween belongs to: KillAll(target) finds it, and it dies with the object.
    Self& SetTarget(Object* target);
    /// A name for KillById.
    Self& SetId(std::string id);

    // --- Callbacks (each replaces the previous one) ---------------------------------------------
    /// Once, when the tween first starts playing (after its delay).
    Self& OnStart(std::function<void()> fn);
    /// After every frame in which the tween changed its values.
    Self& OnUpdate(std::function<void()> fn);
    /// At the end of every loop, the last one included.
    Self& OnStepComplete(std::function<void()> fn);
    /// When the tween reaches its end (also through Complete with callbacks).
    Self& OnComplete(std::function<void()> fn);
    /// When the tween is killed, however that happens (not when its target or world dies).
    Self& OnKill(std::function<void()> fn);

    // --- Control -----------------------------------------------------------------------------
    /// Stops the tween for good; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    /// Jumps to the end; callbacks (update, step, complete) run only with `withCallbacks`.
    /// An endless tween ends at the end of its current loop.
    void Complete(bool withCallbacks = true);
    void Pause();
    void Play();
    /// Back to the start (delay included) and playing; start values are those read first.
    void Restart();
    /// Jumps to `time` seconds after the delay (loops included), without update callbacks;
    /// reaching the end completes the tween. Pauses unless `andPlay`.
    void Goto(float time, bool andPlay = false);

    /// False once killed, finished with auto-kill, or when the handle is empty.
    bool IsActive() const;
    /// Active, not paused and not finished.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// Seconds played after the delay, all loops or only the current one.
    float Elapsed(bool includeLoops = true) const;
    /// One loop, or all of them (infinity for endless tweens); the delay is not included.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;
    /// The target while it lives, else nullptr.
    Object* Target() const;
    const std::string& Id() const;

    bool operator==(const TweenControl& o) const { return m_core == o.m_core; }

protected:
    TweenControl() = default;
    explicit TweenControl(std::shared_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}
    Self& Me() { return static_cast<Self&>(*this); }
    /// The core when the handle may still act on it.
    detail::TweenCore* Live() const;

    friend struct detail::HandleAccess;
    std::shared_ptr<detail::TweenCore> m_core;
};

/// A tween of one value (a move, a scale, a fade, a delayed call...).
class Tween : public TweenControl<Tween> {
public:
    /// An empty handle: IsActive() is false.
    Tween() = default;

private:
    friend struct detail::HandleAccess;
    using TweenControl::TweenControl;
};

/// Tweens and callbacks laid on one timeline, played as a single tween. Fill it in the call that
/// creates it: once it has started playing it cannot take more. Tweens placed in a sequence are
/// run by it (their own Kill/Pause... are ignored) and must not have started yet. Sequences are
/// Linear by default (their ease warps the whole timeline); Incremental loops play as Restart.
class Sequence : public TweenControl<Sequence> {
public:
    /// An empty handle: IsActive() is false.
    Sequence() = default;

    /// Adds at the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// Starts together with the tween added last (by Append, Join, Insert or Prepend).
    Sequence& Join(const Tween& tween);
    /// Adds at `atTime` seconds; the timeline grows if needed.
    Sequence& Insert(float atTime, const Tween& tween);
    /// Adds at the start, moving everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    /// The sequence as a plain tween handle (to nest it in another sequence or keep it).
    operator Tween() const;

private:
    friend struct detail::HandleAccess;
    using TweenControl::TweenControl;
};

extern template class TweenControl<Tween>;
extern template class TweenControl<Sequence>;

}  // namespace tp
