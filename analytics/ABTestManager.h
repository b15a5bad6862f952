#pragma once
/// The A/B group of the player and the writing of its settings: every selection of a group writes
/// the group's rows of the predefined configuration into the device preferences, where the ads and
/// other switches read them. The group is a forced one (developer tools), else the one DevToDev
/// assigned earlier, else "control". One manager per run (per world), created on first use.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/World.h"

namespace tp {

struct DevToDevGroupConfig {
    struct ConfigRow {
        std::string key;
        std::string value;
        ConfigRow() = default;
        ConfigRow(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
        void Fields(FieldReader& f) {
            f("key", key);
            f("value", value);
        }
    };
    std::string groupName = "control";
    /// Absent (nothing is written) is different from empty (only saves).
    std::optional<std::vector<ConfigRow>> groupConfig;
    void Fields(FieldReader& f);
};

/// The predefined group configurations (`GameSettings.Publish.RemoteConfig`).
struct DevToDevPredefinedConfig {
    std::string TestId;
    std::vector<DevToDevGroupConfig> remoteConfig;

    /// The first group of that exact name, else the first group, else a new "control" without rows.
    DevToDevGroupConfig GetPredefinedConfig(const std::string& groupName) const;
    DevToDevGroupConfig GetDefaultConfig() const;
    std::vector<std::string> GetGroupsList() const;
    void Fields(FieldReader& f);
};

struct ABTest;

class ABTestManager : public World::ExtensionBase {
public:
    static constexpr const char* DEFAULT_GROUP_NAME = "control";
    static constexpr const char* GROUP_NAME = "group_name";
    static constexpr const char* TEST_ID_NAME = "test_id";
    static constexpr const char* remoteKey = "leader_ab";
    static constexpr const char* DEV2DEV_GROUP_KEY = "d2d_current_group";
    /// "d2d_test_" + the test id (in the event-name alphabet): the group DevToDev gave for that test.
    static std::string TestGroupKey(const std::string& testId);

    /// The run's manager (one per world; a detached one when there is no world).
    static ABTestManager* Instance();

    /// Raised with the group name on every selection, listeners in the order added.
    Event<const std::string&> OnSelectGroup;

    const std::string& CurrentGroup() const { return forcedGroup.empty() ? currentGroup : forcedGroup; }
    bool isForced() const { return !forcedGroup.empty(); }
    /// The group names of the predefined configuration, in order (empty without one).
    std::vector<std::string> groups() const;

    /// Adds the row writer as a listener, takes the start-up group and announces it.
    void Init();
    /// Writes the rows of the named group (the row writer listening to `OnSelectGroup`).
    void SelectPredefinedConfig(const std::string& groupName);
    /// Stores each row as an integer preference when it reads as one, else as text; then saves.
    void ApplyConfig(const std::optional<std::vector<DevToDevGroupConfig::ConfigRow>>& rows);
    /// Cycles the forced group: none, first, second, ..., last, none; stores it (saved with the next save).
    void ForceSelectNextGroup();
    /// DevToDev's remote configuration changed: the group it assigned, kept per test id.
    void OnDevToDevRemoteConfigUpdated();
    /// Records a configuration-update request; its callback waits for `OnUpdateComplete`.
    void UpdateConfig(std::function<void()> callback);
    /// Runs the pending update callback, if any, once.
    void OnUpdateComplete();
    /// The Firebase variant of the update ("leader_ab"); the start-up does not use it.
    void LoadFromFirebase();
    /// Polls the mediation network's consent each second, then asks for an update. Not started by the game.
    Task WaitUserConsent();
    void SetABTest(const ABTest&) {}
    void InitFirebaseConfig() {}

    std::string currentGroup = DEFAULT_GROUP_NAME;
    std::string forcedGroup;
    std::function<void()> OnUpdateCallback;

private:
    const DevToDevPredefinedConfig* Config() const;
};

}  // namespace tp
