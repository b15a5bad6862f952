#pragma once
/// The pieces of the chat screen: an answer button, a message bubble, the title banner and the
/// typing indicator.
#include <functional>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class Animator;
class AnimatorEventCatcher;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIDialogChoiceButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class eColorType { Normal = 0, Red = 1, Green = 2 };

    /// Logs "Set Choice: id: <i>, name: <object>"; the callback answers one click.
    void SetChoice(int idx, const std::string& text, std::function<void(int)> callback, eColorType colorType);
    /// Index 0, no text, no callback.
    void Clear();
    void Disable();
    void StartAnimator();
    void StopAnimator();

    int Index() const { return m_idx; }
    eColorType ColorType() const { return m_colorType; }
    std::string Text() const;
    /// The normal and pressed sprite paths of a colour type.
    static const char* NormalSprite(eColorType t);
    static const char* PressedSprite(eColorType t);

    void Awake() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    void OnClick();
    void SetColor(eColorType t);
    void EnsureParts();

    Ref<ui::Button> m_btn;
    Ref<ui::Text> m_choice;
    int m_idx = 0;
    std::function<void(int)> m_callback;
    eColorType m_colorType = eColorType::Normal;
    std::shared_ptr<Sprite> m_normal, m_pressed;
};

class UIDialogElement : public Component {
public:
    Ref<ui::Text> txtMessage;
    Ref<ui::Image> imgAvatar;
    void SetMessage(const std::string& text);
    void SetIcon(std::shared_ptr<Sprite> sprite);
    std::string Message() const;
    void Fields(FieldReader& f) override;
};

class UIDialogPanelTitle : public Component {
public:
    /// A clip of the banner ended (its name).
    Event<const std::string&> OnCompleteAnimationEvent;
    Ref<ui::Text> txtTitle;
    void ShowTitle(const std::string& text);
    void Hide();
    /// The animation event at the end of the banner's clips.
    void OnCompleteAnimation();
    void Fields(FieldReader& f) override;

private:
    Animator* Anim();
    Ref<Animator> m_anim;
};

class UITypeAnimator : public Component {
public:
    void PlayTyping();
    void PlayIdle();
    /// The state now playing ("typing", "idle" or "").
    std::string State() const;
    void Awake() override;

private:
    Ref<Animator> m_anim;
};

}  // namespace tp
