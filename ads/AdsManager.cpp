/*
 * Chooses the ad providers at start, waits for the app-open provider to finish or time out, then
 * sets up the main provider and subscribes to its events. A full-screen request passes the refusal
 * checks, blocks the game, stores its callbacks and goes to the provider; the provider's report,
 * or the watchdog in Update, then leads to CloseInterstitial or CloseReward, which undo the
 * blocking and run a callback. m_showing admits one such ad at a time. Banner, MREC and app-open
 * ads run beside this and coordinate through m_bannerIsShown and needBanner. OnApplicationPause
 * decides whether a return counts as a new session, using flags the full-screen handlers set.
 */
#include "ads/AdsManager.h"

#include <cmath>

#include "ads/AdsProvider.h"
#include "ads/AppOpenAdsProvider.h"
#include "ads/AppOpenProviders.h"
#include "ads/ApplovinAdsProvider.h"
#include "ads/SimulatedAdsProvider.h"
#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "core/AudioManager.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/WallClock.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(AdsManager);

namespace {

// Callers may pass no callback, as DelayedBreak does, and calling an empty std::function throws,
// hence the test.
void Run(const AdsManager::Callback& cb) {
    if (cb) cb();
}
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Null without game settings; SendEligibility then leaves out the two switchable events and still
// sends the common one.
AnalyticsSettings* AnalyticsSwitches() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? gs->Analytics() : nullptr;
}
void Send(const std::string& name) {
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent(name);
}
void MuteAudio(bool mute) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Mute(mute);
}

// Seconds of background that make a return count as a new session.
constexpr int64_t kNewSessionPause = 15;
// Real-time seconds that must pass between two app-open ads, counted from the moment the earlier
// one was displayed, not from its request or its close.
constexpr double kAppOpenSpacing = 60.0;

}  // namespace

void AdsManager::Fields(FieldReader& f) { f("IsNoAdsBuild", IsNoAdsBuild); }

// Falls back to the singleton while m_gm is empty, for instance before Start. Without any game
// manager the level is 0, which still passes a minimum level of 0 in CanShowMRec.
int AdsManager::CurrentLevel() const {
    GameManager* gm = m_gm ? m_gm.Get() : GameManager::Instance();
    return gm ? gm->UserProgress().LevelCurrent() : 0;
}

// The total lives in the preferences, so it carries on from earlier sessions. The close methods
// call this with their counted argument, which is false when the ad failed to display.
void AdsManager::AddQuestAdWatched() {
    Preferences::SetFloat("questAdsWatched", Preferences::GetFloat("questAdsWatched", 0.0f) + 1.0f);
}

void AdsManager::UseProvider(AdsProvider* provider) {
    m_provider.Reset(provider);
    m_startInit = false;  // the next frame sets it up
}

void AdsManager::UseAppOpenProvider(AppOpenAdsProvider* provider) { m_aoprovider.Reset(provider); }

// --- Start and set-up ----------------------------------------------------------------------------------

void AdsManager::Start() {
    Log::Info("ADS MANAGER: Start!");
    m_gm.Reset(GameManager::Instance());
    if (!m_gm) {
        Log::Error("ADS MANAGER: Start: GameManager is null!");
        return;
    }
    GameSettings* gs = GameSettings::Instance();
    // No provider is created on this path, so a rewarded request ends in its failure callback
    // unless the manager's own IsNoAdsBuild is set. That field and the one in the settings are
    // separate and are read in different places.
    if (!gs || gs->IsNoAdsBuild) return;
    GameObject* go = GetGameObject();
    const AdsSettings& ids = gs->Ads();
    if (m_provider) {
        // Plugged in before the start (tests, tools).
    } else if (gs->IsFakeAdsBuild) {
        m_provider.Reset(go->AddComponent<SimulatedAdsProvider>());
        if (!m_aoprovider) m_aoprovider.Reset(go->GetComponent<AppOpenAdsProvider>());
    } else {
        // A simulated app-open provider the template carries serves only builds with simulated ads.
        if (auto* simulated = go->GetComponent<SimulatedAOAdsProvider>(); simulated && simulated != m_aoprovider.Get())
            simulated->SetEnabled(false);
        auto* max = go->AddComponent<ApplovinAdsProvider>();
        m_provider.Reset(max);
        // An app-open provider plugged in beforehand is kept. Otherwise the AdMob id wins over the
        // AppLovin one when both are filled in, and with neither there is no app-open provider, so
        // the next Update sets up the main provider directly.
        if (m_aoprovider) {
        } else if (!ids.GADAppOpenId().empty()) {
            m_aoprovider.Reset(go->AddComponent<AdMobAOProvider>());
        } else if (!ids.AppLovinAppOpenId().empty()) {
            auto* ao = go->AddComponent<ApplovinAOProvider>();
            // The AppLovin app-open provider works together with the main MAX provider, so it gets
            // the reference here, before Initialize is called on it below.
            ao->maxProvider.Reset(max);
            m_aoprovider.Reset(ao);
        }
    }
    if (AppOpenAdsProvider* ao = m_aoprovider.Get()) {
        // The flag, the start of the wait and the subscription come before Initialize, because the
        // provider may report completion within that call. SetupProvider would then find the flag
        // set and clear it; setting it afterwards would leave Update waiting for a report that has
        // already come, and lead to a second set-up.
        m_providerReadySubscribed = true;
        m_appOpenWaitSince = Time::RealtimeSinceStartup();
        ao->OnInitializedEvent.Add(this, &AdsManager::SetupProvider);
        ao->Initialize();
    }
    if (!m_provider) {
        Log::Error("ADS MANAGER: Setup: ads provider not initialized!");
        return;
    }
    // Lets the next Update start the set-up if there is no app-open provider. If Initialize has
    // already led to SetupProvider, resetting this does no harm: Update sets it back and skips the
    // call, because m_aoprovider is present.
    m_startInit = false;
    AfterRewardBySkipButton = false;
}

