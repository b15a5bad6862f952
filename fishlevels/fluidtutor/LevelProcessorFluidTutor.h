#pragma once
/// The teaching level of the fluid levels: the hero and the girl wait in a vessel while the
/// player opens a valve so that water or lava flows; when the hero's way is free both swim out,
/// and when the hero is killed both die. Clicks decide nothing: the moved fluid does.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class FishHero;
class FishGirl;

class LevelProcessorFluidTutor : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishHero> fishHero;
    Ref<FishGirl> fishGirl;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool FishIsDead() const { return m_fishIsDead; }

protected:
    void OnClickHandler(int handler) override;
    /// The one-shot poll: after 1 s and then every 1 s, a free segment ahead sends both out.
    Task CheckFreePass();

private:
    void SetupFishes();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnHeroDeath();
    void OnHeroDeathClipComplete();
    void OnGirlDeathClipComplete();
    void WaitAndFail();

    bool m_fishIsDead = false;
    bool m_isFail = false;
    bool m_deathHeard = false;
    bool m_completionHeard = false;
    bool m_heroClipHeard = false;
    bool m_girlClipHeard = false;
};

}  // namespace tp
