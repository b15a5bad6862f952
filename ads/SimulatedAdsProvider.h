#pragma once
/// The ad provider of builds with simulated ads: interstitials and rewarded videos show as the ad
/// simulator overlay with a 2 s countdown, so the whole ad flow plays without an ad network. Banners
/// and medium rectangles are not simulated. It never reports initialised.
#include "ads/AdsProvider.h"

namespace tp {

class SimulatedAdsProvider : public AdsProvider {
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
    void ShowBanner() override {}
    void HideBanner() override {}
    void MuteSound(bool) override {}
    void TryToLoadInterstitial() override { LoadInterstitial(); }
    void TryToLoadReward() override {}
    void LoadRewardedAd() override {}
    void LoadInterstitial() override;
    void ShowMRec() override {}
    void HideMRec() override {}
    bool IsMRecAdsReady() const override;
    void LoadMRec() override {}
    bool IsInitialized() const override { return true; }

    /// How long a simulated ad runs, seconds.
    static constexpr float kShowTime = 2.0f;

private:
    Task WaitBanner();
    bool m_bannerIsShown = false, m_bannerIsLoaded = false;
    bool m_InterLoaded = false;
    double m_lastVideoCPM = 0.0;
    bool m_BannerLoading = true;
    CoroutineHandle m_interLoad;
};

}  // namespace tp
