#pragma once
/// The hero fish of the flappy game: it hangs still until the first press of the screen, then
/// every press makes it jump. Leaving a gap trigger ("pipe_counter") counts a point; touching
/// anything else ends the game.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Collider2D;
class Rigidbody2D;

class FlappyFish : public Component {
public:
    /// Force of a jump, applied for one physics step.
    float tapForce = 800.0f;

    /// The first press.
    Event<> OnStartFlyEvent;
    /// A gap passed: the new count.
    Event<int> OnPipePassEvent;
    /// The fatal contact.
    Event<> OnGameOverEvent;

    /// World position at the fatal contact.
    Vec2 LastPosition() const { return m_lastPosition; }
    /// Gaps passed.
    int PipeCounter() const { return m_pipeCounter; }
    bool IsFlying() const { return m_gameStarted; }
    bool IsDead() const { return m_gameOver; }

    /// A new game; without `restart` the count starts from 0.
    void Setup(bool restart);
    /// Hanging again at height 0 where it is.
    void Clear();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void DoJump();
    void GameOver();
    void IncreaseCounter();
    void OnContact(const Collider2D* other);

    Ref<Rigidbody2D> m_rb;
    bool m_gameStarted = false;
    bool m_gameOver = false;
    int m_pipeCounter = 0;
    Vec2 m_lastPosition{};
};

}  // namespace tp
