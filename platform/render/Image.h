#pragma once
/// An 8-bit RGBA picture in memory: the target of the software rasteriser, the contents of textures
/// and render textures, and what screenshots are written from. Row 0 is the top of the picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tp {

/// One straight (non-premultiplied) RGBA pixel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    /// Converts a 0..1 colour: each component is clamped and rounded to the nearest byte (0.5 gives 128).
    static Color32 From(const Color& c);
    /// Back to 0..1 floats (byte / 255).
    Color ToColor() const;
};

class Image {
public:
    Image() = default;
    /// A width x height picture filled with one colour (transparent black by default). Negative sizes give 0.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_width == 0 || m_height == 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// The pixel at column x, row y counted from the top; transparent black outside the picture.
    Color32 GetPixel(int x, int y) const;
    /// Writes one pixel as is (no blending); ignored outside the picture.
    void SetPixel(int x, int y, Color32 c);
    /// Sets every pixel to the colour.
    void Fill(Color32 c);

    /// Raw bytes R, G, B, A (SDL_PIXELFORMAT_RGBA32 order), rows top to bottom, Width() * 4 bytes per row.
    uint8_t* Data() { return m_pixels.data(); }
    const uint8_t* Data() const { return m_pixels.data(); }
    const std::vector<uint8_t>& Pixels() const { return m_pixels; }
    /// First byte of row y (no bounds check).
    uint8_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width * 4; }
    const uint8_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width * 4; }

    /// Writes the picture as a PNG file. Logs and returns false when it cannot (empty picture, bad path).
    bool SavePng(const std::string& path) const;
    /// The picture as the bytes of a PNG file, with its alpha channel or without (RGB); empty for an
    /// empty picture.
    std::vector<uint8_t> EncodePng(bool withAlpha = true) const;
    /// Reads a PNG or JPEG file as RGBA. Logs "IMAGE: cannot read <path>: <reason>" and returns nullopt on failure.
    static std::optional<Image> LoadFile(const std::string& path);
    /// Same as LoadFile for a file already in memory; `name` only labels the log line.
    static std::optional<Image> LoadMemory(const void* data, size_t size, const std::string& name);

    bool operator==(const Image&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace tp
