#pragma once
/// The piranha crossing: the hero must cross a place guarded by a piranha. Two pairs of handles
/// (0 with 2, 1 with 3) open a way for the piranha, which attacks along one of its two prepared
/// paths and the level fails; any other opening that frees the hero's way sends it out. Every
/// decision is taken on a click; nothing polls.
#include <vector>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class FishHero;
class FishPirania;

class LevelProcessorCityPiraniaCross : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    void Awake() override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    FishHero* Hero() const { return m_fishHero.Get(); }
    FishPirania* Pirania() const { return m_fishPirania.Get(); }
    const std::vector<int>& OpenedHandlers() const { return m_openedHandlers; }
    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool IsWinAnimation() const { return m_isWinAnimation; }

protected:
    void OnClickHandler(int handler) override;

private:
    bool Opened(int n) const;
    void Attack(int path);
    void DoFishesGoOut();
    void OnCompletePath();
    void OnHeroDeath();
    void OnHeroDeathClip();
    void WaitAndFail();

    Ref<FishHero> m_fishHero;
    Ref<FishPirania> m_fishPirania;
    std::vector<int> m_openedHandlers;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_isWinAnimation = false;
    bool m_deathHeard = false;
    bool m_pathHeard = false;
    bool m_clipHeard = false;
};

}  // namespace tp
