#pragma once
/// The story shown after a won level, between the win and the stage's completion. This form
/// announces the story's end one frame after it was asked to show; the skeletal story comes with
/// the detectors.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class PostStoryProjector : public Component {
public:
    Event<> OnCompleteStoryEvent;
    std::string animationName;

    void Fields(FieldReader& f) override;
    void ShowStory();

private:
    Task ShowSequence();
};

}  // namespace tp
