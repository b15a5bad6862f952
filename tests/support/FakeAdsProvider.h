/*
 * Stands in for an ad network. Requests from the code under test append a text to `calls`, while
 * the methods after the overrides raise the provider's events in the network's place. Showing an
 * interstitial or a reward ad raises nothing by itself, so a test calls Displayed and then
 * ClosedInterstitial or ClosedReward to play it through. Banners differ: ShowBanner and HideBanner
 * raise their event at once. Getters, setters and LoadMRec leave no record.
 */
#pragma once
/// An ad provider that tests drive by hand: readiness flags set directly, every request recorded,
/// and the network's answers raised when the test says so.
#include <string>
#include <vector>

#include "ads/AdsProvider.h"

namespace tp::test {

class FakeAdsProvider : public AdsProvider {
public:
    // Showing an ad does not use up its readiness; a flag keeps its value until the test changes
    // it.
    bool interReady = true, rewardReady = true, mrecReady = false, bannerLoaded = false, bannerLoading = false;
    bool initialized = true;
    std::vector<std::string> calls;  // "Setup", "ShowInterstitialAd:between_levels", ...

    bool BannerIsShown() const override { return m_bannerShown; }
    void SetBannerIsShown(bool v) override { m_bannerShown = v; }
    bool BannerIsLoaded() const override { return bannerLoaded; }
    void SetBannerIsLoaded(bool v) override { bannerLoaded = v; }
    bool IsBannerLoading() const override { return bannerLoading; }
    bool IsRewardAdsReady() const override { return rewardReady; }
    bool IsInterstitialAdsReady() const override { return interReady; }
    double LastVideoCPM() const override { return 0; }
    void Setup() override { calls.push_back("Setup"); }
    void ShowInterstitialAd(const std::string& p) override { calls.push_back("ShowInterstitialAd:" + p); }
    void ShowRewardAd(const std::string& p) override { calls.push_back("ShowRewardAd:" + p); }
    void ShowBanner() override {
        calls.push_back("ShowBanner");
        // Without a loaded banner the request still raises the event, with false. The state is set
        // first, so a handler that asks BannerIsShown gets the new answer.
        m_bannerShown = bannerLoaded;
        Raise(OnBannerShownEvent, bannerLoaded);
    }
    void HideBanner() override {
        calls.push_back("HideBanner");
        m_bannerShown = false;
        Raise(OnBannerShownEvent, false);
    }
    void MuteSound(bool mute) override { calls.push_back(mute ? "MuteSound:true" : "MuteSound:false"); }
    void TryToLoadInterstitial() override { calls.push_back("TryToLoadInterstitial"); }
    void TryToLoadReward() override { calls.push_back("TryToLoadReward"); }
    void LoadRewardedAd() override { calls.push_back("LoadRewardedAd"); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    void ShowMRec() override { calls.push_back("ShowMRec"); }
    void HideMRec() override { calls.push_back("HideMRec"); }
    bool IsMRecAdsReady() const override { return mrecReady; }
    void LoadMRec() override {}
    bool IsInitialized() const override { return initialized; }

    // The network's answers.
    void Displayed(bool interstitial, bool shown) {
        if (interstitial) Raise(OnInterstitialDisplayedEvent, shown);
        else Raise(OnRewardDisplayedEvent, shown);
    }
    void ClosedInterstitial() { Raise(OnInterstitialWatchedEvent); }
    void ClosedReward(bool earned) { Raise(OnRewardWatchedEvent, earned); }
    void RewardLoaded() { Raise(OnRewardAdAvailableEvent); }
    void InterstitialLoadFailed() { Raise(OnInterstitialLoadFailedEvent); }
    // Raises the event only; a test of late initialisation sets `initialized` itself.
    void Initialized() { Raise(OnInitializedEvent); }
    void BannerLoaded() {
        // Set before the event, so a handler that calls ShowBanner at once gets a visible banner.
        bannerLoaded = true;
        Raise(OnBannerLoadedEvent);
    }
    // Compares whole texts: "ShowRewardAd" does not count "ShowRewardAd:shop".
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }

private:
    bool m_bannerShown = false;
};

}  // namespace tp::test
