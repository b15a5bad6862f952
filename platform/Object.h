#pragma once
/// Base of everything that lives in a scene (objects and components), and the weak handle
/// that game code keeps to them. A handle reads empty once its target has been destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace tp {

/// Shared between an object and every handle to it; `alive` drops when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the run, never reused.
    uint64_t InstanceId() const { return m_instanceId; }
    /// False once destroyed (the destruction itself is deferred to the end of the frame).
    bool IsAlive() const { return m_token->alive; }
    /// True between Destroy() and the end-of-frame flush.
    bool IsDestroyPending() const { return m_destroyPending; }
    const std::shared_ptr<LifeToken>& Token() const { return m_token; }

protected:
    void MarkDead() { m_token->alive = false; }
    bool m_destroyPending = false;

private:
    friend class World;
    friend class GameObject;
    std::shared_ptr<LifeToken> m_token;
    uint64_t m_instanceId;
};

/// Weak handle to a scene object or component. Cheap to copy; `Get()` returns nullptr once the
/// target is destroyed (after the end-of-frame flush), never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        if (U* p = o.Get()) Reset(p);
    }

    T* Get() const { return (m_ptr && m_token && m_token->alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset(T* p = nullptr) {
        m_ptr = p;
        m_token = p ? static_cast<const Object*>(p)->Token() : nullptr;
    }
    /// Dynamic cast to another scene type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_token;
};

}  // namespace tp
