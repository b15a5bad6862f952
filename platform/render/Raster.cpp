/*
 * Turns shapes, strokes and images into horizontal runs of pixels and paints them into the target
 * image or into a mask of one byte per pixel. PolygonSpans or EllipseSpans finds, row by row, the
 * clipped columns whose pixel centres are covered, and a callback paints or collects each run. The
 * clip, the mask and the span buffer stay with the raster between calls. While a mask is being
 * drawn, shapes mark mask bytes and leave the picture alone; otherwise the mask mode decides which
 * pixels may be blended. The span painters do no clipping, so ranges must be cut before they
 * arrive.
 */
#include "platform/render/Raster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace tp {
namespace {

struct DPoint {
    double x, y;
};

/// Affine2 in double precision: edge and sample positions stay exact enough on large targets.
struct DAffine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static DAffine From(const Affine2& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
    DPoint Apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    bool Finite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
               std::isfinite(ty);
    }
    // Writes `out` member by member while still reading this matrix, so `out` must be a different
    // object. For a flat matrix, or one whose determinant is not finite, it returns false and
    // leaves `out` as it was.
    bool Inverse(DAffine& out) const {
        double det = a * d - b * c;
        if (det == 0.0 || !std::isfinite(det)) return false;
        double id = 1.0 / det;
        out.a = d * id;
        out.b = -b * id;
        out.c = -c * id;
        out.d = a * id;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
};

/// Index of the first pixel whose centre is at or past v, kept within [lo, hi].
inline int PixelIndex(double v, int lo, int hi) {
    // Pixel i has its centre at i + 0.5, so v = 2.5 gives 2 and v = 2.6 gives 3. Used for both
    // ends of a run, this makes the start inclusive and the end exclusive, so shapes that share an
    // edge neither overlap nor leave a gap. The cast comes after the range tests because
    // converting a double too large for int is undefined.
    double p = std::ceil(v - 0.5);
    if (!(p > lo)) return lo;  // NaN lands here too
    if (p >= hi) return hi;
    return static_cast<int>(p);
}

struct Bounds {
    int x0, y0, x1, y1;  // clip as half-open pixel ranges
};

Bounds ToBounds(const PixelRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// One non-horizontal side of a polygon. (x0, y0) is the vertex it was built from, which need not
// be the upper one; dir is 1 when the side runs towards larger y and -1 when it runs back, and the
// winding count sums it.
struct Edge {
    double ymin, ymax, x0, y0, dxdy;
    int dir;
};

/// An axis-aligned rectangle's spans: one range of columns for every row, the same as the general
/// scan gives (its two vertical edges cross every row at their own x). False for any other quad.
template <class Emit>
bool RectSpans(std::span<const DPoint> p, const Bounds& clip, Emit& emit) {
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y)) return false;
    double xa, xb, ya, yb;
    // Two corner orders give an upright rectangle: the first side along a row or, after a quarter
    // turn, along a column. Mirrored ones pass too, since min and max sort the sides below. The
    // comparison is exact, so a slightly tilted quad takes the general scan.
    if (p[0].x == p[3].x && p[1].x == p[2].x && p[0].y == p[1].y && p[2].y == p[3].y) {
        xa = p[0].x, xb = p[1].x, ya = p[0].y, yb = p[2].y;
    } else if (p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[3].y == p[0].y) {
        xa = p[0].x, xb = p[2].x, ya = p[1].y, yb = p[0].y;
    } else {
        return false;
    }
    int rowStart = PixelIndex(std::min(ya, yb), clip.y0, clip.y1);
    int rowEnd = PixelIndex(std::max(ya, yb), clip.y0, clip.y1);
    int x0 = PixelIndex(std::min(xa, xb), clip.x0, clip.x1);
    int x1 = PixelIndex(std::max(xa, xb), clip.x0, clip.x1);
    if (x0 < x1)
        for (int y = rowStart; y < rowEnd; ++y) emit(y, x0, x1);
    // True even when clipping left nothing, so that the caller does not scan the quad again.
    return true;
}

