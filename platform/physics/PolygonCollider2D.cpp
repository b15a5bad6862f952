/*
 * Turns a stored outline into convex collision shapes: BuildShapes moves the points into the body
 * frame, has DecomposePolygon split them and hands each piece to the builder.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonDecompose.h"

namespace tp {

TP_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::Fields(FieldReader& f) {
    Collider2D::Fields(f);
    f("points", m_points, kPositionRange);
}

// The points are stored unchecked; a bad outline is reported when BuildShapes next runs.
void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& b) const {
    // Split in the body frame: mirroring flips the winding, non-uniform scale keeps convexity.
    std::vector<Vec2> outline;
    outline.reserve(m_points.size());
    for (Vec2 p : m_points) outline.push_back(b.ToBody(p + Offset()));
    std::vector<std::vector<Vec2>> pieces;
    std::string error;
    if (!DecomposePolygon(outline, b2_maxPolygonVertices, pieces, &error)) {
        b.Fail(error);
        return;
    }
    int added = 0;
    // Pieces the builder refuses are skipped, so this step fails only when none is accepted.
    for (auto& piece : pieces)
        if (b.AddConvex(piece.data(), static_cast<int>(piece.size()))) ++added;
    if (added == 0) b.Fail("the outline is too small to collide");
}

}  // namespace tp
