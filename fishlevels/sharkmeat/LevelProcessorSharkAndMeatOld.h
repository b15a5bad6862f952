#pragma once
/// The older shark-and-meat level: the girl waits beside the hero, there is no button and no
/// hatch, and how the shark may die is up to the scene. Meat lures the shark away; the hero swims
/// out alone once its exit is free. The same three ways to lose as the newer level.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class FishGirl;
class FishHero;
class FishHeroDetector;
class FishShark;
class LavaDetector;
class MeatDetector;

class LevelProcessorSharkAndMeatOld : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    static constexpr float kDashTime = 0.5f;

    Ref<MeatDetector> meatDetector;
    Ref<FishHeroDetector> heroDetector;
    Ref<GameObject> meat;
    Ref<Transform> bottomSharkPosition;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    FishHero* Hero() const { return m_fishHero.Get(); }
    FishGirl* Girl() const { return m_fishGirl.Get(); }
    FishShark* Shark() const { return m_fishShark.Get(); }
    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool SharkInStartPosition() const { return m_sharkInStartPosition; }

protected:
    void OnClickHandler(int handler) override;

private:
    Task CheckFreePass();
    void OnMeatDropped();
    void OnSharkAtMeat();
    void OnMeatDeath();
    void OnHeroDetected();
    void GoSharkToBottomAndFail();
    void OnDashClipComplete();
    void OnDashArrived();
    void OnDeathShark();
    void DoFishesGoOut();
    void OnHeroPathComplete();
    void WaitAndFail();

    Ref<FishHero> m_fishHero;
    Ref<FishGirl> m_fishGirl;
    Ref<FishShark> m_fishShark;
    Ref<LavaDetector> m_meatLavaDetector;
    bool m_sharkInStartPosition = false;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_swimOut = false;
    Subscription<> m_meatEnter, m_meatDeath, m_heroSeen, m_sharkDeath, m_sharkPath, m_sharkClip, m_heroPath;
};

}  // namespace tp
