#pragma once
/// Stand-in for the AppLovin MAX mediation SDK: initialisation, consent flags, and the ad calls the
/// ad layer makes (interstitial, rewarded, banner, MREC and app-open: load, is-ready, show, hide,
/// mute) with their callbacks. No network: a scripted, deterministic stand-in network answers.
/// Loads succeed unless a test scripts a failure; a shown full-screen ad stays on screen until the
/// test (or the player's stand-in) closes it. Ad callbacks arrive on a network thread of their own,
/// as the real SDK's may: a receiver hands them to the main thread before it touches game state.
#include <deque>
#include <functional>
#include <string>

#include "platform/Event.h"

namespace tp::sdk {

/// What an ad callback carries.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;  // US dollars
    std::string RevenuePrecision;
    std::string ToString() const;
};

struct MaxErrorInfo {
    int Code = 0;
    std::string Message;
};

enum class MaxAdKind { Interstitial = 0, Rewarded = 1, Banner = 2, MRec = 3, AppOpen = 4 };
constexpr int kMaxAdKinds = 5;

/// The callbacks of one ad kind (the SDK's per-format events). Each may be empty. They are called
/// on a network thread.
struct MaxAdCallbacks {
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdLoadedEvent;
    std::function<void(const std::string& unit, const MaxErrorInfo&)> OnAdLoadFailedEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdDisplayedEvent;
    std::function<void(const std::string& unit, const MaxErrorInfo&, const MaxAdInfo&)> OnAdDisplayFailedEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdHiddenEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdRevenuePaidEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdReceivedRewardEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdClickedEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdExpandedEvent;
    std::function<void(const std::string& unit, const MaxAdInfo&)> OnAdCollapsedEvent;
};

class MaxSdk {
public:
    static bool IsInitialized();
    /// Raised once when the SDK has initialised (on the main thread).
    static Event<>& OnSdkInitializedEvent();
    static bool HasUserConsent();
    static bool IsUserConsentSet();

    /// The ad layer (or a test) reports the SDK initialised; raises the event.
    static void SetInitialized();
    static void SetUserConsent(bool consent);

    // --- Set-up ---
    static void SetVerboseLogging(bool on);
    static void SetSdkKey(const std::string& key);
    /// Initialises with the key set before; the event follows on the main thread in the next frame.
    /// An empty key never initialises.
    static void InitializeSdk();
    static void SetUserId(const std::string& id);
    static const std::string& UserId();
    static void SetMuted(bool muted);
    static bool IsMuted();

    /// Installs (replaces) the callbacks of a kind; empty callbacks unsubscribe.
    static void SetCallbacks(MaxAdKind kind, MaxAdCallbacks callbacks);

    // --- Full-screen ads (interstitial, rewarded, app-open) ---
    static void LoadAd(MaxAdKind kind, const std::string& unit);
    static bool IsAdReady(MaxAdKind kind, const std::string& unit);
    static void ShowAd(MaxAdKind kind, const std::string& unit, const std::string& placement = "");

    // --- Banner and MREC (created at the bottom centre; the network loads them) ---
    static void CreateView(MaxAdKind kind, const std::string& unit);
    static void LoadView(MaxAdKind kind, const std::string& unit);
    static void ShowView(MaxAdKind kind, const std::string& unit);
    static void HideView(MaxAdKind kind, const std::string& unit);
    static bool IsViewShown(MaxAdKind kind);

    // --- The scripted network (tests and the stand-in's own flow) ---
    /// The next loads of a kind fail (one entry per load; true = fails), then loads succeed again.
    static void ScriptLoadResults(MaxAdKind kind, std::deque<bool> fails);
    /// The next show of a kind fails to display.
    static void ScriptDisplayFailure(MaxAdKind kind);
    /// The revenue reported with the next impressions (the default: 0.001 USD, "exact").
    static void ScriptRevenue(double revenue, const std::string& precision);
    /// Closes the full-screen ad on screen (reward granted first when `rewarded`); false when none.
    static bool CloseShownAd(bool rewarded);
    static bool IsAdShowing();
    /// How many loads of a kind were asked for in this run.
    static int LoadCount(MaxAdKind kind);
};

}  // namespace tp::sdk
