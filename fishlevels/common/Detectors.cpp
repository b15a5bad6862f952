/*
 * A set of small components that turn physics contacts into events or scene effects. Most filter
 * the other object by its tag and then raise an event for whichever level subscribed; the stone,
 * mask and lava ones also change bodies, colliders or objects themselves. Effects that must happen
 * once are guarded by a flag set before the effect runs. The button is driven by calls instead:
 * Setup, then PushButton, with the end of a clip carrying it to its last state.
 */
#include "fishlevels/common/Detectors.h"

#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishRays.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(AvoidLavaDetector);
TP_REGISTER_COMPONENT(BigStone);
TP_REGISTER_COMPONENT(CollisionTrigger);
TP_REGISTER_COMPONENT(DestructableStone);
TP_REGISTER_COMPONENT(EnemyDetector);
TP_REGISTER_COMPONENT(FishHeroDetector);
TP_REGISTER_COMPONENT(KeyTrigger);
TP_REGISTER_COMPONENT(KeyZoneDetector);
TP_REGISTER_COMPONENT(LavaDetector);
TP_REGISTER_COMPONENT(MaskDetector);
TP_REGISTER_COMPONENT(MeatDetector);
TP_REGISTER_COMPONENT(RedButton);

namespace {
// Returns whether anyone was subscribed; with no subscriber the event is not invoked.
bool Raise(const Event<>& e) {
    if (!e.HasSubscribers()) return false;
    e.Invoke();
    return true;
}

// Asks for the overlaps at the moment of the call, so nothing is remembered between calls; a
// missing collider counts as no lava.
bool OverlapsLava(const Collider2D* c) {
    if (!c) return false;
    for (Collider2D* other : c->OverlapColliders())
        if (other->CompareTag("lava")) return true;
    return false;
}
}  // namespace

// --- AvoidLavaDetector ---------------------------------------------------------------------------

void AvoidLavaDetector::Fields(FieldReader& f) {
    f("collTop", collTop);
    f("collHome", collHome);
}

bool AvoidLavaDetector::IsLavaDetectedTop() const { return OverlapsLava(collTop.Get()); }
bool AvoidLavaDetector::IsLavaDetectedAtHome() const { return OverlapsLava(collHome.Get()); }

// Casts a ray from the given point to this detector and looks for a handle in between. From (0, 0)
// to (3, 4) the length is 5 and the direction (0.6, 0.8), so the ray ends exactly at the detector.
bool AvoidLavaDetector::IsLavaBehindBarrier(Transform* from) const {
    if (!from) return false;
    Vec2 a = from->Position();
    Vec2 d = GetTransform()->Position() - a;
    float length = d.Length();
    // When both points coincide the direction stays zero, which avoids dividing by zero.
    Vec2 dir = length > 1e-5f ? d / length : Vec2{};
    // A barrier is known by "Handle" anywhere in its object's name, upper-case H included, so
    // renaming such objects in the scene changes the result.
    for (Collider2D* hit : FishRays::RaycastAll(a, dir, length))
        if (hit->GetGameObject()->Name().find("Handle") != std::string::npos) return true;
    return false;
}

// --- BigStone ------------------------------------------------------------------------------------

void BigStone::FadeIn() {
    // The first call wins; a repeat must not start a second tween on the same sprite.
    if (m_fade) return;
    m_fade = true;
    SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    GameObject* go = GetGameObject();
    // The alpha runs down to 0 over 0.5 s after a 0.5 s delay, so the stone vanishes about 1 s
    // after the call.
    Tweens::To(
        sprite, [sprite] { return sprite->GetColor().a; },
        [sprite](float a) { sprite->SetColor(sprite->GetColor().WithAlpha(a)); }, 0.0f, 0.5f)
        .SetDelay(0.5f)
        .OnComplete([ref = Ref<GameObject>(go)] {
            // The object may be destroyed while the tween runs, so it is reached through a Ref and
            // not a plain pointer.
            if (auto* g = ref.Get()) g->SetActive(false);
        });
}

// --- CollisionTrigger ----------------------------------------------------------------------------

void CollisionTrigger::OnTriggerEnter2D(Collider2D* other) {
    // Objects are compared by name, so contacts with other objects that bear the same name are
    // ignored too, not just those with its own.
    if (!other || other->GetGameObject()->Name() == GetGameObject()->Name()) return;
    Raise(OnTriggerEvent);
}

