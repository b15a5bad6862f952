#pragma once
/// The picture rings' background story: the level's background object names its three clips
/// (CirclesStoryData); the controller plays the prologue, then the loop, and can play the finale.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class GameObject;
class SkeletonAnimation;
struct SkeletonEvent;

/// On the background object: the clip names of its skeleton.
class CirclesStoryData : public Component {
public:
    std::string StartAnimationName;
    std::string BGAnimationName;
    std::string FinishAnimationName;

    /// "StartAnimationName", "BGAnimationName", "FinishAnimationName".
    void Fields(FieldReader& f) override;
};

class CirclesStoryController : public Component {
public:
    /// The prologue or the finale has ended.
    Event<> OnCompleteAnimationEvent;
    /// An animation event of the finale (clip name, the event).
    Event<const std::string&, const SkeletonEvent&> OnRisedEventAnimationEvent;
    Ref<SkeletonAnimation> skeletonBackground;
    Ref<CirclesStoryData> m_data;

    /// Takes the background's clip names and skeleton, puts the skeleton at the world origin and
    /// the background under this object, plays the prologue once and flashes the screen; at its
    /// end the loop plays and the end is reported. Without a usable background the prologue is
    /// reported over at once.
    void StartProlog(GameObject* go);
    /// A flash, then the finale once; its end is reported and its animation events passed on.
    void StartFinish();
    void PauseAnimation();
    void UnpauseAnimation();
    /// Destroys the background skeleton's object.
    void Clear();

    void OnDestroy() override;

private:
    void OnPrologComplete(const std::string& clip);
    void OnFinishComplete(const std::string& clip);
    void OnFinishEvent(const std::string& clip, const SkeletonEvent& e);
    void Report();
    void Unsubscribe();

    bool m_prologHeard = false;
    bool m_finishHeard = false;
    bool m_eventsHeard = false;
};

}  // namespace tp
