/*
 * Loads, shows and replaces app-open ads through Google Mobile Ads, AppLovin MAX or an in-game
 * simulator, behind one set of flags and events. Once initialisation succeeds a load is requested,
 * the answer raises the loaded or failed event, and closing a shown ad requests the next one. SDK
 * answers about loading and showing are posted to the main thread and find the provider through a
 * Ref, so a destroyed provider is skipped. After a failed load the two network providers hold
 * `IsAdsWaitLoad` for 20 seconds, and `LoadAds` returns at once meanwhile. The MAX variant relies
 * on the shared `ApplovinAdsProvider` to start the SDK and to report revenue.
 */
#include "ads/AppOpenProviders.h"

#include <charconv>

#include "ads/AdsManager.h"
#include "ads/AdsSimulator.h"
#include "ads/ApplovinAdsProvider.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/MaxSdk.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(AdMobAOProvider);
TP_REGISTER_COMPONENT(ApplovinAOProvider);
TP_REGISTER_COMPONENT(SimulatedAOAdsProvider);

namespace {
// Null while no GameSettings exists, so callers test it before reading an id. The pointer leads
// into the settings object; it is fetched anew for each use and not kept.
const AdsSettings* Ads() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? &gs->Ads() : nullptr;
}
// Without an analytics controller the event is dropped silently, so ad handling never depends on
// analytics being present.
void Send(const std::string& name) {
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent(name);
}
/// An event name followed by the network's own text, which the analytics cleans to the event-name alphabet.
void Send(const std::string& name, const std::string& outsideText) {
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent(name, outsideText);
}
// Falls back to level 0 without a GameManager, so a revenue event can still be sent.
int CurrentLevel() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->UserProgress().LevelCurrent() : 0;
}
// Writes the shortest text that reads back as the same float, with a point as decimal sign
// whatever the locale: 0.0025f gives "0.0025". `to_chars` adds no terminating zero, hence the
// string is built from the range up to `r.ptr`.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
/// The Google SDK may call back on a thread of its own: its answers reach the provider on the main thread,
/// and only while the provider still exists.
template <class F>
void OnMain(const Ref<AdMobAOProvider>& self, F fn) {
    // The job is mutable so that `fn` may move out of its own captures, as the load answer does
    // with its ad and error.
    Application::PostToMainThread([self, fn = std::move(fn)]() mutable {
        if (AdMobAOProvider* p = self.Get()) fn(*p);
    });
}
}  // namespace

// Asked once at the end of a network provider's initialisation, to decide on the first load. Later
// loads, after a close or a failure, do not ask again.
bool AppOpenAdsProvider::ManagerCanShowAppOpen() {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->CanShowAppOpen();
}

// --- Google Mobile Ads ---------------------------------------------------------------------------------

bool AdMobAOProvider::IsValidKeysAndSDK() {
    // `m_refused` outweighs a configured id: once initialisation has ended without ads,
    // `IsAdsEnabled` reads false for the rest of this provider's life.
    const AdsSettings* a = Ads();
    return !m_refused && a && !a->GADAppOpenId().empty();
}

// With the preference unset or not 1, the SDK starts directly. With 1, three steps must succeed in
// turn: the consent update, the form if one is required, and `CanRequestAds`. A failure at any of
// them goes to `EndInitializationWithoutAds`, so both outcomes end in the initialised event.
void AdMobAOProvider::Initialize() {
    if (Preferences::GetInt("google_consent_enabled", 0) != 1) {
        InitializeSdk();
        return;
    }
    Ref<AdMobAOProvider> self(this);
    sdk::ConsentInformation::Update(false, [self](std::optional<sdk::GadError> error) {
        // The answer can come long after the request, so the provider is looked up again in this
        // callback and once more in the form's.
        AdMobAOProvider* p = self.Get();
        if (!p) return;
        if (error) {
            p->EndInitializationWithoutAds("consent update: " + error->Message);
            return;
        }
        sdk::ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<sdk::GadError> formError) {
            AdMobAOProvider* q = self.Get();
            if (!q) return;
            if (formError) {
                q->EndInitializationWithoutAds("consent form: " + formError->Message);
                return;
            }
            if (sdk::ConsentInformation::CanRequestAds()) q->InitializeSdk();
            else q->EndInitializationWithoutAds("the player's consent does not allow ads");
        });
    });
}

