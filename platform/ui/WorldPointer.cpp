#include "platform/ui/WorldPointer.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace tp {

std::function<std::vector<GameObject*>(Vec2)> DefaultWorldRaycaster() {
    return [](Vec2 screen) {
        std::vector<GameObject*> out;
        Camera* cam = Camera::Main();
        if (!cam) return out;
        // Colliders on layers the main camera shows, at the world point under the pointer.
        uint32_t mask = Physics2D::DefaultRaycastLayers & cam->CullingMask();
        for (Collider2D* c : Physics2D::OverlapPointAll(cam->ScreenToWorldPoint(screen), mask))
            if (c && c->GetGameObject()) out.push_back(c->GetGameObject());
        return out;
    };
}

}  // namespace tp
