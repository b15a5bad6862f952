#pragma once
/// The boat-crash level with the crab thief: the hero waits at the end of the free part of its
/// way. Every handle the player pulls is tested against the crab: a crab whose way has become free
/// turns angry and the level fails. A gate sets a stone rolling that can kill the crab, and the
/// hero swims out as soon as its next point is reachable.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class Camera;
class CrabThief;
class FishHero;
class UserMovableValve;
class WaterColliderMover;

class LevelProcessorBoatCrash : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishHero> fishHero;
    Ref<CrabThief> crabThief;
    Ref<Camera> cameraMain;
    Ref<UserMovableValve> movableValve;
    /// The gate that sets the stone rolling.
    Ref<WaterColliderMover> stoneHandler;

    void Fields(FieldReader& f) override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool IsSwimmingOut() const { return m_swimOut; }

protected:
    void OnClickHandler(int handler) override;
    /// After 1 s and then every 1 s: a reachable next point switches the hero's death off and
    /// sends it out; a failure or a dead hero ends the poll.
    virtual Task CheckFreePass();
    virtual void NavigateToExit();

private:
    void DoFishesGoOut();
    void OnCompletePath();
    void OnStoneMoved();
    void OnCrabDeath();
    void OnCrabDeathClipComplete();
    void OnHeroDeath();
    void OnHeroDeathClipComplete();
    void WaitAndFail();

    bool m_isFail = false;
    bool m_swimOut = false;
    Subscription<> m_heroDeath, m_heroClip, m_heroPath, m_crabDeath, m_crabClip, m_stoneMoved;
};

}  // namespace tp
