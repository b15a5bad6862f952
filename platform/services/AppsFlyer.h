#pragma once
/// Stand-in for the AppsFlyer SDK: the SDK's script on its scene object (it starts the service when
/// the object first runs), in-app events and ad revenue, recorded in the events file.
#include <map>
#include <string>

#include "platform/Component.h"

namespace tp::sdk {

/// The SDK's script, carried by the AppsFlyer object; its keys are set by the game before it starts.
class AppsFlyerSdkScript : public Component {
public:
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    std::string macOSAppID;
    bool isDebug = false;

    void Fields(FieldReader& f) override;
    void Start() override;
};

enum class MediationNetwork { ApplovinMax };

struct AFAdRevenueData {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::ApplovinMax;
    std::string currencyIso4217Code;
    double eventRevenue = 0.0;
};

class AppsFlyer {
public:
    /// The SDK's script has started the service in this run.
    static bool IsStarted();
    static void sendEvent(const std::string& name, const std::map<std::string, std::string>& values = {});
    static void logAdRevenue(const AFAdRevenueData& data, const std::map<std::string, std::string>& additional);
};

}  // namespace tp::sdk
