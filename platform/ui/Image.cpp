/*
 * Draws interface pictures and decides which of their points take the pointer. Image fits its
 * picture with DrawRect, then draws it whole, as a flat colour or as a partial fill. Drawing and
 * the alpha hit test share DrawRect and FillTurn, so a change to the fill rule must keep both in
 * step. Turned fills read from a static cache of turned copies, while RawImage shows an area of a
 * render texture without any fill.
 */
#include "platform/ui/Image.h"

#include <cmath>
#include <map>
#include <tuple>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/Raster.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

static ComponentRegistration<Image> g_imageRegistration("Image");
static ComponentRegistration<RawImage> g_rawImageRegistration("RawImage");

namespace {

/// The rasteriser fills from the picture's left edge or its top centre, clockwise. Other origins
/// draw a turned copy of the picture, turned back on screen, so the fill starts where it should.
enum class Turn { None, Clockwise, Half, CounterClockwise };

// The turn brings the fill's origin to the left edge for straight fills and to the top centre for
// radial ones. For a vertical fill from the bottom (origin 0), Clockwise maps v = 1 to turned u =
// 0, so the fill grows upwards. Unlisted origins fall back to left, bottom or top.
Turn FillTurn(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Horizontal: return origin == 1 ? Turn::Half : Turn::None;
        case Image::FillMethod::Vertical: return origin == 1 ? Turn::CounterClockwise : Turn::Clockwise;
        default:
            switch (origin) {
                case 0: return Turn::Half;               // bottom
                case 1: return Turn::CounterClockwise;  // right edge to the top
                case 3: return Turn::Clockwise;         // left edge to the top
                default: return Turn::None;             // top
            }
    }
}

/// Picture point (u, v; v down) as seen on the turned copy.
Vec2 ToTurned(Turn t, float u, float v) {
    // Exact inverse of FromTurned, so the two must change together. The middle of the left edge
    // (0, 0.5) turned Clockwise becomes (0.5, 0), the top centre.
    switch (t) {
        case Turn::Clockwise: return {1.0f - v, u};
        case Turn::Half: return {1.0f - u, 1.0f - v};
        case Turn::CounterClockwise: return {v, 1.0f - u};
        default: return {u, v};
    }
}

/// Turned copy point back to the picture.
Vec2 FromTurned(Turn t, float u, float v) {
    switch (t) {
        case Turn::Clockwise: return {v, 1.0f - u};
        case Turn::Half: return {1.0f - u, 1.0f - v};
        case Turn::CounterClockwise: return {1.0f - v, u};
        default: return {u, v};
    }
}

bool Horizontalish(Image::FillMethod m) { return m == Image::FillMethod::Horizontal || m == Image::FillMethod::Vertical; }

/// The same rule as the rasteriser's, on the turned copy.
bool InsideFill(bool horizontal, float amount, bool clockwise, double u, double v) {
    if (horizontal) return u < amount;
    constexpr double kTwoPi = 6.283185307179586;
    // The angle starts at the top centre and grows clockwise. The middle of the right edge (1,
    // 0.5) has share 0.25, so a clockwise amount of 0.3 shows it, while a counterclockwise one
    // needs a share of at least 0.7 and does not.
    double angle = std::atan2(u - 0.5, 0.5 - v);
    if (angle < 0) angle += kTwoPi;
    double share = angle / kTwoPi;
    return clockwise ? share < amount : share >= 1.0 - amount;
}

const tp::Image& WhitePixel() {
    // Takes the place of a missing sprite when a plain colour is partly filled, since FillRect is
    // given no fill amount.
    static tp::Image white(1, 1, Color32{255, 255, 255, 255});
    return white;
}

