#pragma once
/// Stand-in for Google Mobile Ads (app-open ads only) and its user-messaging platform (the consent
/// form): the calls the app-open provider makes. No network: a scripted, deterministic stand-in
/// answers. The SDK's initialisation completes on a thread of its own; every other answer arrives
/// on the calling (main) thread, as the real plugin delivers them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tp::sdk {

struct GadError {
    std::string Message;
};

/// Consent (user-messaging platform).
class ConsentInformation {
public:
    /// Requests a consent-information update (under-age tag off); `done` gets an error or none.
    static void Update(bool tagForUnderAgeOfConsent, std::function<void(std::optional<GadError>)> done);
    static bool CanRequestAds();
};
class ConsentForm {
public:
    /// Loads and shows the form when consent is required; `done` gets an error or none.
    static void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<GadError>)> done);
};

enum class GadPrecision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
const char* GadPrecisionName(GadPrecision p);

struct GadAdValue {
    int64_t Value = 0;  // micro-units
    std::string CurrencyCode;
    GadPrecision Precision = GadPrecision::Unknown;
};

/// A loaded app-open ad and its events (each may be empty).
class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const GadError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const GadAdValue&)> OnAdPaid;

    /// Loads an ad for a unit id in portrait orientation; `done` gets the ad or an error.
    static void Load(const std::string& unit, std::function<void(std::shared_ptr<AppOpenAd>, std::optional<GadError>)> done);
    void Show();
};

class MobileAds {
public:
    /// Initialises the SDK; `done` runs on a thread of the SDK's own.
    static void Initialize(std::function<void()> done);
    static bool IsInitialized();

    // --- The scripted network (tests) ---
    static void ScriptConsent(std::optional<GadError> updateError, std::optional<GadError> formError, bool canRequestAds);
    /// The next loads fail.
    static void ScriptLoadFailures(int count);
    static void ScriptShowFailure();
    /// Closes the ad on screen; false when none.
    static bool CloseShownAd();
    static bool IsAdShowing();
    static int ConsentRequests();
    static int LoadCount();
};

}  // namespace tp::sdk
