#pragma once
/// A chain of cubic Bezier segments through points, in the object's local space (queries take and
/// give world positions). Each point has an in and an out handle; AutoConstructSpline sets them
/// smooth (each handle along the line between the neighbours). Positions along the spline are
/// normalised: t = 0 at the first point, t = 1 at the last (back at the first for a closed spline),
/// each segment an equal share of t. Moving along a closed spline stops at t = 1, it does not wrap.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

struct BezierPoint {
    Vec2 position;
    /// Handle towards the previous point and towards the next, local units.
    Vec2 precedingHandle;
    Vec2 followingHandle;
};

class BezierSpline : public Component {
public:
    int Count() const { return static_cast<int>(m_points.size()); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    const BezierPoint& Point(int index) const { return m_points.at(static_cast<size_t>(index)); }

    /// Appends a point at a world position (handles on the point until rebuilt).
    void AddPoint(Vec2 world);
    void InsertPoint(int index, Vec2 world);
    void RemovePointAt(int index);
    void Clear() { m_points.clear(); }
    /// World position of a point.
    Vec2 PointPosition(int index) const;
    void SetPointPosition(int index, Vec2 world);
    void SetHandles(int index, Vec2 precedingWorld, Vec2 followingWorld);
    /// Makes every point's handles smooth: along the line from the previous to the next point, a
    /// third of the distance to each neighbour (end points of an open spline aim at their neighbour).
    void AutoConstructSpline();

    /// World point and tangent (world units per unit of t) at normalised position t (clamped to 0..1).
    Vec2 GetPoint(float t) const;
    Vec2 GetTangent(float t) const;
    /// Length of the curve in world units, from `accuracy` samples per segment.
    float Length(int accuracy = 50) const;
    /// The normalised position of the curve point nearest to a world point: `accuracy` samples per
    /// segment, then refined between the neighbouring samples.
    float FindNearestPointTo(Vec2 world, int accuracy = 100) const;
    /// Moves `t` along the curve by `distance` world units (negative goes back) in `accuracy` steps
    /// and returns the point reached; t stays within 0..1 for open and closed splines.
    Vec2 MoveAlongSpline(float& t, float distance, int accuracy = 3) const;

    /// "points" ([[x, y], ...]), "loop", "autoHandles" (build the handles after reading; default true).
    void Fields(FieldReader& f) override;

private:
    int SegmentCount() const;
    /// Segment and local parameter of a normalised position.
    void Locate(float t, int& segment, float& u) const;
    Vec2 LocalPoint(float t) const;
    Vec2 LocalTangent(float t) const;

    std::vector<BezierPoint> m_points;
    bool m_loop = false;
};

}  // namespace tp