// Without consent the game goes on without app-open ads: the provider ends its initialisation
// unserviceable, so the ads manager sets up its other ads and the start-up does not wait for it.
void AdMobAOProvider::EndInitializationWithoutAds(const std::string& why) {
    Log::Error("AppOpen: no app-open ads in this run (" + why + ")");
    m_refused = true;
    IsInitialized = false;
    FireOnInitializeEvent();
}

void AdMobAOProvider::InitializeSdk() {
    Ref<AdMobAOProvider> self(this);
    sdk::MobileAds::Initialize([self] {
        // The SDK's completion may come on a thread of its own.
        Application::PostToMainThread([self] {
            AdMobAOProvider* p = self.Get();
            if (!p) return;
            // The first load is requested before the event is raised, so subscribers already find
            // `IsAdsLoading` set when the manager allows app-open ads and an id is configured.
            if (ManagerCanShowAppOpen()) p->LoadAds();
            p->IsInitialized = true;
            p->FireOnInitializeEvent();
        });
    });
}

void AdMobAOProvider::LoadAds() {
    const AdsSettings* a = Ads();
    // This test comes before `CleanAds`, so a call refused during the retry delay leaves the
    // current state untouched.
    if (!a || a->GADAppOpenId().empty() || IsAdsWaitLoad) return;
    CleanAds();
    Log::Info("AppOpen: Load Ads ");
    IsAdsReady = false;
    IsAdsLoading = true;
    Ref<AdMobAOProvider> self(this);
    sdk::AppOpenAd::Load(a->GADAppOpenId(), [self](std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::GadError> error) {
        OnMain(self, [ad = std::move(ad), error = std::move(error)](AdMobAOProvider& p) mutable {
            p.OnLoaded(std::move(ad), std::move(error));
        });
    });
}

// Runs on the main thread. A missing ad counts as a failure even without an error, and the logged
// reason is then blank. On failure the flags are reset before the event, and `ReloadLater`
// schedules the next attempt. On success the handlers are attached before `IsAdsReady` is set, so
// an ad announced as ready already has them.
void AdMobAOProvider::OnLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::GadError> error) {
    if (error || !ad) {
        Log::Info(MDebug::Format("AppOpen: Failed to load the ad. (reason: {0})", {error ? error->Message : std::string()}));
        CleanAds();
        IsAdsReady = false;
        IsAdsLoading = false;
        FireOnAdsLoadFailedEvent();
        Send("app_open_ad_load_failed");
        StartCoroutine(ReloadLater());
        return;
    }
    Log::Info("AppOpen: AdsLoaded ");
    m_ads = ad;
    Ref<AdMobAOProvider> self(this);
    // The handlers are stored inside the ad, so they capture the provider's Ref and not `ad`: a
    // captured shared pointer would make the ad own itself and never be freed.
    ad->OnAdFullScreenContentClosed = [self] { OnMain(self, [](AdMobAOProvider& p) { p.OnAdClosed(); }); };
    ad->OnAdFullScreenContentFailed = [self](const sdk::GadError& e) {
        // The message is copied out here because `e` is only a reference and the job runs after
        // this handler may have returned.
        OnMain(self, [message = e.Message](AdMobAOProvider& p) {
            Log::Info(MDebug::Format("AppOpen: Failed to present the ad (reason: {0})", {message}));
            p.CleanAds();
            p.LoadAds();
            p.IsAdsShowing = false;
            p.FireOnAdsDisplayedEvent(false);
            Send("app_open_ad_show_failed", message);
        });
    };
    ad->OnAdFullScreenContentOpened = [self] {
        OnMain(self, [](AdMobAOProvider& p) {
            Log::Info("AppOpen: Displayed app open ad");
            p.IsAdsShowing = true;
            p.FireOnAdsDisplayedEvent(true);
            Send("app_open_ad_show");
        });
    };
    ad->OnAdImpressionRecorded = [] { Log::Info("AppOpen: Recorded ad impression"); };
    ad->OnAdPaid = [self](const sdk::GadAdValue& v) {
        OnMain(self, [v](AdMobAOProvider&) {
            Log::Info(MDebug::Format("AppOpen: Received paid event. (currency: {0}, value: {1}",
                                     {v.CurrencyCode, std::to_string(v.Value)}));
            // The SDK reports the value in millionths of the currency unit: 2500 becomes 0.0025.
            float revenue = static_cast<float>(v.Value) / 1000000.0f;
            // The values carry no names, so their order is what gives them meaning for this event.
            if (AnalyticsController* ac = AnalyticsController::Instance())
                ac->SendEventParams("ad_impression_app_open",
                                    {"google", "google", "app_open", FloatText(revenue), v.CurrencyCode,
                                     sdk::GadPrecisionName(v.Precision), std::to_string(CurrentLevel()), "app_open"});
        });
    };
    IsAdsReady = true;
    IsAdsLoading = false;
    FireOnAdsLoadedEvent();
}

