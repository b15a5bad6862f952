/*
 * Listens to the level processor on its own object and replays on each listed skeleton what that
 * processor starts on the main one. The processor is looked up once in Awake; if there is none,
 * nothing is subscribed and the component stays idle.
 */
#include "core/levels/SeveralSpineAnimationProcessor.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace tp {

TP_REGISTER_COMPONENT(SeveralSpineAnimationProcessor);

void SeveralSpineAnimationProcessor::Fields(FieldReader& f) {
    f("skeletonMain", skeletonMain);
    f("skeletons", skeletons);
}

void SeveralSpineAnimationProcessor::Awake() {
    m_processor.Reset(GetComponent<LevelProcessorStandart>());
    if (LevelProcessorStandart* p = m_processor.Get())
        p->OnPlayAnimationEvent.Add(this, &SeveralSpineAnimationProcessor::OnPlayAnimation);
}

void SeveralSpineAnimationProcessor::OnDestroy() {
    if (LevelProcessorStandart* p = m_processor.Get())
        p->OnPlayAnimationEvent.Remove(this, &SeveralSpineAnimationProcessor::OnPlayAnimation);
}

void SeveralSpineAnimationProcessor::OnPlayAnimation(SkeletonAnimation* skeleton, int, const std::string& clip,
                                                     bool loop) {
    // Clips started on a skeleton other than the main one are not copied.
    if (!skeleton || skeleton != skeletonMain.Get()) return;
    // Our skeletons have one track: the clip always goes on track 0.
    for (const auto& ref : skeletons) {
        SkeletonAnimation* s = ref.Get();
        if (!s) continue;
        // A hidden skeleton is shown before its clip is set, and nothing here hides it again.
        s->GetGameObject()->SetActive(true);
        s->SetAnimation(clip, loop);
    }
}

}  // namespace tp
