/*
 * Forwards a fixed list of plain events and the ad impressions to the AppsFlyer SDK. Init fills
 * the list and has to run before SendEvent, which drops everything while the list is empty.
 * IsInitialized reflects the SDK's own start, not whether Init has run. Ad impressions bypass the
 * list and go out as ad revenue.
 */
#include "analytics/AppsflyerAnalyticsProvider.h"

#include "analytics/AnalyticsText.h"
#include "platform/services/AppsFlyer.h"

namespace tp {

void AppsflyerAnalyticsProvider::Init() {
    m_allowedEvents = {"af_inters_api_called", "af_inters_ad_eligible", "af_inters_ad_displayed",
                       "af_rewarded_api_called", "af_rewarded_ad_eligible", "af_rewarded_ad_displayed",
                       "af_video_displayed", "mv_inters_ad_fail_by_not_loaded", "mv_inters_ad_fail_by_not_loaded_by_inet",
                       "mv_reward_ad_fail_by_not_loaded", "mv_reward_ad_fail_by_not_loaded_by_inet",
                       "mv_inters_ad_fail_by_timer", "mv_app_open_ad_load_failed", "mv_app_open_ad_show_failed",
                       "mv_app_open_ad_show", "mv_ad_impression_app_open", "ad_impression"};
}

// Ready when the SDK's object has started the service: events wait for it, and a build without the
// object never drains this buffer (which is bounded).
bool AppsflyerAnalyticsProvider::IsInitialized() { return sdk::AppsFlyer::IsStarted(); }

void AppsflyerAnalyticsProvider::SendEvent(const std::string& eventName) {
    // Names must match the list exactly, including case; others are dropped without a log line.
    if (m_allowedEvents.count(eventName)) sdk::AppsFlyer::sendEvent(eventName);
}

void AppsflyerAnalyticsProvider::SendAdImpression(const EventParams& p) {
    sdk::AFAdRevenueData data;
    data.monetizationNetwork = p.Get("network", "undefined");
    data.mediationNetwork = sdk::MediationNetwork::ApplovinMax;
    data.currencyIso4217Code = p.Get("currency", "undefined");
    double revenue = 0.0;
    // A missing or unreadable revenue counts as 0 and the impression is still reported: "0.0123"
    // gives 0.0123, "abc" gives 0.
    if (const std::string* r = p.Find("revenue"); !r || !AnalyticsText::ParseDouble(*r, revenue)) revenue = 0.0;
    data.eventRevenue = revenue;
    std::map<std::string, std::string> additional;
    // Absent details are left out of the map, unlike network and currency, which fall back to
    // "undefined". Note that manager_id is sent under the name "ad_unit".
    if (auto v = p.Find("ad_type")) additional["ad_type"] = *v;
    if (auto v = p.Find("manager_id")) additional["ad_unit"] = *v;
    if (auto v = p.Find("placement")) additional["placement"] = *v;
    sdk::AppsFlyer::logAdRevenue(data, additional);
}

}  // namespace tp
