/*
 * Runs the player's fish on two flags, m_gameStarted and m_gameOver: tilting, poop drops, damage
 * and gap counting happen only while the first is set and the second is not. StartFly opens that
 * window, StopGame and Clear close it, and DoDeath closes it by setting m_gameOver. Contacts flow
 * from both physics callbacks through OnContact and CheckCollision to DoDamage, which either sends
 * the fish back to its start position or ends in DoDeath. Gaps are counted separately, when the
 * fish leaves their trigger.
 */
#include "minigames/pixelflappy/PixelFlappyFish.h"

#include "minigames/pixelflappy/PixelFlappyHealth.h"
#include "minigames/pixelflappy/PixelFlappyRewards.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(PixelFlappyFish);
TP_REGISTER_COMPONENT(Poop);

namespace {
// Rolled once per Update, so 0.002 gives about one poop in 500 flying frames.
constexpr float kPoopChancePerFrame = 0.002f;
const Vec2 kUp{0.0f, 1.0f};
const Vec2 kLeft{-1.0f, 0.0f};
}  // namespace

void PixelFlappyFish::Fields(FieldReader& f) {
    f("_health", _health);
    f("_damageColor", _damageColor);
    f("_defaultColor", _defaultColor);
    f("_spriteRenderer", _spriteRenderer);
    f("poopPrefab", poopPrefab);
    f("tapForce", tapForce);
    f("tiltSmooth", tiltSmooth);
}

void PixelFlappyFish::Awake() {
    m_anim = GetComponent<Animator>();
    m_rb = GetComponent<Rigidbody2D>();
    if (Rigidbody2D* rb = m_rb.Get()) rb->SetSimulated(false);
    // World position that ResetAfterFall later returns the fish to after a hit it survives.
    _startPosition = GetTransform()->Position();
}

// --- Life cycle ------------------------------------------------------------------------------------

void PixelFlappyFish::Setup(bool tutor) {
    (void)tutor;
    m_gameStarted = false;
    m_gameOver = false;
    GetTransform()->SetLocalPosition({0.0f, 0.0f});
    // Forgetting the last gap lets the same collider count again in the next run.
    m_lastPipeCollided.Reset();
}

void PixelFlappyFish::StartFly() {
    m_gameStarted = true;
    m_gameOver = false;
    if (Rigidbody2D* rb = m_rb.Get()) rb->SetSimulated(true);
    PlayAnimation();
}

// Zeroing the velocity first makes every tap lift the fish equally, however fast it was falling.
// The nose snaps up to m_forwardRotation, and Update then turns it down again.
void PixelFlappyFish::DoJump() {
    Haptics::Light();
    GetTransform()->SetRotation(m_forwardRotation);
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->SetVelocity({0.0f, 0.0f});
        rb->AddForce(kUp * tapForce);
    }
}

void PixelFlappyFish::StopGame() {
    m_gameStarted = false;
    if (Rigidbody2D* rb = m_rb.Get()) rb->SetVelocity({0.0f, 0.0f});
    GetTransform()->SetRotation(0.0f);
}

void PixelFlappyFish::Freeze() {
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->SetSimulated(false);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
}

void PixelFlappyFish::Clear() {
    Freeze();
    Transform* t = GetTransform();
    t->SetRotation(0.0f);
    t->SetPosition({t->Position().x, 0.0f});
    m_gameStarted = false;
    m_gameOver = false;
    m_lastPipeCollided.Reset();
    // Poops that already hit the floor may still have an entry here, so each reference is resolved
    // before destroying.
    for (Ref<GameObject>& poop : m_poops)
        if (GameObject* go = poop.Get()) Destroy(go);
    m_poops.clear();
}

int PixelFlappyFish::PoopCount() const {
    int n = 0;
    // A poop marked for destruction may still resolve, so it is left out of the count explicitly.
    for (const Ref<GameObject>& poop : m_poops)
        if (GameObject* go = poop.Get(); go && !go->IsDestroyPending()) ++n;
    return n;
}

// --- Each frame --------------------------------------------------------------------------------------

