#pragma once
/// The component that talks to an ad network for banners, interstitials, rewarded videos and
/// medium rectangles. The ads manager owns exactly one, on its own object, and knows it only
/// through this interface. Events are raised on the main thread (a provider hands network callbacks
/// over first).
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class AdsProvider : public Component {
public:
    Event<> OnInitializedEvent;
    Event<> OnInterstitialAdAvailableEvent;
    Event<> OnInterstitialLoadFailedEvent;
    /// The interstitial asked for is on screen (true) or failed to show (false).
    Event<bool> OnInterstitialDisplayedEvent;
    Event<> OnInterstitialWatchedEvent;
    Event<> OnRewardAdAvailableEvent;
    Event<bool> OnRewardDisplayedEvent;
    /// The rewarded ad has closed; true when the reward was granted during this showing.
    Event<bool> OnRewardWatchedEvent;
    Event<bool> OnBannerShownEvent;
    Event<> OnBannerLoadedEvent;

    virtual bool BannerIsShown() const = 0;
    virtual void SetBannerIsShown(bool v) = 0;
    virtual bool BannerIsLoaded() const = 0;
    virtual void SetBannerIsLoaded(bool v) = 0;
    virtual bool IsBannerLoading() const = 0;
    virtual bool IsRewardAdsReady() const = 0;
    virtual bool IsInterstitialAdsReady() const = 0;
    virtual double LastVideoCPM() const = 0;
    virtual void Setup() = 0;
    virtual void ShowInterstitialAd(const std::string& placement) = 0;
    virtual void ShowRewardAd(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void MuteSound(bool mute) = 0;
    virtual void TryToLoadInterstitial() = 0;
    virtual void TryToLoadReward() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowMRec() = 0;
    virtual void HideMRec() = 0;
    virtual bool IsMRecAdsReady() const = 0;
    virtual void LoadMRec() = 0;
    virtual bool IsInitialized() const = 0;

protected:
    template <class... A>
    static void Raise(const Event<A...>& e, A... a) {
        if (e.HasSubscribers()) e.Invoke(a...);
    }
};

}  // namespace tp
