/*
 * Maps an object to a screen point by one of two routes, interface rectangle or main camera, and
 * gives nullopt for a null object or when the second route finds no main camera.
 */
#include "platform/ui/ScreenPosition.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tp {

std::optional<Vec2> ScreenPositionOf(const GameObject* go) {
    if (!go) return std::nullopt;
    if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform())) {
        Vec2 c[4];
        rt->GetWorldCorners(c);
        // Opposite corners average to the centre, however the rectangle is turned.
        Vec2 centre = (c[0] + c[2]) * 0.5f;
        Canvas* canvas = go->GetComponentInParent<Canvas>(true);
        if (canvas) canvas = canvas->RootCanvas();
        if (canvas && canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera)
            if (Camera* cam = canvas->EventCamera()) return cam->WorldToScreenPoint(centre);
        return centre;  // overlay canvases work in screen pixels
    }
    Camera* cam = Camera::Main();
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(go->GetTransform()->Position());
}

}  // namespace tp
