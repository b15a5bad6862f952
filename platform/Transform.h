#pragma once
/// Position, Z rotation (degrees, counter-clockwise) and scale of an object, relative to its
/// parent; children are ordered (sibling index). Every object has exactly one.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Transform : public Component {
public:
    Transform* Parent() const { return m_parent; }
    /// Reparents; with worldPositionStays the world pose is kept, else the local pose is.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    /// Finds a child by name, or by a path of names separated by '/'.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    Vec2 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec2 p);
    float LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec2 s);

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    /// World Z rotation in degrees (the parent's plus the local one), not normalised.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Approximate world scale (product of the chain's scales).
    Vec2 LossyScale() const;

    void Translate(Vec2 delta) { SetPosition(Position() + delta); }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    Vec2 TransformDirection(Vec2 local) const;
    /// The object's X axis in world space (rotation only).
    Vec2 Right() const;
    Vec2 Up() const;

    /// Bumped whenever this transform or an ancestor changes; physics uses it to sync bodies.
    uint64_t ChangeStamp() const;

protected:
    virtual void OnTransformParentChanged() {}
    /// A child was added, removed, reordered, activated, deactivated or marked for destruction.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class World;
    void Touch();
    Vec2 m_localPosition{};
    float m_localRotation = 0.0f;
    Vec2 m_localScale{1.0f, 1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    uint64_t m_stamp = 1;
};

}  // namespace tp
