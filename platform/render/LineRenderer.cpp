/*
 * Strokes a chain of points in one colour or in a colour graded along its length.
 * LineRenderer::Draw takes the points from WorldPositions, which passes them through the object's
 * matrix unless they are already in world space, and hands them to StrokeGradient, which picks a
 * colour per point and leaves the painting to the raster.
 */
#include "platform/render/LineRenderer.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Transform.h"
#include "platform/render/Raster.h"

namespace tp {

TP_REGISTER_COMPONENT(LineRenderer);

void StrokeGradient(RenderContext& ctx, const std::vector<Vec2>& world, float width, Color start, Color end,
                    bool loop) {
    if (world.size() < 2 || !(width > 0)) return;
    if (start.a <= 0 && end.a <= 0) return;
    if (start == end) {
        ctx.raster.StrokePolyline(world, width, start, loop, ctx.worldToPixel);
        return;
    }
    // A loop's gradient runs round to the closing segment, so its last colour sits on the way back.
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(world[i - 1], world[i]);
    float total = along.back() + (loop ? Vec2::Distance(world.back(), world.front()) : 0.0f);
    std::vector<Color> colors(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // Points at 0, 3 and 4 units along an open line get t 0, 0.75 and 1. When all points
        // coincide the length is 0 and the index grades the colours instead; at least two points
        // are sure here, so that divisor is not 0.
        float t = total > 0 ? along[i] / total : static_cast<float>(i) / static_cast<float>(world.size() - 1);
        colors[i] = Color::Lerp(start, end, t);
    }
    ctx.raster.StrokePolyline(world, colors, width, loop, ctx.worldToPixel);
}

void LineRenderer::SetPositionCount(int n) {
    if (n < 0) n = 0;
    // Points added this way repeat the last one, so they make zero-length segments, which the
    // raster skips until they are moved.
    Vec2 fill = m_points.empty() ? Vec2{} : m_points.back();
    m_points.resize(static_cast<size_t>(n), fill);
}

Vec2 LineRenderer::GetPosition(int i) const {
    return (i >= 0 && i < PositionCount()) ? m_points[static_cast<size_t>(i)] : Vec2{};
}

void LineRenderer::SetPosition(int i, Vec2 p) {
    if (i >= 0 && i < PositionCount()) m_points[static_cast<size_t>(i)] = p;
}

std::vector<Vec2> LineRenderer::WorldPositions() const {
    if (m_worldSpace) return m_points;
    std::vector<Vec2> out;
    out.reserve(m_points.size());
    Affine2 m = WorldMatrix(GetTransform());
    for (Vec2 p : m_points) out.push_back(m.Apply(p));
    return out;
}

void LineRenderer::Draw(RenderContext& ctx) { StrokeGradient(ctx, WorldPositions(), m_width, m_startColor, m_endColor, m_loop); }

void LineRenderer::Fields(FieldReader& f) {
    Renderable::Fields(f);
    f("positions", m_points, kPositionRange);
    f("useWorldSpace", m_worldSpace);
    f("loop", m_loop);
    f("width", m_width, kSizeRange);
    f("startColor", m_startColor, kColorRange);
    f("endColor", m_endColor, kColorRange);
}

}  // namespace tp
