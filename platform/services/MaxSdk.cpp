#include "platform/services/MaxSdk.h"

#include <array>
#include <sstream>
#include <thread>

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {

struct KindState {
    MaxAdCallbacks callbacks;
    std::deque<bool> loadFails;
    bool failNextDisplay = false;
    bool ready = false;   // full-screen: a loaded ad; views: loaded
    bool created = false;  // views only
    bool shown = false;    // views only
    int loads = 0;
};

struct MaxWorld {
    bool initialized = false;
    bool initializing = false;
    bool consent = false, consentSet = false;
    bool verbose = true, muted = false;
    std::string key, userId;
    Event<> onInitialized;
    std::array<KindState, kMaxAdKinds> kinds;
    double revenue = 0.001;
    std::string precision = "exact";
    // The full-screen ad on screen.
    bool showing = false;
    MaxAdKind showingKind = MaxAdKind::Interstitial;
    MaxAdInfo showingInfo;
};
std::shared_ptr<MaxWorld> Max() { return ServiceState<MaxWorld>(); }
KindState& K(MaxAdKind kind) { return Max()->kinds[static_cast<int>(kind)]; }

const char* FormatName(MaxAdKind kind) {
    switch (kind) {
        case MaxAdKind::Interstitial: return "INTER";
        case MaxAdKind::Rewarded: return "REWARDED";
        case MaxAdKind::Banner: return "BANNER";
        case MaxAdKind::MRec: return "MREC";
        case MaxAdKind::AppOpen: return "APPOPEN";
    }
    return "";
}

MaxAdInfo Info(MaxAdKind kind, const std::string& unit, const std::string& placement) {
    MaxAdInfo i;
    i.AdUnitIdentifier = unit;
    i.AdFormat = FormatName(kind);
    i.NetworkName = "StandInNetwork";
    i.Placement = placement;
    i.Revenue = Max()->revenue;
    i.RevenuePrecision = Max()->precision;
    return i;
}

// The network answers on a thread of its own; joined at once, so the order of answers is fixed.
void FromNetwork(std::function<void()> job) {
    std::thread t(std::move(job));
    t.join();
}

void Loaded(MaxAdKind kind, const std::string& unit) {
    KindState& k = K(kind);
    ++k.loads;
    bool fails = false;
    if (!k.loadFails.empty()) {
        fails = k.loadFails.front();
        k.loadFails.pop_front();
    }
    k.ready = !fails;
    MaxAdCallbacks cb = k.callbacks;
    MaxAdInfo info = Info(kind, unit, "");
    FromNetwork([cb, unit, info, fails] {
        if (fails) {
            if (cb.OnAdLoadFailedEvent) cb.OnAdLoadFailedEvent(unit, MaxErrorInfo{204, "No fill (stand-in network)"});
        } else if (cb.OnAdLoadedEvent) {
            cb.OnAdLoadedEvent(unit, info);
        }
    });
}

}  // namespace

std::string MaxAdInfo::ToString() const {
    std::ostringstream s;
    s << "[MaxAdInfo adUnitIdentifier: " << AdUnitIdentifier << ", adFormat: " << AdFormat << ", networkName: " << NetworkName
      << ", placement: " << Placement << ", revenue: " << Revenue << ", revenuePrecision: " << RevenuePrecision << "]";
    return s.str();
}

bool MaxSdk::IsInitialized() { return Max()->initialized; }
Event<>& MaxSdk::OnSdkInitializedEvent() { return Max()->onInitialized; }
bool MaxSdk::HasUserConsent() { return Max()->consent; }
bool MaxSdk::IsUserConsentSet() { return Max()->consentSet; }

void MaxSdk::SetInitialized() {
    auto s = Max();
    if (s->initialized) return;
    s->initialized = true;
    s->initializing = false;
    if (s->onInitialized.HasSubscribers()) s->onInitialized.Invoke();
}

void MaxSdk::SetUserConsent(bool consent) {
    auto s = Max();
    s->consent = consent;
    s->consentSet = true;
}

void MaxSdk::SetVerboseLogging(bool on) { Max()->verbose = on; }
void MaxSdk::SetSdkKey(const std::string& key) { Max()->key = key; }

