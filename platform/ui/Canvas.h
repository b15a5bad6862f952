#pragma once
/// The root of an interface: its rectangle covers the screen (overlay) or the view of a camera at a
/// plane distance, and it draws its graphics after the world, in hierarchy order. Canvases draw by
/// sorting order (higher on top); a nested canvas keeps its parent's order unless it overrides it.
/// The size in canvas units comes from a CanvasScaler on the same object, when there is one.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/render/Affine2.h"

namespace tp {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1 };

class Canvas : public Component {
public:
    RenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode m);
    /// The camera of a ScreenSpaceCamera canvas; without one the canvas behaves as an overlay.
    Camera* WorldCamera() const { return m_worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    /// Distance from the camera, world units (kept for code that places things at the canvas depth).
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d) { m_planeDistance = d; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// A nested canvas draws with its own sorting order only when this is set.
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v) { m_overrideSorting = v; }

    /// True for a canvas with no canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    /// The order this canvas draws at: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    /// The camera that shows this canvas on screen (null for overlays).
    Camera* EventCamera() const;
    /// Canvas units to screen pixels (the scaler's factor; 1 without a scaler).
    float ScaleFactor() const { return m_scaleFactor; }
    RectTransform* GetRectTransform() const;
    /// World units of this canvas's objects to screen pixels (y up).
    Affine2 WorldToScreen() const;
    /// Puts the root rectangle over the screen again; the interface does it each frame before drawing.
    void UpdateRoot();
    /// Creation order among canvases, for stable ordering.
    uint64_t Sequence() const { return m_sequence; }

    /// "renderMode" (0 overlay, 1 camera), "worldCamera" (ref), "planeDistance", "sortingOrder", "overrideSorting".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_scaleFactor = 1.0f;
    uint64_t m_sequence = 0;
};

/// Sizes the canvas for the screen: ConstantPixelSize keeps `scaleFactor`; ScaleWithScreenSize
/// scales the reference resolution to the screen, matching its width (0), its height (1) or a
/// blend (logarithmic, so 0.5 halves the difference in both directions).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    /// The factor for a screen of this size.
    float ComputeScale(float screenWidth, float screenHeight) const;
    /// "uiScaleMode", "referenceResolution", "matchWidthOrHeight", "scaleFactor".
    void Fields(FieldReader& f) override;
};

/// Fades and gates a whole subtree: alpha multiplies every graphic below, `interactable` false
/// disables the buttons and toggles below, `blocksRaycasts` false lets pointers pass through them.
/// Groups above count too unless `ignoreParentGroups`.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }

    /// Product of the alphas of the enabled groups over `t` (itself included).
    static float EffectiveAlpha(const Transform* t);
    static bool EffectiveInteractable(const Transform* t);
    static bool EffectiveBlocksRaycasts(const Transform* t);

    /// "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups".
    void Fields(FieldReader& f) override;
};

}  // namespace tp
