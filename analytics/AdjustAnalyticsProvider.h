#pragma once
/// The Adjust adapter: the plain events of its token map as Adjust events, and the ad revenue. Ready
/// once the attribution controller counts the service as initialised.
#include <map>

#include "analytics/AnalyticsProvider.h"

namespace tp {

class AdjustAnalyticsProvider : public AnalyticsProvider {
public:
    /// The event names that have an Adjust event; their tokens come with the build's settings.
    static const std::vector<std::string>& EventNames();

    AdjustAnalyticsProvider();
    const char* ClassName() const override { return "AdjustAnalyticsProvider"; }
    void Init() override {}
    bool IsInitialized() override;
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams&) override;
    void SendLevelFinish(const EventParams&) override;
    void SendLevelFunnel(const EventParams&) override {}
    void SendRateUs(const EventParams&) override;
    void SendAdjustOriginRequest(const EventParams&) override;
    void SendCASAdRevenue(const EventParams&) override;
    void SendAdImpression(const EventParams&) override;
    /// Throws when "revenue" is not a number.
    void SendAdjustAdRevenue(const EventParams& p) override;
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "_AJ"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}

private:
    std::map<std::string, std::string> eventNameToToken;
};

}  // namespace tp
