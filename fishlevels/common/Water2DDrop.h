#pragma once
/// One drop of water or lava: a small dynamic body that its spawner switches on and off. While
/// active it falls no faster than 8 units per second and, with a positive lifetime, dies when
/// the lifetime runs out or below y = -20.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Fluid2DSpawner;
class Rigidbody2D;
class Collider2D;
class TrailRenderer;

class Water2DDrop : public Component {
public:
    /// The drop's object (its own unless the scene names another).
    Ref<GameObject> MObject;
    /// Seconds of life; 0 or less lives without limit.
    float LifeTime = 0.5f;
    Ref<Fluid2DSpawner> Spawner;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

    bool Active() const { return m_active; }
    /// Shows or hides the drop with its physics, and clears its trail.
    void SetActive(bool active);
    void Setup(Fluid2DSpawner* spawner, float lifeTime, Vec2 velocity);
    /// Dynamic body, collider on.
    void EnablePhysics();
    /// Kinematic body, collider off.
    void DisablePhysics();
    /// Life used so far, seconds.
    float Delta() const { return m_delta; }
    Rigidbody2D* Body();

    /// Fastest fall, units per second (a negative y velocity).
    static constexpr float kMaxFallSpeed = -8.0f;
    /// Drops below this height die (with a positive lifetime).
    static constexpr float kKillHeight = -20.0f;

private:
    void TakeParts();
    Ref<Rigidbody2D> m_body;
    Ref<Collider2D> m_collider;
    Ref<TrailRenderer> m_trail;
    bool m_partsTaken = false;
    bool m_active = false;
    float m_delta = 0.0f;
};

}  // namespace tp
