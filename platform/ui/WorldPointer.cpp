#include "platform/ui/WorldPointer.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

namespace tp {

std::function<std::vector<GameObject*>(Vec2)> DefaultWorldRaycaster() {
    return [](Vec2 screen) {
        std::vector<GameObject*> out;
        Camera* cam = Camera::Main();
        if (!cam) return out;
        (void)screen;
        return out;
    };
}

}  // namespace tp
