/*
 * Turns a beam by the weights on its two pans and hangs the pans from its ends. Start records the
 * resting pose; FixedUpdate then weighs both pans, asks TargetAngle for the goal, steps m_angle
 * toward it and lets Place move the transforms. Until Start has found the beam and both pans,
 * m_ready stays false and nothing moves.
 */
#include "fishlevels/librabubble/LibraBalance.h"

#include <algorithm>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp {

TP_REGISTER_COMPONENT(LibraBalance);

void LibraBalance::Fields(FieldReader& f) {
    f("beam", beam);
    f("panLeft", panLeft);
    f("panRight", panRight);
    f("armLength", armLength, kSizeRange);
    f("maxAngle", maxAngle, Range{0.0f, 80.0f});
    f("turnSpeed", turnSpeed, kSizeRange);
    f("weighOffset", weighOffset, kPositionRange);
    f("weighSize", weighSize, kSizeRange);
}

void LibraBalance::Start() {
    Transform* b = beam.Get();
    Transform* l = panLeft.Get();
    Transform* r = panRight.Get();
    if (!b || !l || !r) {
        Log::Error("LIBRA BALANCE: the beam or a pan is missing; the scales stay as they are");
        return;
    }
    m_pivot = b->Position();
    m_restRotation = b->Rotation();
    // The offsets are taken against a level beam, so the scene must start level. With the pivot at
    // (0, 0), an arm of 1.3 and the left pan at (-1.3, -1.5), m_hangLeft is (0, -1.5).
    m_hangLeft = l->Position() - (m_pivot + Vec2{-armLength, 0.0f});
    m_hangRight = r->Position() - (m_pivot + Vec2{armLength, 0.0f});
    m_angle = 0.0f;
    m_ready = true;
}

float LibraBalance::WeightOn(const Transform* pan) const {
    if (!pan) return 0.0f;
    std::vector<const Rigidbody2D*> seen;
    float mass = 0.0f;
    for (Collider2D* c : Physics2D::OverlapBoxAll(pan->Position() + weighOffset, weighSize, 0.0f, Physics2D::AllLayers)) {
        const Rigidbody2D* rb = c->AttachedRigidbody();
        // Only what lies loose on the pan weighs; the pan's own parts and the walls do not.
        if (c->IsTrigger() || !rb || rb->BodyType() != RigidbodyType2D::Dynamic) continue;
        // A body with several colliders in the box turns up once per collider, but its mass counts
        // once.
        if (std::find(seen.begin(), seen.end(), rb) != seen.end()) continue;
        seen.push_back(rb);
        mass += rb->Mass();
    }
    return mass;
}

float LibraBalance::TargetAngle(float left, float right) const {
    float total = left + right;
    // Empty pans level the beam instead of dividing by zero. Otherwise weights 3 and 1 with
    // maxAngle 18 give 18 * 2 / 4 = 9 degrees.
    if (total <= 1e-4f) return 0.0f;
    return maxAngle * Mathf::Clamp((left - right) / total, -1.0f, 1.0f);
}

void LibraBalance::FixedUpdate() {
    if (!m_ready) return;
    float target = TargetAngle(WeightOn(panLeft.Get()), WeightOn(panRight.Get()));
    // MoveTowards ends exactly on the target, so a settled beam stops here and its transforms are
    // left alone.
    if (m_angle == target) return;
    m_angle = Mathf::MoveTowards(m_angle, target, turnSpeed * Time::FixedDeltaTime());
    Place();
}

void LibraBalance::Place() {
    if (Transform* b = beam.Get()) b->SetRotation(m_restRotation + m_angle);
    auto hang = [this](Transform* pan, float side, Vec2 offset) {
        if (!pan) return;
        // The arm is rotated but the hanging offset is not, so the pan stays straight below the
        // beam's end.
        Vec2 at = m_pivot + Vec2{side * armLength, 0.0f}.Rotated(m_angle) + offset;
        // Placed directly: the pan's kinematic body follows its transform at the next physics sync.
        pan->SetPosition(at);
    };
    hang(panLeft.Get(), -1.0f, m_hangLeft);
    hang(panRight.Get(), 1.0f, m_hangRight);
}

}  // namespace tp
