/*
 * Advances tweens frame by frame. A new core goes through Register into the current world's
 * TweenManager, which once a frame calls Advance on its active root tweens. Advance calls Seek,
 * which turns a position, counted with the delay, into a loop and a local time, renders them and
 * fires callbacks; Finish and Kill end the tween. Handles share the core with the manager and act
 * on it through TweenControl. A callback may kill its own tween, so `active` is tested again after
 * callbacks, and the manager's list is cleaned only once the pass is over.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/tween/TweenCore.h"

namespace tp {
namespace detail {

// ---------------------------------------------------------------------------------------------
// TweenCore

void TweenCore::Seek(double pos, bool callbacks) {
    // Seek only reports a vanished target through targetLost; Advance, Finish and Goto then kill
    // the tween.
    if (!TargetAlive()) {
        targetLost = true;
        return;
    }
    const double total = TotalLength();
    if (pos > total) pos = total;
    if (pos < delay) {
        // Before the start (a rewind): show the start state if values were ever applied.
        if (started) Render(0, -1.0, false);
        position = pos;
        completedLoops = 0;
        return;
    }
    if (!started) {
        started = true;
        // Kept apart from `started`, so that a tween first moved without callbacks, as by Goto,
        // still fires onStart at its first Seek with them.
        startPending = true;
        Startup();
    }
    if (callbacks && startPending) {
        startPending = false;
        Fire(onStart);
        if (!active) return;
    }

    const double t = pos - delay;
    int loop = 0;
    double local = 0.0;
    int done = 0;
    if (duration <= 0.0f) {
        // A zero duration cannot be divided by, so the loops are over at once: 3 loops give loop 2
        // with 3 done, and an endless tween counts as 1.
        const int n = loops < 0 ? 1 : loops;
        loop = n - 1;
        done = n;
    } else if (pos >= total) {
        // The end belongs to the last loop: 3 loops of 0.5 s end at loop 2, local 0.5, where the
        // division below would give loop 3, local 0.
        loop = loops - 1;
        local = duration;
        done = loops;
    } else {
        // With delay 1 and duration 2, position 6 gives t = 5, loop 2, local 1. The cap keeps the
        // cast within int, and the clamp absorbs rounding.
        const double n = std::floor(t / duration);
        loop = static_cast<int>(std::min(n, 1e9));
        local = std::clamp(t - n * duration, 0.0, static_cast<double>(duration));
        done = loop;
    }
    Render(loop, local, callbacks);
    position = pos;
    if (!active) return;

    // The new count is stored before the callbacks, which may read it. Loops passed without
    // callbacks are not reported later, and a move backwards reports none.
    const int before = completedLoops;
    completedLoops = done;
    if (!callbacks) return;
    Fire(onUpdate);
    // A huge step over an endless loop reports a bounded number of loop ends.
    for (int i = std::max(before, done - 64); i < done && active; ++i) {
        LoopEnded();
        if (active) Fire(onStepComplete);
    }
}

void TweenCore::Advance(double dt) {
    if (!active || !playing || complete) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    if (immediate) {
        // A 0 s tween applied its values when it was made; its callbacks are due now.
        immediate = false;
        if (startPending) {
            startPending = false;
            Fire(onStart);
        }
        if (active) Fire(onUpdate);
        if (active) Fire(onStepComplete);
        if (active) Finish(true);
        return;
    }
    const double total = TotalLength();
    const double step = dt * (timeScale > 0.0f ? timeScale : 0.0f);
    // Paused time moves nothing, but a tween already at its end, such as one of zero length, may
    // still finish.
    if (!(step > 0.0) && position < total) return;
    Seek(position + step, true);
    if (targetLost) {
        KillSilently();
        return;
    }
    if (active && position >= total) Finish(true);
}

void TweenCore::Finish(bool callbacks) {
    if (!active || complete) return;
    // After 7 completed loops this sets 8, which gives the tween a finite end to seek to.
    if (loops < 0) loops = completedLoops + 1;  // an endless tween ends with its current loop
    immediate = false;
    const double total = TotalLength();
    if (!started || position < total) Seek(total, callbacks);
    if (!active) return;
    if (targetLost) {
        KillSilently();
        return;
    }
    complete = true;
    playing = false;
    if (callbacks) Fire(onComplete);
    // Tested again because onComplete may have killed the tween or called Restart, which clears
    // `complete`. Children of a sequence stay, as it may rewind them.
    if (active && complete && autoKill && !parent) Kill(true);
}

void TweenCore::Kill(bool notify) {
    if (!active) return;
    // Inactive before onKill runs, so a Kill from within that callback does nothing.
    KillSilently();
    if (notify) Fire(onKill);
}

void TweenCore::KillSilently() {
    active = false;
    playing = false;
}

void TweenCore::Release() {
    // The functions may capture handles to this very tween, and the core would then keep itself
    // alive. Kill does not clear them, since it may be called from one of them.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void TweenCore::SettingsChanged() {
    // Only a 0 s tween already showing its end needs this: setters chained after its creation come
    // after the value was applied, so it is worked out and shown anew.
    if (!immediate || parent || !active) return;
    if (delay > 0.0f) {
        // It waits after all: put the values back; they are read again when the delay ends.
        Unapply();
        return;
    }
    Recompute();
    Seek(TotalLength(), false);
}

void TweenCore::Unapply() {
    // Local time -1 renders the start state. Clearing `started` makes the next Seek run Startup
    // afresh, unlike Restart, which leaves it set.
    if (started && TargetAlive()) Render(0, -1.0, false);
    started = false;
    startPending = false;
    immediate = false;
    position = 0.0;
    completedLoops = 0;
}

// ---------------------------------------------------------------------------------------------
// TweenManager

TweenManager::~TweenManager() {
    // The registered system captures `this`, so it must go first. Handles may outlive the manager,
    // so the cores are marked dead.
    if (m_world && m_system) m_world->RemoveSystem(m_system);
    for (auto& t : m_tweens) {
        t->KillSilently();
        t->Release();
    }
}

TweenManager* TweenManager::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    TweenManager& m = w->Extension<TweenManager>();
    if (!m.m_world) m.Attach(*w);
    return &m;
}

void TweenManager::Attach(World& world) {
    m_world = &world;
    m_system = world.AddSystem(World::Phase::AfterUpdate, [this] { Update(); });
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
    core->createdFrame = m_world->GetClock().frameCount;
    m_tweens.push_back(core);
    if (core->duration <= 0.0f && core->delay <= 0.0f && core->AppliesValues()) {
        // The 0 s rule: the end value is there at once, so that a tween made next starts from it.
        core->Seek(0.0, false);
        // Callbacks attached after creation still get their turn: this flag makes Advance fire
        // them in a later frame.
        core->immediate = !core->targetLost;
    }
}

void TweenManager::Update() {
    const World::Clock& c = m_world->GetClock();
    m_updating = true;
    // Tweens made during this pass (or earlier in this frame) wait for the next frame.
    const size_t n = m_tweens.size();
    // By index and up to the old size: a callback may add tweens and reallocate the vector, but
    // nothing is removed before Compact, so the raw pointer holds.
    for (size_t i = 0; i < n; ++i) {
        TweenCore* t = m_tweens[i].get();
        if (!t->active || t->parent || t->createdFrame == c.frameCount) continue;
        t->Advance(t->realTime ? c.unscaledDeltaTime : c.deltaTime);
    }
    m_updating = false;
    Compact();
}

void TweenManager::Compact() {
    // Partition keeps the rear elements whole, which the loop below needs; remove_if would leave
    // them unspecified.
    auto dead = std::partition(m_tweens.begin(), m_tweens.end(),
                               [](const std::shared_ptr<TweenCore>& t) { return t->active && !t->parent; });
    for (auto it = dead; it != m_tweens.end(); ++it)
        if (!(*it)->active) (*it)->Release();  // nested ones belong to their sequence now
    m_tweens.erase(dead, m_tweens.end());
}

// Includes paused tweens and finished ones kept by SetAutoKill(false), as both are still active.
size_t TweenManager::RunningCount() const {
    size_t n = 0;
    for (auto& t : m_tweens)
        if (t->active && !t->parent) ++n;
    return n;
}

Tween Register(std::shared_ptr<TweenCore> core, const char* what) {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        Log::Error(std::string("TWEEN: no world is running; ") + what + " ignored");
        return {};
    }
    m->Add(core);
    return HandleAccess::MakeTween(std::move(core));
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Handles

namespace {
// Control calls on a tween run by a sequence would fight the sequence's timeline.
bool Controllable(detail::TweenCore* c, const char* what) {
    if (!c || !c->active) return false;
    if (c->parent) {
        Log::Warning(std::string("TWEEN: ") + what + " ignored on a tween inside a sequence; control the sequence");
        return false;
    }
    return true;
}
// The sequence measured its children when they joined; their timing is fixed from then on.
bool TimingFixed(detail::TweenCore* c, const char* what) {
    if (!c->parent) return false;
    Log::Warning(std::string("TWEEN: ") + what +
                 " ignored on a tween inside a sequence; set it before adding the tween");
    return true;
}
}  // namespace

// Setters go through here, so on an empty or killed handle they do nothing and chaining goes on.
template <class Self>
detail::TweenCore* TweenControl<Self>::Live() const {
    return (m_core && m_core->active) ? m_core.get() : nullptr;
}

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease) {
    if (auto* c = Live()) {
        c->ease = ease;
        c->SettingsChanged();
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetEase(std::string_view easeName) {
    if (auto* c = Live()) return SetEase(EaseFromName(easeName, c->ease));
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    if (auto* c = Live()) {
        if (TimingFixed(c, "SetDelay")) return Me();
        // A 0 s tween has started too, yet can still take a delay, as SettingsChanged undoes its
        // value.
        if (c->started && !c->immediate) {
            Log::Warning("TWEEN: SetDelay ignored on a tween that has started");
            return Me();
        }
        c->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
        c->SettingsChanged();
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int count, LoopType type) {
    if (auto* c = Live()) {
        if (TimingFixed(c, "SetLoops")) return Me();
        // -5 becomes -1, which is endless; 0 becomes 1.
        c->loops = count < 0 ? -1 : std::max(count, 1);
        c->loopType = type;
        c->SettingsChanged();
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (auto* c = Live()) {
        c->relative = relative;
        c->SettingsChanged();
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool ignoreTimeScale) {
    if (auto* c = Live()) c->realTime = ignoreTimeScale;
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetTimeScale(float scale) {
    // 0 freezes the tween; a negative, infinite or NaN scale also becomes 0, so no tween runs
    // backwards.
    if (auto* c = Live()) c->timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (auto* c = Live()) c->autoKill = autoKill;
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(Object* target) {
    if (auto* c = Live()) {
        c->target = target;
        c->targetToken = target ? target->Token() : nullptr;
    }
    return Me();
}

template <class Self>
Self& TweenControl<Self>::SetId(std::string id) {
    if (auto* c = Live()) c->id = std::move(id);
    return Me();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> fn) {
    if (auto* c = Live()) c->onStart = std::move(fn);
    return Me();
}
template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> fn) {
    if (auto* c = Live()) c->onUpdate = std::move(fn);
    return Me();
}
template <class Self>
Self& TweenControl<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto* c = Live()) c->onStepComplete = std::move(fn);
    return Me();
}
template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> fn) {
    if (auto* c = Live()) c->onComplete = std::move(fn);
    return Me();
}
template <class Self>
Self& TweenControl<Self>::OnKill(std::function<void()> fn) {
    if (auto* c = Live()) c->onKill = std::move(fn);
    return Me();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    auto* c = Live();
    if (!Controllable(c, "Kill")) return;
    auto keep = m_core;  // callbacks may drop the caller's handle
    if (complete) c->Finish(true);
    // Does nothing if Finish has already killed the tween through autoKill, so onKill fires once.
    c->Kill(true);
}

template <class Self>
void TweenControl<Self>::Complete(bool withCallbacks) {
    auto* c = Live();
    if (!Controllable(c, "Complete")) return;
    auto keep = m_core;
    c->Finish(withCallbacks);
}

template <class Self>
void TweenControl<Self>::Pause() {
    if (auto* c = Live(); Controllable(c, "Pause")) c->playing = false;
}

template <class Self>
void TweenControl<Self>::Play() {
    if (auto* c = Live(); Controllable(c, "Play") && !c->complete) c->playing = true;
}

template <class Self>
void TweenControl<Self>::Restart() {
    auto* c = Live();
    if (!Controllable(c, "Restart")) return;
    auto keep = m_core;
    c->immediate = false;
    // A negative position, since 0 would already count as started when there is no delay. A
    // started tween keeps the start values it read.
    c->Seek(-1.0, false);
    c->position = 0.0;
    c->completedLoops = 0;
    c->complete = false;
    c->playing = true;
    // Shown from the start again: a 0 s tween applies its end at once, as when it was made.
    if (c->active && c->TotalLength() <= 0.0 && c->AppliesValues()) {
        c->Seek(0.0, false);
        c->immediate = true;
    }
}

template <class Self>
void TweenControl<Self>::Goto(float time, bool andPlay) {
    auto* c = Live();
    if (!Controllable(c, "Goto")) return;
    auto keep = m_core;
    c->immediate = false;
    c->complete = false;
    // `time` does not count the delay: with delay 1, Goto(0.5) seeks to 1.5. A negative time goes
    // to 0.
    const double pos = c->delay + std::max(0.0, static_cast<double>(time));
    c->Seek(std::min(pos, c->TotalLength()), false);
    if (!c->active) return;
    if (c->targetLost) {
        c->KillSilently();
        return;
    }
    // The Seek above was silent, but landing on the end still completes the tween and fires
    // onComplete.
    if (c->position >= c->TotalLength()) {
        c->Finish(true);
        return;
    }
    c->playing = andPlay;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return m_core && m_core->active;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    return m_core && m_core->active && m_core->playing && !m_core->complete;
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
    // Reads the core directly rather than through Live, so it still answers after an automatic
    // kill.
    return m_core && m_core->complete;
}

template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    if (!m_core) return 0.0f;
    const double t = std::max(0.0, m_core->position - m_core->delay);
    if (includeLoops) return static_cast<float>(t);
    if (m_core->duration <= 0.0f) return 0.0f;
    // At the end of 3 loops of 2 s, the remainder of 6 by 2 would be 0, not the full 2.
    if (m_core->complete || m_core->position >= m_core->TotalLength()) return m_core->duration;
    return static_cast<float>(std::fmod(t, static_cast<double>(m_core->duration)));
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    if (!m_core) return 0.0f;
    return static_cast<float>(includeLoops ? m_core->LoopsLength() : m_core->duration);
}

template <class Self>
float TweenControl<Self>::Delay() const {
    return m_core ? m_core->delay : 0.0f;
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    return m_core ? m_core->completedLoops : 0;
}

template <class Self>
Object* TweenControl<Self>::Target() const {
    return (m_core && m_core->target && m_core->TargetAlive()) ? m_core->target : nullptr;
}

template <class Self>
const std::string& TweenControl<Self>::Id() const {
    // A static, because the reference returned must outlive the call.
    static const std::string none;
    return m_core ? m_core->id : none;
}

// The members are defined in this .cpp, so other translation units can link only against these two
// instantiations; a new handle type needs its own line.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace tp
