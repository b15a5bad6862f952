#pragma once
/// Interface pictures: a sprite (or a plain colour) stretched over the rectangle, optionally shown in
/// part (Filled: a horizontal or vertical share, or a pie growing around the middle).
/// With `alphaHitTestMinimumThreshold` above 0 a pointer hits only where the shown picture is at
/// least that opaque (the unfilled part counts as transparent).
#include <memory>

#include "platform/ui/Graphic.h"

namespace tp {

class Sprite;
class RenderTexture;

namespace ui {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    /// Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    /// Radial360 Bottom 0 / Right 1 / Top 2 / Left 3 (Radial90 and Radial180 fill as Radial360).
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    Type GetType() const { return m_type; }
    void SetType(Type t) { m_type = t; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { m_fillMethod = m; }
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int o) { m_fillOrigin = o; }
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v) { m_fillClockwise = v; }
    /// 0..1; values outside are clamped.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float v);
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { m_preserveAspect = v; }
    float AlphaHitTestMinimumThreshold() const { return m_alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_alphaHitThreshold = v; }

    /// Whether the fill shows the picture point (u, v in 0..1, v down from the top); true unless Filled.
    bool FillShows(float u, float v) const;
    /// The area the picture covers in local units (the rectangle, or a centred part with preserveAspect).
    Rect DrawRect() const;

    bool IsRaycastLocationValid(Vec2 local) const override;
    void Draw(const DrawContext& ctx) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void SetNativeSize() override;

    /// Graphic fields plus "sprite" (resource path), "imageType" (0 simple, 3 filled), "fillMethod", "fillOrigin",
    /// "fillClockwise", "fillAmount", "preserveAspect", "alphaHitTestMinimumThreshold".
    void Fields(FieldReader& f) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Type m_type = Type::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
    float m_fillAmount = 1.0f;
    bool m_preserveAspect = false;
    float m_alphaHitThreshold = 0.0f;
};

/// Shows a whole texture (a render texture a camera draws into), or its colour when it has none.
class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return m_texture; }
    void SetTexture(std::shared_ptr<RenderTexture> t) { m_texture = std::move(t); }
    /// Normalised area of the texture shown ((0, 0, 1, 1) is all of it, y up).
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect r) { m_uvRect = r; }

    void Draw(const DrawContext& ctx) override;
    /// Graphic fields plus "texture" (render texture resource path), "uvRect".
    void Fields(FieldReader& f) override;

private:
    std::shared_ptr<RenderTexture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace ui
}  // namespace tp
