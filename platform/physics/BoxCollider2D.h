#pragma once
/// A rectangle collider: `size` around the object's origin plus the offset, in object units
/// (scaled, rotated and mirrored with the object).
#include "platform/physics/Collider2D.h"

namespace tp {

class BoxCollider2D final : public Collider2D {
public:
    /// Fields: those of Collider2D, and "size".
    void Fields(FieldReader& f) override;
    Vec2 Size() const { return m_size; }
    /// Both sides must be positive; the shapes are rebuilt at once.
    void SetSize(Vec2 size);

protected:
    void BuildShapes(ShapeBuilder& b) const override;

private:
    Vec2 m_size{1.0f, 1.0f};
};

}  // namespace tp
