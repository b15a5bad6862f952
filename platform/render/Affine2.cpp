/*
 * Builds rotation and pose matrices and inverts them. The maths that rounds runs in double and is
 * narrowed to float at the end.
 */
#include "platform/render/Affine2.h"

#include <cmath>

namespace tp {

Affine2 Affine2::Rotate(float degrees) {
    float cs, sn;
    float q = degrees / 90.0f;
    // Quarter turns exactly, so rotated rectangles and images stay pixel-exact.
    if (q == std::floor(q) && std::fabs(q) < 1e7f) {
        static constexpr float kCos[4] = {1, 0, -1, 0};
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // fmod keeps the sign of q, so -90 degrees gives -1, which the next line shifts to 3: cos
        // 0, sin -1.
        int i = static_cast<int>(std::fmod(q, 4.0f));
        if (i < 0) i += 4;
        cs = kCos[i];
        sn = kSin[i];
    } else {
        double r = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
        cs = static_cast<float>(std::cos(r));
        sn = static_cast<float>(std::sin(r));
    }
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::TRS(Vec2 translation, float degrees, Vec2 scale) {
    return Translate(translation) * Rotate(degrees) * Scale(scale);
}

std::optional<Affine2> Affine2::Inverse() const {
    double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
    // Only an exactly zero or non-finite determinant is refused; a tiny one still gives an
    // inverse, with very large entries.
    if (det == 0.0 || !std::isfinite(det)) return std::nullopt;
    double id = 1.0 / det;
    double ia = d * id, ib = -b * id, ic = -c * id, idd = a * id;
    double itx = -(ia * tx + ic * ty), ity = -(ib * tx + idd * ty);
    return Affine2{static_cast<float>(ia), static_cast<float>(ib), static_cast<float>(ic),
                   static_cast<float>(idd), static_cast<float>(itx), static_cast<float>(ity)};
}

}  // namespace tp
