/*
 * Runs five dialogs: exit, no internet, rate me, feedback and user consent. In each, Awake wires
 * the buttons and hides the dialog at once, Show plays the "show" state and Hide plays "hide", or
 * "idle" when immediate. Three of them take a callback in Show and clear it before running it, so
 * it runs at most once per showing. A low rating hands its callback on to the feedback dialog.
 * Close buttons that must wait are opened by coroutines, which Hide stops.
 */
#include "ui/UIDialogs.h"

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/utils/UIBehaviours.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIDialogExit);
TP_REGISTER_COMPONENT(UIDialogRateMe);
TP_REGISTER_COMPONENT(UIDialogRateMeFeedback);
TP_REGISTER_COMPONENT(UIDialogNoInternet);
TP_REGISTER_COMPONENT(UIDialogUserConsent);

namespace {
void Click() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
void SetInteractable(const Ref<ui::Button>& b, bool on) {
    if (ui::Button* button = b.Get()) button->SetInteractable(on);
}
// Without a cached animator it goes by the owner, where UIAnim::Play looks again and logs a
// warning if there is none.
void Play(Animator* a, bool immediate, Component* owner) {
    if (a)
        UIAnim::Play(a, immediate ? "idle" : "hide");
    else
        UIAnim::Play(owner, immediate ? "idle" : "hide");
}
}  // namespace

// --- Exit --------------------------------------------------------------------------------------------

void UIDialogExit::Fields(FieldReader& f) {
    f("btnOk", btnOk);
    f("btnCancel", btnCancel);
}

void UIDialogExit::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnOk.Get())
        b->onClick.AddListener([] {
            Click();
            Application::Quit();
        });
    if (ui::Button* b = btnCancel.Get())
        b->onClick.AddListener([self = Ref<UIDialogExit>(this)] {
            Click();
            if (UIDialogExit* me = self.Get()) me->Hide(false);
        });
    Hide(true);
}

void UIDialogExit::Show() {
    m_inAnimation = true;
    UIAnim::Play(m_anim.Get(), "show");
}

void UIDialogExit::Hide(bool immediate) {
    StopAllCoroutines();
    m_inAnimation = true;
    Play(m_anim.Get(), immediate, this);
}

// Show and Hide both raise the flag, so a press during their animations is ignored.
void UIDialogExit::OnBackButtonPressed() {
    if (!m_inAnimation) Hide(false);
}

// --- No internet -------------------------------------------------------------------------------------

void UIDialogNoInternet::Fields(FieldReader& f) {
    f("btnTryAgain", btnTryAgain);
    f("btnClose", btnClose);
}

void UIDialogNoInternet::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnClose.Get()) {
        m_imgClose.Reset(b->GetComponent<ui::Image>());
        b->onClick.AddListener(this, &UIDialogNoInternet::OnClickClose);
    }
    if (ui::Button* b = btnTryAgain.Get()) b->onClick.AddListener(this, &UIDialogNoInternet::OnClickTryAgain);
    Hide(true);
}

void UIDialogNoInternet::OnDestroy() {
    // Clears the buttons' whole listener lists, including any added from elsewhere.
    if (ui::Button* b = btnClose.Get()) b->onClick.RemoveAllListeners();
    if (ui::Button* b = btnTryAgain.Get()) b->onClick.RemoveAllListeners();
}

void UIDialogNoInternet::Show(std::function<void()> callback) {
    OnCloseDialogEvent = std::move(callback);
    Haptics::Light();
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    SetInteractable(btnTryAgain, true);
    // Close stays locked until CloseButtonSequence opens it; trying again is possible at once.
    SetInteractable(btnClose, false);
    // A second Show restarts the wait instead of running two side by side.
    StopAllCoroutines();
    StartCoroutine(CloseButtonSequence());
    m_inAnimation = true;
    UIAnim::Play(m_anim.Get(), "show");
}

Task UIDialogNoInternet::CloseButtonSequence() {
    ui::Image* img = m_imgClose.Get();
    if (img) img->SetAlpha(0.0f);
    co_await WaitForSeconds(3.0);
    // Fetched again, as the image may have been destroyed during the 3 s wait.
    img = m_imgClose.Get();
    if (!img) {
        SetInteractable(btnClose, true);
        co_return;
    }
    Ref<UIDialogNoInternet> self(this);
    // With an image the button opens when the fade ends, 3 + 0.5 = 3.5 s after Show; without one,
    // at 3 s.
    Tweens::To(img, [img] { return img->Alpha(); }, [img](float a) { img->SetAlpha(a); }, 1.0f, 0.5f)
        .SetTarget(img)
        .OnComplete([self] {
            if (UIDialogNoInternet* me = self.Get()) SetInteractable(me->btnClose, true);
        });
}

