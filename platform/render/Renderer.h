#pragma once
/// The world's rendering service (`World::Current()->Extension<Renderer>()`, created by the first
/// camera or renderer). In the render phase of every frame:
///   1. every enabled camera with a target texture renders into it, by depth;
///   2. the screen cameras, by depth, then the overlay passes of RenderHooks, draw the screen
///      picture, but only while screen drawing is on (a window is open) or when asked with
///      RenderFrame / SaveScreenshot; drawing the screen is not free, so headless runs skip it.
/// Pre- and post-render events fire for every enabled camera each frame either way, so that
/// flows waiting on them (captures armed in a pre-render handler) run headless too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/World.h"
#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace tp {

class Camera;
class Renderable;
class SpriteMask;
class RenderTexture;

class Renderer : public World::ExtensionBase {
public:
    /// Hooks itself into the current world's render phase.
    Renderer();
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The current world's renderer.
    static Renderer& Get();

    /// Draws the screen picture now (screen cameras by depth, then the overlays) at the screen size.
    const Image& RenderFrame();
    /// The last screen picture drawn (empty before the first).
    const Image& Frame() const { return m_screen; }
    int64_t FramesRendered() const { return m_framesRendered; }
    /// Draws a screen picture now and writes it as a PNG file; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& path);

    /// Draw the screen picture every frame (on while a window shows it).
    void SetDrawScreenEveryFrame(bool on) { m_drawScreen = on; }
    bool DrawScreenEveryFrame() const { return m_drawScreen; }
    /// Raised after each screen picture is complete (a window uploads it here).
    Event<const Image&> OnFrameRendered;

    /// Copies a picture over the whole screen picture being drawn (a captured frame shown at once);
    /// does nothing outside screen drawing.
    void BlitToScreen(const Image& picture);
    /// True while the screen picture is being drawn.
    bool DrawingScreen() const { return m_screenRaster != nullptr; }

    /// Renders one camera into its target now; `draw` false only raises its events (headless
    /// screen cameras). Used by Camera::Render and the frame.
    void RenderCamera(Camera& camera, bool draw);

    /// Enabled cameras on active objects, by depth then creation order.
    std::vector<Camera*> ActiveCameras() const;

    // Registration, by the components' constructors and destructors.
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddRenderable(Renderable* r);
    void RemoveRenderable(Renderable* r);
    void AddMask(SpriteMask* m);
    void RemoveMask(SpriteMask* m);

private:
    void OnRenderPhase();
    void DrawScreen();
    void DrawCamera(Camera& camera, Image& target, Raster* shared);

    World* m_world = nullptr;
    int m_systemId = 0;
    std::vector<Camera*> m_cameras;
    std::vector<Renderable*> m_renderables;
    std::vector<SpriteMask*> m_masks;
    Image m_screen;
    Raster* m_screenRaster = nullptr;  // set while the screen picture is drawn
    std::vector<Camera*> m_rendering;  // cameras inside a render (no re-entry)
    bool m_drawScreen = false;
    int64_t m_framesRendered = 0;
    uint64_t m_passes = 0;
};

}  // namespace tp
