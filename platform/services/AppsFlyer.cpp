/*
 * Records the service's start, in-app events and ad revenue in the service log. The script
 * component sets the shared started flag when its Start runs, and IsStarted reads it back. Sending
 * does not consult that flag, so events are recorded before the start too.
 */
#include "platform/services/AppsFlyer.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {

TP_REGISTER_COMPONENT(AppsFlyerSdkScript);

namespace {
struct AppsFlyerWorld {
    bool started = false;
};
std::shared_ptr<AppsFlyerWorld> Af() { return ServiceState<AppsFlyerWorld>(); }
}  // namespace

void AppsFlyerSdkScript::Fields(FieldReader& f) {
    f("devKey", devKey);
    f("appID", appID);
    f("UWPAppID", UWPAppID);
    f("macOSAppID", macOSAppID);
    f("isDebug", isDebug);
}

void AppsFlyerSdkScript::Start() {
    Af()->started = true;
    ServiceLog::Record("AppsFlyer", "StartSDK", "");
}

bool AppsFlyer::IsStarted() { return Af()->started; }

void AppsFlyer::sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    ServiceParams params;
    // The map is ordered, so parameters are recorded sorted by key, whatever order the caller
    // added them in.
    for (auto& [k, v] : values) params.push_back(ServiceParam::Text(k, v));
    ServiceLog::Record("AppsFlyer", "SendEvent", name, std::move(params));
}

void AppsFlyer::logAdRevenue(const AFAdRevenueData& data, const std::map<std::string, std::string>& additional) {
    ServiceParams params{ServiceParam::Text("monetization_network", data.monetizationNetwork),
                         ServiceParam::Text("mediation_network", "applovin_max_sdk"),
                         ServiceParam::Text("currency", data.currencyIso4217Code),
                         ServiceParam::Number("revenue", data.eventRevenue)};
    // Appended without a duplicate check: an extra named "currency" would stand beside the fixed
    // one, not replace it.
    for (auto& [k, v] : additional) params.push_back(ServiceParam::Text(k, v));
    ServiceLog::Record("AppsFlyer", "LogAdRevenue", "ad_revenue", std::move(params));
}

}  // namespace tp::sdk