// Runs the stored callback before the animation starts, whether the user closed the dialog or
// TryAgainSequence found a connection.
void UIDialogNoInternet::Hide(bool immediate) {
    m_inAnimation = true;
    SetInteractable(btnClose, false);
    // The end of this fade would unlock the close button of a hidden dialog.
    if (ui::Image* img = m_imgClose.Get()) Tweens::KillAll(img);
    StopAllCoroutines();
    // Taken out before the call, so a callback that calls Show again keeps its new one, and a
    // second Hide finds nothing to run.
    auto callback = std::move(OnCloseDialogEvent);
    OnCloseDialogEvent = nullptr;
    if (callback) callback();
    Play(m_anim.Get(), immediate, this);
}

void UIDialogNoInternet::OnClickClose() {
    Click();
    Hide(false);
}

void UIDialogNoInternet::OnClickTryAgain() {
    Click();
    StopAllCoroutines();
    StartCoroutine(TryAgainSequence());
}

void UIDialogNoInternet::SetButtons(bool on) {
    SetInteractable(btnTryAgain, on);
    SetInteractable(btnClose, on);
}

// Looks for a connection once a frame for up to 3 s with both buttons locked. Success hides the
// dialog, which runs the callback; otherwise both buttons open for another go.
Task UIDialogNoInternet::TryAgainSequence() {
    SetButtons(false);
    Log::Info("DIALOG NO INTERNET: Try Again Start!");
    double start = Time::GameTime();
    while (Time::GameTime() - start < 3.0) {
        co_await WaitForEndOfFrame();
        AdsManager* ads = AdsManager::Instance();
        // Without an ads manager the platform's own reachability answers.
        bool online = ads ? ads->InternetAvailable()
                          : Application::InternetReachability() != NetworkReachability::NotReachable;
        if (online) {
            Log::Info("DIALOG NO INTERNET: Internet available!");
            // Hide stops all coroutines of this dialog, this one included, so nothing but the
            // return may follow.
            Hide(false);
            co_return;
        }
        co_await NextFrame();
    }
    Log::Info("DIALOG NO INTERNET: Enable buttons!");
    SetButtons(true);
}

// --- Rate me -----------------------------------------------------------------------------------------

void UIDialogRateMe::Fields(FieldReader& f) {
    f("spriteInactive", spriteInactive);
    f("spriteActive", spriteActive);
    f("btnClose", btnClose);
    f("btnRateUs", btnRateUs);
    f("btns", btns);
}

void UIDialogRateMe::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    // The button's index gives its rating: the first is 1 star. The number is copied into the
    // listener, since i changes as the loop goes on.
    for (size_t i = 0; i < btns.size(); ++i)
        if (ui::Button* b = btns[i].Get())
            b->onClick.AddListener([self = Ref<UIDialogRateMe>(this), stars = static_cast<int>(i) + 1] {
                if (UIDialogRateMe* me = self.Get()) me->OnClickStar(stars);
            });
    if (ui::Button* b = btnRateUs.Get()) b->onClick.AddListener(this, &UIDialogRateMe::OnClickRateUs);
    if (ui::Button* b = btnClose.Get()) b->onClick.AddListener(this, &UIDialogRateMe::OnClickClose);
    Hide(true);
}

void UIDialogRateMe::Show(std::function<void()> callback) {
    m_callback = std::move(callback);
    Haptics::Light();
    if (AdsManager* ads = AdsManager::Instance()) ads->AfterRateUsDialog = true;
    for (const Ref<ui::Button>& r : btns)
        if (ui::Button* b = r.Get())
            if (ui::Image* i = b->GetComponent<ui::Image>()) i->SetSprite(spriteInactive);
    // Zero means no choice yet; OnClickRateUs ignores clicks until a star is picked, though its
    // button is enabled.
    m_stars = 0;
    SetInteractable(btnRateUs, true);
    if (ui::Button* b = btnClose.Get()) {
        b->GetGameObject()->SetActive(false);
        b->SetInteractable(false);
        // The true asks for inactive objects as well, needed because the button was switched off
        // just above.
        m_faderClose.Reset(b->GetGameObject()->GetComponentInChildren<ImageFade>(true));
    }
    if (ImageFade* fade = m_faderClose.Get()) fade->Clear();
    StopAllCoroutines();
    StartCoroutine(CloseButtonSequence());
    UIAnim::Play(m_anim.Get(), "show");
}

// The close button appears after 3 s and takes clicks once the 0.5 s fade is over, or as soon as
// it appears when there is no fade.
Task UIDialogRateMe::CloseButtonSequence() {
    co_await WaitForSeconds(3.0);
    ui::Button* b = btnClose.Get();
    if (!b) co_return;
    b->GetGameObject()->SetActive(true);
    if (ImageFade* fade = m_faderClose.Get()) {
        Ref<UIDialogRateMe> self(this);
        fade->OnCompleteEvent.Add([self] {
            if (UIDialogRateMe* me = self.Get()) SetInteractable(me->btnClose, true);
        });
        fade->FadeOut(0.5f);
    } else {
        b->SetInteractable(true);
    }
}

// Leaves the callback alone, unlike the no-internet dialog: each way out has to call Complete or
// pass the callback on.
void UIDialogRateMe::Hide(bool immediate) {
    StopAllCoroutines();
    Play(m_anim.Get(), immediate, this);
}

