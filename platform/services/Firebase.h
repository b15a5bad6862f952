#pragma once
/// Stand-in for the Firebase SDK: the dependency check, analytics (events and user properties,
/// recorded in the events file) and remote configuration (fetched from the local remote-configuration
/// file on a worker thread, kept on the device between runs). Only the calls the game makes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tp::sdk {

enum class DependencyStatus {
    Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission,
    UnavailableUpdaterequired, UnavailableUpdating, UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

class FirebaseApp {
public:
    /// Checks what Firebase needs on the device; the result reaches `onResult` on the main thread,
    /// in the next frame.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult);
    /// The default application, once a check has answered `Available`; nullptr before.
    static FirebaseApp* DefaultInstance();
    /// What later checks of this run answer (Available unless a test says otherwise).
    static void SetDependencyStatusForTesting(DependencyStatus status);
};

/// One event parameter: text, or a number for the standard value parameter.
struct FirebaseParameter {
    std::string name;
    std::string text;
    double number = 0.0;
    bool isNumber = false;
    FirebaseParameter(std::string n, std::string t) : name(std::move(n)), text(std::move(t)) {}
    FirebaseParameter(std::string n, double v) : name(std::move(n)), number(v), isNumber(true) {}
};

class FirebaseAnalytics {
public:
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";

    /// Collection is on until switched off; while off nothing is recorded.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters = {});
    /// A value of none clears the property.
    static void SetUserProperty(const std::string& name, const std::optional<std::string>& value);
};

class FirebaseRemoteConfig {
public:
    static constexpr const char* CACHE_FILE_NAME = "remote_config_cache.json";

    /// The default instance, once the application is available; nullptr before. Values activated in
    /// an earlier run are read back from the save folder.
    static FirebaseRemoteConfig* DefaultInstance();

    /// Fetches the values unless the last fetch is younger than `cacheExpirationSeconds` (0: always).
    /// `onDone` gets success on the main thread, in a later frame.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> onDone);
    /// Makes the fetched values the active ones. `onDone` runs on a worker thread.
    void ActivateAsync(std::function<void(bool)> onDone);

    /// Active values: absent keys read false and "".
    bool GetBoolean(const std::string& key) const;
    std::string GetString(const std::string& key) const;

    struct State;
    explicit FirebaseRemoteConfig(std::shared_ptr<State> state) : m_state(std::move(state)) {}

private:
    std::shared_ptr<State> m_state;
};

}  // namespace tp::sdk
