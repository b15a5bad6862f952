#pragma once
/// The contact detector of every fish actor: a trigger contact with lava, a puffer fish, a crab
/// thief, a big stone or a hog kills the fish once (the life collider goes off, the ash collider
/// on, and the body falls unless the processor asked for a kinematic death). Every trigger
/// contact before the death is reported by the other object's tag.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Collider2D;
class Rigidbody2D;

class DeathFishDetector : public Component {
public:
    /// What killed the fish (its transform).
    Event<Transform*> OnDeathCollisionEvent;
    /// The other object's tag of every trigger contact while alive.
    Event<const std::string&> OnTriggerCollisionEvent;

    Ref<Collider2D> lifeCollider;
    Ref<Collider2D> ashCollider;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    /// Turns dead; with a collider, reports it as the killer.
    void DoDeath(Collider2D* killer);
    /// The body falls (dynamic), or stays kinematic when `IsKinematicDeath`.
    void EnableRigidbody();
    /// The body stops and becomes kinematic.
    void DisableRigidbody();
    void DisableColliders();

    bool IsDead() const { return m_isDead; }
    bool IsKinematicDeath() const { return m_isKinematicDeath; }
    void SetIsKinematicDeath(bool v) { m_isKinematicDeath = v; }
    Rigidbody2D* Body() const { return m_body.Get(); }

    /// Tags whose trigger contact kills.
    static bool IsDeadlyTag(const std::string& tag);

private:
    Ref<Rigidbody2D> m_body;
    bool m_isDead = false;
    bool m_isKinematicDeath = false;
};

}  // namespace tp
