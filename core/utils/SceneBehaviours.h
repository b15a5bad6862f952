#pragma once
/// Small components that animate or track scene objects; they know nothing of the game's rules.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Transform;
class Camera;
class Animator;

/// Sways its object around the pose it had at creation: position per axis, the rotation facing the
/// viewer (degrees), scale per axis; each a sine of game time with its own speed and amplitude.
class FloatingProp : public Component {
public:
    bool animPos = true;
    Vec2 posAmplitude{1.0f, 1.0f};
    Vec2 posSpeed{1.0f, 1.0f};
    bool animRot = true;
    float rotAmplitude = 20.0f;
    float rotSpeed = 1.0f;
    bool animScale = false;
    Vec2 scaleAmplitude{0.1f, 0.1f};
    Vec2 scaleSpeed{1.0f, 1.0f};

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    Vec2 origPos{};
    float origRot = 0.0f;
    Vec2 origScale{1.0f, 1.0f};
    float startAnimOffset = 0.0f;
};

/// Follows a target at `distance`, smoothly (critically damped over `smoothTime` seconds).
class Follower : public Component {
public:
    Ref<Transform> target;
    float distance = 1.0f;
    float smoothTime = 1.0f;
    /// Keeps its own height.
    bool Horizontal = false;
    /// Mirrors itself horizontally to face the target.
    bool TowardToTarget = false;

    void SetTarget(Transform* tgt) { target.Reset(tgt); }
    /// Stops following and undoes a mirroring.
    void Clear();

    void Fields(FieldReader& f) override;
    void Update() override;

    /// Critically damped move of `current` towards `goal`; `velocity` carries the state.
    static Vec2 SmoothDamp(Vec2 current, Vec2 goal, Vec2& velocity, float smoothTime, float deltaTime);

private:
    Vec2 velocity{};
};

/// Rocks its object between -20 and 20 degrees at 100 degrees per second, from a random start.
class PingPongRotateAnimation : public Component {
public:
    static constexpr float m_speed = 100.0f;
    static constexpr float m_angleMax = 20.0f;

    void SetRandomRotate();
    void SetRandomDirection();
    float Angle() const { return m_currentAngle; }
    int Direction() const { return m_dir; }

    void Start() override;
    void Update() override;

private:
    void Apply();
    int m_dir = 1;
    float m_currentAngle = 0.0f;
};

/// Scales a unit quad to cover the view of an orthographic camera (once, at its first frame).
class GenerateQuadMask : public Component {
public:
    Ref<Camera> orthoCamera;
    void Fields(FieldReader& f) override;
    void Start() override;
};

/// Raised from an animation event at the end of a frame animation, with the clip now playing.
class AnimatorEventCatcher : public Component {
public:
    Event<const std::string&> OnCompleteAnimationEvent;
    /// Called by the animation event "OnCompleteAnimation".
    void OnCompleteAnimation();
    void Awake() override;

private:
    Ref<Animator> m_anim;
};

/// Data only: a tag for test scenes.
class MyBehavior : public Component {
public:
    std::string Animal;
    int PersonID = 0;
    std::string SceneName;
    void Fields(FieldReader& f) override;
};

}  // namespace tp
