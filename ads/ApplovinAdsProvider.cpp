/*
 * Runs banners, interstitials, rewarded ads and MRECs on AppLovin MAX: it starts the SDK, requests
 * and shows ads, and reports their revenue to analytics. `Setup` leads to `OnSdkInitialized`,
 * which prepares the four formats, while `FastSetup` only starts the SDK and calls back, so
 * app-open ads need not wait for the rest. Ad callbacks are posted to the main thread, where the
 * handlers update the flags and raise this class's events. Much of the analytics is put off to the
 * end of the frame. Interstitial and rewarded ads share `m_placement`, which a show call
 * overwrites and the reports read.
 */
#include "ads/ApplovinAdsProvider.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(ApplovinAdsProvider);

using sdk::MaxAdInfo;
using sdk::MaxAdKind;
using sdk::MaxSdk;

namespace {

const AdsSettings* Ads() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? &gs->Ads() : nullptr;
}
// Read afresh at each call; missing game or analytics settings count as switched off.
bool AppsFlyerOn() {
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* a = gs ? gs->Analytics() : nullptr;
    return a && a->enableAppsFlyer;
}
bool AdjustOn() {
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* a = gs ? gs->Analytics() : nullptr;
    return a && a->enableAdjust;
}
// Lets `Setup` grade a missing SDK key: a warning when no unit id is configured, an error when at
// least one is.
bool NoIdsAtAll(const AdsSettings& a) {
    return a.AppLovinInterstitialId().empty() && a.AppLovinRewardId().empty() && a.AppLovinBannerId().empty() &&
           a.AppLovinMRecId().empty() && a.AppLovinAppOpenId().empty();
}
AnalyticsController* Ac() { return AnalyticsController::Instance(); }
void Send(const std::string& name) {
    if (AnalyticsController* ac = Ac()) ac->SendEvent(name);
}
// Level 0 stands in when there is no GameManager, so revenue reports still go out.
int CurrentLevel() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->UserProgress().LevelCurrent() : 0;
}

// Hands an SDK callback (which may arrive on a network thread) to the main thread, where it runs only
// while the provider still exists.
template <class F>
void OnMain(const Ref<ApplovinAdsProvider>& self, F fn) {
    // `fn` is copied into the job and runs after the SDK's callback may have returned. Its lambdas
    // therefore capture unit names, messages and ad info by value, since the callback's references
    // may be gone by then.
    Application::PostToMainThread([self, fn] {
        if (ApplovinAdsProvider* p = self.Get()) fn(*p);
    });
}

}  // namespace

// Gives the shortest text that reads back as the same double, independent of locale. Small values
// may come out in exponent form when that is shorter: 0.0025 gives "0.0025", but 0.00001 gives
// "1e-05". The 64 characters are ample for any double.
std::string ApplovinAdsProvider::NumberText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void ApplovinAdsProvider::SendIf(bool on, const char* name) {
    if (on) Send(name);
}

// Fills the cached unit id on first use and keeps it afterwards. While it is empty the settings
// are asked again at each call, so an id that becomes available later is still picked up.
const std::string& ApplovinAdsProvider::InterId() {
    if (m_interstitialAdUnitId.empty())
        if (const AdsSettings* a = Ads()) m_interstitialAdUnitId = a->AppLovinInterstitialId();
    return m_interstitialAdUnitId;
}

// Cached in the same way as the interstitial id. Code that uses `m_rewardAdUnitId` directly must
// have called this first.
const std::string& ApplovinAdsProvider::RewardId() {
    if (m_rewardAdUnitId.empty())
        if (const AdsSettings* a = Ads()) m_rewardAdUnitId = a->AppLovinRewardId();
    return m_rewardAdUnitId;
}

// Puts analytics off until the frame has ended, so handlers can raise their events first. Jobs
// capture copies or a Ref, since the state may have changed by the time they run.
void ApplovinAdsProvider::AtEndOfFrame(std::function<void()> job) { StartCoroutine(EndOfFrameJob(std::move(job))); }

// `job` is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference would dangle once `AtEndOfFrame` returned.
Task ApplovinAdsProvider::EndOfFrameJob(std::function<void()> job) {
    co_await WaitForEndOfFrame();
    job();
}

