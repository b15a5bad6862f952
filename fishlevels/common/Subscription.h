#pragma once
/// One member handler of a level processor on an event of another scene object: added at most
/// once however often the level asks for it, removed by Stop or when the holder goes away, and
/// never touched once the publisher is destroyed.
#include <memory>

#include "platform/Event.h"
#include "platform/Object.h"

namespace tp {

template <class... Args>
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Stop(); }

    /// Subscribes `method` of `obj` to `event`, owned by `publisher` (nothing without one). A
    /// subscription to another event is stopped first.
    template <class C>
    void Start(const Object* publisher, Event<Args...>& event, C* obj, void (C::*method)(Args...)) {
        if (!publisher) return;
        if (Active() && m_event == &event) return;
        Stop();
        m_publisher = publisher->Token();
        m_event = &event;
        m_id = event.Add(obj, method);
    }
    void Stop() {
        if (Active()) m_event->Remove(m_id);
        m_event = nullptr;
        m_publisher.reset();
    }
    bool Active() const { return m_event && m_publisher && m_publisher->alive; }

private:
    std::shared_ptr<LifeToken> m_publisher;
    Event<Args...>* m_event = nullptr;
    typename Event<Args...>::HandlerId m_id = 0;
};

}  // namespace tp
