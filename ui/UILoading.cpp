/*
 * Covers the game while a level loads and tells the caller when the cover has run its course. A
 * start goes through OnLoadLevel, which keeps the online and offline counts in Preferences, and
 * then Show, which picks the length of the fill and hands over to ShowLoadLevel. The tween made
 * there ends in OnFillComplete, which either runs the stored callback or stops at the no-internet
 * pop-up, from where the retry button or Update leads back to ShowLoadLevel. Callers can also poll
 * m_animationState, while ShowLooped lets Update drive the same bar frame by frame.
 */
#include "ui/UILoading.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLoadLevel);
TP_REGISTER_COMPONENT(UILoadingProgress);
TP_REGISTER_COMPONENT(UILoadingProgressSimple);
TP_ANIMATION_EVENT(UIPanelLoadLevel, OnClickTryConnect);

// --- UIPanelLoadLevel ------------------------------------------------------------------------------

void UIPanelLoadLevel::Fields(FieldReader& f) {
    f("m_container", m_container);
    f("m_progress", m_progress);
    f("m_fish", m_fish);
    f("m_noInternetPopUp", m_noInternetPopUp);
    f("m_btnImg", m_btnImg);
    f("m_btnClickColor", m_btnClickColor);
    f("TIME_TO_LOAD", TIME_TO_LOAD);
}

void UIPanelLoadLevel::Awake() { MDebug::LogTag(MDebug::TAG_GAME_RUN, "loading panel created"); }

void UIPanelLoadLevel::Start() {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, "loading panel first frame");
    m_adManager.Reset(AdsManager::Instance());
    m_animationState = AnimationState::Idle;
}

// Uses the singleton until Start has filled m_adManager. With no ads manager at all the answer is
// true, so such a game neither counts offline levels nor stops at the pop-up.
bool UIPanelLoadLevel::Internet() const {
    AdsManager* ads = m_adManager ? m_adManager.Get() : AdsManager::Instance();
    return !ads || ads->InternetAvailable();
}

void UIPanelLoadLevel::OnLoadLevel() {
    m_levelsWithoutInternet = Preferences::GetInt(LEVELS_WITHOUT_INTERNET, 0);
    int with = Preferences::GetInt(LEVELS_WITH_INTERNET, 0);
    // The offline count is cleared only by three online starts in a row. With 4 offline and 2
    // online stored, an online start makes the online count 3 and clears the 4; an offline start
    // gives 5 and 0 instead.
    if (Internet()) {
        ++with;
        if (with > 2) m_levelsWithoutInternet = 0;
    } else {
        ++m_levelsWithoutInternet;
        with = 0;
    }
    Preferences::SetInt(LEVELS_WITHOUT_INTERNET, m_levelsWithoutInternet);
    Preferences::SetInt(LEVELS_WITH_INTERNET, with);
    Preferences::Save();
}

void UIPanelLoadLevel::Show(std::function<void(bool)> callback, bool autoHide) {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, "show loading panel");
    m_animationState = AnimationState::Playing;
    GameManager* gm = GameManager::Instance();
    bool chapterStart = gm && gm->CurrentLevelInfo && gm->CurrentLevelInfo->IsFirstLevelInChapter();
    // The panel's first fill and the first level of a chapter take the full time, other levels a
    // third of it: 0.6 s in the data gives 0.2 s.
    timeToLoad = (firstLoading || chapterStart) ? TIME_TO_LOAD : TIME_TO_LOAD / 3.0f;
    firstLoading = false;
    // Kept in a member because a retry after the pop-up runs the fill again through ShowLoadLevel
    // and must still reach the same callback.
    m_callback = std::move(callback);
    m_autoHide = autoHide;
    ShowLoadLevel();
}