/// Turned copies of sprite areas, made once per picture, area and turn.
const tp::Image& TurnedCopy(const tp::Image& src, PixelRect area, Turn turn) {
    using Key = std::tuple<const tp::Image*, int, int, int, int, int>;
    struct Entry {
        tp::Image copy;
    };
    static std::map<Key, Entry> cache;
    Key key{&src, area.x, area.y, area.width, area.height, static_cast<int>(turn)};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.copy;
    // Clearing comes before the new copy goes in, so the returned reference holds until a later
    // call clears the cache. Use it at once and don't keep it.
    if (cache.size() > 64) cache.clear();  // pictures come and go; a few fills are on screen at once
    bool sideways = turn == Turn::Clockwise || turn == Turn::CounterClockwise;
    int cw = sideways ? area.height : area.width, ch = sideways ? area.width : area.height;
    tp::Image copy(cw, ch);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            // Pixel centres keep the turned point off the far edge, where 1 - 0 would fall one
            // past the last row. A 40 x 10 area turned Clockwise gives a 10 x 40 copy whose pixel
            // (0, 0) maps to (0.0125, 0.95), source column 0, row 9.
            Vec2 o = FromTurned(turn, (x + 0.5f) / cw, (y + 0.5f) / ch);
            int sx = std::clamp(static_cast<int>(o.x * area.width), 0, area.width - 1);
            int sy = std::clamp(static_cast<int>(o.y * area.height), 0, area.height - 1);
            copy.SetPixel(x, y, src.GetPixel(area.x + sx, area.y + sy));
        }
    return cache.emplace(key, Entry{std::move(copy)}).first->second.copy;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == m_sprite) return;
    m_sprite = std::move(s);
    NaturalSizeChanged();
}

// NaN and both infinities become 0, so the fill comparisons never meet them.
void Image::SetFillAmount(float v) { m_fillAmount = std::isfinite(v) ? Mathf::Clamp01(v) : 0.0f; }

bool Image::FillShows(float u, float v) const {
    if (m_type != Type::Filled) return true;
    // A full fill is settled here because InsideFill's strict less-than would leave out a point at
    // turned u = 1.
    if (m_fillAmount >= 1.0f) return true;
    if (m_fillAmount <= 0.0f) return false;
    Turn turn = FillTurn(m_fillMethod, m_fillOrigin);
    Vec2 t = ToTurned(turn, u, v);
    return InsideFill(Horizontalish(m_fillMethod), m_fillAmount, m_fillClockwise, t.x, t.y);
}

Rect Image::DrawRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (!m_preserveAspect || !m_sprite || r.width <= 0 || r.height <= 0) return r;
    const Rect& s = m_sprite->GetRect();
    if (s.width <= 0 || s.height <= 0) return r;
    // A 200 x 100 rectangle with a square sprite gives w = 100 and a margin of 50 on each side.
    // With a 100 x 25 sprite (aspect 4) the height shrinks instead, to 50, with 25 above and
    // below.
    float aspect = s.width / s.height;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

bool Image::IsRaycastLocationValid(Vec2 local) const {
    // Without a threshold the whole rectangle takes the pointer, including preserveAspect margins
    // and the unfilled part.
    if (m_alphaHitThreshold <= 0.0f) return true;
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0 || !r.Contains(local)) return false;
    float u = (local.x - r.x) / r.width, v = 1.0f - (local.y - r.y) / r.height;
    if (!FillShows(u, v)) return false;
    if (!m_sprite) return 1.0f >= m_alphaHitThreshold;
    PixelRect src = m_sprite->SourcePixels();
    // A u or v of exactly 1 would index one past the last pixel; the clamp brings it back.
    int x = std::clamp(static_cast<int>(u * src.width), 0, std::max(0, src.width - 1));
    int y = std::clamp(static_cast<int>(v * src.height), 0, std::max(0, src.height - 1));
    // Just the texture's own alpha counts here; colour, tint and group alpha play no part.
    float alpha = m_sprite->Texture().GetPixel(src.x + x, src.y + y).a / 255.0f;
    return alpha >= m_alphaHitThreshold;
}

