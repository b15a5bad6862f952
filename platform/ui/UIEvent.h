#pragma once
/// The listener list of interface widgets (a button's onClick, a toggle's onValueChanged), with the
/// names game code uses on them. Same semantics as tp::Event: adding twice calls twice, removing
/// takes one instance, raising works on a snapshot, handlers of destroyed objects are skipped.
#include <functional>

#include "platform/Event.h"

namespace tp::ui {

template <class... Args>
class UIEvent {
public:
    using HandlerId = typename Event<Args...>::HandlerId;

    HandlerId AddListener(std::function<void(Args...)> fn) { return m_event.Add(std::move(fn)); }
    template <class C>
    HandlerId AddListener(C* obj, void (C::*method)(Args...)) {
        return m_event.Add(obj, method);
    }
    void RemoveListener(HandlerId id) { m_event.Remove(id); }
    template <class C>
    void RemoveListener(C* obj, void (C::*method)(Args...)) {
        m_event.Remove(obj, method);
    }
    void RemoveAllListeners() { m_event.Clear(); }
    size_t ListenerCount() const { return m_event.Count(); }
    void Invoke(Args... args) const { m_event.Invoke(args...); }

private:
    Event<Args...> m_event;
};

}  // namespace tp::ui
