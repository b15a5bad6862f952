/*
 * Manages an object's components, its active flag and its place in the transform tree, and reports
 * changes to the current World. The object owns its components, with the transform in slot 0 and
 * m_transform pointing at it. AddComponentByName looks up a type and hands the new component to
 * Attach, which registers it with the World if there is one. While the World or the object is
 * being built, activation notices are not sent from here.
 */
#include "platform/GameObject.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    m_transform = t.get();
    t->m_gameObject = this;
    t->m_typeName = "Transform";
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components die with their object; their handles read empty from here on.
    for (auto& c : m_components) c->MarkDead();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GAMEOBJECT: layer " + std::to_string(layer) + " out of range on '" + m_name + "'");
        return;
    }
    m_layer = layer;
    m_transform->Touch();
}

// The walk starts at the object itself and stops at the first one switched off, so one inactive
// ancestor is enough for false.
bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = m_transform; t; t = t->Parent())
        if (!t->GetGameObject()->m_activeSelf) return false;
    return true;
}

GameObject* GameObject::Parent() const {
    Transform* p = m_transform->Parent();
    return p ? p->GetGameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent the flag changes but the object's effective state does not, so the
    // World is not told.
    bool parentActive = !Parent() || Parent()->ActiveInHierarchy();
    m_activeSelf = active;
    m_transform->Touch();
    if (Transform* p = m_transform->Parent()) p->OnTransformChildrenChanged();
    World* w = World::Current();
    if (!w || !parentActive || w->Building() || m_building) return;
    if (active)
        w->OnActivated(this);
    else
        w->OnDeactivated(this);
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    auto* t = dynamic_cast<Transform*>(transform.get());
    // Children would keep pointing at the old transform as their parent, so a transform that has
    // any is refused.
    if (!t || !m_transform->Children().empty()) {
        Log::Error("GAMEOBJECT: cannot replace the transform of '" + m_name + "'");
        return;
    }
    Transform* old = m_transform;
    t->m_gameObject = this;
    t->m_tick = {};
    t->m_typeName = t->m_typeName.empty() ? "RectTransform" : t->m_typeName;
    t->m_parent = old->m_parent;
    t->m_localPosition = old->m_localPosition;
    t->m_localRotation = old->m_localRotation;
    t->m_localScale = old->m_localScale;
    // The new transform takes the old one's place in the list, which keeps the order of siblings.
    if (Transform* p = old->m_parent)
        for (auto& c : p->m_children)
            if (c == old) c = t;
    old->m_parent = nullptr;
    old->MarkDead();
    // The old transform is moved out before its slot is overwritten; assigning first would destroy
    // it instead of retiring it.
    m_retired.push_back(std::move(m_components[0]));
    m_components[0] = std::move(transform);
    m_transform = t;
    if (Transform* p = t->m_parent) p->OnTransformChildrenChanged();
    if (World* w = World::Current()) {
        w->RegisterComponent(t);
        w->NoteDeadComponent();
    }
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    const ComponentRegistry::Entry* e = ComponentRegistry::Find(typeName);
    if (!e) {
        Log::Error("GAMEOBJECT: unknown component type '" + typeName + "' for '" + m_name + "'");
        return nullptr;
    }
    return Attach(e->create(), e->flags, typeName);
}

namespace {
uint64_t& ContactEpoch() {
    static uint64_t epoch = 1;
    return epoch;
}
}  // namespace

uint64_t GameObject::ContactMaskEpoch() { return ContactEpoch(); }

Component* GameObject::Attach(std::unique_ptr<Component> c, Component::TickFlags flags, const std::string& typeName) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    raw->m_tick = flags;
    // The epoch rises only when a new bit appears: with mask 1, adding 1 changes nothing, while
    // adding 2 gives 3 and a new epoch.
    if ((m_contactMask | flags.contacts) != m_contactMask) {
        m_contactMask |= flags.contacts;
        ++ContactEpoch();
    }
    if (!typeName.empty()) raw->m_typeName = typeName;
    m_components.push_back(std::move(c));
    if (World* w = World::Current()) {
        w->RegisterComponent(raw);
        if (!w->Building() && !m_building && ActiveInHierarchy()) w->OnComponentEnabledChanged(raw);
    }
    return raw;
}

}  // namespace tp
