#include "ui/UIDialogs.h"

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Selectable.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIDialogExit);
TP_REGISTER_COMPONENT(UIDialogRateMe);
TP_REGISTER_COMPONENT(UIDialogRateMeFeedback);
TP_REGISTER_COMPONENT(UIDialogNoInternet);
TP_REGISTER_COMPONENT(UIDialogUserConsent);

void UIDialogLeastForm::Fields(FieldReader& f) { f("btnClose", btnClose); }

void UIDialogLeastForm::Awake() {
    UIMenuBase::Awake();
    if (ui::Button* b = btnClose.Get())
        b->onClick.AddListener([self = Ref<UIDialogLeastForm>(this)] {
            if (UIDialogLeastForm* d = self.Get()) {
                Haptics::Light();
                if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
                d->Close();
            }
        });
}

void UIDialogLeastForm::Open(std::function<void()> callback) {
    m_callback = std::move(callback);
    UIAnim::Play(this, "show");
}

void UIDialogLeastForm::Hide(bool immediate) { UIAnim::Play(this, immediate ? "idle" : "hide"); }

void UIDialogLeastForm::Close() {
    Hide(false);
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
}

void UIDialogExit::Fields(FieldReader& f) {
    UIDialogLeastForm::Fields(f);
    f("btnExit", btnExit);
}

void UIDialogExit::Awake() {
    UIDialogLeastForm::Awake();
    if (ui::Button* b = btnExit.Get())
        b->onClick.AddListener([] {
            Haptics::Light();
            Application::Quit();
        });
}

void UIDialogRateMe::Show(std::function<void()> callback) {
    if (AdsManager* ads = AdsManager::Instance()) ads->AfterRateUsDialog = true;
    Open(std::move(callback));
}

}  // namespace tp
