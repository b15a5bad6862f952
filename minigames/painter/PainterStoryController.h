#pragma once
/// Plays a painter level's background skeleton: the intro "start", then its "bg" loop, and on
/// request a finish clip "end"; forwards the finish clip's animation events.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class GameObject;

class PainterStoryController : public Component {
public:
    Event<> OnCompleteAnimationEvent;
    Event<const std::string&, const SkeletonEvent&> OnRisedEventAnimationEvent;
    Ref<SkeletonAnimation> skeletonBackground;

    /// `background` is the instance of the level's background (null: the intro ends at once, logged).
    void StartProlog(GameObject* background);
    void StartFinish();
    void PauseAnimation();
    void UnpauseAnimation();
    void Clear();

    void OnDestroy() override;

private:
    void OnIntroComplete(const std::string& clip);
    void OnFinishComplete(const std::string& clip);
    void OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e);
    void Raise();
};

}  // namespace tp
