#pragma once
/// Multicast event with the semantics the game's code was designed around (C# delegates):
/// adding a handler twice calls it twice, removing takes away one instance (the latest),
/// raising works on a snapshot so handlers may add or remove handlers (themselves included)
/// while it runs. Member handlers of scene objects are skipped once their owner is destroyed.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"

namespace tp {

template <class... Args>
class Event {
public:
    using HandlerId = uint64_t;
    using Function = std::function<void(Args...)>;

    Event() = default;
    // Copying an event would copy its subscribers; a publisher never wants that.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds an anonymous handler; keep the id to remove it.
    HandlerId Add(Function fn) { return Push(std::move(fn), Key{}, nullptr); }

    /// Adds a member handler; `Remove(obj, method)` takes it away again.
    template <class C>
    HandlerId Add(C* obj, void (C::*method)(Args...)) {
        std::shared_ptr<LifeToken> owner;
        if constexpr (std::is_base_of_v<Object, C>) owner = static_cast<Object*>(obj)->Token();
        return Push([obj, method](Args... a) { (obj->*method)(a...); }, MakeKey(obj, method), std::move(owner));
    }

    /// Adds a free function handler; `Remove(fn)` takes it away again.
    HandlerId Add(void (*fn)(Args...)) { return Push(fn, MakeKey(static_cast<void*>(nullptr), fn), nullptr); }

    /// Removes the handler with this id (no-op when absent).
    void Remove(HandlerId id) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it)
            if ((*it)->id == id) {
                m_handlers.erase(it);
                return;
            }
    }
    /// Removes the most recently added instance of this member handler.
    template <class C>
    void Remove(C* obj, void (C::*method)(Args...)) { RemoveKey(MakeKey(obj, method)); }
    void Remove(void (*fn)(Args...)) { RemoveKey(MakeKey(static_cast<void*>(nullptr), fn)); }

    bool HasSubscribers() const { return !m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }
    void Clear() { m_handlers.clear(); }

    /// Calls every handler present when the raise began, in the order they were added.
    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        auto snapshot = m_handlers;
        for (auto& h : snapshot) {
            if (h->owner && !h->owner->alive) continue;
            h->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<unsigned char, 32>;
    struct Handler {
        HandlerId id;
        Function fn;
        Key key;
        std::shared_ptr<LifeToken> owner;
    };

    template <class P, class M>
    static Key MakeKey(P* obj, M method) {
        static_assert(sizeof(M) + sizeof(void*) <= sizeof(Key), "handler key too large");
        Key k{};
        k[0] = 1;  // marks a keyed handler; anonymous ones have an all-zero key and never match
        const void* p = obj;
        std::memcpy(k.data() + 1, &p, sizeof(p));
        std::memcpy(k.data() + 1 + sizeof(p), &method, sizeof(M));
        return k;
    }
    HandlerId Push(Function fn, Key key, std::shared_ptr<LifeToken> owner) {
        HandlerId id = ++m_nextId;
        m_handlers.push_back(std::make_shared<Handler>(Handler{id, std::move(fn), key, std::move(owner)}));
        return id;
    }
    void RemoveKey(const Key& key) {
        for (auto it = m_handlers.rbegin(); it != m_handlers.rend(); ++it)
            if ((*it)->key == key) {
                m_handlers.erase(std::next(it).base());
                return;
            }
    }

    std::vector<std::shared_ptr<Handler>> m_handlers;
    HandlerId m_nextId = 0;
};

}  // namespace tp
