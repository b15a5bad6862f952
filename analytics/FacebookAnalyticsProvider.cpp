/*
 * Sends analytics to the Facebook SDK, asking the SDK itself before each send whether it is up, so
 * no ready flag is kept here. Init starts the SDK or, when it is already running, just activates
 * the app. Plain events must pass a list filled by Init; level events and ad revenue skip that
 * list and carry their named values. Whatever arrives before the SDK is ready is dropped, not
 * queued.
 */
#include "analytics/FacebookAnalyticsProvider.h"

#include "analytics/AnalyticsText.h"
#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/services/Facebook.h"

namespace tp {
namespace {
sdk::FB::Parameters ToParameters(const EventParams& p) { return {p.begin(), p.end()}; }

void ActivateApp() { sdk::FB::ActivateApp(); }
}  // namespace

void FacebookAnalyticsProvider::Init() {
    Log::Info("Init Facebook SDK!");
    // Filled before the early return below, so both paths have it; until Init runs it is empty and
    // SendEvent lets nothing through.
    m_allowedEvents = {"ad_provider_init_start", "ad_provider_init_finish", "video_1", "video_5",
                       "video_10", "video_30", "video_50", "video_100"};
    if (sdk::FB::IsInitialized()) {
        Log::Info("Activate App Facebook SDK!");
        ActivateApp();
        return;
    }
    // Captures nothing of the adapter: the answer may come after the bus has gone.
    sdk::FB::Init([] {
        Log::Info("Init Callback Facebook SDK!");
        if (sdk::FB::IsInitialized()) ActivateApp();
        else Log::Info("Failed to Initialize the Facebook SDK");
    });
}

bool FacebookAnalyticsProvider::IsInitialized() { return sdk::FB::IsInitialized(); }

void FacebookAnalyticsProvider::SendEvent(const std::string& eventName) {
    if (sdk::FB::IsInitialized() && m_allowedEvents.count(eventName)) sdk::FB::LogAppEvent(eventName);
}

void FacebookAnalyticsProvider::SendLevelEvent(const char* name, const EventParams& p) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, std::string("FacebookAnalyticsProvider: ") + name);
    if (!sdk::FB::IsInitialized()) {
        Log::Warning("Facebook: not inited!");
        return;
    }
    // The empty optional stands in the place of the event's numeric value: level events carry
    // parameters only.
    sdk::FB::LogAppEvent(name, std::nullopt, ToParameters(p));
}

void FacebookAnalyticsProvider::SendLevelStart(const EventParams& p) { SendLevelEvent("level_start", p); }
void FacebookAnalyticsProvider::SendLevelFinish(const EventParams& p) { SendLevelEvent("level_finish", p); }

void FacebookAnalyticsProvider::SendCASAdRevenue(const EventParams& p) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "FacebookAnalyticsProvider: ad revenue");
    if (!sdk::FB::IsInitialized()) {
        Log::Warning("Facebook: not inited!");
        return;
    }
    // The purchase sums the ad's revenue in US dollars (the map has no "cpm").
    double amount = 0.0;
    if (const std::string* revenue = p.Find("revenue"); revenue && AnalyticsText::ParseDouble(*revenue, amount))
        Log::Info(" FACEBOOK ANAL PROVIDER: CAS Revenue: amount: " + AnalyticsText::Number(amount));
    else
        amount = 0.0;
    // Every named value, revenue included, goes along as a parameter. A missing or unreadable
    // "revenue" still logs the purchase, with amount 0.
    sdk::FB::Parameters params = ToParameters(p);
    params.emplace_back("fb_currency", "USD");
    sdk::FB::LogAppEvent("fb_mobile_purchase", static_cast<float>(amount), params);
}

}  // namespace tp
