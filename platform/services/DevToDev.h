#pragma once
/// Stand-in for the DevToDev SDK: initialisation (plain, or with A/B tests and remote configuration),
/// its identifiers, events, the user card and the remote configuration. The A/B answer comes from the
/// "devtodev" section of the local remote-configuration file, read on a worker thread and delivered to
/// the listener on the main thread. Everything sent is recorded in the events file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tp::sdk {

enum class DTDLogLevel { No, Error, Warning, Info, Debug };
struct DTDAnalyticsConfiguration {
    DTDLogLevel LogLevel = DTDLogLevel::Info;
};

enum class DTDRemoteConfigReceiveResult { Success, Failure, Empty };
enum class DTDRemoteConfigChangeResult { Success, Failure };
const char* ResultName(DTDRemoteConfigReceiveResult r);
const char* ResultName(DTDRemoteConfigChangeResult r);

/// The remote-configuration listener's three calls, in the order the service makes them.
struct DTDRemoteConfigListener {
    std::function<void(DTDRemoteConfigReceiveResult)> OnReceived;
    std::function<void()> OnPrepareToChange;
    std::function<void(DTDRemoteConfigChangeResult, const std::string& error)> OnChanged;
};

using DTDCustomEventParameters = std::vector<std::pair<std::string, std::string>>;
using DTDConfigValues = std::vector<std::pair<std::string, std::string>>;

class DTDAnalytics {
public:
    /// An empty key starts nothing (logged). Initialisation completes in a later frame.
    static void Initialize(const std::string& key);
    static void InitializeWithAbTests(const std::string& key, const DTDAnalyticsConfiguration& config,
                                      DTDRemoteConfigListener listener);
    static bool IsInitialized();
    /// Each listener set gets the service's numeric user id once the service is initialised.
    static void SetIdentifiersListener(std::function<void(int64_t)> listener);
    /// The device id, answered on the main thread once the service is initialised.
    static void GetDeviceId(std::function<void(const std::string&)> onAnswer);
    static void SetInitializationCompleteCallback(std::function<void()> callback);

    static void Tutorial(int step);
    static void SetUserId(const std::string& userId);
    static void LevelUp(int level);
    static void CustomEvent(const std::string& name, const DTDCustomEventParameters& parameters = {});
    static void AdImpression(const std::string& network, double revenue, const std::string& placement,
                             const std::string& unit);

    /// Tests: keep the A/B answer back until released.
    static void HoldRemoteConfigForTesting(bool hold);
};

class DTDRemoteConfig {
public:
    static void SetRemoteConfigWaiting(double seconds);
    static void SetGroupDefinitionWaiting(double seconds);
    /// The values the configuration holds until an answer is applied.
    static void SetDefaults(const DTDConfigValues& defaults);
    static const DTDConfigValues& Defaults();
    /// Makes the last answer's values current (over the defaults).
    static void ApplyConfig();
    /// The current configuration exists once the service was started with A/B tests.
    static bool HasConfig();
    /// A value of the current configuration; nullopt when it lacks the key.
    static std::optional<std::string> GetValue(const std::string& key);
};

class DTDUserCard {
public:
    static void Set(const std::string& key, const std::string& value);
};

}  // namespace tp::sdk
