/*
 * Turns a picture file and its optional settings file into a sprite, or into a generated
 * checkerboard when the picture cannot be used. The loader reads the settings first, then the
 * picture, and hands both to the constructor, which corrects the rect and scale once so that the
 * geometry methods can rely on them. Rects count y from the picture's bottom, and SourcePixels
 * converts them to rows counted from the top.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Fields.h"
#include "platform/Log.h"

namespace tp {
namespace {

/// The optional settings file beside a sprite's picture.
struct SpriteMeta {
    float pixelsPerUnit = 100.0f;
    Vec2 pivot{0.5f, 0.5f};
    // Left at zero size, it makes the constructor take the whole picture.
    Rect rect{};
    std::string filterMode = "Bilinear";
    void Fields(FieldReader& f) {
        f("pixelsPerUnit", pixelsPerUnit);
        f("pivot", pivot);
        f("rect", rect);
        f("filterMode", filterMode);
    }
};

// Sizes below 1 are raised to 1, so the divisions by width and height below are always valid. A
// 100 x 100 picture gets 12 pixel squares (100 / 8) and white lines based on a thickness of 3 (100
// / 32).
Image MakePlaceholderImage(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const Color32 magenta{255, 0, 255, 255}, dark{90, 0, 90, 255}, white{255, 255, 255, 255};
    Image img(w, h);
    const int cell = std::max(4, std::min(w, h) / 8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.SetPixel(x, y, ((x / cell + y / cell) % 2) ? dark : magenta);
    // A border and a cross in white, about 1/32 of the short side thick, say "this art is missing".
    const int t = std::max(1, std::min(w, h) / 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool border = x < t || y < t || x >= w - t || y >= h - t;
            // Pixel centres scaled to 0..1 make the diagonals run corner to corner at any aspect
            // ratio. Multiplying by the short side turns the distance back into pixels: at (10,
            // 12) in a 100 x 100 picture, |0.105 - 0.125| * 100 = 2, below 3, so the pixel is
            // white.
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            float d1 = std::fabs(u - v) * std::min(w, h), d2 = std::fabs(u + v - 1.0f) * std::min(w, h);
            if (border || d1 < t || d2 < t) img.SetPixel(x, y, white);
        }
    return img;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<const Image> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit),
      m_name(std::move(name)) {
    // Texture() dereferences the pointer unchecked, so a null picture is replaced by an empty one.
    if (!m_texture) m_texture = std::make_shared<Image>();
    const float tw = static_cast<float>(m_texture->Width()), th = static_cast<float>(m_texture->Height());
    if (m_rect.width <= 0 || m_rect.height <= 0) m_rect = {0, 0, tw, th};
    // Keep the rect inside the picture so that drawing never reads outside it.
    m_rect.x = Mathf::Clamp(m_rect.x, 0.0f, tw);
    m_rect.y = Mathf::Clamp(m_rect.y, 0.0f, th);
    // Must follow the clamping of x and y, since the room left depends on them: in a picture 64
    // wide, x = 50 with width 30 is cut to width 14.
    m_rect.width = Mathf::Clamp(m_rect.width, 0.0f, tw - m_rect.x);
    m_rect.height = Mathf::Clamp(m_rect.height, 0.0f, th - m_rect.y);
    // Size() divides by this value. The negated comparison also catches NaN, which a plain "<= 0"
    // would let through.
    if (!(m_pixelsPerUnit > 0.0f) || !std::isfinite(m_pixelsPerUnit)) {
        Log::Warning("SPRITE: " + m_name + ": pixelsPerUnit must be above 0, 100 used");
        m_pixelsPerUnit = 100.0f;
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Image> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Placeholder(int width, int height, std::string name, float pixelsPerUnit) {
    auto img = std::make_shared<Image>(MakePlaceholderImage(width, height));
    // The empty rect selects the whole generated picture.
    auto s = std::make_shared<Sprite>(img, Rect{}, Vec2{0.5f, 0.5f}, pixelsPerUnit, std::move(name));
    s->m_placeholder = true;
    // Nearest sampling keeps the squares hard-edged when the placeholder is stretched.
    s->m_filter = Sampling::Nearest;
    return s;
}

PixelRect Sprite::SourcePixels() const {
    int x = static_cast<int>(std::lround(m_rect.x));
    int w = static_cast<int>(std::lround(m_rect.width));
    int h = static_cast<int>(std::lround(m_rect.height));
    // The rect's upper edge becomes the first row: with a picture 100 high, y = 10 and height 30,
    // the top row is 100 - 10 - 30 = 60.
    int top = m_texture->Height() - static_cast<int>(std::lround(m_rect.y)) - h;
    return {x, top, w, h};
}

Rect Sprite::LocalBounds() const {
    Vec2 s = Size();
    // The pivot's offset is subtracted so that it lands on the origin: a 2 x 1 sprite with pivot
    // (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
    return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::string& path) {
    // Read before the picture because its rect also sizes the placeholder; without a settings file
    // the defaults stand.
    SpriteMeta meta;
    std::string metaFile = Resources::FindFile(path + ".sprite", {".json"});
    if (!metaFile.empty())
        Resources::LoadJsonInto(metaFile, path + ".sprite", [&](FieldReader& f) { f.ReadValue(meta); });

    std::string file = Resources::FindFile(path, {".png", ".jpg", ".jpeg"});
    std::optional<Image> img;
    if (!file.empty()) img = Image::LoadFile(file);
    if (!img || img->Empty()) {
        int w = meta.rect.width > 0 ? static_cast<int>(meta.rect.width) : 100;
        int h = meta.rect.height > 0 ? static_cast<int>(meta.rect.height) : 100;
        // Only a file that was not found is reported as missing; one that was found but gave no
        // picture gets just the warning below.
        if (file.empty()) Resources::ReportMissing(path, "sprite");
        Log::Warning("SPRITE: no picture for '" + path + "', showing a " + std::to_string(w) + "x" +
                     std::to_string(h) + " placeholder");
        return Sprite::Placeholder(w, h, path, meta.pixelsPerUnit);
    }
    auto texture = std::make_shared<Image>(std::move(*img));
    auto sprite = std::make_shared<Sprite>(texture, meta.rect, meta.pivot, meta.pixelsPerUnit, path);
    // A new sprite already samples bilinearly, so an unknown mode needs only a warning.
    if (meta.filterMode == "Point" || meta.filterMode == "Nearest")
        sprite->SetFilter(Sampling::Nearest);
    else if (meta.filterMode != "Bilinear")
        Log::Warning("SPRITE: " + path + ": unknown filterMode '" + meta.filterMode + "', Bilinear used");
    return sprite;
}

}  // namespace tp
