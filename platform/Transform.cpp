/*
 * Keeps each object's local pose, parent and ordered children, and works out world values by
 * walking up the parent chain on each call, with nothing cached. Setters of world values convert
 * to local ones through the parent. Changes to pose or order take a new number from a shared
 * counter, from which ChangeStamp tells whether the world pose may have moved. SetParent also
 * keeps the world's root list and the active state in step with the links.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {
namespace {
// One counter serves all transforms, so stamps from different objects can be compared and a newer
// change has the larger one.
uint64_t g_stampCounter = 1;
// An axis with zero scale gives 0 instead of a division by zero: (6, 4) by (2, 0) is (3, 0).
Vec2 SafeDivide(Vec2 v, Vec2 s) {
    return {s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f};
}
}  // namespace

void Transform::Touch() { m_stamp = ++g_stampCounter; }

// Moving a parent touches the parent alone; children see it here, since an own stamp of 5 under a
// parent stamped 9 gives 9.
uint64_t Transform::ChangeStamp() const {
    uint64_t s = m_stamp;
    for (const Transform* p = m_parent; p; p = p->m_parent) s = std::max(s, p->m_stamp);
    return s;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf follows the chain upwards; a cycle would make that walk, and the world pose
    // functions, run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("TRANSFORM: cannot parent '" + Name() + "' under its own child '" + parent->Name() + "'");
        return;
    }
    GameObject* go = GetGameObject();
    World* world = World::Current();
    // Active state and world pose depend on the old chain, so they are read before the links
    // change.
    bool wasActive = go->ActiveInHierarchy();
    Vec2 pos = Position();
    float rot = Rotation();
    Vec2 scale = LossyScale();

    Transform* oldParent = m_parent;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else if (world) {
        world->RemoveRoot(go);
    }
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else if (world) {
        world->AddRoot(go);
    }
    if (worldPositionStays) {
        // The new local pose is the old world pose as seen from the new parent: rotation 90 under
        // a parent at 30 becomes 60, scale 4 under 2 becomes 2.
        m_localScale = parent ? SafeDivide(scale, parent->LossyScale()) : scale;
        m_localRotation = parent ? rot - parent->Rotation() : rot;
        m_localPosition = parent ? parent->InverseTransformPoint(pos) : pos;
    }
    // A new stamp is needed even if the world pose was kept, because the new ancestors may carry
    // smaller stamps than the old ones.
    Touch();
    OnTransformParentChanged();
    bool nowActive = go->ActiveInHierarchy();
    // During a build nothing is activated here; EndBuild does that once the whole tree stands.
    if (world && !world->Building() && wasActive != nowActive) {
        if (nowActive)
            world->OnActivated(go);
        else
            world->OnDeactivated(go);
    }
    if (oldParent) oldParent->OnTransformChildrenChanged();
    if (m_parent) m_parent->OnTransformChildrenChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : m_children) {
        // Siblings may share a name: if the first match lacks the rest of the path, the next one
        // is tried.
        if (c->IsDestroyPending() || c->Name() != head) continue;
        if (slash == std::string::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        World* w = World::Current();
        if (!w) return 0;
        auto& roots = w->RootObjects();
        auto it = std::find(roots.begin(), roots.end(), GetGameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;  // root order is creation order
    auto& s = m_parent->m_children;
    int was = GetSiblingIndex();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the size is the last valid place: with three children, index 3
    // becomes 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    Touch();
    if (index != was) m_parent->OnTransformChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

// The transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->m_parent)
        if (p == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

void Transform::SetLocalPosition(Vec2 p) { m_localPosition = p; Touch(); }
void Transform::SetLocalRotation(float d) { m_localRotation = d; Touch(); }
void Transform::SetLocalScale(Vec2 s) { m_localScale = s; Touch(); }

Vec2 Transform::TransformPoint(Vec2 local) const {
    // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) becomes
    // (5, 2).
    Vec2 v = Vec2::Scale(local, m_localScale).Rotated(m_localRotation) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(v) : v;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 v = m_parent ? m_parent->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order, outermost parent first: (5, 2) goes to (0, 2), (2,
    // 0) and then (1, 0).
    return SafeDivide((v - m_localPosition).Rotated(-m_localRotation), m_localScale);
}

Vec2 Transform::TransformDirection(Vec2 local) const { return local.Rotated(Rotation()); }

Vec2 Transform::Position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::SetPosition(Vec2 world) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(world) : world;
    Touch();
}

float Transform::Rotation() const { return m_parent ? m_parent->Rotation() + m_localRotation : m_localRotation; }

void Transform::SetRotation(float degrees) {
    m_localRotation = m_parent ? degrees - m_parent->Rotation() : degrees;
    Touch();
}

Vec2 Transform::LossyScale() const {
    return m_parent ? Vec2::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
}

Vec2 Transform::Right() const { return Vec2(1, 0).Rotated(Rotation()); }
Vec2 Transform::Up() const { return Vec2(0, 1).Rotated(Rotation()); }

}  // namespace tp
