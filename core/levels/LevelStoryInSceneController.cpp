/*
 * Plays two stories on one skeleton, narrowing the main camera's culling mask while they run. Each
 * start method subscribes its own end handler, and both handlers raise the same event, so a
 * listener has to know which story it started. The prologue's end restores the mask and leaves a
 * looping background clip; the epilogue's end does neither.
 */
#include "core/levels/LevelStoryInSceneController.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelStoryInSceneController);

void LevelStoryInSceneController::Fields(FieldReader& f) {
    f("mainCam", mainCam);
    f("skeleton", skeleton);
}

void LevelStoryInSceneController::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.Get()) {
        s->OnComplete.Remove(this, &LevelStoryInSceneController::OnPrologEnd);
        s->OnComplete.Remove(this, &LevelStoryInSceneController::OnEpilogEnd);
    }
}

// Saves the camera's mask before narrowing it. It relies on the full mask being in place at the
// call, as a second call in a row would save the narrowed one as the default.
void LevelStoryInSceneController::ShowBackgroundOnly() {
    m_bgMask = Layers::GetMask({"BackGround"});
    if (Camera* cam = mainCam.Get()) {
        m_defaultMasks = cam->CullingMask();
        cam->SetCullingMask(m_bgMask);
    }
}

void LevelStoryInSceneController::StartProlog() {
    SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        Log::Error("LEVEL STORY IN SCENE: no skeleton; the prologue ends at once");
        if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
        return;
    }
    ShowBackgroundOnly();
    s->GetGameObject()->SetActive(true);
    s->OnComplete.Add(this, &LevelStoryInSceneController::OnPrologEnd);
    s->SetAnimation("start", false);
}

void LevelStoryInSceneController::OnPrologEnd(const std::string&) {
    SkeletonAnimation* s = skeleton.Get();
    // Must come before the looping "bg" clip starts, or each end of that loop would report the
    // prologue again.
    if (s) s->OnComplete.Remove(this, &LevelStoryInSceneController::OnPrologEnd);
    if (Camera* cam = mainCam.Get()) cam->SetCullingMask(m_defaultMasks);
    if (s) s->SetAnimation("bg", true);
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void LevelStoryInSceneController::StartEpilog() {
    SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        Log::Error("LEVEL STORY IN SCENE: no skeleton; the epilogue ends at once");
        if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
        return;
    }
    ShowBackgroundOnly();
    s->GetGameObject()->SetActive(true);
    s->OnComplete.Add(this, &LevelStoryInSceneController::OnEpilogEnd);
    s->SetAnimation("end", false);
}

void LevelStoryInSceneController::OnEpilogEnd(const std::string& clip) {
    // Ignores the end of any other clip, such as the "bg" loop, and stays subscribed until "end"
    // itself finishes.
    if (clip != "end") return;
    if (SkeletonAnimation* s = skeleton.Get()) s->OnComplete.Remove(this, &LevelStoryInSceneController::OnEpilogEnd);
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

}  // namespace tp
