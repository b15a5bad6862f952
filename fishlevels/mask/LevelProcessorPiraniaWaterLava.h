#pragma once
/// The piranha level with water and lava: the hero and the girl wait while a piranha lurks behind
/// a handle. A click that frees the piranha's way fails the level; lava can kill the piranha
/// first, and a click that frees the hero's way then sends it out.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class FishGirl;
class FishHero;
class FishPirania;

class LevelProcessorPiraniaWaterLava : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    void Awake() override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    FishHero* Hero() const { return m_fishHero.Get(); }
    FishPirania* Pirania() const { return m_fishPirania.Get(); }
    FishGirl* Girl() const { return m_fishGirl.Get(); }
    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }

protected:
    void OnClickHandler(int handler) override;

private:
    void DoFishesGoOut();
    void OnCompletePath();
    void OnPiraniaDeath();
    void OnPiraniaDeathClip();
    void OnHeroDeath();
    void OnHeroDeathClip();
    void WaitAndFail();

    Ref<FishHero> m_fishHero;
    Ref<FishPirania> m_fishPirania;
    Ref<FishGirl> m_fishGirl;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_heroDeathHeard = false;
    bool m_piraniaDeathHeard = false;
    bool m_pathHeard = false;
    bool m_heroClipHeard = false;
    bool m_piraniaClipHeard = false;
};

}  // namespace tp