void UIDialogRateMe::OnClickStar(int stars) {
    Click();
    m_stars = stars;
    // With 3 stars the buttons at 0, 1 and 2 turn active and the rest inactive, so a lower second
    // choice also clears stars.
    for (size_t i = 0; i < btns.size(); ++i)
        if (ui::Button* b = btns[i].Get())
            if (ui::Image* img = b->GetComponent<ui::Image>())
                img->SetSprite(static_cast<int>(i) < stars ? spriteActive : spriteInactive);
}

// Emptied before the call, so the callback may show this dialog again with a new one.
void UIDialogRateMe::Complete() {
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
}

// Under 4 stars the feedback dialog takes over; from 4 up the store page opens if a URL is set,
// and the callback runs with or without one.
void UIDialogRateMe::OnClickRateUs() {
    if (m_stars == 0) return;
    SetInteractable(btnRateUs, false);
    Log::Info("RATE US DIALOG: stars: " + std::to_string(m_stars));
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEventParams("rate_us", {std::to_string(m_stars)});
    if (m_stars < 4) {
        Hide(false);
        // The feedback dialog now owns the callback: this dialog must not run it again.
        auto callback = std::move(m_callback);
        m_callback = nullptr;
        // With no interface manager there is no feedback dialog to show, so the callback runs here
        // and the caller is not left waiting.
        if (UIManager* ui = UIManager::Instance())
            ui->ShowRateUsFeedbackDialog(std::move(callback));
        else if (callback)
            callback();
        return;
    }
    GameSettings* gs = GameSettings::Instance();
    std::string url = (gs && gs->Publish) ? gs->Publish->AndroidStoreReviewURL : std::string();
    if (!url.empty()) {
        Log::Info("RATE US DIALOG: url: " + url);
        Application::OpenURL(url);
        // Opening the page sends the app to the background; the ads manager is told to skip the
        // one return that follows.
        if (AdsManager* ads = AdsManager::Instance()) ads->IgnoreForegroundTransitions(1);
    }
    Complete();
    Hide(false);
}

// Closing counts as an answer for the caller: the callback runs, but no rating is sent.
void UIDialogRateMe::OnClickClose() {
    SetInteractable(btnClose, false);
    Complete();
    Hide(false);
}

// --- Feedback ----------------------------------------------------------------------------------------

void UIDialogRateMeFeedback::Fields(FieldReader& f) { f("btnOk", btnOk); }

void UIDialogRateMeFeedback::Awake() {
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnOk.Get()) b->onClick.AddListener(this, &UIDialogRateMeFeedback::OnClickOk);
    Hide(true);
}

void UIDialogRateMeFeedback::Show(std::function<void()> callback) {
    m_callback = std::move(callback);
    SetInteractable(btnOk, true);
    Haptics::Light();
    UIAnim::Play(m_anim.Get(), "show");
}

void UIDialogRateMeFeedback::Hide(bool immediate) { Play(m_anim.Get(), immediate, this); }

void UIDialogRateMeFeedback::OnClickOk() {
    Click();
    // Locked first, so a second click cannot come while the dialog hides.
    SetInteractable(btnOk, false);
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback();
    Hide(false);
}

// --- User consent ------------------------------------------------------------------------------------

void UIDialogUserConsent::Fields(FieldReader& f) {
    f("urlPrivacyPolicy", urlPrivacyPolicy);
    f("urlTermsOfUse", urlTermsOfUse);
    f("btnAcceptMain", btnAcceptMain);
    f("btnPrivacyPolicy", btnPrivacyPolicy);
    f("btnTermsOfUse", btnTermsOfUse);
}

void UIDialogUserConsent::Awake() {
    UIMenuBase::Awake();
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnTermsOfUse.Get())
        b->onClick.AddListener([self = Ref<UIDialogUserConsent>(this)] {
            // An empty address makes the click do nothing.
            if (UIDialogUserConsent* me = self.Get(); me && !me->urlTermsOfUse.empty()) Application::OpenURL(me->urlTermsOfUse);
        });
    if (ui::Button* b = btnPrivacyPolicy.Get())
        b->onClick.AddListener([self = Ref<UIDialogUserConsent>(this)] {
            if (UIDialogUserConsent* me = self.Get(); me && !me->urlPrivacyPolicy.empty())
                Application::OpenURL(me->urlPrivacyPolicy);
        });
    if (ui::Button* b = btnAcceptMain.Get())
        b->onClick.AddListener([self = Ref<UIDialogUserConsent>(this)] {
            // Consent is stored first and does not depend on the dialog still existing.
            if (GameManager* gm = GameManager::Instance()) gm->SetUserConsent(UserProgress::eConsentStatus::Accepted);
            if (UIDialogUserConsent* me = self.Get()) me->Hide(false);
        });
    Hide(true);
}

void UIDialogUserConsent::Show() {
    m_inAnimation = true;
    UIAnim::Play(m_anim.Get(), "show");
}

void UIDialogUserConsent::Hide(bool immediate) {
    StopAllCoroutines();
    m_inAnimation = true;
    Play(m_anim.Get(), immediate, this);
}

}  // namespace tp
