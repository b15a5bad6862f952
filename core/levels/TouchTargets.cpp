/*
 * Each question goes to a replacement function if one is set, otherwise to the main camera and 2D
 * physics. The two replacements are independent: setting only the probe leaves HasMainCamera
 * asking the engine.
 */
#include "core/levels/TouchTargets.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/Transform.h"

namespace tp {
namespace {
// A function-local static is built on first use, so it is ready whenever the first caller comes.
TouchTargets::ProbeFn& ProbeOverride() {
    static TouchTargets::ProbeFn fn;
    return fn;
}
TouchTargets::CameraFn& CameraOverride() {
    static TouchTargets::CameraFn fn;
    return fn;
}
}  // namespace

bool TouchTargets::HasMainCamera() {
    if (CameraOverride()) return CameraOverride()();
    return Camera::Main() != nullptr;
}

HandleHit TouchTargets::Probe(Vec2 screen, uint32_t mask) {
    if (ProbeOverride()) return ProbeOverride()(screen, mask);
    Camera* cam = Camera::Main();
    // Without a camera the result is the same empty hit as for a touch on nothing.
    if (!cam) return {};
    Vec2 world = cam->ScreenToWorldPoint(screen);
    // A ray without direction, as the handles are probed: what contains the point.
    RaycastHit2D hit = Physics2D::Raycast(world, Vec2{}, 10.0f, mask);
    if (!hit || !hit.transform) return {};
    return HandleHit{Ref<GameObject>(hit.transform->GetGameObject()), world};
}

void TouchTargets::SetProbe(ProbeFn probe) { ProbeOverride() = std::move(probe); }
void TouchTargets::SetCameraCheck(CameraFn check) { CameraOverride() = std::move(check); }

}  // namespace tp
