/*
 * Fits interface panels and background sprites to the screen. The canvas component polls the safe
 * area each frame and hands a changed rect to the panels it gathered in Awake, which turn pixels
 * into anchors. The banner panel instead waits for the ads manager's event and shifts one edge by
 * the banner's height in canvas units. The two sprite fitters run at Start, or when called, and
 * scale a sprite from its size and an orthographic camera's view.
 */
#include "ui/UIScreenFitting.h"

#include "ads/AdsManager.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tp {

TP_REGISTER_COMPONENT(UICanvasSafeArea);
TP_REGISTER_COMPONENT(UINotchPanel);
TP_REGISTER_COMPONENT(UIBannerSafeAreaPanel);
TP_REGISTER_COMPONENT(UIFitBackground);
TP_REGISTER_COMPONENT(UIFitSpriteToScreen);

namespace {
bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

// --- Safe area ---------------------------------------------------------------------------------------

void UICanvasSafeArea::Awake() {
    // Gathered once, so a panel added under the canvas later is not reached. Each entry pairs a
    // Ref, which tells whether the component still lives, with the raw interface pointer used for
    // the calls.
    m_panels.clear();
    for (IPanelNotchable* p : GetGameObject()->GetComponentsInChildren<IPanelNotchable>(true))
        m_panels.emplace_back(Ref<Component>(dynamic_cast<Component*>(p)), p);
}

// m_lastSafeArea is not set here, so the first Update still sees a non-zero safe area as new and
// replaces this rect with one that takes half the top inset.
void UICanvasSafeArea::Start() { ApplySafeArea(Application::SafeArea()); }

void UICanvasSafeArea::Update() {
    Rect safe = Application::SafeArea();
    if (SameRect(safe, m_lastSafeArea)) return;
    // Half of the top inset: a notch keeps the panels clear of itself without wasting the band beside it.
    float top = safe.y + safe.height;
    // On a screen 2400 high with y = 60 and height = 2200, top is 2260 and the inset 140; newTop
    // becomes 2330 and the applied height 2270.
    float newTop = top + (static_cast<float>(Application::ScreenHeight()) - top) * 0.5f;
    Rect apply = safe;
    apply.height = newTop - safe.y;
    ApplySafeArea(apply);
    m_lastSafeArea = safe;
}

void UICanvasSafeArea::ApplySafeArea(Rect rect) {
    ++m_applied;
    bool anyDestroyed = false;
    for (auto& [owner, panel] : m_panels) {
        // The Ref is tested first because the raw pointer must not be followed once its owner is
        // gone. Dead entries are just noted and erased after the loop, as erasing here would
        // invalidate its iterators.
        if (!owner || panel->isDestroyed()) {
            anyDestroyed = true;
            continue;
        }
        panel->ApplySafeArea(rect);
    }
    if (anyDestroyed) RemovePanels();
}

void UICanvasSafeArea::RemovePanels() {
    std::erase_if(m_panels, [](const auto& p) { return !p.first || p.second->isDestroyed(); });
}

void UINotchPanel::ApplySafeArea(Rect rect) {
    RectTransform* rt = GetGameObject()->GetComponent<RectTransform>();
    float w = static_cast<float>(Application::ScreenWidth()), h = static_cast<float>(Application::ScreenHeight());
    if (!rt || w <= 0 || h <= 0) return;
    rt->SetAnchors({rect.x / w, rect.y / h}, {(rect.x + rect.width) / w, (rect.y + rect.height) / h});
}

bool UINotchPanel::isDestroyed() const {
    GameObject* go = GetGameObject();
    // A panel that has lost its RectTransform counts as destroyed too, and the canvas then drops
    // it for good.
    return !go || !go->GetComponent<RectTransform>();
}

// --- Banner ------------------------------------------------------------------------------------------

bool UIBannerSafeAreaPanel::LookUp() {
    if (!m_rect) m_rect.Reset(GetGameObject()->GetComponent<RectTransform>());
    if (!m_mainCanvas)
        if (Canvas* c = GetGameObject()->GetComponentInParent<Canvas>(true))
            m_mainCanvas.Reset(c->GetGameObject()->GetComponent<RectTransform>());
    return m_rect && m_mainCanvas;
}

float UIBannerSafeAreaPanel::Inset() const {
    AdsManager* ads = AdsManager::Instance();
    RectTransform* canvas = m_mainCanvas.Get();
    float screenH = static_cast<float>(Application::ScreenHeight());
    if (!ads || !canvas || screenH <= 0) return 0.0f;
    // Converts the banner's pixels to canvas units and adds a gap of 5: a canvas 1920 high on a
    // 2400 pixel screen with a 150 pixel banner gives 0.8 * 150 + 5 = 125.
    return canvas->Size().y / screenH * ads->BannerHeight() + 5.0f;
}

void UIBannerSafeAreaPanel::Start() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->OnBannerShownEvent.Add(this, &UIBannerSafeAreaPanel::OnBannerShown);
    m_subscribed = true;
    LookUp();
    // A banner shown before the subscription may raise no further event, so the current state is
    // applied by hand.
    OnBannerShown(ads->BannerIsShown());
}

