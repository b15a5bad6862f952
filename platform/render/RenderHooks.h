#pragma once
/// Passes drawn after the world's cameras in every rendered frame, in ascending order (the
/// interface canvases draw here). Per world: `World::Current()->Extension<RenderHooks>()`.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/World.h"

namespace tp {

class Raster;

struct RenderHooks : World::ExtensionBase {
    using DrawFn = std::function<void(Raster& target, int width, int height)>;
    struct Pass {
        int id;
        int order;
        DrawFn draw;
    };
    std::vector<Pass> overlays;
    int nextId = 1;

    int AddOverlay(int order, DrawFn fn) {
        int id = nextId++;
        overlays.push_back({id, order, std::move(fn)});
        std::stable_sort(overlays.begin(), overlays.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
        return id;
    }
    void RemoveOverlay(int id) {
        overlays.erase(std::remove_if(overlays.begin(), overlays.end(), [id](const Pass& p) { return p.id == id; }),
                       overlays.end());
    }
};

}  // namespace tp
