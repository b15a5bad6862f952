#pragma once
/// The Facebook adapter: the app activation, the level start and finish as app events, ad revenue
/// as a purchase, and a few plain events that pass its filter.
#include <set>

#include "analytics/AnalyticsProvider.h"

namespace tp {

class FacebookAnalyticsProvider : public AnalyticsProvider {
public:
    const char* ClassName() const override { return "FacebookAnalyticsProvider"; }
    void Init() override;
    bool IsInitialized() override;
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams& p) override;
    void SendLevelFinish(const EventParams& p) override;
    void SendLevelFunnel(const EventParams&) override {}
    void SendRateUs(const EventParams&) override {}
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams& p) override;
    void SendAdImpression(const EventParams&) override {}
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "_FACEB"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}

private:
    void SendLevelEvent(const char* name, const EventParams& p);
    std::set<std::string> m_allowedEvents;
};

}  // namespace tp