/// Calls emit(y, x0, x1) for every run of covered pixels of the polygon (non-zero rule).
template <class Emit>
void PolygonSpans(std::span<const DPoint> pts, const Bounds& clip, Emit&& emit) {
    // The scratch vectors keep their capacity between calls. Calls of one instantiation on a
    // thread share them, so emit must not start another scan with the same callback type.
    thread_local std::vector<Edge> edges;
    thread_local std::vector<size_t> active;
    thread_local std::vector<std::pair<double, int>> crossings;
    size_t n = pts.size();
    if (n < 3) return;
    if (n == 4 && RectSpans(pts, clip, emit)) return;
    edges.clear();
    double ymin = INFINITY, ymax = -INFINITY;
    for (size_t i = 0; i < n; ++i) {
        DPoint p = pts[i], q = pts[(i + 1) % n];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        // A horizontal side crosses no row of pixel centres at a single point, and its slope would
        // divide by zero.
        if (p.y == q.y) continue;
        double lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
        edges.push_back({lo, hi, p.x, p.y, (q.x - p.x) / (q.y - p.y), q.y > p.y ? 1 : -1});
        ymin = std::min(ymin, lo);
        ymax = std::max(ymax, hi);
    }
    if (edges.empty()) return;
    int rowStart = PixelIndex(ymin, clip.y0, clip.y1);
    int rowEnd = PixelIndex(ymax, clip.y0, clip.y1);
    if (rowStart >= rowEnd) return;
    // Sorted by the smaller y, so `next` only moves forward and a side enters the active list at
    // most once.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.ymin < r.ymin; });
    active.clear();
    size_t next = 0;
    for (int y = rowStart; y < rowEnd; ++y) {
        double yc = y + 0.5;
        while (next < edges.size() && edges[next].ymin <= yc) active.push_back(next++);
        // Edges cover [ymin, ymax): a shared vertex counts once, a peak or a valley twice or not at all.
        active.erase(std::remove_if(active.begin(), active.end(), [&](size_t e) { return edges[e].ymax <= yc; }),
                     active.end());
        if (active.empty()) {
            if (next >= edges.size()) break;
            continue;
        }
        crossings.clear();
        for (size_t e : active) {
            const Edge& ed = edges[e];
            // Worked out from the vertex for each row instead of adding up the slope, so no
            // rounding error builds up down a long side.
            crossings.emplace_back(ed.x0 + (yc - ed.y0) * ed.dxdy, ed.dir);
        }
        std::sort(crossings.begin(), crossings.end(),
                  [](const auto& l, const auto& r) { return l.first < r.first; });
        int winding = 0;
        double start = 0;
        for (const auto& [x, dir] : crossings) {
            int before = winding;
            winding += dir;
            // A run opens when the count leaves 0 and closes when it returns. Crossings at 1, 3, 5
            // and 8 with directions 1, 1, -1, -1 count 1, 2, 1, 0 and give the single run from 1
            // to 8, so overlapping parts of a shape stay filled and are painted once.
            if (before == 0 && winding != 0) {
                start = x;
            } else if (before != 0 && winding == 0) {
                int x0 = PixelIndex(start, clip.x0, clip.x1);
                int x1 = PixelIndex(x, clip.x0, clip.x1);
                if (x0 < x1) emit(y, x0, x1);
            }
        }
    }
}

/// Calls emit(y, x0, x1) for the pixels whose centres fall inside the transformed ellipse.
template <class Emit>
void EllipseSpans(DPoint centre, DPoint radii, const DAffine& m, const Bounds& clip, Emit&& emit) {
    if (!(radii.x > 0) || !(radii.y > 0) || !std::isfinite(radii.x) || !std::isfinite(radii.y)) return;
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !m.Finite()) return;
    DAffine inv;
    if (!m.Inverse(inv)) return;
    DPoint c = m.Apply(centre.x, centre.y);
    // Half the height of the transformed ellipse: radii 3 and 2 under a quarter turn (b = 1, d =
    // 0) give 3.
    double hy = std::hypot(m.b * radii.x, m.d * radii.y);
    int rowStart = PixelIndex(c.y - hy, clip.y0, clip.y1);
    int rowEnd = PixelIndex(c.y + hy, clip.y0, clip.y1);
    // Unit-circle coordinates of a pixel centre: l = u * X + w(Y), inside when |l|^2 < 1.
    const double irx = 1.0 / radii.x, iry = 1.0 / radii.y;
    double ux = inv.a * irx, uy = inv.b * iry;
    double uu = ux * ux + uy * uy;
    for (int y = rowStart; y < rowEnd; ++y) {
        double yc = y + 0.5;
        double wx = (inv.c * yc + inv.tx - centre.x) * irx;
        double wy = (inv.d * yc + inv.ty - centre.y) * iry;
        double uw = ux * wx + uy * wy;
        // A quarter of the discriminant of uu * X² + 2 * uw * X + |w|² - 1 = 0; at zero or less
        // the row misses the ellipse or only touches it. For a circle of radius 2 at (5, 5) with
        // no transform, row 5 has roots near 3.06 and 6.94, which gives pixels 3 to 6.
        double disc = uw * uw - uu * (wx * wx + wy * wy - 1.0);
        if (disc <= 0) continue;
        double root = std::sqrt(disc);
        int x0 = PixelIndex((-uw - root) / uu, clip.x0, clip.x1);
        int x1 = PixelIndex((-uw + root) / uu, clip.x0, clip.x1);
        if (x0 < x1) emit(y, x0, x1);
    }
}

/// v / 255 rounded to nearest, exact for v up to 255 * 255, without a divide.
inline uint8_t Div255(uint32_t v) {
    // For 128 * 200 = 25600: adding 128 gives 25728, adding its high byte 100 gives 25828, and the
    // shift leaves 100, the rounded value of 25600 / 255 = 100.4.
    v += 128;
    return static_cast<uint8_t>((v + (v >> 8)) >> 8);
}

/// Source-over with straight colours; an opaque destination takes the plain weighted average.
inline void BlendOver(uint8_t* d, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t sa) {
    // Without this exit a clear source over a clear destination would make outA 0 and divide by
    // it.
    if (sa == 0) return;
    if (sa == 255) {
        d[0] = static_cast<uint8_t>(sr);
        d[1] = static_cast<uint8_t>(sg);
        d[2] = static_cast<uint8_t>(sb);
        d[3] = 255;
        return;
    }
    uint32_t da = d[3];
    if (da == 255) {
        uint32_t inv = 255 - sa;
        d[0] = Div255(sr * sa + d[0] * inv);
        d[1] = Div255(sg * sa + d[1] * inv);
        d[2] = Div255(sb * sa + d[2] * inv);
        return;
    }
    // Alpha 128 over alpha 128 leaves dw = 64 and outA = 192, so the source colour counts for two
    // thirds.
    uint32_t dw = Div255(da * (255 - sa));  // what is left of the destination's weight
    uint32_t outA = sa + dw;
    d[0] = static_cast<uint8_t>((sr * sa + d[0] * dw + outA / 2) / outA);
    d[1] = static_cast<uint8_t>((sg * sa + d[1] * dw + outA / 2) / outA);
    d[2] = static_cast<uint8_t>((sb * sa + d[2] * dw + outA / 2) / outA);
    d[3] = static_cast<uint8_t>(outA);
}

