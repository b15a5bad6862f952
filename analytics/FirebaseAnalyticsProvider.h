#pragma once
/// The Firebase adapter: every plain event, the level and funnel events with their parameters, the
/// ad revenue and impressions on Firebase's standard parameters, and the user properties. Ready once
/// the Firebase start-up has initialised the service.
#include <set>

#include "analytics/AnalyticsProvider.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace tp {

class FirebaseInitializer;

class FirebaseAnalyticsProvider : public AnalyticsProvider {
public:
    ~FirebaseAnalyticsProvider() override;
    const char* ClassName() const override { return "FirebaseAnalyticsProvider"; }
    void Init() override;
    bool IsInitialized() override { return m_initialized; }
    void SendEvent(const std::string& eventName) override;
    void SendLevelStart(const EventParams& p) override { LogWithMap("level_start", p); }
    void SendLevelFinish(const EventParams& p) override { LogWithMap("level_finish", p); }
    void SendLevelFunnel(const EventParams& p) override { LogWithMap("level_funnel", p); }
    void SendRateUs(const EventParams& p) override { LogWithMap("rate_us", p); }
    void SendAdjustOriginRequest(const EventParams& p) override { LogWithMap("adjust_original_request", p); }
    void SendCASAdRevenue(const EventParams& p) override;
    void SendAdImpression(const EventParams& p) override;
    void SendAdjustAdRevenue(const EventParams& p) override;
    void SendLevelsProgress(const std::vector<std::string>&) override {}
    void SendMRecRevenue(const EventParams& p) override;
    bool IsEnableUserPrefs() override { return true; }
    std::string GetProviderId() override { return ""; }
    void OnUpdateInitialAppVersion(const std::string& version) override;
    void OnUpdateDAU() override;
    void OnUpdateStartPlayDate(const std::string& date) override;

private:
    void OnReady();
    void LogWithMap(const char* eventName, const EventParams& p);
    bool m_initialized = false;
    std::set<std::string> m_ignoredEvent;
    Ref<FirebaseInitializer> m_initializer;
    Event<>::HandlerId m_readyHandler = 0;
};

}  // namespace tp
