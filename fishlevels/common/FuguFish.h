#pragma once
/// The puffer fish that jet pipes catch (no FishBase): it idles until it is pushed faster than
/// 1 unit per second, then puffs up. Its object is tagged "fugu", which kills fish on contact.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace tp {

class Rigidbody2D;
class Collider2D;
class SkeletonAnimation;

class FuguFish : public Component {
public:
    Ref<Transform> startPosition;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    /// The body stops for good and the collider goes off.
    void DisarmFish();
    bool IsSwitched() const { return m_switched; }

private:
    Ref<Rigidbody2D> m_body;
    Ref<Collider2D> m_collider;
    Ref<SkeletonAnimation> m_skeleton;
    bool m_switched = false;
};

/// The fish of the main menu: idles for ever.
class FishMenuAnimator : public Component {
public:
    void Start() override;
    SkeletonAnimation* Skeleton() const { return skeleton.Get(); }

private:
    Ref<SkeletonAnimation> skeleton;
};

}  // namespace tp
