/*
 * Plays a story clip once and cleans up after it. StartProlog picks the skeleton, turns on the
 * camera and subscribes to the clip's end; OnComplete undoes all of that and then raises the
 * event.
 */
#include "core/levels/LevelStoryController.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelStoryController);

void LevelStoryController::Fields(FieldReader& f) {
    f("camStory", camStory);
    f("skeleton", skeleton);
}

void LevelStoryController::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.Get()) s->OnComplete.Remove(this, &LevelStoryController::OnComplete);
}

void LevelStoryController::StartProlog(GameObject* story) {
    if (story) skeleton.Reset(story->GetComponentInChildren<SkeletonAnimation>(true));
    SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        Log::Error("LEVEL STORY CONTROLLER: no story skeleton; the story ends at once");
        // Raised inside the StartProlog call, so listeners must subscribe before calling it.
        if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
        return;
    }
    if (Camera* cam = camStory.Get()) cam->SetEnabled(true);
    s->GetGameObject()->SetActive(true);
    // Removing first keeps a single subscription when StartProlog is called again before the clip
    // ends.
    s->OnComplete.Remove(this, &LevelStoryController::OnComplete);
    s->OnComplete.Add(this, &LevelStoryController::OnComplete);
    s->SetAnimation("start", false);
}

void LevelStoryController::OnComplete(const std::string&) {
    SkeletonAnimation* s = skeleton.Get();
    if (s) s->OnComplete.Remove(this, &LevelStoryController::OnComplete);
    if (Camera* cam = camStory.Get()) cam->SetEnabled(false);
    if (s) s->GetGameObject()->SetActive(false);
    LevelUi::ShowFlash();
    // Raised last, so listeners find the story camera off and the skeleton hidden.
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

}  // namespace tp
