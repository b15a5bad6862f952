#pragma once
/// One answer button of the in-level panel: shows an answer's picture, fades in and out, shows the
/// player's choice tinted and then marked right or wrong, and can pulse a hint.
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "ui/SceneEvent.h"

namespace tp {

class Animator;
class CanvasGroup;
class Sprite;
namespace ui {
class Button;
class Image;
}  // namespace ui

class UIQuizButton : public Component {
public:
    Ref<ui::Image> imgIcon;
    Ref<ui::Image> imgTint;
    Ref<ui::Image> imgCorrect;
    Ref<ui::Image> imgWrong;
    /// Raised when the button is set up for a level.
    SceneEvent OnInitialized;
    /// A tap (sender: the button).
    Event<UIQuizButton*> OnClickButtonAlter;

    /// Whether the panel shows this button (true by default).
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool v) { _isActive = v; }

    /// Bound to the button control's click in the scene.
    void OnClickButton();
    void SetOnStart(const std::shared_ptr<Sprite>& icon);
    void Show();
    void Hide(bool immediate);
    void SetTint();
    void Disable();
    void ShowHint();
    void StopHint();
    void SetCorrect();
    void SetWrong();

    ui::Button* Control() const { return btnMain.Get(); }
    CanvasGroup* Group() const { return canvasGroup.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    void LookUp();
    void Mark(ui::Image* mark);
    Ref<ui::Button> btnMain;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> m_anim;
    bool _isActive = true;
};

}  // namespace tp
