#pragma once
/// The smartphone level: after a prologue in the scene, the hero swims on by itself whenever its
/// way is free, picks up a smartphone lying on its path, dances with it, and a door opens for it;
/// an epilogue ends the level. It cannot be lost.
#include <string>

#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class FishHero;
class LevelStoryInSceneController;
class SkeletonAnimation;

class LevelProcessorSmartphone : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// Seconds the hero dances before the door opens.
    static constexpr float kDanceTime = 2.0f;

    Ref<FishHero> fish;
    Ref<GameObject> smartphone;
    Ref<SkeletonAnimation> skeletonDoor;

    void Fields(FieldReader& f) override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool WithSmartphone() const { return m_withSmartphone; }

protected:
    void OnClickHandler(int handler) override;

private:
    void OnPrologDone();
    Task CheckFreePath();
    void OnFishTrigger(const std::string& tag);
    void DoDanceAndGoOut();
    Task WaitAndOpenDoor();
    void OpenDoor();
    void OnDoorClip(const std::string& clip);
    void OnHeroPathComplete();
    void OnEpilogDone();

    bool m_withSmartphone = false;
    Ref<LevelStoryInSceneController> m_storyController;
    Subscription<> m_prolog, m_epilog, m_heroPath;
    Subscription<const std::string&> m_trigger, m_doorClip;
};

}  // namespace tp
