/*
 * Passes a component's enable changes and timed sequences on to the current World, and answers
 * queries through the owning object, with fallbacks when either is absent.
 */
#include "platform/Component.h"

#include "platform/CoroutineState.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const { return m_gameObject ? m_gameObject->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    // Stored first, so hooks the world runs already see the new value.
    m_enabled = enabled;
    if (World* w = World::Current()) w->OnComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_gameObject && m_gameObject->ActiveInHierarchy() && IsAlive();
}

CoroutineHandle Component::StartCoroutine(Task task) {
    World* w = World::Current();
    // With no world, the task is destroyed on return, its body unrun.
    if (!w || !task.Valid()) return {};
    return CoroutineHandle(w->StartCoroutine(this, std::move(task)));
}

void Component::StopCoroutine(CoroutineHandle& handle) {
    if (auto s = handle.State().lock())
        if (World* w = World::Current()) w->StopCoroutine(s);
    handle.Reset();
}

void Component::StopAllCoroutines() {
    if (World* w = World::Current()) w->StopCoroutines(this);
}

namespace {
// `fn` is taken by value: the coroutine frame keeps it through the wait, where a reference could
// dangle.
Task InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds(seconds);
    fn();
}
}  // namespace

CoroutineHandle Component::Invoke(std::function<void()> fn, float seconds) {
    return StartCoroutine(InvokeAfter(std::move(fn), seconds));
}

}  // namespace tp