// --- Set-up ------------------------------------------------------------------------------------------

void ApplovinAdsProvider::Setup() {
    // Ends in `OnSdkInitialized` in two ways: directly when the SDK already runs, for instance
    // after `FastSetup`, or through the SDK's event otherwise. With an empty key it returns early
    // and raises no initialised event.
    m_bannerIsLoaded = false;
    m_bannerIsShown = false;
    const AdsSettings* a = Ads();
    std::string key = a ? a->APPLOVIN_SDK_KEY : std::string();
    if (key.empty()) {
        // No network, no banner to wait for. A build that carries no ad ids at all has no network
        // on purpose; a key missing beside unit ids is a broken build.
        m_BannerLoading = false;
        if (a && NoIdsAtAll(*a)) Log::Warning("APPLOVIN PROVIDER: sdk key is empty!");
        else Log::Error("APPLOVIN PROVIDER: sdk key is empty!");
        return;
    }
    // The SDK's initialised event may already have passed here, so waiting for it could last for
    // ever.
    if (MaxSdk::IsInitialized()) {
        OnSdkInitialized();
        return;
    }
    // Guards against a second subscription when `Setup` is called again before the SDK has
    // answered; the formats would otherwise be prepared twice.
    if (!m_waitingInit) {
        m_waitingInit = true;
        m_initHandler = MaxSdk::OnSdkInitializedEvent().Add([self = Ref<ApplovinAdsProvider>(this)] {
            if (ApplovinAdsProvider* p = self.Get()) p->OnSdkInitialized();
        });
    }
    MaxSdk::SetVerboseLogging(false);
    MaxSdk::SetSdkKey(key);
    MaxSdk::InitializeSdk();
}

// Starts the SDK without preparing any ad format; `Setup` does that. `callback` is not called when
// the key is empty, so a caller that must get an answer checks the key first. One callback is kept
// at a time: a second call before the SDK is ready replaces the first one's.
void ApplovinAdsProvider::FastSetup(std::function<void()> callback) {
    const AdsSettings* a = Ads();
    std::string key = a ? a->APPLOVIN_SDK_KEY : std::string();
    if (key.empty()) {
        Log::Error("APPLOVIN PROVIDER: sdk key is empty!");
        return;
    }
    fastSetupCallback = std::move(callback);
    // The handler must know its own id to unsubscribe, but `Add` returns the id only after the
    // handler has been built. The shared cell is captured first and filled in afterwards.
    auto id = std::make_shared<Event<>::HandlerId>(0);
    *id = MaxSdk::OnSdkInitializedEvent().Add([self = Ref<ApplovinAdsProvider>(this), id] {
        MaxSdk::OnSdkInitializedEvent().Remove(*id);
        ApplovinAdsProvider* p = self.Get();
        if (!p || !p->fastSetupCallback) return;
        // The callback is taken out and the member emptied before the call, so it runs once and
        // may itself call `FastSetup` again. The explicit null is needed because a moved-from
        // `std::function` is not guaranteed to be empty.
        auto cb = std::move(p->fastSetupCallback);
        p->fastSetupCallback = nullptr;
        cb();
    });
    MaxSdk::SetVerboseLogging(false);
    MaxSdk::SetSdkKey(key);
    MaxSdk::InitializeSdk();
}

// Prepares the formats first and raises `OnInitializedEvent` last, so subscribers find the
// callbacks registered and the first requests made. A format without a unit id is skipped and does
// not hold up the others.
void ApplovinAdsProvider::OnSdkInitialized() {
    if (m_waitingInit) {
        MaxSdk::OnSdkInitializedEvent().Remove(m_initHandler);
        m_waitingInit = false;
    }
    InitializeBanners();
    InitializeInterstitials();
    InitializeRewarded();
    InitializeMRecs();
    std::string id;
    if (AnalyticsController* ac = Ac()) id = ac->UserProfileID();
    MaxSdk::SetUserId(id);
    // The log gets a shortened form of the user id, not the full one passed to the SDK.
    Log::Info("APPLOVIN PROVIDER: user id: " + AnalyticsText::ShortId(id));
    Raise(OnInitializedEvent);
}

