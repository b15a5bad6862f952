#pragma once
/// Base of every behaviour attached to a scene object. The engine calls the hooks below in a
/// fixed order (see World.h). Only components that override Update/LateUpdate/FixedUpdate are
/// visited for them each frame.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace tp {

class GameObject;
class Transform;
class FieldReader;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    /// The type name this component was registered under ("" for unregistered types).
    const std::string& TypeName() const { return m_typeName; }
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    /// Runs OnEnable/OnDisable at once when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    /// Runs a timed sequence owned by this component; it stops when the component is destroyed
    /// or its object deactivated. Returns a handle for StopCoroutine.
    CoroutineHandle StartCoroutine(Task task);
    void StopCoroutine(CoroutineHandle& handle);
    void StopAllCoroutines();
    /// Calls `fn` after `seconds` of game time, as a sequence of this component.
    CoroutineHandle Invoke(std::function<void()> fn, float seconds);

    /// Declares the data fields read from scene and template files.
    virtual void Fields(FieldReader&) {}

    // Lifecycle hooks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}

    // Contact notices, dispatched after each physics step.
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    /// Which frame hooks and contact notices a type overrides; filled by the factory (AddComponent /
    /// registry). `contacts` holds one bit per notice: trigger enter, stay, exit, then collision
    /// enter, stay, exit (bit 0 first); physics queues a notice only for components with its bit.
    struct TickFlags {
        bool update = false, lateUpdate = false, fixedUpdate = false;
        uint8_t contacts = 0;
    };
    /// Whether this component's type overrides the contact notice of that bit (see TickFlags).
    bool HearsContact(int notice) const { return (m_tick.contacts >> notice) & 1u; }
    bool HearsContactAny() const { return m_tick.contacts != 0; }

    /// Asks the world to tell its enable listener when this component's OnEnable or OnDisable runs
    /// (the interface layout asks it for its controllers).
    void ReportEnabledChanges() { m_reportEnabled = true; }

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
    std::string m_typeName;
    TickFlags m_tick;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable is still owed
    bool m_started = false;
    bool m_startQueued = false;
    bool m_reportEnabled = false;
};

/// Tells, at compile time, which frame hooks T overrides.
template <class T>
Component::TickFlags TickFlagsOf() {
    Component::TickFlags f;
    f.update = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    f.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    f.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    const bool hooks[6] = {
        !std::is_same_v<decltype(&T::OnTriggerEnter2D), void (Component::*)(Collider2D*)>,
        !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D*)>,
        !std::is_same_v<decltype(&T::OnTriggerExit2D), void (Component::*)(Collider2D*)>,
        !std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>,
        !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)>,
        !std::is_same_v<decltype(&T::OnCollisionExit2D), void (Component::*)(const Collision2D&)>};
    for (int i = 0; i < 6; ++i)
        if (hooks[i]) f.contacts |= static_cast<uint8_t>(1u << i);
    return f;
}

}  // namespace tp
