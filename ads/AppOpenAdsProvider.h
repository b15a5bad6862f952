#pragma once
/// App-open ads: the common base of the app-open providers (Google Mobile Ads, AppLovin MAX and the
/// simulated one of test builds) that the ads manager holds on its own object. `Initialize` is
/// called once and ends by raising `OnInitializedEvent` on the main thread, also when the provider
/// cannot serve ads (then `IsInitialized` stays false and `IsAdsEnabled` reads false).
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class AppOpenAdsProvider : public Component {
public:
    Event<> OnInitializedEvent;
    Event<> OnAdsLoadedEvent;
    Event<> OnAdsLoadFailedEvent;
    Event<bool> OnAdsDisplayedEvent;
    Event<> OnAdsWatchedEvent;

    bool IsAdsShowing = false;
    bool IsAdsReady = false;
    bool IsAdsLoading = false;
    bool IsInitialized = false;
    bool IsAdsEnabled() { return IsValidKeysAndSDK(); }

    virtual bool IsValidKeysAndSDK() { return false; }
    virtual void Initialize() { IsInitialized = true; }
    virtual void LoadAds() {
        if (IsValidKeysAndSDK()) IsAdsReady = true;
    }
    virtual void ShowAds() {
        if (IsValidKeysAndSDK() && IsAdsReady) IsAdsShowing = true;
    }
    virtual void CleanAds() { IsAdsReady = false; }
    virtual void ForceCloseAds() {
        IsAdsShowing = false;
        CleanAds();
    }

    // Raisers for derived providers (and tests).
    void FireOnInitializeEvent() { Raise(OnInitializedEvent); }
    void FireOnAdsLoadedEvent() { Raise(OnAdsLoadedEvent); }
    void FireOnAdsLoadFailedEvent() { Raise(OnAdsLoadFailedEvent); }
    void FireOnAdsDisplayedEvent(bool shown) {
        if (OnAdsDisplayedEvent.HasSubscribers()) OnAdsDisplayedEvent.Invoke(shown);
    }
    void FireOnAdsWatchedEvent() { Raise(OnAdsWatchedEvent); }
protected:
    /// The ads manager's `CanShowAppOpen` (false without a manager).
    static bool ManagerCanShowAppOpen();

private:
    static void Raise(const Event<>& e) {
        if (e.HasSubscribers()) e.Invoke();
    }
};

}  // namespace tp