void PixelFlappyFish::Update() {
    if (!m_gameStarted || m_gameOver) return;
    Transform* t = GetTransform();
    float r = t->Rotation();
    // Covers a fraction of the remaining angle each frame, so the turn slows as it nears
    // m_downRotation. With tiltSmooth 2 and a 0.02 s frame the fraction is 0.04: from 30 towards
    // -30 the first step is -2.4, giving 27.6. The clamp keeps a very long frame from
    // overshooting.
    t->SetRotation(r + Mathf::DeltaAngle(r, m_downRotation) * Mathf::Clamp01(tiltSmooth * Time::DeltaTime()));
    m_animTimeCurrent += Time::DeltaTime();
    if (m_animTimeCurrent > m_animTime) PlayAnimation();
    GeneratePoop();
}

// Alternates the two swim states, starting with ANIMATION_SWIM while m_animCurrent is still empty,
// and draws a new wait of 1 to 5 seconds before the next switch. The name advances even if the
// animator lacks that state.
void PixelFlappyFish::PlayAnimation() {
    m_animTime = Random::Range(1.0f, 5.0f);
    m_animTimeCurrent = 0.0f;
    m_animCurrent = (m_animCurrent.empty() || m_animCurrent == ANIMATION_SWIM_FUNK) ? ANIMATION_SWIM : ANIMATION_SWIM_FUNK;
    if (Animator* a = m_anim.Get(); a && a->HasState(m_animCurrent)) a->Play(m_animCurrent);
}

void PixelFlappyFish::GeneratePoop() {
    if (!poopPrefab || Random::Value() >= kPoopChancePerFrame) return;
    // The poop becomes a sibling of the fish, not a child, so it doesn't follow the fish's jumps
    // and tilt.
    Transform* parent = GetTransform()->Parent();
    GameObject* poop = World::Current()->Instantiate(*poopPrefab, parent);
    if (!poop) return;
    poop->GetTransform()->SetPosition(GetTransform()->Position());
    if (Rigidbody2D* rb = poop->GetComponent<Rigidbody2D>()) rb->AddImpulse(kLeft * 2.0f);
    m_poops.emplace_back(poop);
    Haptics::Selection();
}

// --- Contacts ----------------------------------------------------------------------------------------

void PixelFlappyFish::OnTriggerEnter2D(Collider2D* other) { OnContact(other); }

void PixelFlappyFish::OnCollisionEnter2D(const Collision2D& collision) { OnContact(collision.collider); }

// Shared by trigger and collision contacts. _ignoreCollision drops everything while the fish
// recovers from a hit. Rewards must be sorted out before CheckCollision, which treats any tag and
// name it doesn't know as a hazard.
void PixelFlappyFish::OnContact(Collider2D* other) {
    if (_ignoreCollision || !other) return;
    // Coins and chests are picked up by their own triggers; touching them is no hazard.
    if (other->GetGameObject()->GetComponent<PixelFlappyReward>()) return;
    if (CheckCollision(other->Tag(), other->GetGameObject()->Name())) DoDamage();
}

// More than a query: it vibrates, and for the floor it also bounces the fish, so call it once per
// contact. The state test comes first, so a dead or waiting fish neither bounces nor takes damage.
bool PixelFlappyFish::CheckCollision(const std::string& tag, const std::string& cname) {
    if (m_gameOver || !m_gameStarted) return false;
    if (tag == "pipe_counter" || tag == "stone_falling" || tag == "Finish" || tag == "poop") return false;
    if (cname == "ground" || cname == "ceil") {
        Haptics::Light();
        CorrectPosition(cname);
        return false;
    }
    Haptics::Failure();
    return true;
}

void PixelFlappyFish::CorrectPosition(const std::string& colname) {
    if (colname == "ceil") return;
    // The floor bounces the fish up with twice a jump.
    GetTransform()->SetRotation(m_forwardRotation);
    if (Rigidbody2D* rb = m_rb.Get()) {
        // The fall speed is cancelled first so that the bounce is the same from any height; with
        // tapForce 150 the force is 300.
        rb->SetVelocity({0.0f, 0.0f});
        rb->AddForce(kUp * (2.0f * tapForce));
    }
}

