#pragma once
/// The ad provider of real builds, on the AppLovin MAX mediation network (through the SDK stand-in
/// in `platform/services`). One load in flight per kind with an exponential back-off, a reload after
/// every close, and load, display and revenue steps reported to analytics. Every SDK callback is
/// handed to the main thread before it touches game state or analytics.
#include <functional>
#include <string>

#include "ads/AdsProvider.h"
#include "platform/services/MaxSdk.h"

namespace tp {

class ApplovinAdsProvider : public AdsProvider {
public:
    bool BannerIsShown() const override { return m_bannerIsShown; }
    void SetBannerIsShown(bool v) override { m_bannerIsShown = v; }
    bool BannerIsLoaded() const override { return m_bannerIsLoaded; }
    void SetBannerIsLoaded(bool v) override { m_bannerIsLoaded = v; }
    bool IsBannerLoading() const override { return m_BannerLoading; }
    bool IsRewardAdsReady() const override;
    bool IsInterstitialAdsReady() const override;
    double LastVideoCPM() const override { return m_lastVideoCPM; }
    void Setup() override;
    void ShowInterstitialAd(const std::string& placement) override;
    void ShowRewardAd(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void MuteSound(bool mute) override;
    void TryToLoadInterstitial() override;
    void TryToLoadReward() override;
    void LoadRewardedAd() override;
    void LoadInterstitial() override;
    void ShowMRec() override;
    void HideMRec() override;
    bool IsMRecAdsReady() const override { return m_MRecAdReady; }
    void LoadMRec() override;
    bool IsInitialized() const override;

    /// Initialises the SDK only, then runs `callback` (the MAX app-open provider's set-up).
    void FastSetup(std::function<void()> callback);
    /// Reports an app-open impression's revenue with the placement "AppOpen".
    void SendAppOpenRevenue(const sdk::MaxAdInfo& info);

    /// The revenue report's events (placement empty: "no_placement"); public for the app-open provider.
    static void SendRevenueReport(std::string placement, const sdk::MaxAdInfo& info);
    static void SendMRecRevenueReport(const sdk::MaxAdInfo& info);
    /// A double as text that reads back unchanged.
    static std::string NumberText(double v);

    int RetryAttemptInter() const { return m_retryAttemptInter; }
    int RetryAttemptReward() const { return m_retryAttemptReward; }

    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void InitializeBanners();
    void InitializeInterstitials();
    void InitializeRewarded();
    void InitializeMRecs();
    void LoadBanner();
    const std::string& InterId();
    const std::string& RewardId();
    /// Runs `job` at the end of the current frame (the analytics jobs).
    void AtEndOfFrame(std::function<void()> job);
    Task EndOfFrameJob(std::function<void()> job);
    static void SendIf(bool on, const char* name);

    // Main-thread handlers of the SDK callbacks.
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed();
    void OnInterstitialDisplayed(const std::string& unit);
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void OnInterstitialRevenue(const sdk::MaxAdInfo& info);
    void OnRewardLoaded();
    void OnRewardDisplayed();
    void OnRewardDisplayFailed(const std::string& error);
    void OnRewardReceived();
    void OnRewardHidden();
    void OnRewardRevenue(const sdk::MaxAdInfo& info);
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnMRecLoaded();
    void OnMRecLoadFailed();

    bool m_bannerIsShown = false;
    bool m_bannerIsLoaded = false;
    double m_lastVideoCPM = 0.0;
    std::string m_interstitialAdUnitId, m_rewardAdUnitId, m_bannerAdUnitId;
    std::string m_placement;
    bool m_inRequestInterstitial = false, m_inRequestReward = false;
    std::function<void()> fastSetupCallback;
    int m_retryAttemptInter = 0, m_retryAttemptReward = 0;
    bool m_isRewardWatchSuccess = false;
    bool m_BannerLoading = true;
    bool m_MRecInitialized = false, m_MRecAdReady = false, m_MRecShown = false;
    std::string m_MRecUnitId;
    Event<>::HandlerId m_initHandler = 0;
    bool m_waitingInit = false;
};

}  // namespace tp
