#pragma once
/// The hog-and-pipe levels: a hog hangs on a rope above the hero and a pump blows bubbles beside
/// the hero's way out. Four handles (0 to 3) decide whether the hog is pushed off sideways,
/// whether the pump stops and whether the hero's way is free. The hero must leave with the pump
/// off; a running pump sucks it in, and a falling hog crushes it.
#include <vector>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class Camera;
class DeathFishDetector;
class FishHero;
class ParticleSystem;
class Rigidbody2D;

class LevelProcessorHogPipe : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Camera> cameraMain;
    Ref<FishHero> fishHero;
    /// The rope's transform (shrinks upwards when cut) and the object that holds the hog up.
    Ref<Transform> rope;
    Ref<GameObject> ropePlane;
    Ref<Rigidbody2D> hog;
    /// Where a hero sucked in by the pump ends.
    Ref<Transform> pipe;
    Ref<ParticleSystem> bubbles;
    Ref<GameObject> bubbles_spine;

    /// The push given to the hog when it is sent off sideways (x is mirrored for a left push).
    static constexpr float kSidePushX = 180.0f;
    static constexpr float kSidePushY = -120.0f;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    const std::vector<int>& OpenHandlers() const { return m_openHandlers; }
    bool IsFail() const { return m_isFail; }
    bool PumpActive() const { return m_pumpActive; }
    bool PumpActiveFail() const { return m_pumpActiveFail; }
    bool SideFail() const { return m_sideFail; }

protected:
    void OnClickHandler(int handler) override;
    /// The free-pass poll: every 0.5 s; a free segment ahead sends the hero out 0.3 s later.
    virtual Task CheckFreePass();
    /// The exit scan: every 0.1 s, a stuck hero fails, and a pump still running sucks it in.
    virtual Task ScanFreePass();
    virtual void NavigateToExit();

private:
    void ClickRule(int n);
    bool Opened(std::initializer_list<int> handles) const;
    void CutRope(float seconds);
    Task RopeSequence(float seconds);
    Task BubbleStop();
    void DoFishesGoOut();
    void SuckIntoPipe();
    void OnCompletePath();
    void OnFishDeath(Transform* killer);
    void OnFail();
    void WaitAndFail();

    Ref<DeathFishDetector> m_fishDeathDetector;
    std::vector<int> m_openHandlers;
    bool m_isFail = false;
    bool m_fishIsDead = false;
    bool m_pumpActive = true;
    bool m_pumpActiveFail = false;
    bool m_sideFail = false;
    bool m_swimOutStarted = false;
    bool m_completionHeard = false;
    bool m_deathHeard = false;
};

}  // namespace tp