// `IsAdsWaitLoad` turns away other `LoadAds` calls for `kReloadDelay` seconds. It must be cleared
// before the call below, which would otherwise return without loading.
Task AdMobAOProvider::ReloadLater() {
    IsAdsWaitLoad = true;
    co_await WaitForSeconds(kReloadDelay);
    IsAdsWaitLoad = false;
    LoadAds();
}

void AdMobAOProvider::ShowAds() {
    if (!m_ads || IsAdsShowing) {
        Log::Info("AppOpen: No Ads or Show now ");
        return;
    }
    // Set before the SDK confirms anything, so a second call is refused in the meantime. The close
    // handler or the failure handler clears it.
    IsAdsShowing = true;
    Log::Info("AppOpen: Show Ads ");
    auto ad = m_ads;  // the ad's handlers may drop it while it shows
    ad->Show();
}

// The old ad is dropped and the next one requested before the watched event, so its subscribers
// see a provider that is no longer showing.
void AdMobAOProvider::OnAdClosed() {
    Log::Info("AppOpen: Closed app open ad");
    CleanAds();
    IsAdsShowing = false;
    LoadAds();
    FireOnAdsWatchedEvent();
}

// The handlers are detached before the pointer is released because others may still hold the ad,
// as `ShowAds` does during `Show`; a dropped ad then posts nothing new. `IsAdsReady` is not
// touched here, and `LoadAds` clears it itself.
void AdMobAOProvider::CleanAds() {
    if (m_ads) {
        m_ads->OnAdFullScreenContentClosed = nullptr;
        m_ads->OnAdFullScreenContentFailed = nullptr;
        m_ads->OnAdFullScreenContentOpened = nullptr;
        m_ads->OnAdImpressionRecorded = nullptr;
        m_ads->OnAdPaid = nullptr;
    }
    m_ads = nullptr;
}

// Takes the same path as a close by the player, so the next ad is requested and the watched event
// is raised here too.
void AdMobAOProvider::ForceCloseAds() {
    OnAdClosed();
    CleanAds();
}

// --- AppLovin MAX --------------------------------------------------------------------------------------

bool ApplovinAOProvider::IsValidKeysAndSDK() {
    const AdsSettings* a = Ads();
    return a && !a->AppLovinAppOpenId().empty();
}

