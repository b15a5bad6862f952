/*
 * Draws sprites, solid shapes and text labels by building one local-to-pixel matrix and passing it
 * to the rasteriser. A renderer's Draw combines the camera and object matrices, lets a pose source
 * on the same object adjust pose and tint, then draws the picture and finally the label over it.
 * DrawRect supplies the local area for drawing, bounds and the coverage test alike, so these agree
 * on size and pivot.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"
#include "platform/render/Sprite.h"

namespace tp {

TP_REGISTER_COMPONENT(SpriteRenderer);

namespace {
// Only a size of zero on both axes selects the sprite's own; (2, 0) gives an empty area. A given
// size keeps the pivot at the origin: pivot (0.5, 0) with size (2, 4) gives x -1, y 0, width 2,
// height 4. Shapes are centred.
Rect DrawRect(const Sprite* sprite, Vec2 size) {
    if (sprite) {
        if (size.x == 0 && size.y == 0) return sprite->LocalBounds();
        Vec2 p = sprite->Pivot();
        return {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    return {-0.5f * size.x, -0.5f * size.y, size.x, size.y};
}
}  // namespace

void DrawSpriteOrShape(Raster& raster, const Affine2& localToPixel, const Sprite* sprite, SpriteShape shape,
                       Vec2 size, Color tint, bool flipX, bool flipY) {
    Affine2 m = localToPixel;
    // Multiplied on the right, the mirror acts in local space before the pose, hence about the
    // pivot.
    if (flipX || flipY) m = m * Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    Rect rect = DrawRect(sprite, size);
    if (rect.width == 0 || rect.height == 0) return;
    if (sprite) {
        ImageDraw d;
        d.dest = rect;
        d.source = sprite->SourcePixels();
        d.tint = tint;
        d.flipY = true;  // picture rows run down, local y runs up
        d.sampling = sprite->Filter();
        raster.DrawImage(sprite->Texture(), d, m);
    } else if (shape == SpriteShape::None) {
        return;
    } else if (shape == SpriteShape::Circle) {
        // Radii are lengths, so the sign of a negative size is dropped.
        raster.FillEllipse(rect.Center(), {std::fabs(rect.width) * 0.5f, std::fabs(rect.height) * 0.5f}, tint, m);
    } else {
        raster.FillRect(rect, tint, m);
    }
}

void DrawLabel(Raster& raster, const Affine2& localToPixel, Vec2 centre, const std::string& text, float height,
               Color color, float maxWidth) {
    if (text.empty() || !(height > 0) || !(color.a > 0)) return;
    const Affine2& m = localToPixel;
    // (c, d) is where the pose sends one local unit of y, so its length is the pixels per unit: at
    // 100 pixels per unit, a height of 0.4 gives 40 pixels.
    float pixelHeight = Vec2(m.c, m.d).Length() * height;
    int px = static_cast<int>(std::lround(pixelHeight));
    // The size limits keep the division by px valid and avoid measuring text that would not be
    // drawn anyway.
    if (maxWidth > 0 && px >= 2 && px <= 1024) {
        // A text wider than its box (a longer translation, say) is drawn smaller, to fit within it.
        float width = Font::Default().MeasureText(text, px).x * (height / static_cast<float>(px));
        float room = maxWidth * kLabelFill;
        if (width > room) {
            // With a box 2 wide and text 3 wide, room is 1.88, so a height of 0.4 shrinks to about
            // 0.251 and, at 100 pixels per unit, px becomes 25.
            height *= room / width;
            px = static_cast<int>(std::floor(Vec2(m.c, m.d).Length() * height));  // never back over
        }
    }
    // Checked after the fitting, which can push a label below the readable size.
    if (px < 2 || px > 1024) return;  // unreadable, or absurdly large
    Vec2 at = m.Apply(centre);
    Affine2 origin;
    // Signs are ignored because pixel y runs down while world y runs up, which makes d negative in
    // an ordinary view. A mirrored pose passes as well, and its text still reads normally.
    if (m.b == 0 && m.c == 0 && std::fabs(std::fabs(m.a) - std::fabs(m.d)) < 1e-4f * std::fabs(m.d)) {
        // Upright: whole-pixel placement draws the glyphs texel for texel.
        origin = Affine2::Translate({std::round(at.x), std::round(at.y)});
    } else {
        // Any other pose: text pixels (rows down) into local units (y up), then the pose.
        float k = height / static_cast<float>(px);
        origin = m * Affine2::Translate(centre) * Affine2::Scale({k, -k});
    }
    Font::Default().DrawText(raster, text, px, color, origin, TextAlign::Center);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!m_sprite && m_size.x == 0 && m_size.y == 0) return {};
    return DrawRect(m_sprite.get(), m_size);
}

Rect SpriteRenderer::Bounds() const {
    Rect r = LocalBounds();
    Affine2 m = WorldMatrix(GetTransform());
    // All four corners are needed, as a rotation can make any of them the extreme one: a unit
    // square turned by 45 degrees has bounds about 1.41 wide.
    Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    Affine2 m = ctx.worldToPixel * WorldMatrix(GetTransform());
    Color color = m_color;
    float labelAlpha = 1.0f;
    // The first pose source among the components wins; later ones are ignored. Its pose is applied
    // before the object's own, in local units.
    for (auto& c : GetGameObject()->Components())
        if (auto* pose = dynamic_cast<const SpritePoseSource*>(c.get())) {
            m = m * pose->DrawPose();
            Color t = pose->DrawTint();
            color = Color(color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a);
            labelAlpha = t.a;
            break;
        }
    if (color.a > 0) DrawSpriteOrShape(ctx.raster, m, m_sprite.get(), m_shape, m_size, color, m_flipX, m_flipY);
    if (!m_label.empty()) {
        Rect r = LocalBounds();
        Color c = m_labelColor;
        // Takes the alphas but not the tint's colour: 0.5 on the renderer and 0.5 from the pose
        // leave a quarter of the label's alpha.
        c.a *= m_color.a * labelAlpha;  // fading the renderer fades its label
        // The flips were applied to a copy inside DrawSpriteOrShape, so the label's text is not
        // mirrored. With neither sprite nor size the width is 0, which turns fitting off.
        DrawLabel(ctx.raster, m, r.Center(), m_label, m_labelSize, c, r.width);
    }
}

bool SpriteRenderer::CoversOpaque(const RenderContext& ctx, const PixelRect& pixels) const {
    // Sprites are refused outright, since their texels may be transparent, and circles leave the
    // corners open.
    if (m_sprite || m_shape != SpriteShape::Rect || Color32::From(m_color).a != 255 || pixels.Empty()) return false;
    Affine2 m = ctx.worldToPixel * WorldMatrix(GetTransform());
    if (m.b != 0 || m.c != 0) return false;
    Rect r = DrawRect(nullptr, m_size);
    Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.xMax(), r.yMax()});
    // The rasteriser covers a pixel whose centre lies inside: the corner pixels' centres must.
    float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    // For pixels 0 to 99 the outer centres are 0.5 and 99.5, so the rectangle must start at or
    // before 0.5 and end beyond 99.5.
    return x0 <= pixels.x + 0.5f && x1 > pixels.x + pixels.width - 0.5f && y0 <= pixels.y + 0.5f &&
           y1 > pixels.y + pixels.height - 0.5f;
}

void SpriteRenderer::Fields(FieldReader& f) {
    Renderable::Fields(f);
    f("sprite", m_sprite);
    f("color", m_color, kColorRange);
    f("flipX", m_flipX);
    f("flipY", m_flipY);
    f("size", m_size, kSizeRange);
    ReadShapeName(f, "shape", m_shape);
    f("label", m_label);
    f("labelColor", m_labelColor, kColorRange);
    // Zero is allowed and hides the label, because DrawLabel returns early for it.
    f("labelSize", m_labelSize, Range{0.0f, 1000.0f});
}

}  // namespace tp
