#pragma once
/// The Firebase remote switches: whether Google's consent form runs before app-open ads, whether the
/// rate-us dialog may be offered, and ("rtm") the application versions per platform for which it is
/// withheld. Fetched once per run after Firebase is ready; the fetch completes off the main thread and
/// only sets a flag that the frame callback polls. Created by the interface manager on "firebaseremote".
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class FirebaseInitializer;

class FirebaseRemoteConfig : public Component {
public:
    static constexpr const char* KEY_GOOGLE_CONSENT = "google_consent_enabled";
    static constexpr const char* KEY_RATEUS_ENABLED = "rateus_dialog_enabled";
    static constexpr const char* KEY_RTM = "rtm";
    /// Seconds a fetched value is reused in a release build.
    static constexpr double CACHE_EXPIRATION = 3600.0;

    struct JSONDataPlatform {
        std::string platform;
        /// Absent lists nothing.
        std::optional<std::vector<std::string>> versions;
    };
    struct JSONData {
        /// Absent when the text has no "data" array.
        std::optional<std::vector<JSONDataPlatform>> data;
    };
    /// The "rtm" text read: `ok` false (and `error` set) when it is not JSON of the expected shape;
    /// no `value` for an empty text or a JSON null.
    struct RtmParse {
        bool ok = false;
        std::optional<JSONData> value;
        std::string error;
    };
    static RtmParse ParseRtm(const std::string& text);
    /// The rate-us decision for `version`: the first "android" entry must not list it, and the global
    /// switch must be on. Logs as it decides; nullopt where the data cannot decide (logged as an error).
    static std::optional<bool> DecideRateUs(const JSONData* data, bool globalEnabled, const std::string& version);

    bool IsInitialized() const { return m_isInitialized; }
    bool IsRateUsEnabled() const { return m_rateUsEnabled; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginFetch();
    void ReadValues();

    std::optional<JSONData> m_data;
    bool m_isInitialized = false;
    bool m_rateUsEnabled = false;
    bool m_globalEnabled = false;
    /// Set once by the fetch's last step, which may run on a worker thread; cleared by the frame callback.
    std::shared_ptr<std::atomic<bool>> m_responseReceived = std::make_shared<std::atomic<bool>>(false);
    Ref<FirebaseInitializer> m_initializer;
    Event<>::HandlerId m_readyHandler = 0;
};

}  // namespace tp