bool ApplovinAdsProvider::IsInitialized() const { return MaxSdk::IsInitialized(); }

// Without an id `m_BannerLoading` is cleared, so nobody waits for a banner that will not come.
void ApplovinAdsProvider::InitializeBanners() {
    const AdsSettings* a = Ads();
    m_bannerAdUnitId = a ? a->AppLovinBannerId() : std::string();
    if (m_bannerAdUnitId.empty()) {
        Log::Error("APPLOVIN PROVIDER: Banner Id is empty!");
        m_BannerLoading = false;
        return;
    }
    Ref<ApplovinAdsProvider> self(this);
    sdk::MaxAdCallbacks cb;
    cb.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnBannerLoaded(); }); };
    cb.OnAdLoadFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo&) {
        OnMain(self, [](ApplovinAdsProvider& p) { p.OnBannerLoadFailed(); });
    };
    cb.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMain(self, [info](ApplovinAdsProvider& p) { p.AtEndOfFrame([info] { SendRevenueReport("banner", info); }); });
    };
    // Callbacks are registered and the loading flag set before the view is created, so the first
    // load answer finds both in place.
    MaxSdk::SetCallbacks(MaxAdKind::Banner, cb);
    m_BannerLoading = true;
    MaxSdk::CreateView(MaxAdKind::Banner, m_bannerAdUnitId);
}

// Registers the callbacks before the first request. A failed load is only announced through an
// event, whereas the rewarded format schedules its own retry.
void ApplovinAdsProvider::InitializeInterstitials() {
    if (InterId().empty()) {
        Log::Error("APPLOVIN PROVIDER: Interstitial Ad Unit is Empty!");
        return;
    }
    Ref<ApplovinAdsProvider> self(this);
    sdk::MaxAdCallbacks cb;
    cb.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnInterstitialLoaded(); }); };
    cb.OnAdLoadFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo&) {
        OnMain(self, [](ApplovinAdsProvider& p) { p.OnInterstitialLoadFailed(); });
    };
    cb.OnAdDisplayedEvent = [self](const std::string& unit, const MaxAdInfo&) {
        OnMain(self, [unit](ApplovinAdsProvider& p) { p.OnInterstitialDisplayed(unit); });
    };
    cb.OnAdDisplayFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo&, const MaxAdInfo&) {
        OnMain(self, [](ApplovinAdsProvider& p) { p.OnInterstitialDisplayFailed(); });
    };
    cb.OnAdHiddenEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnInterstitialHidden(); }); };
    cb.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMain(self, [info](ApplovinAdsProvider& p) { p.OnInterstitialRevenue(info); });
    };
    MaxSdk::SetCallbacks(MaxAdKind::Interstitial, cb);
    LoadInterstitial();
}

void ApplovinAdsProvider::InitializeRewarded() {
    if (RewardId().empty()) {
        Log::Error("APPLOVIN PROVIDER: Reward Id is empty!");
        return;
    }
    Ref<ApplovinAdsProvider> self(this);
    sdk::MaxAdCallbacks cb;
    cb.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnRewardLoaded(); }); };
    // The retry starts right in the failure callback, with a delay that grows from one failure to
    // the next.
    cb.OnAdLoadFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo&) {
        OnMain(self, [](ApplovinAdsProvider& p) { p.TryToLoadReward(); });
    };
    cb.OnAdDisplayedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnRewardDisplayed(); }); };
    cb.OnAdDisplayFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo& e, const MaxAdInfo&) {
        std::string msg = e.Message;
        OnMain(self, [msg](ApplovinAdsProvider& p) { p.OnRewardDisplayFailed(msg); });
    };
    cb.OnAdReceivedRewardEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnRewardReceived(); }); };
    cb.OnAdHiddenEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnRewardHidden(); }); };
    cb.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMain(self, [info](ApplovinAdsProvider& p) { p.OnRewardRevenue(info); });
    };
    MaxSdk::SetCallbacks(MaxAdKind::Rewarded, cb);
    LoadRewardedAd();
}

