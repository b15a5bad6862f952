#pragma once
/// Stand-in for the Adjust SDK: configuration and start, events by token and ad revenue, recorded
/// in the events file, and the attribution-changed callback, which (as the real service may) arrives
/// on a thread of its own. No attribution arrives in this build unless a test delivers one.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tp::sdk {

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct AdjustAttribution {
    std::optional<std::string> trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid,
        costType, costCurrency;
    std::optional<double> costAmount;
};

class AdjustConfig {
public:
    AdjustConfig(std::string appToken, AdjustEnvironment environment) : m_appToken(std::move(appToken)), m_environment(environment) {}
    void setLogLevel(AdjustLogLevel level) { m_logLevel = level; }
    void setSendInBackground(bool on) { m_sendInBackground = on; }
    void setEventBufferingEnabled(bool on) { m_eventBuffering = on; }
    void setLaunchDeferredDeeplink(bool on) { m_launchDeferredDeeplink = on; }
    /// Called with the attribution (nullptr when the service has none) on the service's own thread.
    void setAttributionChangedDelegate(std::function<void(const AdjustAttribution*)> fn, std::string sceneName = "Adjust") {
        m_attributionChanged = std::move(fn);
        m_callbackObject = std::move(sceneName);
    }
    /// The account's app secret; kept by the service, never written anywhere.
    void setAppSecret(uint32_t secretId, uint32_t info1, uint32_t info2, uint32_t info3, uint32_t info4) {
        m_secret = {secretId, info1, info2, info3, info4};
        m_hasSecret = true;
    }

private:
    friend class Adjust;
    std::string m_appToken;
    AdjustEnvironment m_environment;
    AdjustLogLevel m_logLevel = AdjustLogLevel::Info;
    bool m_sendInBackground = false, m_eventBuffering = false, m_launchDeferredDeeplink = true;
    std::function<void(const AdjustAttribution*)> m_attributionChanged;
    std::string m_callbackObject;
    struct Secret {
        uint32_t id, i1, i2, i3, i4;
    } m_secret{};
    bool m_hasSecret = false;
};

class AdjustEvent {
public:
    explicit AdjustEvent(std::string token) : m_token(std::move(token)) {}
    const std::string& Token() const { return m_token; }

private:
    std::string m_token;
};

class AdjustAdRevenue {
public:
    explicit AdjustAdRevenue(std::string source) : m_source(std::move(source)) {}
    void setRevenue(double amount, std::string currency) {
        m_revenue = amount;
        m_currency = std::move(currency);
    }
    void setAdRevenueNetwork(std::string v) { m_network = std::move(v); }
    void setAdRevenueUnit(std::string v) { m_unit = std::move(v); }
    void setAdRevenuePlacement(std::string v) { m_placement = std::move(v); }

private:
    friend class Adjust;
    std::string m_source;
    std::optional<double> m_revenue;
    std::string m_currency;
    std::optional<std::string> m_network, m_unit, m_placement;
};

class Adjust {
public:
    static void start(const AdjustConfig& config);
    static bool IsStarted();
    /// An event without a token is refused (logged), as the service refuses it.
    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& revenue);
    /// Tests: the service reports an attribution (none: a report without data), from a thread of its own.
    static void DeliverAttributionForTesting(std::optional<AdjustAttribution> attribution);
};

}  // namespace tp::sdk
