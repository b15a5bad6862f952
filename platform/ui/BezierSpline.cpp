/*
 * Stores points and handles in local space and evaluates the curve there, converting from and to
 * world space in the public calls. A position t goes through Locate to a segment and its local
 * parameter, then into the cubic or its derivative, and GetPoint and GetTangent carry the result
 * into the world. Length, the nearest-point search and movement sample those two. Editing points
 * does not smooth the curve again, so AutoConstructSpline has to run afterwards when smooth
 * handles are wanted.
 */
#include "platform/ui/BezierSpline.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(BezierSpline);

namespace {
// The four weights add up to 1: at u = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve meets p0 at u
// = 0 and p3 at u = 1, and the handles only pull it.
Vec2 Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}
Vec2 CubicDerivative(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
    float v = 1.0f - u;
    return (p1 - p0) * (3 * v * v) + (p2 - p1) * (6 * v * u) + (p3 - p2) * (3 * u * u);
}
}  // namespace

void BezierSpline::AddPoint(Vec2 world) { InsertPoint(Count(), world); }

void BezierSpline::InsertPoint(int index, Vec2 world) {
    // Out-of-range indices are clamped, not refused: a negative one inserts at the front, one past
    // Count() appends.
    index = std::clamp(index, 0, Count());
    Vec2 local = GetTransform()->InverseTransformPoint(world);
    m_points.insert(m_points.begin() + index, BezierPoint{local, local, local});
}

void BezierSpline::RemovePointAt(int index) {
    if (index < 0 || index >= Count()) {
        Log::Error("SPLINE: no point " + std::to_string(index) + " on '" + GetGameObject()->Name() + "'");
        return;
    }
    m_points.erase(m_points.begin() + index);
}

Vec2 BezierSpline::PointPosition(int index) const {
    // Unlike the setters, which ignore a bad index, at() throws std::out_of_range.
    return GetTransform()->TransformPoint(m_points.at(static_cast<size_t>(index)).position);
}

void BezierSpline::SetPointPosition(int index, Vec2 world) {
    if (index < 0 || index >= Count()) return;
    BezierPoint& p = m_points[static_cast<size_t>(index)];
    Vec2 local = GetTransform()->InverseTransformPoint(world);
    Vec2 move = local - p.position;
    p.position = local;
    p.precedingHandle += move;  // the handles travel with their point
    p.followingHandle += move;
}

void BezierSpline::SetHandles(int index, Vec2 precedingWorld, Vec2 followingWorld) {
    if (index < 0 || index >= Count()) return;
    BezierPoint& p = m_points[static_cast<size_t>(index)];
    p.precedingHandle = GetTransform()->InverseTransformPoint(precedingWorld);
    p.followingHandle = GetTransform()->InverseTransformPoint(followingWorld);
}

void BezierSpline::AutoConstructSpline() {
    int n = Count();
    if (n < 2) {
        for (auto& p : m_points) p.precedingHandle = p.followingHandle = p.position;
        return;
    }
    std::vector<BezierPoint> out = m_points;
    for (int i = 0; i < n; ++i) {
        Vec2 p = m_points[static_cast<size_t>(i)].position;
        bool hasPrev = m_loop || i > 0, hasNext = m_loop || i < n - 1;
        // Adding n keeps the index from going negative at i = 0. An open spline wraps here too,
        // but hasPrev and hasNext keep the wrapped neighbour out of the result.
        Vec2 prev = m_points[static_cast<size_t>((i - 1 + n) % n)].position;
        Vec2 next = m_points[static_cast<size_t>((i + 1) % n)].position;
        Vec2 dir = hasPrev && hasNext ? (next - prev) : hasNext ? (next - p) : (p - prev);
        dir = dir.Normalized();
        // The two handles share a direction but not a length: with neighbours 3 and 6 units away
        // they are 1 and 2 units long.
        float before = hasPrev ? Vec2::Distance(p, prev) / 3.0f : 0.0f;
        float after = hasNext ? Vec2::Distance(p, next) / 3.0f : 0.0f;
        out[static_cast<size_t>(i)].precedingHandle = p - dir * before;
        out[static_cast<size_t>(i)].followingHandle = p + dir * after;
    }
    m_points = std::move(out);
}

int BezierSpline::SegmentCount() const {
    int n = Count();
    if (n < 2) return 0;
    // The closing segment back to the first point counts: 4 points give 3 segments open, 4 closed.
    return m_loop ? n : n - 1;
}

// Needs at least one segment, which the callers check first. With 3 segments, t = 0.5 gives s =
// 1.5, so segment 1 and u = 0.5.
void BezierSpline::Locate(float t, int& segment, float& u) const {
    int segs = SegmentCount();
    // A NaN would pass into the integer cast below, which is undefined for it, so non-finite input
    // counts as the start.
    t = std::isfinite(t) ? Mathf::Clamp01(t) : 0.0f;
    float s = t * segs;
    // At t = 1 the floor is one past the last segment; the min keeps the last one, and u becomes
    // 1, its end.
    segment = std::min(static_cast<int>(std::floor(s)), segs - 1);
    u = s - segment;
}