// A missing MREC id is passed over without a log line; `m_MRecInitialized` is then not set, and
// `ShowMRec` ignores its calls.
void ApplovinAdsProvider::InitializeMRecs() {
    m_MRecAdReady = false;
    const AdsSettings* a = Ads();
    std::string id = a ? a->AppLovinMRecId() : std::string();
    if (id.empty()) return;
    m_MRecUnitId = id;
    Ref<ApplovinAdsProvider> self(this);
    sdk::MaxAdCallbacks cb;
    cb.OnAdLoadedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider& p) { p.OnMRecLoaded(); }); };
    cb.OnAdLoadFailedEvent = [self](const std::string&, const sdk::MaxErrorInfo&) {
        OnMain(self, [](ApplovinAdsProvider& p) { p.OnMRecLoadFailed(); });
    };
    cb.OnAdClickedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider&) { Log::Info("MREC: Clicked"); }); };
    cb.OnAdExpandedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider&) { Log::Info("MREC: Expanded"); }); };
    cb.OnAdCollapsedEvent = [self](const std::string&, const MaxAdInfo&) { OnMain(self, [](ApplovinAdsProvider&) { Log::Info("MREC: Collapsed"); }); };
    cb.OnAdRevenuePaidEvent = [self](const std::string&, const MaxAdInfo& info) {
        OnMain(self, [info](ApplovinAdsProvider& p) {
            MDebug::LogTag(MDebug::TAG_ADS, "MREC: Revenue Paid");
            // MREC revenue goes out twice, once in the common report under the placement "mrec"
            // and once in the MREC's own event.
            p.AtEndOfFrame([info] {
                SendRevenueReport("mrec", info);
                SendMRecRevenueReport(info);
            });
        });
    };
    MaxSdk::SetCallbacks(MaxAdKind::MRec, cb);
    MaxSdk::CreateView(MaxAdKind::MRec, m_MRecUnitId);
    m_MRecInitialized = true;
}

void ApplovinAdsProvider::OnDestroy() {
    // The subscription exists only between `Setup` and the SDK's answer; afterwards
    // `OnSdkInitialized` has already removed it.
    if (m_waitingInit) MaxSdk::OnSdkInitializedEvent().Remove(m_initHandler);
    for (MaxAdKind k : {MaxAdKind::Interstitial, MaxAdKind::Rewarded, MaxAdKind::Banner}) MaxSdk::SetCallbacks(k, {});
}

// --- Readiness and loading -----------------------------------------------------------------------------

bool ApplovinAdsProvider::IsInterstitialAdsReady() const {
    // The cast is needed because `InterId` may fill the cache. That call also guarantees that
    // `m_interstitialAdUnitId` is set when it is read below.
    auto* self = const_cast<ApplovinAdsProvider*>(this);
    if (self->InterId().empty()) return false;
    GameSettings* gs = GameSettings::Instance();
    // A fake-ads build counts as ready without asking the SDK, though only when a unit id is
    // configured.
    if (gs && gs->IsFakeAdsBuild) return true;
    bool ready = MaxSdk::IsAdReady(MaxAdKind::Interstitial, m_interstitialAdUnitId);
    Log::Info(std::string("ADS MANAGER: Interstitial Available: ") + (ready ? "True" : "False"));
    return ready;
}

bool ApplovinAdsProvider::IsRewardAdsReady() const {
    auto* self = const_cast<ApplovinAdsProvider*>(this);
    if (self->RewardId().empty()) return false;
    GameSettings* gs = GameSettings::Instance();
    if (gs && gs->IsFakeAdsBuild) return true;
    bool ready = MaxSdk::IsAdReady(MaxAdKind::Rewarded, m_rewardAdUnitId);
    Log::Info(std::string("ADS MANAGER: Reward Available: ") + (ready ? "True" : "False"));
    return ready;
}

void ApplovinAdsProvider::LoadInterstitial() {
    Log::Info("APPLOVIN PROVIDER: Load Interstitial!");
    // Clearing the flag here, when the request is really sent, lets the next failure schedule a
    // new retry.
    m_inRequestInterstitial = false;
    MaxSdk::LoadAd(MaxAdKind::Interstitial, InterId());
}

