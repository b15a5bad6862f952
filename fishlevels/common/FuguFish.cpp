/*
 * Plays one idle animation until the body is first pushed fast enough, then another, and can take
 * the fish out of the physics. Start looks up the parts that Update and DisarmFish use, and both
 * skip a part that is missing.
 */
#include "fishlevels/common/FuguFish.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp {

TP_REGISTER_COMPONENT(FuguFish);
TP_REGISTER_COMPONENT(FishMenuAnimator);

void FuguFish::Fields(FieldReader& f) { f("startPosition", startPosition); }

void FuguFish::Start() {
    m_body = GetComponent<Rigidbody2D>();
    m_collider = GetComponent<Collider2D>();
    m_skeleton = GetComponentInChildren<SkeletonAnimation>(true);
    if (Transform* start = startPosition.Get()) GetTransform()->SetPosition(start->Position());
    m_switched = false;
    if (auto* s = m_skeleton.Get()) s->SetAnimation("idle_1", true);
}

void FuguFish::Update() {
    // The change goes one way: slowing down does not bring back "idle_1", and only Start clears
    // the flag.
    if (m_switched) return;
    Rigidbody2D* rb = m_body.Get();
    // A speed of exactly 1 is not enough.
    if (!rb || rb->Velocity().Length() <= 1.0f) return;
    m_switched = true;
    if (auto* s = m_skeleton.Get()) s->SetAnimation("idle_2", true);
}

void FuguFish::DisarmFish() {
    if (auto* rb = m_body.Get()) {
        rb->SetIsKinematic(true);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    }
    if (auto* c = m_collider.Get()) c->SetEnabled(false);
}

void FishMenuAnimator::Start() {
    skeleton = GetComponent<SkeletonAnimation>();
    if (auto* s = skeleton.Get()) s->SetAnimation("main_menu_idle1", true);
}

}  // namespace tp
