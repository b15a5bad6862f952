#pragma once
/// A 2D affine transform: maps shape coordinates to pixel coordinates for the rasteriser.
/// x' = a*x + c*y + tx,  y' = b*x + d*y + ty  (columns (a,b) and (c,d) are the images of the axes).
#include <optional>

#include "platform/Math.h"

namespace tp {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 Identity() { return {}; }
    static constexpr Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Turns from +x towards +y (counter-clockwise in a y-up frame, clockwise on screen in pixel space).
    /// Multiples of 90 degrees are exact.
    static Affine2 Rotate(float degrees);
    /// Scale first, then rotate, then translate: the usual pose of an object.
    static Affine2 TRS(Vec2 translation, float degrees, Vec2 scale);

    /// Composition: (A * B) applies B first, then A.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Applies the linear part only (directions and sizes).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// The inverse transform, or nullopt when the transform collapses the plane (determinant 0).
    std::optional<Affine2> Inverse() const;

    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace tp