void ApplovinAdsProvider::LoadRewardedAd() {
    Log::Info("APPLOVIN PROVIDER: Load Reward!");
    m_inRequestReward = false;
    MaxSdk::LoadAd(MaxAdKind::Rewarded, RewardId());
}

// Schedules one delayed load; calls made while it is pending are ignored and do not raise the
// attempt count. `LoadInterstitial` ends the pending state, and a successful load resets the
// count.
void ApplovinAdsProvider::TryToLoadInterstitial() {
    Log::Info("APPLOVIN PROVIDER: Try to load Inter.");
    if (m_inRequestInterstitial) return;
    m_inRequestInterstitial = true;
    int n = ++m_retryAttemptInter;
    // The delay doubles with each attempt and stops growing at the sixth: 2, 4, 8, 16, 32, then 64
    // seconds from there on.
    float delay = std::pow(2.0f, static_cast<float>(std::min(6, n)));
    Invoke([self = Ref<ApplovinAdsProvider>(this)] {
        if (ApplovinAdsProvider* p = self.Get()) p->LoadInterstitial();
    }, delay);
}

// Same scheme as for interstitials, with its own flag and counter, so failures of one format do
// not slow the other.
void ApplovinAdsProvider::TryToLoadReward() {
    Log::Info("APPLOVIN PROVIDER: Tyr to Load Reward!");
    if (m_inRequestReward) return;
    m_inRequestReward = true;
    int n = ++m_retryAttemptReward;
    float delay = std::pow(2.0f, static_cast<float>(std::min(6, n)));
    Invoke([self = Ref<ApplovinAdsProvider>(this)] {
        if (ApplovinAdsProvider* p = self.Get()) p->LoadRewardedAd();
    }, delay);
}

void ApplovinAdsProvider::OnInterstitialLoaded() {
    Log::Info("APPLOVIN PROVIDER: Interstitial is loaded.");
    // Success starts the back-off afresh: the next failure waits 2 seconds again.
    m_retryAttemptInter = 0;
    m_inRequestInterstitial = false;
    AtEndOfFrame([] {
        SendIf(AppsFlyerOn(), "af_inters_api_called");
        SendIf(AdjustOn(), "adj_inters_api_called");
        Send("mv_video_ad_called");
        if (AnalyticsController* ac = Ac()) ac->SendEventAdsIntReady();
    });
    Raise(OnInterstitialAdAvailableEvent);
}

// Schedules nothing itself; a retry takes place when `TryToLoadInterstitial` is called.
void ApplovinAdsProvider::OnInterstitialLoadFailed() {
    Log::Info("APPLOVIN PROVIDER: Interstitial is failed to load.");
    Raise(OnInterstitialLoadFailedEvent);
}

void ApplovinAdsProvider::OnRewardLoaded() {
    m_inRequestReward = false;
    // Reset so that the next failed load waits 2 seconds again and not the delay reached before.
    m_retryAttemptReward = 0;
    AtEndOfFrame([] {
        SendIf(AppsFlyerOn(), "af_rewarded_api_called");
        SendIf(AdjustOn(), "adj_rewarded_api_called");
        Send("mv_video_ad_called");
        if (AnalyticsController* ac = Ac()) ac->SendEventAdsRewReady();
    });
    Raise(OnRewardAdAvailableEvent);
}

// The flags change before the event, so a subscriber can call `ShowBanner` from it and succeed.
void ApplovinAdsProvider::OnBannerLoaded() {
    m_bannerIsLoaded = true;
    m_BannerLoading = false;
    Raise(OnBannerLoadedEvent);
}

void ApplovinAdsProvider::OnBannerLoadFailed() {
    Log::Warning("APPLOVIN PROVIDER: Banner load is failed!");
    m_bannerIsLoaded = false;
    // Retries after a fixed second, without the growing delay of the full-screen formats, for as
    // long as loading keeps failing.
    Invoke([self = Ref<ApplovinAdsProvider>(this)] {
        if (ApplovinAdsProvider* p = self.Get()) p->LoadBanner();
    }, 1.0f);
}

// The view already exists from `InitializeBanners`, so it is loaded again and not created. The
// loading flag is set anew because an earlier success has cleared it.
void ApplovinAdsProvider::LoadBanner() {
    m_BannerLoading = true;
    MaxSdk::LoadView(MaxAdKind::Banner, m_bannerAdUnitId);
}

