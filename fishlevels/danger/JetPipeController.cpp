/*
 * Blows from its first enable on and switches itself off after drawing in something tagged "fugu".
 * The touch disarms the fish and starts a half-second slide to the target; the flow stops when
 * that slide ends, not at the touch. EnableFlow and DisableFlow change the active flag, the
 * collider and the clip together.
 */
#include "fishlevels/danger/JetPipeController.h"

#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FuguFish.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(JetPipeController);

void JetPipeController::Fields(FieldReader& f) { f("target", target); }

void JetPipeController::OnEnable() {
    // Later enables stop here, so a jet that was switched off stays off when its object is
    // disabled and enabled again.
    if (m_found) return;
    m_found = true;
    m_collider = GetComponent<Collider2D>();
    m_skeleton = GetComponent<SkeletonAnimation>();
    EnableFlow();
}

void JetPipeController::EnableFlow() {
    m_active = true;
    if (auto* c = m_collider.Get()) c->SetEnabled(true);
    if (auto* s = m_skeleton.Get()) s->SetAnimation(kClipOn, true);
}

void JetPipeController::DisableFlow() {
    m_active = false;
    if (auto* c = m_collider.Get()) c->SetEnabled(false);
    if (auto* s = m_skeleton.Get()) s->SetAnimation(kClipOff, true);
}

void JetPipeController::OnTriggerEnter2D(Collider2D* other) {
    if (!m_active || !other || other->Tag() != "fugu") return;
    CatchFugu(other->GetGameObject());
    FishFx::SetCounterSpeed(1000.0f, 1.5f);
}

void JetPipeController::CatchFugu(GameObject* go) {
    if (!go) return;
    FuguFish* fugu = go->GetComponent<FuguFish>();
    // The touched collider may belong to a child, so the parents are searched too and the whole
    // fish is moved. With no FuguFish found, the touched object itself slides in.
    if (!fugu) fugu = go->GetComponentInParent<FuguFish>();
    if (fugu) fugu->DisarmFish();
    Transform* t = fugu ? fugu->GetTransform() : go->GetTransform();
    Vec2 to = target ? target->Position() : GetTransform()->Position();
    Tweens::Move(t, to, 0.5f).SetTarget(this).OnComplete([self = Ref<JetPipeController>(this)] {
        if (JetPipeController* jet = self.Get()) jet->DisableFlow();
    });
}

}  // namespace tp
