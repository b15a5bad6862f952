/*
 * Keeps one shared state holding a started flag and the attribution callback, and turns each call
 * into a service log record. A successful start has to come first: until then events and ad
 * revenue are dropped without a message.
 */
#include "platform/services/Adjust.h"

#include "platform/Log.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
struct AdjustWorld {
    bool started = false;
    std::function<void(const AdjustAttribution*)> attributionChanged;
};
std::shared_ptr<AdjustWorld> Aj() { return ServiceState<AdjustWorld>(); }

const char* Name(AdjustEnvironment e) { return e == AdjustEnvironment::Production ? "production" : "sandbox"; }
}  // namespace

void Adjust::start(const AdjustConfig& config) {
    auto s = Aj();
    // Returns before the state is touched, so a first start without a token leaves the service off
    // and registers no callback.
    if (config.m_appToken.empty()) {
        Log::Error("ADJUST: no app token; the service does not start");
        return;
    }
    s->started = true;
    s->attributionChanged = config.m_attributionChanged;
    // The secret's numbers stay out of the record, which says just whether one was set.
    ServiceLog::Record("Adjust", "Start", "",
                       {ServiceParam::Text("environment", Name(config.m_environment)),
                        ServiceParam::Text("send_in_background", config.m_sendInBackground ? "true" : "false"),
                        ServiceParam::Text("event_buffering", config.m_eventBuffering ? "true" : "false"),
                        ServiceParam::Text("app_secret", config.m_hasSecret ? "set" : "none")});
}

bool Adjust::IsStarted() { return Aj()->started; }

void Adjust::trackEvent(const AdjustEvent& event) {
    if (!Aj()->started) return;
    if (event.Token().empty()) {
        Log::Warning("ADJUST: an event without a token is not sent (the build has no token for it)");
        return;
    }
    ServiceLog::Record("Adjust", "TrackEvent", event.Token());
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
    if (!Aj()->started) return;
    ServiceParams params{ServiceParam::Text("source", r.m_source)};
    // The currency has meaning just beside an amount, so both are written together or not at all.
    if (r.m_revenue) {
        params.push_back(ServiceParam::Number("revenue", *r.m_revenue));
        params.push_back(ServiceParam::Text("currency", r.m_currency));
    }
    if (r.m_network) params.push_back(ServiceParam::Text("network", *r.m_network));
    if (r.m_unit) params.push_back(ServiceParam::Text("unit", *r.m_unit));
    if (r.m_placement) params.push_back(ServiceParam::Text("placement", *r.m_placement));
    ServiceLog::Record("Adjust", "TrackAdRevenue", "ad_revenue", std::move(params));
}

void Adjust::DeliverAttributionForTesting(std::optional<AdjustAttribution> attribution) {
    auto fn = Aj()->attributionChanged;
    if (!fn) return;
    // The lambda owns copies of the callback and the attribution, since this call may return
    // before the worker runs. The pointer handed over refers to the lambda's copy, so a callback
    // must copy what it wants to keep.
    ServiceWorkers::Run([fn, attribution] { fn(attribution ? &*attribution : nullptr); });
}

}  // namespace tp::sdk