// `maxProvider` must be assigned beforehand; without it initialisation ends at once,
// unserviceable. If the SDK already runs, `Continue` is called directly, otherwise `FastSetup`
// calls it later.
void ApplovinAOProvider::Initialize() {
    ApplovinAdsProvider* max = maxProvider.Get();
    if (!max) {
        IsInitialized = false;
        FireOnInitializeEvent();
        return;
    }
    if (max->IsInitialized()) {
        Continue();
        return;
    }
    // `FastSetup` returns without calling back when the key is empty, so without this check the
    // initialised event would never be raised.
    const AdsSettings* a = Ads();
    if (!a || a->APPLOVIN_SDK_KEY.empty()) {
        // The fast set-up cannot run: end the initialisation without app-open ads.
        Log::Error("AppOpen: no MAX SDK key; no app-open ads in this run");
        IsInitialized = false;
        FireOnInitializeEvent();
        return;
    }
    max->FastSetup([self = Ref<ApplovinAOProvider>(this)] {
        if (ApplovinAOProvider* p = self.Get()) p->Continue();
    });
}

// Registers the callbacks before the first load, so its answer cannot be missed, and raises the
// initialised event last.
void ApplovinAOProvider::Continue() {
    IsInitialized = true;
    Ref<ApplovinAOProvider> self(this);
    auto onMain = [self](auto fn) {
        Application::PostToMainThread([self, fn] {
            if (ApplovinAOProvider* p = self.Get()) fn(*p);
        });
    };
    sdk::MaxAdCallbacks cb;
    cb.OnAdClickedEvent = [](const std::string&, const sdk::MaxAdInfo&) {};
    cb.OnAdDisplayedEvent = [onMain](const std::string&, const sdk::MaxAdInfo&) {
        onMain([](ApplovinAOProvider& p) {
            p.IsAdsShowing = true;
            Send("app_open_ad_show");
            p.FireOnAdsDisplayedEvent(true);
        });
    };
    cb.OnAdDisplayFailedEvent = [onMain](const std::string&, const sdk::MaxErrorInfo& e, const sdk::MaxAdInfo&) {
        std::string msg = e.Message;
        onMain([msg](ApplovinAOProvider& p) {
            p.IsAdsShowing = false;
            Send("app_open_ad_show_failed", msg);
            p.FireOnAdsDisplayedEvent(false);
        });
    };
    // The shown ad is used up, so readiness is withdrawn and the next load requested before the
    // subscribers hear of the close.
    cb.OnAdHiddenEvent = [onMain](const std::string&, const sdk::MaxAdInfo&) {
        onMain([](ApplovinAOProvider& p) {
            p.IsAdsShowing = false;
            p.IsAdsReady = false;
            p.LoadAds();
            p.FireOnAdsWatchedEvent();
        });
    };
    cb.OnAdLoadedEvent = [onMain](const std::string&, const sdk::MaxAdInfo&) {
        onMain([](ApplovinAOProvider& p) {
            p.IsAdsReady = true;
            p.IsAdsLoading = false;
            p.FireOnAdsLoadedEvent();
        });
    };
    cb.OnAdLoadFailedEvent = [onMain](const std::string&, const sdk::MaxErrorInfo&) {
        onMain([](ApplovinAOProvider& p) {
            p.IsAdsReady = false;
            p.IsAdsLoading = false;
            Send("app_open_ad_load_failed");
            p.FireOnAdsLoadFailedEvent();
            p.StartCoroutine(p.ReloadLater());
        });
    };
    // Revenue goes through the shared MAX provider so that app-open ads use the same report as the
    // other formats.
    cb.OnAdRevenuePaidEvent = [onMain](const std::string&, const sdk::MaxAdInfo& info) {
        onMain([info](ApplovinAOProvider& p) {
            if (ApplovinAdsProvider* max = p.maxProvider.Get()) max->SendAppOpenRevenue(info);
        });
    };
    sdk::MaxSdk::SetCallbacks(sdk::MaxAdKind::AppOpen, cb);
    m_subscribed = true;
    if (ManagerCanShowAppOpen()) LoadAds();
    FireOnInitializeEvent();
}

Task ApplovinAOProvider::ReloadLater() {
    IsAdsWaitLoad = true;
    co_await WaitForSeconds(AdMobAOProvider::kReloadDelay);
    IsAdsWaitLoad = false;
    LoadAds();
}

