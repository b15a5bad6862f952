#pragma once
/// The puffer-fish danger levels: the hero and the girl wait side by side behind a closed door,
/// and the player moves handles until nothing stands in front of either of them; then the door
/// opens and both swim out. A jet pipe sucks both in when a click leaves its mouth unguarded while
/// it still blows; a puffer fish caught by the jet switches it off. The two fish are driven
/// through their skeletons and exit-path movers, the way out is judged by rays.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class DeathFishDetector;
class ExitPathNavigation;
class JetPipeController;
class SkeletonAnimation;

class LevelProcessorDangerFugu : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<SkeletonAnimation> skeletonDoor;
    Ref<SkeletonAnimation> skeletonFish;
    Ref<SkeletonAnimation> skeletonGirl;
    Ref<SkeletonAnimation> skeletonJet;
    Ref<ExitPathNavigation> navigationFish;
    Ref<ExitPathNavigation> navigationGirl;

    /// Length of the rays from each fish along +x, and from the jet along -x.
    static constexpr float kRayLength = 10.0f;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool FishIsDead() const { return m_fishIsDead; }
    bool GirlIsDead() const { return m_girlIsDead; }

    /// Nothing tagged "jet" and nothing named with "Handle" on the ray from `from` along +x.
    static bool WayFree(Vec2 from);

protected:
    void OnClickHandler(int handler) override;

private:
    Task CheckFreePass();
    void OpenDoor();
    void OnDoorClip(const std::string& clip);
    void DoFishesGoOut();
    void OnHeroPathComplete();
    void PullIn();
    void OnFishDeath(Transform* killer);
    void OnGirlDeath(Transform* killer);
    void OnFishDeathClip(const std::string& clip);
    void OnGirlDeathClip(const std::string& clip);
    void WaitAndFail();

    Ref<DeathFishDetector> m_fishDeathDetector;
    Ref<DeathFishDetector> m_girlDeathDetector;
    Ref<JetPipeController> m_jetController;
    bool m_fishIsDead = false;
    bool m_girlIsDead = false;
    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_deathsHeard = false;
    bool m_doorHeard = false;
    bool m_pathHeard = false;
    bool m_fishClipHeard = false;
    bool m_girlClipHeard = false;
};

}  // namespace tp
