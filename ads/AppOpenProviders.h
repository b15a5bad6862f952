#pragma once
/// The app-open providers: Google Mobile Ads (optionally behind the consent form), AppLovin MAX
/// (sharing the MAX ad provider) and the simulated one of test builds (the ad simulator overlay).
#include <memory>

#include "ads/AppOpenAdsProvider.h"
#include "platform/services/GoogleMobileAds.h"

namespace tp {

class ApplovinAdsProvider;

class AdMobAOProvider : public AppOpenAdsProvider {
public:
    bool IsAdsWaitLoad = false;

    bool IsValidKeysAndSDK() override;
    void Initialize() override;
    void LoadAds() override;
    void ShowAds() override;
    void CleanAds() override;
    void ForceCloseAds() override;

    /// Seconds of game time before a failed load is retried.
    static constexpr float kReloadDelay = 20.0f;

private:
    void InitializeSdk();
    void EndInitializationWithoutAds(const std::string& why);
    void OnLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::optional<sdk::GadError> error);
    void OnAdClosed();
    Task ReloadLater();
    std::shared_ptr<sdk::AppOpenAd> m_ads;
    bool m_refused = false;
};

class ApplovinAOProvider : public AppOpenAdsProvider {
public:
    Ref<ApplovinAdsProvider> maxProvider;
    bool IsAdsWaitLoad = false;

    bool IsValidKeysAndSDK() override;
    void Initialize() override;
    void LoadAds() override;
    void ShowAds() override;
    void CleanAds() override {}
    void ForceCloseAds() override;
    void OnDestroy() override;

private:
    void Continue();
    Task ReloadLater();
    bool m_subscribed = false;
};

class SimulatedAOAdsProvider : public AppOpenAdsProvider {
public:
    bool IsValidKeysAndSDK() override { return true; }
    void Initialize() override;
    void LoadAds() override;
    void ShowAds() override;
    void CleanAds() override;
    void ForceCloseAds() override;
    /// Calls `callback` after `delay` seconds of game time.
    void WaitAndDo(float delay, std::function<void()> callback);
};

}  // namespace tp
