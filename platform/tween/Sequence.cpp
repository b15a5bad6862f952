// The sequence timeline: children and callbacks at fixed times, rendered from the sequence's
// own position, so that a chain of tweens and its loops keep exact timing whatever the frame rate.
#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/tween/TweenCore.h"

namespace tp {
namespace detail {

// Gate for Append, Join, Insert and Prepend; Place relies on it having passed. A killed sequence
// refuses silently, the other refusals are logged with `what` as the call's name.
bool SequenceCore::Accepts(const std::shared_ptr<TweenCore>& child, const char* what) {
    if (!active) return false;
    if (!child || !child->active) {
        Log::Warning(std::string("TWEEN: ") + what + " of an empty or killed tween ignored");
        return false;
    }
    if (child->parent) {
        Log::Error(std::string("TWEEN: ") + what + " ignored: the tween is already in a sequence");
        return false;
    }
    // Starts at this sequence itself and climbs to the outermost one: a cycle would make rendering
    // recurse without end.
    for (TweenCore* p = this; p; p = p->parent)
        if (p == child.get()) {
            Log::Error(std::string("TWEEN: ") + what + " ignored: a sequence cannot contain itself");
            return false;
        }
    if (started) {
        Log::Error(std::string("TWEEN: ") + what + " ignored: the sequence has already started");
        return false;
    }
    // A 0 s tween counts as started because it applied its end value when made; Place can undo
    // that, so it is let through.
    if (child->started && !child->immediate) {
        Log::Error(std::string("TWEEN: ") + what + " ignored: the tween is already playing");
        return false;
    }
    return true;
}

void SequenceCore::Place(std::shared_ptr<TweenCore> child, double start) {
    // The sequence decides when it starts: a 0 s tween gives back the end value it applied.
    if (child->immediate) child->Unapply();
    if (child->loops < 0) {
        Log::Warning("TWEEN: an endless tween inside a sequence plays once");
        child->loops = 1;
    }
    // From here the sequence drives the child: TweenManager::Update skips tweens with a parent and
    // Compact drops them from its list, so `items` must own it.
    child->parent = this;
    child->playing = true;
    const double length = child->TotalLength();
    items.push_back({std::move(child), start, length});
    m_entries.push_back({0.0, static_cast<int>(items.size()) - 1, -1});
    // The end only moves outwards: in a 2 s sequence, a 1 s child at 1.5 makes it 2.5 s, one at
    // 0.5 leaves it at 2 s.
    duration = static_cast<float>(std::max(static_cast<double>(duration), start + length));
    lastStart = start;
}

void SequenceCore::AddCallback(double at, std::function<void()> fn) {
    callbacks.push_back({at, std::move(fn), false});
    // The entry's time stays 0 until Startup fills it in, because Shift may still move the
    // callback.
    m_entries.push_back({0.0, -1, static_cast<int>(callbacks.size()) - 1});
    duration = static_cast<float>(std::max(static_cast<double>(duration), at));
}

void SequenceCore::Shift(double seconds) {
    for (auto& i : items) i.start += seconds;
    for (auto& c : callbacks) c.at += seconds;
    duration = static_cast<float>(duration + seconds);
    lastStart += seconds;
}

void SequenceCore::Release() {
    TweenCore::Release();
    for (auto& i : items) i.tween->Release();
    items.clear();
    callbacks.clear();
    m_entries.clear();
}

// The lists stay as they are, since the kill may come from a callback while RenderTimeline walks
// them; Release empties them later.
void SequenceCore::KillSilently() {
    TweenCore::KillSilently();
    for (auto& i : items) i.tween->KillSilently();
}

void SequenceCore::Startup() {
    // Time order; at equal times, the order in which things were added.
    for (auto& e : m_entries) e.time = e.item >= 0 ? items[e.item].start : callbacks[e.callback].at;
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    // Loop -1 marks a sequence not yet rendered, and -1.0 lies before every entry, so a callback
    // at 0 s is still ahead.
    m_loop = -1;
    m_pos = -1.0;
}

double SequenceCore::TimelinePos(int loop, double local) const {
    if (local < 0.0) return -1.0;  // before everything
    const double tn = Progress(loop, local);
    // Linear stays in double, so that children meet their start times exactly.
    const double eased = ease == Ease::Linear ? tn : static_cast<double>(EaseValue(ease, static_cast<float>(tn)));
    // The ease bends the whole timeline: in a 4 s sequence with InQuad, progress 0.5 gives 0.25
    // and thus position 1 s. Back and Elastic overshoot, hence the clamp.
    const double p = eased * duration;
    return std::clamp(p, 0.0, static_cast<double>(duration));
}

void SequenceCore::ResetCallbacks(double keepAt) {
    for (auto& c : callbacks) c.fired = (c.at == keepAt);
}

void SequenceCore::Render(int loop, double local, bool cb) {
    if (m_loop < 0) {
        m_loop = 0;
        m_pos = -1.0;
    }
    if (loop != m_loop) {
        if (loop > m_loop) {
            // Finish the loop in progress, so that its tweens end and its callbacks run.
            RenderTimeline(TimelinePos(m_loop, duration), cb);
            if (!active) return;
            // On a Yoyo loop, a callback at 4 s of a 4 s sequence has just run; kept as fired, it
            // does not run again as the way back begins.
            if (loopType == LoopType::Yoyo) {
                ResetCallbacks(m_pos);  // the turning point was just passed
            } else {
                // The next loop starts over, so a silent rewind first puts the children back to
                // their start states.
                RenderTimeline(-1.0, false);
                ResetCallbacks(-2.0);
            }
        } else {
            RenderTimeline(-1.0, false);
            ResetCallbacks(-2.0);
        }
        m_loop = loop;
    }
    RenderTimeline(TimelinePos(loop, local), cb);
}

void SequenceCore::RenderTimeline(double p, bool cb) {
    const bool forward = p >= m_pos;
    auto visit = [&](Entry& e) {
        if (e.item >= 0) {
            SeekChild(items[static_cast<size_t>(e.item)], p, cb);
            return;
        }
        Callback& c = callbacks[static_cast<size_t>(e.callback)];
        if (forward) {
            if (!c.fired && c.at <= p) {
                c.fired = true;
                if (cb) Fire(c.fn);
            }
        } else if (cb) {
            if (!c.fired && c.at >= p) {
                c.fired = true;
                Fire(c.fn);
            }
        } else if (c.at > p) {
            c.fired = false;  // rewound before it: it runs again on the way forward
        }
    };
    if (forward) {
        for (size_t i = 0; i < m_entries.size() && active; ++i) visit(m_entries[i]);
    } else {
        for (size_t i = m_entries.size(); i-- > 0 && active;) visit(m_entries[i]);
    }
    m_pos = p;
}

void SequenceCore::SeekChild(Item& item, double p, bool cb) {
    TweenCore& c = *item.tween;
    if (!c.active) return;
    const double rel = p - item.start;
    if (!c.started && rel < c.delay) return;  // not reached yet: start values are read later
    const double total = c.TotalLength();
    const double target = std::min(rel, total);
    auto state = [&](double x) { return x < c.delay ? -1.0 : x; };
    // Positions before the delay count as one state. A child already at its end is not rendered
    // again, so it cannot overwrite a later child that moves the same value.
    if (c.started && state(target) == state(c.position)) return;
    c.Seek(target, cb);
    if (!active || c.targetLost) return;
    if (target >= total) {
        // Completion goes around TweenCore::Finish: the child stays active, so that the next loop
        // or a rewind can move it again.
        if (!c.complete) {
            c.complete = true;
            if (cb) Fire(c.onComplete);
        }
    } else {
        c.complete = false;
    }
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Sequence handle

namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return static_cast<detail::SequenceCore*>(core.get());
}
double NonNegative(float seconds, const char* what) {
    if (std::isfinite(seconds) && seconds >= 0.0f) return seconds;
    Log::Warning(std::string("TWEEN: ") + what + " with a bad time (" + std::to_string(seconds) + "), using 0");
    return 0.0;
}
}  // namespace

// Starts at the current end, trailing intervals included: after a 1 s tween and
// AppendInterval(0.5), the next one starts at 1.5.
Sequence& Sequence::Append(const Tween& tween) {
    auto* s = AsSequence(m_core);
    const auto& child = detail::HandleAccess::Core(tween);
    if (s && s->Accepts(child, "Append")) s->Place(child, s->duration);
    return *this;
}

// Starts together with the child placed last; callbacks and appended intervals in between do not
// change lastStart.
Sequence& Sequence::Join(const Tween& tween) {
    auto* s = AsSequence(m_core);
    const auto& child = detail::HandleAccess::Core(tween);
    if (s && s->Accepts(child, "Join")) s->Place(child, s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    auto* s = AsSequence(m_core);
    const auto& child = detail::HandleAccess::Core(tween);
    if (s && s->Accepts(child, "Insert")) s->Place(child, NonNegative(atTime, "Insert"));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto* s = AsSequence(m_core);
    const auto& child = detail::HandleAccess::Core(tween);
    if (s && s->Accepts(child, "Prepend")) {
        if (child->immediate) child->Unapply();
        s->Shift(child->TotalLength());
        s->Place(child, 0.0);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = AsSequence(m_core);
    if (s && s->active && !s->started)
        s->duration = static_cast<float>(s->duration + NonNegative(seconds, "AppendInterval"));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* s = AsSequence(m_core);
    if (s && s->active && !s->started) s->Shift(NonNegative(seconds, "PrependInterval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto* s = AsSequence(m_core);
    // The present end is the time used, so callbacks appended in a row share one time and run in
    // the order of adding.
    if (s && s->active && !s->started) return InsertCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    auto* s = AsSequence(m_core);
    if (!s || !s->active) return *this;
    if (s->started) {
        Log::Error("TWEEN: InsertCallback ignored: the sequence has already started");
        return *this;
    }
    s->AddCallback(NonNegative(atTime, "InsertCallback"), std::move(fn));
    return *this;
}

Sequence::operator Tween() const { return detail::HandleAccess::MakeTween(m_core); }

}  // namespace tp
