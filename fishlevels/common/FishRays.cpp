/*
 * Reduces the physics ray hits to their colliders, in the order the query returns them, skipping
 * hits without a collider.
 */
#include "fishlevels/common/FishRays.h"

#include "platform/physics/Physics2D.h"

namespace tp::FishRays {

std::vector<Collider2D*> RaycastAll(Vec2 origin, Vec2 direction, float distance) {
    std::vector<Collider2D*> out;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(origin, direction, distance))
        if (hit.collider) out.push_back(hit.collider);
    return out;
}

}  // namespace tp::FishRays
