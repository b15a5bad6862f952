#pragma once
/// The characters of the fish levels that add little to FishBase: the hero (with its mask
/// detector), the girl, the shark, the hog (which melts in lava), the piranha (which can fight
/// and fades out after death) and the crab thief (which fades out too, and shatters big stones).
#include "fishlevels/common/FishBase.h"

namespace tp {

class MaskDetector;

class FishHero : public FishBase {
public:
    void Awake() override;
    MaskDetector* GetMaskDetector() const { return m_maskDetector.Get(); }

private:
    Ref<MaskDetector> m_maskDetector;
};

class FishGirl : public FishBase {};

class FishShark : public FishBase {};

class FishHog : public FishBase {
public:
    /// Only a live hog dies.
    void DoDeath() override;
    /// The hog melts in lava: its collider turns solid, it darkens and squashes over 1 s.
    void DoLavaDeath();
};

/// Shared by the piranha and the crab: after 1 s the skeleton fades out by the frame time, and
/// once invisible the body stops and the colliders go off. Only the first call counts.
class FadingFish : public FishBase {
public:
    void DoFadeIn();

private:
    Task FadeSequence();
    bool m_fading = false;
};

class FishPirania : public FadingFish {
public:
    /// While set, the piranha cannot move on.
    bool InFight() const { return m_inFight; }
    void SetInFight(bool v) { m_inFight = v; }

    bool CanMoveToNext() override;
    /// Only a live piranha dies.
    void DoDeath() override;

private:
    bool m_inFight = false;
};

class CrabThief : public FadingFish {
public:
    /// Also fades out a big stone that killed the crab.
    void OnDeathCollision(Transform* killer) override;
    void DoDeath() override;
};

}  // namespace tp
