/*
 * Passes calls on to the navigator, skeleton and death detector, and turns their reports into the
 * character's own events. The death subscription lasts from Awake to OnDestroy, while the path-end
 * and clip-end relays are added when needed and dropped once they have reported. Setup must
 * therefore run before each path whose end matters. A missing navigator, skeleton or detector
 * makes the calls that need it do nothing or answer false.
 */
#include "fishlevels/common/FishBase.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

void FishBase::Fields(FieldReader& f) {
    f("navigation", navigation);
    f("customNavigation", customNavigation);
}

void FishBase::Awake() {
    m_skeleton = GetComponentInChildren<SkeletonAnimation>(true);
    m_deathDetector = GetComponent<DeathFishDetector>();
    if (auto* d = m_deathDetector.Get()) d->OnDeathCollisionEvent.Add(this, &FishBase::OnDeathCollision);
}

void FishBase::OnDestroy() {
    if (auto* d = m_deathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &FishBase::OnDeathCollision);
    // Uses the navigator actually subscribed to, since SetCustomNavigation may have replaced
    // `navigation` since then.
    if (auto* nav = m_pathRelayOn.Get()) nav->OnCompletePathEvent.Remove(this, &FishBase::OnCompletePath);
    if (m_clipRelayOn)
        if (auto* s = m_skeleton.Get()) s->OnComplete.Remove(this, &FishBase::OnAnimationComplete);
}

void FishBase::ShowDead(bool dead) {
    SkeletonAnimation* s = m_skeleton.Get();
    // Without the equality check a second death report would save the dimmed colour as the living
    // one: white would be stored as (0.7, 0.7, 0.75), and Setup could not bring white back.
    if (!s || dead == m_shownDead) return;
    m_shownDead = dead;
    if (dead) {
        m_aliveColor = s->GetColor();
        Color c = m_aliveColor;
        s->SetColor(Color(c.r * 0.7f, c.g * 0.7f, c.b * 0.75f, c.a));
    } else {
        s->SetColor(m_aliveColor);
    }
}

void FishBase::Setup() {
    m_isDead = false;
    ShowDead(false);
    if (auto* nav = navigation.Get()) {
        // One relay per navigator, however often the character is set up.
        if (auto* old = m_pathRelayOn.Get()) old->OnCompletePathEvent.Remove(this, &FishBase::OnCompletePath);
        nav->OnCompletePathEvent.Add(this, &FishBase::OnCompletePath);
        m_pathRelayOn = nav;
    }
    if (auto* d = m_deathDetector.Get()) d->DisableRigidbody();
}

void FishBase::OnCompletePath() {
    // The relay is dropped before the event is raised, so a handler may call Setup and keep the
    // new subscription. One Setup gives one report.
    if (auto* nav = m_pathRelayOn.Get()) nav->OnCompletePathEvent.Remove(this, &FishBase::OnCompletePath);
    m_pathRelayOn.Reset();
    if (OnCompletePathEvent.HasSubscribers()) OnCompletePathEvent.Invoke();
}

void FishBase::SetStartPosition() {
    if (auto* nav = navigation.Get()) nav->SetStartPosition(GetTransform());
}

void FishBase::SetAnimation(const std::string& clip, bool loop) {
    // Recorded before the skeleton is checked, so AnimationCurrent is right even for a character
    // without one.
    m_animationCurrent = clip;
    m_animationLoop = loop;
    SkeletonAnimation* s = m_skeleton.Get();
    if (!s) return;
    // Clips set in a row share one subscription. If "a" and then "b" are set to play once, the end
    // of "a" is filtered out by name and "b" raises the event once.
    if (!loop && !m_clipRelayOn) {
        s->OnComplete.Add(this, &FishBase::OnAnimationComplete);
        m_clipRelayOn = true;
    }
    s->SetAnimation(clip, loop);
}

void FishBase::OnAnimationComplete(const std::string& clip) {
    // Only the end of the clip set last, and only when it was set to play once.
    if (clip != m_animationCurrent || m_animationLoop) return;
    // Removed before the event, so a handler that sets the next one-shot clip subscribes afresh.
    if (auto* s = m_skeleton.Get()) s->OnComplete.Remove(this, &FishBase::OnAnimationComplete);
    m_clipRelayOn = false;
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void FishBase::OnDeathCollision(Transform*) {
    // Set before the event, so handlers already see a dead character. Movement is not stopped
    // here, as it is in DoDeath.
    m_isDead = true;
    ShowDead(true);
    if (OnDeathEvent.HasSubscribers()) OnDeathEvent.Invoke();
}

void FishBase::Move() {
    if (auto* nav = navigation.Get()) nav->Move();
}

void FishBase::MoveToFreePoint() {
    if (auto* nav = navigation.Get()) nav->MoveToFreePoint();
}

void FishBase::StopMove() {
    if (auto* nav = navigation.Get()) nav->StopMove();
}

bool FishBase::IsMoving() const {
    // Unlike the "can move" queries below, this does not look at m_isDead.
    auto* nav = navigation.Get();
    return nav && nav->IsActive();
}

bool FishBase::CanMoveToNext() {
    auto* nav = navigation.Get();
    return !m_isDead && nav && nav->CanMoveToNext();
}

bool FishBase::CanMove() {
    auto* nav = navigation.Get();
    return !m_isDead && nav && nav->CanMove();
}

bool FishBase::CheckIfExitFree() {
    auto* nav = navigation.Get();
    return !m_isDead && nav && nav->IsExitFree();
}

void FishBase::DoDeath() {
    m_isDead = true;
    ShowDead(true);
    StopMove();
    if (auto* d = m_deathDetector.Get()) d->DoDeath(nullptr);
}

void FishBase::TurnFish() {
    Vec2 s = GetTransform()->LocalScale();
    GetTransform()->SetLocalScale({-s.x, s.y});
}

void FishBase::TurnFish(Vec2 target) {
    Transform* t = GetTransform();
    Vec2 facing = t->Right();
    // A negative x scale mirrors the drawing, so the facing direction is the reverse of Right().
    // With Right() at (1, 0), scale x -1 and a target 3 units to the right, the dot product is -3
    // and the fish turns. A target exactly at right angles gives 0 and no turn.
    if (t->LocalScale().x < 0.0f) facing = -facing;
    if (Vec2::Dot(target - t->Position(), facing) < 0.0f) TurnFish();
}

void FishBase::SetCustomNavigation(int index) {
    // Only the choice changes here; the path-end relay moves to the new navigator at the next
    // Setup.
    if (index >= 0 && index < static_cast<int>(customNavigation.size())) navigation = customNavigation[static_cast<size_t>(index)];
}

}  // namespace tp
