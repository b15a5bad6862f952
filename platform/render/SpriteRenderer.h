#pragma once
/// Draws a sprite at its object's pose, tinted and optionally mirrored. Without a sprite it draws
/// a solid rectangle or circle of `size` (the game's placeholder art), with an optional text label
/// over it; a size of (0, 0) with no sprite draws nothing.
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class Sprite;

/// Something on a sprite's object that moves and tints the drawn sprite (the skeletal stand-in
/// draws its clips this way): a pose in the object's local units and a colour multiplier.
class SpritePoseSource {
public:
    virtual ~SpritePoseSource() = default;
    virtual Affine2 DrawPose() const = 0;
    virtual Color DrawTint() const = 0;
};

/// Draws a sprite, or a solid shape when `sprite` is null, in a shape space whose origin is the
/// object's pivot; shared by sprite renderers and sprite masks. `size` (0, 0) means the sprite's own.
void DrawSpriteOrShape(Raster& raster, const Affine2& localToPixel, const Sprite* sprite, SpriteShape shape,
                       Vec2 size, Color tint, bool flipX, bool flipY);

class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    /// Tint multiplied into every texel; its alpha fades the whole renderer.
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    /// Mirrors about the object's origin, as a negative scale would.
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool f) { m_flipX = f; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool f) { m_flipY = f; }
    /// Drawn size in local units: stretches a sprite (a placeholder to the size its art should
    /// have), and sizes the solid shape. (0, 0) keeps the sprite's own size.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 s) { m_size = s; }
    SpriteShape Shape() const { return m_shape; }
    void SetShape(SpriteShape s) { m_shape = s; }
    /// Text drawn centred over the renderer, `labelSize` world units high, in `labelColor`.
    const std::string& Label() const { return m_label; }
    void SetLabel(std::string text) { m_label = std::move(text); }
    Color LabelColor() const { return m_labelColor; }
    void SetLabelColor(Color c) { m_labelColor = c; }
    float LabelSize() const { return m_labelSize; }
    void SetLabelSize(float s) { m_labelSize = s; }

    /// The drawn area in local units (pivot at the origin); empty when nothing is drawn.
    Rect LocalBounds() const;
    /// Axis-aligned world bounds of the drawn area.
    Rect Bounds() const;

    void Draw(RenderContext& ctx) override;
    /// A solid, fully opaque, unrotated rectangle that spans the pixels (a scene's background).
    bool CoversOpaque(const RenderContext& ctx, const PixelRect& pixels) const override;
    /// "sprite", "color", "flipX", "flipY", "size", "shape" ("Rect" / "Circle"), "label",
    /// "labelColor", "labelSize", and the sorting fields.
    void Fields(FieldReader& f) override;

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false, m_flipY = false;
    Vec2 m_size{};
    SpriteShape m_shape = SpriteShape::Rect;
    std::string m_label;
    Color m_labelColor = Color::Black();
    float m_labelSize = 0.4f;
};

/// The share of its box's width a label may fill.
inline constexpr float kLabelFill = 0.94f;

/// Draws `text` centred on `centre` (local units) of a pose, `height` local units tall; crisp
/// when the pose is an unrotated uniform scale. With a `maxWidth` (local units), a text wider than
/// `kLabelFill` of it is drawn smaller so that it fits.
void DrawLabel(Raster& raster, const Affine2& localToPixel, Vec2 centre, const std::string& text, float height,
               Color color, float maxWidth = 0);

}  // namespace tp
