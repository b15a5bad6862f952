/*
 * Start takes one of three ways: it skips the SDK when DevToDev is disabled or has no key, starts
 * it plainly, or starts it with remote configuration. Two flags then move independently:
 * m_isInitialized follows the SDK's completion callback, while m_remoteConfigReceived only says
 * that waiting may end, not that a configuration arrived. In A/B mode the listener's OnChanged and
 * a timeout coroutine both set the second flag, and whichever comes first releases the wait.
 */
#include "analytics/DevToDevInitializer.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/DevToDev.h"

namespace tp {

TP_REGISTER_COMPONENT(DevToDevInitializer);

namespace {
void D2dLog(const std::string& text) { MDebug::LogTag(MDebug::TAG_DEV2DEV, text); }
// Null without a settings object, which Start treats like a disabled service.
AnalyticsSettings* Settings() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? gs->Analytics() : nullptr;
}
}  // namespace

void DevToDevInitializer::Start() {
    D2dLog("DevToDevInitializer: Start");
    AnalyticsSettings* as = Settings();
    if (!as || !as->enableDevToDev) {
        if (OnInitializedEvent.HasSubscribers()) OnInitializedEvent.Invoke();
        m_remoteConfigReceived = true;
        return;
    }
    const std::string& key = as->DevToDev_App_ID_Android;
    D2dLog("DevToDev: the Android application key is used");
    // Without a key the SDK is not started, so m_isInitialized stays false; only the wait for a
    // configuration is released.
    if (key.empty()) {
        m_remoteConfigReceived = true;
        return;
    }
    sdk::DTDAnalytics::SetIdentifiersListener(
        [](int64_t id) { Log::Error("D2D ID LSITENER:" + AnalyticsText::ShortId(std::to_string(id))); });
    // The SDK keeps these callbacks after Start returns, so they hold a Ref and check it instead
    // of capturing `this`, which may be destroyed by then.
    Ref<DevToDevInitializer> self(this);
    sdk::DTDAnalytics::SetInitializationCompleteCallback([self] {
        if (DevToDevInitializer* d = self.Get()) d->OnInitializationComplete();
    });
    sdk::DTDAnalyticsConfiguration config;
    config.LogLevel = sdk::DTDLogLevel::Error;
    if (as->enableDevToDevRemoteConfig) {
        D2dLog("in ab test mode");
        // The waits, the defaults and the listener are all in place before InitializeWithAbTests,
        // so its first answer already finds them.
        sdk::DTDRemoteConfig::SetRemoteConfigWaiting(5);
        sdk::DTDRemoteConfig::SetGroupDefinitionWaiting(5);
        sdk::DTDRemoteConfig::SetDefaults(GetDefaultConfig());
        sdk::DTDRemoteConfigListener listener;
        listener.OnReceived = [self](sdk::DTDRemoteConfigReceiveResult r) {
            if (DevToDevInitializer* d = self.Get()) d->OnReceived(r);
        };
        listener.OnPrepareToChange = [self] {
            if (DevToDevInitializer* d = self.Get()) d->OnPrepareToChange();
        };
        listener.OnChanged = [self](sdk::DTDRemoteConfigChangeResult r, const std::string& error) {
            if (DevToDevInitializer* d = self.Get()) d->OnChanged(r, error);
        };
        sdk::DTDAnalytics::InitializeWithAbTests(key, config, std::move(listener));
        StartCoroutine(RemoteConfigTimeout());
    } else {
        m_remoteConfigReceived = true;
        sdk::DTDAnalytics::Initialize(key);
    }
}

// The timer is not cancelled by an answer: it then sets a flag that is already true and still
// logs. An answer after the timeout is still handled by OnChanged.
Task DevToDevInitializer::RemoteConfigTimeout() {
    co_await WaitForSeconds(REMOTE_CONFIG_TIMEOUT);
    m_remoteConfigReceived = true;
    D2dLog("timeout!");
}

