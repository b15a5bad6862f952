#pragma once
/// Per-world state of the interface layer: the canvases, the once-a-frame canvas update (root
/// rectangles over the screen, then layouts), the list of graphics in drawing order (also used,
/// reversed, for pointer hits) and the overlay pass that draws them. Created by the first canvas or
/// event system of a world; it registers a Render-phase system (canvas update, also headless) and an
/// overlay pass in RenderHooks.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/World.h"
#include "platform/render/Raster.h"

namespace tp {

class Canvas;

namespace ui {
class Graphic;
class Mask;
}  // namespace ui

class UISystem : public World::ExtensionBase {
public:
    /// The interface state of `world`, created (and hooked into the frame) on first use.
    static UISystem& Of(World& world);
    /// The current world's, or null when there is no world.
    static UISystem* Current();
    ~UISystem() override;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    uint64_t NextSequence() { return ++m_sequence; }

    /// Root rectangles follow the screen, then every layout controller runs. Once per frame unless forced.
    void UpdateCanvases(bool force = false);

    /// One step of the drawing list.
    struct Entry {
        enum class Kind { Graphic, BeginStencil, EndStencil } kind = Kind::Graphic;
        ui::Graphic* graphic = nullptr;  ///< the graphic, or the stencil's shape
        Canvas* canvas = nullptr;        ///< the root canvas that places it on screen
        float alpha = 1.0f;              ///< canvas groups' product
        std::optional<Rect> clip;        ///< rectangle masks over it, in screen pixels (y up)
        bool showShape = true;           ///< a stencil draws its shape too
    };
    /// Everything the canvases draw this frame, back to front: camera canvases, then overlays, each
    /// by sorting order, then hierarchy order.
    std::vector<Entry> Collect() const;

    /// Draws every canvas into `raster` (a target of `width` x `height` pixels).
    void Draw(Raster& raster, int width, int height);

private:
    World* m_world = nullptr;
    std::vector<Canvas*> m_canvases;
    uint64_t m_sequence = 0;
    int64_t m_updatedFrame = -1;
    int m_systemId = 0;
    int m_overlayId = 0;
    bool m_warnedNestedStencil = false;
};

}  // namespace tp
