/*
 * Looks up the bus's parameters by name and parses numbers out of their text before the typed
 * DevToDev calls. A number that does not parse is handled differently by each method: a level
 * finish throws, an impression is logged and dropped, and level progress is ignored. DevToDev's
 * two ids live in static fields, filled by callbacks that Init registers, and readiness is asked
 * of DevToDevInitializer, which starts the SDK separately.
 */
#include "analytics/Dev2DevAnalyticsProvider.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "analytics/AnalyticsText.h"
#include "analytics/DevToDevInitializer.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/services/DevToDev.h"

namespace tp {
namespace {
using sdk::DTDAnalytics;

// An exception while copying is logged and not passed on; the entries copied up to then are still
// returned and sent.
sdk::DTDCustomEventParameters Convert(const EventParams& p) {
    sdk::DTDCustomEventParameters out;
    try {
        for (const auto& [k, v] : p) out.emplace_back(k, v);
    } catch (const std::exception& e) {
        Log::Error(std::string("DEV2DEV: parameters: ") + e.what());
    }
    return out;
}
void D2dLog(const std::string& text) { MDebug::LogTag(MDebug::TAG_DEV2DEV, text); }
}  // namespace

// An id that has not been answered yet reads as empty: user id 42 without a device id gives "42 :
// ".
std::string Dev2DevAnalyticsProvider::UserId() { return _userId.value_or("") + " : " + _deviceId.value_or(""); }

// The ids belong to this run's answers; a new bus starts without them.
Dev2DevAnalyticsProvider::Dev2DevAnalyticsProvider() {
    _userId.reset();
    _deviceId.reset();
}

void Dev2DevAnalyticsProvider::Init() {
    DTDAnalytics::SetIdentifiersListener([](int64_t id) {
        _userId = std::to_string(id);
        Log::Error("ADVID: D2DIdListener is " + AnalyticsText::ShortId(*_userId));
    });
    DTDAnalytics::GetDeviceId([](const std::string& id) {
        std::string upper = id;
        // toupper is defined only for unsigned char values and EOF, so the lambda takes its
        // argument as unsigned char; a negative char would be out of range.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        _deviceId = upper;
        Log::Error("ADVID: D2DIdListener Device is " + AnalyticsText::ShortId(upper));
    });
}

bool Dev2DevAnalyticsProvider::IsInitialized() {
    DevToDevInitializer* d = DevToDevInitializer::Instance();
    return d && d->IsInitialized();
}

void Dev2DevAnalyticsProvider::SendEvent(const std::string& eventName) { D2dLog("eventName: " + eventName); }

void Dev2DevAnalyticsProvider::SendLevelStart(const EventParams&) { D2dLog("Dev2DevAnalyticsProvider: SendLevelStart"); }

void Dev2DevAnalyticsProvider::SendLevelFinish(const EventParams& p) {
    D2dLog("Dev2DevAnalyticsProvider: SendLevelFinish");
    int level = 0;
    // The exception leaves before LevelUp, so a text that does not parse is never reported as a
    // level; callers have to expect the throw.
    if (!AnalyticsText::ParseInt(p.Get("level"), level))
        throw std::runtime_error("DEV2DEV PROVIDER: level finish without a numeric level");
    DTDAnalytics::LevelUp(level);
}

void Dev2DevAnalyticsProvider::SendLevelFunnel(const EventParams& p) { DTDAnalytics::CustomEvent("level_funnel", Convert(p)); }

void Dev2DevAnalyticsProvider::SendRateUs(const EventParams& p) {
    D2dLog("Dev2DevAnalyticsProvider: SendRateUs");
    DTDAnalytics::CustomEvent("rate_us", Convert(p));
}

void Dev2DevAnalyticsProvider::SendCASAdRevenue(const EventParams&) { D2dLog("Dev2DevAnalyticsProvider: SendCASAdRevenue"); }

void Dev2DevAnalyticsProvider::SendAdImpression(const EventParams& p) {
    D2dLog("Dev2DevAnalyticsProvider: SendAdImpression");
    GameSettings* gs = GameSettings::Instance();
    // With this publisher id impressions stay out of DevToDev; without a settings object they are
    // sent.
    if (gs && gs->PublishID == "KANDEL") return;
    try {
        // Revenue falls back to "0", so an impression that carries none is still reported, with
        // zero revenue; only a text that fails to parse drops it.
        std::string network = p.Get("network"), revenueText = p.Get("revenue", "0"), unit = p.Get("ad_type"),
                    placement = p.Get("placement");
        double revenue = 0.0;
        if (!AnalyticsText::ParseDouble(revenueText, revenue)) {
            MDebug::LogTag(MDebug::TAG_ANALYTICS, "Error parce revenue!!!");
            return;
        }
        D2dLog("network: " + network + "  revenue: " + revenueText + "  placement: " + placement + "  unit: " + unit);
        DTDAnalytics::AdImpression(network, revenue, placement, unit);
    } catch (const std::exception& e) {
        D2dLog(std::string("Error send revenue!!! ") + e.what());
    }
}

void Dev2DevAnalyticsProvider::SendLevelsProgress(const std::vector<std::string>& values) {
    int p = 0;
    // Only the first value is used, and it counts from zero: "0" is reported as step 1.
    if (values.empty() || !AnalyticsText::ParseInt(values.front(), p)) return;
    int step = p + 1;
    D2dLog("progress: " + std::to_string(step));
    // Steps from 198 on are all reported as -2: the value "196" gives 197, while "197" gives -2.
    DTDAnalytics::Tutorial(step < 198 ? step : -2);
}

}  // namespace tp
