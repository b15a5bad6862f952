/*
 * Runs the prologue and the finish on the background skeleton by subscribing to its clip events
 * and reporting when a clip ends. SetupSkeleton has to supply the skeleton first; without one,
 * both sequences log an error and report at once, so whoever waits for the end is not left
 * hanging. Three flags record which handlers are attached, so that none is added twice and
 * Unsubscribe detaches just those.
 */
#include "minigames/pipes/PipeStoryController.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeStoryController);

void PipeStoryController::Fields(FieldReader& f) { f("cameraMain", cameraMain); }

void PipeStoryController::OnDestroy() { Unsubscribe(); }

void PipeStoryController::Unsubscribe() {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) return;
    if (m_prologHeard) s->OnComplete.Remove(this, &PipeStoryController::OnPrologClipComplete);
    if (m_finishHeard) s->OnComplete.Remove(this, &PipeStoryController::OnFinishClipComplete);
    if (m_eventsHeard) s->OnEvent.Remove(this, &PipeStoryController::OnFinishEvent);
    m_prologHeard = m_finishHeard = m_eventsHeard = false;
}

void PipeStoryController::SetMainCamera(bool on) {
    if (Camera* cam = cameraMain.Get()) cam->SetEnabled(on);
}

void PipeStoryController::Report() {
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void PipeStoryController::SetupSkeleton(SkeletonAnimation* bg) {
    // The handlers must leave the old skeleton while skeletonBackground still points to it.
    Unsubscribe();
    skeletonBackground = bg;
    if (!bg) return;
    bg->GetTransform()->SetPosition({0.0f, 0.0f});
    bg->GetTransform()->SetParent(GetTransform(), true);
}

void PipeStoryController::StartProlog() {
    SetMainCamera(false);
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) {
        // Without a background the level still goes on: the prologue is simply over.
        Log::Error("PIPE STORY: no background skeleton, the prologue is skipped");
        SetMainCamera(true);
        Report();
        return;
    }
    // Starting the prologue again before it ends must not attach a second handler, or its end
    // would be reported twice.
    if (!m_prologHeard) s->OnComplete.Add(this, &PipeStoryController::OnPrologClipComplete);
    m_prologHeard = true;
    s->SetAnimation("start", false);
    LevelUi::ShowFlash();
}

void PipeStoryController::OnPrologClipComplete(const std::string&) {
    SkeletonAnimation* s = skeletonBackground.Get();
    // This handler does not check the clip name, so it has to be detached before "bg" starts;
    // otherwise the end of a later clip would count as the end of the prologue.
    if (s && m_prologHeard) s->OnComplete.Remove(this, &PipeStoryController::OnPrologClipComplete);
    m_prologHeard = false;
    if (s) s->SetAnimation("bg", true);
    SetMainCamera(true);
    Report();
}

void PipeStoryController::StartFinish() {
    SetMainCamera(false);
    LevelUi::ShowFlash();
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) {
        Log::Error("PIPE STORY: no background skeleton, the finish is skipped");
        Report();
        return;
    }
    // Clears what the "bg" loop left behind, both pose and tracks, before "end" is played.
    s->SetToSetupPose();
    s->ClearTracks();
    if (!m_finishHeard) s->OnComplete.Add(this, &PipeStoryController::OnFinishClipComplete);
    m_finishHeard = true;
    if (!m_eventsHeard) s->OnEvent.Add(this, &PipeStoryController::OnFinishEvent);
    m_eventsHeard = true;
    s->SetAnimation("end", false);
}

void PipeStoryController::OnFinishClipComplete(const std::string& clip) {
    // OnComplete covers the skeleton's other clips as well, and only "end" closes the finish.
    if (clip != "end") return;
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->OnComplete.Remove(this, &PipeStoryController::OnFinishClipComplete);
    // Cleared before the report, so a listener that calls StartFinish again gets its handler
    // attached. The event handler stays attached until Unsubscribe.
    m_finishHeard = false;
    Report();
}

void PipeStoryController::OnFinishEvent(const std::string& clip, const SkeletonEvent& e) {
    if (OnRisedEventAnimationEvent.HasSubscribers()) OnRisedEventAnimationEvent.Invoke(clip, e);
}

}  // namespace tp
