#pragma once
/// The DevToDev adapter: level-ups, the funnel and rate-us as custom events, ad impressions and the
/// level progress as tutorial steps; plain events are only logged. It also keeps DevToDev's ids.
#include <optional>

#include "analytics/AnalyticsProvider.h"

namespace tp {

class Dev2DevAnalyticsProvider : public AnalyticsProvider {
public:
    /// DevToDev's user id and device id as DevToDev answered them in this run ("" : "" before).
    static std::string UserId();

    Dev2DevAnalyticsProvider();
    const char* ClassName() const override { return "Dev2DevAnalyticsProvider"; }
    void Init() override;
    bool IsInitialized() override;
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams&) override;
    /// Throws when "level" is not a number.
    void SendLevelFinish(const EventParams& p) override;
    void SendLevelFunnel(const EventParams& p) override;
    void SendRateUs(const EventParams& p) override;
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams&) override;
    void SendAdImpression(const EventParams& p) override;
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>& values) override;
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "_D2D"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}

    static inline std::optional<std::string> _userId;
    static inline std::optional<std::string> _deviceId;
};

}  // namespace tp
