#pragma once
/// The boat-crash level with the slider: clicks only re-arm the handles. The slider valve locks
/// once the player has pushed it past the crab, the hero is horrified whenever its next point is
/// free, and it swims out only when its whole way to the exit is free. The hero dies in place.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class Camera;
class CrabThief;
class FishHero;
class UserMovableValve;

class LevelProcessorBoatCrash2 : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The slider locks within this vertical distance of the crab, once left of it.
    static constexpr float kLockDistance = 5.0f;

    Ref<FishHero> fishHero;
    Ref<CrabThief> crabThief;
    Ref<Camera> cameraMain;
    Ref<UserMovableValve> movableValve;

    void Fields(FieldReader& f) override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;
    /// As the backdrop of another game: the slider's pin can no longer be dragged; the handles
    /// stay registered.
    void Deactivate() override;

    bool IsFail() const { return m_isFail; }

protected:
    void OnClickHandler(int handler) override;

private:
    Task CheckFreePass();
    Task CheckCrabVsSlider();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnCrabDeath();
    void OnCrabDeathClipComplete();
    void OnHeroDeath();
    void OnHeroDeathClipComplete();
    void WaitAndFail();

    bool m_isFail = false;
    Subscription<> m_heroDeath, m_heroClip, m_heroPath, m_crabDeath, m_crabClip;
};

}  // namespace tp
