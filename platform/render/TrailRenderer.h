#pragma once
/// A fading line behind a moving object: the object's world position is recorded each frame it
/// has moved at least `minVertexDistance`, and points older than `time` game seconds drop off.
/// The colour runs from `startColor` at the object to `endColor` at the oldest point.
#include <vector>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class TrailRenderer : public Renderable {
public:
    float Time() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float Width() const { return m_width; }
    void SetWidth(float w) { m_width = w; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color c) { m_endColor = c; }
    float MinVertexDistance() const { return m_minDistance; }
    void SetMinVertexDistance(float d) { m_minDistance = d; }
    /// While false no new points are recorded; the old ones still age away.
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool on) { m_emitting = on; }

    /// Forgets every recorded point (a pooled object that jumps to a new place).
    void Clear() { m_points.clear(); }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    /// Recorded points, oldest first (the object's current position is drawn after them).
    std::vector<Vec2> Positions() const;

    void LateUpdate() override;
    void OnEnable() override;
    void Draw(RenderContext& ctx) override;
    /// "time", "width", "startColor", "endColor", "minVertexDistance", "emitting", sorting fields.
    void Fields(FieldReader& f) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    std::vector<Point> m_points;
    float m_time = 0.5f;
    float m_width = 0.1f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White().WithAlpha(0.0f);
    float m_minDistance = 0.05f;
    bool m_emitting = true;
};

}  // namespace tp
