#pragma once
/// Starts DevToDev: plainly, or in A/B mode with remote configuration and the predefined groups as
/// defaults. Hands the service's answer to the A/B test manager and reports when the start-up may go
/// on (at once without A/B mode, on the answer, or 6 seconds after the start, whichever is first).
/// On the DevToDev object that the analytics settings create.
#include <string>
#include <utility>
#include <vector>

#include "analytics/ABTestManager.h"
#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {
namespace sdk {
enum class DTDRemoteConfigReceiveResult;
enum class DTDRemoteConfigChangeResult;
}  // namespace sdk

class DevToDevInitializer : public Singleton<DevToDevInitializer> {
public:
    static constexpr const char* USER_LEVELS_PROGRESS = "d2d_levels_progress";
    /// Seconds after an A/B start at which the start-up goes on without an answer.
    static constexpr float REMOTE_CONFIG_TIMEOUT = 6.0f;

    Event<> OnInitializedEvent;
    bool IsInitialized() const { return m_isInitialized; }
    bool IsRemoteConfigReceived() const { return m_remoteConfigReceived; }

    /// "group_name" → the default group, "test_id" → the asset's test id, then the default group's rows.
    std::vector<std::pair<std::string, std::string>> GetDefaultConfig() const;
    /// The current configuration's "group_name", else "control".
    std::string GetABTestGroupName() const;
    /// Every default key the current configuration holds, with its value.
    std::vector<DevToDevGroupConfig::ConfigRow> GetRemoteConfig() const;
    /// Logs the launch intent's deep link; a desktop has none.
    void CheckDeepLink();

    // DevToDev's remote-configuration listener.
    void OnReceived(sdk::DTDRemoteConfigReceiveResult result);
    void OnPrepareToChange();
    void OnChanged(sdk::DTDRemoteConfigChangeResult result, const std::string& error);

    void Start() override;

    bool m_isInitialized = false;
    bool m_remoteConfigReceived = false;

private:
    void OnInitializationComplete();
    Task RemoteConfigTimeout();
};

}  // namespace tp
