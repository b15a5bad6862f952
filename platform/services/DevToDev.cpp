/*
 * Runs the service's start, identifiers, events and remote configuration over one shared state. A
 * start posts the completion that creates the identifiers; with A/B tests it also reads the
 * configuration on a worker and posts the answer back. An answer fills the received values, and
 * they become readable through GetValue once ApplyConfig merges them over the defaults. Event
 * calls go straight to the service log without checking that the service was started.
 */
#include "platform/services/DevToDev.h"

#include <cstdio>
#include <random>

#include "platform/Log.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {

struct DevToDevWorld {
    bool started = false;
    bool initialized = false;
    bool abMode = false;
    std::function<void()> initComplete;
    std::vector<std::function<void(int64_t)>> idListeners;
    std::vector<std::function<void(const std::string&)>> deviceIdWaiters;
    int64_t userId = 0;
    std::string deviceId;
    DTDRemoteConfigListener listener;
    // Three stages of the configuration: defaults come from the game, received from the last
    // successful answer, and current is what GetValue reads.
    DTDConfigValues defaults, current, received;
    double configWaiting = 0.0, groupWaiting = 0.0;
    bool hold = false;
    std::function<void()> heldAnswer;
};
std::shared_ptr<DevToDevWorld> D2d() { return ServiceState<DevToDevWorld>(); }

// Creates the identifiers first and sets initialized before any callback runs, so callbacks can
// already query the service. The order is the completion callback, then the id listeners, then
// those waiting for the device id.
void Complete(DevToDevWorld& w) {
    std::random_device rd;
    // The remainder is 0 to 899999999, so the id always has nine digits, from 100000000 to
    // 999999999.
    w.userId = 100000000 + static_cast<int64_t>(rd() % 900000000u);
    char id[40];
    // Lays random bits out as a version 4 UUID. The masks fix the version digit and the variant
    // bits: 0x0ABC becomes 4abc in the third group, and 0x1234 becomes 9234 in the fourth. The
    // text has 36 characters, which fits the buffer with its terminator.
    std::snprintf(id, sizeof id, "%08x-%04x-%04x-%04x-%04x%08x", rd(), rd() & 0xFFFFu, (rd() & 0x0FFFu) | 0x4000u,
                  (rd() & 0x3FFFu) | 0x8000u, rd() & 0xFFFFu, rd());
    w.deviceId = id;
    w.initialized = true;
    if (w.initComplete) w.initComplete();
    for (auto& l : w.idListeners)
        if (l) l(w.userId);
    // Taking the list out first empties the stored one, so each waiter is answered once.
    auto waiters = std::move(w.deviceIdWaiters);
    for (auto& cb : waiters)
        if (cb) cb(w.deviceId);
}

void Start(const std::string& key, bool ab) {
    auto s = D2d();
    if (key.empty()) {
        Log::Error("DEVTODEV: no application key; the service does not start");
        return;
    }
    if (s->started) return;
    s->started = true;
    s->abMode = ab;
    // GetValue can serve defaults before any answer arrives. This is a copy, so defaults set after
    // the start show up just when ApplyConfig runs.
    if (ab) s->current = s->defaults;
    ServiceLog::Record("DevToDev", ab ? "InitializeWithAbTests" : "Initialize", "");
    PostWhileAlive<DevToDevWorld>(s, [](DevToDevWorld& w) { Complete(w); });
    if (!ab) return;
    // The path is fetched before the worker starts, and the worker uses its own copy.
    std::string file = RemoteConfigSource::FilePath();
    ServiceWorkers::Run([s, file] {
        std::string error;
        auto values = RemoteConfigSource::ReadSection(file, "devtodev", error);
        PostWhileAlive<DevToDevWorld>(s, [values, error](DevToDevWorld& w) {
            // Packed as a closure so that it can run now or be held back. It refers to w by
            // reference, which works for a held answer because w itself stores the closure.
            auto answer = [&w, values, error] {
                // A copy, so a callback that installs another listener does not change the calls
                // still to come in this answer.
                DTDRemoteConfigListener l = w.listener;
                if (values) {
                    // Stored before the callbacks, so a listener can call ApplyConfig from within
                    // any of them. A failed answer leaves the earlier received values alone.
                    w.received = *values;
                    if (l.OnReceived) l.OnReceived(DTDRemoteConfigReceiveResult::Success);
                    if (l.OnPrepareToChange) l.OnPrepareToChange();
                    if (l.OnChanged) l.OnChanged(DTDRemoteConfigChangeResult::Success, "");
                } else {
                    if (l.OnReceived) l.OnReceived(DTDRemoteConfigReceiveResult::Failure);
                    if (l.OnChanged) l.OnChanged(DTDRemoteConfigChangeResult::Failure, error);
                }
            };
            if (w.hold) w.heldAnswer = answer;
            else answer();
        });
    });
}

}  // namespace

