/*
 * Passes events from AnalyticsController to the Adjust SDK. The constructor pairs each name in
 * EventNames with its token from the settings, and SendEvent accepts only those names. Ad revenue
 * goes by a separate SDK call, and the other typed events are only logged. Readiness is taken from
 * AdjustAnalyticsController, which starts the SDK.
 */
#include "analytics/AdjustAnalyticsProvider.h"

#include <stdexcept>

#include "analytics/AdjustAnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/services/Adjust.h"

namespace tp {
namespace {
void Empty(const char* line) { MDebug::LogTag(MDebug::TAG_ANALYTICS, line); }
}  // namespace

// The constructor builds the token map from this list, so a new Adjust event needs its name here
// as well as a token in the settings.
const std::vector<std::string>& AdjustAnalyticsProvider::EventNames() {
    static const std::vector<std::string> names = {
        "ad_provider_init_start", "ad_provider_init_finish", "adj_inters_api_called", "adj_inters_ad_displayed",
        "adj_inters_ad_eligible", "adj_rewarded_ad_displayed", "adj_rewarded_api_called", "adj_rewarded_ad_eligible",
        "mv_inters_ad_fail_by_timer", "mv_video_ad_eligible", "mv_inters_ad_fail_by_not_loaded",
        "mv_inters_ad_fail_by_not_loaded_by_inet", "mv_reward_ad_fail_by_not_loaded",
        "mv_reward_ad_fail_by_not_loaded_by_inet", "mv_video_ad_displayed", "mv_video_ad_called"};
    return names;
}

AdjustAnalyticsProvider::AdjustAnalyticsProvider() {
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* as = gs ? gs->Analytics() : nullptr;
    // Without settings the names are still entered, with empty tokens, so SendEvent still
    // recognises them.
    for (const std::string& name : EventNames()) eventNameToToken[name] = as ? as->AdjustToken(name) : std::string();
}

// Asked again at each flush, so the adapter becomes ready without being told. No controller means
// not ready.
bool AdjustAnalyticsProvider::IsInitialized() {
    AdjustAnalyticsController* c = AdjustAnalyticsController::Instance();
    return c && c->IsInitialized();
}

// A name outside the map is logged as an error and dropped; it does not throw, so the caller goes
// on with the next event.
void AdjustAnalyticsProvider::SendEvent(const std::string& eventName) {
    auto it = eventNameToToken.find(eventName);
    if (it == eventNameToToken.end()) {
        MDebug::ErrorTag(MDebug::TAG_ANALYTICS, "event not found: " + eventName);
        return;
    }
    MDebug::LogTag(MDebug::TAG_ANALYTICS, eventName + "  token: " + it->second);
    sdk::Adjust::trackEvent(sdk::AdjustEvent(it->second));
}

// This and the following logging methods use up the event for this adapter without sending
// anything to Adjust.
void AdjustAnalyticsProvider::SendLevelStart(const EventParams&) {
    Empty("AdjustAnalyticsProvider:SendLevelStart : function empty, its ok");
}
void AdjustAnalyticsProvider::SendLevelFinish(const EventParams&) {
    Empty("AdjustAnalyticsProvider:SendLevelFinish: function empty, its ok");
}
void AdjustAnalyticsProvider::SendRateUs(const EventParams&) { Empty("AdjustAnalyticsProvider:SendRateUs: function empty, its ok"); }
void AdjustAnalyticsProvider::SendAdjustOriginRequest(const EventParams&) {
    Empty("AdjustAnalyticsProvider:SendAdjustOriginRequest : function empty, its ok");
}
void AdjustAnalyticsProvider::SendCASAdRevenue(const EventParams&) {
    Empty("AdjustAnalyticsProvider:SendCASAdRevenue : function empty, its ok");
}
void AdjustAnalyticsProvider::SendAdImpression(const EventParams&) {
    Empty("AdjustAnalyticsProvider:SendAdImpression: function empty, its ok");
}

// The values are optional: one that is absent is left unset and the revenue is still reported.
void AdjustAnalyticsProvider::SendAdjustAdRevenue(const EventParams& p) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "AdjustAnalyticsProvider:SendAdjustAdRevenue");
    sdk::AdjustAdRevenue revenue("applovin_max_sdk");
    if (const std::string* r = p.Find("revenue")) {
        double v = 0.0;
        // Throwing here comes before trackAdRevenue, so a bad amount reports nothing at all.
        // AnalyticsController::DeliverAll catches the exception, logs it and goes on. A text of
        // "0.0125" is reported as 0.0125 US dollars.
        if (!AnalyticsText::ParseDouble(*r, v)) throw std::runtime_error("ADJUST PROVIDER: can't convert cpm!");
        revenue.setRevenue(v, "USD");
    }
    if (auto v = p.Find("network")) revenue.setAdRevenueNetwork(*v);
    if (auto v = p.Find("ad_type")) revenue.setAdRevenueUnit(*v);
    if (auto v = p.Find("placement")) revenue.setAdRevenuePlacement(*v);
    sdk::Adjust::trackAdRevenue(revenue);
}

}  // namespace tp
