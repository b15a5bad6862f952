#include "platform/render/LiquidRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace tp {

TP_REGISTER_COMPONENT(LiquidDrop);

namespace {

/// A stamp reaches out to this many drop radii.
constexpr float kReach = 2.0f;
/// Field levels of the surface and of the inner side of the edge band, for the stamp
/// (1 - (d / reach)²)²: a lone drop shows out to 1.15 radii, its edge band down to 0.9 radii.
constexpr float kSurface = 0.449f;
constexpr float kInner = 0.636f;

/// Every drop of a world, and when each liquid was last drawn.
struct LiquidRegistry : World::ExtensionBase {
    std::vector<LiquidDrop*> drops;
    std::map<std::string, uint64_t> drawnInPass;
    // Scratch of one liquid's draw, kept between frames.
    std::vector<float> field;
    std::vector<float> cornerX;
    std::vector<float> rowValues;
    std::vector<uint8_t> wetRows;
    std::vector<std::pair<int, int>> nearColumns;  // per corner row: the first and last corner near liquid
    struct Stamp {
        float x, y, reach;
    };
    std::vector<Stamp> stamps;
};

/// Four floats, added and compared lane by lane (SIMD through GCC and clang vector types).
using Floats4 [[gnu::vector_size(16)]] = float;
using Ints4 [[gnu::vector_size(16)]] = int;

struct Cells {
    int x0, y0;     // pixel of cell (0, 0)'s corner
    int cols, rows; // corners per row and rows of corners
    int size;       // pixels per cell
};

}  // namespace

LiquidDrop::LiquidDrop() : m_world(World::Current()) {
    if (m_world) m_world->Extension<LiquidRegistry>().drops.push_back(this);
}

