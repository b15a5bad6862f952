#include "platform/render/LiquidRenderer.h"

#include <algorithm>
#include <cmath>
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
    std::vector<uint8_t> wetRows;
    struct Stamp {
        float x, y, reach;
    };
    std::vector<Stamp> stamps;
};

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
    if (!reg) return;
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
    std::vector<float>& field = reg->field;
    field.assign(static_cast<size_t>(c.cols) * c.rows, 0.0f);

    // The field is sampled at cell corners, which sit at pixel centres.
    const float inv = 1.0f / static_cast<float>(c.size);
    for (const auto& s : reg->stamps) {
        float r2 = s.reach * s.reach, invR2 = 1.0f / r2;
        int cx0 = std::max(0, static_cast<int>(std::ceil((s.x - s.reach - c.x0 - 0.5f) * inv)));
        int cx1 = std::min(c.cols - 1, static_cast<int>(std::floor((s.x + s.reach - c.x0 - 0.5f) * inv)));
        int cy0 = std::max(0, static_cast<int>(std::ceil((s.y - s.reach - c.y0 - 0.5f) * inv)));
        int cy1 = std::min(c.rows - 1, static_cast<int>(std::floor((s.y + s.reach - c.y0 - 0.5f) * inv)));
        for (int cy = cy0; cy <= cy1; ++cy) {
            float dy = c.y0 + 0.5f + static_cast<float>(cy * c.size) - s.y;
            float dy2 = dy * dy;
            if (dy2 >= r2) continue;
            float* row = field.data() + static_cast<size_t>(cy) * c.cols;
            for (int cx = cx0; cx <= cx1; ++cx) {
                float dx = c.x0 + 0.5f + static_cast<float>(cx * c.size) - s.x;
                float q = 1.0f - (dx * dx + dy2) * invR2;
                if (q > 0.0f) row[cx] += q * q;
            }
        }
    }

    // Corner rows with no liquid at all (above and between the piles) are skipped whole.
    std::vector<uint8_t>& wet = reg->wetRows;
    wet.assign(static_cast<size_t>(c.rows), 0);
    for (int cy = 0; cy < c.rows; ++cy) {
        const float* row = field.data() + static_cast<size_t>(cy) * c.cols;
        for (int cx = 0; cx < c.cols; ++cx)
            if (row[cx] >= kSurface) {
                wet[static_cast<size_t>(cy)] = 1;
                break;
            }
    }

    // Each pixel row: the field between the two corner rows around it, cut into runs of none,
    // edge and fill, which are painted as spans.
    const Color fill = m_color, edge = m_edgeColor;
    for (int y = py0; y < py1; ++y) {
        int cy = (y - c.y0) / c.size;
        float fy = static_cast<float>((y - c.y0) - cy * c.size) * inv;
        if (cy + 1 >= c.rows) break;
        if (!wet[static_cast<size_t>(cy)] && !wet[static_cast<size_t>(cy) + 1]) continue;
        const float* top = field.data() + static_cast<size_t>(cy) * c.cols;
        const float* bottom = top + c.cols;
        int runStart = px0, runKind = 0;
        auto emit = [&](int x1) {
            if (runKind == 1) ctx.raster.FillSpan(y, runStart, x1, edge);
            else if (runKind == 2) ctx.raster.FillSpan(y, runStart, x1, fill);
        };
        for (int cx = 0; cx * c.size + c.x0 < px1 && cx + 1 < c.cols; ++cx) {
            float a = top[cx] + (bottom[cx] - top[cx]) * fy;
            float b = top[cx + 1] + (bottom[cx + 1] - top[cx + 1]) * fy;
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
        emit(px1);
    }
}

}  // namespace tp
