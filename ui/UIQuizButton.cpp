/*
 * Drives one answer button through a round. SetOnStart clears the marks and makes the button
 * invisible and inert, Show fades it in and only then accepts taps, and taps are passed on to
 * subscribers. Tint and marks are separate overlays that stay on until the next SetOnStart.
 */
#include "ui/UIQuizButton.h"

#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIQuizButton);
TP_ANIMATION_EVENT(UIQuizButton, OnClickButton);

void UIQuizButton::Fields(FieldReader& f) {
    f("imgIcon", imgIcon);
    f("imgTint", imgTint);
    f("imgCorrect", imgCorrect);
    f("imgWrong", imgWrong);
    f("OnInitialized", OnInitialized);
    f("_isActive", _isActive);
}

// Fills only the references that are still empty. The setup, show and hide methods call it too, so
// they work even if Awake has not run yet.
void UIQuizButton::LookUp() {
    if (!btnMain) btnMain.Reset(GetGameObject()->GetComponentInChildren<ui::Button>(true));
    if (!canvasGroup) canvasGroup.Reset(GetComponent<CanvasGroup>());
}

void UIQuizButton::Awake() {
    LookUp();
    m_anim.Reset(GetComponent<Animator>());
}

void UIQuizButton::OnClickButton() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    if (OnClickButtonAlter.HasSubscribers()) OnClickButtonAlter.Invoke(this);
}

void UIQuizButton::SetOnStart(const std::shared_ptr<Sprite>& icon) {
    LookUp();
    if (ui::Button* b = btnMain.Get()) b->SetInteractable(false);
    if (ui::Image* img = imgIcon.Get()) img->SetSprite(icon);
    for (ui::Image* mark : {imgTint.Get(), imgCorrect.Get(), imgWrong.Get()})
        if (mark) mark->GetGameObject()->SetActive(false);
    if (CanvasGroup* g = canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
    // Raised last, so that handlers find the button already reset.
    InvokeSceneEvent(OnInitialized);
}

void UIQuizButton::Show() {
    Log::Info("UI QUIZ BUTTON: Show!");
    LookUp();
    CanvasGroup* g = canvasGroup.Get();
    Ref<ui::Button> button = btnMain;
    // Holds a handle to the button, not this component, because the callback runs half a second
    // later. Without a CanvasGroup there is nothing to fade and it runs immediately.
    auto interactive = [button] {
        if (ui::Button* b = button.Get()) b->SetInteractable(true);
    };
    if (!g) {
        interactive();
        return;
    }
    Tweens::KillAll(g);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.5f).OnComplete(interactive);
}

// The immediate form sets alpha 0 and blocks taps at once; the other fades for 0.5 s and blocks
// them when the fade completes. Use Disable to block taps without waiting.
void UIQuizButton::Hide(bool immediate) {
    LookUp();
    CanvasGroup* g = canvasGroup.Get();
    if (immediate) {
        if (g) {
            Tweens::KillAll(g);
            g->SetAlpha(0.0f);
        }
        if (ui::Button* b = btnMain.Get()) b->SetInteractable(false);
        return;
    }
    Log::Info("UI QUIZ BUTTON: Hide!");
    Ref<ui::Button> button = btnMain;
    auto off = [button] {
        if (ui::Button* b = button.Get()) b->SetInteractable(false);
    };
    if (!g) {
        off();
        return;
    }
    Tweens::KillAll(g);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, 0.5f).OnComplete(off);
}

void UIQuizButton::SetTint() {
    if (ui::Image* t = imgTint.Get()) t->GetGameObject()->SetActive(true);
}

void UIQuizButton::Disable() {
    if (ui::Button* b = btnMain.Get()) b->SetInteractable(false);
    StopHint();
}

void UIQuizButton::ShowHint() { UIAnim::Play(m_anim.Get(), "hint"); }
void UIQuizButton::StopHint() { UIAnim::Play(m_anim.Get(), "idle"); }

// Stamps a mark onto the button: it shrinks from three times its size to normal while fading in
// over 0.15 s. Scale and alpha are reset on each call, so a repeated mark plays from the start.
void UIQuizButton::Mark(ui::Image* mark) {
    Log::Info("UI QUIZ BUTTON: Animate!");
    if (!mark) return;
    Transform* t = mark->GetTransform();
    // The scale tween belongs to the transform and the fade to the image, so both are cleared.
    Tweens::KillAll(t);
    Tweens::KillAll(mark);
    t->SetLocalScale({3.0f, 3.0f});
    Tweens::Scale(t, 1.0f, 0.15f);
    mark->SetAlpha(0.0f);
    Tweens::To(mark, [mark] { return mark->Alpha(); }, [mark](float a) { mark->SetAlpha(a); }, 1.0f, 0.15f);
    // Activated last, once scale and alpha hold their starting values, so the mark does not flash
    // at full size.
    mark->GetGameObject()->SetActive(true);
}

void UIQuizButton::SetCorrect() { Mark(imgCorrect.Get()); }
void UIQuizButton::SetWrong() { Mark(imgWrong.Get()); }

}  // namespace tp
