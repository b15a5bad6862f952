/*
 * Draws the world's cameras in depth order, into their own textures or into the shared screen
 * image. The world's render phase calls OnRenderPhase, which handles texture cameras first and
 * then either draws the screen or only raises the screen cameras' events. RenderCamera wraps the
 * events around DrawCamera, which sorts, masks and draws the renderables. While DrawScreen runs,
 * m_screenRaster points at its raster; nested camera renders and BlitToScreen draw through it, and
 * a non-null value also marks the screen as busy.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <filesystem>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderHooks.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderable.h"
#include "platform/render/SpriteMask.h"

namespace tp {
namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of what remains, which the stable sorts below use to break ties; an item not
    // in the list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// A matching size keeps the old pixels, so callers can't count on a blank image; only a
// reallocated one starts opaque black.
void EnsureSize(Image& img, int w, int h) {
    if (img.Width() != w || img.Height() != h) img = Image(w, h, Color32{0, 0, 0, 255});
}

}  // namespace

Renderer::Renderer() : m_world(World::Current()) {
    if (m_world) m_systemId = m_world->AddSystem(World::Phase::Render, [this] { OnRenderPhase(); });
}

Renderer::~Renderer() {
    if (m_world && m_systemId) m_world->RemoveSystem(m_systemId);
}

Renderer& Renderer::Get() { return World::Current()->Extension<Renderer>(); }

void Renderer::AddCamera(Camera* c) { m_cameras.push_back(c); }
void Renderer::RemoveCamera(Camera* c) { Erase(m_cameras, c); }
void Renderer::AddRenderable(Renderable* r) { m_renderables.push_back(r); }
void Renderer::RemoveRenderable(Renderable* r) { Erase(m_renderables, r); }
void Renderer::AddMask(SpriteMask* m) { m_masks.push_back(m); }
void Renderer::RemoveMask(SpriteMask* m) { Erase(m_masks, m); }

// Returns a separate list, so event handlers can add or remove registrations while a caller walks
// it. Cameras of equal depth keep their registration order.
std::vector<Camera*> Renderer::ActiveCameras() const {
    std::vector<Camera*> out;
    for (Camera* c : m_cameras)
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

void Renderer::OnRenderPhase() {
    std::vector<Camera*> cams = ActiveCameras();
    // Texture cameras go first so that screen cameras drawn afterwards can show this frame's
    // textures.
    for (Camera* c : cams)
        if (c->TargetTexture()) RenderCamera(*c, true);
    if (m_drawScreen) {
        DrawScreen();
        return;
    }
    // Headless: screen cameras raise their events; one that takes a target meanwhile still draws into it.
    for (Camera* c : cams)
        if (!c->TargetTexture()) RenderCamera(*c, false);
}

const Image& Renderer::RenderFrame() {
    // During a screen draw the caller gets the image as far as it has been painted.
    if (m_screenRaster) {
        Log::Error("RENDER: RenderFrame called while the screen is being drawn (from a render event?); ignored");
        return m_screen;
    }
    DrawScreen();
    return m_screen;
}

void Renderer::DrawScreen() {
    const int w = std::max(Application::ScreenWidth(), 1), h = std::max(Application::ScreenHeight(), 1);
    EnsureSize(m_screen, w, h);
    Raster raster(m_screen);
    // The raster is a local, so this pointer must be null again before the function returns.
    m_screenRaster = &raster;
    std::vector<Camera*> cams = ActiveCameras();
    // What no camera covers is black; a first screen camera that clears the whole screen covers it all.
    Camera* firstScreen = nullptr;
    for (Camera* c : cams)
        if (!c->TargetTexture()) {
            firstScreen = c;
            break;
        }
    bool screenCovered = false;
    // The black clear is skipped only if the first screen camera fills the whole screen. On an
    // 800x600 screen a viewport at x 0 with width 400 fails 0 + 400 >= 800, so black is laid down
    // first.
    if (firstScreen && firstScreen->ClearFlags() == CameraClearFlags::SolidColor &&
        firstScreen->OrthographicSize() > 0.0f) {
        PixelRect vp = firstScreen->ScreenPixelRect();
        screenCovered = vp.x <= 0 && vp.y <= 0 && vp.x + vp.width >= w && vp.y + vp.height >= h;
    }
    if (!screenCovered) raster.Clear(Color32{0, 0, 0, 255});
    for (Camera* c : cams)
        if (!c->TargetTexture()) RenderCamera(*c, true);
    if (auto* hooks = m_world ? m_world->FindExtension<RenderHooks>() : nullptr) {
        auto passes = hooks->overlays;  // a pass may add or remove passes
        for (auto& p : passes) {
            // Reset before every pass, so a clip or mask mode left by the cameras or the previous
            // pass doesn't carry over.
            raster.ResetClip();
            raster.SetMaskMode(MaskMode::None);
            p.draw(raster, w, h);
        }
    }
    raster.ResetClip();
    raster.SetMaskMode(MaskMode::None);
    m_screenRaster = nullptr;
    ++m_framesRendered;
    OnFrameRendered(m_screen);
}

// Renders a new frame instead of saving the last one. A directory that can't be created is not
// reported by itself; the result is that of SavePng.
bool Renderer::SaveScreenshot(const std::string& path) {
    const Image& frame = RenderFrame();
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!frame.SavePng(path)) return false;
    Log::Info("RENDER: screenshot " + path + " (" + std::to_string(frame.Width()) + "x" +
              std::to_string(frame.Height()) + ")");
    return true;
}

// Does nothing outside DrawScreen. The picture is stretched over the whole screen without keeping
// its aspect: 400x300 on 800x600 is scaled bilinearly, while an 800x600 picture maps pixel to
// pixel with nearest sampling.
void Renderer::BlitToScreen(const Image& picture) {
    if (!m_screenRaster || picture.Empty()) return;
    m_screenRaster->ResetClip();
    m_screenRaster->SetMaskMode(MaskMode::None);
    ImageDraw d;
    d.dest = {0, 0, static_cast<float>(m_screen.Width()), static_cast<float>(m_screen.Height())};
    d.sampling = (picture.Width() == m_screen.Width() && picture.Height() == m_screen.Height()) ? Sampling::Nearest
                                                                                                 : Sampling::Bilinear;
    m_screenRaster->DrawImage(picture, d);
}

void Renderer::RenderCamera(Camera& camera, bool draw) {
    // m_rendering holds the cameras now being rendered, outermost first. A handler may render a
    // different camera from inside this one, but the same camera again would recurse without end.
    if (std::find(m_rendering.begin(), m_rendering.end(), &camera) != m_rendering.end()) {
        Log::Error("RENDER: camera " + camera.Name() + " asked to render from inside its own render; ignored");
        return;
    }
    m_rendering.push_back(&camera);
    camera.OnPreRender(camera);
    // The target is looked up after OnPreRender, so a texture the handler sets or removes counts
    // for this very render.
    if (auto rt = camera.TargetTexture()) {  // held: a handler may drop the camera's reference
        DrawCamera(camera, rt->GetImage(), nullptr);
        ++rt->m_renders;
    } else if (m_screenRaster) {
        DrawCamera(camera, m_screen, m_screenRaster);
    } else if (draw) {
        // Reached when a screen camera is rendered outside DrawScreen, where the image may not
        // have the current screen size yet.
        EnsureSize(m_screen, std::max(Application::ScreenWidth(), 1), std::max(Application::ScreenHeight(), 1));
        DrawCamera(camera, m_screen, nullptr);
    }
    camera.OnPostRender(camera);
    Erase(m_rendering, &camera);
}

// With a shared raster the camera adds to the screen pass in progress; with null it gets its own
// raster on the target.
void Renderer::DrawCamera(Camera& camera, Image& target, Raster* shared) {
    std::unique_ptr<Raster> own;
    if (!shared) own = std::make_unique<Raster>(target);
    Raster& r = shared ? *shared : *own;

    const PixelRect vp = camera.ScreenPixelRect();  // y up
    // Flips the viewport to rows counted from the top and cuts it to the target. With a target
    // height of 600, y 100 and height 200, the first row is 600 - 100 - 200 = 300.
    const PixelRect rows = PixelRect{vp.x, target.Height() - vp.y - vp.height, vp.width, vp.height}.Intersect(
        {0, 0, target.Width(), target.Height()});
    r.SetMaskMode(MaskMode::None);
    r.SetClip(rows);
    // Written as a negated comparison so that a NaN size also ends here, before any matrix is
    // built from it.
    if (vp.Empty() || !(camera.OrthographicSize() > 0.0f)) {
        if (camera.ClearFlags() == CameraClearFlags::SolidColor) r.Clear(camera.BackgroundColor());
        r.ResetClip();
        return;
    }

    struct Item {
        Renderable* r;
        SortingKey key;
    };
    std::vector<Item> items;
    items.reserve(m_renderables.size());
    for (Renderable* rd : m_renderables)
        if (rd->IsActiveAndEnabled() && camera.SeesLayer(rd->GetGameObject()->Layer()))
            items.push_back({rd, rd->Key()});
    // Keys were taken once per item, so they can't change during the sort. Layer decides before
    // order: (0, 5) comes before (1, -3), and equal keys stay in registration order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });

    std::vector<SpriteMask*> masks;
    for (SpriteMask* m : m_masks)
        if (m->IsActiveAndEnabled() && camera.SeesLayer(m->GetGameObject()->Layer())) masks.push_back(m);

    RenderContext ctx{r, camera, camera.WorldToPixelMatrix(), camera.PixelsPerUnit(), ++m_passes};
    // Nothing under the last opaque cover of the whole viewport (a background) can show: neither
    // the clear nor the draws before it are done.
    size_t first = 0;
    // Searches from the topmost item down. Masked renderables don't qualify, since a mask may cut
    // holes in them. If item 3 of 5 covers the viewport, only items 3 and 4 are drawn.
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].r->MaskInteraction() == SpriteMaskInteraction::None && items[i].r->CoversOpaque(ctx, rows)) {
            first = i;
            break;
        }
    // Tested again because first is 0 both when item 0 covers the viewport and when nothing does.
    bool covered = !items.empty() && items[first].r->MaskInteraction() == SpriteMaskInteraction::None &&
                   items[first].r->CoversOpaque(ctx, rows);
    if (!covered && camera.ClearFlags() == CameraClearFlags::SolidColor) r.Clear(camera.BackgroundColor());
    // The mask layer holds the masks that apply to the last masked renderer; rebuilt only when the
    // set changes (usually once per camera).
    std::vector<SpriteMask*> stencil, applicable;
    // Needed besides comparing the lists: if no mask applies to the first masked renderer, both
    // lists are empty and equal, yet a shared raster may still hold the previous camera's mask
    // layer.
    bool stencilBuilt = false;
    for (size_t index = first; index < items.size(); ++index) {
        const Item& it = items[index];
        SpriteMaskInteraction mi = it.r->MaskInteraction();
        if (mi == SpriteMaskInteraction::None) {
            r.SetMaskMode(MaskMode::None);
        } else {
            applicable.clear();
            for (SpriteMask* m : masks)
                if (m->AppliesTo(it.key)) applicable.push_back(m);
            if (!stencilBuilt || applicable != stencil) {
                // Turns off the mode left by the previous masked renderer before the mask layer is
                // cleared and drawn anew.
                r.SetMaskMode(MaskMode::None);
                r.ClearMask();
                for (SpriteMask* m : applicable) {
                    r.BeginMask(m->AlphaCutoff());
                    m->DrawMask(ctx);
                    r.EndMask();
                }
                stencil = applicable;
                stencilBuilt = true;
            }
            r.SetMaskMode(mi == SpriteMaskInteraction::VisibleInsideMask ? MaskMode::VisibleInside
                                                                         : MaskMode::VisibleOutside);
        }
        it.r->Draw(ctx);
    }
    // Leaves a shared raster without mask or clip for whoever draws on it next.
    r.SetMaskMode(MaskMode::None);
    r.ResetClip();
}

}  // namespace tp
