#pragma once
/// The shark-and-meat level: a shark waits at its start, from where a dash leads down to the
/// hero. The player drops a piece of meat to lure the shark away; eating it, the shark presses a
/// red button that swings open a lava hatch above it, and the lava kills the shark. The hero swims
/// out once its exit is free. The shark eats the hero when its way down is opened while it is
/// still at its start, or when the hero swims into its reach while it lives; the meat falling into
/// lava before the shark has reached it fails the level too.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class FishHero;
class FishHeroDetector;
class FishShark;
class LavaDetector;
class MeatDetector;
class RedButton;

class LevelProcessorSharkAndMeat : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The hatch's open angle (local, degrees) and how long it swings.
    static constexpr float kHatchAngle = -95.0f;
    static constexpr float kHatchTime = 0.2f;
    /// Seconds of the shark's dash down to the hero.
    static constexpr float kDashTime = 0.5f;

    Ref<RedButton> redButton;
    Ref<Transform> lavaLuk;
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
    FishShark* Shark() const { return m_fishShark.Get(); }
    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool SharkInStartPosition() const { return m_sharkInStartPosition; }

    /// A ray from `from` to `to`, exactly as long as their distance, meets no object whose name
    /// contains "Handle".
    static bool WayDownOpen(Vec2 from, Vec2 to);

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
    Ref<FishShark> m_fishShark;
    Ref<LavaDetector> m_meatLavaDetector;
    bool m_sharkInStartPosition = false;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_swimOut = false;
    Subscription<> m_meatEnter, m_meatDeath, m_heroSeen, m_sharkDeath, m_sharkPath, m_sharkClip, m_heroPath;
};

}  // namespace tp