void ApplovinAdsProvider::OnMRecLoaded() {
    Log::Info("MREC: Loaded and Ready");
    m_MRecAdReady = true;
    Send("mrec_loaded");
}

// Readiness is withdrawn at once, so `ShowMRec` does nothing until a later load succeeds; the
// reload follows after one second.
void ApplovinAdsProvider::OnMRecLoadFailed() {
    Log::Info("MREC: Failed to load");
    m_MRecAdReady = false;
    Invoke([self = Ref<ApplovinAdsProvider>(this)] {
        if (ApplovinAdsProvider* p = self.Get()) p->LoadMRec();
    }, 1.0f);
}

void ApplovinAdsProvider::LoadMRec() {
    m_MRecAdReady = false;
    MaxSdk::LoadView(MaxAdKind::MRec, m_MRecUnitId);
}

// --- Showing ---------------------------------------------------------------------------------------------

void ApplovinAdsProvider::ShowInterstitialAd(const std::string& placement) {
    // With no unit the watched event is raised straight away, so a caller that continues its flow
    // on that event is not left waiting.
    if (InterId().empty()) {
        Log::Warning("APPLOVIN PROVIDER: Interstitial AD UNIT is empty!");
        Raise(OnInterstitialWatchedEvent);
        return;
    }
    // Remembered because the display and revenue handlers, which run later, build their analytics
    // from it.
    m_placement = placement;
    MaxSdk::ShowAd(MaxAdKind::Interstitial, m_interstitialAdUnitId, placement);
}

void ApplovinAdsProvider::OnInterstitialDisplayed(const std::string& unit) {
    Log::Info("APPLOVIN PROVIDER: Interstitial is displayed: " + unit);
    AtEndOfFrame([self = Ref<ApplovinAdsProvider>(this)] {
        bool af = AppsFlyerOn();
        SendIf(af, "af_inters_ad_displayed");
        SendIf(af, "af_video_displayed");
        SendIf(AdjustOn(), "adj_inters_ad_displayed");
        Send("mv_video_ad_displayed");
        // The name is built at the end of the frame from the latest placement: "win" gives
        // "int_showed_from_win". The Ref is needed as the provider may be gone by then.
        if (ApplovinAdsProvider* p = self.Get()) Send("int_showed_from_" + p->m_placement);
    });
    Raise(OnInterstitialDisplayedEvent, true);
}

// Only the displayed event is raised, with false, and no watched event follows from here; callers
// must treat that false as the end of the attempt. A fresh ad is requested first.
void ApplovinAdsProvider::OnInterstitialDisplayFailed() {
    Log::Info("APPLOVIN PROVIDER: Interstitial is failed to display.");
    LoadInterstitial();
    Raise(OnInterstitialDisplayedEvent, false);
}

// Requests the next interstitial before raising the event, so loading is under way while the game
// continues.
void ApplovinAdsProvider::OnInterstitialHidden() {
    Log::Info("APPLOVIN PROVIDER: Interstitial is hidden.");
    LoadInterstitial();
    Raise(OnInterstitialWatchedEvent);
}

void ApplovinAdsProvider::OnInterstitialRevenue(const MaxAdInfo& info) {
    Log::Info("APPLOVIN PROVIDER: Interstitial Ad Revenue: " + info.ToString());
    m_lastVideoCPM = info.Revenue / 1000.0;
    // Copied now, because another show call could change `m_placement` before the end of the
    // frame.
    std::string placement = m_placement;
    AtEndOfFrame([placement, info] { SendRevenueReport(placement, info); });
}

// Answers through `OnRewardWatchedEvent`, whose value tells whether the reward was earned. With no
// unit it is raised at once with false.
void ApplovinAdsProvider::ShowRewardAd(const std::string& placement) {
    if (RewardId().empty()) {
        Log::Warning("APPLOVIN PROVIDER: Reward AD UNIT is empty!");
        Raise(OnRewardWatchedEvent, false);
        return;
    }
    // Must be reset before the ad is shown, or a reward earned in the previous ad would count for
    // this one as well.
    m_isRewardWatchSuccess = false;
    m_placement = placement;
    MaxSdk::ShowAd(MaxAdKind::Rewarded, m_rewardAdUnitId, placement);
}