LiquidDrop::~LiquidDrop() {
    // A world's objects die before its extensions: the registry is still there.
    if (!m_world) return;
    if (auto* reg = m_world->FindExtension<LiquidRegistry>()) {
        auto& d = reg->drops;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
}

void LiquidDrop::Fields(FieldReader& f) {
    Renderable::Fields(f);
    f("liquid", m_liquid);
    f("radius", m_radius);
    f("color", m_color);
    f("edgeColor", m_edgeColor);
}

void LiquidDrop::Draw(RenderContext& ctx) {
    auto* reg = m_world ? m_world->FindExtension<LiquidRegistry>() : nullptr;
    if (!reg || m_groupDrawnInPass == ctx.pass) return;
    uint64_t& drawn = reg->drawnInPass[m_liquid];
    if (drawn == ctx.pass) return;  // the liquid is already on this picture
    drawn = ctx.pass;

    // The stamps in pixels (rows down), and the area they reach.
    reg->stamps.clear();
    const PixelRect clip = ctx.raster.Clip();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (LiquidDrop* d : reg->drops) {
        if (d->m_liquid != m_liquid || !d->IsActiveAndEnabled() || !ctx.camera.SeesLayer(d->GetGameObject()->Layer()))
            continue;
        d->m_groupDrawnInPass = ctx.pass;  // its own Draw in this pass has nothing left to do
        const Transform* t = d->GetTransform();
        Vec2 scale = t->LossyScale();
        float reach = d->m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) * ctx.pixelsPerUnit * kReach;
        if (!(reach > 0.5f) || !std::isfinite(reach)) continue;
        Vec2 p = ctx.worldToPixel.Apply(t->Position());
        if (p.x + reach < clip.x || p.y + reach < clip.y || p.x - reach > clip.x + clip.width ||
            p.y - reach > clip.y + clip.height)
            continue;
        reg->stamps.push_back({p.x, p.y, reach});
        minX = std::min(minX, p.x - reach);
        minY = std::min(minY, p.y - reach);
        maxX = std::max(maxX, p.x + reach);
        maxY = std::max(maxY, p.y + reach);
    }
    if (reg->stamps.empty()) return;

    // Coarse cells: a stamp covers about ten cells across, whatever the screen size.
    Cells c;
    c.size = std::clamp(static_cast<int>(reg->stamps.front().reach / 4.0f), 1, 6);
    int px0 = std::max(clip.x, static_cast<int>(std::floor(minX)));
    int py0 = std::max(clip.y, static_cast<int>(std::floor(minY)));
    int px1 = std::min(clip.x + clip.width, static_cast<int>(std::ceil(maxX)));
    int py1 = std::min(clip.y + clip.height, static_cast<int>(std::ceil(maxY)));
    if (px1 <= px0 || py1 <= py0) return;
    c.x0 = px0;
    c.y0 = py0;
    c.cols = (px1 - px0) / c.size + 2;
    c.rows = (py1 - py0) / c.size + 2;

    // The field is sampled at cell corners, which sit at pixel centres. Rows have room for whole
    // groups of four corners past the last, so a stamp's row is added four corners at a time.
    const float inv = 1.0f / static_cast<float>(c.size);
    const int stride = (c.cols + 3) / 4 * 4 + 4;
    std::vector<float>& field = reg->field;
    field.assign(static_cast<size_t>(stride) * c.rows, 0.0f);
    std::vector<float>& cornerX = reg->cornerX;  // each corner column's offset from the first
    cornerX.resize(static_cast<size_t>(stride));
    for (int cx = 0; cx < stride; ++cx) cornerX[static_cast<size_t>(cx)] = static_cast<float>(cx * c.size);
    const float firstX = c.x0 + 0.5f;
    for (const auto& s : reg->stamps) {
        float r2 = s.reach * s.reach, invR2 = 1.0f / r2;
        int cx0 = std::max(0, static_cast<int>(std::ceil((s.x - s.reach - c.x0 - 0.5f) * inv)));
        int cx1 = std::min(c.cols - 1, static_cast<int>(std::floor((s.x + s.reach - c.x0 - 0.5f) * inv)));
        int cy0 = std::max(0, static_cast<int>(std::ceil((s.y - s.reach - c.y0 - 0.5f) * inv)));
        int cy1 = std::min(c.rows - 1, static_cast<int>(std::floor((s.y + s.reach - c.y0 - 0.5f) * inv)));
        if (cx1 < cx0) continue;
        const Floats4 sx = Floats4{} + s.x, scale = Floats4{} + invR2;
        for (int cy = cy0; cy <= cy1; ++cy) {
            float dy = c.y0 + 0.5f + static_cast<float>(cy * c.size) - s.y;
            float dy2 = dy * dy;
            if (dy2 >= r2) continue;
            const Floats4 dy2s = Floats4{} + dy2;
            float* row = field.data() + static_cast<size_t>(cy) * stride;
            // Groups may start before cx0 and run past cx1: lanes outside add nothing.
            for (int cx = cx0 & ~3; cx <= cx1; cx += 4) {
                const Ints4 lane = cx + Ints4{0, 1, 2, 3};
                Floats4 off, acc;
                std::memcpy(&off, cornerX.data() + cx, sizeof off);
                std::memcpy(&acc, row + cx, sizeof acc);
                Floats4 dx = (firstX + off) - sx;
                Floats4 q = 1.0f - (dx * dx + dy2s) * scale;
                q = ((q > 0.0f) & (lane >= cx0) & (lane <= cx1)) ? q : 0.0f;
                acc += q * q;
                std::memcpy(row + cx, &acc, sizeof acc);
            }
        }
    }

    // Corner rows with no liquid at all (above and between the piles) are skipped whole, and of the
    // others only the corners near liquid are looked at: a pixel row's field is a blend of the two
    // corner rows around it, so it stays below the surface level wherever both are a little below.
    std::vector<uint8_t>& wet = reg->wetRows;
    std::vector<std::pair<int, int>>& near = reg->nearColumns;
    wet.assign(static_cast<size_t>(c.rows), 0);
    near.assign(static_cast<size_t>(c.rows), {c.cols, -1});
    constexpr float kNearSurface = kSurface * 0.999f;
    for (int cy = 0; cy < c.rows; ++cy) {
        const float* row = field.data() + static_cast<size_t>(cy) * stride;
        auto& [lo, hi] = near[static_cast<size_t>(cy)];
        bool any = false;
        for (int cx = 0; cx < c.cols; ++cx) {
            if (row[cx] < kNearSurface) continue;
            lo = std::min(lo, cx);
            hi = cx;
            any = any || row[cx] >= kSurface;
        }
        wet[static_cast<size_t>(cy)] = any;
    }

    // Each pixel row: the field between the two corner rows around it, cut into runs of none,
    // edge and fill, which are painted as spans.
    const Color32 fill = Color32::From(m_color), edge = Color32::From(m_edgeColor);
    std::vector<float>& values = reg->rowValues;
    values.resize(static_cast<size_t>(stride));
    for (int y = py0; y < py1; ++y) {
        int cy = (y - c.y0) / c.size;
        float fy = static_cast<float>((y - c.y0) - cy * c.size) * inv;
        if (cy + 1 >= c.rows) break;
        if (!wet[static_cast<size_t>(cy)] && !wet[static_cast<size_t>(cy) + 1]) continue;
        const float* top = field.data() + static_cast<size_t>(cy) * stride;
        const float* bottom = top + stride;
        // The field along this pixel row at every corner column.
        const Floats4 fys = Floats4{} + fy;
        for (int cx = 0; cx < c.cols; cx += 4) {
            Floats4 t, b;
            std::memcpy(&t, top + cx, sizeof t);
            std::memcpy(&b, bottom + cx, sizeof b);
            Floats4 v = t + (b - t) * fys;
            std::memcpy(values.data() + cx, &v, sizeof v);
        }
        int runStart = px0, runKind = 0;
        auto emit = [&](int x1) {
            if (runKind == 1) ctx.raster.FillSpan(y, runStart, x1, edge);
            else if (runKind == 2) ctx.raster.FillSpan(y, runStart, x1, fill);
        };
        // Cells outside [first, last] have both corners dry.
        const auto& nearTop = near[static_cast<size_t>(cy)];
        const auto& nearBottom = near[static_cast<size_t>(cy) + 1];
        const int first = std::max(0, std::min(nearTop.first, nearBottom.first) - 1);
        const int last = std::max(nearTop.second, nearBottom.second) + 1;
        int cx = first;
        for (; cx <= last && cx * c.size + c.x0 < px1 && cx + 1 < c.cols; ++cx) {
            float a = values[static_cast<size_t>(cx)];
            float b = values[static_cast<size_t>(cx) + 1];
            int xs = c.x0 + cx * c.size, xe = std::min(px1, xs + c.size);
            if (xs < px0) xs = px0;
            int kindA = a >= kInner ? 2 : a >= kSurface ? 1 : 0;
            int kindB = b >= kInner ? 2 : b >= kSurface ? 1 : 0;
            if (kindA == kindB) {
                if (kindA != runKind) {
                    emit(xs);
                    runStart = xs;
                    runKind = kindA;
                }
                continue;
            }
            for (int x = xs; x < xe; ++x) {
                float v = a + (b - a) * (static_cast<float>(x - (c.x0 + cx * c.size)) * inv);
                int kind = v >= kInner ? 2 : v >= kSurface ? 1 : 0;
                if (kind != runKind) {
                    emit(x);
                    runStart = x;
                    runKind = kind;
                }
            }
        }
        if (cx > last && cx * c.size + c.x0 < px1 && cx + 1 < c.cols) {
            // The next cell is dry: a run still open ends where it starts.
            emit(std::max(px0, c.x0 + cx * c.size));
            runKind = 0;
        }
        emit(px1);
    }
}

}  // namespace tp