void DevToDevInitializer::OnInitializationComplete() {
    m_isInitialized = true;
    D2dLog("DevToDevInitializer: initialization complete");
    // The key's presence is the marker and its value is not read here, so Tutorial(-1) goes out
    // once for as long as the stored preferences last.
    if (!Preferences::HasKey(USER_LEVELS_PROGRESS)) {
        Preferences::SetString(USER_LEVELS_PROGRESS, USER_LEVELS_PROGRESS);
        Preferences::Save();
        sdk::DTDAnalytics::Tutorial(-1);
    }
    if (AnalyticsController* ac = AnalyticsController::Instance()) sdk::DTDAnalytics::SetUserId(ac->UserProfileID());
    else Log::Warning("DEV2DEV: no analytics controller; DevToDev gets no user id");
}

std::vector<std::pair<std::string, std::string>> DevToDevInitializer::GetDefaultConfig() const {
    std::vector<std::pair<std::string, std::string>> out;
    GameSettings* gs = GameSettings::Instance();
    const DevToDevPredefinedConfig* asset = gs && gs->Publish ? gs->Publish->RemoteConfig.get() : nullptr;
    if (!asset) return out;
    DevToDevGroupConfig def = asset->GetDefaultConfig();
    out.emplace_back(ABTestManager::GROUP_NAME, def.groupName);
    out.emplace_back(ABTestManager::TEST_ID_NAME, asset->TestId);
    if (!def.groupConfig) return out;
    for (const auto& row : *def.groupConfig) {
        bool taken = false;
        // The search covers the two fixed entries as well, so a row with the key "group_name" is
        // left out just like a repeated row; the first entry with a key wins.
        for (const auto& [k, v] : out) taken = taken || k == row.key;
        if (taken) {
            Log::Error("DEV2DEV: the default group's row \"" + row.key + "\" repeats a key of the defaults; it is left out");
            continue;
        }
        out.emplace_back(row.key, row.value);
    }
    return out;
}

std::string DevToDevInitializer::GetABTestGroupName() const {
    if (auto v = sdk::DTDRemoteConfig::GetValue(ABTestManager::GROUP_NAME)) return *v;
    return ABTestManager::DEFAULT_GROUP_NAME;
}

std::vector<DevToDevGroupConfig::ConfigRow> DevToDevInitializer::GetRemoteConfig() const {
    std::vector<DevToDevGroupConfig::ConfigRow> rows;
    // Walks the keys of the defaults, so a key that only the remote side has is not returned, and
    // a default key without a current value is skipped.
    for (const auto& [key, def] : sdk::DTDRemoteConfig::Defaults())
        if (auto v = sdk::DTDRemoteConfig::GetValue(key)) rows.emplace_back(key, *v);
    return rows;
}

void DevToDevInitializer::CheckDeepLink() {
    // No Android activity runs the desktop build: there is no launch intent to read.
    D2dLog("Deep link: no activity");
}

// Only logs: m_remoteConfigReceived waits for OnChanged, despite the similar name.
void DevToDevInitializer::OnReceived(sdk::DTDRemoteConfigReceiveResult result) {
    D2dLog(std::string("result: ") + sdk::ResultName(result));
}

void DevToDevInitializer::OnPrepareToChange() { D2dLog("DevToDevInitializer: OnPrepareToChange"); }

void DevToDevInitializer::OnChanged(sdk::DTDRemoteConfigChangeResult result, const std::string& error) {
    D2dLog(std::string("result: ") + sdk::ResultName(result) + "  error: " + error);
    // The configuration is applied before the manager is told, and the flag comes last, so code
    // polling it finds both steps done. On any other result nothing is applied, yet the manager is
    // still told and the wait ends.
    if (result == sdk::DTDRemoteConfigChangeResult::Success) sdk::DTDRemoteConfig::ApplyConfig();
    ABTestManager::Instance()->OnDevToDevRemoteConfigUpdated();
    m_remoteConfigReceived = true;
}

}  // namespace tp