void AdsManager::Update() {
    AdsTimeOut += Time::DeltaTime();
    // Runs down the pause after a failed interstitial load and then retries both kinds of ad that
    // are not ready. It uses scaled time, so it stands still while the time scale is 0, for
    // example under an app-open ad.
    if (m_adsLoadingCooldown > 0.0f) {
        m_adsLoadingCooldown -= Time::DeltaTime();
        if (m_adsLoadingCooldown <= 0.0f) {
            m_adsLoadingCooldown = 0.0f;
            if (AdsProvider* p = m_provider.Get()) {
                if (!p->IsRewardAdsReady()) p->TryToLoadReward();
                if (!p->IsInterstitialAdsReady()) p->TryToLoadInterstitial();
            }
        }
    }
    if (!m_startInit) {
        m_startInit = true;
        if (!m_aoprovider) SetupProvider();
    }
    // An app-open provider that never ends its initialisation (a consent service that never answers)
    // must not keep the other ads from being set up: no longer than the start-up waits for it.
    if (m_providerReadySubscribed) {
        GameSettings* gs = GameSettings::Instance();
        double limit = gs ? gs->Loader.StartWaitTimeout : 0.0;
        // Without game settings the limit is 0, so the wait ends at the first frame on which real
        // time has moved on. SetupProvider clears the subscription flag, which keeps this branch
        // from running again and a late report from setting things up twice.
        if (Time::RealtimeSinceStartup() - m_appOpenWaitSince > limit) {
            Log::Warning("ADS MANAGER: the app-open provider did not initialise in time; the other ads are set up without it");
            SetupProvider();
        }
    }
    // A provider that never reports the close must not keep the game blocked, nor its caller waiting.
    if (m_showing != Showing::None) m_showingSince += Time::UnscaledDeltaTime();
    // Both calls pass counted as true, so an ad closed by the watchdog still adds to the quest
    // total. For a rewarded ad, earned is false and the failure callback runs.
    if (m_showing != Showing::None && m_showingSince > kFullscreenWatchdog) {
        Log::Warning("ADS MANAGER: the ad provider reported no close in time; the ad is closed on our side");
        if (m_showing == Showing::Interstitial) CloseInterstitial(true);
        else CloseReward(false, true);
    }
}

// Reached from the app-open provider's report, from its time-out, or straight from Update when
// there is no such provider. It unsubscribes first, so whichever of the first two comes later
// finds nothing left to trigger.
void AdsManager::SetupProvider() {
    if (m_providerReadySubscribed) {
        m_providerReadySubscribed = false;
        if (AppOpenAdsProvider* ao = m_aoprovider.Get()) ao->OnInitializedEvent.Remove(this, &AdsManager::SetupProvider);
    }
    m_startInit = true;
    Send("ad_provider_init_start");
    AdsProvider* p = m_provider.Get();
    if (!p) return;
    // These three are subscribed before Setup because the provider may finish initialising, or
    // fail a load, inside that call; a later subscription would miss the report.
    p->OnRewardAdAvailableEvent.Add(this, &AdsManager::OnProviderRewardAvailable);
    p->OnInitializedEvent.Add(this, &AdsManager::OnProviderInitialized);
    p->OnInterstitialLoadFailedEvent.Add(this, &AdsManager::OnInterstitialLoadFailed);
    p->Setup();
    // Setup can run handlers before it returns, so the reference is read again instead of relying
    // on the old pointer. The four handlers below stay subscribed across shows and maintain the
    // return-to-game flags, unlike the ones each show adds and its close removes.
    if (!(p = m_provider.Get())) return;
    p->OnInterstitialDisplayedEvent.Add(this, &AdsManager::OnFullscreenDisplayedForFocus);
    p->OnRewardDisplayedEvent.Add(this, &AdsManager::OnFullscreenDisplayedForFocus);
    p->OnInterstitialWatchedEvent.Add(this, &AdsManager::OnInterstitialWatchedForFocus);
    p->OnRewardWatchedEvent.Add(this, &AdsManager::OnRewardWatchedForFocus);
}

void AdsManager::OnProviderRewardAvailable() {
    if (OnRewardAdAvailableEvent.HasSubscribers()) OnRewardAdAvailableEvent.Invoke();
}

// A further failure during the cooldown starts the five seconds again. With failures at 0 s and 3
// s of game time, the retry comes at about 8 s.
void AdsManager::OnInterstitialLoadFailed() { m_adsLoadingCooldown = m_maxLoadingCooldown; }

