#pragma once
/// One point of a spline definition: its position and its two handles, both kept as absolute
/// positions. Assignment copies the fields as they are; `Copy` is the copy that also re-applies
/// the point's handle rule.
#include "platform/Math.h"
#include "tools/svg/SplineMath.h"

namespace tp::morvela {

struct SplinePoint {
    /// How the two handles relate: mirrored through the point, independent, or aligned with
    /// lengths of their own.
    enum class Type { SmoothMirrored = 0, Broken = 1, SmoothFree = 2 };

    Type type = Type::SmoothMirrored;
    Vector3 position;
    /// Carried along for the tools; the reader writes white, (0, 0, -1) and 1.
    Color color = Color::White();
    Vector3 normal{0.0f, 0.0f, -1.0f};
    float size = 1.0f;
    /// In-handle, an absolute position.
    Vector3 tangent;
    /// Out-handle, an absolute position.
    Vector3 tangent2;

    /// Every field of `source`; then a mirrored point gets its out-handle mirrored from its
    /// in-handle and a free one has it re-aligned.
    static SplinePoint Copy(const SplinePoint& source);
    /// Moves the out-handle; a mirrored point's in-handle follows through the point, a free one's
    /// turns to stay aligned; a broken point's stays.
    void SetTangent2Position(Vector3 pos);

    bool operator==(const SplinePoint&) const = default;

private:
    /// Turns `other` to point away from `fixed` through the position, keeping its own length.
    Vector3 Aligned(Vector3 fixed, Vector3 other) const;
};

}  // namespace tp::morvela
