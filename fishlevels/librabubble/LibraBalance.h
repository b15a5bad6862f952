#pragma once
/// The balance of the scales-and-bubble level: a beam turning on its own position with a pan
/// hanging from each end. Every physics step it weighs the loose (dynamic) bodies lying in a box
/// over each pan and turns the beam toward the heavier side, so taking the stone off a pan tips
/// the scales. The pans keep hanging straight below the beam's ends.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Transform;

class LibraBalance : public Component {
public:
    /// The beam (turned about its own position) and the two pans (moved, never turned).
    Ref<Transform> beam;
    Ref<Transform> panLeft;
    Ref<Transform> panRight;
    /// From the beam's pivot to each end a pan hangs from.
    float armLength = 1.3f;
    /// The beam's turn with all the weight on one side, in degrees, and how fast it turns.
    float maxAngle = 18.0f;
    float turnSpeed = 45.0f;
    /// The box over each pan, relative to the pan, in which bodies are weighed.
    Vec2 weighOffset{0.0f, 0.5f};
    Vec2 weighSize{1.2f, 0.8f};

    void Fields(FieldReader& f) override;
    void Start() override;
    void FixedUpdate() override;

    /// Mass of the loose bodies over a pan now.
    float WeightOn(const Transform* pan) const;
    /// The beam's turn (counter-clockwise, so the left end goes down) for these weights.
    float TargetAngle(float left, float right) const;
    float Angle() const { return m_angle; }

private:
    void Place();

    bool m_ready = false;
    float m_angle = 0.0f;
    Vec2 m_pivot{};
    float m_restRotation = 0.0f;
    // Where each pan hangs from its end of the level beam.
    Vec2 m_hangLeft{}, m_hangRight{};
};

}  // namespace tp