// Removes itself first so that a repeated report can't register the sound and state handlers
// twice, which would overwrite the ids OnDestroy needs to remove them.
void AdsManager::OnProviderInitialized() {
    if (AdsProvider* p = m_provider.Get()) p->OnInitializedEvent.Remove(this, &AdsManager::OnProviderInitialized);
    Send("ad_provider_init_finish");
    if (GameManager* gm = m_gm.Get()) {
        // The lambdas hold a Ref and check it on each call instead of capturing the raw pointer,
        // so an event that fires after this component is gone does nothing.
        Ref<AdsManager> self(this);
        m_soundHandler = gm->UserProgress().OnSoundSwitchEvent.Add([self](bool enabled) {
            if (AdsManager* me = self.Get())
                if (AdsProvider* p = me->m_provider.Get()) p->MuteSound(!enabled);
        });
        m_soundSubscribed = true;
        // The subscription reports later switches alone, so the present setting has to be passed
        // on once by hand. Note the inversion: sound enabled means mute false.
        if (AdsProvider* p = m_provider.Get()) p->MuteSound(!gm->UserProgress().IsSoundEnabled());
        BannerPosition = eBannerPosition::Bottom;
        // The state travels as an int because the header merely forward-declares GameManager and
        // so can't name its nested enum.
        m_stateHandler = gm->OnGameStateChangedEvent.Add([self](GameManager::eGameState s) {
            if (AdsManager* me = self.Get()) me->OnGameStateChanged(static_cast<int>(s));
        });
        m_stateSubscribed = true;
    }
    ShowBanner();
}

// The flags, not the ids, tell whether there is something to remove, since the provider may never
// have initialised. The base class does its own clean-up last.
void AdsManager::OnDestroy() {
    if (GameManager* gm = m_gm.Get()) {
        if (m_soundSubscribed) gm->UserProgress().OnSoundSwitchEvent.Remove(m_soundHandler);
        if (m_stateSubscribed) gm->OnGameStateChangedEvent.Remove(m_stateHandler);
    }
    m_soundSubscribed = m_stateSubscribed = false;
    Singleton<AdsManager>::OnDestroy();
}

// --- Queries -------------------------------------------------------------------------------------------

bool AdsManager::IsInterstitialAdsReady() const {
    AdsProvider* p = m_provider.Get();
    return p && p->IsInterstitialAdsReady();
}
bool AdsManager::IsRewardAdsReady() const {
    AdsProvider* p = m_provider.Get();
    return p && p->IsRewardAdsReady();
}
bool AdsManager::IsMRecAdsReady() const {
    AdsProvider* p = m_provider.Get();
    return p && p->IsMRecAdsReady();
}
bool AdsManager::IsBannerLoading() const {
    AdsProvider* p = m_provider.Get();
    return p && p->IsBannerLoading();
}

// Checks whether an interstitial is permitted, not whether one is loaded. A true result also
// guarantees a provider, which ShowInterstitialAd relies on when it uses the pointer without a
// test.
bool AdsManager::IsCanShowInterstitialAds() const {
    if (!m_provider) return false;
    if (IsNoAdsBuild) {
        Log::Info("ADS MANAGER: Is No Ads Build!");
        return false;
    }
    if (AfterRateUsDialog) {
        Log::Info("ADS MANAGER: Skipped By RateMe");
        return false;
    }
    return true;
}