void UIBannerSafeAreaPanel::OnDisable() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->OnBannerShownEvent.Remove(this, &UIBannerSafeAreaPanel::OnBannerShown);
}

void UIBannerSafeAreaPanel::InitView() {
    if (AdsManager* ads = AdsManager::Instance()) OnBannerShown(ads->BannerIsShown());
}

void UIBannerSafeAreaPanel::OnBannerShown(bool show) {
    AdsManager* ads = AdsManager::Instance();
    if (!show || !ads) {
        ResetBanner();
        return;
    }
    if (ads->BannerPosition == AdsManager::eBannerPosition::Bottom)
        SetBannerShowBottom();
    else
        SetBannerShowTop();
}

void UIBannerSafeAreaPanel::SetBannerShowBottom() {
    if (!LookUp()) return;
    m_rect->SetOffsetMin({0.0f, Inset()});
    m_rect->SetOffsetMax({0.0f, 0.0f});
}

void UIBannerSafeAreaPanel::SetBannerShowTop() {
    if (!LookUp()) return;
    m_rect->SetOffsetMin({0.0f, 0.0f});
    // Negative because the top edge has to move down, where SetBannerShowBottom moves the bottom
    // edge up.
    m_rect->SetOffsetMax({0.0f, -Inset()});
}

void UIBannerSafeAreaPanel::ResetBanner() {
    if (!LookUp()) return;
    m_rect->SetOffsetMin({0.0f, 0.0f});
    m_rect->SetOffsetMax({0.0f, 0.0f});
}

// --- Backgrounds -------------------------------------------------------------------------------------

namespace {
/// The sprite's size in world units, or nothing (logged) without a sprite.
bool SpriteSize(Component* c, Vec2& size) {
    SpriteRenderer* r = c->GetComponent<SpriteRenderer>();
    // The drawn size: the renderer's own when it sets one (a shape, a stretched placeholder), else the sprite's.
    size = r ? r->Size() : Vec2{};
    if (r && (size.x <= 0 || size.y <= 0) && r->GetSprite()) size = r->GetSprite()->Size();
    if (!r || size.x <= 0 || size.y <= 0) {
        Log::Error("UI FIT BACKGROUND: nothing to fit on '" + c->GetGameObject()->Name() + "'");
        return false;
    }
    return true;
}
}  // namespace

void UIFitBackground::ResizeSpriteToScreen() {
    Transform* t = GetTransform();
    t->SetLocalScale({1.0f, 1.0f});
    Vec2 size;
    if (!SpriteSize(this, size)) return;
    World* w = World::Current();
    GameObject* camGo = w ? w->FindWithTag("bg_camera") : nullptr;
    Camera* cam = camGo ? camGo->GetComponent<Camera>() : nullptr;
    if (!cam) {
        Log::Error("UI FIT BACKGROUND: no camera tagged bg_camera");
        return;
    }
    float c = cam->OrthographicSize();
    float sw = static_cast<float>(Application::ScreenWidth()), sh = static_cast<float>(Application::ScreenHeight());
    // With an orthographic size of 5 the view is 10 high, and 4.5 wide on a 1080 x 2400 screen; a
    // 3 x 4 sprite gets scale 1.5 by 2.5. The axes are scaled apart, so proportions are not kept.
    t->SetLocalScale({2.0f * c / sh * sw / size.x, 2.0f * c / size.y});
}

void UIFitSpriteToScreen::Fields(FieldReader& f) {
    f("fitToWidth", fitToWidth);
    f("fitToHeight", fitToHeight);
}

void UIFitSpriteToScreen::ResizeSpriteToScreen() {
    Transform* t = GetTransform();
    t->SetLocalScale({1.0f, 1.0f});
    Vec2 size;
    if (!SpriteSize(this, size)) return;
    Camera* cam = Camera::Main();
    if (!cam) return;
    float c = cam->OrthographicSize();
    float sw = static_cast<float>(Application::ScreenWidth()), sh = static_cast<float>(Application::ScreenHeight());
    // An axis whose flag is off stays at 1, so with neither flag set the sprite keeps its own
    // size.
    Vec2 s{1.0f, 1.0f};
    if (fitToWidth) s.x = 2.0f * c / sh * sw / size.x;
    if (fitToHeight) s.y = 2.0f * c / size.y;
    t->SetLocalScale(s);
}

}  // namespace tp
