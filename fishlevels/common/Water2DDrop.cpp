/*
 * Switches a drop's object, body, collider and trail together and ends its life from Update. The
 * parts are looked up once, by whichever of Awake, SetActive, Body or the physics calls comes
 * first, and are shared from then on. Update works only while the active flag is set: it limits
 * the fall first and then, with a positive lifetime, counts time and tests the height.
 */
#include "fishlevels/common/Water2DDrop.h"

#include "fishlevels/common/Fluid2DSpawner.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/TrailRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(Water2DDrop);

void Water2DDrop::Fields(FieldReader& f) {
    f("MObject", MObject);
    f("LifeTime", LifeTime, kDurationRange);
}

void Water2DDrop::Awake() { TakeParts(); }

// Also on first use: a drop built inactive is switched on by its spawner before its Awake.
void Water2DDrop::TakeParts() {
    if (m_partsTaken) return;
    if (!MObject) MObject = GetGameObject();
    GameObject* go = MObject.Get();
    m_body = go->GetComponent<Rigidbody2D>();
    m_collider = go->GetComponent<Collider2D>();
    m_trail = go->GetComponent<TrailRenderer>();
    m_partsTaken = true;
}

Rigidbody2D* Water2DDrop::Body() {
    TakeParts();
    return m_body.Get();
}

void Water2DDrop::SetActive(bool active) {
    m_active = active;
    TakeParts();
    GameObject* go = MObject.Get();
    if (!go) return;
    go->SetActive(active);
    if (active)
        EnablePhysics();
    else
        DisablePhysics();
    if (auto* trail = m_trail.Get()) trail->Clear();
}

void Water2DDrop::EnablePhysics() {
    TakeParts();
    if (auto* rb = m_body.Get()) rb->SetIsKinematic(false);
    if (auto* c = m_collider.Get()) c->SetEnabled(true);
}

void Water2DDrop::DisablePhysics() {
    TakeParts();
    if (auto* rb = m_body.Get()) rb->SetIsKinematic(true);
    if (auto* c = m_collider.Get()) c->SetEnabled(false);
}

void Water2DDrop::Setup(Fluid2DSpawner* spawner, float lifeTime, Vec2 velocity) {
    Spawner = spawner;
    LifeTime = lifeTime;
    if (Rigidbody2D* rb = Body()) rb->SetVelocity(velocity);
}

void Water2DDrop::Update() {
    if (!m_active) return;
    if (Rigidbody2D* rb = m_body.Get()) {
        Vec2 v = rb->Velocity();
        // The limit is negative, so a faster fall is the smaller number: y = -12 becomes -8, while
        // -5 and upward speeds stay as they are. The sideways speed is kept.
        if (v.y < kMaxFallSpeed) rb->SetVelocity({v.x, kMaxFallSpeed});
    }
    if (LifeTime <= 0.0f) return;
    // Tested before this frame's time is added: with LifeTime 0.5 and frames of 0.2 s the count
    // runs 0.2, 0.4, 0.6, and the fourth Update switches the drop off.
    if (m_delta > LifeTime) {
        m_delta = 0.0f;
        SetActive(false);
        return;
    }
    m_delta += Time::DeltaTime();
    if (GetTransform()->Position().y < kKillHeight) SetActive(false);
}

}  // namespace tp
