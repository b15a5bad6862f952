/*
 * Keeps pictures as tightly packed RGBA bytes and moves them to and from encoded form through stb.
 * Both loaders ask stb for four channels and finish in FromStb, which copies the pixels and frees
 * stb's buffer. SavePng and the loaders log their failures, while EncodePng signals one only by an
 * empty result.
 */
#include "platform/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/Log.h"

namespace tp {
namespace {
uint8_t ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also catches NaN
    if (v >= 1.0f) return 255;
    // Rounds to nearest, so 0.5 gives 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Color32 Color32::From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Negative sides become 0 and give an empty picture. The buffer size reads the clamped members, so
// m_width and m_height must be declared before m_pixels.
Image::Image(int width, int height, Color32 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height * 4) {
    Fill(fill);
}

Color32 Image::GetPixel(int x, int y) const {
    // Outside the picture reads give transparent black and writes are ignored, so callers need not
    // clip.
    if (!Contains(x, y)) return {0, 0, 0, 0};
    const uint8_t* p = Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

void Image::SetPixel(int x, int y, Color32 c) {
    if (!Contains(x, y)) return;
    uint8_t* p = Row(y) + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Fill(Color32 c) {
    if (m_pixels.empty()) return;
    const uint8_t px[4] = {c.r, c.g, c.b, c.a};
    for (size_t i = 0; i < 4; ++i) m_pixels[i] = px[i];
    // Double the filled prefix each pass: a handful of large memcpy calls instead of a byte loop.
    size_t done = 4;
    while (done < m_pixels.size()) {
        // The last pass copies only what is left: 10 pixels are 40 bytes, filled to 4, 8, 16, 32
        // and then 40.
        size_t n = std::min(done, m_pixels.size() - done);
        std::memcpy(m_pixels.data() + done, m_pixels.data(), n);
        done += n;
    }
}

bool Image::SavePng(const std::string& path) const {
    if (Empty()) {
        Log::Error("IMAGE: cannot write " + path + ": the picture is empty");
        return false;
    }
    // Cleared first so that an error left by some earlier call is not reported as the reason here.
    errno = 0;
    if (!stbi_write_png(path.c_str(), m_width, m_height, 4, m_pixels.data(), m_width * 4)) {
        std::string reason = errno != 0 ? std::strerror(errno) : "write failed";
        Log::Error("IMAGE: cannot write " + path + ": " + reason);
        return false;
    }
    return true;
}

std::vector<uint8_t> Image::EncodePng(bool withAlpha) const {
    std::vector<uint8_t> out;
    if (Empty()) return out;
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> rgb;
    const uint8_t* src = m_pixels.data();
    // Dropping alpha keeps the colour bytes as they are, with no blending against a background.
    if (!withAlpha) {
        rgb.resize(static_cast<size_t>(m_width) * m_height * 3);
        for (size_t i = 0, n = static_cast<size_t>(m_width) * m_height; i < n; ++i) {
            rgb[i * 3] = m_pixels[i * 4];
            rgb[i * 3 + 1] = m_pixels[i * 4 + 1];
            rgb[i * 3 + 2] = m_pixels[i * 4 + 2];
        }
        src = rgb.data();
    }
    // stb may deliver the file in several pieces, so each is added at the end. The lambda captures
    // nothing because stb takes a plain function pointer; the vector travels through ctx.
    auto append = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<uint8_t>*>(ctx);
        const auto* b = static_cast<const uint8_t*>(data);
        v->insert(v->end(), b, b + size);
    };
    // A failed write may leave part of a file in the vector, so it is emptied.
    if (!stbi_write_png_to_func(append, &out, m_width, m_height, channels, src, m_width * channels)) out.clear();
    return out;
}

namespace {
// Takes over the buffer from stb and frees it after the copy. Callers must have requested four
// channels, since w * h * 4 bytes are read whatever the file held.
std::optional<Image> FromStb(unsigned char* data, int w, int h, const std::string& name) {
    if (!data) {
        const char* reason = stbi_failure_reason();
        Log::Error("IMAGE: cannot read " + name + ": " + (reason ? reason : "unknown error"));
        return std::nullopt;
    }
    Image img(w, h);
    std::memcpy(img.Data(), data, static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return img;
}
}  // namespace

std::optional<Image> Image::LoadFile(const std::string& path) {
    int w = 0, h = 0, n = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    return FromStb(data, w, h, path);
}

std::optional<Image> Image::LoadMemory(const void* bytes, size_t size, const std::string& name) {
    // stb takes the length as an int, so larger buffers are refused before the cast.
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Error("IMAGE: cannot read " + name + ": no data");
        return std::nullopt;
    }
    int w = 0, h = 0, n = 0;
    unsigned char* data =
        stbi_load_from_memory(static_cast<const stbi_uc*>(bytes), static_cast<int>(size), &w, &h, &n, 4);
    return FromStb(data, w, h, name);
}

}  // namespace tp
