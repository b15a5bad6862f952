/*
 * Drives a shark that alternates between swimming at its home and lunging ahead of it, and turns
 * the stones it touches into falling bodies. Setup stores the home, StartGame sets the cycle
 * going, Update times each phase and PlayAnimation starts the next one. StopGame ends the cycle;
 * m_gameStarted gates both the cycle and the stones.
 */
#include "minigames/pixelflappy/PixelFlappyShark.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(PixelFlappyShark);

namespace {
constexpr float kBehind = 1.5f;
constexpr float kLunge = 0.5f;
constexpr float kMoveDuration = 0.5f;
}  // namespace

// Home is read from the current position, so the shark must stand there when this is called; a
// second call in a row would put home 1.5 further back.
void PixelFlappyShark::Setup() {
    m_gameStarted = false;
    m_anim = GetComponent<Animator>();
    Transform* t = GetTransform();
    m_startPosition = t->Position();
    t->SetPosition(m_startPosition + Vec2{-kBehind, 0.0f});
}

void PixelFlappyShark::StartGame() {
    m_gameStarted = true;
    PlayAnimation();
}

void PixelFlappyShark::Update() {
    if (!m_gameStarted) return;
    m_animTimeCurrent += Time::DeltaTime();
    if (m_animTimeCurrent > m_animTime) PlayAnimation();
}

void PixelFlappyShark::PlayAnimation() {
    // Swim comes first, then the two alternate. Both targets are measured from home, so lunges do
    // not add up: with home at x = 4, eat goes to 4.5 and swim back to 4.
    m_animCurrent = (m_animCurrent.empty() || m_animCurrent == ANIMATION_EAT) ? ANIMATION_SWIM : ANIMATION_EAT;
    Vec2 target = m_startPosition;
    if (m_animCurrent == ANIMATION_EAT) {
        m_animTime = Random::Range(0.5f, 2.0f);
        target.x += kLunge;
    } else {
        m_animTime = Random::Range(1.0f, 5.0f);
    }
    Tweens::Move(GetTransform(), target, kMoveDuration);
    m_animTimeCurrent = 0.0f;
    if (Animator* a = m_anim.Get(); a && a->HasState(m_animCurrent)) a->Play(m_animCurrent);
}

void PixelFlappyShark::StopGame() {
    m_gameStarted = false;
    Transform* t = GetTransform();
    Tweens::KillAll(t, true);
    Tweens::Move(t, m_startPosition + Vec2{-kBehind, 0.0f}, 0.3f);
    if (Animator* a = m_anim.Get()) a->Stop();
}

void PixelFlappyShark::Clear() { GetTransform()->SetLocalPosition({0.0f, 0.0f}); }

void PixelFlappyShark::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    GameObject* go = other->GetGameObject();
    Log::Info("PIXEL SHARK: On Trigger Enter: " + go->Name());
    if (!m_gameStarted || !other->CompareTag("stone")) return;
    // The stone falls, and from now on it no longer hurts the fish.
    if (!go->GetComponent<Rigidbody2D>()) go->AddComponent<Rigidbody2D>();
    other->SetIsTrigger(false);
    // The new tag fails the test above, so a stone is knocked down only once.
    go->SetTag("stone_falling");
}

void PixelFlappyShark::OnCollisionEnter2D(const Collision2D& collision) {
    if (collision.gameObject) Log::Info("PIXEL SHARK: On collision Enter: " + collision.gameObject->Name());
}

}  // namespace tp
