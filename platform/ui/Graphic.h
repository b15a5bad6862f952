#pragma once
/// Base of everything an interface canvas draws (images, raw images, texts). A graphic fills its
/// object's rectangle, tinted by its colour, faded by the canvas groups above it and clipped by the
/// rectangle masks above it. With `raycastTarget` it takes pointer events on its rectangle.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Affine2.h"

namespace tp {

class Camera;
class Canvas;
class Raster;
class RectTransform;

namespace ui {

/// What a graphic gets to draw itself with.
struct DrawContext {
    Raster& raster;
    /// The graphic's local units (y up) to target pixels (y down).
    Affine2 localToPixel;
    /// Product of the canvas groups' alphas over the graphic.
    float alpha = 1.0f;
    /// Drawing a stencil mask's shape: the colour's alpha does not matter, only the shape.
    bool maskPass = false;
};

class Graphic : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    /// Colour multiplier set by a button's or toggle's state (pressed, disabled); white by default.
    Color Tint() const { return m_tint; }
    void SetTint(Color c) { m_tint = c; }
    /// Colour as drawn: colour x tint, alpha also x the group alpha (opaque white in a mask pass).
    Color DrawColor(const DrawContext& ctx) const;

    RectTransform* GetRectTransform() const;
    /// The nearest canvas over this graphic, or null.
    Canvas* GetCanvas() const;

    /// Whether a point of the rectangle (local units) takes the pointer; images test their picture.
    virtual bool IsRaycastLocationValid(Vec2 local) const;
    /// Draws the graphic; called in hierarchy order by the canvas pass.
    virtual void Draw(const DrawContext& ctx);
    /// Natural size for layouts (the picture's, the text's); 0 when it has none.
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }
    /// Sizes the rectangle to the natural size.
    virtual void SetNativeSize() {}
    /// Which of the rectangle's sizes the natural size depends on: 1 the width, 2 the height (a
    /// wrapped text's height follows its width).
    virtual uint8_t NaturalSizeFollows() const { return 0; }

    void OnEnable() override { NaturalSizeChanged(); }
    void OnDisable() override { NaturalSizeChanged(); }

    /// "color", "raycastTarget".
    void Fields(FieldReader& f) override;

protected:
    /// Tells layout that the natural size may have changed.
    void NaturalSizeChanged();

    Color m_color = Color::White();
    Color m_tint = Color::White();
    bool m_raycastTarget = true;
};

}  // namespace ui
}  // namespace tp
