#pragma once
/// A scene object: a name, a tag, a layer, an active flag, a Transform and its components.
/// Objects are created by the World (scenes, templates, `World::CreateObject`) and owned by it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace tp {

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const;
    /// Activating runs Awake (first time) and OnEnable on the subtree's components; deactivating
    /// runs OnDisable and stops their sequences.
    void SetActive(bool active);

    Transform* GetTransform() const { return m_transform; }
    GameObject* Parent() const;

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform->Children())
            if (auto* t = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (includeInactive || go->ActiveInHierarchy())
                if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }

    /// Adds a component at run time; Awake/OnEnable run at once when the object is active.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c), TickFlagsOf<T>(), "");
        return raw;
    }
    /// Adds a registered component by type name (nullptr and a log line when unknown).
    Component* AddComponentByName(const std::string& typeName);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// Swaps the plain Transform for a subclass (interface rectangles); only on a fresh object
    /// without children, as the scene loader does.
    void ReplaceTransform(std::unique_ptr<Component> transform);

    /// Whether the object (a root) survives scene loads.
    bool KeepAcrossLoads() const { return m_keep; }
    /// The contact notices some component of the object has overridden (TickFlags bits); it only
    /// grows, so a clear bit means nobody here hears that notice.
    uint8_t ContactMask() const { return m_contactMask; }
    /// Grows whenever some object's contact mask gains a bit (caches of masks compare against it).
    static uint64_t ContactMaskEpoch();

private:
    friend class World;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : m_components)
            if (!c->IsDestroyPending())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : m_transform->Children())
            child->GetGameObject()->CollectInChildren(out, includeInactive);
    }
    Component* Attach(std::unique_ptr<Component> c, Component::TickFlags flags, const std::string& typeName);

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_keep = false;
    bool m_building = false;  // inside a scene/template build: lifecycle hooks wait until it ends
    uint8_t m_contactMask = 0;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<Component>> m_retired;  // replaced transforms, freed with the object
};

template <class T>
T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace tp