bool AdsManager::InternetAvailable() const {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

// Does nothing before the provider is initialised and requests just the kinds that are not ready.
// The two force methods below make their request without either check.
void AdsManager::TryForceLoadAdsIfNeeded() {
    AdsProvider* p = m_provider.Get();
    if (!p || !p->IsInitialized()) return;
    if (!p->IsInterstitialAdsReady()) p->LoadInterstitial();
    if (!p->IsRewardAdsReady()) p->LoadRewardedAd();
}

void AdsManager::ForceLoadInterstitialAds() {
    if (AdsProvider* p = m_provider.Get()) p->LoadInterstitial();
}
void AdsManager::ForceLoadRewardedAds() {
    if (AdsProvider* p = m_provider.Get()) p->LoadRewardedAd();
}

// --- Full-screen ads -----------------------------------------------------------------------------------

void AdsManager::SendEligibility(bool rewarded) {
    AnalyticsSettings* a = AnalyticsSwitches();
    if (a && a->enableAppsFlyer) Send(rewarded ? "af_rewarded_ad_eligible" : "af_inters_ad_eligible");
    if (a && a->enableAdjust) Send(rewarded ? "adj_rewarded_ad_eligible" : "adj_inters_ad_eligible");
    Send("mv_video_ad_eligible");
}

// While offline, two events go out for one failure: the general one and the one that names the
// connection as the cause.
void AdsManager::SendNotLoaded(bool rewarded) {
    Send(rewarded ? Constants::ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED : "mv_inters_ad_fail_by_not_loaded");
    if (!InternetAvailable())
        Send(rewarded ? Constants::ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED_BY_INET
                      : "mv_inters_ad_fail_by_not_loaded_by_inet");
}

// Leaves m_showing to the caller, who knows the kind of ad. Each call needs one EndFullscreen, or
// the game stays muted and behind the blocker; the close methods see to that.
void AdsManager::BeginFullscreen() {
    MuteAudio(true);
    if (UIManager* ui = UIManager::Instance()) ui->ShowBlocker();
    m_showingSince = 0.0;
}

void AdsManager::EndFullscreen() {
    m_showing = Showing::None;
    MuteAudio(false);
    if (UIManager* ui = UIManager::Instance()) ui->HideBlocker();
}

void AdsManager::ShowInterstitialAd(const std::string& placement, Callback callback, bool skipTimeout) {
    MDebug::LogTag(MDebug::TAG_ADS, "placement:" + placement + "  skipTimeout: " + TrueFalse(skipTimeout));
    // The flag is used up by this one request, and the callback still runs so that the caller can
    // go on. Through ShowAdsByNextButton it never gets this far, because that method clears it
    // first.
    if (AfterRewardBySkipButton) {
        AfterRewardBySkipButton = false;
        MDebug::LogTag(MDebug::TAG_ADS, "Skip Interstitial after reward");
        Run(callback);
        return;
    }
    if (!IsCanShowInterstitialAds()) {
        MDebug::LogTag(MDebug::TAG_ADS, "Can't show Interstitial!");
        Run(callback);
        return;
    }
    // One full-screen ad at a time: the one on screen keeps its callbacks, this request is refused.
    if (m_showing != Showing::None) {
        Log::Warning("ADS MANAGER: an ad is on screen; interstitial for " + placement + " refused");
        Run(callback);
        return;
    }
    SendEligibility(false);
    AdsProvider* p = m_provider.Get();
    if (!p->IsInterstitialAdsReady()) {
        MDebug::LogTag(MDebug::TAG_ADS, "Interstitial is not ready!");
        SendNotLoaded(false);
        Run(callback);
        return;
    }
    BeginFullscreen();
    // The state, the callback and the handlers must be in place before the provider is called at
    // the end. If the provider reports a failed display inside that call, OnInterstitialDisplayed
    // has to find Showing::Interstitial, or it would return early and leave the game blocked.
    m_showing = Showing::Interstitial;
    m_interstitialClosedCallback = std::move(callback);
    if (!m_interHandlers) {
        m_interHandlers = true;
        p->OnInterstitialDisplayedEvent.Add(this, &AdsManager::OnInterstitialDisplayed);
        p->OnInterstitialWatchedEvent.Add(this, &AdsManager::OnInterstitialClosed);
    }
    if (AnalyticsController* ac = AnalyticsController::Instance()) {
        ac->SendAnalyticsShowInter();
        ac->SendEvent("int_try_show_from_" + placement);
    }
    // Showing the ad can send the game to the background. The flag goes up before the call, so the
    // return that follows is not taken for a player coming back; the provider's close or failure
    // report takes it down.
    SetForegroundTransitionIgnoreFlag(true);
    p->ShowInterstitialAd(placement);
}

// Checks m_interHandlers so that it can be called without a show. The display handler may have
// removed itself already; the flag stays set until here because the close handler is still
// subscribed.
void AdsManager::UnsubscribeInterstitial() {
    if (!m_interHandlers) return;
    m_interHandlers = false;
    if (AdsProvider* p = m_provider.Get()) {
        p->OnInterstitialDisplayedEvent.Remove(this, &AdsManager::OnInterstitialDisplayed);
        p->OnInterstitialWatchedEvent.Remove(this, &AdsManager::OnInterstitialClosed);
    }
}

void AdsManager::OnInterstitialDisplayed(bool shown) {
    Log::Info("ADS MANAGER: Interstitial displayed!");
    if (AdsProvider* p = m_provider.Get()) p->OnInterstitialDisplayedEvent.Remove(this, &AdsManager::OnInterstitialDisplayed);
    if (m_showing != Showing::Interstitial) return;
    // An ad that never reached the screen is not a shown ad (achievements, attribution, quests).
    if (shown) {
        if (OnInterstitialDisplayedEvent.HasSubscribers()) OnInterstitialDisplayedEvent.Invoke();
        return;
    }
    // A failed display closes the request without counting it for the quests, yet the callback and
    // OnInterstitialWatchedEvent still run, so whoever waits for the end is released.
    CloseInterstitial(false);
}

// The check drops a close that arrives when no interstitial is on record, for example a second
// report, which would otherwise count the ad twice.
void AdsManager::OnInterstitialClosed() {
    if (m_showing != Showing::Interstitial) return;
    CloseInterstitial(true);
}

// Restarts AdsLastSeen and AdsTimeOut even after a failed display, whereas CloseReward does so
// just for an earned reward. Subscribers are told before the callback runs.
void AdsManager::CloseInterstitial(bool counted) {
    if (counted) AddQuestAdWatched();
    Log::Info("ADS MANAGER: Interstitial watched!");
    UnsubscribeInterstitial();
    EndFullscreen();
    AdsLastSeen = WallClock::NowUnixSeconds();
    AdsTimeOut = 0.0;
    if (OnInterstitialWatchedEvent.HasSubscribers()) OnInterstitialWatchedEvent.Invoke();
    // The callback is moved out and the member cleared before the call, because the callback may
    // ask for the next ad, which stores its own callback in the same member. For the same reason
    // EndFullscreen has to come earlier: the new request would be refused while m_showing is set.
    Callback cb = std::move(m_interstitialClosedCallback);
    m_interstitialClosedCallback = nullptr;
    Run(cb);
}

void AdsManager::ShowRewardAd(const std::string& placement, Callback callbackSuccess, Callback callbackFailed) {
    MDebug::LogTag(MDebug::TAG_ADS, "ShowRewardAd placement: " + placement);
    if (IsNoAdsBuild) {
        Run(callbackSuccess);
        return;
    }
    if (m_showing != Showing::None) {
        Log::Warning("ADS MANAGER: an ad is on screen; rewarded ad for " + placement + " refused");
        Run(callbackFailed);
        return;
    }
    SendEligibility(true);
    AdsProvider* p = m_provider.Get();
    // A missing provider is treated like an ad that is not loaded: the events go out and the
    // failure callback runs. In the branch below, state, callbacks and handlers are again set
    // before the provider is called.
    if (p && p->IsRewardAdsReady()) {
        BeginFullscreen();
        m_showing = Showing::Reward;
        m_rewardSuccessCallback = std::move(callbackSuccess);
        m_rewardFailedCallback = std::move(callbackFailed);
        if (!m_rewardHandlers) {
            m_rewardHandlers = true;
            p->OnRewardDisplayedEvent.Add(this, &AdsManager::OnRewardDisplayed);
            p->OnRewardWatchedEvent.Add(this, &AdsManager::OnRewardClosed);
        }
        Send("rew_try_show_from_" + placement);
        SetForegroundTransitionIgnoreFlag(true);
        p->ShowRewardAd(placement);
        return;
    }
    Log::Info("ADS MANAGER: Reward is not ready!");
    SendNotLoaded(true);
    Run(callbackFailed);
}

void AdsManager::UnsubscribeReward() {
    if (!m_rewardHandlers) return;
    m_rewardHandlers = false;
    if (AdsProvider* p = m_provider.Get()) {
        p->OnRewardDisplayedEvent.Remove(this, &AdsManager::OnRewardDisplayed);
        p->OnRewardWatchedEvent.Remove(this, &AdsManager::OnRewardClosed);
    }
}

void AdsManager::OnRewardDisplayed(bool shown) {
    Log::Info("ADS MANAGER: Reward displayed!");
    if (AdsProvider* p = m_provider.Get()) p->OnRewardDisplayedEvent.Remove(this, &AdsManager::OnRewardDisplayed);
    if (m_showing != Showing::Reward) return;
    // Unlike the interstitial event, this one is raised for a failed display too, with false as
    // its argument, and CloseReward follows.
    if (OnRewardDisplayedEvent.HasSubscribers()) OnRewardDisplayedEvent.Invoke(shown);
    if (!shown) CloseReward(false, false);
}

void AdsManager::OnRewardClosed(bool earned) {
    if (m_showing != Showing::Reward) return;
    CloseReward(earned, true);
}

// The two flags are independent: an ad closed early is counted but not earned, and a failed
// display is neither. One of the two callbacks runs and the other is dropped.
void AdsManager::CloseReward(bool earned, bool counted) {
    if (counted) AddQuestAdWatched();
    MDebug::LogTag(MDebug::TAG_ADS, "Reward watched!");
    UnsubscribeReward();
    EndFullscreen();
    Callback success = std::move(m_rewardSuccessCallback);
    Callback failed = std::move(m_rewardFailedCallback);
    m_rewardSuccessCallback = nullptr;
    m_rewardFailedCallback = nullptr;
    if (earned) {
        AdsLastSeen = WallClock::NowUnixSeconds();
        AdsTimeOut = 0.0;
        Run(success);
    } else {
        Run(failed);
    }
    // Raised after the callback, the reverse of CloseInterstitial. If the callback has started
    // another ad, subscribers already see that one as showing.
    if (OnRewardWatchedEvent.HasSubscribers()) OnRewardWatchedEvent.Invoke(earned);
}

void AdsManager::ShowAdsByNextButton(const std::string& placement, Callback callback) {
    MDebug::Log("ShowAdsByNextButton: " + placement);
    bool skipped = AfterRewardBySkipButton;
    // Cleared whatever the outcome, so one skip drops one step and ShowInterstitialAd below does
    // not see the flag again.
    AfterRewardBySkipButton = false;
    if (skipped) {
        Run(callback);
        return;
    }
    GameSettings* gs = GameSettings::Instance();
    if (gs && gs->NoAdsCollection && Preferences::GetInt("questsCompletedAll", 0) != 0) {
        Log::Info("ADS MANAGER: NoAds Collection complete");
        Run(callback);
        return;
    }
    GameManager* gm = m_gm ? m_gm.Get() : GameManager::Instance();
    if (!gm || !gm->IsCanShowAds()) {
        Log::Info("ADS MANAGER: Can't show by game!");
        Run(callback);
        return;
    }
    int lvl = gm->UserProgress().LevelCurrent();
    int afterlvl = gs ? gs->AD_REWARD_LEVEL : 0;
    Log::Info(MDebug::Format("ADS MANAGER: level: {0}, after level: {1}", {std::to_string(lvl), std::to_string(afterlvl)}));
    float delay = gs ? gs->ShowInterAfterStartLevelDelay : 0.0f;
    // With a delay set, the game moves on at once and the ad comes later on its own, without
    // callbacks. The caller's callback has then already run, so handing it to the coroutine as
    // well would run it twice.
    if (delay > 0.0f) {
        StartCoroutine(DelayedBreak(placement, lvl, afterlvl, delay));
        Run(callback);
        return;
    }
    // From the threshold level on, a loaded rewarded ad takes the place of the interstitial. With
    // a threshold of 5, level 5 shows a rewarded ad if one is ready and an interstitial otherwise,
    // while level 4 goes to the interstitial. The same callback serves success and failure, since
    // the game goes on either way and just one of them runs.
    if (lvl >= afterlvl && IsRewardAdsReady()) {
        ShowRewardAd(placement, callback, callback);
        return;
    }
    ShowInterstitialAd(placement, std::move(callback), false);
}

// The placement is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle after the wait. The levels are those from before the delay, so a level
// change meanwhile doesn't alter the choice; readiness is checked after it.
Task AdsManager::DelayedBreak(std::string placement, int lvl, int afterlvl, float delay) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowAdBreak();
    co_await WaitForSeconds(delay);
    if (lvl >= afterlvl && IsRewardAdsReady()) ShowRewardAd(placement, nullptr, nullptr);
    else ShowInterstitialAd(placement, nullptr, false);
}

