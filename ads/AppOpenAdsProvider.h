#pragma once
/// What the start-up waits on in an app-open ad provider. The providers themselves (and the choice
/// between them) come with the ad networks; a build without them has none.
#include <functional>

namespace tp {

class AppOpenAdsProvider {
public:
    virtual ~AppOpenAdsProvider() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAdsReady() const = 0;
    virtual bool IsAdsLoading() const = 0;
    /// The provider's keys and SDK are usable.
    virtual bool IsValid() const = 0;
    /// Shows the loaded ad; `onDisplayed` and `onWatched` are the ads manager's handlers.
    virtual void Show(std::function<void()> onDisplayed, std::function<void()> onWatched) = 0;
    virtual void Close() {}
};

}  // namespace tp
