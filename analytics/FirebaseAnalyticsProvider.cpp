/*
 * Turns the bus's calls into Firebase Analytics events and user properties. Init either becomes
 * ready at once or waits for FirebaseInitializer's event; both paths end in OnReady, which turns
 * collection on and sets the flag that IsInitialized reports. The send methods do not test that
 * flag, so the check is left to the caller. Level, funnel and similar events go through LogWithMap
 * with their values unchanged, while ad revenue and impressions are mapped field by field. A
 * conversion error is logged, and the event still goes out with what was converted by then.
 */
#include "analytics/FirebaseAnalyticsProvider.h"

#include <exception>
#include <stdexcept>

#include "analytics/AnalyticsText.h"
#include "analytics/FirebaseInitializer.h"
#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Firebase.h"

namespace tp {
namespace {
using sdk::FirebaseAnalytics;
using sdk::FirebaseParameter;

// Throws on text that does not parse as a number, and the callers' catch then ends the conversion:
// parameters added before stay, later ones are left out. With revenue "abc", SendCASAdRevenue
// still logs "ad_revenue" with the ad fields and the currency, but without value, price accuracy,
// placement or level.
double Revenue(const std::string& text) {
    double v = 0.0;
    if (!AnalyticsText::ParseDouble(text, v)) throw std::runtime_error("FIREBASE PROVIDER: can't convert cpm2!");
    return v;
}
}  // namespace

FirebaseAnalyticsProvider::~FirebaseAnalyticsProvider() {
    // The handler captures this, so it must not outlive the adapter; a zero id means that nothing
    // is subscribed.
    if (FirebaseInitializer* fi = m_initializer.Get(); fi && m_readyHandler) fi->OnInitializedEvent.Remove(m_readyHandler);
}

void FirebaseAnalyticsProvider::Init() {
    m_initialized = false;
    FirebaseInitializer* fi = FirebaseInitializer::Instance();
    // An initializer that is already up has raised its event and will not raise it again, so
    // subscribing now would wait for ever.
    if (fi && fi->IsInitialized()) {
        OnReady();
        return;
    }
    // Without a Firebase start-up object (Firebase switched off) the adapter never becomes ready.
    if (!fi) return;
    m_initializer = fi;
    m_readyHandler = fi->OnInitializedEvent.Add([this] {
        // One call is enough, so the handler unsubscribes itself; zeroing the id keeps the
        // destructor from removing it a second time.
        if (FirebaseInitializer* f = m_initializer.Get()) f->OnInitializedEvent.Remove(m_readyHandler);
        m_readyHandler = 0;
        OnReady();
    });
}

void FirebaseAnalyticsProvider::OnReady() {
    FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    m_initialized = true;
}

void FirebaseAnalyticsProvider::SendEvent(const std::string& eventName) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "eventName: " + eventName);
    if (!m_ignoredEvent.count(eventName)) FirebaseAnalytics::LogEvent(eventName);
}

void FirebaseAnalyticsProvider::LogWithMap(const char* eventName, const EventParams& p) {
    std::vector<FirebaseParameter> params;
    try {
        for (const auto& [k, v] : p) params.emplace_back(k, v);
    } catch (const std::exception& e) {
        Log::Error(std::string("Firebase Analytics Error: ") + e.what());
    }
    FirebaseAnalytics::LogEvent(eventName, params);
}

void FirebaseAnalyticsProvider::SendCASAdRevenue(const EventParams& p) {
    std::vector<FirebaseParameter> params;
    try {
        if (auto v = p.Find("provider")) params.emplace_back(FirebaseAnalytics::ParameterAdPlatform, *v);
        if (auto v = p.Find("network")) params.emplace_back(FirebaseAnalytics::ParameterAdSource, *v);
        if (auto v = p.Find("manager_id")) params.emplace_back(FirebaseAnalytics::ParameterAdUnitName, *v);
        if (auto v = p.Find("ad_type")) params.emplace_back(FirebaseAnalytics::ParameterAdFormat, *v);
        // The currency is fixed here, while SendAdImpression passes on the one it is given.
        params.emplace_back(FirebaseAnalytics::ParameterCurrency, std::string("USD"));
        if (auto v = p.Find("revenue")) params.emplace_back(FirebaseAnalytics::ParameterValue, Revenue(*v));
        if (auto v = p.Find("price_accuracy")) params.emplace_back("PriceAccuracy", *v);
        if (auto v = p.Find("placement")) params.emplace_back("placement", *v);
        if (auto v = p.Find("level")) params.emplace_back("level", *v);
    } catch (const std::exception& e) {
        Log::Error(std::string("Firebase Analytics Error: ConvertParametersToMVRevenue: ") + e.what());
    }
    FirebaseAnalytics::LogEvent("ad_revenue", params);
}

void FirebaseAnalyticsProvider::SendAdImpression(const EventParams& p) {
    std::vector<FirebaseParameter> params;
    try {
        if (auto v = p.Find("provider")) params.emplace_back(FirebaseAnalytics::ParameterAdPlatform, *v);
        if (auto v = p.Find("manager_id")) params.emplace_back(FirebaseAnalytics::ParameterAdUnitName, *v);
        if (auto v = p.Find("ad_type")) params.emplace_back(FirebaseAnalytics::ParameterAdFormat, *v);
        if (auto v = p.Find("network")) params.emplace_back(FirebaseAnalytics::ParameterAdSource, *v);
        if (auto v = p.Find("currency")) params.emplace_back(FirebaseAnalytics::ParameterCurrency, *v);
        if (auto v = p.Find("revenue")) params.emplace_back(FirebaseAnalytics::ParameterValue, Revenue(*v));
        if (auto v = p.Find("price_accuracy")) params.emplace_back("PriceAccuracy", *v);
        if (auto v = p.Find("level")) params.emplace_back("level", *v);
    } catch (const std::exception& e) {
        Log::Error(std::string("Firebase Analytics Error: ConvertParametersToImpression: ") + e.what());
    }
    std::string line;
    // Builds the log text only. An absent value leaves its part out; revenue "0.01" with type
    // "banner" logs both, revenue first.
    if (auto v = p.Find("revenue")) line += "Revenue: " + *v;
    if (auto v = p.Find("ad_type")) line += "  AdType: " + *v;
    MDebug::LogTag(MDebug::TAG_AD_REVENUE, line);
    FirebaseAnalytics::LogEvent(FirebaseAnalytics::EventAdImpression, params);
}

void FirebaseAnalyticsProvider::SendAdjustAdRevenue(const EventParams&) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "FirebaseAnalyticsProvider:SendAdjustAdRevenue : function empty, its ok");
}

void FirebaseAnalyticsProvider::SendMRecRevenue(const EventParams& p) {
    MDebug::LogTag(MDebug::TAG_ADS, "");
    LogWithMap("ad_revenue_mrec", p);
}

void FirebaseAnalyticsProvider::OnUpdateInitialAppVersion(const std::string& version) {
    FirebaseAnalytics::SetUserProperty("initial_app_version", version);
}

void FirebaseAnalyticsProvider::OnUpdateStartPlayDate(const std::string& date) {
    FirebaseAnalytics::SetUserProperty("start_play_date", date);
}

void FirebaseAnalyticsProvider::OnUpdateDAU() {
    // Without a stored count the property goes out as "1", the same default that
    // FirebaseInitializer uses.
    FirebaseAnalytics::SetUserProperty("play_day_count", std::to_string(Preferences::GetInt("playDayCount", 1)));
}

}  // namespace tp