void ApplovinAdsProvider::OnRewardDisplayed() {
    Log::Info("APPLOVIN PROVIDER: Reward Ad Displayed!");
    AtEndOfFrame([] {
        bool af = AppsFlyerOn();
        SendIf(af, "af_rewarded_ad_displayed");
        SendIf(af, "af_video_displayed");
        SendIf(AdjustOn(), "adj_rewarded_ad_displayed");
        Send("mv_video_ad_displayed");
    });
    Raise(OnRewardDisplayedEvent, true);
}

// As with interstitials, a failed display is answered by the displayed event with false and by a
// new load; the watched event is not raised.
void ApplovinAdsProvider::OnRewardDisplayFailed(const std::string& error) {
    Log::Info("APPLOVIN PROVIDER: Reward is failed to show! Error: " + error);
    LoadRewardedAd();
    Raise(OnRewardDisplayedEvent, false);
}

// Only notes that the reward was earned. It is handed out when the ad is hidden, so the game
// reacts after the ad has left the screen.
void ApplovinAdsProvider::OnRewardReceived() {
    Log::Info("APPLOVIN PROVIDER: Reward Ad Watched!");
    m_isRewardWatchSuccess = true;
}

// Passes on the flag kept since `ShowRewardAd`: true if the reward callback ran before this one,
// false if the ad was closed early. The load requested first does not touch that flag.
void ApplovinAdsProvider::OnRewardHidden() {
    Log::Info("APPLOVIN PROVIDER: Reward Ad Hidden!");
    LoadRewardedAd();
    Raise(OnRewardWatchedEvent, m_isRewardWatchSuccess);
}

void ApplovinAdsProvider::OnRewardRevenue(const MaxAdInfo& info) {
    Log::Info("APPLOVIN PROVIDER: Reward Ad Revenue: " + info.ToString());
    m_lastVideoCPM = info.Revenue / 1000.0;
    // For rewarded ads this event is tied to the revenue callback, while the interstitial
    // counterpart is sent on display.
    Send("rew_showed_from_" + m_placement);
    std::string placement = m_placement;
    AtEndOfFrame([placement, info] { SendRevenueReport(placement, info); });
}

// Called by the app-open provider, which has its own MAX callbacks but no report of its own.
void ApplovinAdsProvider::SendAppOpenRevenue(const MaxAdInfo& info) {
    AtEndOfFrame([info] { SendRevenueReport("AppOpen", info); });
}

// Answers with `OnBannerShownEvent` in each case: true when a loaded banner is shown, false when
// the id is empty or nothing is loaded. A refused request is not remembered, so the caller has to
// ask again after `OnBannerLoadedEvent`.
void ApplovinAdsProvider::ShowBanner() {
    if (m_bannerAdUnitId.empty()) {
        Log::Warning("APPLOVIN PROVIDER: Banner AD UNIT is empty!");
    } else if (m_bannerIsLoaded) {
        m_bannerIsShown = true;
        MaxSdk::ShowView(MaxAdKind::Banner, m_bannerAdUnitId);
        Raise(OnBannerShownEvent, true);
        return;
    } else {
        Log::Error("APPLOVIN PROVIDER: Banner isn't loaded!");
    }
    m_bannerIsShown = false;
    Raise(OnBannerShownEvent, false);
}

void ApplovinAdsProvider::HideBanner() {
    // Without a unit there is nothing to hide, and no event is raised.
    if (m_bannerAdUnitId.empty()) return;
    m_bannerIsShown = false;
    MaxSdk::HideView(MaxAdKind::Banner, m_bannerAdUnitId);
    Raise(OnBannerShownEvent, false);
}

// A call made before the MREC has loaded is dropped and not made up for when loading succeeds; the
// caller must try again.
void ApplovinAdsProvider::ShowMRec() {
    Log::Info("MREC: Try Show");
    if (!m_MRecInitialized || !m_MRecAdReady) return;
    Log::Info("MREC: Show");
    MaxSdk::ShowView(MaxAdKind::MRec, m_MRecUnitId);
    m_MRecShown = true;
}

