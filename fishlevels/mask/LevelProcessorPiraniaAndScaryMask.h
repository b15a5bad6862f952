#pragma once
/// The piranha-and-mask levels: the hero advances step by step while a piranha watches it. If the
/// hero meets the piranha wearing the scary mask it picked up on its way, the piranha dies of
/// fright and the hero swims out; otherwise the piranha bites and the level fails.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class FishHero;
class FishPirania;

class LevelProcessorPiraniaAndScaryMask : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishHero> fishHero;
    Ref<FishPirania> fishPirania;

    /// How far the piranha sees the hero, in units.
    static constexpr float kWatchDistance = 3.0f;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool InAnimation() const { return m_inAnimation; }

    /// Whether the piranha at `from` sees a collider tagged "hero" within kWatchDistance toward `to`.
    static bool SeesHero(Vec2 from, Vec2 to);

protected:
    void OnClickHandler(int handler) override;

private:
    Task CheckFreePass();
    Task PiraniaCheckHero();
    Task WaitPiraniaDeath();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnHeroDeath();
    void OnHeroDeathClip();
    void WaitAndFail();

    bool m_isFail = false;
    bool m_inAnimation = false;
    bool m_deathHeard = false;
    bool m_pathHeard = false;
    bool m_clipHeard = false;
};

/// The older form of the mask level: the meeting is decided on the click that frees the
/// piranha's way, by whether the hero holds the mask at that moment.
class LevelProcessorPiraniaAndScaryMaskOld : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishHero> fishHero;
    Ref<FishPirania> fishPirania;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool IsWinAnimation() const { return m_isWinAnimation; }

protected:
    void OnClickHandler(int handler) override;

private:
    Task PiraniaDeath();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnPiraniaArrived();
    void OnHeroDeath();
    void OnHeroDeathClip();
    void WaitAndFail();
    Task FailSequence();

    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_isWinAnimation = false;
    bool m_deathHeard = false;
    bool m_pathHeard = false;
    bool m_clipHeard = false;
    bool m_piraniaPathHeard = false;
};

}  // namespace tp
