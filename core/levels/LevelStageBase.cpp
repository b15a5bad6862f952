/*
 * Turns stage notifications into events for outside listeners, each through a virtual method that
 * a subclass can override to add its own step. Skeleton events enter through OnEventRaised, which
 * passes on a single name and drops the rest.
 */
#include "core/levels/LevelStageBase.h"

#include "platform/Fields.h"

namespace tp {

namespace {
void RaiseIfHeard(const Event<>& e) {
    if (e.HasSubscribers()) e.Invoke();
}
}  // namespace

void LevelStageBase::Fields(FieldReader& f) {
    f("skeletonPrev", skeletonPrev);
    f("skeleton", skeleton);
}

void LevelStageBase::OnCompleteProlog() { RaiseIfHeard(OnCompletePrologEvent); }
void LevelStageBase::OnCompleteCorrectAnimation() { RaiseIfHeard(OnCompleteCorrectAnimationEvent); }
void LevelStageBase::OnCompleteWrongAnimation() { RaiseIfHeard(OnCompleteWrongAnimationEvent); }
void LevelStageBase::OnCompleteNextAnimation() { RaiseIfHeard(OnCompleteNextAnimationEvent); }
void LevelStageBase::OnInitUserHandles() { RaiseIfHeard(OnInitUserHandlesEvent); }
void LevelStageBase::OnProgressBarAction() { RaiseIfHeard(OnProgressBarActionEvent); }

// Goes through the virtual method, so a subclass's override also sees the step.
void LevelStageBase::OnEventRaised(const std::string&, const SkeletonEvent& e) {
    if (e.name == "pb_action") OnProgressBarAction();
}

}  // namespace tp
