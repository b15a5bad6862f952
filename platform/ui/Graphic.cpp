/*
 * Supplies what graphics share: the drawn colour, lookup of the rectangle and canvas, hooks that
 * draw nothing and accept every point, and the notice to layout about a changed natural size.
 */
#include "platform/ui/Graphic.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

Color Graphic::DrawColor(const DrawContext& ctx) const {
    // White keeps a transparent graphic usable as a mask shape; Image::Draw, for one, stops at
    // zero alpha.
    if (ctx.maskPass) return Color::White();
    float groupAlpha = ctx.alpha;
    return {m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a * groupAlpha};
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::IsRaycastLocationValid(Vec2) const { return true; }

void Graphic::Draw(const DrawContext&) {}

void Graphic::NaturalSizeChanged() { LayoutNotice::SizesChanged(this); }

void Graphic::Fields(FieldReader& f) {
    f("color", m_color, kColorRange);
    f("raycastTarget", m_raycastTarget);
}

}  // namespace tp::ui