// --- DestructableStone ---------------------------------------------------------------------------

void DestructableStone::Awake() {
    m_collider = GetComponent<Collider2D>();
    // Inactive children are included. The pieces are held kinematic so that the wall stands still
    // until DoDestruct lets them go.
    for (Rigidbody2D* rb : GetGameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        rb->SetIsKinematic(true);
        m_parts.emplace_back(rb);
    }
}

// The stone may arrive as a trigger or as a solid collision; both handlers lead to DoDestruct,
// which acts on the first.
void DestructableStone::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("big_stone")) DoDestruct(other->GetTransform()->Position());
}

void DestructableStone::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject && c.gameObject->CompareTag("big_stone")) DoDestruct(c.gameObject->GetTransform()->Position());
}

void DestructableStone::DoDestruct(Vec2 position) {
    Collider2D* coll = m_collider.Get();
    // A collider that is switched off also blocks the destruction; a wall with no collider of its
    // own can still break.
    if (m_destructed || (coll && !coll->Enabled())) return;
    m_destructed = true;
    FishFx::PlaySoundMisc("stone_crash");
    // The wall's own collider goes off before the pieces get their push, so that it does not stand
    // in their way.
    if (coll) coll->SetEnabled(false);
    for (auto& part : m_parts) {
        Rigidbody2D* rb = part.Get();
        if (!rb) continue;
        rb->SetIsKinematic(false);
        Vec2 d = rb->GetTransform()->Position() - position;
        float length = d.Length();
        // The push has size 100 at any distance: a piece offset by (3, 4) from the stone gets (60,
        // 80). A piece exactly at the stone's position has no direction and gets no push.
        if (length > 1e-5f) rb->AddImpulse(d / length * 100.0f);
    }
    StartCoroutine(HideParts());
    FishFx::SetCounterSpeed(1000.0f, 1.5f);
}

Task DestructableStone::HideParts() {
    // Gives the pieces 2 s to fly apart before they are frozen and hidden.
    co_await WaitForSeconds(2.0);
    GameObject* own = GetGameObject();
    bool hideOwn = false;
    for (auto& part : m_parts) {
        Rigidbody2D* rb = part.Get();
        if (!rb) continue;
        rb->SetIsKinematic(true);
        // The wall's own object goes last: hiding it ends this sequence.
        if (rb->GetGameObject() == own)
            hideOwn = true;
        else
            rb->GetGameObject()->SetActive(false);
    }
    if (hideOwn) own->SetActive(false);
}

// --- EnemyDetector, FishHeroDetector ---------------------------------------------------------------

void EnemyDetector::OnTriggerEnter2D(Collider2D* other) {
    // Contacts with colliders on the same object are not enemies. The event passes this object's
    // transform first, then the other's.
    if (!other || other->GetGameObject() == GetGameObject()) return;
    if (OnMeetEnemyEvent.HasSubscribers()) OnMeetEnemyEvent.Invoke(GetTransform(), other->GetTransform());
}

void FishHeroDetector::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("hero")) Raise(OnHeroDetectorEvent);
}

// --- KeyTrigger, KeyZoneDetector -------------------------------------------------------------------

void KeyTrigger::Start() { m_inLockPlace = false; }

void KeyTrigger::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag("key_place")) return;
    // Set before the event, so subscribers already find the key in its place, and from now on
    // contacts no longer mark it as grounded.
    m_inLockPlace = true;
    Raise(OnKeyTriggerLockEvent);
}

void KeyTrigger::OnCollisionStay2D(const Collision2D&) {
    // The flag is raised by any lasting contact outside the lock place, and this handler does not
    // lower it when the contact ends.
    if (!m_inLockPlace) m_isGrounded = true;
}

void KeyZoneDetector::OnTriggerExit2D(Collider2D* other) {
    if (other && other->CompareTag("key_zone")) Raise(OnKeyOutOfZoneEvent);
}

// --- LavaDetector --------------------------------------------------------------------------------

void LavaDetector::Fields(FieldReader& f) { f("effect", effect); }

