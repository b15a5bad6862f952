#pragma once
/// Small contact components of the fish levels that turn physical contacts into events and
/// effects: lava senses, big stones, plain triggers, walls that shatter, enemies meeting, keys and
/// their locks, lava detectors, the hero's mask, the shark's meat and the red button. Contacts are
/// recognised by the other object's tag (or name). None keeps state beyond its level scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
class Template;

/// The smart piranha's senses: lava above, lava at home, and whether a handle stands between.
class AvoidLavaDetector : public Component {
public:
    Ref<Collider2D> collTop;
    Ref<Collider2D> collHome;

    void Fields(FieldReader& f) override;
    bool IsLavaDetectedTop() const;
    bool IsLavaDetectedAtHome() const;
    /// A ray from `from` to this detector meets an object whose name contains "Handle".
    bool IsLavaBehindBarrier(Transform* from) const;
};

/// A falling stone that kills; it fades out once after it has done its work.
class BigStone : public Component {
public:
    /// Only the first call counts: with a sprite, alpha to 0 over 0.5 s after 0.5 s, then hidden.
    void FadeIn();

private:
    bool m_fade = false;
};

/// Raises OnTriggerEvent when a trigger contact comes from an object of another name.
class CollisionTrigger : public Component {
public:
    Event<> OnTriggerEvent;
    void OnTriggerEnter2D(Collider2D* other) override;
};

/// A wall that a big stone shatters: its parts fly apart and vanish 2 s later.
class DestructableStone : public Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    /// Once: sound, collider off, every part pushed away from `position`.
    void DoDestruct(Vec2 position);
    bool IsDestructed() const { return m_destructed; }

private:
    Task HideParts();
    Ref<Collider2D> m_collider;
    std::vector<Ref<Rigidbody2D>> m_parts;
    bool m_destructed = false;
};

/// Raises OnMeetEnemyEvent (own transform, the other's) on every trigger contact of another object.
class EnemyDetector : public Component {
public:
    Event<Transform*, Transform*> OnMeetEnemyEvent;
    void OnTriggerEnter2D(Collider2D* other) override;
};

/// Raises OnHeroDetectorEvent when the hero enters.
class FishHeroDetector : public Component {
public:
    Event<> OnHeroDetectorEvent;
    void OnTriggerEnter2D(Collider2D* other) override;
};

/// On the key: reaching its lock place, and whether it has lain on something.
class KeyTrigger : public Component {
public:
    Event<> OnKeyTriggerLockEvent;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnCollisionStay2D(const Collision2D& c) override;
    bool IsGrounded() const { return m_isGrounded; }
    bool InLockPlace() const { return m_inLockPlace; }

private:
    bool m_inLockPlace = false;
    bool m_isGrounded = false;
};

/// Raises OnKeyOutOfZoneEvent when the key leaves its zone.
class KeyZoneDetector : public Component {
public:
    Event<> OnKeyOutOfZoneEvent;
    void OnTriggerExit2D(Collider2D* other) override;
};

/// Dies on its first lava contact: the event, an effect for 3 s, and its own object destroyed.
class LavaDetector : public Component {
public:
    Event<> OnDeathEvent;
    /// Effect built at the detector's position (may be empty).
    std::shared_ptr<Template> effect;

    void Fields(FieldReader& f) override;
    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    bool m_dead = false;
};

/// On the hero: a mask that touches it sticks to it and moves with it.
class MaskDetector : public Component {
public:
    Ref<Transform> maskPosition;

    void Fields(FieldReader& f) override;
    void OnCollisionEnter2D(const Collision2D& c) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    bool CatchedMask() const { return m_catchedMask; }
    void SetCatchedMask(bool v) { m_catchedMask = v; }

private:
    void Catch(GameObject* mask);
    bool m_catchedMask = false;
};

/// The shark's goal: meat arriving is reported, unless lava got there first.
class MeatDetector : public Component {
public:
    Event<> OnMeatEnterEvent;
    void OnTriggerEnter2D(Collider2D* other) override;
    bool InLava() const { return m_inLava; }

private:
    bool m_inLava = false;
};

/// A button that plays its push once and then stays pushed.
class RedButton : public Component {
public:
    static constexpr const char* ANIMTION_IDLE = "idle";
    static constexpr const char* ANIMTION_IDLE_PUSH = "idle_push";
    static constexpr const char* ANIMTION_PUSH = "push";

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void Setup();
    void PushButton();

private:
    Task WaitAndIdle();
    void OnClipComplete(const std::string& clip);
    Ref<SkeletonAnimation> m_button;
    bool m_listening = false;
};

}  // namespace tp