// --- Banner --------------------------------------------------------------------------------------------

void AdsManager::ShowBanner() {
    // Also serves as the handler for OnBannerLoadedEvent: if no banner is loaded it subscribes
    // itself and runs again when one arrives. Removing that subscription at each entry keeps
    // repeated calls, such as those on state changes, from piling up handlers.
    AdsProvider* p = m_provider.Get();
    if (!p) {
        Log::Warning("ADS Manager: Provider is null!");
        m_bannerIsShown = false;
        if (OnBannerShownEvent.HasSubscribers()) OnBannerShownEvent.Invoke(false);
        return;
    }
    if (m_waitingBannerLoad) {
        m_waitingBannerLoad = false;
        p->OnBannerLoadedEvent.Remove(this, &AdsManager::ShowBanner);
    }
    AppOpenAdsProvider* ao = m_aoprovider.Get();
    if (IsAppOpenEnabled() && ao && ao->IsAdsShowing) {
        // Records that a banner is wanted although none is drawn now; OnAppOpenWatched reads this
        // and shows it when the app-open ad closes.
        m_bannerIsShown = true;
        Log::Warning("ADS Manager: Can't show banner while AppOpen IsShowing");
        return;
    }
    if (p->BannerIsLoaded()) {
        m_bannerIsShown = true;
        // One relay subscription serves both showing and hiding. The flag prevents a second one if
        // the provider has not yet reported the previous change.
        if (!m_bannerRelaySubscribed) {
            m_bannerRelaySubscribed = true;
            p->OnBannerShownEvent.Add(this, &AdsManager::BannerRelay);
        }
        p->ShowBanner();
    } else {
        Log::Warning("ADS Manager: Wait Banner loading!");
        m_waitingBannerLoad = true;
        p->OnBannerLoadedEvent.Add(this, &AdsManager::ShowBanner);
    }
    Log::Warning("ADS Manager: Banner load is shown!");
}

