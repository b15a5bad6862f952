#pragma once
/// The single entry for ads, by placement name. Without an ad provider (this build) nothing is ever
/// loaded: every show call runs its failure callback (or its one callback) at once, exactly once.
/// The return-to-game rule counts a new play session after a pause of 15 s or more.
#include <functional>
#include <memory>
#include <string>

#include "ads/AppOpenAdsProvider.h"
#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {

class AdsManager : public Singleton<AdsManager> {
public:
    enum class eBannerPosition { Top = 0, Bottom = 1 };
    using Callback = std::function<void()>;

    /// A build without ads for this manager: rewarded requests succeed at once, others are refused.
    bool IsNoAdsBuild = false;
    /// Set by the rate-me dialog when it opens; no interstitial while set.
    bool AfterRateUsDialog = false;
    /// The next between-levels step or interstitial is dropped once.
    bool AfterRewardBySkipButton = false;
    eBannerPosition BannerPosition = eBannerPosition::Bottom;

    Event<> OnRewardAdAvailableEvent;
    Event<bool> OnBannerShownEvent;
    /// An interstitial shown through the manager reached the screen or failed to (raised by the ad provider's steps).
    Event<> OnInterstitialDisplayedEvent;
    /// A rewarded ad has closed; true when the reward was earned.
    Event<bool> OnRewardWatchedEvent;

    void ShowInterstitialAd(const std::string& placement, Callback callback, bool skipTimeout);
    /// Exactly one of the two runs, once; success at once in a no-ads build.
    void ShowRewardAd(const std::string& placement, Callback callbackSuccess, Callback callbackFailed);
    /// The between-levels ad point; the callback runs exactly once in every case.
    void ShowAdsByNextButton(const std::string& placement, Callback callback);

    bool IsRewardAdsReady() const { return false; }
    bool IsInterstitialAdsReady() const { return false; }
    bool IsMRecAdsReady() const { return m_mrecReady; }
    bool IsBannerLoading() const { return false; }
    bool HasProvider() const { return false; }
    bool IsCanShowInterstitialAds() const;
    bool CanShowMRec() const;
    void ShowMRec();
    void HideMRec();
    bool InternetAvailable() const;
    void TryForceLoadAdsIfNeeded() {}

    bool BannerIsShown() const { return m_bannerShown; }
    /// Screen pixels: 90 on a tablet, 50 on a phone, times DPI / 160 (a DPI of 0 counts as 160).
    float BannerHeight() const;

    /// The app-open provider, or nullptr (none in this build).
    AppOpenAdsProvider* AppOpen() const { return m_aoprovider.get(); }
    bool IsAppOpenEnabled() const;
    bool CanShowAppOpen() const;
    void ShowAppOpen();
    /// The next `count` returns to the foreground show no app-open ad and count no session.
    void IgnoreForegroundTransitions(int count);

    /// Until the ad networks come: lets tests and tools plug an app-open provider in.
    void SetAppOpenProvider(std::unique_ptr<AppOpenAdsProvider> provider) { m_aoprovider = std::move(provider); }
    /// Until the ad networks come: lets tests and tools report a medium rectangle as loaded.
    void SetMRecReady(bool ready) { m_mrecReady = ready; }

    void Fields(FieldReader& f) override;
    void OnApplicationPause(bool paused) override;

private:
    bool IsAdsOffByQuests() const;
    int CurrentLevel() const;

    std::unique_ptr<AppOpenAdsProvider> m_aoprovider;
    bool m_bannerShown = false;
    bool m_mrecReady = false;
    bool needBanner = false;
    double m_appOpenLastShowTime = -1.0;
    int ignoreForegroundTransition = 0;
    bool isPaused = false;
    double pauseTimestamp = 0.0;
};

}  // namespace tp
