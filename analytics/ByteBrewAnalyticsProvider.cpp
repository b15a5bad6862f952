/*
 * Translates the bus's named parameters into ByteBrew calls and keeps no state of its own:
 * readiness is asked of the SDK each time, and user properties go out under fixed attribute keys.
 * Level starts and finishes share one path, which sends a progression event and then a custom
 * event, while ad impressions are sorted by ad type. These and the funnel flatten their parameters
 * to one text, which is logged as it is built.
 */
#include "analytics/ByteBrewAnalyticsProvider.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "analytics/AnalyticsText.h"
#include "core/MDebug.h"
#include "platform/Preferences.h"
#include "platform/services/ByteBrew.h"

namespace tp {
using sdk::ByteBrew;

bool ByteBrewAnalyticsProvider::IsInitialized() { return ByteBrew::IsByteBrewInitialized(); }

void ByteBrewAnalyticsProvider::SendEvent(const std::string& eventName) { ByteBrew::NewCustomEvent(eventName); }

std::string ByteBrewAnalyticsProvider::ValueText(const std::string& eventName, const EventParams& p) {
    std::string text;
    for (const auto& [k, v] : p) text += k + "=" + v + ";";
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "eventName: " + eventName + "  params: " + text);
    return text;
}

std::string ByteBrewAnalyticsProvider::StageName(int level) {
    // At least two digits, as "{0:00}" writes them.
    long long n = level;
    char buf[32];
    // The sign is written apart from the digits so that the padding counts digits alone: -5 gives
    // "level_-05", where "%02lld" applied to -5 would give "-5". Negating in long long also keeps
    // the lowest int from overflowing.
    std::snprintf(buf, sizeof buf, n < 0 ? "level_-%02lld" : "level_%02lld", n < 0 ? -n : n);
    return buf;
}

void ByteBrewAnalyticsProvider::SendLevel(bool start, const EventParams& p) {
    const char* name = start ? "level_start" : "level_finish";
    int level = 0;
    // Only the progression event needs a numeric level; when it is missing or does not parse, the
    // custom event below still goes out.
    if (const std::string* v = p.Find("level"); v && AnalyticsText::ParseInt(*v, level))
        ByteBrew::NewProgressionEvent(start ? sdk::ByteBrewProgressionTypes::Started : sdk::ByteBrewProgressionTypes::Completed,
                                      "Levels", StageName(level));
    ByteBrew::NewCustomEvent(name, ValueText(name, p));
}

void ByteBrewAnalyticsProvider::SendLevelFunnel(const EventParams& p) {
    ByteBrew::NewCustomEvent("level_funnel", ValueText("level_funnel", p));
}

void ByteBrewAnalyticsProvider::SendAdImpression(const EventParams& p) {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "ByteBrewAnalyticsProvider: ad impression");
    // Built before the type is looked at, so an impression of any type is logged, even one that
    // sends nothing.
    std::string text = ValueText("ad_revenue", p);
    std::string placement = p.Get("placement"), id = p.Get("manager_id"), network = p.Get("network"),
                type = p.Get("ad_type");
    // The copies make the comparison ignore case ("Rewarded" matches "REWARDED"), while `type`
    // keeps its spelling for the log and the event value.
    std::string upper = type, lower = type;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (upper == "INTER" || upper == "REWARDED") {
        MDebug::LogTag(MDebug::TAG_ANALYTICS, "ad_type: " + type + "  placement: " + placement + "  ad_id: " + id +
                                                  "  ad_network: " + network);
        ByteBrew::NewCustomEvent("ad_revenue", text);
        ByteBrew::TrackAdEvent(upper == "INTER" ? sdk::ByteBrewAdTypes::Interstitial : sdk::ByteBrewAdTypes::Reward,
                               placement, id, network);
    } else if (lower == "app_open") {
        // An app-open ad sends only its type, without revenue or placement; a type that matches
        // neither branch sends nothing.
        ByteBrew::NewCustomEvent("ad_unknown_format", type);
    }
}

void ByteBrewAnalyticsProvider::OnUpdateInitialAppVersion(const std::string& version) {
    ByteBrew::SetCustomUserDataAttribute("initial_app_version", version);
}

void ByteBrewAnalyticsProvider::OnUpdateStartPlayDate(const std::string& date) {
    ByteBrew::SetCustomUserDataAttribute("start_play_date", date);
}

void ByteBrewAnalyticsProvider::OnUpdateDAU() {
    ByteBrew::SetCustomUserDataAttribute("play_day_count", Preferences::GetInt("playDayCount", 1));
}

}  // namespace tp
