/*
 * Runs the hero of the flappy game through waiting, flying and dead, a state kept in two flags. A
 * press seen in Update takes it from waiting to flying and makes it jump; physics callbacks then
 * either end the game or count a gap. Start, count and death go out as events for the level and
 * the panel. After a death, Clear brings back the waiting state and Setup decides whether the
 * count survives.
 */
#include "minigames/flappy/FlappyFish.h"

#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/audio/Haptics.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp {

TP_REGISTER_COMPONENT(FlappyFish);

namespace {
constexpr const char* kGapTag = "pipe_counter";
}

void FlappyFish::Fields(FieldReader& f) { f("tapForce", tapForce); }

void FlappyFish::Awake() {
    m_rb = GetComponent<Rigidbody2D>();
    if (Rigidbody2D* rb = m_rb.Get()) rb->SetIsKinematic(true);
}

void FlappyFish::Update() {
    if (m_gameOver || !Input::GetMouseButtonDown(0)) return;
    if (!m_gameStarted) {
        m_gameStarted = true;
        m_gameOver = false;
        // The body must be dynamic before DoJump below, because a kinematic body does not answer
        // to forces.
        if (Rigidbody2D* rb = m_rb.Get()) rb->SetIsKinematic(false);
        if (OnStartFlyEvent.HasSubscribers()) OnStartFlyEvent.Invoke();
    }
    DoJump();
}

void FlappyFish::DoJump() {
    Haptics::Light();
    if (AudioManager* a = AudioManager::Instance()) a->PlaySoundMisc("flappy_jump2");
    if (Rigidbody2D* rb = m_rb.Get()) {
        // Dropping the old velocity makes jumps equally strong however fast the fish was falling.
        rb->SetVelocity({0.0f, 0.0f});
        rb->AddForce({0.0f, tapForce});
    }
}

void FlappyFish::OnTriggerEnter2D(Collider2D* other) { OnContact(other); }

void FlappyFish::OnCollisionEnter2D(const Collision2D& collision) { OnContact(collision.collider); }

void FlappyFish::OnContact(const Collider2D* other) {
    if (!m_gameStarted || m_gameOver || !other || other->CompareTag(kGapTag)) return;
    GameOver();
}

void FlappyFish::GameOver() {
    // Set before the event goes out, so a second contact in the same physics step is turned away
    // in OnContact.
    m_gameOver = true;
    // Stored before the event, whose handler in the level copies it.
    m_lastPosition = GetTransform()->Position();
    Haptics::Failure();
    if (OnGameOverEvent.HasSubscribers()) OnGameOverEvent.Invoke();
}

void FlappyFish::OnTriggerExit2D(Collider2D* other) {
    if (!m_gameStarted || m_gameOver || !other || !other->CompareTag(kGapTag)) return;
    IncreaseCounter();
}

void FlappyFish::IncreaseCounter() {
    ++m_pipeCounter;
    // A scripted run shows its count in the log (the panel's number is only on screen).
    Log::Info("FLAPPY: pipes passed: " + std::to_string(m_pipeCounter));
    Haptics::Light();
    if (OnPipePassEvent.HasSubscribers()) OnPipePassEvent.Invoke(m_pipeCounter);
}

void FlappyFish::Setup(bool restart) {
    if (!restart) m_pipeCounter = 0;
}

void FlappyFish::Clear() {
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->SetIsKinematic(true);
        rb->SetVelocity({0.0f, 0.0f});
        rb->SetAngularVelocity(0.0f);
    }
    Transform* t = GetTransform();
    t->SetRotation(0.0f);
    // Only the height is reset, so the caller chooses x beforehand; the count is left to Setup.
    t->SetPosition({t->Position().x, 0.0f});
    m_gameStarted = false;
    m_gameOver = false;
}

}  // namespace tp
