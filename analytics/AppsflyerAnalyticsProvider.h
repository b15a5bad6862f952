#pragma once
/// The AppsFlyer adapter: the plain events of its filter and ad impressions as ad revenue. Ready once
/// the AppsFlyer SDK object has started the service in this run.
#include <set>

#include "analytics/AnalyticsProvider.h"

namespace tp {

class AppsflyerAnalyticsProvider : public AnalyticsProvider {
public:
    const char* ClassName() const override { return "AppsflyerAnalyticsProvider"; }
    void Init() override;
    bool IsInitialized() override;
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams&) override {}
    void SendLevelFinish(const EventParams&) override {}
    void SendLevelFunnel(const EventParams&) override {}
    void SendRateUs(const EventParams&) override {}
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams&) override {}
    void SendAdImpression(const EventParams& p) override;
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "_AF"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}

private:
    std::set<std::string> m_allowedEvents;
};

}  // namespace tp