void AdsManager::HideBanner() {
    m_bannerIsShown = false;
    AdsProvider* p = m_provider.Get();
    if (!p) return;
    if (!m_bannerRelaySubscribed) {
        m_bannerRelaySubscribed = true;
        p->OnBannerShownEvent.Add(this, &AdsManager::BannerRelay);
    }
    p->HideBanner();
}

// Forwards one report per subscription. It unsubscribes before it raises the event, so a
// subscriber that calls ShowBanner or HideBanner in response can set up a new relay.
void AdsManager::BannerRelay(bool shown) {
    if (m_bannerRelaySubscribed) {
        m_bannerRelaySubscribed = false;
        if (AdsProvider* p = m_provider.Get()) p->OnBannerShownEvent.Remove(this, &AdsManager::BannerRelay);
    }
    if (OnBannerShownEvent.HasSubscribers()) OnBannerShownEvent.Invoke(shown);
}

void AdsManager::ShowBannerTop() {
    Log::Info("ADS Manager: Set Banner Top!");
    BannerPosition = eBannerPosition::Top;
    ShowBanner();
}

void AdsManager::ShowBannerBottom() {
    Log::Info("ADS Manager: Set Banner Bottom!");
    BannerPosition = eBannerPosition::Bottom;
    ShowBanner();
}

bool AdsManager::CanShowBanner() const {
    GameSettings* gs = GameSettings::Instance();
    return !(gs && gs->IsNoAdsBuild);
}

// Works out the diagonal in inches. 1600 x 2560 pixels at 320 DPI give 5 x 8 inches, about 9.4, a
// tablet; 1080 x 1920 at 400 DPI give 2.7 x 4.8, about 5.5, which is not.
bool AdsManager::IsTablet() const {
    double dpi = Application::Dpi();
    double w = Application::ScreenWidth() / dpi, h = Application::ScreenHeight() / dpi;
    return std::sqrt(w * w + h * h) > 6.5;
}

// At 320 DPI a tablet gets 90 x 320 / 160 = 180 pixels and a smaller screen 100. With a DPI of 0,
// IsTablet is true and the density falls back to 160, so the result is 90.
float AdsManager::BannerHeight() const {
    float dpi = Application::Dpi();
    float d = dpi == 0.0f ? 160.0f : dpi;
    return (IsTablet() ? 90.0f : 50.0f) * d / 160.0f;
}

