#pragma once
/// A circle collider around the object's origin plus the offset; the radius scales with the
/// larger absolute axis of the object's world scale.
#include "platform/physics/Collider2D.h"

namespace tp {

class CircleCollider2D final : public Collider2D {
public:
    /// Fields: those of Collider2D, and "radius".
    void Fields(FieldReader& f) override;
    float Radius() const { return m_radius; }
    /// Must be positive; the shape is rebuilt at once.
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder& b) const override;

private:
    float m_radius = 0.5f;
};

}  // namespace tp
