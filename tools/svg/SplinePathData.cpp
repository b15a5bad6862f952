/*
 * Joins each pair of neighbouring points with one cubic in absolute coordinates, so straight
 * stretches are written as cubics too.
 */
#include "tools/svg/SplinePathData.h"

#include <cstdio>

namespace tp::morvela {

namespace {

void AppendPair(std::string& out, const Vector3& v) {
    // Nine significant digits bring every float back exactly.
    char buf[64];
    // Negating y leads back to the page. A y of 0 is printed as -0, which still compares equal
    // when read.
    std::snprintf(buf, sizeof buf, " %.9g,%.9g", static_cast<double>(v.x), static_cast<double>(-v.y));
    out += buf;
}

}  // namespace

std::string ToPathData(const SVG::SplineDefinition& spline) {
    std::string out;
    if (spline.points.empty()) return out;
    out += "M";
    AppendPair(out, spline.points.front().position);
    for (size_t i = 1; i < spline.points.size(); ++i) {
        out += " C";
        AppendPair(out, spline.points[i - 1].tangent2);
        AppendPair(out, spline.points[i].tangent);
        AppendPair(out, spline.points[i].position);
    }
    if (spline.closed) out += " Z";
    return out;
}

}  // namespace tp::morvela
