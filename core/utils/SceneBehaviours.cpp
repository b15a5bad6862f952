/*
 * Drives transforms from per-frame updates, and relays the end of an animation as an event. The
 * components are independent of one another and work on their own object. Those that move keep
 * their state between frames: a captured pose, a velocity, or an angle with a direction.
 */
#include "core/utils/SceneBehaviours.h"

#include <cmath>
#include <limits>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(FloatingProp);
TP_REGISTER_COMPONENT(Follower);
TP_REGISTER_COMPONENT(PingPongRotateAnimation);
TP_REGISTER_COMPONENT(GenerateQuadMask);
TP_REGISTER_COMPONENT(AnimatorEventCatcher);
TP_REGISTER_COMPONENT(MyBehavior);
TP_ANIMATION_EVENT(AnimatorEventCatcher, OnCompleteAnimation);

// --- FloatingProp -----------------------------------------------------------------------------------

void FloatingProp::Fields(FieldReader& f) {
    f("animPos", animPos);
    f("posAmplitude", posAmplitude, kPositionRange);
    f("posSpeed", posSpeed, kSpeedRange);
    f("animRot", animRot);
    f("rotAmplitude", rotAmplitude, kAngleRange);
    f("rotSpeed", rotSpeed, kSpeedRange);
    f("animScale", animScale);
    f("scaleAmplitude", scaleAmplitude, kScaleRange);
    f("scaleSpeed", scaleSpeed, kSpeedRange);
}

void FloatingProp::Awake() {
    Transform* t = GetTransform();
    origPos = t->Position();
    origRot = t->Rotation();
    origScale = t->LocalScale();
    // One random phase, in radians, is shared by this object's waves, so several props with equal
    // settings do not sway in step.
    startAnimOffset = Random::Range(0.0f, 540.0f);
}

void FloatingProp::Update() {
    float t = static_cast<float>(Time::GameTime());
    Transform* tr = GetTransform();
    // Each value is computed from the captured pose and not from the current one, so errors do not
    // build up; in turn, outside changes to an animated property are overwritten at the next
    // update. Scale is relative: an original 2 with amplitude 0.1 swings between 1.8 and 2.2.
    auto wave = [&](float speed) { return std::sin(speed * t + startAnimOffset); };
    if (animPos)
        tr->SetPosition({origPos.x + posAmplitude.x * wave(posSpeed.x), origPos.y + posAmplitude.y * wave(posSpeed.y)});
    if (animRot) tr->SetRotation(origRot + rotAmplitude * wave(rotSpeed));
    if (animScale)
        tr->SetLocalScale({origScale.x * (1.0f + scaleAmplitude.x * wave(scaleSpeed.x)),
                           origScale.y * (1.0f + scaleAmplitude.y * wave(scaleSpeed.y))});
}

// --- Follower ---------------------------------------------------------------------------------------

void Follower::Fields(FieldReader& f) {
    f("target", target);
    f("distance", distance, kSizeRange);
    f("smoothTime", smoothTime, kDurationRange);
    f("Horizontal", Horizontal);
    f("TowardToTarget", TowardToTarget);
}

void Follower::Clear() {
    target.Reset();
    Transform* t = GetTransform();
    Vec2 s = t->LocalScale();
    // Takes a positive x scale as the unmirrored state, so an object that was negative by design
    // also ends up positive.
    if (s.x < 0.0f) t->SetLocalScale({-s.x, s.y});
}

Vec2 Follower::SmoothDamp(Vec2 current, Vec2 goal, Vec2& vel, float smoothTime, float dt) {
    // Keeps the division below from hitting zero; a smooth time of 0 becomes a nearly immediate
    // move.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368. With dt = 0 the
    // factor is 1 and both position and velocity stay unchanged.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = current - goal;
    Vec2 temp = (vel + change * omega) * dt;
    vel = (vel - temp * omega) * decay;
    Vec2 out = goal + (change + temp) * decay;
    // Never overshoot the goal.
    if (Vec2::Dot(goal - current, out - goal) > 0.0f) {
        // The step has passed the goal, so it stops there; keeping the velocity would carry it
        // beyond on the next frame.
        out = goal;
        vel = Vec2{};
    }
    return out;
}

