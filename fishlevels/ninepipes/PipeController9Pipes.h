#pragma once
/// One pipe of the nine-pipes level: it pops up, asks with a question sign, and is picked by a
/// click on its object. Each state queues its clip (set in the scene) after the current one.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class SkeletonAnimation;

class PipeController9Pipes : public Component, public IPointerClickHandler {
public:
    enum class PipeState { Hide = 0, Show = 1, Question = 2, Select = 3 };

    /// The player clicked this pipe while it was shown or asking.
    Event<PipeController9Pipes*> OnPipeSelected;

    std::string show = "show";
    std::string question = "question";
    std::string select = "select";
    std::string idle = "idle";
    std::string animationPrefix;

    void Fields(FieldReader& f) override;
    void Awake() override;

    void SetState(PipeState s);
    PipeState State() const { return state; }
    SkeletonAnimation* Skeleton() const { return skeleton.Get(); }

    void OnPointerClick(PointerEventData& e) override;

private:
    Ref<SkeletonAnimation> skeleton;
    PipeState state = PipeState::Hide;
};

}  // namespace tp
