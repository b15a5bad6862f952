/*
 * Keeps a rigid body's settings in members and mirrors them to a Box2D body while one exists.
 * Setters store the value first and then pass it on, either straight to m_body or through
 * m_physics for type, mass and simulation changes. Getters for motion and pose prefer the live
 * body and fall back to stored values or the transform. OnEnable asks the physics world for a
 * body; OnDisable, OnDestroy and the destructor give it up.
 */
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {

TP_REGISTER_COMPONENT(Rigidbody2D);

namespace {
constexpr float kMinMass = 0.0001f;
}

Rigidbody2D::Rigidbody2D() = default;

// Covers destruction without a prior OnDestroy, which clears m_physics and so makes this a no-op.
Rigidbody2D::~Rigidbody2D() {
    if (m_physics) m_physics->RemoveBody(this);
}

// Writes members only and pushes nothing to a live body. Type and mass are read into locals so
// that a rejected value leaves the old one in place.
void Rigidbody2D::Fields(FieldReader& f) {
    RigidbodyType2D type = m_type;
    f("bodyType", type);
    if (type == RigidbodyType2D::Dynamic || type == RigidbodyType2D::Kinematic || type == RigidbodyType2D::Static)
        m_type = type;
    else
        f.Error("bodyType must be 0 (dynamic), 1 (kinematic) or 2 (static)");
    // When present, this overrides bodyType: false selects Dynamic even if bodyType was 2.
    if (f.Has("isKinematic")) {
        bool kinematic = m_type == RigidbodyType2D::Kinematic;
        f("isKinematic", kinematic);
        m_type = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
    }
    float mass = m_mass;
    f("mass", mass, Range{0.0f, 1000000.0f});
    if (mass >= kMinMass)
        m_mass = mass;
    else
        f.Error("mass must be at least 0.0001");
    f("gravityScale", m_gravityScale, Range{-1000.0f, 1000.0f});
    f("drag", m_drag, Range{0.0f, 10000.0f});
    f("angularDrag", m_angularDrag, Range{0.0f, 10000.0f});
    f("simulated", m_simulated);
    f("fixedRotation", m_fixedRotation);
    f("velocity", m_velocity, kSpeedRange);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == m_type) return;
    m_type = type;
    if (m_physics) m_physics->BodyTypeChanged(this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetMass(float kg) {
    // Written as a negated comparison so that NaN is caught too; kg < kMinMass would let it
    // through.
    if (!(kg >= kMinMass)) {
        Log::Warning("PHYSICS: mass " + std::to_string(kg) + " on '" + Name() + "' raised to 0.0001");
        kg = kMinMass;
    }
    m_mass = kg;
    // ApplyMass receives only this object, so m_mass has to be set before the call.
    if (m_physics) m_physics->ApplyMass(this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!m_body) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    m_velocity = v;
    // On a static body the value is stored but not applied, and Velocity goes on reading the body.
    if (m_body && m_body->GetType() != b2_staticBody) m_body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::AngularVelocity() const {
    // Both sources are in radians per second; callers see degrees, so 180 passed to
    // SetAngularVelocity is stored as about 3.14.
    return (m_body ? m_body->GetAngularVelocity() : m_angularVelocity) * Mathf::Rad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond * Mathf::Deg2Rad;
    if (m_body && m_body->GetType() != b2_staticBody) m_body->SetAngularVelocity(m_angularVelocity);
}

void Rigidbody2D::SetDrag(float drag) {
    // Negative drag becomes 0. With 0.0f as the first argument, std::max also turns NaN into 0.
    m_drag = std::max(0.0f, drag);
    if (m_body) m_body->SetLinearDamping(m_drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    m_angularDrag = std::max(0.0f, drag);
    if (m_body) m_body->SetAngularDamping(m_angularDrag);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == m_simulated) return;
    m_simulated = simulated;
    if (m_physics) m_physics->BodySimulatedChanged(this);
}

void Rigidbody2D::SetFixedRotation(bool fixed) {
    m_fixedRotation = fixed;
    if (m_body) {
        m_body->SetFixedRotation(fixed);  // resets the mass from the shapes
        // Puts m_mass back after that reset. This relies on m_physics being set whenever m_body
        // is.
        m_physics->ApplyMass(this);
    }
}

Vec2 Rigidbody2D::Position() const {
    if (!m_body) return GetTransform() ? GetTransform()->Position() : Vec2{};
    b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    if (!m_body) return GetTransform() ? GetTransform()->Rotation() : 0.0f;
    return m_body->GetAngle() * Mathf::Rad2Deg;
}

// Only records a target, so Position is unchanged on return; a second call replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
    m_hasMoveTarget = true;
    m_moveTarget = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    m_hasMoveRotation = true;
    m_moveRotation = degrees * Mathf::Deg2Rad;
}

// Forces act on dynamic bodies alone; without a body the call is dropped, not queued. Passing true
// wakes a sleeping body.
void Rigidbody2D::AddForce(Vec2 force) {
    if (m_body && m_body->GetType() == b2_dynamicBody) m_body->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

// Unlike a force, which acts over the next step, an impulse changes the velocity at once.
void Rigidbody2D::AddImpulse(Vec2 impulse) {
    if (m_body && m_body->GetType() == b2_dynamicBody)
        m_body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
}

void Rigidbody2D::AddTorque(float torque) {
    if (m_body && m_body->GetType() == b2_dynamicBody) m_body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return m_body && m_body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (m_body) m_body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Box2D also zeroes the velocities and pending forces of a body put to sleep.
    if (m_body) m_body->SetAwake(false);
}

void Rigidbody2D::OnEnable() {
    // Without a current world no body is requested, and the component works from its stored
    // values.
    if (World* w = World::Current()) PhysicsWorld::Of(*w).AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (m_physics) m_physics->RemoveBody(this);
}

void Rigidbody2D::OnDestroy() {
    if (m_physics) m_physics->RemoveBody(this);
    // Keeps the destructor from removing the body a second time.
    m_physics = nullptr;
}

}  // namespace tp
