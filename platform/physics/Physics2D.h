#pragma once
/// Queries and settings of the current world's 2D physics (Box2D underneath). One world unit
/// is one metre. Queries see colliders from their OnEnable on and bring moved transforms up to
/// date first; disabled colliders and non-simulated bodies are never found. Collider pointers
/// in results stay valid until the end of the frame.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tp {

class Collider2D;
class Rigidbody2D;
class Transform;

/// One collider met by a ray.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// The collider's body (null for a static collider) and object.
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    /// Where the ray enters the shape; the origin when the ray starts inside it.
    Vec2 point;
    /// Surface normal there; opposite the ray (zero for a point query) when it starts inside.
    Vec2 normal;
    /// Metres from the origin, and the same as a share of the ray's length.
    float distance = 0.0f;
    float fraction = 0.0f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    /// World units per metre: the game's units are metres.
    static constexpr float UnitsPerMetre = 1.0f;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    /// Every layer but "Ignore Raycast" (2); the default mask of the queries.
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    /// Longest ray actually cast (an infinite distance is cut here).
    static constexpr float MaxRayDistance = 1000.0f;

    /// Gravity of the current world, (0, -9.81) until changed.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// Whether colliders on layers a and b make contacts (both orders); all do by default.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Loads "collisionMatrix" from a project file: an array whose entries are either layer
    /// masks (entry i: the layers layer i collides with) or [layer, layer] pairs that do not
    /// collide (names or numbers). The world reads data/project.json when its physics starts.
    static bool LoadCollisionMatrix(const std::string& projectFile);

    /// Pushes moved transforms into the bodies now (queries do it themselves).
    static void SyncTransforms();

    /// Every collider along the segment from `origin` (triggers included; those containing the
    /// origin at distance 0), one hit each, by distance then instance id. A zero direction or
    /// distance makes it a point query.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = Infinity,
                                                uint32_t layerMask = DefaultRaycastLayers);
    /// The first hit of RaycastAll (an empty hit when nothing is met).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = Infinity,
                                uint32_t layerMask = DefaultRaycastLayers);

    /// Colliders whose shapes contain the point (edges never do), by instance id.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = DefaultRaycastLayers);
    /// Colliders whose shapes overlap the circle, by instance id.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
    /// Colliders whose shapes overlap the box (`size` wide and high, turned by `angle` degrees).
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  uint32_t layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask = DefaultRaycastLayers);
};

}  // namespace tp