void LavaDetector::OnCollisionEnter2D(const Collision2D& c) {
    // Several lava contacts can arrive before the object is gone; the flag lets the first one
    // alone raise the event and spawn the effect.
    if (m_dead || !c.collider || !c.collider->CompareTag("lava")) return;
    m_dead = true;
    // Raised before the object is destroyed, so subscribers can still use it.
    Raise(OnDeathEvent);
    if (effect) {
        World* w = World::Current();
        if (GameObject* fx = w->Instantiate(*effect)) {
            fx->GetTransform()->SetPosition(GetTransform()->Position());
            // The effect is an object of its own, so it outlives the detector and is removed after
            // 3 s.
            w->Destroy(fx, 3.0f);
        }
    }
    Destroy(GetGameObject());
}

// --- MaskDetector --------------------------------------------------------------------------------

void MaskDetector::Fields(FieldReader& f) { f("maskPosition", maskPosition); }

void MaskDetector::OnCollisionEnter2D(const Collision2D& c) {
    if (c.gameObject && c.gameObject->CompareTag("mask")) Catch(c.gameObject);
}

void MaskDetector::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->CompareTag("mask")) Catch(other->GetGameObject());
}

void MaskDetector::Catch(GameObject* mask) {
    // The first mask is kept for good; later ones are ignored.
    if (m_catchedMask || !mask) return;
    m_catchedMask = true;
    if (auto* rb = mask->GetComponentInChildren<Rigidbody2D>(true)) {
        // The body is made kinematic and stopped, and its collider switched off below, so that
        // physics no longer moves the mask away from its place.
        rb->SetIsKinematic(true);
        rb->SetVelocity({});
        rb->SetAngularVelocity(0.0f);
    }
    if (auto* coll = mask->GetComponentInChildren<Collider2D>(true)) coll->SetEnabled(false);
    Transform* t = mask->GetTransform();
    if (Transform* place = maskPosition.Get()) {
        t->SetPosition(place->Position());
        t->SetRotation(place->Rotation());
    }
    // Parented after it has been placed, so that it follows this object. With no maskPosition it
    // is attached where it was caught.
    t->SetParent(GetTransform(), true);
}

// --- MeatDetector --------------------------------------------------------------------------------

void MeatDetector::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("lava")) {
        // Nothing here clears the flag, so once lava has been touched, meat no longer raises the
        // event.
        m_inLava = true;
    } else if (other->CompareTag("meat") && !m_inLava) {
        Raise(OnMeatEnterEvent);
    }
}

// --- RedButton -----------------------------------------------------------------------------------

void RedButton::Fields(FieldReader& f) { f("m_button", m_button); }

void RedButton::OnDestroy() {
    if (m_listening)
        if (auto* b = m_button.Get()) b->OnComplete.Remove(this, &RedButton::OnClipComplete);
}

void RedButton::Setup() {
    // A button assigned in the scene is kept; otherwise the first skeleton found on this object or
    // its children is taken, inactive ones included.
    if (!m_button) m_button = GetComponentInChildren<SkeletonAnimation>(true);
    StartCoroutine(WaitAndIdle());
}

Task RedButton::WaitAndIdle() {
    while (m_button && !m_button->IsStateReady()) co_await NextFrame();
    // Looked up again after the wait, because the loop also ends when the button has disappeared.
    if (auto* b = m_button.Get()) b->SetAnimation(ANIMTION_IDLE, true);
}

void RedButton::PushButton() {
    SkeletonAnimation* b = m_button.Get();
    if (!b) return;
    // Pushing again before the clip has ended restarts it but must not add the listener twice.
    if (!m_listening) {
        b->OnComplete.Add(this, &RedButton::OnClipComplete);
        m_listening = true;
    }
    b->SetAnimation(ANIMTION_IDLE_PUSH, false);
}

void RedButton::OnClipComplete(const std::string& clip) {
    // The event also comes for other clips, such as the idle one, so just the end of the push clip
    // moves the button on.
    if (clip != ANIMTION_IDLE_PUSH) return;
    if (auto* b = m_button.Get()) {
        // Removed before the looped clip starts, so its repeats do not call back here; the cleared
        // flag lets the next PushButton subscribe again.
        b->OnComplete.Remove(this, &RedButton::OnClipComplete);
        m_listening = false;
        b->SetAnimation(ANIMTION_PUSH, true);
    }
}

}  // namespace tp
