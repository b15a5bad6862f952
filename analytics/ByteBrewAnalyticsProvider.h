#pragma once
/// The ByteBrew adapter: every plain event as a custom event, level progression, the funnel, ad
/// events of interstitials and rewarded ads, and the user properties as custom user attributes.
#include "analytics/AnalyticsProvider.h"

namespace tp {

class ByteBrewAnalyticsProvider : public AnalyticsProvider {
public:
    const char* ClassName() const override { return "ByteBrewAnalyticsProvider"; }
    void Init() override {}
    bool IsInitialized() override;
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams& p) override { SendLevel(true, p); }
    void SendLevelFinish(const EventParams& p) override { SendLevel(false, p); }
    void SendLevelFunnel(const EventParams& p) override;
    void SendRateUs(const EventParams&) override {}
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams&) override {}
    void SendAdImpression(const EventParams& p) override;
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return true; }
    std::string GetProviderId() override { return "_BB"; }
    void OnUpdateInitialAppVersion(const std::string& version) override;
    void OnUpdateDAU() override;
    void OnUpdateStartPlayDate(const std::string& date) override;

    /// "key=value;" for each entry, in order; logged with the event name.
    static std::string ValueText(const std::string& eventName, const EventParams& p);
    /// "level_07" for 7, "level_123" for 123.
    static std::string StageName(int level);

private:
    void SendLevel(bool start, const EventParams& p);
};

}  // namespace tp
