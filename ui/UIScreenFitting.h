#pragma once
/// Components that fit the interface and the backgrounds to the device: a canvas watcher that keeps
/// notch-aware panels inside the screen's safe area, the notch-aware panel, a panel that moves its
/// content clear of the banner ad, and two that stretch a background sprite over the camera's view.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/UIViews.h"

namespace tp {

class RectTransform;

class IPanelNotchable {
public:
    virtual ~IPanelNotchable() = default;
    /// `rect`: screen pixels, origin at the bottom left.
    virtual void ApplySafeArea(Rect rect) = 0;
    virtual bool isDestroyed() const = 0;
};

class UICanvasSafeArea : public Component {
public:
    void ApplySafeArea(Rect rect);
    void RemovePanels();
    size_t PanelCount() const { return m_panels.size(); }
    int AppliedCount() const { return m_applied; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::pair<Ref<Component>, IPanelNotchable*>> m_panels;
    Rect m_lastSafeArea{};
    int m_applied = 0;
};

class UINotchPanel : public Component, public IPanelNotchable {
public:
    void ApplySafeArea(Rect rect) override;
    bool isDestroyed() const override;
};

class UIBannerSafeAreaPanel : public Component, public IUpdatableView {
public:
    void OnBannerShown(bool show);
    void SetBannerShowBottom();
    void SetBannerShowTop();
    void ResetBanner();
    void InitView() override;
    void UpdateComponents() override {}

    void Start() override;
    void OnDisable() override;

private:
    bool LookUp();
    float Inset() const;
    Ref<RectTransform> m_rect;
    Ref<RectTransform> m_mainCanvas;
    bool m_subscribed = false;
};

class UIFitBackground : public Component {
public:
    void ResizeSpriteToScreen();
    void Start() override { ResizeSpriteToScreen(); }
};

class UIFitSpriteToScreen : public Component {
public:
    bool fitToWidth = false;
    bool fitToHeight = false;
    void ResizeSpriteToScreen();
    void Fields(FieldReader& f) override;
    void Start() override { ResizeSpriteToScreen(); }
};

}  // namespace tp
