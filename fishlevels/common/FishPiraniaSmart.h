#pragma once
/// A piranha that flees rising lava into a shelter, goes home when the lava is gone, and is
/// stunned for good by water.
#include <string>

#include "fishlevels/common/FishActors.h"

namespace tp {

class AvoidLavaDetector;

class FishPiraniaSmart : public FishPirania {
public:
    Ref<SkeletonAnimation> skeletonStars;
    Ref<Transform> shelterPosition;
    Ref<Transform> homePosition;
    Ref<AvoidLavaDetector> lavaDetector;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDestroy() override;
    void Setup() override;
    /// The stars' clip "stunned_stars_hide", once.
    void DisableStars();

    bool IsStunned() const { return m_isStunned; }
    bool InShelter() const { return m_inShelter; }
    bool InMoving() const { return m_inMoving; }

private:
    void OnWaterTrigger(const std::string& tag);
    void OnDeathHandler(Transform* killer);
    void Unsubscribe();
    void ShowStars(bool show);

    bool m_isStunned = false;
    bool m_inShelter = false;
    bool m_inMoving = false;
    bool m_subscribed = false;
};

}  // namespace tp
