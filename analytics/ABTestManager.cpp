/*
 * Chooses the player's group and turns its configuration rows into stored preferences. A choice is
 * announced through `OnSelectGroup`; the listener added by `Init` looks the group up and passes
 * its rows to `ApplyConfig`, so a selection made before `Init` writes no rows. The forced group is
 * kept apart from the current one and hides it while set. Update requests are separate from this
 * path: they only hold a callback until `OnUpdateComplete` runs it.
 */
#include "analytics/ABTestManager.h"

#include "analytics/AnalyticsText.h"
#include "analytics/DevToDevInitializer.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/DevToDev.h"
#include "platform/services/Firebase.h"
#include "platform/services/MaxSdk.h"

namespace tp {

void DevToDevGroupConfig::Fields(FieldReader& f) {
    f("groupName", groupName);
    // The optional is filled only when the key exists; a group read without it keeps no value, and
    // `ApplyConfig` then returns before its save.
    if (f.Has("groupConfig")) {
        std::vector<ConfigRow> rows;
        f("groupConfig", rows);
        groupConfig = std::move(rows);
    }
}

// An unlisted name borrows the first group's rows but is not renamed: with "control" and "B"
// listed, "Z" gets the rows of "control" while `CurrentGroup` still answers "Z".
DevToDevGroupConfig DevToDevPredefinedConfig::GetPredefinedConfig(const std::string& groupName) const {
    for (const auto& g : remoteConfig)
        if (g.groupName == groupName) return g;
    if (!remoteConfig.empty()) return remoteConfig.front();
    return DevToDevGroupConfig{};
}

DevToDevGroupConfig DevToDevPredefinedConfig::GetDefaultConfig() const {
    return GetPredefinedConfig(ABTestManager::DEFAULT_GROUP_NAME);
}

std::vector<std::string> DevToDevPredefinedConfig::GetGroupsList() const {
    std::vector<std::string> names;
    for (const auto& g : remoteConfig) names.push_back(g.groupName);
    return names;
}

void DevToDevPredefinedConfig::Fields(FieldReader& f) {
    f("TestId", TestId);
    f("remoteConfig", remoteConfig);
}

ABTestManager* ABTestManager::Instance() {
    if (World* w = World::Current()) return &w->Extension<ABTestManager>();
    // Without a world all callers share this one object, so its group and listeners last until the
    // process ends.
    static ABTestManager detached;
    return &detached;
}

const DevToDevPredefinedConfig* ABTestManager::Config() const {
    GameSettings* gs = GameSettings::Instance();
    // The pointer is borrowed from the settings: it must not be kept across a replacement of
    // `RemoteConfig`. Callers here fetch it anew for each use.
    return gs && gs->Publish ? gs->Publish->RemoteConfig.get() : nullptr;
}

std::vector<std::string> ABTestManager::groups() const {
    const DevToDevPredefinedConfig* c = Config();
    return c ? c->GetGroupsList() : std::vector<std::string>{};
}

void ABTestManager::Init() {
    // Must come before the announcement below, or the start-up group's rows would not be written.
    // Listeners added before `Init` run ahead of the row writer and still see the old preferences.
    OnSelectGroup.Add(this, &ABTestManager::SelectPredefinedConfig);
    forcedGroup = Preferences::GetString(std::string("force_") + remoteKey, "");
    if (forcedGroup.empty()) {
        currentGroup = Preferences::GetString(DEV2DEV_GROUP_KEY, "");
        if (currentGroup.empty()) currentGroup = DEFAULT_GROUP_NAME;
        Log::Warning("ABTEST: Init with " + currentGroup);
    } else {
        Log::Warning("ABTEST: Init and force to " + forcedGroup);
    }
    std::string group = forcedGroup.empty() ? currentGroup : forcedGroup;
    OnSelectGroup.Invoke(group);
}

void ABTestManager::SelectPredefinedConfig(const std::string& groupName) {
    const DevToDevPredefinedConfig* c = Config();
    if (!c) return;
    ApplyConfig(c->GetPredefinedConfig(groupName).groupConfig);
}

// Rows are written in order, so a later row with the same key wins. Nothing removes the rows of
// the group before: a key the new group does not list keeps its old value.
void ABTestManager::ApplyConfig(const std::optional<std::vector<DevToDevGroupConfig::ConfigRow>>& rows) {
    MDebug::LogTag(MDebug::TAG_DEV2DEV, "current group: " + CurrentGroup());
    if (!rows) return;
    for (const auto& row : *rows) {
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "config: key: " + row.key + " val: " + row.value);
        int v = 0;
        // The value's form decides the stored type: "15" becomes the integer 15, "1.5" stays text.
        // Readers of the key have to ask for the matching type.
        if (AnalyticsText::ParseInt(row.value, v)) Preferences::SetInt(row.key, v);
        else Preferences::SetString(row.key, row.value);
    }
    Preferences::Save();
}

// An empty test id still gives a key, the bare prefix, so answers without an id share one stored
// group.
std::string ABTestManager::TestGroupKey(const std::string& testId) {
    // The test id comes from the remote configuration: it names a key only in the safe alphabet.
    return "d2d_test_" + AnalyticsText::EventNamePart(testId);
}

