/*
 * Converts between world, screen and viewport coordinates, registers the camera with the current
 * world's Renderer and reads its settings from fields. ScreenPixelRect is the base: aspect, scale
 * and the conversions derive from it, and it is worked out again on each call, so a resized target
 * or a new viewport takes effect at once. ViewOf joins that rectangle and the scale with the
 * transform's pose, for the point conversions and for the rasteriser's matrix alike. Drawing
 * itself is handed to the Renderer.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"

namespace tp {

TP_REGISTER_COMPONENT(Camera);

Camera::Camera() {
    // With no current world the camera registers nowhere and m_renderer stays null, which the
    // destructor and Render check for.
    if (World* w = World::Current()) {
        m_renderer = &w->Extension<Renderer>();
        m_renderer->AddCamera(this);
    }
}

Camera::~Camera() {
    if (m_renderer) m_renderer->RemoveCamera(this);
}

Camera* Camera::Main() {
    World* w = World::Current();
    if (!w) return nullptr;
    for (GameObject* go : w->FindGameObjectsWithTag("MainCamera"))
        for (Camera* c : go->GetComponents<Camera>())
            if (c->Enabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    World* w = World::Current();
    if (!w) return {};
    return w->Extension<Renderer>().ActiveCameras();
}

int Camera::TargetWidth() const { return m_target ? m_target->Width() : std::max(Application::ScreenWidth(), 1); }
int Camera::TargetHeight() const { return m_target ? m_target->Height() : std::max(Application::ScreenHeight(), 1); }

PixelRect Camera::ScreenPixelRect() const {
    const float W = static_cast<float>(TargetWidth()), H = static_cast<float>(TargetHeight());
    // Rounds edges instead of the width, so viewports that share an edge meet without gap or
    // overlap: on 101 pixels two halves become 0..51 and 51..101. Clamping each edge cuts off the
    // part of a viewport that lies outside the target.
    auto edge = [](float v, float size) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * size)); };
    int x0 = edge(m_viewport.x, W), x1 = edge(m_viewport.x + m_viewport.width, W);
    int y0 = edge(m_viewport.y, H), y1 = edge(m_viewport.y + m_viewport.height, H);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

float Camera::Aspect() const {
    PixelRect r = ScreenPixelRect();
    return (r.width > 0 && r.height > 0) ? static_cast<float>(r.width) / static_cast<float>(r.height) : 1.0f;
}

float Camera::PixelsPerUnit() const {
    PixelRect r = ScreenPixelRect();
    // The setter takes any value, so a zero, negative, NaN or infinite size becomes 1e-6 here and
    // the scale stays finite. For size 5 and a viewport 1080 pixels high the result is 108.
    float size = (m_size > 1e-6f && std::isfinite(m_size)) ? m_size : 1e-6f;
    return static_cast<float>(std::max(r.height, 1)) / (2.0f * size);
}

namespace {
struct View {
    Vec2 centre;    // viewport centre in screen pixels (y up)
    float ppu;      // pixels per world unit
    Vec2 position;  // camera position in the world
    float rotation; // camera rotation in degrees
};
View ViewOf(const Camera& c) {
    PixelRect r = c.ScreenPixelRect();
    Transform* t = c.GetTransform();
    return {{r.x + r.width * 0.5f, r.y + r.height * 0.5f}, c.PixelsPerUnit(), t ? t->Position() : Vec2{},
            t ? t->Rotation() : 0.0f};
}
}  // namespace

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    View v = ViewOf(*this);
    // Turning by the negative camera rotation brings the offset into the camera's own axes. For an
    // unrotated camera at (2, 0) with 100 pixels per unit and centre (400, 300), world (3, 1)
    // lands on (500, 400).
    Vec2 local = (world - v.position).Rotated(-v.rotation);
    return v.centre + local * v.ppu;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    View v = ViewOf(*this);
    Vec2 local = (screen - v.centre) / v.ppu;
    return v.position + local.Rotated(v.rotation);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    PixelRect r = ScreenPixelRect();
    // An empty viewport divides by 1 instead of 0, so the result stays finite.
    return {(screen.x - r.x) / std::max(r.width, 1), (screen.y - r.y) / std::max(r.height, 1)};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    PixelRect r = ScreenPixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Rect Camera::WorldBounds() const {
    // All four corners are needed because a rotated view is not aligned with the world axes; the
    // result is the box around them, larger than the view itself at 45 degrees, for example.
    Vec2 c[4] = {ViewportToWorldPoint({0, 0}), ViewportToWorldPoint({1, 0}), ViewportToWorldPoint({0, 1}),
                 ViewportToWorldPoint({1, 1})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (Vec2 p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Camera::WorldToPixelMatrix() const {
    View v = ViewOf(*this);
    const float H = static_cast<float>(TargetHeight());
    // Screen pixels (y up) to pixel rows (y down), then the view: centre, scale, unrotate, recentre.
    Affine2 toRows{1, 0, 0, -1, 0, H};
    // The product applies from right to left and must agree with WorldToScreenPoint apart from the
    // flip: with H = 600, screen y 400 becomes row 200.
    return toRows * Affine2::Translate(v.centre) * Affine2::Scale({v.ppu, v.ppu}) * Affine2::Rotate(-v.rotation) *
           Affine2::Translate(-v.position);
}

void Camera::Render() {
    if (!m_renderer) {
        Log::Error("CAMERA: " + Name() + ": no world to render");
        return;
    }
    m_renderer->RenderCamera(*this, true);
}

void Camera::Fields(FieldReader& f) {
    f("orthographicSize", m_size, Range{0.001f, 100000.0f});
    f("backgroundColor", m_background, kColorRange);
    if (f.Has("clearFlags")) {
        std::string flags;
        // The text is checked only if reading it added no error, so one bad value is not reported
        // twice. The clear mode keeps its earlier value on either kind of error.
        int before = f.ErrorCount();
        f("clearFlags", flags);
        if (f.ErrorCount() == before) {
            if (flags == "SolidColor")
                m_clearFlags = CameraClearFlags::SolidColor;
            else if (flags == "Nothing" || flags == "Depth")
                m_clearFlags = CameraClearFlags::Nothing;
            else
                f.Error("'clearFlags' must be \"SolidColor\" or \"Nothing\", got '" + flags + "'");
        }
    }
    f("rect", m_viewport, Range{-10.0f, 10.0f});
    f("depth", m_depth, Range{-10000.0f, 10000.0f});
    if (f.Has("cullingMask")) {
        // Read through 64 bits so that -1 and 4294967295 both fit; masking to the low 32 bits
        // turns either into all layers.
        int64_t mask = static_cast<int64_t>(m_cullingMask);
        f("cullingMask", mask);
        m_cullingMask = static_cast<uint32_t>(mask & 0xFFFFFFFF);
    }
    // Read after "cullingMask", so the names win when both are present. An unknown name is
    // reported and skipped while the others still count.
    if (f.Has("cullingLayers")) {
        std::vector<std::string> names;
        f("cullingLayers", names);
        uint32_t mask = 0;
        for (const auto& n : names) {
            int layer = Layers::NameToLayer(n);
            if (layer < 0)
                f.Error("unknown layer '" + n + "' in 'cullingLayers'");
            else
                mask |= 1u << layer;
        }
        m_cullingMask = mask;
    }
    f("targetTexture", m_target);
}

}  // namespace tp
