/*
 * Plays a clip on the hand's skeleton after waking its object, and on hiding clears the tracks,
 * restores the set-up pose and switches that object off.
 */
#include "core/levels/TutorialHand.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(TutorialHand);

void TutorialHand::Fields(FieldReader& f) { f("skeletonHand", skeletonHand); }

void TutorialHand::SetPosition(Vec2 world) { GetTransform()->SetPosition(world); }

void TutorialHand::Show(const char* clip, bool cycle) {
    SkeletonAnimation* s = skeletonHand.Get();
    // Set before the null check, so without a skeleton the hand still counts as shown and only the
    // animation is skipped.
    m_isShown = true;
    if (!s) return;
    if (!s->GetGameObject()->ActiveInHierarchy()) s->GetGameObject()->SetActive(true);
    s->SetAnimation(clip, cycle);
    s->Advance(0.0f);  // the clip's first pose shows in this frame
}

void TutorialHand::ShowSlide(bool cycle) { Show("slide", cycle); }
void TutorialHand::ShowClick(bool cycle) { Show("click", cycle); }

void TutorialHand::HideHand() {
    m_isShown = false;
    SkeletonAnimation* s = skeletonHand.Get();
    if (!s) return;
    s->ClearTracks();
    s->SetToSetupPose();
    s->GetGameObject()->SetActive(false);
}

}  // namespace tp
