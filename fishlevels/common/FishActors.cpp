/*
 * Adds to FishBase what single characters do differently at death: a guard against dying twice, a
 * melting tween or a timed fade. The fade lives in FadingFish, whose coroutine lowers the
 * skeleton's alpha and then disables the detector's body and colliders. The crab starts it from
 * its own DoDeath, while the piranha's DoDeath leaves that to a caller.
 */
#include "fishlevels/common/FishActors.h"

#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(FishBase);
TP_REGISTER_COMPONENT(FishHero);
TP_REGISTER_COMPONENT(FishGirl);
TP_REGISTER_COMPONENT(FishShark);
TP_REGISTER_COMPONENT(FishHog);
TP_REGISTER_COMPONENT(FishPirania);
TP_REGISTER_COMPONENT(CrabThief);

void FishHero::Awake() {
    FishBase::Awake();
    m_maskDetector = GetComponent<MaskDetector>();
}

void FishHog::DoDeath() {
    if (m_isDead) return;
    FishBase::DoDeath();
}

void FishHog::DoLavaDeath() {
    if (auto* coll = GetComponent<Collider2D>()) coll->SetIsTrigger(false);
    Sequence seq = Tweens::NewSequence();
    if (SpriteRenderer* sprite = GetComponentInChildren<SpriteRenderer>(true)) {
        seq.Append(Tweens::To(
            sprite, [sprite] { return sprite->GetColor(); }, [sprite](Color c) { sprite->SetColor(c); },
            Color(0.0f, 0.0f, 0.0f, 0.8f), 1.0f));
        // Joined, not appended, so darkening and squashing share the same second.
        seq.Join(Tweens::Scale(GetTransform(), Vec2{0.5f, 0.3f}, 1.0f));
    } else {
        seq.Append(Tweens::Scale(GetTransform(), Vec2{0.5f, 0.3f}, 1.0f));
    }
    seq.SetTarget(this);
}

void FadingFish::DoFadeIn() {
    if (m_fading) return;
    m_fading = true;
    // Must come before StartCoroutine, or it would stop the new fade as well.
    StopAllCoroutines();
    StartCoroutine(FadeSequence());
}

Task FadingFish::FadeSequence() {
    co_await WaitForSeconds(1.0);
    float alpha = 1.0f;
    while (true) {
        // Alpha falls by 1 per second at any frame rate: 0.5 s after the wait it is about 0.5.
        alpha -= Time::DeltaTime();
        if (alpha < 0.0f) alpha = 0.0f;
        if (auto* s = m_skeleton.Get()) s->SetAlpha(alpha);
        if (alpha <= 0.0f) break;
        co_await NextFrame();
    }
    if (auto* d = m_deathDetector.Get()) {
        d->DisableRigidbody();
        d->DisableColliders();
    }
}

bool FishPirania::CanMoveToNext() {
    if (m_inFight) return false;
    return FishBase::CanMoveToNext();
}

void FishPirania::DoDeath() {
    if (m_isDead) return;
    FishBase::DoDeath();
}

void CrabThief::OnDeathCollision(Transform* killer) {
    // This path does not go through DoDeath, so by itself it does not start the crab's fade.
    m_isDead = true;
    if (OnDeathEvent.HasSubscribers()) OnDeathEvent.Invoke();
    if (killer)
        if (auto* stone = killer->GetGameObject()->GetComponent<BigStone>()) stone->FadeIn();
}

void CrabThief::DoDeath() {
    FishBase::DoDeath();
    DoFadeIn();
}

}  // namespace tp