void ABTestManager::ForceSelectNextGroup() {
    std::vector<std::string> list = groups();
    if (forcedGroup.empty()) {
        if (list.empty()) return;
        // Set before the announcement, because listeners and the log line in `ApplyConfig` ask
        // `CurrentGroup`.
        forcedGroup = list.front();
        OnSelectGroup.Invoke(forcedGroup);
    } else {
        size_t at = list.size();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == forcedGroup) {
                at = i;
                break;
            }
        // A forced group no longer listed counts as standing before the first.
        size_t next = at == list.size() ? 0 : at + 1;
        // With three groups, the last stands at 2 and gives next = 3, which ends the cycle; an
        // unlisted one gives 0. An empty list gives 0 as well, but 0 < 0 fails, so the force is
        // cleared.
        if (next < list.size()) {
            forcedGroup = list[next];
            OnSelectGroup.Invoke(forcedGroup);
        } else {
            forcedGroup.clear();
            // Writes the rows of the player's own group over those of the group forced until now.
            OnSelectGroup.Invoke(currentGroup);
        }
    }
    // The empty text stored after the last group reads back in `Init` as not forced.
    Preferences::SetString(std::string("force_") + remoteKey, forcedGroup);
}

void ABTestManager::OnDevToDevRemoteConfigUpdated() {
    Log::Warning("ABTEST: D2D config updated");
    DevToDevInitializer* d2d = DevToDevInitializer::Instance();
    std::string name = d2d ? d2d->GetABTestGroupName() : std::string(DEFAULT_GROUP_NAME);
    // Leaves before anything is stored, so a forced run does not use up the first answer for the
    // test.
    if (isForced()) return;
    if (name.empty()) return;
    std::string testId = sdk::DTDRemoteConfig::GetValue(TEST_ID_NAME).value_or("");
    std::string key = TestGroupKey(testId);
    std::string stored = Preferences::GetString(key, "");
    std::string group = name;
    // The first answer is kept under two keys: the one per test settles later answers, the general
    // one is what `Init` reads at the next start. If "A" is stored for the test and "B" arrives,
    // "A" stays in effect and neither key is written.
    if (stored.empty()) {
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "Have D2DGRoup: " + name);
        currentGroup = name;
        Preferences::SetString(DEV2DEV_GROUP_KEY, name);
        Preferences::SetString(key, name);
        Preferences::Save();
        sdk::DTDUserCard::Set("test_id", testId);
        sdk::DTDUserCard::Set("test_group", name);
    } else {
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "D2DGroup already selected: " + name);
        currentGroup = stored;
        group = stored;
    }
    MDebug::LogTag(MDebug::TAG_DEV2DEV, "remote group name: " + group);
    OnSelectGroup.Invoke(group);
}

void ABTestManager::UpdateConfig(std::function<void()> callback) {
    Log::Info(std::string("ABTEstManager: UpdateConfig ") + (callback ? "with callback" : "no callback"));
    if (OnUpdateCallback) {
        Log::Info("Update config already started");
        if (!callback) return;
        // Both functions are moved into the lambda before the assignment replaces the member, so
        // the earlier request is kept and runs first. A pending request is known only by its
        // callback; one without a callback leaves no trace.
        OnUpdateCallback = [first = std::move(OnUpdateCallback), second = std::move(callback)] {
            first();
            second();
        };
        return;
    }
    OnUpdateCallback = std::move(callback);
}

void ABTestManager::OnUpdateComplete() {
    Log::Info(std::string("ABTestManager: OnUpdateComplete: ") + (OnUpdateCallback ? "with callback" : "no callback"));
    auto cb = std::move(OnUpdateCallback);
    // Emptied before the call, so that a callback may itself ask for another update; that request
    // then waits for the next completion. A moved-from function is not sure to be empty, hence the
    // explicit reset.
    OnUpdateCallback = nullptr;
    if (cb) cb();
}

void ABTestManager::LoadFromFirebase() {
    std::string fbKey = std::string("fb_") + remoteKey;
    if (sdk::FirebaseRemoteConfig* rc = sdk::FirebaseRemoteConfig::DefaultInstance()) {
        std::string value = rc->GetString(remoteKey);
        // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + ...` here.
        std::string line = "FIREBASE: ABTest value for key ";
        line += remoteKey;
        line += " is ";
        line += value;
        Log::Info(line);
        currentGroup = value.empty() ? "0" : value;
        Preferences::SetString(fbKey, currentGroup);
    } else {
        Log::Info("FIREBASE: No remote config");
        std::vector<std::string> list = groups();
        // Without a remote configuration the value stored by an earlier load counts, then the
        // first listed group; with neither, the current group stays.
        std::string stored = Preferences::GetString(fbKey, list.empty() ? std::string() : list.front());
        if (!stored.empty()) currentGroup = stored;
    }
    // A forced group silences the announcement only: the current group has changed already, and
    // the pending callback runs in both cases, after the rows are written.
    if (!isForced()) OnSelectGroup.Invoke(currentGroup);
    OnUpdateComplete();
}

Task ABTestManager::WaitUserConsent() {
    while (true) {
        co_await WaitForSeconds(1.0);
        // Waits for an answer, not for a yes: a refusal ends the polling too.
        if (!sdk::MaxSdk::IsUserConsentSet()) continue;
        Log::Info(std::string("ABTestManager: HasUserConsent = ") + (sdk::MaxSdk::HasUserConsent() ? "True" : "False"));
        Log::Info("ABTestManager: IsUserConcentSet = True");
        UpdateConfig(nullptr);
        co_return;
    }
}

}  // namespace tp