void Follower::Update() {
    Transform* tgt = target.Get();
    if (!tgt) return;
    Transform* self = GetTransform();
    Vec2 pos = self->Position();
    Vec2 d = tgt->Position() - pos;
    float len = d.Length();
    // When both positions practically coincide there is no direction to divide out; the zero
    // vector then makes the target's own position the goal.
    Vec2 dir = len > 1e-5f ? d / len : Vec2{};
    // The goal lies on the line to the target, `distance` short of it, so a follower that is too
    // close backs away: at 4.5 with the target at 5 and distance 1, the goal is 4.
    Vec2 goal = tgt->Position() - dir * distance;
    // Only the height is replaced, after the distance was applied along the slanted line. From (0,
    // 0) to a target at (3, 4) with distance 1, the goal (2.4, 3.2) becomes (2.4, 0).
    if (Horizontal) goal.y = pos.y;
    if (TowardToTarget) {
        Vec2 scale = self->LocalScale();
        // A negative x scale counts as facing against Right(). The flip needs a strictly negative
        // dot product, so a target straight above or below leaves the facing alone.
        Vec2 facing = self->Right() * (scale.x < 0.0f ? -1.0f : 1.0f);
        if (Vec2::Dot(d, facing) < 0.0f) self->SetLocalScale({-scale.x, scale.y});
    }
    self->SetPosition(SmoothDamp(pos, goal, velocity, smoothTime, Time::DeltaTime()));
}

// --- PingPongRotateAnimation ------------------------------------------------------------------------

void PingPongRotateAnimation::SetRandomRotate() {
    m_currentAngle = Random::Range(-m_angleMax, m_angleMax);
    Apply();
}

void PingPongRotateAnimation::SetRandomDirection() { m_dir = Random::Value() > 0.5f ? 1 : -1; }

void PingPongRotateAnimation::Start() {
    SetRandomRotate();
    SetRandomDirection();
}

void PingPongRotateAnimation::Update() {
    m_currentAngle += Time::DeltaTime() * static_cast<float>(m_dir) * m_speed;
    if (std::fabs(m_currentAngle) > m_angleMax) {
        // Clamping before the reversal discards the excess, so a long frame cannot leave the
        // range: 19 degrees plus 2 gives 21, is set to 20, and the next update moves down. The
        // sign of `m_dir` fits because the limit is crossed in the direction of travel.
        m_currentAngle = static_cast<float>(m_dir) * m_angleMax;
        m_dir = -m_dir;
    }
    Apply();
}

void PingPongRotateAnimation::Apply() { GetTransform()->SetRotation(m_currentAngle); }

// --- GenerateQuadMask -------------------------------------------------------------------------------

void GenerateQuadMask::Fields(FieldReader& f) { f("orthoCamera", orthoCamera); }

void GenerateQuadMask::Start() {
    Camera* cam = orthoCamera.Get();
    if (!cam) {
        Log::Error("GENERATE QUAD MASK: no orthographic camera set on " + GetGameObject()->Name());
        return;
    }
    float h = cam->OrthographicSize();
    // Both sides are cast before dividing, since an integer division would drop the fraction of
    // the aspect ratio.
    float aspect = static_cast<float>(Application::ScreenWidth()) / static_cast<float>(Application::ScreenHeight());
    // The orthographic size is half the view height, hence the factor 2: size 5 on a 1920 by 1080
    // screen gives about 17.78 by 10. The scale is local, so a scaled parent would change the
    // covered area.
    GetTransform()->SetLocalScale({2.0f * h * aspect, 2.0f * h});
}

// --- AnimatorEventCatcher ---------------------------------------------------------------------------

void AnimatorEventCatcher::Awake() { m_anim = GetComponent<Animator>(); }

void AnimatorEventCatcher::OnCompleteAnimation() {
    // Without an Animator the event is still raised, with an empty name, so listeners waiting for
    // the end are not left hanging.
    std::string clip = m_anim ? m_anim->CurrentStateName(0) : std::string();
    OnCompleteAnimationEvent.Invoke(clip);
}

// --- MyBehavior -------------------------------------------------------------------------------------

void MyBehavior::Fields(FieldReader& f) {
    f("Animal", Animal);
    f("PersonID", PersonID);
    f("SceneName", SceneName);
}

}  // namespace tp