// The listed states bring the banner back; other states leave it as it is and do not hide it.
void AdsManager::OnGameStateChanged(int state) {
    using S = GameManager::eGameState;
    switch (static_cast<S>(state)) {
        case S::StartMenu:
        case S::LevelLoaded:
        case S::CutSceneLoaded:
        case S::FlappyLoaded:
        case S::PixelFlappyLoaded:
        case S::ChatMasterLoaded: ShowBanner(); break;
        default: break;
    }
}

// --- MREC ----------------------------------------------------------------------------------------------

bool AdsManager::CanShowMRec() const {
    GameSettings* gs = GameSettings::Instance();
    if (gs && gs->IsNoAdsBuild) return false;
    if (Preferences::GetInt(Constants::KEY_PREFS_MREC, 1) == 0) return false;
    return CurrentLevel() >= Preferences::GetInt(Constants::KEY_PREFS_MREC_LVL, 0);
}

void AdsManager::ShowMRec() {
    AdsProvider* p = m_provider.Get();
    if (!CanShowMRec() || !p) return;
    // HideBanner clears m_bannerIsShown, so needBanner has to remember that a banner was up. A
    // second ShowMRec finds no banner and leaves needBanner set, so HideMRec still restores it.
    if (m_bannerIsShown) {
        HideBanner();
        needBanner = true;
    }
    if ((p = m_provider.Get())) p->ShowMRec();
}

void AdsManager::HideMRec() {
    AdsProvider* p = m_provider.Get();
    if (!p) return;
    p->HideMRec();
    if (needBanner) {
        ShowBanner();
        needBanner = false;
    }
}

// --- App-open ------------------------------------------------------------------------------------------

bool AdsManager::IsAppOpenEnabled() const {
    GameManager* gm = GameManager::Instance();
    AppOpenAdsProvider* ao = m_aoprovider.Get();
    bool on = gm ? gm->IsTestAppopen() : Preferences::GetInt(Constants::KEY_PREFS_APPOPEN, 1) == 1;
    return on && ao && ao->IsValidKeysAndSDK();
}

bool AdsManager::CanShowAppOpen() const {
    if (!IsAppOpenEnabled()) {
        Log::Warning("ADS Manager: AppOpenDisabled!");
        return false;
    }
    if (IsNoAdsBuild) return false;
    int minLevel = Preferences::GetInt(Constants::KEY_PREFS_APPOPEN_LVL, 1);
    if (CurrentLevel() < minLevel) {
        Log::Warning(MDebug::Format("ADS Manager: AppOpen disabled!min level {0}", {std::to_string(minLevel)}));
        return false;
    }
    GameManager* gm = GameManager::Instance();
    int minDay = Preferences::GetInt(Constants::KEY_PREFS_APPOPEN_DAY, 0);
    int day = gm ? gm->UserProgress().PlayDay() : 0;
    if (day < minDay) {
        Log::Warning(MDebug::Format("ADS Manager: AppOpen disabled!min day {0}", {std::to_string(minDay)}));
        return false;
    }
    int session = gm ? gm->UserProgress().SessionCurrent() : Preferences::GetInt(Constants::USER_PLAY_SESSION, 0);
    // The session condition applies when no minimum day is set. With a minimum day of 0, session 0
    // is refused and session 1 passes; with a minimum day of 2, day 2 passes even in session 0.
    if (minDay == 0 && session <= 0) {
        Log::Warning(MDebug::Format("ADS Manager: AppOpen disabled!min session {0}", {std::to_string(session)}));
        return false;
    }
    Log::Warning("ADS Manager: AppOpenCan be shown!");
    return true;
}

void AdsManager::ShowAppOpen() {
    Log::Info("AppOpen: Show AppOpen ");
    if (!CanShowAppOpen()) return;
    double now = Time::RealtimeSinceStartup();
    // The initial -1 means that none has been shown yet, so the first ad skips the spacing. After
    // a display at 100 s, a request at 159 s is refused and one at 160 s passes.
    if (m_appOpenLastShowTime > 0) {
        Log::Info(MDebug::Format("ADS Manager: AppOpen Check Timeout current={0} last={1}",
                                 {std::to_string(now), std::to_string(m_appOpenLastShowTime)}));
        if (now < m_appOpenLastShowTime + kAppOpenSpacing) {
            Log::Warning("ADS Manager: AppOpen In Timeout!");
            return;
        }
    }
    AppOpenAdsProvider* ao = m_aoprovider.Get();
    // The handlers stay subscribed after a show, so removing them first keeps exactly one of each;
    // otherwise a second show would run them twice.
    ao->OnAdsDisplayedEvent.Remove(this, &AdsManager::OnAppOpenDisplayed);
    ao->OnAdsWatchedEvent.Remove(this, &AdsManager::OnAppOpenWatched);
    ao->OnAdsDisplayedEvent.Add(this, &AdsManager::OnAppOpenDisplayed);
    ao->OnAdsWatchedEvent.Add(this, &AdsManager::OnAppOpenWatched);
    ao->ShowAds();
}

