#pragma once
/// Small buttons placed on screens in the scene data: a pressed-sprite button, a click relay,
/// the home button and a fading button with a click event (the wobbling one is UIButtonAnimator).
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventSystemHandlers.h"
#include "ui/SceneEvent.h"

namespace tp {

class Sprite;
class CanvasGroup;
class RectTransform;
namespace ui {
class Button;
class Image;
}  // namespace ui

/// Shows `spritePressed` while a pointer holds it down, `spriteNormal` otherwise.
class UIClickButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::shared_ptr<Sprite> spriteNormal;
    std::shared_ptr<Sprite> spritePressed;
    Ref<ui::Image> imgMain;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
};

/// A pointer click on its area invokes every action of `onClick`.
class CommonClickHandler : public Component, public IPointerClickHandler {
public:
    SceneEvent onClick;

    void Fields(FieldReader& f) override;
    void OnPointerClick(PointerEventData& e) override;
};

/// Back to the main menu. With `_isActive` false in the data the button switches itself off.
class UIButtonHome : public Component {
public:
    bool _isActive = true;
    bool IsActive() const { return _isActive; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    /// Bound to its control in the data.
    void OnClickHandler();
};

/// A button that fades in before it takes taps, and announces its clicks.
class UIButtonUnknown : public Component {
public:
    Event<> OnClickButtonEvent;

    void Start() override;
    /// Not interactive, alpha 0 at once, then a 0.5 s fade in; interactive when the fade ends.
    void Show();
    /// Alpha 0 and not interactive.
    void Hide();
    void OnClickButton();

private:
    void LookUp();
    Ref<ui::Button> btnMain;
    Ref<CanvasGroup> canvasGroup;
    bool m_listening = false;
};

}  // namespace tp
