#pragma once
/// Base of a stage script that drives a stage through skeletal animations and reports the end of
/// each animation through events. A subclass plays the groups, keeps `WaitAnimationState` up to
/// date as it starts each one, and connects its skeleton's clip-end and event notices to
/// OnCompleteScene and OnEventRaised.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class LevelStageBase : public Component {
public:
    enum class eWaitAnimationState {
        None = 0,
        WaitFlashback = 1,
        WaitProlog = 2,
        WaitUserReaction = 3,
        WaitNextAnimation = 4,
        WaitCorrectAnimation = 5,
        WaitWrongAnimation = 6,
    };

    Event<> OnCompletePrologEvent;
    Event<> OnCompleteCorrectAnimationEvent;
    Event<> OnCompleteWrongAnimationEvent;
    Event<> OnCompleteNextAnimationEvent;
    Event<> OnInitUserHandlesEvent;
    Event<> OnProgressBarActionEvent;

    eWaitAnimationState WaitAnimationState = eWaitAnimationState::None;
    /// The previous and the current skeletal animation, set in the scene.
    Ref<SkeletonAnimation> skeletonPrev;
    Ref<SkeletonAnimation> skeleton;

    void Fields(FieldReader& f) override;

    virtual void StartProlog() = 0;
    virtual void StartWaitReactionAnimation() = 0;
    virtual void StartCorrectAnimation() = 0;
    virtual void StartNextAnimation() = 0;
    virtual void StartWrongAnimation() = 0;

    virtual void OnCompleteProlog();
    virtual void OnCompleteCorrectAnimation();
    virtual void OnCompleteWrongAnimation();
    virtual void OnCompleteNextAnimation();
    virtual void OnInitUserHandles();
    virtual void OnProgressBarAction();
    /// An animation event of the stage's skeleton; "pb_action" is the progress-bar step.
    virtual void OnEventRaised(const std::string& clip, const SkeletonEvent& e);

protected:
    virtual void StartFlashBack() = 0;
    virtual void ContinueProlog() = 0;
    /// The skeleton finished the named clip; decide by WaitAnimationState what to announce.
    virtual void OnCompleteScene(const std::string& clip) = 0;
};

}  // namespace tp
