#include "ui/UIGenericButtons.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace tp {

TP_REGISTER_COMPONENT(UIClickButton);
TP_REGISTER_COMPONENT(CommonClickHandler);
TP_REGISTER_COMPONENT(UIButtonHome);
TP_REGISTER_COMPONENT(UIButtonUnknown);
TP_REGISTER_COMPONENT(UIButtonAnimator);
TP_ANIMATION_EVENT(UIButtonHome, OnClickHandler);
TP_ANIMATION_EVENT(UIButtonUnknown, OnClickButton);

// --- UIClickButton ---------------------------------------------------------------------------------

void UIClickButton::Fields(FieldReader& f) {
    f("spriteNormal", spriteNormal);
    f("spritePressed", spritePressed);
    f("imgMain", imgMain);
}

void UIClickButton::Start() {
    if (ui::Image* img = imgMain.Get()) img->SetSprite(spriteNormal);
}

void UIClickButton::OnPointerDown(PointerEventData&) {
    if (ui::Image* img = imgMain.Get()) img->SetSprite(spritePressed);
}

void UIClickButton::OnPointerUp(PointerEventData&) {
    if (ui::Image* img = imgMain.Get()) img->SetSprite(spriteNormal);
}

// --- CommonClickHandler ----------------------------------------------------------------------------

void CommonClickHandler::Fields(FieldReader& f) { f("onClick", onClick); }

void CommonClickHandler::OnPointerClick(PointerEventData&) { InvokeSceneEvent(onClick); }

// --- UIButtonHome ----------------------------------------------------------------------------------

void UIButtonHome::Fields(FieldReader& f) { f("_isActive", _isActive); }

void UIButtonHome::Awake() {
    if (!_isActive) GetGameObject()->SetActive(false);
}

void UIButtonHome::OnClickHandler() {
    if (GameManager* gm = GameManager::Instance()) gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
}

// --- UIButtonUnknown -------------------------------------------------------------------------------

void UIButtonUnknown::LookUp() {
    if (!btnMain) btnMain.Reset(GetComponent<ui::Button>());
    if (!canvasGroup) canvasGroup.Reset(GetComponent<CanvasGroup>());
}

void UIButtonUnknown::Start() {
    LookUp();
    if (ui::Button* b = btnMain.Get(); b && !m_listening) {
        b->onClick.AddListener(this, &UIButtonUnknown::OnClickButton);
        m_listening = true;
    }
}

void UIButtonUnknown::OnClickButton() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    if (OnClickButtonEvent.HasSubscribers()) OnClickButtonEvent.Invoke();
}

void UIButtonUnknown::Show() {
    LookUp();
    ui::Button* b = btnMain.Get();
    CanvasGroup* g = canvasGroup.Get();
    if (b) b->SetInteractable(false);
    if (!g) return;
    Tweens::KillAll(g);
    auto alpha = [g] { return g->Alpha(); };
    auto setAlpha = [g](float a) { g->SetAlpha(a); };
    Tweens::To(g, alpha, setAlpha, 0.0f, 0.0f);
    Ref<ui::Button> button = btnMain;
    Tweens::To(g, alpha, setAlpha, 1.0f, 0.5f).OnComplete([button] {
        if (ui::Button* bb = button.Get()) bb->SetInteractable(true);
    });
}

void UIButtonUnknown::Hide() {
    LookUp();
    if (CanvasGroup* g = canvasGroup.Get()) {
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
    if (ui::Button* b = btnMain.Get()) b->SetInteractable(false);
}

// --- UIButtonAnimator ------------------------------------------------------------------------------

void UIButtonAnimator::Start() {
    m_nextTime = 0.0f;
    m_isAnimating = false;
    m_started = false;
    m_rect.Reset(GetTransform());
}

void UIButtonAnimator::StartAnimation() {
    if (m_started) return;
    m_started = true;
    m_isAnimating = false;
    m_gap = Random::Range(2.0f, 3.0f);
    m_nextTime = static_cast<float>(Time::GameTime()) + m_gap;
}

void UIButtonAnimator::Update() {
    if (m_started && !m_isAnimating && Time::GameTime() >= m_nextTime) Wobble();
}

void UIButtonAnimator::Wobble() {
    Transform* t = m_rect.Get();
    if (!t) t = GetTransform();
    m_isAnimating = true;
    Tweens::KillAll(t, false);
    Ref<Transform> rect(t);
    Tweens::Scale(t, 1.05f, 0.5f).OnComplete([rect] {
        if (Transform* r = rect.Get()) Tweens::Scale(r, 1.0f, 0.5f);
    });
    Ref<UIButtonAnimator> self(this);
    Tweens::PunchRotation(t, Random::Range(-25.0f, 25.0f), 2.0f, 3, 1.0f).OnComplete([self] {
        if (UIButtonAnimator* me = self.Get()) me->GetNextTime();
    });
}

void UIButtonAnimator::GetNextTime() {
    m_isAnimating = false;
    m_gap = Random::Range(2.0f, 3.0f);
    m_nextTime = static_cast<float>(Time::GameTime()) + m_gap;
}

void UIButtonAnimator::StopAnimation() {
    m_isAnimating = false;
    m_started = false;
    Transform* t = m_rect.Get();
    Tweens::KillAll(t ? t : GetTransform(), true);
}

}  // namespace tp