void Image::Draw(const DrawContext& ctx) {
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color c = DrawColor(ctx);
    if (c.a <= 0.0f) return;
    bool filled = m_type == Type::Filled && m_fillAmount < 1.0f;
    if (filled && m_fillAmount <= 0.0f) return;
    if (!m_sprite && !filled) {
        ctx.raster.FillRect(r, c, ctx.localToPixel);
        return;
    }
    const tp::Image& tex = m_sprite ? m_sprite->Texture() : WhitePixel();
    PixelRect area = m_sprite ? m_sprite->SourcePixels() : PixelRect{0, 0, 1, 1};
    if (area.Empty()) area = {0, 0, tex.Width(), tex.Height()};
    ImageDraw d;
    d.tint = c;
    d.sampling = m_sprite ? m_sprite->Filter() : Sampling::Nearest;
    Turn turn = filled ? FillTurn(m_fillMethod, m_fillOrigin) : Turn::None;
    if (!filled) {
        d.dest = r;
        d.source = area;
        d.flipY = true;  // picture rows run down, local y runs up
        ctx.raster.DrawImage(tex, d, ctx.localToPixel);
        return;
    }
    const tp::Image& pic = turn == Turn::None ? tex : TurnedCopy(tex, area, turn);
    // A turned copy holds the sprite's area alone, so its source starts at (0, 0), not at the
    // area's place in the texture.
    d.source = turn == Turn::None ? area : PixelRect{0, 0, pic.Width(), pic.Height()};
    d.fill = Horizontalish(m_fillMethod) ? ImageFill::Horizontal : ImageFill::Radial;
    d.fillAmount = m_fillAmount;
    d.fillClockwise = m_fillClockwise;
    // The copy's unit square (u', v') lands where its picture point lies on the rectangle.
    auto toLocal = [&](float cu, float cv) {
        Vec2 o = FromTurned(turn, cu, cv);
        return Vec2{r.x + o.x * r.width, r.yMax() - o.y * r.height};
    };
    // Three corners fix the map from the unit square to the rectangle. It contains both the turn
    // back and the vertical flip, so flipY is not set on this path. For a 100 x 40 rectangle at
    // (0, 0) and a Half turn, p0 is (100, 0), pu (0, 0) and pv (100, 40).
    Vec2 p0 = toLocal(0, 0), pu = toLocal(1, 0), pv = toLocal(0, 1);
    Affine2 unit{pu.x - p0.x, pu.y - p0.y, pv.x - p0.x, pv.y - p0.y, p0.x, p0.y};
    d.dest = {0, 0, 1, 1};
    ctx.raster.DrawImage(pic, d, ctx.localToPixel * unit);
}

float Image::PreferredWidth() const { return m_sprite ? m_sprite->GetRect().width : 0.0f; }
float Image::PreferredHeight() const { return m_sprite ? m_sprite->GetRect().height : 0.0f; }

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !m_sprite) return;
    // The size delta is the full size only when the anchors coincide, so they are brought together
    // first.
    rt->SetAnchors(rt->AnchorMin(), rt->AnchorMin());
    rt->SetSizeDelta({m_sprite->GetRect().width, m_sprite->GetRect().height});
}

void Image::Fields(FieldReader& f) {
    Graphic::Fields(f);
    f("sprite", m_sprite);
    // The reader fills m_sprite without going through SetSprite, so layout is told here.
    NaturalSizeChanged();
    f("imageType", m_type);
    f("fillMethod", m_fillMethod);
    f("fillOrigin", m_fillOrigin);
    f("fillClockwise", m_fillClockwise);
    // Goes through a local so that SetFillAmount's clamping covers loaded values too.
    float amount = m_fillAmount;
    f("fillAmount", amount, kColorRange);
    SetFillAmount(amount);
    f("preserveAspect", m_preserveAspect);
    f("alphaHitTestMinimumThreshold", m_alphaHitThreshold, kColorRange);
}

void RawImage::Draw(const DrawContext& ctx) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color c = DrawColor(ctx);
    if (r.width <= 0 || r.height <= 0 || c.a <= 0.0f) return;
    if (!m_texture || m_texture->GetImage().Empty()) {
        ctx.raster.FillRect(r, c, ctx.localToPixel);
        return;
    }
    const tp::Image& img = m_texture->GetImage();
    int w = img.Width(), h = img.Height();
    // uvRect is y-up over the texture; the picture's rows count from the top.
    int x0 = static_cast<int>(std::floor(m_uvRect.x * w)), x1 = static_cast<int>(std::ceil(m_uvRect.xMax() * w));
    // The flip swaps the vertical ends: uvRect (0, 0.5, 1, 0.5) on a texture 256 rows high gives
    // y0 = 0 and y1 = 128, the upper half. Rounding outwards keeps partly covered pixels.
    int y0 = static_cast<int>(std::floor((1.0f - m_uvRect.yMax()) * h)), y1 = static_cast<int>(std::ceil((1.0f - m_uvRect.y) * h));
    PixelRect src{x0, y0, x1 - x0, y1 - y0};
    // Parts of uvRect outside the texture are cut, not repeated, and the rest still stretches over
    // the whole rectangle.
    src = src.Intersect({0, 0, w, h});
    if (src.Empty()) return;
    ImageDraw d;
    d.dest = r;
    d.source = src;
    d.tint = c;
    d.flipY = true;
    d.sampling = Sampling::Bilinear;
    ctx.raster.DrawImage(img, d, ctx.localToPixel);
}

void RawImage::Fields(FieldReader& f) {
    Graphic::Fields(f);
    f("texture", m_texture);
    f("uvRect", m_uvRect, Range{-100.0f, 100.0f});
}

}  // namespace tp::ui
