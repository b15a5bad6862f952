/*
 * Keeps a polyline and, when shapes are built, turns neighbouring points into edges in body space,
 * reporting a failure when no edge results.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {

TP_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::Fields(FieldReader& f) {
    Collider2D::Fields(f);
    f("points", m_points, kPositionRange);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    m_points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& b) const {
    if (m_points.size() < 2) {
        b.Fail("an edge needs at least two points, it has " + std::to_string(m_points.size()));
        return;
    }
    Vec2 prev = b.ToBody(m_points[0] + Offset());
    int added = 0;
    for (size_t i = 1; i < m_points.size(); ++i) {
        Vec2 next = b.ToBody(m_points[i] + Offset());
        // AddEdge can turn a segment down; prev moves on regardless, so three points give at most
        // two edges and one is enough.
        if (b.AddEdge(prev, next)) ++added;
        prev = next;
    }
    if (added == 0) b.Fail("all the edge's points are in one place");
}

}  // namespace tp