/// A pixel as one word; may alias the byte rows it is written into.
using PixelWord [[gnu::may_alias]] = uint32_t;

inline PixelWord WordOf(Color32 c) {
    PixelWord w;
    std::memcpy(&w, &c, 4);
    return w;
}

/// Four pixels as bytes in memory order, and the same widened for products. GCC and clang turn these
/// into SIMD instructions at any optimisation level that vectorises nothing on its own.
using Bytes16 [[gnu::vector_size(16)]] = uint8_t;
using Wide16 [[gnu::vector_size(32)]] = uint16_t;

/// Writes `n` copies of an opaque pixel, four pixels per store.
inline void FillWords(uint8_t* p, int n, PixelWord w) {
    Bytes16 four;
    for (int k = 0; k < 4; ++k) std::memcpy(reinterpret_cast<uint8_t*>(&four) + 4 * k, &w, 4);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(p + i * 4, &four, 16);
        std::memcpy(p + i * 4 + 16, &four, 16);
    }
    auto* out = reinterpret_cast<PixelWord*>(p);
    for (; i < n; ++i) out[i] = w;
}

/// BlendOver of one colour over `n` pixels. Where four pixels in a row are opaque (the usual case on
/// screen) they take the opaque-destination formula together, giving exactly BlendOver's bytes.
inline void BlendSolidSpan(uint8_t* p, int n, Color32 c) {
    if (c.a == 0) return;
    const uint16_t sa = c.a, inv = static_cast<uint16_t>(255 - sa);
    Wide16 mul, add;
    for (int k = 0; k < 16; k += 4) {
        // Colour lanes: d * (255 - a) + s * a + 128, then Div255. Alpha lanes come out as 255.
        mul[k] = mul[k + 1] = mul[k + 2] = inv;
        // The destination's alpha drops out, and 65153 alone reduces to 255. A colour lane also
        // reaches 255 * 255 + 128 = 65153 at most, and adding its high byte gives 65407, so 16
        // bits are enough.
        mul[k + 3] = 0;
        add[k] = static_cast<uint16_t>(c.r * sa + 128);
        add[k + 1] = static_cast<uint16_t>(c.g * sa + 128);
        add[k + 2] = static_cast<uint16_t>(c.b * sa + 128);
        add[k + 3] = static_cast<uint16_t>(255 * 255 + 128);
    }
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        uint8_t* q = p + i * 4;
        Bytes16 d;
        std::memcpy(&d, q, 16);
        // The bitwise and is 255 only when all four alphas are. One see-through pixel sends the
        // group through BlendOver, which also works out a new alpha.
        if ((d[3] & d[7] & d[11] & d[15]) != 255) {
            for (int k = 0; k < 4; ++k) BlendOver(q + 4 * k, c.r, c.g, c.b, c.a);
            continue;
        }
        Wide16 v = __builtin_convertvector(d, Wide16) * mul + add;
        v = (v + (v >> 8)) >> 8;
        Bytes16 o = __builtin_convertvector(v, Bytes16);
        std::memcpy(q, &o, 16);
    }
    for (; i < n; ++i) BlendOver(p + i * 4, c.r, c.g, c.b, c.a);
}

void RectCorners(const Rect& r, const DAffine& m, DPoint out[4]) {
    out[0] = m.Apply(r.x, r.y);
    out[1] = m.Apply(static_cast<double>(r.x) + r.width, r.y);
    out[2] = m.Apply(static_cast<double>(r.x) + r.width, static_cast<double>(r.y) + r.height);
    out[3] = m.Apply(r.x, static_cast<double>(r.y) + r.height);
}

