/*
 * Keeps a list of timed positions behind a moving object and strokes them as one gradient line.
 * LateUpdate drops expired points before it adds a new one, and Draw works on a copy, so drawing
 * leaves the recorded list unchanged.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/LineRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(TrailRenderer);

std::vector<Vec2> TrailRenderer::Positions() const {
    std::vector<Vec2> out;
    out.reserve(m_points.size());
    for (const Point& p : m_points) out.push_back(p.position);
    return out;
}

void TrailRenderer::OnEnable() {
    // Reappearing somewhere else must not draw a streak from the old place.
    m_points.clear();
}

void TrailRenderer::LateUpdate() {
    const double now = Time::GameTime();
    // Points are appended in time order, so all before the first young one have expired. With a
    // time of 0.5 at now 10.0, a point from 9.5 goes and one from 9.75 stays.
    auto old = std::find_if(m_points.begin(), m_points.end(), [&](const Point& p) { return now - p.time < m_time; });
    m_points.erase(m_points.begin(), old);
    if (!m_emitting) return;
    Vec2 here = GetTransform()->Position();
    if (m_points.empty() || Vec2::Distance(m_points.back().position, here) >= m_minDistance)
        m_points.push_back({here, now});
}

void TrailRenderer::Draw(RenderContext& ctx) {
    if (m_points.empty()) return;
    std::vector<Vec2> pts = Positions();
    Vec2 here = GetTransform()->Position();
    // Joins the line to the object between recordings; once emission stops, the tail stays where
    // it was left.
    if (m_emitting && pts.back() != here) pts.push_back(here);
    // Oldest first: the gradient runs from the end colour (old) to the start colour (at the object).
    StrokeGradient(ctx, pts, m_width, m_endColor, m_startColor, false);
}

void TrailRenderer::Fields(FieldReader& f) {
    Renderable::Fields(f);
    f("time", m_time, kDurationRange);
    f("width", m_width, kSizeRange);
    f("startColor", m_startColor, kColorRange);
    f("endColor", m_endColor, kColorRange);
    f("minVertexDistance", m_minDistance, kSizeRange);
    f("emitting", m_emitting);
}

}  // namespace tp
