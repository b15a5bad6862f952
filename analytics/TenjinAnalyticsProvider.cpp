/*
 * Connects to the Tenjin SDK in Init and forwards events by name from then on. An event that
 * arrives before Init may be logged, but goes no further because m_instance is still null.
 */
#include "analytics/TenjinAnalyticsProvider.h"

#include "analytics/AnalyticsSettings.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/services/Tenjin.h"

namespace tp {

void TenjinAnalyticsProvider::Init() {
    MDebug::LogTag(MDebug::TAG_AD_TENJIN, "TenjinAnalyticsProvider: Init");
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* as = gs ? gs->Analytics() : nullptr;
    m_instance = sdk::Tenjin::getInstance(as ? as->TENJIN_SDK_KEY : std::string());
    m_instance->SetAppStoreType(sdk::AppStoreType::googleplay);
    m_instance->Connect();
    m_isInitialized = true;
}

void TenjinAnalyticsProvider::SendEvent(const std::string& eventName) {
    // Searching backwards from position 0 tests the prefix alone: "video_start" passes,
    // "my_video_start" does not.
    if (eventName.rfind("video_", 0) != 0) return;
    MDebug::LogTag(MDebug::TAG_AD_TENJIN, eventName);
    if (m_instance) m_instance->SendEvent(eventName);
}

}  // namespace tp