const char* ResultName(DTDRemoteConfigReceiveResult r) {
    switch (r) {
        case DTDRemoteConfigReceiveResult::Success: return "Success";
        case DTDRemoteConfigReceiveResult::Failure: return "Failure";
        case DTDRemoteConfigReceiveResult::Empty: return "Empty";
    }
    return "Failure";
}
const char* ResultName(DTDRemoteConfigChangeResult r) {
    return r == DTDRemoteConfigChangeResult::Success ? "Success" : "Failure";
}

void DTDAnalytics::Initialize(const std::string& key) { Start(key, false); }

void DTDAnalytics::InitializeWithAbTests(const std::string& key, const DTDAnalyticsConfiguration&,
                                         DTDRemoteConfigListener listener) {
    // Set before Start, because the posted answer reads the listener from the state.
    D2d()->listener = std::move(listener);
    Start(key, true);
}

bool DTDAnalytics::IsInitialized() { return D2d()->initialized; }

void DTDAnalytics::SetIdentifiersListener(std::function<void(int64_t)> listener) {
    auto s = D2d();
    // A listener added after initialisation is called at once, inside this call; an earlier one is
    // called by Complete.
    if (s->initialized && listener) listener(s->userId);
    s->idListeners.push_back(std::move(listener));
}

void DTDAnalytics::GetDeviceId(std::function<void(const std::string&)> onAnswer) {
    auto s = D2d();
    if (!s->initialized) {
        s->deviceIdWaiters.push_back(std::move(onAnswer));
        return;
    }
    std::string id = s->deviceId;
    // Posted even though the id is known, so the callback does not run inside the caller's own
    // call.
    PostWhileAlive<DevToDevWorld>(s, [id, onAnswer = std::move(onAnswer)](DevToDevWorld&) {
        if (onAnswer) onAnswer(id);
    });
}

void DTDAnalytics::SetInitializationCompleteCallback(std::function<void()> callback) {
    D2d()->initComplete = std::move(callback);
}

void DTDAnalytics::Tutorial(int step) {
    ServiceLog::Record("DevToDev", "Tutorial", "tutorial", {ServiceParam::Number("step", step)});
}

void DTDAnalytics::SetUserId(const std::string& userId) {
    ServiceLog::Record("DevToDev", "SetUserId", "", {ServiceParam::Text("user_id", userId)});
}

void DTDAnalytics::LevelUp(int level) {
    ServiceLog::Record("DevToDev", "LevelUp", "level_up", {ServiceParam::Number("level", level)});
}

void DTDAnalytics::CustomEvent(const std::string& name, const DTDCustomEventParameters& parameters) {
    ServiceParams params;
    for (auto& [k, v] : parameters) params.push_back(ServiceParam::Text(k, v));
    ServiceLog::Record("DevToDev", "CustomEvent", name, std::move(params));
}

void DTDAnalytics::AdImpression(const std::string& network, double revenue, const std::string& placement,
                                const std::string& unit) {
    ServiceLog::Record("DevToDev", "AdImpression", "ad_impression",
                       {ServiceParam::Text("network", network), ServiceParam::Number("revenue", revenue),
                        ServiceParam::Text("placement", placement), ServiceParam::Text("unit", unit)});
}

void DTDAnalytics::HoldRemoteConfigForTesting(bool hold) {
    auto s = D2d();
    s->hold = hold;
    if (!hold && s->heldAnswer) {
        // Taken out and cleared before it runs, so a callback that releases the hold again cannot
        // deliver the same answer twice.
        auto answer = std::move(s->heldAnswer);
        s->heldAnswer = nullptr;
        answer();
    }
}

void DTDRemoteConfig::SetRemoteConfigWaiting(double seconds) { D2d()->configWaiting = seconds; }
void DTDRemoteConfig::SetGroupDefinitionWaiting(double seconds) { D2d()->groupWaiting = seconds; }
void DTDRemoteConfig::SetDefaults(const DTDConfigValues& defaults) { D2d()->defaults = defaults; }
const DTDConfigValues& DTDRemoteConfig::Defaults() { return D2d()->defaults; }

void DTDRemoteConfig::ApplyConfig() {
    auto s = D2d();
    // Starts from the defaults each time, so values from an earlier answer do not linger. Defaults
    // a=1, b=2 with received b=5, c=7 give a=1, b=5, c=7; for a key received twice, the later
    // value wins.
    DTDConfigValues merged = s->defaults;
    for (auto& [k, v] : s->received) {
        bool replaced = false;
        for (auto& [mk, mv] : merged)
            if (mk == k) {
                mv = v;
                replaced = true;
            }
        if (!replaced) merged.emplace_back(k, v);
    }
    s->current = std::move(merged);
}

bool DTDRemoteConfig::HasConfig() { return D2d()->abMode; }

std::optional<std::string> DTDRemoteConfig::GetValue(const std::string& key) {
    auto s = D2d();
    if (!s->abMode) return std::nullopt;
    for (auto& [k, v] : s->current)
        if (k == key) return v;
    return std::nullopt;
}

void DTDUserCard::Set(const std::string& key, const std::string& value) {
    ServiceLog::Record("DevToDev", "UserCardSet", key, {ServiceParam::Text("value", value)});
}

}  // namespace tp::sdk
