#include "analytics/ABTestManager.h"

#include <charconv>
#include <cctype>

#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tp {
namespace {

// A 32-bit decimal integer, sign and surrounding blanks allowed.
bool ParseRowInt(const std::string& text, int& out) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b < e && text[b] == '+') ++b;
    if (b == e) return false;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, out);
    return ec == std::errc() && end == text.data() + e;
}

}  // namespace

void DevToDevGroupConfig::Fields(FieldReader& f) {
    f("groupName", groupName);
    if (f.Has("groupConfig")) {
        std::vector<ConfigRow> rows;
        f("groupConfig", rows);
        groupConfig = std::move(rows);
    }
}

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
    static ABTestManager detached;
    return &detached;
}

const DevToDevPredefinedConfig* ABTestManager::Config() const {
    GameSettings* gs = GameSettings::Instance();
    return gs && gs->Publish ? gs->Publish->RemoteConfig.get() : nullptr;
}

std::vector<std::string> ABTestManager::groups() const {
    const DevToDevPredefinedConfig* c = Config();
    return c ? c->GetGroupsList() : std::vector<std::string>{};
}

void ABTestManager::Init() {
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

void ABTestManager::ApplyConfig(const std::optional<std::vector<DevToDevGroupConfig::ConfigRow>>& rows) {
    MDebug::LogTag(MDebug::TAG_DEV2DEV, "current group: " + CurrentGroup());
    if (!rows) return;
    for (const auto& row : *rows) {
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "config: key: " + row.key + " val: " + row.value);
        int v = 0;
        if (ParseRowInt(row.value, v)) Preferences::SetInt(row.key, v);
        else Preferences::SetString(row.key, row.value);
    }
    Preferences::Save();
}

void ABTestManager::UpdateConfig(std::function<void()> callback) {
    Log::Info(std::string("ABTEstManager: UpdateConfig ") + (callback ? "with callback" : "no callback"));
    if (OnUpdateCallback) {
        Log::Info("Update config already started");
        if (!callback) return;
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
    OnUpdateCallback = nullptr;
    if (cb) cb();
}

}  // namespace tp
