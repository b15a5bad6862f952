#pragma once
/// A line through a list of points, in world space or in the object's local space, optionally
/// closed into a loop. Its colour runs from `startColor` at the first point to `endColor` at the
/// last along the line's length; the width (world units) is not affected by the object's scale.
#include <vector>

#include "platform/Math.h"
#include "platform/render/Renderable.h"

namespace tp {

class LineRenderer : public Renderable {
public:
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    /// Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int n);
    Vec2 GetPosition(int i) const;
    /// Ignored outside 0..PositionCount()-1.
    void SetPosition(int i, Vec2 p);
    const std::vector<Vec2>& Positions() const { return m_points; }
    void SetPositions(std::vector<Vec2> points) { m_points = std::move(points); }

    bool UseWorldSpace() const { return m_worldSpace; }
    void SetUseWorldSpace(bool on) { m_worldSpace = on; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }
    float Width() const { return m_width; }
    void SetWidth(float w) { m_width = w; }
    Color StartColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    Color EndColor() const { return m_endColor; }
    void SetEndColor(Color c) { m_endColor = c; }
    /// Sets both ends.
    void SetColor(Color c) { m_startColor = m_endColor = c; }

    /// The points in world space.
    std::vector<Vec2> WorldPositions() const;

    void Draw(RenderContext& ctx) override;
    /// "positions", "useWorldSpace", "loop", "width", "startColor", "endColor", sorting fields.
    void Fields(FieldReader& f) override;

private:
    std::vector<Vec2> m_points;
    bool m_worldSpace = true;
    bool m_loop = false;
    float m_width = 0.1f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White();
};

/// Strokes world-space points with colours graded from `start` to `end` along the length (shared
/// by lines and trails).
void StrokeGradient(RenderContext& ctx, const std::vector<Vec2>& world, float width, Color start, Color end,
                    bool loop);

}  // namespace tp