void MaxSdk::InitializeSdk() {
    auto s = Max();
    if (s->initialized || s->initializing) return;
    if (s->key.empty()) {
        Log::Error("MAX SDK: no SDK key; the SDK does not initialise");
        return;
    }
    s->initializing = true;
    PostWhileAlive<MaxWorld>(s, [](MaxWorld&) { MaxSdk::SetInitialized(); });
}

void MaxSdk::SetUserId(const std::string& id) { Max()->userId = id; }
const std::string& MaxSdk::UserId() { return Max()->userId; }
void MaxSdk::SetMuted(bool muted) { Max()->muted = muted; }
bool MaxSdk::IsMuted() { return Max()->muted; }

void MaxSdk::SetCallbacks(MaxAdKind kind, MaxAdCallbacks callbacks) { K(kind).callbacks = std::move(callbacks); }

void MaxSdk::LoadAd(MaxAdKind kind, const std::string& unit) {
    if (!IsInitialized() || unit.empty()) return;
    Loaded(kind, unit);
}

bool MaxSdk::IsAdReady(MaxAdKind kind, const std::string& unit) { return !unit.empty() && K(kind).ready; }

void MaxSdk::ShowAd(MaxAdKind kind, const std::string& unit, const std::string& placement) {
    auto s = Max();
    KindState& k = K(kind);
    MaxAdCallbacks cb = k.callbacks;
    MaxAdInfo info = Info(kind, unit, placement);
    if (s->showing || !k.ready || k.failNextDisplay) {
        k.failNextDisplay = false;
        k.ready = false;
        FromNetwork([cb, unit, info] {
            if (cb.OnAdDisplayFailedEvent) cb.OnAdDisplayFailedEvent(unit, MaxErrorInfo{-23, "Ad cannot be displayed (stand-in network)"}, info);
        });
        return;
    }
    k.ready = false;
    s->showing = true;
    s->showingKind = kind;
    s->showingInfo = info;
    FromNetwork([cb, unit, info] {
        if (cb.OnAdDisplayedEvent) cb.OnAdDisplayedEvent(unit, info);
        if (cb.OnAdRevenuePaidEvent) cb.OnAdRevenuePaidEvent(unit, info);
    });
}

bool MaxSdk::CloseShownAd(bool rewarded) {
    auto s = Max();
    if (!s->showing) return false;
    s->showing = false;
    MaxAdCallbacks cb = K(s->showingKind).callbacks;
    MaxAdInfo info = s->showingInfo;
    bool grant = rewarded && s->showingKind == MaxAdKind::Rewarded;
    FromNetwork([cb, info, grant] {
        if (grant && cb.OnAdReceivedRewardEvent) cb.OnAdReceivedRewardEvent(info.AdUnitIdentifier, info);
        if (cb.OnAdHiddenEvent) cb.OnAdHiddenEvent(info.AdUnitIdentifier, info);
    });
    return true;
}

bool MaxSdk::IsAdShowing() { return Max()->showing; }

void MaxSdk::CreateView(MaxAdKind kind, const std::string& unit) {
    if (!IsInitialized() || unit.empty()) return;
    K(kind).created = true;
    LoadView(kind, unit);
}

void MaxSdk::LoadView(MaxAdKind kind, const std::string& unit) {
    if (!K(kind).created) return;
    Loaded(kind, unit);
}

void MaxSdk::ShowView(MaxAdKind kind, const std::string& unit) {
    KindState& k = K(kind);
    if (!k.created || !k.ready) return;
    k.shown = true;
    MaxAdCallbacks cb = k.callbacks;
    MaxAdInfo info = Info(kind, unit, "");
    FromNetwork([cb, unit, info] {
        if (cb.OnAdRevenuePaidEvent) cb.OnAdRevenuePaidEvent(unit, info);
    });
}

void MaxSdk::HideView(MaxAdKind kind, const std::string&) { K(kind).shown = false; }
bool MaxSdk::IsViewShown(MaxAdKind kind) { return K(kind).shown; }

void MaxSdk::ScriptLoadResults(MaxAdKind kind, std::deque<bool> fails) { K(kind).loadFails = std::move(fails); }
void MaxSdk::ScriptDisplayFailure(MaxAdKind kind) { K(kind).failNextDisplay = true; }
void MaxSdk::ScriptRevenue(double revenue, const std::string& precision) {
    Max()->revenue = revenue;
    Max()->precision = precision;
}
int MaxSdk::LoadCount(MaxAdKind kind) { return K(kind).loads; }

}  // namespace tp::sdk
