/*
 * Applies the handle rules: Copy derives the out-handle from the in-handle, SetTangent2Position
 * works the other way round, and both share Aligned for free points.
 */
#include "tools/svg/SplinePoint.h"

namespace tp::morvela {

SplinePoint SplinePoint::Copy(const SplinePoint& source) {
    SplinePoint p = source;
    if (p.type == Type::SmoothMirrored) p.tangent2 = p.position + (p.position - p.tangent);
    else if (p.type == Type::SmoothFree) p.tangent2 = p.Aligned(p.tangent, p.tangent2);
    return p;
}

void SplinePoint::SetTangent2Position(Vector3 pos) {
    tangent2 = pos;
    if (type == Type::SmoothMirrored) tangent = position + (position - pos);
    else if (type == Type::SmoothFree) tangent = Aligned(tangent2, tangent);
}

Vector3 SplinePoint::Aligned(Vector3 fixed, Vector3 other) const {
    Vector3 away = position - fixed;
    float awayLength = away.Length();
    // A handle on the point gives no direction to follow.
    if (awayLength <= 0.0f) return other;
    // With the point at (1, 0), `fixed` (0, 0) and `other` (5, 5), the length is sqrt(41) and the
    // result (1 + sqrt(41), 0).
    float length = (other - position).Length();
    return position + away * (length / awayLength);
}

}  // namespace tp::morvela
