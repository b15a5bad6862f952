/*
 * Places a root canvas over the screen or a camera's view and answers what applies to an object
 * from the canvases and groups above it. UpdateRoot takes the factor from the scaler, then sets
 * the root rectangle's size, scale and position; nested canvases leave it at once. Sorting order,
 * event camera and group state are not cached but found by walking up the parents at each call, so
 * a reparented object gets its new values without a refresh.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace tp {

TP_REGISTER_COMPONENT(Canvas);
TP_REGISTER_COMPONENT(CanvasScaler);
TP_REGISTER_COMPONENT(CanvasGroup);

void Canvas::SetRenderMode(RenderMode m) {
    m_renderMode = m;
    UpdateRoot();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera.Reset(camera);
    UpdateRoot();
}

bool Canvas::IsRootCanvas() const {
    Transform* p = GetTransform()->Parent();
    // The search starts at the parent, since starting here would find this canvas itself.
    return !p || !p->GetGameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Walks to the very top without stopping at the first match, so the topmost canvas wins.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    // The recursion ends at the nearest canvas that overrides or is root. Under a root of order 5,
    // a nested canvas set to 9 draws at 5, or at 9 once it overrides, and canvases inside it then
    // inherit 9.
    if (m_overrideSorting || IsRootCanvas()) return m_sortingOrder;
    Transform* p = GetTransform()->Parent();
    Canvas* above = p ? p->GetGameObject()->GetComponentInParent<Canvas>(true) : nullptr;
    return above ? above->EffectiveSortingOrder() : m_sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->GetGameObject()->GetComponent<Canvas>()) root = c;
    // The root's mode and camera decide; those set on a nested canvas have no effect here.
    return root->m_renderMode == RenderMode::ScreenSpaceCamera ? root->m_worldCamera.Get() : nullptr;
}

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Affine2 Canvas::WorldToScreen() const {
    Camera* cam = EventCamera();
    // Without a camera UpdateRoot lays the root out in screen pixels, so world units already are
    // pixels.
    if (!cam) return Affine2::Identity();
    // The camera maps to its target's pixel rows (y down); screen points count y up.
    Affine2 pixelToScreen{1, 0, 0, -1, 0, static_cast<float>(cam->TargetHeight())};
    // The camera matrix applies first, then the flip y = height - row: row 100 of 1080 becomes
    // 980.
    return pixelToScreen * cam->WorldToPixelMatrix();
}

void Canvas::UpdateRoot() {
    if (!IsRootCanvas()) return;
    RectTransform* rt = GetRectTransform();
    // At least 1 pixel, so a zero-sized window does not give a zero size or scale.
    float w = static_cast<float>(std::max(1, Application::ScreenWidth()));
    float h = static_cast<float>(std::max(1, Application::ScreenHeight()));
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = (scaler && scaler->Enabled()) ? scaler->ComputeScale(w, h) : 1.0f;
    // Written as a negated test so that NaN, which fails every comparison, falls back to 1 too.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    m_scaleFactor = scale;
    Vec2 position{w * 0.5f, h * 0.5f};
    float worldScale = scale;
    Camera* cam = m_renderMode == RenderMode::ScreenSpaceCamera ? m_worldCamera.Get() : nullptr;
    float rotation = 0.0f;
    if (cam) {
        // Fill the camera's view: canvas units scale to world units of its orthographic view.
        float unitsPerPixel = cam->PixelHeight() > 0 ? 2.0f * cam->OrthographicSize() / cam->PixelHeight() : 0.0f;
        // An orthographic size of 5 over 1000 pixels gives 0.01 world units per pixel; with scale
        // 2, a canvas unit is 0.02 world units.
        worldScale = scale * unitsPerPixel;
        position = cam->ScreenToWorldPoint(position);
        rotation = cam->GetTransform()->Rotation();
    }
    // Without a RectTransform there is no rectangle to size, so the canvas is only centred, though
    // its scale factor is already stored.
    if (!rt) {
        GetTransform()->SetPosition(position);
        return;
    }
    // Dividing by the scale makes size times scale cover the screen: 1080 pixels at scale 2 are
    // 540 canvas units.
    Vec2 size{w / scale, h / scale};
    // This runs every frame, so each setter is called only when its value differs.
    if (rt->AnchorMin() != Vec2{} || rt->AnchorMax() != Vec2{}) rt->SetAnchors({}, {});
    if (rt->Pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    if (rt->LocalScale() != Vec2{worldScale, worldScale}) rt->SetLocalScale({worldScale, worldScale});
    if (rt->Rotation() != rotation) rt->SetRotation(rotation);
    if (rt->Position() != position) {
        rt->SetPosition(position);
        rt->Refresh();
    }
}

void Canvas::Fields(FieldReader& f) {
    f("renderMode", m_renderMode);
    f("worldCamera", m_worldCamera);
    f("planeDistance", m_planeDistance, Range{-100000.0f, 100000.0f});
    f("sortingOrder", m_sortingOrder, kSortingOrderRange);
    f("overrideSorting", m_overrideSorting);
}

void Canvas::Awake() {
    if (World* w = World::Current()) m_sequence = UISystem::Of(*w).NextSequence();
}

void Canvas::OnEnable() {
    if (World* w = World::Current()) UISystem::Of(*w).AddCanvas(this);
    UpdateRoot();
}

void Canvas::OnDisable() {
    // The interface system may already be gone at this point, hence the null check.
    if (UISystem* s = UISystem::Current()) s->RemoveCanvas(this);
}

float CanvasScaler::ComputeScale(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Sizes of zero or less have no usable logarithm, so they give a neutral factor.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    float logW = std::log2(screenWidth / referenceResolution.x);
    float logH = std::log2(screenHeight / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // For a 1080 x 1920 reference on a 2160 x 1920 screen the logs are 1 and 0: matching width
    // gives 2, height 1, and a 0.5 blend about 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

void CanvasScaler::Fields(FieldReader& f) {
    f("uiScaleMode", uiScaleMode);
    f("referenceResolution", referenceResolution, Range{1.0f, 100000.0f});
    f("matchWidthOrHeight", matchWidthOrHeight, kColorRange);
    f("scaleFactor", scaleFactor, Range{0.001f, 1000.0f});
}

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.0f;
    for (; t; t = t->Parent()) {
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped entirely, so its ignoreParentGroups does not end the
            // walk either.
            if (!g->Enabled()) continue;
            a *= g->alpha;
            // The group's own alpha is already in the product. Two nested groups at 0.5 give 0.25,
            // but 0.5 when the inner one ignores its parents.
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

bool CanvasGroup::EffectiveInteractable(const Transform* t) {
    for (; t; t = t->Parent()) {
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // disable its own subtree. A null t, or no groups at all, gives true.
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const Transform* t) {
    for (; t; t = t->Parent()) {
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // The nearest deciding group wins: once one ignores its parents, a false higher up is
            // never reached.
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::Fields(FieldReader& f) {
    f("alpha", alpha, kColorRange);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace tp
