/*
 * Shows answers, messages, a title and a typing indicator for a conversation that is driven from
 * outside. An answer button is loaded with a text, a colour and a callback for a turn, swaps its
 * picture while pressed, and hands its index to the callback on a click. The banner and the
 * indicator play named animator clips, and the banner passes the end of a clip on to its
 * subscribers. Parts are found lazily or bound by the template, and a missing one makes a call do
 * nothing or give an empty text.
 */
#include "minigames/chatmaster/DialogWidgets.h"

#include "core/PrefabManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIButtonAnimator.h"

namespace tp {

// Templates name components by these type names, so an unregistered one could not be created from
// a template.
TP_REGISTER_COMPONENT(UIDialogChoiceButton);
TP_REGISTER_COMPONENT(UIDialogElement);
TP_REGISTER_COMPONENT(UIDialogPanelTitle);
TP_REGISTER_COMPONENT(UITypeAnimator);
// Lets a clip call this method by name; without it the banner's subscribers would not hear that a
// clip has ended.
TP_ANIMATION_EVENT(UIDialogPanelTitle, OnCompleteAnimation);

// --- Answer button ----------------------------------------------------------------------------------

const char* UIDialogChoiceButton::NormalSprite(eColorType t) {
    switch (t) {
        case eColorType::Red: return "sprites/btn_chat_tutor_red_off";
        case eColorType::Green: return "sprites/btn_chat_tutor_green_off";
        // Normal leaves the switch for the return below, which also serves a value outside the
        // enum.
        case eColorType::Normal: break;
    }
    return "sprites/btn_chat_off";
}

const char* UIDialogChoiceButton::PressedSprite(eColorType t) {
    switch (t) {
        case eColorType::Red: return "sprites/btn_chat_tutor_red_on";
        case eColorType::Green: return "sprites/btn_chat_tutor_green_on";
        case eColorType::Normal: break;
    }
    return "sprites/btn_chat_on";
}

void UIDialogChoiceButton::Awake() { EnsureParts(); }

// Runs from Awake, SetChoice and Clear, whichever comes first, and searches only while a reference
// is empty, so repeated calls cost little.
void UIDialogChoiceButton::EnsureParts() {
    // The buttons wait inactive until a player's turn: they are set up before their first frame.
    if (!m_btn) m_btn = GetComponentInChildren<ui::Button>(true);
    if (!m_choice) m_choice = GetComponentInChildren<ui::Text>(true);
}

std::string UIDialogChoiceButton::Text() const {
    ui::Text* t = m_choice.Get();
    return t ? t->GetText() : std::string();
}

void UIDialogChoiceButton::SetChoice(int idx, const std::string& text, std::function<void(int)> callback,
                                     eColorType colorType) {
    Log::Info("Set Choice: id: " + std::to_string(idx) + ", name: " + GetGameObject()->Name());
    EnsureParts();
    m_idx = idx;
    m_callback = std::move(callback);
    if (ui::Text* t = m_choice.Get()) t->SetText(text);
    if (ui::Button* b = m_btn.Get()) {
        // The button is loaded again on each turn; without clearing, listeners would pile up. This
        // also drops listeners that others added to the same button.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, &UIDialogChoiceButton::OnClick);
    }
    SetColor(colorType);
}

// Remembers both pictures for the pointer handlers and shows the normal one. It needs the button
// reference, so SetChoice finds the parts first. Without a prefab manager both sprites are null,
// and a press then leaves the picture alone.
void UIDialogChoiceButton::SetColor(eColorType t) {
    m_colorType = t;
    PrefabManager* pm = PrefabManager::Instance();
    m_normal = pm ? pm->GetSprite(NormalSprite(t)) : nullptr;
    m_pressed = pm ? pm->GetSprite(PressedSprite(t)) : nullptr;
    ui::Button* b = m_btn.Get();
    if (auto* img = b ? dynamic_cast<ui::Image*>(b->TargetGraphic()) : nullptr) img->SetSprite(m_normal);
}

void UIDialogChoiceButton::OnPointerDown(PointerEventData&) {
    ui::Button* b = m_btn.Get();
    auto* img = b ? dynamic_cast<ui::Image*>(b->TargetGraphic()) : nullptr;
    // A button that can't be used must not look pressed.
    if (img && m_pressed && b->IsInteractable()) img->SetSprite(m_pressed);
}

// Restores the normal picture without asking whether the button is interactable, so one disabled
// between press and release doesn't stay pressed.
void UIDialogChoiceButton::OnPointerUp(PointerEventData&) {
    ui::Button* b = m_btn.Get();
    if (auto* img = b ? dynamic_cast<ui::Image*>(b->TargetGraphic()) : nullptr) img->SetSprite(m_normal);
}

void UIDialogChoiceButton::OnClick() {
    if (!m_callback) return;
    // A button answers one click: the callback goes before it runs.
    auto callback = std::move(m_callback);
    // A moved-from function has no guaranteed state, so it is emptied explicitly. Doing this
    // before the call also means that a callback which loads this same button for a new turn keeps
    // its new callback.
    m_callback = nullptr;
    callback(m_idx);
}

// The listener, colour and sprites stay; a click after this finds no callback and ends there.
void UIDialogChoiceButton::Clear() {
    EnsureParts();
    m_idx = 0;
    m_callback = nullptr;
    if (ui::Text* t = m_choice.Get()) t->SetText("");
}

// Nothing in this class switches the button back on; SetChoice leaves the flag as it is.
void UIDialogChoiceButton::Disable() {
    if (ui::Button* b = m_btn.Get()) b->SetInteractable(false);
}

void UIDialogChoiceButton::StartAnimator() {
    if (auto* a = GetComponent<UIButtonAnimator>()) a->StartAnimation();
}

void UIDialogChoiceButton::StopAnimator() {
    if (auto* a = GetComponent<UIButtonAnimator>()) a->StopAnimation();
}

// --- Bubble -----------------------------------------------------------------------------------------

void UIDialogElement::Fields(FieldReader& f) {
    f("txtMessage", txtMessage);
    f("imgAvatar", imgAvatar);
}

void UIDialogElement::SetMessage(const std::string& text) {
    if (ui::Text* t = txtMessage.Get()) t->SetText(text);
}

std::string UIDialogElement::Message() const {
    ui::Text* t = txtMessage.Get();
    return t ? t->GetText() : std::string();
}

void UIDialogElement::SetIcon(std::shared_ptr<Sprite> sprite) {
    // A null sprite keeps the picture already there.
    if (ui::Image* i = imgAvatar.Get(); i && sprite) i->SetSprite(std::move(sprite));
}

// --- Title ------------------------------------------------------------------------------------------

void UIDialogPanelTitle::Fields(FieldReader& f) { f("txtTitle", txtTitle); }

// Found on first use and not in Awake, so a title can be shown before the banner has woken.
Animator* UIDialogPanelTitle::Anim() {
    if (!m_anim) m_anim = GetComponent<Animator>();
    return m_anim.Get();
}

void UIDialogPanelTitle::ShowTitle(const std::string& text) {
    if (ui::Text* t = txtTitle.Get()) t->SetText(text);
    if (Animator* a = Anim()) a->Play("show");
}

void UIDialogPanelTitle::Hide() {
    if (Animator* a = Anim()) a->Play("idle");
}

void UIDialogPanelTitle::OnCompleteAnimation() {
    Animator* a = Anim();
    // The name is read from layer 0 when the event fires, so after ShowTitle subscribers get
    // "show"; without an animator they get an empty name.
    std::string clip = a ? a->CurrentStateName(0) : std::string();
    if (OnCompleteAnimationEvent.HasSubscribers()) OnCompleteAnimationEvent.Invoke(clip);
}

// --- Typing -----------------------------------------------------------------------------------------

void UITypeAnimator::Awake() { m_anim = GetComponent<Animator>(); }

// The animator is set in Awake, so a call before that does nothing.
void UITypeAnimator::PlayTyping() {
    if (Animator* a = m_anim.Get()) a->Play("typing");
}

void UITypeAnimator::PlayIdle() {
    if (Animator* a = m_anim.Get()) a->Play("idle");
}

std::string UITypeAnimator::State() const {
    Animator* a = m_anim.Get();
    return a ? a->CurrentStateName(0) : std::string();
}

}  // namespace tp