void ApplovinAOProvider::LoadAds() {
    const AdsSettings* a = Ads();
    if (!a || a->AppLovinAppOpenId().empty() || IsAdsWaitLoad) return;
    Log::Info("AppOpen: Load Ads ");
    IsAdsLoading = true;
    sdk::MaxSdk::LoadAd(sdk::MaxAdKind::AppOpen, a->AppLovinAppOpenId());
}

// Needs `IsAdsReady`, which the loaded callback sets. `IsAdsShowing` is set ahead of the SDK's
// answer and taken back when display fails or the ad is hidden.
void ApplovinAOProvider::ShowAds() {
    const AdsSettings* a = Ads();
    if (!a || a->AppLovinAppOpenId().empty() || !IsAdsReady) return;
    IsAdsShowing = true;
    sdk::MaxSdk::ShowAd(sdk::MaxAdKind::AppOpen, a->AppLovinAppOpenId());
}

// Unlike the Google variant, this raises no watched event; it resets the flag and requests an ad.
void ApplovinAOProvider::ForceCloseAds() {
    IsAdsShowing = false;
    LoadAds();
}

void ApplovinAOProvider::OnDestroy() {
    // `m_subscribed` keeps a provider that never reached `Continue` from clearing callbacks it did
    // not set.
    if (m_subscribed && maxProvider) sdk::MaxSdk::SetCallbacks(sdk::MaxAdKind::AppOpen, {});
}

// --- Simulated -----------------------------------------------------------------------------------------

void SimulatedAOAdsProvider::WaitAndDo(float delay, std::function<void()> callback) { Invoke(std::move(callback), delay); }

// Imitates a network's timing: initialised after 1 second, and the first ad ready about 1 second
// later.
void SimulatedAOAdsProvider::Initialize() {
    WaitAndDo(1.0f, [self = Ref<SimulatedAOAdsProvider>(this)] {
        SimulatedAOAdsProvider* p = self.Get();
        if (!p) return;
        p->IsInitialized = true;
        p->FireOnInitializeEvent();
        // A subscriber of the event may have destroyed the provider, so the Ref is asked again
        // before `p` is used.
        if ((p = self.Get())) p->LoadAds();
    });
}

void SimulatedAOAdsProvider::LoadAds() {
    if (!IsAdsEnabled()) return;
    IsAdsLoading = true;
    WaitAndDo(1.0f, [self = Ref<SimulatedAOAdsProvider>(this)] {
        SimulatedAOAdsProvider* p = self.Get();
        if (!p) return;
        p->IsAdsReady = true;
        p->IsAdsLoading = false;
        p->FireOnAdsLoadedEvent();
    });
}

void SimulatedAOAdsProvider::ShowAds() {
    if (!IsAdsEnabled() || !IsAdsReady) return;
    IsAdsShowing = true;
    FireOnAdsDisplayedEvent(true);
    UIManager* ui = UIManager::Instance();
    AdsSimulator* sim = ui ? ui->GetAdsSimulator() : nullptr;
    Ref<SimulatedAOAdsProvider> self(this);
    // Runs when the overlay finishes, or at once when there is no simulator; the ad then counts as
    // displayed and watched within the same `ShowAds` call.
    auto done = [self] {
        SimulatedAOAdsProvider* p = self.Get();
        if (!p) return;
        p->IsAdsShowing = false;
        p->FireOnAdsWatchedEvent();
        if (!(p = self.Get())) return;
        p->IsAdsReady = false;
        p->LoadAds();
    };
    if (sim) sim->Show("Appopen", AdsSimulator::AdsType::AppOpen, 3.0f, done, nullptr);
    else done();
}

// Discarding the simulated ad also starts the next load, so `ForceCloseAds` needs no load call of
// its own.
void SimulatedAOAdsProvider::CleanAds() {
    IsAdsReady = false;
    LoadAds();
}

void SimulatedAOAdsProvider::ForceCloseAds() {
    IsAdsShowing = false;
    UIManager* ui = UIManager::Instance();
    if (AdsSimulator* sim = ui ? ui->GetAdsSimulator() : nullptr) sim->Hide();
    CleanAds();
}

}  // namespace tp
