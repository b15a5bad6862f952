/*
 * Plays the background's story on its skeleton: an optional pre-start clip, the start clip, then a
 * looping background clip, and a finish clip when StartFinish is called. The clips are chained
 * through the skeleton's OnComplete, with a different handler for each stage. Problems in the
 * prologue still lead to Complete, so the level is not held up by a missing clip.
 * OnCompleteAnimationEvent reports the end of the prologue and of the finish alike, so a listener
 * has to know which one it is waiting for.
 */
#include "minigames/scissors/ScissorsStory.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(ScissorsStoryData);
TP_REGISTER_COMPONENT(ScissorsStoryController);

void ScissorsStoryData::Fields(FieldReader& f) {
    f("PreStartAnimationName", PreStartAnimationName);
    f("StartAnimationName", StartAnimationName);
    f("BGAnimationName", BGAnimationName);
    f("FinishAnimationName", FinishAnimationName);
}

void ScissorsStoryController::Fields(FieldReader& f) {
    f("cameraMain", cameraMain);
    f("skeletonBackground", skeletonBackground);
}

void ScissorsStoryController::OnDestroy() { Detach(); }

// Removes the handlers of all stages, since it can be called during any of them. m_forwarding
// tells whether the event handler was ever added.
void ScissorsStoryController::Detach() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) {
        s->OnComplete.Remove(this, &ScissorsStoryController::OnPreStartComplete);
        s->OnComplete.Remove(this, &ScissorsStoryController::OnPrologComplete);
        s->OnComplete.Remove(this, &ScissorsStoryController::OnFinishComplete);
        if (m_forwarding) s->OnEvent.Remove(this, &ScissorsStoryController::OnSkeletonEvent);
    }
    m_forwarding = false;
}

void ScissorsStoryController::SetCamera(bool on) {
    if (Camera* c = cameraMain.Get()) c->SetEnabled(on);
}

// Starts with the pre-start clip if one is named, else with the start clip; with neither, the
// prologue completes at once. A background without ScissorsStoryData also completes, before the
// camera is touched.
void ScissorsStoryController::StartProlog(GameObject* go) {
    ScissorsStoryData* data = go ? go->GetComponent<ScissorsStoryData>() : nullptr;
    if (!data) {
        Complete();
        return;
    }
    // Stored before a clip starts, because the completion handlers read the names of the next
    // clips from it.
    m_data = data;
    SkeletonAnimation* s = go->GetComponentInChildren<SkeletonAnimation>(true);
    std::string failure;
    if (!s) {
        failure = "the background has no skeleton";
    } else {
        skeletonBackground = s;
        s->GetTransform()->SetPosition({0.0f, 0.0f});
        go->GetTransform()->SetParent(GetTransform(), true);
        // The main camera stays off during the prologue; CompleteAtEndOfFrame switches it on
        // again.
        SetCamera(false);
        bool played = false;
        if (!data->PreStartAnimationName.empty()) {
            s->OnComplete.Add(this, &ScissorsStoryController::OnPreStartComplete);
            played = s->SetAnimation(data->PreStartAnimationName, false);
            if (!played) failure = "no clip '" + data->PreStartAnimationName + "'";
        } else if (data->StartAnimationName.empty()) {
            Complete();
            return;
        } else {
            s->OnComplete.Add(this, &ScissorsStoryController::OnPrologComplete);
            played = s->SetAnimation(data->StartAnimationName, false);
            if (!played) failure = "no clip '" + data->StartAnimationName + "'";
        }
        if (played) {
            // Events are passed on only once a clip has really started, and the flag lets Detach
            // undo exactly that.
            s->OnEvent.Add(this, &ScissorsStoryController::OnSkeletonEvent);
            m_forwarding = true;
            LevelUi::ShowFlash();
        }
    }
    if (!failure.empty()) {
        Log::Error("SCISSORS STORY CONTROLLER: Start Prolog: " + failure);
        Complete();
    }
}

void ScissorsStoryController::OnPreStartComplete(const std::string&) {
    SkeletonAnimation* s = skeletonBackground.Get();
    if (!s) return;
    // OnComplete also fires for the clips that follow, so this handler has to leave before the
    // start clip plays.
    s->OnComplete.Remove(this, &ScissorsStoryController::OnPreStartComplete);
    ScissorsStoryData* data = m_data.Get();
    // Without a prologue clip the pre-start clip is the whole prologue: nothing would ever end it.
    if (!data || data->StartAnimationName.empty() || !s->HasAnimation(data->StartAnimationName)) {
        if (data && !data->StartAnimationName.empty())
            Log::Error("SCISSORS STORY CONTROLLER: Start Prolog: no clip '" + data->StartAnimationName + "'");
        Complete();
        return;
    }
    s->OnComplete.Add(this, &ScissorsStoryController::OnPrologComplete);
    s->SetAnimation(data->StartAnimationName, false);
}

void ScissorsStoryController::OnPrologComplete(const std::string&) { Complete(); }

// Puts the end off to the end of the frame, so listeners are told after StartProlog has returned,
// even when there was nothing to play.
void ScissorsStoryController::Complete() { StartCoroutine(CompleteAtEndOfFrame()); }

Task ScissorsStoryController::CompleteAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    if (SkeletonAnimation* s = skeletonBackground.Get()) {
        // Has to happen before the background clip loops, or the end of a loop would complete the
        // prologue again.
        s->OnComplete.Remove(this, &ScissorsStoryController::OnPrologComplete);
        ScissorsStoryData* data = m_data.Get();
        if (data && !data->BGAnimationName.empty()) s->SetAnimation(data->BGAnimationName, true);
    }
    // The camera is back on before listeners run, so they can go straight on to the main scene.
    SetCamera(true);
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

// A time scale of 0 holds the current pose and keeps the clip, so UnpauseAnimation goes on from
// the same place.
void ScissorsStoryController::PauseAnimation() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(0.0f);
}

void ScissorsStoryController::UnpauseAnimation() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) s->SetTimeScale(1.0f);
}

// Without a skeleton, story data or finish clip, the end is reported at once, within this call, so
// a listener must be subscribed beforehand.
void ScissorsStoryController::StartFinish() {
    SetCamera(false);
    LevelUi::ShowFlash();
    SkeletonAnimation* s = skeletonBackground.Get();
    ScissorsStoryData* data = m_data.Get();
    if (!s || !data || !s->HasAnimation(data->FinishAnimationName)) {
        if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
        return;
    }
    s->OnComplete.Add(this, &ScissorsStoryController::OnFinishComplete);
    s->SetAnimation(data->FinishAnimationName, false);
}

void ScissorsStoryController::OnFinishComplete(const std::string&) {
    // Removed before the event is raised, so a later finish does not report its end twice.
    if (SkeletonAnimation* s = skeletonBackground.Get())
        s->OnComplete.Remove(this, &ScissorsStoryController::OnFinishComplete);
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void ScissorsStoryController::OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e) {
    if (OnRisedEventAnimationEvent.HasSubscribers()) OnRisedEventAnimationEvent.Invoke(clip, e);
}

void ScissorsStoryController::Clear() {
    if (SkeletonAnimation* s = skeletonBackground.Get()) {
        // Handlers go first, so that nothing calls back into this controller while the skeleton is
        // being destroyed.
        Detach();
        Destroy(s->GetGameObject());
    }
}

}  // namespace tp
