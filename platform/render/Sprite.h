#pragma once
/// A sprite: an area of a picture with a pivot and a pixels-per-unit scale. Loaded from
/// "<resources>/<path>.png" (or .jpg); an optional "<path>.sprite.json" beside it sets
/// "pixelsPerUnit", "pivot", "rect" and "filterMode". A missing picture gives a marked placeholder.
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace tp {

class Sprite {
public:
    /// `rect` is in texture pixels with its origin at the picture's bottom-left (empty: the whole
    /// picture); `pivot` is normalised within the rect ((0.5, 0.5) is the centre).
    Sprite(std::shared_ptr<const Image> texture, Rect rect = {}, Vec2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f, std::string name = "");
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Image> texture, Rect rect = {},
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    /// A magenta checkerboard with a white border and cross, `width` x `height` pixels, flagged as a
    /// placeholder so that renderers can stretch it to the size they were given.
    static std::shared_ptr<Sprite> Placeholder(int width, int height, std::string name = "placeholder",
                                               float pixelsPerUnit = 100.0f);

    const std::string& Name() const { return m_name; }
    const Image& Texture() const { return *m_texture; }
    const std::shared_ptr<const Image>& TexturePtr() const { return m_texture; }
    /// Area of the picture in pixels, origin at the bottom-left.
    const Rect& GetRect() const { return m_rect; }
    /// The same area in the picture's rows (y from the top), as the rasteriser takes it.
    PixelRect SourcePixels() const;
    Vec2 Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Size in world units (rect size / pixels per unit).
    Vec2 Size() const { return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit}; }
    /// The sprite's area in its own units, the pivot at the origin.
    Rect LocalBounds() const;
    Sampling Filter() const { return m_filter; }
    void SetFilter(Sampling s) { m_filter = s; }
    bool IsPlaceholder() const { return m_placeholder; }

private:
    std::shared_ptr<const Image> m_texture;
    Rect m_rect;
    Vec2 m_pivot;
    float m_pixelsPerUnit;
    std::string m_name;
    Sampling m_filter = Sampling::Bilinear;
    bool m_placeholder = false;
};

template <>
struct ResourceLoader<Sprite> {
    /// Never fails: a missing or unreadable picture is logged and replaced by a placeholder
    /// (of the meta file's rect size when there is one, else 100 x 100 pixels).
    static std::shared_ptr<Sprite> Load(const std::string& path);
};

}  // namespace tp
