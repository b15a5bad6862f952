#pragma once
/// The one entry through which the game asks for ads, by placement name. It decides whether an ad
/// may show, drives one ad provider (the MAX network, or the simulated provider in builds with
/// simulated ads) and the app-open provider, keeps the game quiet and blocked while a full-screen ad
/// is on screen, calls every caller back exactly once (also when no ad can show, when a second
/// full-screen request arrives while one shows, and when a provider never reports the close), reports
/// every step to analytics and counts watched ads for the no-ads quests. The banner, MREC, app-open
/// and return-to-game rules live here too.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {

class AdsProvider;
class AppOpenAdsProvider;
class GameManager;

class AdsManager : public Singleton<AdsManager> {
public:
    enum class eBannerPosition { Top = 0, Bottom = 1 };
    using Callback = std::function<void()>;

    /// A build without ads for this manager: rewarded requests succeed at once without an ad,
    /// interstitials and app-open ads are refused. The debug menu flips it at run time.
    bool IsNoAdsBuild = false;

    Event<> OnInterstitialAdAvailableEvent;
    /// An interstitial shown through the manager reached the screen (a failed display is not a show).
    Event<> OnInterstitialDisplayedEvent;
    /// An interstitial shown through the manager has closed (also after a failed display).
    Event<> OnInterstitialWatchedEvent;
    Event<> OnRewardAdAvailableEvent;
    Event<bool> OnRewardDisplayedEvent;
    /// A rewarded ad has closed; true when the reward was earned.
    Event<bool> OnRewardWatchedEvent;
    Event<bool> OnBannerShownEvent;

    /// Set by the rate-me dialog when it opens; no interstitial while set.
    bool AfterRateUsDialog = false;
    /// Set by the skipping callers; the next between-levels step or interstitial is dropped once.
    bool AfterRewardBySkipButton = false;
    eBannerPosition BannerPosition = eBannerPosition::Bottom;
    /// UTC seconds since the Unix epoch when the last interstitial closed or reward was earned.
    int64_t AdsLastSeen = 0;
    /// Game seconds since then.
    double AdsTimeOut = 0.0;

    /// Seconds of play (unscaled frame time) a full-screen ad may stay on screen without its provider reporting the close;
    /// then the manager closes it on its side (a rewarded ad counts as not earned).
    static constexpr double kFullscreenWatchdog = 120.0;
    static constexpr float m_maxLoadingCooldown = 5.0f;

    // --- Full-screen ads ---
    void ShowInterstitialAd(const std::string& placement, Callback callback, bool skipTimeout);
    /// Exactly one of the two runs, once; success at once in a no-ads build.
    void ShowRewardAd(const std::string& placement, Callback callbackSuccess, Callback callbackFailed);
    /// The between-levels decision; the callback runs exactly once in every case.
    void ShowAdsByNextButton(const std::string& placement, Callback callback);
    /// A full-screen ad (interstitial or rewarded) asked for through the manager is on screen.
    bool IsFullscreenAdShowing() const { return m_showing != Showing::None; }

    // --- Queries and loads ---
    bool IsInterstitialAdsReady() const;
    bool IsRewardAdsReady() const;
    bool IsMRecAdsReady() const;
    bool IsBannerLoading() const;
    bool HasProvider() const { return m_provider.Get() != nullptr; }
    AdsProvider* Provider() const { return m_provider.Get(); }
    bool IsCanShowInterstitialAds() const;
    bool InternetAvailable() const;
    bool InterstitialAdsTimeIsOver() const { return true; }
    void TryForceLoadAdsIfNeeded();
    void ForceLoadInterstitialAds();
    void ForceLoadRewardedAds();
    void ScreenLog(const std::string&, const std::vector<std::string>& = {}) {}

    // --- Banner ---
    void ShowBanner();
    void HideBanner();
    void HideAds() { HideBanner(); }
    void ShowBannerTop();
    void ShowBannerBottom();
    bool CanShowBanner() const;
    bool BannerIsShown() const { return m_bannerIsShown; }
    /// Screen pixels: (90 on a tablet, else 50) x DPI / 160, a DPI of 0 counting as 160.
    float BannerHeight() const;
    /// The screen's diagonal is above 6.5 inches (a DPI of 0 makes it infinite).
    bool IsTablet() const;

    // --- MREC ---
    bool CanShowMRec() const;
    void ShowMRec();
    void HideMRec();

    // --- App-open ---
    AppOpenAdsProvider* AppOpen() const { return m_aoprovider.Get(); }
    bool IsAppOpenEnabled() const;
    bool CanShowAppOpen() const;
    void ShowAppOpen();
    /// The next `count` returns to the game are not treated as returns.
    void IgnoreForegroundTransitions(int count);

    /// Tests and tools: drive this provider (a component on any object) instead of the one the
    /// manager would choose when it starts.
    void UseProvider(AdsProvider* provider);
    void UseAppOpenProvider(AppOpenAdsProvider* provider);

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class Showing { None, Interstitial, Reward };

    void SetupProvider();
    void OnProviderInitialized();
    void OnProviderRewardAvailable();
    void OnInterstitialLoadFailed();
    void OnGameStateChanged(int state);

    void BeginFullscreen();
    void EndFullscreen();
    void OnInterstitialDisplayed(bool shown);
    void OnInterstitialClosed();
    void OnRewardDisplayed(bool shown);
    void OnRewardClosed(bool earned);
    void CloseInterstitial(bool counted);
    void CloseReward(bool earned, bool counted);
    void UnsubscribeInterstitial();
    void UnsubscribeReward();
    Task DelayedBreak(std::string placement, int lvl, int afterlvl, float delay);
    void SendEligibility(bool rewarded);
    void SendNotLoaded(bool rewarded);

    void BannerRelay(bool shown);
    void OnAppOpenDisplayed(bool shown);
    void OnAppOpenWatched();
    void SetForegroundTransitionIgnoreFlag(bool value);
    void OnFullscreenDisplayedForFocus(bool shown);
    void OnInterstitialWatchedForFocus();
    void OnRewardWatchedForFocus(bool earned);

    int CurrentLevel() const;
    static void AddQuestAdWatched();

    Callback m_interstitialClosedCallback;
    Callback m_rewardSuccessCallback, m_rewardFailedCallback;
    Ref<AdsProvider> m_provider;
    Ref<GameManager> m_gm;
    bool m_startInit = true;  // nothing to set up before the manager has started
    float m_adsLoadingCooldown = 0.0f;
    bool needBanner = false;
    Ref<AppOpenAdsProvider> m_aoprovider;
    double m_appOpenLastShowTime = -1.0;
    bool m_appOpenFroze = false;
    bool ignoreForegroundFlag = false;
    int ignoreForegroundTransition = 0;
    bool isPaused = false;
    int64_t pauseTimestamp = 0;
    double m_pauseRealTime = 0.0;
    bool m_bannerIsShown = false;
    bool m_waitingBannerLoad = false;
    bool m_bannerRelaySubscribed = false;
    uint64_t m_soundHandler = 0, m_stateHandler = 0;
    bool m_soundSubscribed = false, m_stateSubscribed = false;
    bool m_providerReadySubscribed = false;
    double m_appOpenWaitSince = 0.0;  // real time the manager began waiting for the app-open provider
    Showing m_showing = Showing::None;
    double m_showingSince = 0.0;  // unscaled seconds the ad on screen has been up
    bool m_interHandlers = false, m_rewardHandlers = false;
};

}  // namespace tp
