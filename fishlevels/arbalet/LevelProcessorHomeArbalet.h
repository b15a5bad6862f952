#pragma once
/// The crossbow level: a crab thief guards the hero's way home. When the player has moved all of
/// the crossbow's handles it fires an arrow that cuts two ropes, and what they held can kill the
/// crab. Other handles open the hero's path or a pit under the crab. The hero swims out only if
/// the crab is dead by then; a living crab ends the level in failure.
#include <vector>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class Camera;
class CrabThief;
class DeathFishDetector;
class FishHero;
class Rigidbody2D;
class WaterColliderMover;

class LevelProcessorHomeArbalet : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Camera> cameraMain;
    Ref<FishHero> fishHero;
    Ref<CrabThief> crabThief;
    /// The crossbow's handles; one entry is used up per completed move.
    std::vector<Ref<WaterColliderMover>> arbaletHandlers;
    std::vector<Ref<WaterColliderMover>> pathHandlers;
    std::vector<Ref<WaterColliderMover>> pitHandlers;
    Ref<GameObject> lrope;
    Ref<GameObject> rrope;
    Ref<GameObject> ropePlane;
    Ref<GameObject> lropeCut;
    Ref<GameObject> rropeCut;
    Ref<GameObject> arbaletLine;
    Ref<GameObject> arbaletLineStraight;
    Ref<Rigidbody2D> arrow;

    /// The push that fires the arrow (along -x, one force).
    static constexpr float kArrowForce = 1000.0f;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool IsPitOpened() const { return m_isPitOpened; }
    bool Fired() const { return m_fired; }

protected:
    void OnClickHandler(int handler) override;
    virtual Task CutTheRope();
    virtual Task CheckFreePass();
    virtual Task ScanFreePass(float delay);
    virtual void NavigateToExit();

private:
    void OnArbaletMoved();
    void OnPathMoved();
    void OnPitMoved();
    void OnCrabDeath();
    void OnCrabDeathClip();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnFail();
    void WaitAndFail();
    void Unsubscribe();

    Ref<DeathFishDetector> m_fishDeathDetector;
    Ref<DeathFishDetector> m_crabDeathDetector;
    /// The handles whose moves are heard, by rule.
    std::vector<Ref<WaterColliderMover>> m_heardArbalet, m_heardPath, m_heardPit;
    bool m_isFail = false;
    bool m_isPitOpened = false;
    bool m_fired = false;
    bool m_crabDeathHeard = false;
    bool m_crabClipHeard = false;
    bool m_pathHeard = false;
};

}  // namespace tp
