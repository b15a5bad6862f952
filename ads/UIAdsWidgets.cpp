/*
 * Two ad widgets: an overlay that waits briefly for an ad, and a layout slot sized to hold one.
 * The overlay's Show starts two coroutines, one polling AdsManager until it can call one of the
 * two callbacks, the other driving the fish animation; Hide stops both. The slot computes its size
 * in Start, then its Update compares the ad's visibility with `active` every frame and toggles the
 * backdrop and side button only when the state changes.
 */
#include "ads/UIAdsWidgets.h"

#include "ads/AdsManager.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIAdsLoadingProgress);
TP_REGISTER_COMPONENT(UIMrecHolder);

// --- Preloader -----------------------------------------------------------------------------------------

void UIAdsLoadingProgress::Fields(FieldReader& f) { f("fish", fish); }

void UIAdsLoadingProgress::Awake() {
    if (!m_anim) m_anim.Reset(GetComponent<Animator>());
}

// Stopping the coroutines first drops an earlier wait, so its callbacks can't fire after a newer
// request has started.
void UIAdsLoadingProgress::Show(const std::string& adstype, std::function<void()> callbackShowAds,
                                std::function<void()> callbackFailedAds) {
    StopAllCoroutines();
    StartCoroutine(Wait(adstype, std::move(callbackShowAds), std::move(callbackFailedAds)));
    StartCoroutine(BeginFish());
    if (!m_anim) m_anim.Reset(GetComponent<Animator>());
    UIAnim::Play(m_anim.Get(), "show");
}

// The arguments are taken by value because the coroutine keeps running after Show has returned and
// the caller's string may be gone.
Task UIAdsLoadingProgress::Wait(std::string adstype, std::function<void()> show, std::function<void()> failed) {
    double began = Time::GameTime();
    bool ok = false;
    // The first check comes before any delay, so a ready ad is shown at once; otherwise it is
    // checked every 0.1 s. An `adstype` other than the two below never sets `ok` and ends in
    // `failed` after 3 s.
    while (Time::GameTime() - began < kMaxWait) {
        AdsManager* ads = AdsManager::Instance();
        if (adstype == "interstitial") ok = ads && ads->IsCanShowInterstitialAds();
        else if (adstype == "reward") ok = ads && ads->IsRewardAdsReady();
        if (ok) break;
        co_await WaitForSeconds(0.1);
    }
    if (ok) {
        Log::Info("ADS LOADER: SHOW!");
        if (show) show();
    } else {
        Log::Info("ADS LOADER: HIDE!");
        if (failed) failed();
    }
}

Task UIAdsLoadingProgress::BeginFish() {
    while (fish && !fish->IsStateReady()) co_await NextFrame();
    SkeletonAnimation* f = fish.Get();
    if (!f) co_return;
    // The flag keeps the listener from being added twice when Show runs again before the appear
    // clip has finished.
    if (!m_fishListening) {
        m_fishListening = true;
        f->OnComplete.Add(this, &UIAdsLoadingProgress::OnFishComplete);
    }
    f->SetAnimation("level_end_appear", false);
}

// Works once per appearance: when the appear clip ends, it removes itself and starts the looping
// idle clip. Other clips are ignored.
void UIAdsLoadingProgress::OnFishComplete(const std::string& clip) {
    if (clip != "level_end_appear") return;
    if (SkeletonAnimation* f = fish.Get()) {
        f->OnComplete.Remove(this, &UIAdsLoadingProgress::OnFishComplete);
        m_fishListening = false;
        f->SetAnimation("level_end_idle", true);
    }
}

// Ends the wait without calling either callback. The fish listener may stay attached;
// `m_fishListening` stays true with it, so the next Show reuses it.
void UIAdsLoadingProgress::Hide() {
    StopAllCoroutines();
    UIAnim::Play(m_anim.Get(), "idle");
}

// --- Ad slot ---------------------------------------------------------------------------------------------