void ApplovinAdsProvider::HideMRec() {
    Log::Info("MREC: Hide");
    // The SDK is asked to hide only what `ShowMRec` has shown, so repeated calls or calls before
    // any display do no harm.
    if (m_MRecInitialized && m_MRecShown) MaxSdk::HideView(MaxAdKind::MRec, m_MRecUnitId);
    m_MRecShown = false;
}

void ApplovinAdsProvider::MuteSound(bool mute) { MaxSdk::SetMuted(mute); }

// --- Revenue reports ---------------------------------------------------------------------------------------

void ApplovinAdsProvider::SendRevenueReport(std::string placement, const MaxAdInfo& info) {
    // `placement` is taken by value so that it can be replaced here; an empty one would leave a
    // blank in the report.
    if (placement.empty()) placement = "no_placement";
    std::string level = std::to_string(CurrentLevel());
    double r = info.Revenue;
    const std::string& precision = info.RevenuePrecision;
    AnalyticsController* ac = Ac();
    // Only positive revenue with a known precision text is reported. A revenue of exactly 0 with a
    // precision passes both this test and the error checks below without sending anything.
    if (r > 0 && !precision.empty()) {
        // An "undefined" precision means the amount cannot be relied on, so the two events built
        // from `r` carry 0 in its place.
        if (precision == "undefined") {
            MDebug::LogTag(MDebug::TAG_AD_REVENUE, "RevenuePrecision == undefined");
            r = 0;
        }
        MDebug::LogTag(MDebug::TAG_AD_REVENUE, "AdInfo:  revenue: " + NumberText(r) + "  RevenuePrecision: " + precision +
                                                   "  AdFormat: " + info.AdFormat);
        if (!ac) return;
        // The values are matched by position, and the events differ in order: here the placement
        // comes before the level, in "ad_impression" after it.
        ac->SendEventParams("ad_revenue", {"max", info.NetworkName, info.AdUnitIdentifier, info.AdFormat, NumberText(r),
                                           NumberText(r / 1000.0), precision, placement, level});
        ac->SendEventParams("ad_impression", {"Applovin", info.NetworkName, info.AdUnitIdentifier, info.AdFormat, "USD",
                                              NumberText(r), NumberText(r / 1000.0), precision, level, placement});
        Log::Info("APPLOVIN PROVIDER: Send Revenue ADJUST_REVENUE: " + info.ToString());
        ac->SendEventParams("adj_revenue", {NumberText(info.Revenue), info.NetworkName, info.AdUnitIdentifier, placement});
        return;
    }
    // The two error checks are independent: a revenue of -1 with an empty precision sends both
    // error events.
    if (r < 0) {
        MDebug::ErrorTag(MDebug::TAG_AD_REVENUE, "revenue < 0");
        if (ac) ac->SendEvent("ad_revenue_negative");
    }
    if (precision.empty()) {
        MDebug::ErrorTag(MDebug::TAG_AD_REVENUE, "RevenuePrecision is null");
        if (ac) ac->SendEvent("ad_revenue_revenue_precision_error");
    }
}

// Complements the common report with an event for MRECs alone, which carries the placement from
// the ad info and not the fixed "mrec". Bad values are dropped without error events, as
// `SendRevenueReport` has already raised them for the same ad info.
void ApplovinAdsProvider::SendMRecRevenueReport(const MaxAdInfo& info) {
    std::string level = std::to_string(CurrentLevel());
    double r = info.Revenue;
    MDebug::LogTag(MDebug::TAG_ADS, "revenue: " + NumberText(r));
    // Written as a negated comparison so that NaN is rejected together with zero and negative
    // amounts.
    if (!(r > 0) || info.RevenuePrecision.empty()) return;
    if (info.RevenuePrecision == "undefined") {
        MDebug::LogTag(MDebug::TAG_AD_REVENUE, "RevenuePrecision == undefined");
        r = 0;
    }
    if (AnalyticsController* ac = Ac())
        ac->SendEventParams("ad_revenue_mrec", {"Applovin", info.NetworkName, NumberText(r), info.RevenuePrecision, level, info.Placement});
}

}  // namespace tp
