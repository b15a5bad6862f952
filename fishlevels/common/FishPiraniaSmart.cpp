/*
 * Moves the piranha between home and shelter by polling the lava detector in Update, and stuns it
 * when the death detector reports water. The flags for stunned, in shelter and moving decide what
 * Update may do: nothing while stunned or swimming, otherwise flee from home or return from the
 * shelter. Each swim is a half-second tween whose completion flips the shelter flag. Setup must
 * run first, as it subscribes to the detector.
 */
#include "fishlevels/common/FishPiraniaSmart.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/Detectors.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(FishPiraniaSmart);

void FishPiraniaSmart::Fields(FieldReader& f) {
    FishBase::Fields(f);
    f("skeletonStars", skeletonStars);
    f("shelterPosition", shelterPosition);
    f("homePosition", homePosition);
    f("lavaDetector", lavaDetector);
}

void FishPiraniaSmart::Setup() {
    FishBase::Setup();
    // Setup may run again, and the flag keeps it to one subscription. After a death has
    // unsubscribed the fish, the next Setup subscribes it again.
    if (DeathFishDetector* d = DeathDetector(); d && !m_subscribed) {
        d->OnTriggerCollisionEvent.Add(this, &FishPiraniaSmart::OnWaterTrigger);
        d->OnDeathCollisionEvent.Add(this, &FishPiraniaSmart::OnDeathHandler);
        m_subscribed = true;
    }
    m_isStunned = false;
    m_inShelter = false;
    ShowStars(false);
    if (auto* stars = skeletonStars.Get()) stars->SetAnimation("stunned_stars_hide", true);
}

void FishPiraniaSmart::OnDestroy() {
    // Done before the base class clean-up, while the detector can still be reached through this
    // object.
    Unsubscribe();
    FishBase::OnDestroy();
}

void FishPiraniaSmart::Unsubscribe() {
    if (!m_subscribed) return;
    if (DeathFishDetector* d = DeathDetector()) {
        d->OnTriggerCollisionEvent.Remove(this, &FishPiraniaSmart::OnWaterTrigger);
        d->OnDeathCollisionEvent.Remove(this, &FishPiraniaSmart::OnDeathHandler);
    }
    // Cleared even when the detector is already gone, so nothing is left to remove.
    m_subscribed = false;
}

void FishPiraniaSmart::ShowStars(bool show) {
    if (auto* stars = skeletonStars.Get()) stars->GetGameObject()->SetActive(show);
}

void FishPiraniaSmart::Update() {
    if (m_isStunned || m_inMoving) return;
    AvoidLavaDetector* lava = lavaDetector.Get();
    if (!lava) return;
    if (!m_inShelter) {
        Transform* shelter = shelterPosition.Get();
        // The fish stays at home unless lava is detected above and no barrier holds it back.
        if (!shelter || !lava->IsLavaDetectedTop() || lava->IsLavaBehindBarrier(GetTransform())) return;
        Log::Info("PIRANIA SMART: Avoid Lava!");
        // Set before the tween starts, so that Update does not start another swim on each frame of
        // the 0.5 s.
        m_inMoving = true;
        SetAnimation("piranha_swimming", true);
        // Turned for the way out and turned again on arrival, so an x scale of 1 goes to -1 and
        // back to 1. The way home has no turn, so the fish comes back facing as it did at first.
        TurnFish();
        // The tween may outlive the fish, so the callback holds a Ref and gives up when it is
        // empty.
        Tweens::Move(GetTransform(), shelter->Position(), 0.5f).OnComplete([self = Ref<FishPiraniaSmart>(this)] {
            FishPiraniaSmart* p = self.Get();
            if (!p) return;
            p->m_inShelter = true;
            p->m_inMoving = false;
            p->TurnFish();
            p->SetAnimation("piranha_idle", true);
        });
        return;
    }
    Transform* home = homePosition.Get();
    // Both the top and the home must be free of lava before the fish returns; one clear reading is
    // not enough.
    if (!home || lava->IsLavaDetectedTop() || lava->IsLavaDetectedAtHome()) return;
    Log::Info("PIRANIA SMART: Return At Home!");
    m_inMoving = true;
    SetAnimation("piranha_swimming", true);
    Tweens::Move(GetTransform(), home->Position(), 0.5f).OnComplete([self = Ref<FishPiraniaSmart>(this)] {
        FishPiraniaSmart* p = self.Get();
        if (!p) return;
        p->m_inShelter = false;
        p->m_inMoving = false;
        p->SetAnimation("piranha_idle", true);
    });
}

void FishPiraniaSmart::OnWaterTrigger(const std::string& tag) {
    // Once stunned, further water contacts are ignored, so a stream of drops does not restart the
    // clip. Only Setup clears the stun.
    if (m_isDead || tag != "water" || m_isStunned) return;
    m_isStunned = true;
    SetAnimation("piranha_stunned", true);
    ShowStars(true);
    if (auto* stars = skeletonStars.Get()) stars->SetAnimation("stunned_stars", true);
}

void FishPiraniaSmart::OnDeathHandler(Transform*) {
    // After a death, water contacts no longer reach the fish, so they cannot bring the stars back.
    Unsubscribe();
    ShowStars(false);
}

void FishPiraniaSmart::DisableStars() {
    // Plays the hiding clip but leaves the stars' object active, unlike ShowStars(false).
    if (auto* stars = skeletonStars.Get()) stars->SetAnimation("stunned_stars_hide", false);
}

}  // namespace tp