void UIMrecHolder::Fields(FieldReader& f) {
    f("btnNoAds", btnNoAds);
    f("back", back);
    f("root", root);
    // The enum is read through an int, and every value but 1 becomes MRec.
    int t = static_cast<int>(bannerType);
    f("bannerType", t);
    bannerType = t == 1 ? BannerType::Banner : BannerType::MRec;
    f("expandWidth", expandWidth);
    f("mrecSize", mrecSize);
    f("bannerPhoneSize", bannerPhoneSize);
    f("bannerTabletSize", bannerTabletSize);
}

void UIMrecHolder::Awake() { layoutElement.Reset(GetComponent<ui::LayoutElement>()); }

void UIMrecHolder::Start() { UpdateSize(); }

// Without an AdsManager a banner slot still counts as able to show, while a medium rectangle does
// not.
bool UIMrecHolder::CanShowAds() const {
    AdsManager* ads = AdsManager::Instance();
    if (bannerType == BannerType::Banner) return !ads || ads->CanShowBanner();
    return ads && ads->CanShowMRec();
}

bool UIMrecHolder::IsAdsVisible() const {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return false;
    return bannerType == BannerType::Banner ? ads->BannerIsShown() : ads->IsMRecAdsReady();
}

void UIMrecHolder::UpdateSize() {
    AdsManager* ads = AdsManager::Instance();
    localSize = mrecSize;
    if (bannerType == BannerType::Banner) localSize = ads && ads->IsTablet() ? bannerTabletSize : bannerPhoneSize;
    float dpi = Application::Dpi();
    // When ads can't show, a 350x80 dp room is used instead; `localSize` keeps the ad's own size.
    Vec2 dp = CanShowAds() ? localSize : Vec2{350, 80};
    // Density-independent units become pixels at 160 dpi per unit: 300x250 at 320 dpi gives
    // 600x500 pixels.
    Vec2 size{dp.x * dpi / 160.0f, dp.y * dpi / 160.0f};
    RectTransform* r = root.Get();
    if (!r) r = dynamic_cast<RectTransform*>(GetTransform()->Parent());
    float screenH = static_cast<float>(Application::ScreenHeight());
    float rootH = r ? r->Size().y : screenH;
    // Converts screen pixels to the root's units. With a root 1920 high on a 2400 pixel screen,
    // `k` is 0.8 and 600x500 becomes 480x400. A zero screen height leaves the size unscaled.
    float k = screenH > 0 ? rootH / screenH : 1.0f;
    size = {size.x * k, size.y * k};
    if (ui::Button* b = btnNoAds.Get())
        if (auto* brt = dynamic_cast<RectTransform*>(b->GetTransform())) size = {size.x + 2 * brt->Size().x, size.y + brt->Size().y};
    float rootW = r ? r->Size().x : size.x;
    // With no root found, `rootW` equals the computed width, so nothing is stretched or cut.
    if (expandWidth || size.x > rootW) size.x = rootW;
    realSize = size;
    if (auto* own = dynamic_cast<RectTransform*>(GetTransform())) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    }
    if (ui::LayoutElement* le = layoutElement.Get()) le->SetPreferredHeight(size.y);
    if (GameObject* b = back.Get())
        if (auto* brt = dynamic_cast<RectTransform*>(b->GetTransform())) brt->SetOffsetMin({0, -200});
}

void UIMrecHolder::ShowExtras(bool on) {
    if (ui::Button* b = btnNoAds.Get()) b->GetGameObject()->SetActive(on);
    if (GameObject* g = back.Get()) g->SetActive(on);
}

void UIMrecHolder::Update() {
    if (active == -2) return;
    // Decided only while `active` is still -1; once an ad has been seen or found absent, this test
    // no longer runs.
    if (active == -1 && !CanShowAds()) {
        active = -2;
        ShowExtras(false);
    }
    bool visible = IsAdsVisible();
    if (visible && active != 1) {
        active = 1;
        if (CanShowAds()) ShowExtras(true);
        return;
    }
    // Excluding -2 keeps the value set just above from being overwritten by 0 in the same frame.
    if (!visible && active != 0 && active != -2) {
        active = 0;
        ShowExtras(false);
    }
}

}  // namespace tp
