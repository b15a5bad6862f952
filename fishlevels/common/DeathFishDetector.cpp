/*
 * Turns trigger contacts of a fish into its death and into tag events. Start puts the fish in its
 * living state: kinematic body, life collider on as a trigger, ash collider off. OnTriggerEnter2D
 * filters contacts by tag and calls DoDeath, which swaps the colliders and releases the body as
 * m_isKinematicDeath says. m_isDead is the latch that silences later contacts.
 */
#include "fishlevels/common/DeathFishDetector.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp {

TP_REGISTER_COMPONENT(DeathFishDetector);

void DeathFishDetector::Fields(FieldReader& f) {
    f("lifeCollider", lifeCollider);
    f("ashCollider", ashCollider);
    f("IsKinematicDeath", m_isKinematicDeath);
}

// The body is taken at creation: processors set their actors up before the first frame.
void DeathFishDetector::Awake() { m_body = GetComponent<Rigidbody2D>(); }

void DeathFishDetector::Start() {
    if (auto* rb = m_body.Get()) rb->SetIsKinematic(true);
    if (auto* life = lifeCollider.Get()) {
        life->SetEnabled(true);
        life->SetIsTrigger(true);
    }
    if (auto* ash = ashCollider.Get()) {
        // The ash collider is solid, not a trigger, so that the dead body can rest on things once
        // DoDeath enables it.
        ash->SetEnabled(false);
        ash->SetIsTrigger(false);
    }
    m_isDead = false;
}

bool DeathFishDetector::IsDeadlyTag(const std::string& tag) {
    return tag == "lava" || tag == "fugu" || tag == "crab_thief" || tag == "big_stone" || tag == "hog";
}

void DeathFishDetector::OnTriggerEnter2D(Collider2D* other) {
    // One contact can kill; those that come later are dropped, so neither event is raised for
    // them.
    if (m_isDead || !other) return;
    std::string tag = other->Tag();  // a copy: handlers may retag or destroy the other object
    // Death comes before the tag event, so its subscribers already see IsDead() as true for the
    // contact that killed.
    if (IsDeadlyTag(tag)) DoDeath(other);
    if (OnTriggerCollisionEvent.HasSubscribers()) OnTriggerCollisionEvent.Invoke(tag);
}

void DeathFishDetector::DoDeath(Collider2D* killer) {
    // Set before the event is invoked, so a contact caused by a handler cannot start a second
    // death.
    m_isDead = true;
    // Without a collider the fish still dies, but no killer is reported. Subscribers run while the
    // life collider is still on.
    if (killer && OnDeathCollisionEvent.HasSubscribers()) OnDeathCollisionEvent.Invoke(killer->GetTransform());
    EnableRigidbody();
    if (auto* life = lifeCollider.Get()) life->SetEnabled(false);
    if (auto* ash = ashCollider.Get()) ash->SetEnabled(true);
}

void DeathFishDetector::EnableRigidbody() {
    if (auto* rb = m_body.Get()) rb->SetIsKinematic(m_isKinematicDeath);
}

void DeathFishDetector::DisableRigidbody() {
    if (auto* rb = m_body.Get()) {
        // Both speeds are zeroed so that motion left from a fall does not carry on in the
        // kinematic body.
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
        rb->SetIsKinematic(true);
    }
}

// With both colliders off the fish can neither be killed through them nor block anything. m_isDead
// is untouched, so the fish still counts as alive.
void DeathFishDetector::DisableColliders() {
    if (auto* life = lifeCollider.Get()) life->SetEnabled(false);
    if (auto* ash = ashCollider.Get()) ash->SetEnabled(false);
}

}  // namespace tp
