#pragma once
/// Base of the 2D colliders (box, circle, polygon, edge) and the data of contact notices.
/// A collider sits on the nearest Rigidbody2D of its object or a parent; without one it is a
/// static collider. It takes part in the physics while it is enabled on an active object, from
/// its OnEnable on (queries see it before the first step).
///
/// Contact notices (Component::OnTriggerEnter2D ... OnCollisionExit2D) are buffered during the
/// fixed step and dispatched after it, to every component (disabled ones too) of both colliders'
/// objects and of the objects owning their rigidbodies. A trigger pair meets unless both sides are
/// static; a solid pair only when one body is dynamic. Stays come each step while either body is
/// awake (every step for pairs of two non-dynamic bodies). Taking a collider out of the world
/// (disable, deactivate, destroy, simulated off) raises the exits of its open pairs at once; a
/// notice whose collider left meanwhile is skipped. Handlers may change anything but the step.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;
class b2Fixture;

namespace tp {

class GameObject;
class Rigidbody2D;
class ShapeBuilder;
class PhysicsWorld;

/// One point of a solid contact, in world space.
struct ContactPoint2D {
    Vec2 point;
    /// Unit normal pointing from the other collider toward the receiver's collider.
    Vec2 normal;
    /// Negative when the shapes overlap.
    float separation = 0.0f;
};

/// What a collision notice tells the receiver. A plain value: safe to copy and keep.
struct Collision2D {
    static constexpr int MaxContacts = 4;
    /// The other object's collider, its body (null for a static collider) and its object.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// The receiver's own collider in this contact.
    Collider2D* ownCollider = nullptr;
    /// The other body's velocity minus the receiver's (at first touch for an enter notice).
    Vec2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, MaxContacts> contacts{};

    Transform* GetTransform() const;
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    /// Fields: "isTrigger", "offset", "friction", "bounciness".
    void Fields(FieldReader& f) override;

    bool IsTrigger() const { return m_isTrigger; }
    /// Switching while touching something gives an exit of the old kind and an enter of the
    /// new kind after the next step.
    void SetIsTrigger(bool trigger);
    Vec2 Offset() const { return m_offset; }
    void SetOffset(Vec2 offset);
    float Friction() const { return m_friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    /// The body this collider moves with (null for a static collider or one out of the world).
    Rigidbody2D* AttachedRigidbody() const { return m_rigidbody; }
    /// True while its shapes are in the physics world (enabled, active, body simulated).
    bool InWorld() const;

    /// World-space box around the shapes; an empty box at the object's position while the
    /// collider has no shapes.
    Rect Bounds() const;
    /// Whether a world point lies inside one of the shapes (edges contain no point).
    bool OverlapPoint(Vec2 point) const;
    /// Every other collider whose shapes overlap this one's (triggers included, colliders of
    /// the same body excluded), ordered by instance id.
    std::vector<Collider2D*> OverlapColliders(uint32_t layerMask = 0xFFFFFFFFu) const;
    /// Whether a contact notice pair with `other` is open (entered and not yet exited).
    bool IsTouching(const Collider2D* other) const;

    /// Conveniences over the collider's object, as contact handlers read them.
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;
    int Layer() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// Adds this collider's shapes to `b`; called whenever the shapes are (re)built.
    virtual void BuildShapes(ShapeBuilder& b) const = 0;
    /// Subclasses call this after a geometry setter: the shapes are rebuilt at once.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool m_isTrigger = false;
    Vec2 m_offset{};
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;

    // Physics bookkeeping, owned by PhysicsWorld.
    PhysicsWorld* m_physics = nullptr;
    Rigidbody2D* m_rigidbody = nullptr;
    b2Body* m_body = nullptr;        // the rigidbody's body, or m_ownBody
    b2Body* m_ownBody = nullptr;     // static body of a collider without a rigidbody
    std::vector<b2Fixture*> m_fixtures;
    std::vector<uint32_t> m_pairs;   // contact pairs this collider is in
    uint32_t m_slot = 0xFFFFFFFFu;   // notice validity slot
    int m_looseIndex = -1;           // index in PhysicsWorld's list of colliders checked on their own
    uint64_t m_seenStamp = 0;
    Vec2 m_builtScale{};
    Vec2 m_builtRelPos{};
    float m_builtRelRot = 0.0f;
    int m_layer = 0;
    bool m_overlapQueued = false;
    bool m_warned = false;
};

}  // namespace tp
