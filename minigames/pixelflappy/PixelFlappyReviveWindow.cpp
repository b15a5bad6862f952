/*
 * Runs a timed offer that ends in one of two callbacks. Open stores both, shows the window, starts
 * the countdown sequence and turns the run's taps off. A click or the end of the sequence then
 * runs its callback and goes through Close, which hides the window, kills the sequence and turns
 * the taps on again.
 */
#include "minigames/pixelflappy/PixelFlappyReviveWindow.h"

#include "minigames/pixelflappy/UIMenuPixelFlappy.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace tp {

TP_REGISTER_COMPONENT(PixelFlappyReviveWindow);

void PixelFlappyReviveWindow::Fields(FieldReader& f) {
    f("_window", _window);
    f("_reviveDuration", _reviveDuration);
    f("_image", _image);
    f("_scaledObject", _scaledObject);
    f("_button", _button);
    f("_menu", _menu);
}

// m_hooked is set only once a button was found, so repeated calls add no second listener.
void PixelFlappyReviveWindow::Init() {
    if (m_hooked) return;
    if (ui::Button* b = _button.Get()) {
        b->onClick.AddListener(this, &PixelFlappyReviveWindow::OnButtonClick);
        m_hooked = true;
    }
}

bool PixelFlappyReviveWindow::IsOpen() const {
    GameObject* w = _window.Get();
    return w && w->ActiveSelf();
}

void PixelFlappyReviveWindow::Open(std::function<void()> clickAction, std::function<void()> timerAction) {
    _clickAction = std::move(clickAction);
    _timerAction = std::move(timerAction);
    if (GameObject* w = _window.Get()) w->SetActive(true);
    StartReviveAnimation([this] { CancelRevive(); });
    if (UIMenuPixelFlappy* m = _menu.Get()) m->DisableTapButton();
}

void PixelFlappyReviveWindow::StartReviveAnimation(std::function<void()> onComplete) {
    _sequence.Kill();
    ui::Image* dial = _image.Get();
    Transform* pulse = _scaledObject.Get();
    if (dial) dial->SetFillAmount(0.0f);
    // The pulse below multiplies the current scale, so a size left over from an interrupted pulse
    // has to be reset first.
    if (pulse) pulse->SetLocalScale({1.0f, 1.0f});
    Sequence seq = Tweens::NewSequence();
    seq.SetTarget(this);
    // The start value is a constant 1, so the fill runs from 1 to 0 whatever the dial shows now:
    // 0.5 after 2.5 of 5 seconds. Without a dial an equal interval keeps the length of the offer.
    if (dial)
        seq.Append(Tweens::To(dial, [] { return 1.0f; }, [dial](float v) { dial->SetFillAmount(v); }, 0.0f, _reviveDuration)
                       .SetEase(Ease::Linear));
    else
        seq.AppendInterval(_reviveDuration);
    if (pulse)
        // An even number of swings: the pulse ends at the normal scale with the countdown.
        seq.Join(Tweens::Scale(pulse, pulse->LocalScale() * SCALE_K, _reviveDuration / SCALE_COUNT)
                     .SetLoops(SCALE_COUNT, LoopType::Yoyo));
    seq.OnComplete(std::move(onComplete));
    _sequence = seq;
}

void PixelFlappyReviveWindow::OnButtonClick() {
    if (!IsOpen()) return;
    // A copy is called, so the function stays alive even if the call replaces the member.
    auto action = _clickAction;
    if (action) action();
    Close();
}

void PixelFlappyReviveWindow::CancelRevive() {
    auto action = _timerAction;
    if (action) action();
    Close();
}

void PixelFlappyReviveWindow::Close() {
    if (GameObject* w = _window.Get()) w->SetActive(false);
    _sequence.Kill();
    if (UIMenuPixelFlappy* m = _menu.Get()) m->EnableTapButton();
}

}  // namespace tp
