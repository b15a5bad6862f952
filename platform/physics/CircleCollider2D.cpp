/*
 * Supplies one circle from the offset and radius, rebuilt through ShapeChanged when the radius
 * changes.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {

TP_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::Fields(FieldReader& f) {
    Collider2D::Fields(f);
    f("radius", m_radius, Range{0.001f, 100000.0f});
}

void CircleCollider2D::SetRadius(float radius) {
    // An unchanged radius returns early, which spares a rebuild.
    if (radius == m_radius) return;
    m_radius = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& b) const { b.AddCircle(Offset(), m_radius); }

}  // namespace tp
