/*
 * Fades an image's alpha, reports pointer movement over an element and fits a panel's anchors to
 * the safe area. The fade and the pointer tracking are coroutines that advance once per frame,
 * each held by a handle so that a new start replaces the old run. The fitter works across frames:
 * LateUpdate compares the screen with what Apply last stored and raises a flag, and the next
 * Update refits.
 */
#include "core/utils/UIBehaviours.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tp {

TP_REGISTER_COMPONENT(ImageFade);
TP_REGISTER_COMPONENT(OnPointerMoveHelper);
TP_REGISTER_COMPONENT(UISaveArea);

// --- ImageFade --------------------------------------------------------------------------------------

void ImageFade::Awake() { m_img = GetComponent<ui::Image>(); }

void ImageFade::FadeOut(float duration) { Fade(1.0f, duration); }
void ImageFade::FadeIn(float duration) { Fade(0.0f, duration); }

void ImageFade::Clear() {
    // Stopping comes first, or a running fade would overwrite the zero on its next frame. A
    // stopped fade does not raise `OnCompleteEvent`.
    StopCoroutine(m_fade);
    if (m_img) m_img->SetAlpha(0.0f);
}

void ImageFade::Fade(float to, float duration) {
    if (!m_img) {
        Log::Error("IMAGE FADE: no image on " + GetGameObject()->Name());
        return;
    }
    // Two running sequences would both write the alpha each frame, so the old one has to stop
    // first.
    StopCoroutine(m_fade);
    m_fade = StartCoroutine(FadeSequence(to, duration));
}

Task ImageFade::FadeSequence(float to, float duration) {
    // The fade starts from the current alpha, so one begun midway doesn't jump: from 0.4 to 1 over
    // 2 s it passes 0.7 after 1 s.
    float from = m_img ? m_img->Alpha() : to;
    float elapsed = 0.0f;
    // Like a tween: even a fade of 0 s ends on the next frame.
    do {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        // The guard avoids dividing by a zero duration, and the cap makes the last frame land on
        // the target even when `elapsed` overshoots, as with 1.1 s of a 1 s fade.
        float k = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        if (m_img) m_img->SetAlpha(from + (to - from) * k);
    } while (elapsed < duration);
    OnCompleteEvent.Invoke();
    OnCompleteEvent.Clear();
}

// --- OnPointerMoveHelper ----------------------------------------------------------------------------

void OnPointerMoveHelper::OnPointerEnter(PointerEventData&) {
    // A second enter without an exit between them still leaves one polling loop, so no move is
    // reported twice.
    StopCoroutine(m_tracking);
    m_tracking = StartCoroutine(Track());
}

void OnPointerMoveHelper::OnPointerExit(PointerEventData&) { StopCoroutine(m_tracking); }

void OnPointerMoveHelper::OnPointerDown(PointerEventData& e) { OnPointerDownHandler.Invoke(e); }

void OnPointerMoveHelper::OnPointerUp(PointerEventData& e) { OnPointerUpHandler.Invoke(e); }

Task OnPointerMoveHelper::Track() {
    // A touch that lands on the element enters and presses in one pass of the event system: the
    // first poll waits a frame so that the press is handled before the first move.
    co_await NextFrame();
    Vec2 last{};
    while (true) {
        Vec2 pos = Input::MousePosition();
        // The squared length is compared, so 1e-10 stands for a distance of 0.00001 pixels. `last`
        // starts at the origin, so the first poll reports a pointer resting anywhere else.
        if ((pos - last).SqrLength() >= 1e-10f) {
            last = pos;
            OnPointerMoveHandler.Invoke(PointerMoveEvent{pos, Input::GetMouseButton(0), this});
        }
        co_await NextFrame();
    }
}

// --- UISaveArea -------------------------------------------------------------------------------------

void UISaveArea::Fields(FieldReader& f) {
    f("_canvas", _canvas);
    f("HorizontalDoubleSidesNotch", HorizontalDoubleSidesNotch);
    f("_safeAreaPanel", _safeAreaPanel);
}

UISaveArea::ScreenOrientation UISaveArea::CurrentOrientation() {
    // A square screen counts as portrait, since the width must be strictly greater.
    return Application::ScreenWidth() > Application::ScreenHeight() ? ScreenOrientation::Landscape
                                                                     : ScreenOrientation::Portrait;
}

void UISaveArea::Awake() {
    if (!_canvas) {
        Canvas* parent = GetComponentInParent<Canvas>(true);
        _canvas = parent ? parent->RootCanvas() : nullptr;
    }
    if (!_canvas) {
        Log::Error("No root canvas");
        return;
    }
    if (!_safeAreaPanel) _safeAreaPanel = dynamic_cast<RectTransform*>(GetTransform());
    // Set only once a canvas is known; without one, OnEnable and LateUpdate do nothing.
    m_ready = true;
    Apply();
}

void UISaveArea::OnEnable() {
    if (m_ready) Apply();
}

void UISaveArea::Update() {
    if (!_needUpdate) return;
    _needUpdate = false;
    Apply();
}

void UISaveArea::LateUpdate() {
    if (!m_ready) return;
    // The stored orientation starts as AutoRotation, which CurrentOrientation never returns, so a
    // refit keeps being requested until an Apply gets through.
    if (CurrentOrientation() != _currentScreenOrientation || !(Application::SafeArea() == _currentSafeAreaRect))
        _needUpdate = true;
}

void UISaveArea::Apply() {
    Canvas* canvas = _canvas.Get();
    RectTransform* panel = _safeAreaPanel.Get();
    if (!canvas || !panel) return;
    Rect safe = Application::SafeArea();
    ScreenOrientation orientation = CurrentOrientation();
    float width = static_cast<float>(Application::ScreenWidth());
    float left = safe.x;
    float right = safe.xMax();
    if (orientation == ScreenOrientation::Landscape && HorizontalDoubleSidesNotch) {
        // The larger inset is used on both sides: on a 2000 px wide screen with a safe area from
        // 100 to 1950, the insets are 100 and 50, so the panel runs from 100 to 1900.
        float m = std::max(left, width - right);
        if (m != 0.0f) {
            left = m;
            right = width - m;
        }
    }
    // The root canvas covers the screen; its size in pixels is its rectangle times its scale.
    Vec2 pixels = canvas->GetRectTransform() ? canvas->GetRectTransform()->Size() * canvas->ScaleFactor() : Vec2{};
    // Without a canvas rectangle, or with one of no size, the screen size takes over and keeps the
    // divisions below away from zero.
    if (pixels.x <= 0.0f || pixels.y <= 0.0f)
        pixels = {width, static_cast<float>(Application::ScreenHeight())};
    panel->SetAnchorMin({left / pixels.x, safe.y / pixels.y});
    panel->SetAnchorMax({right / pixels.x, safe.yMax() / pixels.y});
    // Stored only after a completed fit; the early return above leaves the old values, so
    // LateUpdate sees the difference again.
    _currentScreenOrientation = orientation;
    _currentSafeAreaRect = safe;
}

}  // namespace tp
