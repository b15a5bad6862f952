#pragma once
/// Splits a simple polygon into convex pieces for the physics (Box2D takes convex polygons of
/// at most 8 points).
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tp {

/// Splits `outline` (either winding, not closed by a repeated point) into counter-clockwise
/// convex pieces of at most `maxVertices` points: ear clipping, then merging neighbours while
/// the union stays convex. Returns false with a reason when the outline has fewer than three
/// distinct corners or crosses itself.
bool DecomposePolygon(const std::vector<Vec2>& outline, int maxVertices, std::vector<std::vector<Vec2>>& pieces,
                      std::string* error);

}  // namespace tp
