/*
 * StartProlog finds the skeleton and hands over to a coroutine, which waits for the skeleton's
 * state, subscribes OnComplete and starts the clip. When that clip ends, OnComplete unsubscribes
 * and raises the event.
 */
#include "core/levels/PrologAnimationData.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace tp {

TP_REGISTER_COMPONENT(PrologAnimationData);

void PrologAnimationData::Fields(FieldReader& f) { f("PrologAnimationName", PrologAnimationName); }

void PrologAnimationData::OnDestroy() {
    if (SkeletonAnimation* s = m_skeleton.Get()) s->OnComplete.Remove(this, &PrologAnimationData::OnComplete);
}

void PrologAnimationData::Raise() {
    if (OnCompletePrologEvent.HasSubscribers()) OnCompletePrologEvent.Invoke();
}

void PrologAnimationData::StartProlog() {
    m_skeleton.Reset(GetGameObject()->GetComponentInChildren<SkeletonAnimation>(true));
    if (PrologAnimationName.empty() || !m_skeleton) {
        Raise();
        return;
    }
    StartCoroutine(WaitAndShowProlog());
}

Task PrologAnimationData::WaitAndShowProlog() {
    // Checks once per frame end and looks the skeleton up again each time, so a skeleton lost
    // during the wait ends the coroutine without raising the event.
    for (;;) {
        co_await WaitForEndOfFrame();
        SkeletonAnimation* s = m_skeleton.Get();
        if (!s) co_return;
        if (s->IsStateReady()) break;
    }
    SkeletonAnimation* s = m_skeleton.Get();
    // Removing first keeps a single subscription when a second start comes before the clip has
    // ended.
    s->OnComplete.Remove(this, &PrologAnimationData::OnComplete);
    s->OnComplete.Add(this, &PrologAnimationData::OnComplete);
    s->SetAnimation(PrologAnimationName, false);
}

void PrologAnimationData::OnComplete(const std::string& clip) {
    if (clip != PrologAnimationName) return;
    if (SkeletonAnimation* s = m_skeleton.Get()) s->OnComplete.Remove(this, &PrologAnimationData::OnComplete);
    Raise();
}

}  // namespace tp
