#pragma once
/// The two-piranhas level without a mask: the hero advances point by point whenever its way is
/// free and wins at the end of its path, while the player's handles let a top and a bottom
/// piranha swim on. Enemy detectors report the fish touching: two piranhas fight and both die; a
/// piranha that touches the hero with no handle between them catches it.
#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class EnemyDetector;
class FishHero;
class FishPirania;

class LevelProcessorTwoPiraniaAndNoMask : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishPirania> piraniaTop;
    Ref<FishPirania> piraniaBottom;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    /// The actor of type T on `a` or its parents, else on `b` or its parents, else none.
    template <class T>
    static T* GetFish(Transform* a, Transform* b);
    /// A ray from the hero to the piranha, as long as their distance, meets no collider whose
    /// object name starts with "Handle".
    static bool WayBetweenFree(Vec2 hero, Vec2 pirania);

    FishHero* Hero() const { return fishHero.Get(); }
    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool InFight() const { return m_inFight; }

protected:
    void OnClickHandler(int handler) override;

private:
    Task CheckFreePath();
    void Release(FishPirania* p, Subscription<>& path, void (LevelProcessorTwoPiraniaAndNoMask::*onEnd)());
    void OnTopPathComplete();
    void OnBottomPathComplete();
    void OnMeetEnemies(Transform* a, Transform* b);
    void StartFight();
    Task WaitFighting();
    void OnTopDeathClip();
    void OnHeroPathComplete();
    void WaitAndFail();

    Ref<FishHero> fishHero;
    Ref<EnemyDetector> heroEnemyDetector;
    Ref<EnemyDetector> piraniaTopEnemyDetector;
    Ref<EnemyDetector> piraniaBottomEnemyDetector;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_inFight = false;
    Subscription<> m_heroPath, m_topPath, m_bottomPath, m_topClip;
    Subscription<Transform*, Transform*> m_heroMeet, m_topMeet, m_bottomMeet;
};

template <class T>
T* LevelProcessorTwoPiraniaAndNoMask::GetFish(Transform* a, Transform* b) {
    for (Transform* t : {a, b})
        if (t)
            if (T* fish = t->GetGameObject()->GetComponentInParent<T>(true)) return fish;
    return nullptr;
}

}  // namespace tp
