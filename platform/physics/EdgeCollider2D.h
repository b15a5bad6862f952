#pragma once
/// A two-sided wall along a polyline (object units plus the offset): shapes collide from both
/// sides and contain no point, so point queries never find it; rays do.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tp {

class EdgeCollider2D final : public Collider2D {
public:
    /// Fields: those of Collider2D, and "points" (at least two).
    void Fields(FieldReader& f) override;
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(ShapeBuilder& b) const override;

private:
    std::vector<Vec2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace tp
