/*
 * Runs the scissors level's panel: the progress indicator, the picture buttons and the device
 * group. A change of _progressValue goes through OnProgressChanged to UIProgressCutter, which
 * writes the text at once and lets the fill catch up in Update. Show and ShowFinalAnimation
 * subscribe to the event catcher beside the buttons' animator and then play a clip;
 * OnCompleteAnimation ends that subscription and passes the news on. Show only resets the
 * indicator, which becomes visible with StartScissors. Empty references are skipped.
 */
#include "minigames/scissors/UIPanelLevelScissors.h"

#include <algorithm>
#include <cmath>

#include "core/utils/SceneBehaviours.h"
#include "core/utils/Timers.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIProgressCutter);
TP_REGISTER_COMPONENT(UIPanelLevelScissors);

namespace {
Tween FadeGroup(CanvasGroup* g, float to, float seconds) {
    // The group is also the tween's target, which is how Tweens::KillAll(g) finds and ends a
    // running fade.
    return Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}
}  // namespace

// --- Progress ---------------------------------------------------------------------------------------

void UIProgressCutter::Fields(FieldReader& f) {
    f("imgFill", imgFill);
    f("txtValue", txtValue);
    f("m_speed", m_speed);
}

void UIProgressCutter::Awake() {
    m_canvasGroup = GetComponent<CanvasGroup>();
    if (CanvasGroup* g = m_canvasGroup.Get()) g->SetAlpha(0.0f);
}

void UIProgressCutter::Update() {
    if (!m_shown) return;
    ui::Image* fill = imgFill.Get();
    // The fill rises by at most m_speed a second and stops at the target; a target below it
    // changes nothing.
    if (fill && m_currentValue > fill->FillAmount())
        fill->SetFillAmount(std::min(m_currentValue, fill->FillAmount() + m_speed * Time::DeltaTime()));
}

void UIProgressCutter::Setup() {
    if (ui::Image* fill = imgFill.Get()) fill->SetFillAmount(0.0f);
    if (ui::Text* t = txtValue.Get()) t->SetText("0%");
}

void UIProgressCutter::SetValue(float val) {
    // Only the upper end is limited. The text is rounded to whole percent, so 0.256 becomes 26%.
    m_currentValue = std::min(val, 1.0f);
    if (ui::Text* t = txtValue.Get())
        t->SetText(std::to_string(static_cast<int>(std::round(m_currentValue * 100.0f))) + "%");
}

void UIProgressCutter::Show() {
    // A repeated call must not restart the fade from zero.
    if (m_shown) return;
    m_shown = true;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
        FadeGroup(g, 1.0f, 1.0f);
    }
}

void UIProgressCutter::Hide() {
    if (!m_shown) return;
    m_shown = false;
    if (CanvasGroup* g = m_canvasGroup.Get()) {
        // A fade still running from Show would go on raising the alpha after it was set to 0.
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
}

// --- Panel ------------------------------------------------------------------------------------------

void UIPanelLevelScissors::Fields(FieldReader& f) {
    f("container", container);
    f("device", device);
    f("progressUI", progressUI);
    f("buttonsAnimator", buttonsAnimator);
    f("buttons", buttons);
    f("_idleTimer", _idleTimer);
}

void UIPanelLevelScissors::Awake() {
    // The catcher is expected on the animator's own object; without it no clip end is reported.
    if (Animator* a = buttonsAnimator.Get()) m_eventCatcher = a->GetComponent<AnimatorEventCatcher>();
    _progressValue.OnValueChanged.Add(this, &UIPanelLevelScissors::OnProgressChanged);
    HideUnknownButtons();
    HideDevice();
}

void UIPanelLevelScissors::OnDestroy() {
    if (AnimatorEventCatcher* c = m_eventCatcher.Get(); c && m_listening)
        c->OnCompleteAnimationEvent.Remove(this, &UIPanelLevelScissors::OnCompleteAnimation);
}

void UIPanelLevelScissors::OnProgressChanged(float v) {
    if (UIProgressCutter* p = progressUI.Get()) p->SetValue(v);
}

void UIPanelLevelScissors::ListenClipEnd() {
    if (AnimatorEventCatcher* c = m_eventCatcher.Get()) {
        c->OnCompleteAnimationEvent.Add(this, &UIPanelLevelScissors::OnCompleteAnimation);
        m_listening = true;
    }
}

void UIPanelLevelScissors::OnCompleteAnimation(const std::string&) {
    // Unsubscribed before the event is passed on, so that a subscriber may call
    // ShowFinalAnimation, whose new subscription then stays in place.
    if (AnimatorEventCatcher* c = m_eventCatcher.Get())
        c->OnCompleteAnimationEvent.Remove(this, &UIPanelLevelScissors::OnCompleteAnimation);
    m_listening = false;
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke();
}

void UIPanelLevelScissors::Show() {
    if (GameObject* c = container.Get()) c->SetActive(true);
    if (UIProgressCutter* p = progressUI.Get()) p->Setup();
    // Subscribed before the clip starts, so that its end cannot be missed.
    ListenClipEnd();
    ShowUnknownButtons();
}

void UIPanelLevelScissors::Hide() {
    if (GameObject* c = container.Get()) c->SetActive(false);
    if (UIProgressCutter* p = progressUI.Get()) p->Hide();
}

void UIPanelLevelScissors::HideUnknownButtons() {
    if (Animator* a = buttonsAnimator.Get()) a->Play("hide");
}

void UIPanelLevelScissors::ShowUnknownButtons() {
    if (Animator* a = buttonsAnimator.Get()) a->Play("show");
}

void UIPanelLevelScissors::HideDevice() {
    if (CanvasGroup* g = device.Get()) {
        g->SetAlpha(0.0f);
        g->GetGameObject()->SetActive(false);
    }
}

void UIPanelLevelScissors::ShowDevice() {
    if (CanvasGroup* g = device.Get()) {
        // Set to 0 before the object is activated, so that it does not flash at an old alpha
        // before the one-second fade.
        g->SetAlpha(0.0f);
        g->GetGameObject()->SetActive(true);
        FadeGroup(g, 1.0f, 1.0f);
    }
}

void UIPanelLevelScissors::StartScissors() {
    if (IdleTimer* t = _idleTimer.Get()) t->Continue();
    if (UIProgressCutter* p = progressUI.Get()) p->Show();
}

void UIPanelLevelScissors::ShowFinalAnimation(const std::vector<std::shared_ptr<Sprite>>& pictures) {
    // Surplus pictures are ignored, and surplus buttons keep the sprite they had.
    size_t n = std::min(pictures.size(), buttons.size());
    for (size_t i = 0; i < n; ++i)
        if (ui::Image* img = buttons[i].Get()) img->SetSprite(pictures[i]);
    if (UIProgressCutter* p = progressUI.Get()) p->Hide();
    ListenClipEnd();
    if (Animator* a = buttonsAnimator.Get()) a->Play("final");
}

void UIPanelLevelScissors::HideProgress() {
    if (UIProgressCutter* p = progressUI.Get()) p->Hide();
}

}  // namespace tp