void UIPanelLoadLevel::ShowLoadLevel() {
    // While the looped bar is on, Update owns the fill amount, so no tween may start until Hide
    // clears the flag.
    if (m_showlooped) return;
    ui::Image* bar = m_progress.Get();
    if (bar) bar->SetFillAmount(0.0f);
    UIAnim::SetActive(m_fish.Get(), true);
    UIAnim::SetActive(m_noInternetPopUp.Get(), false);
    AdsManager* ads = AdsManager::Instance();
    if (ads) ads->TryForceLoadAdsIfNeeded();
    bool internet = Internet();
    GameSettings* gs = GameSettings::Instance();
    // An interstitial that may be shown but is not ready stretches the fill to 3 s. Update can end
    // this wait earlier, by setting Complete once the ad is ready.
    if (gs && gs->Loader.Mode == LoaderSettings::LoaderMode::WaitAds && ads && ads->IsCanShowInterstitialAds() &&
        !ads->IsInterstitialAdsReady()) {
        waitAds = true;
        timeToLoad = 3.0f;
        m_animationState = AnimationState::Playing;
    }
    // The bar runs to full unless the game is offline with a count of 3 or more; then it halts at
    // 0.6 and OnFillComplete, testing the same count, opens the pop-up. Counts of 1 and 2 still
    // let the level start offline.
    float target = 1.0f;
    if (internet) {
        if (m_needSendAnalytics) {
            if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("internet_back_on");
            m_needSendAnalytics = false;
        }
    } else if (m_levelsWithoutInternet > 2) {
        m_animationState = AnimationState::Playing;
        target = 0.6f;
    }
    UIAnim::SetActive(m_container.Get(), true);
    // Only one fill may run: an older tween would go on writing to the bar and call OnFillComplete
    // a second time.
    m_fill.Kill();
    Ref<UIPanelLoadLevel> self(this);
    if (!bar) {
        // Nothing to fill: the load goes on after the same time.
        m_fill = Tweens::DelayedCall(timeToLoad, [self, internet] {
            if (UIPanelLoadLevel* me = self.Get()) me->OnFillComplete(internet);
        }, false);
        m_fill.SetTarget(this);
        return;
    }
    Ref<GameObject> fish = m_fish;
    m_fill = Tweens::To(bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, target, timeToLoad)
                 .SetEase(Ease::Linear)
                 .OnUpdate([bar, fish] {
                     // The fish swims at the front of the filled part.
                     GameObject* f = fish.Get();
                     auto* rt = f ? dynamic_cast<RectTransform*>(f->GetTransform()) : nullptr;
                     auto* barRect = bar->GetRectTransform();
                     // The bar's middle is taken as zero: at a width of 400 the fish goes from x =
                     // -200 when empty to 40 at a fill of 0.6 and 200 when full. Its height is
                     // left alone.
                     if (rt && barRect)
                         rt->SetAnchoredPosition({barRect->Size().x * (bar->FillAmount() - 0.5f), rt->AnchoredPosition().y});
                 })
                 .OnComplete([self, internet] {
                     if (UIPanelLoadLevel* me = self.Get()) me->OnFillComplete(internet);
                 });
}

// hadInternet is the answer from the start of the fill, so the outcome matches the point where the
// bar stopped even if the connection changed meanwhile.
void UIPanelLoadLevel::OnFillComplete(bool hadInternet) {
    if (!hadInternet && m_levelsWithoutInternet > 2) {
        ShowNoInternet();
        return;
    }
    if (m_autoHide) UIAnim::SetActive(m_container.Get(), false);
    if (m_callback) {
        // Called through a copy, since the callback may call Show, which replaces m_callback while
        // it would still be running.
        auto callback = m_callback;
        callback(true);
    }
    m_animationState = AnimationState::Complete;
}

void UIPanelLoadLevel::ShowNoInternet() {
    Haptics::Light();
    UIAnim::SetActive(m_fish.Get(), false);
    UIAnim::SetActive(m_noInternetPopUp.Get(), true);
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("show_no_internet_dialog");
    m_needSendAnalytics = true;
}