void AdsManager::OnAppOpenDisplayed(bool shown) {
    Log::Info(std::string("AppOpen: Ads Displayed ") + TrueFalse(shown));
    // A failed display neither starts the spacing nor freezes the game, so a later request can try
    // again at once.
    if (!shown) return;
    m_appOpenLastShowTime = Time::RealtimeSinceStartup();
    Log::Info(MDebug::Format("ADS Manager: AppOpen Shown at {0}", {std::to_string(m_appOpenLastShowTime)}));
    Time::SetTimeScale(0.0f);
    // Tells OnApplicationPause whether the freeze is still to be lifted after a forced close.
    // OnAppOpenWatched clears it, so the game is not released twice.
    m_appOpenFroze = true;
}

void AdsManager::OnAppOpenWatched() {
    Log::Info("AppOpen: Ads Watched");
    Time::SetTimeScale(1.0f);
    m_appOpenFroze = false;
    // Goes straight to the provider, because the manager's own ShowBanner turns back while the
    // app-open provider still reports its ad as showing.
    if (m_bannerIsShown)
        if (AdsProvider* p = m_provider.Get()) p->ShowBanner();
}

// --- Return to the game --------------------------------------------------------------------------------

void AdsManager::IgnoreForegroundTransitions(int count) {
    Log::Info(MDebug::Format("APPFOCUS: ignore transition count {0}", {std::to_string(count)}));
    ignoreForegroundTransition = count;
}

void AdsManager::SetForegroundTransitionIgnoreFlag(bool value) {
    Log::Info(std::string("APPFOCUS: ignore transition flag ") + TrueFalse(value));
    ignoreForegroundFlag = value;
    // The ad may report its close while the game is still in the background. The flag is then down
    // before the return arrives, so a count of one takes over and absorbs that return.
    if (!value && isPaused) ignoreForegroundTransition = 1;
}

void AdsManager::OnFullscreenDisplayedForFocus(bool shown) {
    if (shown) {
        Log::Info("APPFOCUS: FullscreenAdDisplayed");
        ignoreForegroundFlag = true;
    } else {
        Log::Info("APPFOCUS: FullscreenAdDisplayed Failed");
        SetForegroundTransitionIgnoreFlag(false);
    }
}

void AdsManager::OnInterstitialWatchedForFocus() {
    Log::Info("APPFOCUS: FullscreenAdWatched");
    SetForegroundTransitionIgnoreFlag(false);
}

void AdsManager::OnRewardWatchedForFocus(bool) {
    Log::Info("APPFOCUS: FullscreenAdWatchedWithBool");
    SetForegroundTransitionIgnoreFlag(false);
}

// Both directions arrive here. Going away records the two clocks; coming back passes the ignore
// checks, then measures the absence and, if it was long enough, starts a new session and may show
// an app-open ad.
void AdsManager::OnApplicationPause(bool paused) {
    Log::Info(std::string("APPFOCUS: pause=") + TrueFalse(paused));
    if (paused) {
        isPaused = true;
        pauseTimestamp = WallClock::NowUnixSeconds();
        m_pauseRealTime = Time::RealtimeSinceStartup();
        return;
    }
    if (!isPaused) {
        Log::Info("APPFOCUS: first actiovation");
        return;
    }
    isPaused = false;
    // The flag is tested before the count, so returns it covers don't use up the count. It is not
    // cleared here, because the ad may send the game to the background more than once before it
    // closes.
    if (ignoreForegroundFlag) {
        Log::Info("APPFOCUS: Foreground ignored by flag");
        return;
    }
    if (ignoreForegroundTransition > 0) {
        Log::Info(MDebug::Format("APPFOCUS: Foreground ignored by transitioncount {0}", {std::to_string(ignoreForegroundTransition)}));
        --ignoreForegroundTransition;
        return;
    }
    ABTestManager* ab = ABTestManager::Instance();
    if (ab) ab->UpdateConfig(nullptr);
    // The time away, by the wall clock and by the engine's real-time clock (a pause the engine
    // simulates moves the latter); the longer one counts.
    double away = std::max<double>(static_cast<double>(WallClock::NowUnixSeconds() - pauseTimestamp),
                                   Time::RealtimeSinceStartup() - m_pauseRealTime);
    // The small tolerance keeps rounding in the floating-point clock from rejecting an absence of
    // exactly 15 s. If the wall clock gives 15 and the real-time clock 14.2, the return counts; if
    // the wall clock was set back, the real-time difference decides.
    if (away + 1e-6 >= static_cast<double>(kNewSessionPause)) {
        AppOpenAdsProvider* ao = m_aoprovider.Get();
        if (ao && ao->IsAdsShowing) {
            Log::Info("AppOpen: Force Close Ads");
            ao->ForceCloseAds();
            // Some providers close without a word: the game must not stay frozen.
            if (m_appOpenFroze) OnAppOpenWatched();
        }
        // The session is counted and saved before the second configuration update and before the
        // app-open check, so both come after the change. The session counts even if the ad is then
        // refused, for example because the last one was displayed 30 s ago.
        Preferences::SetInt(Constants::USER_PLAY_SESSION, Preferences::GetInt(Constants::USER_PLAY_SESSION, 0) + 1);
        Preferences::Save();
        if ((ab = ABTestManager::Instance())) ab->UpdateConfig(nullptr);
        if (IsAppOpenEnabled()) ShowAppOpen();
        return;
    }
    Log::Info(MDebug::Format("APPFOCUS: Foreground ignored by small pause time {0}", {std::to_string(away)}));
}

}  // namespace tp
