/*
 * Plays one clip of a child skeleton over the level and reports its end through
 * OnCompleteStoryEvent. A missing skeleton or clip raises the event at once, so whoever waits for
 * it is not left hanging. m_listening marks a story in progress and guards the subscription.
 */
#include "fishlevels/common/PostStoryProjector.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(PostStoryProjector);

void PostStoryProjector::Fields(FieldReader& f) { f("animationName", animationName); }

// Taken at creation too, so that a story asked for before the first frame still finds it.
void PostStoryProjector::Awake() { skeleton = GetComponentInChildren<SkeletonAnimation>(true); }

void PostStoryProjector::Start() {
    if (!skeleton) skeleton = GetComponentInChildren<SkeletonAnimation>(true);
    // A story begun before Start has set m_listening, and hiding the skeleton now would cut it
    // off.
    if (auto* s = skeleton.Get(); s && !m_listening) s->GetGameObject()->SetActive(false);
}

void PostStoryProjector::OnDestroy() {
    if (m_listening)
        if (auto* s = skeleton.Get()) s->OnComplete.Remove(this, &PostStoryProjector::OnClipComplete);
}

void PostStoryProjector::ShowStory() {
    SkeletonAnimation* s = skeleton.Get();
    if (!s) {
        // Without a story to show the level must still end.
        Log::Warning("POST STORY: no skeleton under " + GetGameObject()->Name() + "; the story ends at once");
        if (OnCompleteStoryEvent.HasSubscribers()) OnCompleteStoryEvent.Invoke();
        return;
    }
    s->GetGameObject()->SetActive(true);
    s->SetSortingOrder(kStorySortingOrder);
    // Showing the story again while it plays must not subscribe twice.
    if (!m_listening) {
        s->OnComplete.Add(this, &PostStoryProjector::OnClipComplete);
        m_listening = true;
    }
    if (!s->SetAnimation(animationName, false)) {
        Log::Warning("POST STORY: clip '" + animationName + "' missing; the story ends at once");
        // Takes the normal ending, which also unsubscribes and clears m_listening.
        OnClipComplete(animationName);
    }
}

void PostStoryProjector::OnClipComplete(const std::string& clip) {
    if (clip != animationName) return;
    if (auto* s = skeleton.Get()) s->OnComplete.Remove(this, &PostStoryProjector::OnClipComplete);
    m_listening = false;
    if (OnCompleteStoryEvent.HasSubscribers()) OnCompleteStoryEvent.Invoke();
    // Fetched anew, since a handler of the event may have destroyed the skeleton.
    if (auto* s = skeleton.Get()) s->SetSortingOrder(0);
}

}  // namespace tp