Vec2 BezierSpline::LocalPoint(float t) const {
    if (Count() == 0) return {};
    if (SegmentCount() == 0) return m_points[0].position;
    int seg;
    float u;
    Locate(t, seg, u);
    const BezierPoint& a = m_points[static_cast<size_t>(seg)];
    // The modulo joins the last segment of a closed spline to point 0.
    const BezierPoint& b = m_points[static_cast<size_t>((seg + 1) % Count())];
    return Cubic(a.position, a.followingHandle, b.precedingHandle, b.position, u);
}

Vec2 BezierSpline::LocalTangent(float t) const {
    if (SegmentCount() == 0) return {};
    int seg;
    float u;
    Locate(t, seg, u);
    const BezierPoint& a = m_points[static_cast<size_t>(seg)];
    const BezierPoint& b = m_points[static_cast<size_t>((seg + 1) % Count())];
    // u runs through 0..1 once per segment, so by the chain rule the derivative by t is the
    // derivative by u times the segment count.
    return CubicDerivative(a.position, a.followingHandle, b.precedingHandle, b.position, u) *
           static_cast<float>(SegmentCount());
}

Vec2 BezierSpline::GetPoint(float t) const { return GetTransform()->TransformPoint(LocalPoint(t)); }

Vec2 BezierSpline::GetTangent(float t) const {
    Transform* tr = GetTransform();
    Vec2 v = LocalTangent(t);
    // A tangent is a direction, so subtracting the transformed origin removes the translation and
    // leaves rotation and scale.
    return tr->TransformPoint(v) - tr->TransformPoint({});
}

float BezierSpline::Length(int accuracy) const {
    int segs = SegmentCount();
    if (segs == 0) return 0.0f;
    int samples = std::max(1, accuracy) * segs;
    float len = 0;
    Vec2 prev = GetPoint(0);
    for (int i = 1; i <= samples; ++i) {
        // Sums straight chords, so the result approaches the curve's length from below as accuracy
        // grows.
        Vec2 p = GetPoint(static_cast<float>(i) / samples);
        len += Vec2::Distance(prev, p);
        prev = p;
    }
    return len;
}

float BezierSpline::FindNearestPointTo(Vec2 world, int accuracy) const {
    int segs = SegmentCount();
    if (segs == 0) return 0.0f;
    int samples = std::max(1, accuracy) * segs;
    float best = 0, bestDist = 1e30f;
    for (int i = 0; i <= samples; ++i) {
        float t = static_cast<float>(i) / samples;
        float d = (GetPoint(t) - world).SqrLength();
        // The strict comparison keeps the earliest of equal samples, so at the joint of a closed
        // spline t = 0 wins over t = 1.
        if (d < bestDist) {
            bestDist = d;
            best = t;
        }
    }
    // Narrow down between the neighbouring samples.
    float lo = std::max(0.0f, best - 1.0f / samples), hi = std::min(1.0f, best + 1.0f / samples);
    // Ternary search: each round drops the third beyond the worse probe, so 30 rounds shrink the
    // bracket to about 5 millionths of its width.
    for (int i = 0; i < 30; ++i) {
        float a = lo + (hi - lo) / 3.0f, b = hi - (hi - lo) / 3.0f;
        if ((GetPoint(a) - world).SqrLength() < (GetPoint(b) - world).SqrLength())
            hi = b;
        else
            lo = a;
    }
    float refined = (lo + hi) * 0.5f;
    // The search assumes a single minimum in the bracket; if it ended farther away than the best
    // sample, that sample is returned.
    return (GetPoint(refined) - world).SqrLength() <= bestDist ? refined : best;
}

Vec2 BezierSpline::MoveAlongSpline(float& t, float distance, int accuracy) const {
    accuracy = std::max(1, accuracy);
    if (!std::isfinite(t)) t = 0.0f;
    t = Mathf::Clamp01(t);
    if (SegmentCount() == 0) return GetPoint(t);
    float step = distance / accuracy;
    for (int i = 0; i < accuracy; ++i) {
        // Speed is world units per unit of t, so step / speed turns distance into t. On an even
        // 100-unit line, distance 30 in 3 steps adds 0.1 three times. Speed is measured anew each
        // step because it varies along the curve.
        float speed = GetTangent(t).Length();
        // Stops instead of dividing by almost zero, as at a point whose handle still sits on it.
        if (speed <= 1e-6f) break;
        t = Mathf::Clamp01(t + step / speed);
    }
    return GetPoint(t);
}

void BezierSpline::Fields(FieldReader& f) {
    std::vector<Vec2> points;
    for (auto& p : m_points) points.push_back(p.position);
    f("points", points, kPositionRange);
    f("loop", m_loop);
    bool autoHandles = true;
    f("autoHandles", autoHandles);
    // Only positions pass through the fields, so handles set by hand are replaced here. Without
    // autoHandles they lie on their points, which makes every segment straight. The loop flag must
    // be read before the rebuild, which uses it.
    m_points.clear();
    for (Vec2 p : points) m_points.push_back({p, p, p});
    if (autoHandles) AutoConstructSpline();
}

}  // namespace tp
