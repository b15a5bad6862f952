/*
 * Keeps a camera target's pixels in an image that is at least 1 x 1, clips area reads before
 * copying, and loads a texture by making a 256 x 256 one that its JSON fields then resize.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "platform/Fields.h"
#include "platform/Log.h"

namespace tp {

RenderTexture::RenderTexture(int width, int height) : m_image(std::max(width, 1), std::max(height, 1)) {}

void RenderTexture::Resize(int width, int height) { m_image = Image(std::max(width, 1), std::max(height, 1)); }

Image RenderTexture::ReadPixels(const PixelRect& area) const {
    PixelRect r = area.Intersect({0, 0, m_image.Width(), m_image.Height()});
    if (r.Empty()) return Image();
    Image out(r.width, r.height);
    // The area is already cut to the picture, so each row copy stays in bounds: {95, 0, 10, 10} of
    // a 100-wide picture copies 5 pixels, 20 bytes, per row.
    for (int y = 0; y < r.height; ++y)
        std::memcpy(out.Row(y), m_image.Row(r.y + y) + r.x * 4, static_cast<size_t>(r.width) * 4);
    return out;
}

int RenderTexture::CountPixels(Color32 color, bool ignoreAlpha) const {
    int n = 0;
    const uint8_t* p = m_image.Data();
    const size_t count = static_cast<size_t>(m_image.Width()) * m_image.Height();
    for (size_t i = 0; i < count; ++i, p += 4)
        if (p[0] == color.r && p[1] == color.g && p[2] == color.b && (ignoreAlpha || p[3] == color.a)) ++n;
    return n;
}

void RenderTexture::Fields(FieldReader& f) {
    int w = Width(), h = Height();
    f("width", w, Range{1, 8192});
    f("height", h, Range{1, 8192});
    // Resizing clears the contents, so an unchanged size leaves them alone. One side out of range
    // replaces both: 0 x 64 becomes 256 x 256.
    if (w != Width() || h != Height()) {
        if (w < 1 || h < 1 || w > 8192 || h > 8192) {
            f.Error("size " + std::to_string(w) + "x" + std::to_string(h) + " is outside 1..8192, 256x256 used");
            w = h = 256;
        }
        Resize(w, h);
    }
}

std::shared_ptr<RenderTexture> ResourceLoader<RenderTexture>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "render texture");
        return nullptr;
    }
    auto rt = std::make_shared<RenderTexture>(256, 256);
    if (!Resources::LoadJsonInto(file, path, [&](FieldReader& f) { f.ReadValue(*rt); })) return nullptr;
    return rt;
}

}  // namespace tp
