/*
 * Cuts a polygon outline into convex pieces in stages that depend on each other. DecomposePolygon
 * first cleans the corners, then rejects crossings and zero area, then makes the winding
 * counter-clockwise, which the later convexity and ear tests take for granted. A convex outline
 * that is small enough passes through whole; others are clipped into triangles and merged again.
 * Pieces are index lists into the cleaned points until the end.
 */
#include "platform/physics/PolygonDecompose.h"

#include <algorithm>
#include <cmath>

namespace tp {
namespace {
// Positive when o, a, b turn left, negative when they turn right, zero when they are in line; the
// size is twice the triangle's area.
float Cross3(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

// Touching counts as crossing. The first test needs each segment's ends strictly on opposite sides
// of the other; the zero cases below catch an end resting on the other segment and collinear
// overlap.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross3(c, d, a), d2 = Cross3(c, d, b), d3 = Cross3(a, b, c), d4 = Cross3(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {  // r on segment pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    if (d1 == 0 && onSegment(c, d, a)) return true;
    if (d2 == 0 && onSegment(c, d, b)) return true;
    if (d3 == 0 && onSegment(a, b, c)) return true;
    if (d4 == 0 && onSegment(a, b, d)) return true;
    return false;
}

// Expects a, b, c counter-clockwise. Points on the border count as inside, so a corner touching a
// candidate ear blocks it.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross3(a, b, p) >= 0 && Cross3(b, c, p) >= 0 && Cross3(c, a, p) >= 0;
}

// Expects counter-clockwise order; right turns within eps are accepted as straight.
bool IsConvex(const std::vector<Vec2>& pts, const std::vector<int>& idx, float eps) {
    size_t n = idx.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross3(pts[idx[i]], pts[idx[(i + 1) % n]], pts[idx[(i + 2) % n]]) < -eps) return false;
    return true;
}
}  // namespace

// Pieces are filled only at the very end, so a failure leaves them empty. The error may be null
// and is untouched on success.
bool DecomposePolygon(const std::vector<Vec2>& outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces,
                      std::string* error) {
    pieces.clear();
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    // Scale of the outline, for tolerances.
    float extent = 0.0f;
    for (Vec2 p : outline) extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
    // Weld is a length and collinear is compared with cross products, which grow with length
    // squared, hence the second factor. With an extent of 10, weld is 1e-5 and collinear 1e-4.
    const float weld = std::max(1e-6f, extent * 1e-6f);
    const float collinear = weld * std::max(extent, 1e-3f);

    // Drop repeated points and corners that lie on a straight line.
    std::vector<Vec2> pts;
    for (Vec2 p : outline)
        if (pts.empty() || (p - pts.back()).Length() > weld) pts.push_back(p);
    while (pts.size() > 1 && (pts.front() - pts.back()).Length() <= weld) pts.pop_back();
    // Removing a corner can straighten its neighbours, so passes repeat until one removes nothing.
    // In (0,0), (1,0), (2,0), (2,2), (0,2) the corner (1,0) has cross product 0 and goes.
    for (bool changed = true; changed && pts.size() >= 3;) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            if (std::fabs(Cross3(a, b, c)) <= collinear) {  // straight on, or a spike doubling back
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    if (pts.size() < 3) return fail("the outline has fewer than three distinct corners");
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a corner
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n]))
                return fail("the outline crosses itself");
        }
    // The sum is twice the signed area: a counter-clockwise unit square gives 2, a clockwise one
    // -2.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) area += Vec2::Cross(pts[i], pts[(i + 1) % n]);
    if (std::fabs(area) <= collinear) return fail("the outline has no area");
    if (area < 0) std::reverse(pts.begin(), pts.end());

    std::vector<int> all(n);
    for (size_t i = 0; i < n; ++i) all[i] = static_cast<int>(i);
    std::vector<std::vector<int>> parts;
    // A convex outline with more than maxVertices corners also takes the splitting path.
    if (IsConvex(pts, all, collinear) && static_cast<int>(n) <= maxVertices) {
        parts.push_back(all);
    } else {
        // Ear clipping into triangles.
        std::vector<int> ring = all;
        size_t guard = 0;
        // Each round cuts off one corner, so n corners end as n - 2 triangles, counting the ring
        // of three left over.
        while (ring.size() > 3) {
            bool clipped = false;
            for (size_t i = 0; i < ring.size(); ++i) {
                int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
                if (Cross3(pts[ia], pts[ib], pts[ic]) <= collinear) continue;  // reflex or flat corner
                bool empty = true;
                for (int k : ring)
                    if (k != ia && k != ib && k != ic && InTriangle(pts[k], pts[ia], pts[ib], pts[ic])) {
                        empty = false;
                        break;
                    }
                if (!empty) continue;
                parts.push_back({ia, ib, ic});
                ring.erase(ring.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            // A round without an ear would repeat unchanged forever, so it ends in failure.
            if (!clipped || ++guard > 4 * n) return fail("the outline could not be split into convex pieces");
        }
        parts.push_back(ring);
        // Merge neighbours across shared diagonals while the union stays convex and small enough.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t p = 0; p < parts.size() && !merged; ++p)
                for (size_t q = p + 1; q < parts.size() && !merged; ++q) {
                    const auto& P = parts[p];
                    const auto& Q = parts[q];
                    for (size_t i = 0; i < P.size() && !merged; ++i) {
                        int u = P[i], v = P[(i + 1) % P.size()];
                        auto it = std::find(Q.begin(), Q.end(), v);
                        // Both pieces are counter-clockwise, so a shared diagonal runs in opposite
                        // directions in them.
                        if (it == Q.end() || Q[(static_cast<size_t>(it - Q.begin()) + 1) % Q.size()] != u) continue;
                        // P walks u→v, Q walks v→u: the union is P from v round to u, then Q's corners between u and v.
                        std::vector<int> joined;
                        for (size_t k = 0; k < P.size(); ++k) joined.push_back(P[(i + 1 + k) % P.size()]);
                        size_t qu = (static_cast<size_t>(it - Q.begin()) + 1) % Q.size();
                        // Starts after u and stops before v, which P already supplied. P = {0,1,2}
                        // and Q = {0,2,3} share u = 2, v = 0: P gives 0, 1, 2 and Q adds 3.
                        for (size_t k = 1; k + 1 < Q.size(); ++k) joined.push_back(Q[(qu + k) % Q.size()]);
                        if (static_cast<int>(joined.size()) > maxVertices || !IsConvex(pts, joined, collinear)) continue;
                        parts[p] = joined;
                        // Since q is greater than p, this erase leaves P valid but not Q; merged
                        // then ends the loops and the search restarts.
                        parts.erase(parts.begin() + static_cast<long>(q));
                        merged = true;
                    }
                }
        }
    }
    for (auto& part : parts) {
        std::vector<Vec2> piece;
        for (int i : part) piece.push_back(pts[static_cast<size_t>(i)]);
        pieces.push_back(std::move(piece));
    }
    return true;
}

}  // namespace tp
