/*
 * Two components that answer whether a screen point falls inside a mask. Both map the point into
 * local units through their object's RectTransform and answer no when there is none or the mapping
 * fails. RectMask2D then tests the rectangle less its padding, Mask the full rectangle and after
 * it the graphic.
 */
#include "platform/ui/Mask.h"

#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

static ComponentRegistration<RectMask2D> g_rectMaskRegistration("RectMask2D");
static ComponentRegistration<Mask> g_maskRegistration("Mask");

Rect RectMask2D::ClipRect() const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    Rect r = rt ? rt->GetRect() : Rect{};
    // A rectangle at x -50 with width 100, left padding 10 and right padding 20 gives x -40 and
    // width 70. Paddings wider than the rectangle make the width negative, which
    // ContainsScreenPoint treats as no area.
    return {r.x + m_padding.left, r.y + m_padding.bottom, r.width - m_padding.left - m_padding.right,
            r.height - m_padding.bottom - m_padding.top};
}

bool RectMask2D::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screen, camera, local)) return false;
    Rect c = ClipRect();
    return c.width > 0 && c.height > 0 && c.Contains(local);
}

void RectMask2D::Fields(FieldReader& f) {
    std::vector<float> p{m_padding.left, m_padding.bottom, m_padding.right, m_padding.top};
    f("padding", p);
    // Any other count reports an error and leaves the old padding in force.
    if (p.size() == 4)
        m_padding = {p[0], p[1], p[2], p[3]};
    else
        f.Error("padding needs four numbers: left, bottom, right, top");
}

bool Mask::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    Vec2 local;
    if (!rt || !rt->ScreenPointToLocalPoint(screen, camera, local) || !rt->GetRect().Contains(local)) return false;
    auto* g = GetComponent<Graphic>();
    // Without a graphic the rectangle alone decides.
    return !g || g->IsRaycastLocationValid(local);
}

void Mask::Fields(FieldReader& f) { f("showMaskGraphic", m_showMaskGraphic); }

}  // namespace tp::ui