/// Whether the picture point (u, v in 0..1, v down) is shown by a partial fill.
inline bool InsideFill(ImageFill fill, float amount, bool clockwise, double u, double v) {
    if (fill == ImageFill::Horizontal) return u < amount;
    // Radial: the angle from the top centre, turning clockwise on the picture.
    constexpr double kTwoPi = 6.283185307179586;
    // With up and right in these places, angle 0 points up and grows to the right: (1, 0.5) is a
    // quarter turn, share 0.25. An amount of 0.25 shows the upper right quarter when clockwise and
    // the upper left one, shares from 0.75, otherwise.
    double angle = std::atan2(u - 0.5, 0.5 - v);
    if (angle < 0) angle += kTwoPi;
    double share = angle / kTwoPi;
    return clockwise ? share < amount : share >= 1.0 - amount;
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    // The far edges are summed as long long, since a rectangle with a huge width would overflow
    // int. The result fits int again because it is no wider than either rectangle.
    long long x1 = std::min(static_cast<long long>(x) + width, static_cast<long long>(o.x) + o.width);
    long long y1 = std::min(static_cast<long long>(y) + height, static_cast<long long>(o.y) + o.height);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

Raster::Raster(Image& target) : m_target(&target) {}

void Raster::SetClip(const PixelRect& clip) {
    m_clip = clip;
    m_hasClip = true;
}

void Raster::ResetClip() { m_hasClip = false; }

PixelRect Raster::Clip() const {
    PixelRect full{0, 0, m_target->Width(), m_target->Height()};
    return m_hasClip ? m_clip.Intersect(full) : full;
}

void Raster::Clear(Color color) { Clear(Color32::From(color)); }

// Overwrites instead of blending, alpha included, and takes no notice of the mask. The first row
// is built once and copied to the others.
void Raster::Clear(Color32 color) {
    PixelRect clip = Clip();
    if (clip.Empty()) return;
    uint8_t* first = m_target->Row(clip.y) + clip.x * 4;
    FillWords(first, clip.width, WordOf(color));
    for (int y = clip.y + 1; y < clip.y + clip.height; ++y)
        std::memcpy(m_target->Row(y) + clip.x * 4, first, static_cast<size_t>(clip.width) * 4);
}

// Has to run before any painting that reads or writes the mask. A change in the number of target
// pixels throws the old marks away and starts again from zeros.
void Raster::EnsureMask() {
    size_t size = static_cast<size_t>(m_target->Width()) * m_target->Height();
    if (m_mask.size() != size) m_mask.assign(size, 0);
}

// Null means that no mask limits the row. Otherwise EnsureMask must already have sized the mask,
// since the pointer is formed from the row number alone.
const uint8_t* Raster::VisibleMaskRow(int y) const {
    if (m_maskMode == MaskMode::None) return nullptr;
    return m_mask.data() + static_cast<size_t>(y) * m_target->Width();
}

// Keeps earlier marks, so several shapes can add to one mask; ClearMask empties it.
void Raster::BeginMask(float alphaCutoff) {
    EnsureMask();
    m_drawingMask = true;
    float cut = std::isfinite(alphaCutoff) ? Mathf::Clamp01(alphaCutoff) : 0.0f;
    // A cutoff of 0.5 becomes 128 (127.5 rounded away from zero), and SampleSpan marks texels
    // above it, from 129 up. Solid shapes mark their pixels whatever their alpha.
    m_maskCutoff = static_cast<uint8_t>(std::lround(cut * 255.0f));
}

void Raster::EndMask() { m_drawingMask = false; }

void Raster::ClearMask() {
    EnsureMask();
    std::fill(m_mask.begin(), m_mask.end(), uint8_t{0});
}

bool Raster::MaskAt(int x, int y) const {
    // The size test covers a mask that was never made or that fitted another target size: it reads
    // as empty.
    if (!m_target->Contains(x, y) || m_mask.size() != static_cast<size_t>(m_target->Width()) * m_target->Height())
        return false;
    return m_mask[static_cast<size_t>(y) * m_target->Width() + x] != 0;
}

// The one painter for solid runs. Callers must pass a non-empty range inside the target, and must
// have called EnsureMask if a mask is being drawn or applied.
void Raster::PaintSolidSpan(int y, int x0, int x1, Color32 c) {
    if (m_drawingMask) {
        std::memset(m_mask.data() + static_cast<size_t>(y) * m_target->Width() + x0, 1, x1 - x0);
        return;
    }
    uint8_t* p = m_target->Row(y) + x0 * 4;
    const uint8_t* maskRow = VisibleMaskRow(y);
    if (!maskRow) {
        if (c.a == 255)
            FillWords(p, x1 - x0, WordOf(c));
        else
            BlendSolidSpan(p, x1 - x0, c);
        return;
    }
    for (int x = x0; x < x1; ++x, p += 4)
        if (Visible(maskRow, x)) BlendOver(p, c.r, c.g, c.b, c.a);
}

void Raster::FillSpan(int y, int x0, int x1, Color color) { FillSpan(y, x0, x1, Color32::From(color)); }

void Raster::FillSpan(int y, int x0, int x1, Color32 c) {
    // A clear colour paints nothing but still marks the mask, so it may be dropped only when no
    // mask is being drawn.
    if (c.a == 0 && !m_drawingMask) return;
    PixelRect clip = Clip();
    if (y < clip.y || y >= clip.y + clip.height) return;
    x0 = std::max(x0, clip.x);
    x1 = std::min(x1, clip.x + clip.width);
    if (x0 >= x1) return;
    if (m_drawingMask || m_maskMode != MaskMode::None) EnsureMask();
    PaintSolidSpan(y, x0, x1, c);
}

void Raster::PaintSolid(const std::vector<Span>& spans, Color32 c) {
    for (const Span& s : spans) PaintSolidSpan(s.y, s.x0, s.x1, c);
}

void Raster::FillRect(const Rect& rect, Color color, const Affine2& xf) {
    Vec2 pts[4] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
    FillPolygon(pts, color, xf);
}

void Raster::FillPolygon(std::span<const Vec2> points, Color color, const Affine2& xf) {
    Color32 c = Color32::From(color);
    if (points.size() < 3 || (c.a == 0 && !m_drawingMask)) return;
    if (m_drawingMask || m_maskMode != MaskMode::None) EnsureMask();
    DAffine m = DAffine::From(xf);
    thread_local std::vector<DPoint> pts;
    pts.clear();
    for (Vec2 p : points) pts.push_back(m.Apply(p.x, p.y));
    PolygonSpans(pts, ToBounds(Clip()), [&](int y, int x0, int x1) { PaintSolidSpan(y, x0, x1, c); });
}

void Raster::FillEllipse(Vec2 centre, Vec2 radii, Color color, const Affine2& xf) {
    Color32 c = Color32::From(color);
    if (c.a == 0 && !m_drawingMask) return;
    if (m_drawingMask || m_maskMode != MaskMode::None) EnsureMask();
    EllipseSpans({centre.x, centre.y}, {radii.x, radii.y}, DAffine::From(xf), ToBounds(Clip()),
                 [&](int y, int x0, int x1) { PaintSolidSpan(y, x0, x1, c); });
}

void Raster::FillCircle(Vec2 centre, float radius, Color color, const Affine2& xf) {
    FillEllipse(centre, {radius, radius}, color, xf);
}

void Raster::StrokePolyline(std::span<const Vec2> points, float width, Color color, bool closed,
                            const Affine2& xf) {
    Stroke(points, {}, color, width, closed, xf);
}

void Raster::StrokePolyline(std::span<const Vec2> points, std::span<const Color> colors, float width, bool closed,
                            const Affine2& xf) {
    if (colors.empty()) {
        Stroke(points, {}, Color::White(), width, closed, xf);
    } else if (std::all_of(colors.begin(), colors.end(), [&](const Color& c) { return c == colors[0]; })) {
        // One colour throughout lets Stroke fill whole spans and skip the search for the nearest
        // segment at every pixel.
        Stroke(points, {}, colors[0], width, closed, xf);
    } else {
        Stroke(points, colors, colors[0], width, closed, xf);
    }
}

// Collects the runs of all segments and joins in m_spans before painting anything: blending piece
// by piece would darken or thicken a see-through line where pieces overlap. The width is measured
// before `xf` is applied, so a scaling transform scales it as well.
void Raster::Stroke(std::span<const Vec2> points, std::span<const Color> colors, Color single, float width,
                    bool closed, const Affine2& xf) {
    size_t n = points.size();
    if (n < 2 || !(width > 0) || !std::isfinite(width)) return;
    Color32 solid = Color32::From(single);
    if (colors.empty() && solid.a == 0 && !m_drawingMask) return;
    if (m_drawingMask || m_maskMode != MaskMode::None) EnsureMask();
    DAffine m = DAffine::From(xf);
    Bounds clip = ToBounds(Clip());
    double half = width * 0.5;

    struct Segment {
        size_t from, to;
    };
    thread_local std::vector<Segment> segments;
    segments.clear();
    for (size_t i = 0; i + 1 < n; ++i) segments.push_back({i, i + 1});
    // With two points the closing segment would only retrace the first.
    if (closed && n > 2) segments.push_back({n - 1, 0});

    // Segments as rectangles and joins as discs, merged per row so that overlaps paint once.
    m_spans.clear();
    auto collect = [&](int y, int x0, int x1) { m_spans.push_back({y, x0, x1}); };
    for (const Segment& s : segments) {
        DPoint a{points[s.from].x, points[s.from].y}, b{points[s.to].x, points[s.to].y};
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction to offset from, and dividing by their length would
        // give NaN corners.
        if (!(len > 0)) continue;
        // The normal, half a width long. From (0, 0) to (4, 0) with width 2 it is (0, 1), and the
        // quad covers y from -1 to 1.
        double nx = -dy / len * half, ny = dx / len * half;
        DPoint quad[4] = {m.Apply(a.x + nx, a.y + ny), m.Apply(b.x + nx, b.y + ny), m.Apply(b.x - nx, b.y - ny),
                          m.Apply(a.x - nx, a.y - ny)};
        PolygonSpans(quad, clip, collect);
    }
    // An open line has discs at its inner points only, which leaves its two ends square; a closed
    // one has a disc at every point.
    size_t firstJoin = closed && n > 2 ? 0 : 1, lastJoin = closed && n > 2 ? n : n - 1;
    for (size_t i = firstJoin; i < lastJoin; ++i)
        EllipseSpans({points[i].x, points[i].y}, {half, half}, m, clip, collect);
    if (m_spans.empty()) return;

    std::sort(m_spans.begin(), m_spans.end(),
              [](const Span& l, const Span& r) { return l.y != r.y ? l.y < r.y : l.x0 < r.x0; });
    size_t out = 0;
    for (size_t i = 1; i < m_spans.size(); ++i) {
        Span& cur = m_spans[out];
        const Span& s = m_spans[i];
        // On one row, 2..6 and 5..9 become 2..9; spans that only touch join too, since x1 is
        // exclusive. This relies on the sort above, as a span is compared only with the last one
        // kept. `out` never passes i, so compacting in place overwrites nothing unread.
        if (s.y == cur.y && s.x0 <= cur.x1) {
            cur.x1 = std::max(cur.x1, s.x1);
        } else {
            m_spans[++out] = s;
        }
    }
    m_spans.resize(out + 1);

    if (colors.empty() || m_drawingMask) {
        PaintSolid(m_spans, solid);
        return;
    }
    DAffine inv;
    if (!m.Inverse(inv)) return;
    thread_local std::vector<Color32> pointColors;
    pointColors.clear();
    // Points beyond the end of `colors` take its last colour.
    for (size_t i = 0; i < n; ++i) pointColors.push_back(Color32::From(colors[std::min(i, colors.size() - 1)]));
    for (const Span& s : m_spans) {
        uint8_t* p = m_target->Row(s.y) + s.x0 * 4;
        const uint8_t* maskRow = VisibleMaskRow(s.y);
        for (int x = s.x0; x < s.x1; ++x, p += 4) {
            if (!Visible(maskRow, x)) continue;
            // The colour of the nearest segment, blended by how far along it the pixel lies.
            DPoint q = inv.Apply(x + 0.5, s.y + 0.5);
            double best = INFINITY, bestT = 0;
            const Segment* bestSeg = &segments[0];
            for (const Segment& sg : segments) {
                double ax = points[sg.from].x, ay = points[sg.from].y;
                double dx = points[sg.to].x - ax, dy = points[sg.to].y - ay;
                double ll = dx * dx + dy * dy;
                // Where the pixel projects onto the segment, as a share of its length held to the
                // ends: for (0, 0) to (10, 0), a pixel at (2.5, 1) has t 0.25. A zero-length
                // segment counts as a single point.
                double t = ll > 0 ? std::clamp(((q.x - ax) * dx + (q.y - ay) * dy) / ll, 0.0, 1.0) : 0.0;
                double ex = ax + dx * t - q.x, ey = ay + dy * t - q.y;
                double dist = ex * ex + ey * ey;
                // Strictly less keeps the earlier segment on a tie. At a shared point this changes
                // nothing: t = 1 on one segment and t = 0 on the next give the same colour.
                if (dist < best) {
                    best = dist;
                    bestT = t;
                    bestSeg = &sg;
                }
            }
            Color32 ca = pointColors[bestSeg->from], cb = pointColors[bestSeg->to];
            // Worked in double, so a falling channel does not wrap: 200 to 100 at t 0.25 gives
            // 175.
            auto mix = [&](uint8_t u, uint8_t v) {
                return static_cast<uint32_t>(std::lround(u + (static_cast<double>(v) - u) * bestT));
            };
            BlendOver(p, mix(ca.r, cb.r), mix(ca.g, cb.g), mix(ca.b, cb.b), mix(ca.a, cb.a));
        }
    }
}

namespace {

/// floor(v) for v in [-0.5, INT_MAX), without a library call.
inline int FloorFrom(double v) {
    if (!(v >= 0)) return -1;
    return static_cast<int>(v);
}

/// std::lround(v) for v in [0, 2^31), without a library call: v minus its whole part is exact.
inline uint32_t RoundFrom(double v) {
    if (!(v >= 0)) return 0;
    auto i = static_cast<uint32_t>(v);
    return v - i >= 0.5 ? i + 1 : i;
}

/// Everything a textured span needs, copied by value so that pixel stores cannot alias it.
struct SpanSampler {
    const uint8_t* pixels;  // first byte of the source rectangle
    size_t stride;          // bytes per source row
    int sw, sh;             // source rectangle size
    Color32 tint;
    bool plainTint;
    ImageFill fill;
    float amount;
    bool clockwise;
    uint8_t maskCutoff;
};

/// Samples n pixels starting at texel position (fx, fy), stepping (dx, dy) per pixel, and blends them
/// into `out` (or marks `maskOut` while a mask is being drawn). `maskRow` limits what is painted.
template <bool kBilinear>
void SampleSpan(const SpanSampler& sampler, double fx, double fy, double dx, double dy, int n, uint8_t* out,
                const uint8_t* maskRow, bool maskInside, uint8_t* maskOut) {
    const SpanSampler s = sampler;
    const double sw = s.sw, sh = s.sh, invW = 1.0 / sw, invH = 1.0 / sh;
    // Nearest sampling steps in 32.32 fixed point: integer adds, and plenty of precision for a row.
    constexpr double kOne = 4294967296.0;
    // The upper 32 bits hold the texel and the lower 32 the fraction: 1.5 becomes 1.5 * 2^32, and
    // `>> 32` gives 1. Clamping to one texel outside the source keeps the conversion to int64_t in
    // range.
    int64_t ux = static_cast<int64_t>(std::clamp(fx, -1.0, sw + 1.0) * kOne);
    int64_t uy = static_cast<int64_t>(std::clamp(fy, -1.0, sh + 1.0) * kOne);
    const int64_t dux = static_cast<int64_t>(std::clamp(dx, -sw - 2, sw + 2) * kOne);
    const int64_t duy = static_cast<int64_t>(std::clamp(dy, -sh - 2, sh + 2) * kOne);
    // Bilinear: the two source rows and their weight; the same for the whole span of an unrotated quad.
    struct Taps {
        const uint8_t* row0;
        const uint8_t* row1;
        double wy;
    };
    auto TapsAt = [&](double y) {
        // Texel k has its centre at k + 0.5, hence the shift. In a source of four rows, y = 2.75
        // gives gy = 2.25: rows 2 and 3, with weight 0.25 on row 3. At y = 0, gy is -0.5 and both
        // rows clamp to row 0, so the edge repeats instead of reading outside the source.
        double gy = std::clamp(y, 0.0, sh) - 0.5;
        int by = FloorFrom(gy);
        int iy0 = std::clamp(by, 0, s.sh - 1), iy1 = std::clamp(by + 1, 0, s.sh - 1);
        return Taps{s.pixels + iy0 * s.stride, s.pixels + iy1 * s.stride, gy - by};
    };
    const bool rowFixed = dy == 0;
    Taps taps{};
    if (kBilinear && rowFixed) taps = TapsAt(fy);
    // The positions advance in the loop header, so a `continue` for a hidden or clear pixel keeps
    // texels and pixels in step.
    for (int i = 0; i < n; ++i, out += 4, ux += dux, uy += duy) {
        if (maskRow && (maskRow[i] != 0) != maskInside) continue;
        if (s.fill != ImageFill::None &&
            !InsideFill(s.fill, s.amount, s.clockwise, (fx + dx * i) * invW, (fy + dy * i) * invH))
            continue;
        uint32_t r, g, b, a;
        if constexpr (!kBilinear) {
            // Pixel centres inside the quad map into the source up to rounding: clamp the edges.
            int ix = std::clamp(static_cast<int>(ux >> 32), 0, s.sw - 1);
            int iy = std::clamp(static_cast<int>(uy >> 32), 0, s.sh - 1);
            const uint8_t* t = s.pixels + iy * s.stride + ix * 4;
            r = t[0];
            g = t[1];
            b = t[2];
            a = t[3];
            if (a == 0 && !maskOut) continue;
        } else {
            // Weighted in premultiplied form so transparent texels do not darken the edges.
            if (!rowFixed) taps = TapsAt(fy + dy * i);
            const Taps tp = taps;
            double gx = std::clamp(fx + dx * i, 0.0, sw) - 0.5;
            int bx = FloorFrom(gx);
            double wx = gx - bx;
            int ix0 = std::clamp(bx, 0, s.sw - 1) * 4;
            int ix1 = std::clamp(bx + 1, 0, s.sw - 1) * 4;
            const uint8_t* t[4] = {tp.row0 + ix0, tp.row0 + ix1, tp.row1 + ix0, tp.row1 + ix1};
            uint32_t w0, w1, w2, w3;
            std::memcpy(&w0, t[0], 4);
            std::memcpy(&w1, t[1], 4);
            std::memcpy(&w2, t[2], 4);
            std::memcpy(&w3, t[3], 4);
            if (w0 == w1 && w0 == w2 && w0 == w3) {
                // Four equal texels weigh out to that texel (the sums below differ from it by far less
                // than half a step), so a flat area skips them.
                a = t[0][3];
                if (a == 0) continue;
                r = t[0][0];
                g = t[0][1];
                b = t[0][2];
            } else {
                // The weights follow the order of t and add up to 1. An opaque white texel and a
                // clear black one at half each give pr = 32512.5 and pa = 127.5, so the colour
                // stays 255 and only alpha halves, to 128.
                const double w[4] = {(1 - wx) * (1 - tp.wy), wx * (1 - tp.wy), (1 - wx) * tp.wy, wx * tp.wy};
                double pr = 0, pg = 0, pb = 0, pa = 0;
                for (int k = 0; k < 4; ++k) {
                    double wa = w[k] * t[k][3];
                    pr += t[k][0] * wa;
                    pg += t[k][1] * wa;
                    pb += t[k][2] * wa;
                    pa += wa;
                }
                // The texels that carry weight are all clear, so there is nothing to divide by.
                if (pa <= 0) continue;
                r = RoundFrom(pr / pa);
                g = RoundFrom(pg / pa);
                b = RoundFrom(pb / pa);
                a = RoundFrom(pa);
            }
        }
        if (!s.plainTint) {
            r = Div255(r * s.tint.r);
            g = Div255(g * s.tint.g);
            b = Div255(b * s.tint.b);
            a = Div255(a * s.tint.a);
        }
        if (maskOut) {
            if (a > s.maskCutoff) maskOut[i] = 1;
        } else {
            BlendOver(out, r, g, b, a);
        }
    }
}

/// The common sprite case: nearest texels, no fill, no mask. Rows of an unrotated quad read one source row.
/// Kept out of line: inlined into DrawImage its loop ran out of registers.
template <bool kPlainTint>
[[gnu::noinline]] void CopySpanNearest(const SpanSampler& sampler, double fx, double fy, double dx, double dy, int n,
                                       uint8_t* out) {
    const SpanSampler s = sampler;
    constexpr double kOne = 4294967296.0;
    int64_t ux = static_cast<int64_t>(std::clamp(fx, -1.0, s.sw + 1.0) * kOne);
    int64_t uy = static_cast<int64_t>(std::clamp(fy, -1.0, s.sh + 1.0) * kOne);
    const int64_t dux = static_cast<int64_t>(std::clamp(dx, -s.sw - 2.0, s.sw + 2.0) * kOne);
    const int64_t duy = static_cast<int64_t>(std::clamp(dy, -s.sh - 2.0, s.sh + 2.0) * kOne);
    const int maxX = s.sw - 1, maxY = s.sh - 1;
    const uint32_t tr = s.tint.r, tg = s.tint.g, tb = s.tint.b, ta = s.tint.a;
    // An opaque untinted texel is copied whole, since BlendOver would store the same four bytes.
    auto put = [&](const uint8_t* t, uint8_t* o) {
        uint32_t a = t[3];
        if (a == 0) return;
        if constexpr (kPlainTint) {
            if (a == 255)
                std::memcpy(o, t, 4);
            else
                BlendOver(o, t[0], t[1], t[2], a);
        } else {
            BlendOver(o, Div255(t[0] * tr), Div255(t[1] * tg), Div255(t[2] * tb), Div255(a * ta));
        }
    };
    uint8_t* const end = out + static_cast<size_t>(n) * 4;
    // Tested on the fixed-point step, so a tilt too small to register there also counts as
    // unrotated, and one source row serves the whole span.
    if (duy == 0) {
        const uint8_t* row = s.pixels + std::clamp(static_cast<int>(uy >> 32), 0, maxY) * s.stride;
        for (; out != end; out += 4, ux += dux) put(row + std::clamp(static_cast<int>(ux >> 32), 0, maxX) * 4, out);
        return;
    }
    for (; out != end; out += 4, ux += dux, uy += duy) {
        int ix = std::clamp(static_cast<int>(ux >> 32), 0, maxX);
        int iy = std::clamp(static_cast<int>(uy >> 32), 0, maxY);
        put(s.pixels + iy * s.stride + ix * 4, out);
    }
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

void Raster::DrawImage(const Image& image, const ImageDraw& draw, const Affine2& xf) {
    if (image.Empty()) return;
    PixelRect whole{0, 0, image.Width(), image.Height()};
    // An empty `source` asks for the whole picture; one that lies wholly outside it leaves nothing
    // to draw.
    PixelRect src = draw.source.Empty() ? whole : draw.source.Intersect(whole);
    if (src.Empty()) return;
    Rect dest = draw.dest;
    // With both sizes 0 the picture is drawn at one unit per texel. A single 0 has no area and
    // would divide by zero in kx or ky.
    if (dest.width == 0 && dest.height == 0) {
        dest.width = static_cast<float>(src.width);
        dest.height = static_cast<float>(src.height);
    }
    if (dest.width == 0 || dest.height == 0 || !Finite(dest)) return;
    Color32 tint = Color32::From(draw.tint);
    if (tint.a == 0 && !m_drawingMask) return;
    ImageFill fill = draw.fill;
    float amount = std::isfinite(draw.fillAmount) ? Mathf::Clamp01(draw.fillAmount) : 0.0f;
    if (fill != ImageFill::None) {
        if (amount <= 0.0f) return;
        // A complete fill hides nothing, and dropping it here opens the way to CopySpanNearest.
        if (amount >= 1.0f) fill = ImageFill::None;
    }
    DAffine m = DAffine::From(xf), inv;
    if (!m.Finite() || !m.Inverse(inv)) return;
    if (m_drawingMask || m_maskMode != MaskMode::None) EnsureMask();

    // The pixel pointer starts at the top left of the cut source while the stride stays that of
    // the whole image, so stepping a row skips the texels outside the cut.
    SpanSampler sampler{image.Row(src.y) + src.x * 4,
                        static_cast<size_t>(image.Width()) * 4,
                        src.width,
                        src.height,
                        tint,
                        tint == Color32{255, 255, 255, 255},
                        fill,
                        amount,
                        draw.fillClockwise,
                        m_maskCutoff};
    // Texel position of a pixel centre, linear in the pixel position; flips mirror it in the source.
    const double sw = src.width, sh = src.height;
    const double kx = sw / dest.width, ky = sh / dest.height;
    // These take a pixel centre back through the inverse and scale it to texels: fx = ax * px + cx
    // * py + ex. With no transform, dest.x 10, width 32 and a source 16 wide, pixel 12 gives (12.5
    // - 10) * 0.5 = 1.25, texel 1; flipX turns that into 14.75, texel 14.
    double ax = inv.a * kx, cx = inv.c * kx, ex = (inv.tx - dest.x) * kx;
    double by = inv.b * ky, dy = inv.d * ky, ey = (inv.ty - dest.y) * ky;
    if (draw.flipX) ax = -ax, cx = -cx, ex = sw - ex;
    if (draw.flipY) by = -by, dy = -dy, ey = sh - ey;

    DPoint quad[4];
    RectCorners(dest, m, quad);
    const bool bilinear = draw.sampling == Sampling::Bilinear;
    const bool maskInside = m_maskMode == MaskMode::VisibleInside;
    const int width = m_target->Width();
    PolygonSpans(quad, ToBounds(Clip()), [&](int y, int x0, int x1) {
        double px = x0 + 0.5, py = y + 0.5;
        // Each span starts from a freshly computed position, so stepping errors do not carry from
        // row to row.
        double fx = ax * px + cx * py + ex, fy = by * px + dy * py + ey;
        uint8_t* out = m_target->Row(y) + x0 * 4;
        uint8_t* maskOut = m_drawingMask ? m_mask.data() + static_cast<size_t>(y) * width + x0 : nullptr;
        // While a mask is drawn, the old marks must not limit the new ones.
        const uint8_t* maskRow = m_drawingMask ? nullptr : VisibleMaskRow(y);
        if (maskRow) maskRow += x0;
        // CopySpanNearest knows neither fill nor mask, so a draw that needs either has to go
        // through SampleSpan.
        if (!bilinear && !maskRow && !maskOut && sampler.fill == ImageFill::None)
            (sampler.plainTint ? CopySpanNearest<true> : CopySpanNearest<false>)(sampler, fx, fy, ax, by, x1 - x0, out);
        else if (bilinear)
            SampleSpan<true>(sampler, fx, fy, ax, by, x1 - x0, out, maskRow, maskInside, maskOut);
        else
            SampleSpan<false>(sampler, fx, fy, ax, by, x1 - x0, out, maskRow, maskInside, maskOut);
    });
}

}  // namespace tp
