#pragma once
/// The software rasteriser: fills shapes and draws images into an Image with source-over blending.
/// A pixel is covered when its centre lies inside the shape (no anti-aliasing), so results are exact:
/// a shape spans the pixel centres in [left, right) x [top, bottom). Pixel space has y down.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/Image.h"

namespace tp {

/// A rectangle of whole pixels, y measured from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
    /// The overlap of two rectangles (empty when they do not meet).
    PixelRect Intersect(const PixelRect& o) const;
};

/// How draws are limited by the mask layer.
enum class MaskMode { None, VisibleInside, VisibleOutside };

enum class Sampling { Nearest, Bilinear };

/// Partial display of an image: Horizontal shows the left part of the picture, Radial a pie slice that
/// starts at the picture's top centre and grows clockwise (or counter-clockwise) around its middle.
enum class ImageFill { None, Horizontal, Radial };

/// One textured quad. The source's top-left texel lands at dest's (x, y) corner and source rows run
/// towards +y, so in a y-up frame pass flipY (or a transform with a negative y scale) to keep it upright.
/// Fill is judged in the picture's own coordinates, after the flips.
struct ImageDraw {
    Rect dest;                  ///< quad in shape coordinates; zero width and height mean the source's pixel size
    PixelRect source;           ///< area of the image to show; empty means the whole image
    Color tint = Color::White();  ///< multiplies every texel, alpha included
    bool flipX = false;
    bool flipY = false;
    Sampling sampling = Sampling::Nearest;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1.0f;    ///< 0..1 share of the picture shown
    bool fillClockwise = true;  ///< radial fill direction, as seen on the unflipped picture in pixel space
};

class Raster {
public:
    /// Draws into the image, which must outlive the raster. The clip starts as the whole image.
    explicit Raster(Image& target);

    Image& Target() { return *m_target; }
    const Image& Target() const { return *m_target; }

    /// Limits every draw (mask drawing included) to this rectangle; it is cut to the image bounds.
    void SetClip(const PixelRect& clip);
    void ResetClip();
    /// The clip as it applies now, within the image.
    PixelRect Clip() const;

    /// Sets every pixel inside the clip to the colour, without blending and ignoring the mask.
    void Clear(Color color);
    void Clear(Color32 color);

    /// Shapes are given in shape coordinates; `xf` maps them to pixels. Colours blend source-over.
    void FillRect(const Rect& rect, Color color, const Affine2& xf = Affine2::Identity());
    /// An axis-aligned ellipse in shape space (any affine transform keeps it exact).
    void FillEllipse(Vec2 centre, Vec2 radii, Color color, const Affine2& xf = Affine2::Identity());
    void FillCircle(Vec2 centre, float radius, Color color, const Affine2& xf = Affine2::Identity());
    /// Any simple or self-intersecting polygon, filled by the non-zero winding rule.
    void FillPolygon(std::span<const Vec2> points, Color color, const Affine2& xf = Affine2::Identity());
    /// A line of the given width in shape units through the points: flat ends, round joins; `closed`
    /// links the last point back to the first. Overlapping parts are painted once.
    void StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed = false,
                        const Affine2& xf = Affine2::Identity());
    /// The same with one colour per point, blended along each segment. Missing colours repeat the last one.
    void StrokePolyline(std::span<const Vec2> points, std::span<const Color> colors, float width,
                        bool closed = false, const Affine2& xf = Affine2::Identity());
    /// Pixels x0..x1-1 of row y (rows down), blended like any fill; cut to the clip, mask applied.
    void FillSpan(int y, int x0, int x1, Color color);
    void FillSpan(int y, int x0, int x1, Color32 color);
    /// A textured quad (see ImageDraw); the image may not be the raster's own target.
    void DrawImage(const Image& image, const ImageDraw& draw, const Affine2& xf = Affine2::Identity());

    /// Until EndMask, draws mark the mask layer instead of painting: shapes mark what they cover,
    /// images mark where the tinted texel alpha is above the cutoff (0..1). The layer is not cleared.
    void BeginMask(float alphaCutoff = 0.2f);
    void EndMask();
    bool DrawingMask() const { return m_drawingMask; }
    /// Unmarks the whole mask layer.
    void ClearMask();
    /// Whether later paints show only inside the marked area, only outside it, or everywhere.
    void SetMaskMode(MaskMode mode) { m_maskMode = mode; }
    MaskMode GetMaskMode() const { return m_maskMode; }
    bool MaskAt(int x, int y) const;

private:
    struct Span {
        int y, x0, x1;
    };
    void EnsureMask();
    void PaintSolid(const std::vector<Span>& spans, Color32 c);
    void PaintSolidSpan(int y, int x0, int x1, Color32 c);
    const uint8_t* VisibleMaskRow(int y) const;
    bool Visible(const uint8_t* maskRow, int x) const {
        return !maskRow || ((maskRow[x] != 0) == (m_maskMode == MaskMode::VisibleInside));
    }
    void Stroke(std::span<const Vec2> points, std::span<const Color> colors, Color single, float width,
                bool closed, const Affine2& xf);

    Image* m_target;
    PixelRect m_clip;
    bool m_hasClip = false;
    std::vector<uint8_t> m_mask;
    bool m_drawingMask = false;
    uint8_t m_maskCutoff = 51;
    MaskMode m_maskMode = MaskMode::None;
    std::vector<Span> m_spans;  // scratch, reused between draws
};

}  // namespace tp
