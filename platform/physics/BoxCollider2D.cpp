/*
 * Builds a rectangle as one convex shape with four corners, rebuilt through ShapeChanged when the
 * size really changes.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {

TP_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Fields(FieldReader& f) {
    Collider2D::Fields(f);
    f("size", m_size, Range{0.001f, 100000.0f});
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == m_size) return;
    m_size = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& b) const {
    // The negated test makes NaN sides fail too; SetSize itself accepts any value.
    if (!(m_size.x > 0.0f && m_size.y > 0.0f)) {
        b.Fail("size (" + std::to_string(m_size.x) + ", " + std::to_string(m_size.y) + ") must be positive");
        return;
    }
    // A 2 by 1 box with no offset spans -1..1 by -0.5..0.5.
    Vec2 h = m_size * 0.5f;
    Vec2 o = Offset();
    Vec2 corners[4] = {b.ToBody(o + Vec2(-h.x, -h.y)), b.ToBody(o + Vec2(h.x, -h.y)), b.ToBody(o + Vec2(h.x, h.y)),
                       b.ToBody(o + Vec2(-h.x, h.y))};
    if (!b.AddConvex(corners, 4)) b.Fail("the box is too small to collide");
}

}  // namespace tp
