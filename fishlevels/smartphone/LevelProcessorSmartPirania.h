#pragma once
/// The smart piranha level: the hero and the girl share the scene with a piranha that flees lava
/// into a shelter and is stunned by water. Every click first asks whether the piranha can now
/// swim on, which means it attacks and the level fails, and otherwise whether the hero can, which
/// starts the swim-out. Lava may kill the piranha, or the hero.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class FishGirl;
class FishHero;
class FishPiraniaSmart;

class LevelProcessorSmartPirania : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    void Awake() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    FishHero* Hero() const { return m_fishHero.Get(); }
    FishGirl* Girl() const { return m_fishGirl.Get(); }
    FishPiraniaSmart* Pirania() const { return m_fishPirania.Get(); }
    bool IsFail() const { return m_isFail; }
    bool IsSwimmingOut() const { return m_swimOut; }

protected:
    void OnClickHandler(int handler) override;

private:
    void DoFishesGoOut();
    void OnHeroPathComplete();
    void OnPiraniaDeath();
    void OnPiraniaDeathClipComplete();
    void OnHeroDeath();
    void OnHeroDeathClipComplete();
    void WaitAndFail();

    Ref<FishHero> m_fishHero;
    Ref<FishGirl> m_fishGirl;
    Ref<FishPiraniaSmart> m_fishPirania;
    bool m_isFail = false;
    bool m_swimOut = false;
    Subscription<> m_heroDeath, m_heroClip, m_heroPath, m_piraniaDeath, m_piraniaClip;
};

}  // namespace tp
