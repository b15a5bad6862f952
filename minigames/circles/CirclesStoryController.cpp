/*
 * Plays a level's background story on a skeleton: a prologue clip once, a background clip in a
 * loop, then a finish clip once. StartProlog adopts the object and subscribes to its skeleton; the
 * completion handlers move the story on and report through OnCompleteAnimationEvent, which serves
 * both the prologue and the finish. Three flags record which handlers are attached, so that each
 * is added once and removed only if present.
 */
#include "minigames/circles/CirclesStoryController.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(CirclesStoryData);
TP_REGISTER_COMPONENT(CirclesStoryController);

void CirclesStoryData::Fields(FieldReader& f) {
    f("StartAnimationName", StartAnimationName);
    f("BGAnimationName", BGAnimationName);
    f("FinishAnimationName", FinishAnimationName);
}

void CirclesStoryController::OnDestroy() { Unsubscribe(); }

void CirclesStoryController::Unsubscribe() {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) return;
    if (m_prologHeard) s->OnComplete.Remove(this, &CirclesStoryController::OnPrologComplete);
    if (m_finishHeard) s->OnComplete.Remove(this, &CirclesStoryController::OnFinishComplete);
    if (m_eventsHeard) s->OnEvent.Remove(this, &CirclesStoryController::OnFinishEvent);
    m_prologHeard = m_finishHeard = m_eventsHeard = false;
}

void CirclesStoryController::Report() {
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void CirclesStoryController::StartProlog(GameObject* go) {
    // Must come before skeletonBackground is replaced, since the handlers are removed from the
    // skeleton it still refers to.
    Unsubscribe();
    m_data = go ? go->GetComponent<CirclesStoryData>() : nullptr;
    skeletonBackground = go ? go->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    SkeletonAnimation* s = skeletonBackground.Get();
    CirclesStoryData* data = m_data.Get();
    if (!s || !data) {
        // Nothing to play: the level goes on as if the prologue had ended.
        Log::Error("CIRCLES STORY: no background with a skeleton and its clip names; the prologue is skipped");
        Report();
        return;
    }
    s->GetTransform()->SetPosition({0.0f, 0.0f});
    go->GetTransform()->SetParent(GetTransform(), true);
    s->OnComplete.Add(this, &CirclesStoryController::OnPrologComplete);
    m_prologHeard = true;
    s->SetAnimation(data->StartAnimationName, false);
    LevelUi::ShowFlash();
}

void CirclesStoryController::OnPrologComplete(const std::string&) {
    SkeletonAnimation* s = skeletonBackground.Get();
    // Removed before the looping clip starts, so that later completions are not taken for the end
    // of the prologue.
    if (s && m_prologHeard) s->OnComplete.Remove(this, &CirclesStoryController::OnPrologComplete);
    m_prologHeard = false;
    if (s && m_data) s->SetAnimation(m_data->BGAnimationName, true);
    Report();
}

void CirclesStoryController::StartFinish() {
    LevelUi::ShowFlash();
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s || !m_data) {
        // With nothing to play, the end is reported at once, so a listener waiting for it still
        // goes on.
        Report();
        return;
    }
    // The flags keep a second call from attaching the handlers twice, which would report the
    // finish twice.
    if (!m_finishHeard) s->OnComplete.Add(this, &CirclesStoryController::OnFinishComplete);
    m_finishHeard = true;
    if (!m_eventsHeard) s->OnEvent.Add(this, &CirclesStoryController::OnFinishEvent);
    m_eventsHeard = true;
    s->SetAnimation(m_data->FinishAnimationName, false);
}

void CirclesStoryController::OnFinishComplete(const std::string& clip) {
    // A completion of another clip, such as the background loop, is ignored and the handler stays
    // attached until the finish clip ends. Events stay subscribed after that, until Unsubscribe.
    if (m_data && clip != m_data->FinishAnimationName) return;
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->OnComplete.Remove(this, &CirclesStoryController::OnFinishComplete);
    m_finishHeard = false;
    Report();
}

void CirclesStoryController::OnFinishEvent(const std::string& clip, const SkeletonEvent& e) {
    if (OnRisedEventAnimationEvent.HasSubscribers()) OnRisedEventAnimationEvent.Invoke(clip, e);
}

void CirclesStoryController::PauseAnimation() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(0.0f);
}

void CirclesStoryController::UnpauseAnimation() {
    // Sets normal speed outright; a different scale in force before the pause is not restored.
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(1.0f);
}

void CirclesStoryController::Clear() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) {
        // Done while the reference is still set: Unsubscribe returns at once without a skeleton.
        // What is destroyed is the skeleton's own object, which may be a child of the one given to
        // StartProlog.
        Unsubscribe();
        Destroy(s->GetGameObject());
    }
    skeletonBackground.Reset();
}

}  // namespace tp
