#pragma once
/// What the level's touch handlers need of the engine: is there a camera to look through, and
/// which touch target (a collider on a given layer mask) lies under a screen point. Kept narrow
/// so that the handlers do not depend on how cameras and physics answer it.
#include <cstdint>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace tp {

/// A touch target found under a screen point.
struct HandleHit {
    Ref<GameObject> object;
    /// World point of the probe.
    Vec2 point;
    bool Hit() const { return static_cast<bool>(object); }
    Transform* GetTransform() const { return object ? object->GetTransform() : nullptr; }
};

class TouchTargets {
public:
    using ProbeFn = std::function<HandleHit(Vec2 screen, uint32_t mask)>;
    using CameraFn = std::function<bool()>;

    /// True when the scene has a main camera to turn screen points into world points.
    static bool HasMainCamera();
    /// The first collider on `mask` under the screen point (a point probe), or an empty hit.
    static HandleHit Probe(Vec2 screen, uint32_t mask);

    /// Replaces the engine's answers (tests; empty functions restore the engine's).
    static void SetProbe(ProbeFn probe);
    static void SetCameraCheck(CameraFn check);
};

}  // namespace tp
