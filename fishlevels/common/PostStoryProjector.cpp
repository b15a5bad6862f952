#include "fishlevels/common/PostStoryProjector.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(PostStoryProjector);

void PostStoryProjector::Fields(FieldReader& f) { f("animationName", animationName); }

void PostStoryProjector::ShowStory() {
    Log::Info("POST STORY: Show " + animationName);
    StartCoroutine(ShowSequence());
}

Task PostStoryProjector::ShowSequence() {
    co_await NextFrame();
    if (OnCompleteStoryEvent.HasSubscribers()) OnCompleteStoryEvent.Invoke();
}

}  // namespace tp
