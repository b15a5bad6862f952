/*
 * Fits the Tenjin SDK into the common provider interface. Init obtains the SDK object that
 * SendEvent later uses, and the remaining Send and OnUpdate overrides are empty, so callers can
 * treat this provider like another without asking what it supports.
 */
#pragma once
/// The Tenjin adapter: connects at start and passes on the "video_" events only.
#include "analytics/AnalyticsProvider.h"

namespace tp {
namespace sdk {
// A forward declaration is enough because only a pointer is held, and it keeps the SDK header out
// of the files that include this one.
class TenjinInstance;
}

class TenjinAnalyticsProvider : public AnalyticsProvider {
public:
    const char* ClassName() const override { return "TenjinAnalyticsProvider"; }
    void Init() override;
    bool IsInitialized() override { return m_isInitialized; }
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams&) override {}
    void SendLevelFinish(const EventParams&) override {}
    void SendLevelFunnel(const EventParams&) override {}
    void SendRateUs(const EventParams&) override {}
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams&) override {}
    void SendAdImpression(const EventParams&) override {}
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "Tenjin"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}

private:
    bool m_isInitialized = false;
    // Obtained from sdk::Tenjin::getInstance and not deleted by this class; null until Init.
    sdk::TenjinInstance* m_instance = nullptr;
};

}  // namespace tp
