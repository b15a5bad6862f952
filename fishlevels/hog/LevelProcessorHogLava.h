#pragma once
/// The hog-and-lava levels: the player opens handles so that a hog falls into lava; the hog
/// melts and the lava cools into stones, which opens the hero's way. Lava or a falling object
/// that reaches the hero kills it.
#include <string>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class DeathFishDetector;
class FishHero;
class Fluid2DSpawner;

class LevelProcessorHogLava : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The hog's detector (a FishHog sits on the same object).
    Ref<DeathFishDetector> m_hogDeathDetector;
    Ref<DeathFishDetector> m_fishHeroDeathDetector;
    Ref<FishHero> m_fishHero;
    /// The level's lava.
    Ref<Fluid2DSpawner> m_lava;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    /// The tag of what killed the hero.
    const std::string& FailTag() const { return failTag; }

protected:
    void OnClickHandler(int handler) override;
    /// The stepwise poll: every 0.5 s the hero swims on as far as its way is free.
    virtual Task CheckFreePath();
    virtual void DoFishesGoOut();

private:
    void OnCompletePath();
    void OnHogDeath(Transform* killer);
    void OnHeroDeath(Transform* killer);
    void OnHeroDeathClipComplete();
    void WaitAndFail();

    bool m_isFail = false;
    bool m_isFailAnimation = false;
    std::string failTag;
    bool m_completionHeard = false;
    bool m_heroDeathHeard = false;
    bool m_hogDeathHeard = false;
    bool m_deathClipHeard = false;
};

}  // namespace tp
