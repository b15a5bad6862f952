#pragma once
/// The player's fish of a pixel flappy run: it hangs still until the run begins, then falls under
/// the scene's gravity, jumps on taps, tilts nose-down, drops the odd poop, counts the gaps and
/// the finish line it leaves behind and takes damage from what it touches. It reports to the
/// processor through two events and never ends the run by itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Template.h"

namespace tp {

class Animator;
class Collider2D;
class GameObject;
class PixelFlappyHealth;
class Rigidbody2D;
class SpriteRenderer;

class PixelFlappyFish : public Component {
public:
    static constexpr const char* ANIMATION_SWIM = "swim";
    static constexpr const char* ANIMATION_SWIM_FUNK = "swim_funk";
    static constexpr float RESET_POSITION_DURATION = 0.5f;
    static constexpr float FREEZE_DURATION = 0.5f;

    Ref<PixelFlappyHealth> _health;
    /// Tint while the fish blinks after a hit, and the one restored after it.
    Color _damageColor{1.0f, 0.3f, 0.3f, 1.0f};
    Color _defaultColor = Color::White();
    Ref<SpriteRenderer> _spriteRenderer;
    /// Dropped now and then; carries a 2D rigid body.
    std::shared_ptr<Template> poopPrefab;
    /// Force of a jump, applied for one physics step.
    float tapForce = 150.0f;
    /// Rate at which the fish turns nose-down.
    float tiltSmooth = 2.0f;

    /// A gap (false) or the finish line (true) has been passed.
    Event<bool> OnPipePassedEvent;
    Event<> OnDeathEvent;
    /// World position at the death.
    Vec2 LastPosition() const { return m_lastPosition; }

    /// Ready for a run: still, at its local origin; `tutor` changes nothing.
    void Setup(bool tutor);
    /// The run begins: the body falls from now on.
    void StartFly();
    void DoJump();
    /// Stops counting and tilting (the body keeps falling).
    void StopGame();
    /// The body stops and leaves the simulation.
    void Freeze();
    /// Back to waiting at height 0, every poop of the run gone.
    void Clear();

    bool IsFlying() const { return m_gameStarted; }
    bool IsDead() const { return m_gameOver; }
    bool IgnoresCollisions() const { return _ignoreCollision; }
    const std::string& CurrentAnimation() const { return m_animCurrent; }
    int PoopCount() const;
    Vec2 StartPosition() const { return _startPosition; }

    /// Whether a contact with an object of this tag and name costs a hit point. The floor bounces
    /// the fish and the ceiling only vibrates; gaps, the finish line, falling stones and poops
    /// never hurt.
    bool CheckCollision(const std::string& tag, const std::string& cname);

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnTriggerExit2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void OnContact(Collider2D* other);
    void PlayAnimation();
    void GeneratePoop();
    void CorrectPosition(const std::string& colname);
    void DoDamage();
    void ResetAfterFall();
    void DamageAnimation(std::function<void()> afterResetPosition, std::function<void()> afterFreeze);
    void DoDeath();
    void OnPipePassed(bool finish);
    void SetSpriteColor(Color c);

    Ref<Animator> m_anim;
    Ref<Rigidbody2D> m_rb;
    bool m_gameStarted = false;
    bool m_gameOver = false;
    float m_downRotation = -30.0f;
    float m_forwardRotation = 30.0f;
    std::string m_animCurrent;
    float m_animTime = 0.0f;
    float m_animTimeCurrent = 0.0f;
    Ref<Collider2D> m_lastPipeCollided;
    std::vector<Ref<GameObject>> m_poops;
    Vec2 _startPosition{};
    bool _ignoreCollision = false;
    Vec2 m_lastPosition{};
};

/// A dropped poop: gone once it reaches the floor.
class Poop : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace tp
