/*
 * Drives one background skeleton through its clips by listening to that skeleton's own events.
 * StartProlog stores the skeleton the other calls work on, so it has to come first. Both phases
 * report their end through Raise, and so do the cases where the skeleton, "start" or "end" is
 * missing, so a waiting listener is released either way. The same skeleton event serves intro and
 * finish, which is why each completion handler takes itself off.
 */
#include "minigames/painter/PainterStoryController.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(PainterStoryController);

// The skeleton may outlive this component, so no handler may stay behind on it, whichever phase
// was running.
void PainterStoryController::OnDestroy() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) {
        s->OnComplete.Remove(this, &PainterStoryController::OnIntroComplete);
        s->OnComplete.Remove(this, &PainterStoryController::OnFinishComplete);
        s->OnEvent.Remove(this, &PainterStoryController::OnSkeletonEvent);
    }
}

void PainterStoryController::Raise() {
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void PainterStoryController::StartProlog(GameObject* background) {
    SkeletonAnimation* s = background ? background->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    if (!s) {
        // Nothing to play: the level goes on without its intro.
        Log::Error("PAINTER STORY CONTROLLER: no background skeleton; the intro ends at once");
        Raise();
        return;
    }
    skeletonBackground = s;
    s->GetTransform()->SetPosition({0.0f, 0.0f});
    background->GetTransform()->SetParent(GetTransform(), true);
    s->OnComplete.Add(this, &PainterStoryController::OnIntroComplete);
    if (!s->SetAnimation("start", false)) {
        // Left subscribed, the handler would take the end of some later clip for the end of the
        // intro.
        s->OnComplete.Remove(this, &PainterStoryController::OnIntroComplete);
        Raise();
        return;
    }
    LevelUi::ShowFlash();
}

void PainterStoryController::OnIntroComplete(const std::string&) {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (s) {
        // Taken off before anything else plays; otherwise the end of "end" would come back here,
        // restart "bg" and raise completion twice.
        s->OnComplete.Remove(this, &PainterStoryController::OnIntroComplete);
        if (s->HasAnimation("bg")) s->SetAnimation("bg", true);
    }
    Raise();
}

// Without an "end" clip completion is raised inside this very call, so listeners must subscribe
// before calling it.
void PainterStoryController::StartFinish() {
    LevelUi::ShowFlash();
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s || !s->HasAnimation("end")) {
        Raise();
        return;
    }
    s->OnComplete.Add(this, &PainterStoryController::OnFinishComplete);
    s->OnEvent.Add(this, &PainterStoryController::OnSkeletonEvent);
    s->SetAnimation("end", false);
}

void PainterStoryController::OnFinishComplete(const std::string&) {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->OnComplete.Remove(this, &PainterStoryController::OnFinishComplete);
    Raise();
}

void PainterStoryController::OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e) {
    if (OnRisedEventAnimationEvent.HasSubscribers()) OnRisedEventAnimationEvent.Invoke(clip, e);
}

void PainterStoryController::PauseAnimation() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(0.0f);
}

void PainterStoryController::UnpauseAnimation() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(1.0f);
}

void PainterStoryController::Clear() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) Destroy(s->GetGameObject());
}

}  // namespace tp
