#pragma once
/// The modal dialogs of the interface: the exit question, the no-internet notice with a retry, the
/// rate-me dialog with five stars, the feedback thank-you after a low rating, and the user-consent
/// dialog. Each shows and hides by its animator ("show", "hide", "idle") and hides itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "ui/UIMenuBase.h"

namespace tp {

class Animator;
class ImageFade;
class Sprite;
namespace ui {
class Button;
class Image;
}  // namespace ui

class UIDialogExit : public UIMenuBase {
public:
    Ref<ui::Button> btnOk;
    Ref<ui::Button> btnCancel;

    void Show();
    void Hide(bool immediate);
    void OnBackButtonPressed() override;
    void OnCompleteAnimation() override { m_inAnimation = false; }
    bool InAnimation() const { return m_inAnimation; }

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Ref<Animator> m_anim;
    bool m_inAnimation = false;
};

class UIDialogNoInternet : public UIMenuBase {
public:
    Ref<ui::Button> btnTryAgain;
    Ref<ui::Button> btnClose;
    /// The callback of `Show`, raised once when the dialog hides.
    std::function<void()> OnCloseDialogEvent;

    void Show(std::function<void()> callback);
    void Hide(bool immediate);
    void OnCompleteAnimation() override { m_inAnimation = false; }
    void OnClickClose();
    void OnClickTryAgain();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Task CloseButtonSequence();
    Task TryAgainSequence();
    void SetButtons(bool on);
    Ref<Animator> m_anim;
    Ref<ui::Image> m_imgClose;
    bool m_inAnimation = false;
};

class UIDialogRateMe : public UIMenuBase {
public:
    std::shared_ptr<Sprite> spriteInactive;
    std::shared_ptr<Sprite> spriteActive;
    Ref<ui::Button> btnClose;
    Ref<ui::Button> btnRateUs;
    std::vector<Ref<ui::Button>> btns;

    void Show(std::function<void()> callback);
    void Hide(bool immediate);
    void OnBackButtonPressed() override { OnClickClose(); }
    void OnClickStar(int stars);
    void OnClickRateUs();
    void OnClickClose();
    int Stars() const { return m_stars; }

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Task CloseButtonSequence();
    /// Runs the callback at most once per showing.
    void Complete();
    Ref<Animator> m_anim;
    std::function<void()> m_callback;
    int m_stars = 0;
    Ref<ImageFade> m_faderClose;
};

class UIDialogRateMeFeedback : public Component {
public:
    Ref<ui::Button> btnOk;

    void Show(std::function<void()> callback);
    void Hide(bool immediate);
    void OnClickOk();

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Ref<Animator> m_anim;
    std::function<void()> m_callback;
};

class UIDialogUserConsent : public UIMenuBase {
public:
    std::string urlPrivacyPolicy;
    std::string urlTermsOfUse;
    Ref<ui::Button> btnAcceptMain;
    Ref<ui::Button> btnPrivacyPolicy;
    Ref<ui::Button> btnTermsOfUse;

    void Show();
    void Hide(bool immediate);
    void OnCompleteAnimation() override { m_inAnimation = false; }

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Ref<Animator> m_anim;
    bool m_inAnimation = false;
};

}  // namespace tp
