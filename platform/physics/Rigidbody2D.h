#pragma once
/// A 2D physics body on a scene object; the colliders of the object and its children move with
/// it. Dynamic bodies are simulated and write their pose back to the transform after each step;
/// kinematic and static bodies follow their transform (a parent's motion included). Setting the
/// transform of a dynamic body teleports it and wakes it. The body exists while the component
/// is enabled on an active object; its settings are kept in between.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2Body;

namespace tp {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    /// Fields: "bodyType" (0 dynamic, 1 kinematic, 2 static), "isKinematic", "mass",
    /// "gravityScale", "drag", "angularDrag", "simulated", "fixedRotation", "velocity".
    void Fields(FieldReader& f) override;

    RigidbodyType2D BodyType() const { return m_type; }
    /// Switchable at run time; contacts that survive the switch raise no exit/enter.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_type == RigidbodyType2D::Kinematic; }
    /// True: kinematic; false: dynamic.
    void SetIsKinematic(bool kinematic);

    /// Kilograms, used as given (not derived from the shapes); at least 0.0001.
    float Mass() const { return m_mass; }
    void SetMass(float kg);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// Metres per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Linear and angular damping (Box2D's, per second).
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    /// Off: the body and its colliders leave the simulation and the queries (exit notices).
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    bool FixedRotation() const { return m_fixedRotation; }
    void SetFixedRotation(bool fixed);

    /// The body's pose (the transform's while the body is out of the world).
    Vec2 Position() const;
    float Rotation() const;
    /// Moves the body to `position` during the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    /// A force applied for the next step only: Δv = F·0.02/m (dynamic bodies).
    void AddForce(Vec2 force);
    /// An instant change of momentum: Δv = J/m (dynamic bodies).
    void AddImpulse(Vec2 impulse);
    void AddTorque(float torque);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();
    /// Colliders currently moving with this body.
    const std::vector<Collider2D*>& AttachedColliders() const { return m_colliders; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_simulated = true;
    bool m_fixedRotation = false;
    Vec2 m_velocity{};            // kept while the body is out of the world
    float m_angularVelocity = 0;  // radians per second

    // Physics bookkeeping, owned by PhysicsWorld.
    PhysicsWorld* m_physics = nullptr;
    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders;
    int m_index = -1;             // in PhysicsWorld's body list
    bool m_hasMoveTarget = false, m_hasMoveRotation = false;
    Vec2 m_moveTarget{};
    float m_moveRotation = 0.0f;  // radians
};

}  // namespace tp