void UIPanelLoadLevel::OnClickTryConnect() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    Haptics::Light();
    ui::Image* img = m_btnImg.Get();
    Ref<UIPanelLoadLevel> self(this);
    Ref<ui::Image> imgRef(img);
    // Shared by both paths below: at once without a button image, otherwise after the 0.1 s tint.
    // Both references are checked again because the objects may be gone by then.
    auto retry = [self, imgRef] {
        if (ui::Image* i = imgRef.Get()) i->SetColor(Color::White());
        if (UIPanelLoadLevel* me = self.Get()) me->ShowLoadLevel();
    };
    if (!img) {
        retry();
        return;
    }
    Tweens::To(img, [img] { return img->GetColor(); }, [img](Color c) { img->SetColor(c); }, m_btnClickColor, 0.1f)
        .OnComplete(retry);
}

void UIPanelLoadLevel::Update() {
    if (m_animationState == AnimationState::Idle) return;
    GameObject* popup = m_noInternetPopUp.Get();
    // A connection that comes back while the pop-up is open restarts the fill without a tap.
    // ShowLoadLevel closes the pop-up, so this does not repeat in the next frame.
    if (popup && popup->ActiveInHierarchy() && Internet()) {
        m_animationState = AnimationState::Idle;
        ShowLoadLevel();
    }
    if (m_showlooped) {
        if (ui::Image* bar = m_progress.Get()) {
            GameSettings* gs = GameSettings::Instance();
            float timeout = gs ? gs->Loader.StartWaitTimeout : 0.0f;
            // The bar gains the frame's share of the time-out: 0.02 s of 10 s adds 0.002. A
            // time-out of zero or less, or no settings, fills it in a single step.
            float step = timeout > 0.0f ? Time::DeltaTime() / timeout : 1.0f;
            bar->SetFillAmount(std::min(1.0f, bar->FillAmount() + step));
        }
    }
    AdsManager* ads = AdsManager::Instance();
    if (waitAds && ads && ads->IsInterstitialAdsReady()) m_animationState = AnimationState::Complete;
}

void UIPanelLoadLevel::ShowLooped() {
    if (ui::Image* bar = m_progress.Get()) bar->SetFillAmount(0.0f);
    UIAnim::SetActive(m_fish.Get(), true);
    m_animationState = AnimationState::Playing;
    UIAnim::SetActive(m_container.Get(), true);
    m_showlooped = true;
    m_loopstart = Time::GameTime();
}

void UIPanelLoadLevel::Hide() {
    m_showlooped = false;
    m_animationState = AnimationState::Idle;
    UIAnim::SetActive(m_container.Get(), false);
}

// --- UILoadingProgress -----------------------------------------------------------------------------

Animator* UILoadingProgress::Anim() {
    if (!m_anim) m_anim.Reset(GetComponent<Animator>());
    return m_anim.Get();
}

void UILoadingProgress::Show(std::function<void()> callback) {
    StopAllCoroutines();
    // The waiting coroutine of an earlier Show is stopped first, so its callback is dropped and
    // only the latest one can run.
    StartCoroutine(WaitOfEndAnimation(std::move(callback), "show"));
    UIAnim::Play(Anim(), "show");
}

// Waits in two steps, first for the animator to enter the state and then for the state to near its
// end. Without the first step the time of the state played before would be measured.
Task UILoadingProgress::WaitOfEndAnimation(std::function<void()> callback, std::string state) {
    while (true) {
        Animator* a = Anim();
        if (a && a->CurrentStateName(0) == state) break;
        co_await NextFrame();
    }
    while (true) {
        Animator* a = Anim();
        if (!a) co_return;
        float t = a->NormalizedTime(0);
        // Only the fraction counts, as the whole part of the normalized time is the number of
        // finished loops: 2.995 gives 0.995 and ends the wait, 2.5 does not.
        if (t - std::floor(t) >= 0.99f) break;
        co_await NextFrame();
    }
    if (callback) callback();
}

void UILoadingProgress::Hide(bool immediate) { UIAnim::Play(Anim(), immediate ? "idle" : "hide"); }

// --- UILoadingProgressSimple -----------------------------------------------------------------------

void UILoadingProgressSimple::Fields(FieldReader& f) { f("container", container); }
void UILoadingProgressSimple::Show() { UIAnim::SetActive(container.Get(), true); }
void UILoadingProgressSimple::Hide() { UIAnim::SetActive(container.Get(), false); }

}  // namespace tp
