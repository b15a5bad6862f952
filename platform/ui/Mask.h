#pragma once
/// Masks of the interface. RectMask2D clips everything below it to its rectangle, less a padding
/// on each side (positive padding shrinks the visible area; tweens animate it to reveal a bar).
/// Mask shows what is below it only inside its own graphic's shape (a disc picture makes a round
/// window); one such mask at a time: one inside another clips by the outer one only.
/// Both also stop pointer hits outside their area.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {
class Camera;
namespace ui {

/// Padding in local units: left, bottom, right, top.
struct RectPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const RectPadding&) const = default;
};

class RectMask2D : public Component {
public:
    RectPadding Padding() const { return m_padding; }
    void SetPadding(RectPadding p) { m_padding = p; }
    /// The clipping area in local units (the rectangle less the padding).
    Rect ClipRect() const;
    /// Whether the screen point lies in the clipping area, as `camera` shows it (null: overlay).
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;
    /// "padding": [left, bottom, right, top].
    void Fields(FieldReader& f) override;

private:
    RectPadding m_padding;
};

class Mask : public Component {
public:
    /// Whether the mask's own graphic is drawn (the shape masks either way).
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { m_showMaskGraphic = v; }
    /// Whether the screen point lies in the mask's graphic (its rectangle and, for images with a
    /// hit threshold, its picture).
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;
    /// "showMaskGraphic".
    void Fields(FieldReader& f) override;

private:
    bool m_showMaskGraphic = true;
};

}  // namespace ui
}  // namespace tp