// Life is tested before and after the damage. With 2 points a hit leaves 1 and the fish recovers;
// with 1 it leaves 0 and falls through to DoDeath. Without an initialised health component the
// first hit kills.
void PixelFlappyFish::DoDamage() {
    PixelFlappyHealth* health = _health.Get();
    if (health && health->IsInited() && health->IsAlive()) {
        health->ApplyDamage(1);
        if (health->IsAlive()) {
            ResetAfterFall();
            return;
        }
    }
    DoDeath();
}

// Takes one second in two halves. For 0.5 s the fish glides to _startPosition; then Freeze takes
// the body out of the simulation for another 0.5 s, after which it falls and can be hit again.
void PixelFlappyFish::ResetAfterFall() {
    _ignoreCollision = true;
    Transform* t = GetTransform();
    Tweens::Move(t, _startPosition, RESET_POSITION_DURATION);
    Tweens::Rotate(t, 0.0f, RESET_POSITION_DURATION);
    DamageAnimation([this] { Freeze(); },
                    [this] {
                        if (Rigidbody2D* rb = m_rb.Get()) rb->SetSimulated(true);
                        _ignoreCollision = false;
                    });
}

void PixelFlappyFish::SetSpriteColor(Color c) {
    if (SpriteRenderer* s = _spriteRenderer.Get()) s->SetColor(c);
}

void PixelFlappyFish::DamageAnimation(std::function<void()> afterResetPosition, std::function<void()> afterFreeze) {
    SetSpriteColor(_damageColor);
    if (SpriteRenderer* s = _spriteRenderer.Get()) {
        // Six yoyo loops of 1/6 s fill the one second of both delays below. An even number of
        // loops brings alpha back to its starting value, and the setter rereads the colour so that
        // only alpha changes.
        Tweens::To(s, [s] { return s->GetColor().a; },
                   [s](float a) {
                       Color c = s->GetColor();
                       c.a = a;
                       s->SetColor(c);
                   },
                   0.5f, 1.0f / 6.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(6, LoopType::Yoyo);
    }
    // The blink runs in real time, whatever the game's time scale.
    Tweens::DelayedCall(RESET_POSITION_DURATION, [this, afterResetPosition, afterFreeze] {
        if (afterResetPosition) afterResetPosition();
        Tweens::DelayedCall(FREEZE_DURATION, [this, afterFreeze] {
            if (afterFreeze) afterFreeze();
            SetSpriteColor(_defaultColor);
        }).SetTarget(this);
    }).SetTarget(this);
}

void PixelFlappyFish::DoDeath() {
    DamageAnimation(nullptr, nullptr);
    // The flag and the position are set before the event, so its handlers already see IsDead and
    // the right LastPosition.
    m_gameOver = true;
    m_lastPosition = GetTransform()->Position();
    Haptics::Failure();
    if (OnDeathEvent.HasSubscribers()) OnDeathEvent.Invoke();
}

void PixelFlappyFish::OnTriggerExit2D(Collider2D* other) {
    // A fish that leaves the same trigger twice in a row scores it once.
    if (m_gameOver || !m_gameStarted || !other || m_lastPipeCollided == other) return;
    bool finish;
    if (other->CompareTag("pipe_counter")) finish = false;
    else if (other->CompareTag("Finish")) finish = true;
    else return;
    // Stored only after the tag test, so leaving some other trigger doesn't displace the
    // remembered gap.
    m_lastPipeCollided = other;
    OnPipePassed(finish);
}

void PixelFlappyFish::OnPipePassed(bool finish) {
    Haptics::Light();
    if (OnPipePassedEvent.HasSubscribers()) OnPipePassedEvent.Invoke(finish);
}

// --- Poop --------------------------------------------------------------------------------------------

void Poop::OnTriggerEnter2D(Collider2D* other) {
    if (other && other->GetGameObject()->Name() == "ground") Destroy(GetGameObject());
}

}  // namespace tp
