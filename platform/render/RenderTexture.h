#pragma once
/// A picture that cameras render into instead of the screen (Camera::SetTargetTexture), read back
/// exactly as 8-bit RGBA. As a resource, "<path>.json" holds {"width": w, "height": h}, so that a
/// camera and the interface image that shows it share one texture.
#include <memory>
#include <string>

#include "platform/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace tp {

class FieldReader;

class RenderTexture {
public:
    RenderTexture() = default;
    /// Transparent black until rendered into. Sizes below 1 are raised to 1.
    RenderTexture(int width, int height);

    int Width() const { return m_image.Width(); }
    int Height() const { return m_image.Height(); }
    /// Changes the size; the contents become transparent black.
    void Resize(int width, int height);

    /// The pixels as last rendered (rows from the top).
    const Image& GetImage() const { return m_image; }
    Image& GetImage() { return m_image; }
    /// A copy of the whole picture: exact RGBA8 bytes, rows from the top.
    Image ReadPixels() const { return m_image; }
    /// A copy of an area (y from the top), cut to the picture.
    Image ReadPixels(const PixelRect& area) const;
    /// Counts the pixels whose bytes equal the colour (alpha ignored when `ignoreAlpha`).
    int CountPixels(Color32 color, bool ignoreAlpha = true) const;
    /// How many times a camera rendered into it.
    int64_t RenderCount() const { return m_renders; }

    void Fields(FieldReader& f);

private:
    friend class Renderer;
    Image m_image;
    int64_t m_renders = 0;
};

template <>
struct ResourceLoader<RenderTexture> {
    static std::shared_ptr<RenderTexture> Load(const std::string& path);
};

}  // namespace tp
