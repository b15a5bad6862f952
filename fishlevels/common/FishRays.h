#pragma once
/// The one ray query the fish levels make of the physics: every enabled collider along a ray,
/// triggers included (a point query when the direction is zero).
#include <vector>

#include "platform/Math.h"

namespace tp {

class Collider2D;

namespace FishRays {
/// Colliders met by a ray from `origin` along the unit `direction` for `distance` units.
std::vector<Collider2D*> RaycastAll(Vec2 origin, Vec2 direction, float distance);
}  // namespace FishRays

}  // namespace tp
