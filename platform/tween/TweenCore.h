#pragma once
// Private to the tween layer: the state behind the handles, the sequence timeline and the
// per-world manager that steps them. Game code uses Tween.h and Tweens.h.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/tween/Tween.h"

namespace tp::detail {

class SequenceCore;
class TweenManager;

/// Runs a callback slot so that the callback may replace or clear its own slot safely.
inline void Fire(std::function<void()>& slot) {
    if (!slot) return;
    auto fn = std::move(slot);
    slot = nullptr;
    fn();
    if (!slot) slot = std::move(fn);
}

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0.0f;  // one loop
    float delay = 0.0f;
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool realTime = false;
    bool autoKill = true;
    float timeScale = 1.0f;
    Object* target = nullptr;
    std::shared_ptr<LifeToken> targetToken;
    std::string id;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    double position = 0.0;  // seconds since the start, delay included, at most TotalLength()
    int completedLoops = 0;
    bool active = true;     // false once killed
    bool playing = true;
    bool started = false;   // start values read
    bool complete = false;
    bool startPending = false;  // OnStart still owed
    bool immediate = false;     // a 0 s tween that already applied its end at creation
    bool targetLost = false;
    SequenceCore* parent = nullptr;
    int64_t createdFrame = -1;

    double LoopsLength() const {
        if (loops < 0) return duration > 0.0f ? std::numeric_limits<double>::infinity() : 0.0;
        return static_cast<double>(duration) * loops;
    }
    double TotalLength() const { return delay + LoopsLength(); }
    bool TargetAlive() const { return !targetToken || targetToken->alive; }

    /// Moves to `pos` seconds (delay included; below the delay shows the start state), applying
    /// values; with `callbacks`, start/update/step callbacks run. Completion is the caller's.
    void Seek(double pos, bool callbacks);
    /// One frame of a top-level tween.
    void Advance(double dt);
    /// Jumps to the end and completes (auto-kill included).
    void Finish(bool callbacks);
    /// Ends the tween; OnKill runs when `notify`.
    void Kill(bool notify);
    /// Called after a setting changed: keeps the 0 s rule right when settings follow creation.
    void SettingsChanged();
    /// Drops callbacks and value access (captured state) once nothing can run them any more.
    virtual void Release();
    /// Undoes the values of a tween that applied them at creation, before a sequence takes it.
    void Unapply();

    /// Whether the tween writes values, so that a 0 s one applies its end at once.
    virtual bool AppliesValues() const { return true; }
    /// Marks this tween and its children dead without callbacks.
    virtual void KillSilently();

protected:
    /// Reads start values (first time the tween starts).
    virtual void Startup() {}
    /// Shows loop `loop` at `local` seconds (0..duration).
    virtual void Render(int loop, double local, bool callbacks) = 0;
    /// Settings that shape the change (relative, rotation mode) were edited after Startup.
    virtual void Recompute() {}
    /// Runs at the end of each loop, before OnStepComplete.
    virtual void LoopEnded() {}

    /// Progress in [0, 1] of `local` within loop `loop`, reversed on the way back of a yoyo.
    /// A negative `local` is the state before the start.
    double Progress(int loop, double local) const {
        if (local < 0.0) return 0.0;
        double tn = duration > 0.0f ? local / duration : 1.0;
        if (loopType == LoopType::Yoyo && (loop & 1)) tn = 1.0 - tn;
        return tn;
    }
};

/// Timeline of children and callbacks.
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    struct Item {
        std::shared_ptr<TweenCore> tween;
        double start = 0.0;
        double length = 0.0;
    };
    struct Callback {
        double at = 0.0;
        std::function<void()> fn;
        bool fired = false;
    };
    std::vector<Item> items;
    std::vector<Callback> callbacks;
    double lastStart = 0.0;

    /// Checks that `child` may join; logs why not.
    bool Accepts(const std::shared_ptr<TweenCore>& child, const char* what);
    void Place(std::shared_ptr<TweenCore> child, double start);
    void AddCallback(double at, std::function<void()> fn);
    void Shift(double seconds);
    bool AppliesValues() const override { return false; }

    void Release() override;
    void KillSilently() override;

protected:
    void Startup() override;
    void Render(int loop, double local, bool callbacks) override;

private:
    struct Entry {
        double time;
        int item;      // index into items, or -1
        int callback;  // index into callbacks, or -1
    };
    double TimelinePos(int loop, double local) const;
    void RenderTimeline(double p, bool callbacks);
    void SeekChild(Item& item, double p, bool callbacks);
    void ResetCallbacks(double keepAt);

    std::vector<Entry> m_entries;
    int m_loop = -1;
    double m_pos = 0.0;
};

/// Delayed call: nothing to apply, runs its function at the end of each loop.
class CallCore : public TweenCore {
public:
    std::function<void()> call;
    bool AppliesValues() const override { return false; }
    void Release() override {
        TweenCore::Release();
        call = nullptr;
    }

protected:
    void Render(int, double, bool) override {}
    void LoopEnded() override { Fire(call); }
};

/// The tweens of one world, stepped by a frame system after Update.
class TweenManager : public World::ExtensionBase {
public:
    ~TweenManager() override;
    /// The manager of the current world (created on first use); nullptr without a world.
    static TweenManager* Current();

    /// Registers a new top-level tween; applies a 0 s tween's end value at once.
    void Add(const std::shared_ptr<TweenCore>& core);
    void Update();

    const std::vector<std::shared_ptr<TweenCore>>& All() const { return m_tweens; }
    size_t RunningCount() const;

private:
    void Attach(World& world);
    void Compact();

    World* m_world = nullptr;
    int m_system = 0;
    bool m_updating = false;
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
};

/// Builds handles around cores (handles keep their constructors private).
struct HandleAccess {
    static Tween MakeTween(std::shared_ptr<TweenCore> core) { return Tween(std::move(core)); }
    static Sequence MakeSequence(std::shared_ptr<SequenceCore> core) { return Sequence(std::move(core)); }
    template <class H>
    static const std::shared_ptr<TweenCore>& Core(const H& h) { return h.m_core; }
};

/// Registers `core` with the current world and wraps it; an empty handle (and a log line) without a world.
Tween Register(std::shared_ptr<TweenCore> core, const char* what);

}  // namespace tp::detail
