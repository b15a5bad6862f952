#pragma once
/// An orthographic 2D camera. It looks at its object's position (its Z rotation turns the view),
/// shows `orthographicSize` world units above and below the centre, and draws into its viewport
/// rectangle of the screen, or of its target texture when it has one.
///
/// Screen coordinates are pixels of the target with y up from the bottom-left, as touches are;
/// viewport coordinates are 0..1 over the camera's viewport rectangle.
#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/Raster.h"

namespace tp {

class RenderTexture;
class Renderer;

/// What a camera does to its viewport before drawing: fill it with the background colour, or
/// keep what earlier cameras drew (an overlay camera).
enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera (in creation order) on an active object tagged "MainCamera", or null.
    static Camera* Main();
    /// Every enabled camera of active objects, by depth (then creation order).
    static std::vector<Camera*> AllCameras();

    /// Half the view's height in world units (5 by default).
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }
    /// Width over height of the viewport in target pixels.
    float Aspect() const;
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }
    CameraClearFlags ClearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags f) { m_clearFlags = f; }
    /// Normalised viewport rectangle on the target ((0, 0, 1, 1) is all of it), y up.
    Rect ViewportRect() const { return m_viewport; }
    void SetViewportRect(Rect r) { m_viewport = r; }
    /// Cameras with lower depth draw first.
    float Depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    /// Layers drawn: bit n shows objects on layer n (all by default).
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((m_cullingMask >> layer) & 1u); }

    /// Render into this texture instead of the screen (null: the screen).
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> rt) { m_target = std::move(rt); }

    /// Size of the target in pixels (the screen's when there is no target texture).
    int TargetWidth() const;
    int TargetHeight() const;
    /// The viewport in whole target pixels, y up from the bottom.
    PixelRect ScreenPixelRect() const;
    int PixelWidth() const { return ScreenPixelRect().width; }
    int PixelHeight() const { return ScreenPixelRect().height; }

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// The world rectangle the camera shows (unrotated bounds).
    Rect WorldBounds() const;

    /// World units to the target's pixel rows (y down), for the rasteriser.
    Affine2 WorldToPixelMatrix() const;
    /// Target pixels per world unit.
    float PixelsPerUnit() const;

    /// Renders one frame into the target now, enabled or not (pre- and post-render events included).
    /// Without a target texture it draws into the renderer's screen picture.
    void Render();

    /// Raised before every render of this camera; a handler may still change the target.
    Event<Camera&> OnPreRender;
    /// Raised after every render, with the target's pixels complete.
    Event<Camera&> OnPostRender;

    /// "orthographicSize", "backgroundColor", "clearFlags" ("SolidColor" / "Nothing"), "rect",
    /// "depth", "cullingMask" (bits; -1 for all) or "cullingLayers" (layer names), "targetTexture".
    void Fields(FieldReader& f) override;

private:
    float m_size = 5.0f;
    Color m_background{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    Rect m_viewport{0, 0, 1, 1};
    float m_depth = 0.0f;
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> m_target;
    Renderer* m_renderer = nullptr;
};

}  // namespace tp
