/*
 * Plays named controller states on a fixed set of layers, switching child objects on and off and
 * firing events as time passes. Play and Stop only set up layer data; the ticker then calls
 * Advance, which moves each playing layer, applies its active keys and walks the events crossed.
 * Handlers and enable hooks can call back into this class at many points, so the code compares a
 * generation counter after such calls and stops using a state that may have been replaced.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/AnimationTicker.h"
#include "platform/anim/ClipTimeline.h"

namespace tp {

TP_REGISTER_COMPONENT(Animator);

namespace {
// CurrentStateName returns this by reference, so it has to outlive the call.
const std::string kNone;
}

void Animator::Fields(FieldReader& f) {
    f("controller", m_controller);
    f("speed", m_speed, Range{-100.0f, 100.0f});
    if (m_speed < 0.0f) m_speed = 0.0f;
}

void Animator::OnEnable() {
    if (auto* t = anim::AnimationTicker::Current()) anim::AnimationTicker::Add(t->animators, this);
    // The default state starts only if layer 0 is empty. A state kept through a disable therefore
    // resumes at its old time when enabled again.
    if (m_controller && !m_layers[0].state && !m_controller->defaultState.empty())
        Play(m_controller->defaultState);
}

void Animator::OnDisable() {
    if (auto* t = anim::AnimationTicker::Current()) anim::AnimationTicker::Remove(t->animators, this);
}

void Animator::OnDestroy() { OnDisable(); }

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    // Layers point at states found in the previous controller, so they are cleared with it.
    // Nothing plays afterwards until Play or the next OnEnable.
    Stop();
}

// Negative indices mean layer 0; an index past the last layer gives null, which callers must
// check.
Animator::Layer* Animator::LayerAt(int layer) {
    if (layer < 0) layer = 0;
    return layer < kMaxLayers ? &m_layers[static_cast<size_t>(layer)] : nullptr;
}

const Animator::Layer* Animator::LayerAt(int layer) const { return const_cast<Animator*>(this)->LayerAt(layer); }

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    Layer* l = LayerAt(layer);
    const std::string& who = GetGameObject() ? GetGameObject()->Name() : kNone;
    if (!l) {
        Log::Warning("ANIMATOR: '" + who + "': no layer " + std::to_string(layer) + " (ignored)");
        return;
    }
    if (!m_controller) {
        Log::Warning("ANIMATOR: '" + who + "' has no controller; cannot play '" + stateName + "'");
        return;
    }
    const AnimatorState* s = m_controller->FindState(stateName);
    if (!s) {
        Log::Warning("ANIMATOR: '" + who + "': unknown state '" + stateName + "' (ignored)");
        return;
    }
    float nt = std::max(normalizedTime, 0.0f);
    // For a state of length 2, a start at 1.5 becomes time 3 when looping, but is cut to 1 and so
    // time 2 when not.
    if (!s->loop) nt = std::min(nt, 1.0f);
    l->state = s;
    l->eventTimes = s->EventTimes();
    l->time = static_cast<double>(nt) * s->length;
    l->fresh = true;
    // If this frame's tick is still ahead, the first advance must not add the frame's delta, which
    // passed before the play began.
    l->holdFirst = anim::AnimationTicker::NextTickIsThisFrame();
    ++m_generation;
}

void Animator::Stop() {
    for (Layer& l : m_layers) l = Layer{};
    ++m_generation;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->state ? l->state->name : kNone;
}

bool Animator::IsInState(const std::string& stateName, int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->state && l->state->name == stateName;
}

float Animator::NormalizedTime(int layer) const {
    const Layer* l = LayerAt(layer);
    if (!l || !l->state) return 0.0f;
    // A state without length reads as finished, which also avoids dividing by zero.
    if (l->state->length <= 0.0f) return 1.0f;
    // Time is not wrapped for loops: length 2 at time 4.5 gives 2.25, a quarter into the third
    // pass.
    return static_cast<float>(l->time / l->state->length);
}

float Animator::CurrentStateLength(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->state ? l->state->length : 0.0f;
}

bool Animator::HasState(const std::string& stateName) const {
    return m_controller && m_controller->FindState(stateName);
}

bool Animator::IsPlaying(int layer) const {
    const Layer* l = LayerAt(layer);
    return l && l->state;
}

void Animator::SetSpeed(float speed) { m_speed = std::max(speed, 0.0f); }

void Animator::Advance(float seconds) {
    if (!m_controller) return;
    auto keep = m_controller;  // a handler may swap the controller while we walk its states
    // Computed once for all layers, so a speed changed by a handler takes effect at the next
    // advance.
    double step = static_cast<double>(std::max(seconds, 0.0f)) * m_speed;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (!IsAlive() || IsDestroyPending()) return;
        if (m_layers[i].state) AdvanceLayer(i, step);
    }
}

void Animator::AdvanceLayer(size_t index, double seconds) {
    Layer& l = m_layers[index];
    const AnimatorState& st = *l.state;
    // Play and Stop raise this one counter for whichever layer they touch, so a changed value
    // means the state held here may be stale.
    const uint64_t gen = m_generation;
    const double from = l.time;
    // A held play started at 0 goes from 0 to 0 on its first advance, showing the opening pose,
    // and moves by the full step on the next.
    const double to = from + ((l.fresh && l.holdFirst) ? 0.0 : seconds);
    // Set for the first advance alone, so an event exactly at the start time is included once.
    const bool includeFrom = l.fresh;
    l.fresh = false;
    l.holdFirst = false;
    l.time = to;
    auto unchanged = [&] { return gen == m_generation && IsAlive() && !IsDestroyPending(); };

    // Pose first, so handlers see the children as they are at the new time.
    ApplyActiveKeys(st, anim::ClipTimeAt(st.length, st.loop, to));
    if (!unchanged() || st.events.empty()) return;
    std::vector<float> times = l.eventTimes;  // Play inside a handler replaces the layer's list
    anim::WalkClipTime(
        st.length, st.loop, times, from, to, includeFrom,
        [&](size_t k) {
            // The index comes from the list of times, so EventTimes() must keep the order of the
            // state's events.
            FireEvent(st, st.events[k]);
            return unchanged();
        },
        [] { return true; });
}

void Animator::ApplyActiveKeys(const AnimatorState& state, double clipTime) {
    const uint64_t gen = m_generation;
    for (const auto& [path, keys] : state.activeKeys) {
        // Before its first key a child already takes that key's value. With on at 0.5 and off at
        // 1, time 0.2 gives on and time 1 gives off. Keys must be non-empty and in time order,
        // since the loop stops at the first later one.
        bool value = keys.front().active;
        for (const ActiveKey& k : keys)
            if (k.time <= clipTime + 1e-6)
                value = k.active;
            else
                break;
        Transform* child = GetTransform()->Find(path);
        if (!child) {
            // The insert succeeds once per path, so a missing child is logged once and not every
            // frame; the prefix keeps paths apart from method names.
            if (m_warned.insert("child:" + path).second)
                Log::Warning("ANIMATOR: '" + GetGameObject()->Name() + "' state '" + state.name + "': no child '" +
                             path + "'");
            continue;
        }
        GameObject* go = child->GetGameObject();
        if (go->ActiveSelf() != value) go->SetActive(value);
        if (gen != m_generation || !IsAlive()) return;  // an OnEnable/OnDisable hook played another state
    }
}

void Animator::FireEvent(const AnimatorState& state, const AnimatorEvent& e) {
    // Copies: a handler may replace the controller that owns `e`.
    std::string method = e.method, argument = e.argument, stateName = state.name;
    int ran = AnimationEvents::Send(GetGameObject(), method, argument);
    if (ran == 0 && m_warned.insert("method:" + method).second)
        Log::Warning("ANIMATOR: '" + GetGameObject()->Name() + "' state '" + stateName + "': no component handles '" +
                     method + "'");
}

}  // namespace tp
