#include "ui/UIGenericButtons.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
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

}  // namespace tp
