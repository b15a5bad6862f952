#pragma once
/// The danger levels with an opening cut-scene: the camera looks at the cut-scene first, then
/// drops into the level, where the hero and the girl wait behind a closed door with water and
/// lava around them. Once nothing hot and no handle stands in front of either start point, the
/// door opens and both swim out; lava that reaches a fish kills it.
#include <vector>

#include "core/levels/LevelProcessorBase.h"

namespace tp {

class Camera;
class DeathFishDetector;
class Fluid2DSpawner;
class SkeletonAnimation;

class LevelProcessorDangerShark : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Transform> camerasRoot;
    /// The cut-scene camera; its parent holds the cut-scene's view.
    Ref<Camera> cameraStart;
    Ref<SkeletonAnimation> skeletonStartAnimation;
    Ref<SkeletonAnimation> skeletonDoor;
    Ref<SkeletonAnimation> skeletonFish;
    Ref<SkeletonAnimation> skeletonGirl;
    Ref<Transform> startPositionFish;
    Ref<Transform> startPositionGirl;
    Ref<Transform> endPositionFish;
    Ref<Transform> endPositionGirl;

    static constexpr const char* kClipStart = "physic_lvl_01_start";
    static constexpr float kRayLength = 10.0f;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool FishIsDead() const { return m_fishIsDead; }
    bool GirlIsDead() const { return m_girlIsDead; }
    const std::vector<Ref<Fluid2DSpawner>>& Spawners() const { return m_spawners; }

protected:
    void OnClickHandler(int handler) override;

private:
    void ShowCutScene();
    void OnCutSceneClip(const std::string& clip);
    void SetMainAssets(bool enabled);
    Task CheckFreePass();
    void OpenDoor();
    void OnDoorClip(const std::string& clip);
    void DoFishesGoOut();
    void OnFishDeath(Transform* killer);
    void OnGirlDeath(Transform* killer);
    void OnFishDeathClip(const std::string& clip);
    void OnGirlDeathClip(const std::string& clip);
    void WaitAndFail();

    std::vector<Ref<Fluid2DSpawner>> m_spawners;
    Ref<DeathFishDetector> m_fishDeathDetector;
    Ref<DeathFishDetector> m_girlDeathDetector;
    bool m_fishIsDead = false;
    bool m_girlIsDead = false;
    bool m_isFail = false;
    bool m_deathsHeard = false;
    bool m_cutHeard = false;
    bool m_doorHeard = false;
    bool m_fishClipHeard = false;
    bool m_girlClipHeard = false;
};

}  // namespace tp
