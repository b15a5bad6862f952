#pragma once
/// A collider over a closed outline (object units plus the offset, either winding). Concave
/// outlines are split into convex pieces; an outline that crosses itself has no shape and is
/// reported in the log.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tp {

class PolygonCollider2D final : public Collider2D {
public:
    /// Fields: those of Collider2D, and "points" (at least three).
    void Fields(FieldReader& f) override;
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

protected:
    void BuildShapes(ShapeBuilder& b) const override;

private:
    std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace tp
