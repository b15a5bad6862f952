#pragma once
/// Small interface components: an image fade, a pointer tracker and the safe-area fitter.
#include <string>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class Canvas;
class RectTransform;
namespace ui {
class Image;
}

/// Fades the image on its object linearly; `OnCompleteEvent` is raised once at the end of a fade
/// and then loses its subscribers (each fade takes fresh ones).
class ImageFade : public Component {
public:
    Event<> OnCompleteEvent;
    /// Opacity to 1 over `duration` seconds.
    void FadeOut(float duration);
    /// Opacity to 0 over `duration` seconds.
    void FadeIn(float duration);
    /// Opacity 0 at once (a running fade stops).
    void Clear();
    void Awake() override;

private:
    void Fade(float to, float duration);
    Task FadeSequence(float to, float duration);
    Ref<ui::Image> m_img;
    CoroutineHandle m_fade;
};

class OnPointerMoveHelper;

struct PointerMoveEvent {
    /// Screen pixels.
    Vec2 pointerPosition;
    /// The primary button or touch is held.
    bool pointerTouch = false;
    OnPointerMoveHelper* helper = nullptr;
};

/// While the pointer is over its element, reports each change of the pointer's position, from
/// the frame after it entered (so a press that comes with the enter is reported first).
class OnPointerMoveHelper : public Component,
                            public IPointerEnterHandler,
                            public IPointerExitHandler,
                            public IPointerDownHandler,
                            public IPointerUpHandler {
public:
    Event<const PointerMoveEvent&> OnPointerMoveHandler;
    Event<PointerEventData&> OnPointerDownHandler;
    Event<PointerEventData&> OnPointerUpHandler;

    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    bool IsTracking() const { return m_tracking.IsRunning(); }

private:
    Task Track();
    CoroutineHandle m_tracking;
};

/// Fits an interface panel to the screen's safe area (and, on request, the same inset on both sides
/// of a landscape screen); refits when the safe area or the orientation changes.
class UISaveArea : public Component {
public:
    enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

    Ref<Canvas> _canvas;
    bool HorizontalDoubleSidesNotch = false;
    Ref<RectTransform> _safeAreaPanel;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

    /// Sets the panel's anchors from the safe area now.
    void Apply();

private:
    static ScreenOrientation CurrentOrientation();
    Rect _currentSafeAreaRect{};
    ScreenOrientation _currentScreenOrientation = ScreenOrientation::AutoRotation;
    bool _needUpdate = false;
    bool m_ready = false;
};

}  // namespace tp
