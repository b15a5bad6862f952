#pragma once
/// The main settings asset, "gamesettings": the build's publisher and flags, the chapter list, coin
/// amounts, ad pacing, the loading-screen and reward-bubble settings and the publish settings (with
/// the analytics, ads and remote-configuration settings). Read-only at run time, except the two
/// switches that the KANDEL A/B selector may overwrite in memory for the run.
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsSettings.h"
#include "analytics/ABTest.h"
#include "platform/Fields.h"

namespace tp {

class ChapterListSettings;
class AnalyticsSettings;
struct DevToDevPredefinedConfig;

/// Base of the extra settings assets listed in the publish settings. A subclass registers its
/// type name (`TP_REGISTER_ADDITIONAL_SETTINGS(Type)`); its data file names it in "type".
class AdditionalGameSettings {
public:
    virtual ~AdditionalGameSettings() = default;
    virtual void Fields(FieldReader&) {}

    using Factory = std::shared_ptr<AdditionalGameSettings> (*)();
    static void Register(const std::string& typeName, Factory factory);
    static Factory Find(const std::string& typeName);
};

template <class T>
struct AdditionalSettingsRegistration {
    explicit AdditionalSettingsRegistration(const char* name) {
        AdditionalGameSettings::Register(name, []() -> std::shared_ptr<AdditionalGameSettings> {
            return std::make_shared<T>();
        });
    }
};
#define TP_REGISTER_ADDITIONAL_SETTINGS(T) \
    static ::tp::AdditionalSettingsRegistration<T> tp_additional_settings_registration_##T(#T)

/// Additional settings are read by the type named in their file.
template <>
struct ResourceLoader<AdditionalGameSettings> {
    static std::shared_ptr<AdditionalGameSettings> Load(const std::string& path);
};

/// The loading screen and the start waits.
struct LoaderSettings {
    enum class LoaderMode { None = 0, Always = 1, Chapter = 2, WaitAds = 3, NoInternet = 4 };
    /// Seconds: the longest wait for ads (and remote configuration) at start; the loading bar's fill time.
    float StartWaitTimeout = 0.0f;
    /// Read by nothing.
    float WaitAdsTimeout = 0.0f;
    /// The loading screen is used between levels at all.
    bool Animated = false;
    LoaderMode Mode = LoaderMode::None;
    void Fields(FieldReader& f);
};

/// The floating reward bubble of the ads.
struct BubbleSettings {
    bool Enabled = false;
    int LevelsHideAfterShow = 1;
    int LevelsHideAfterClick = 2;
    int X2ExtraLevels = 1;
    int FirstLevel = 1;
    void Fields(FieldReader& f);
};

/// One publisher's configuration.
class PublishSettings {
public:
    std::string ID;
    std::shared_ptr<AnalyticsSettings> Analytics;
    AdsSettings Ads;
    /// The predefined A/B group configurations; may be absent.
    std::shared_ptr<DevToDevPredefinedConfig> RemoteConfig;
    std::string AndroidStoreReviewURL;
    /// Read by nothing on this platform.
    std::string IOSStoreReviewURL;
    /// In array order; entries that failed to load are kept out.
    std::vector<std::shared_ptr<AdditionalGameSettings>> additionalSettings;

    const std::string& StoreReviewURL() const { return AndroidStoreReviewURL; }

    /// The first additional settings asset that is a T, or nullptr.
    template <class T>
    T* GetAdditionalGameSettings() const {
        for (const auto& s : additionalSettings)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    void Fields(FieldReader& f);
};

class GameSettings {
public:
    std::string PublishID;
    std::shared_ptr<PublishSettings> Publish;
    std::shared_ptr<ChapterListSettings> Chapters;
    bool IsNoAdsBuild = false;
    bool IsFakeAdsBuild = false;
    bool IsDebugBuild = false;
    bool IsCreatorsBuild = false;
    bool IsToggleUI = false;
    bool IsSoundBuild = true;
    bool IsMetaBuild = false;
    bool MoneyCounting = false;
    bool Leaderboard = false;
    /// Read by nothing.
    bool WaitBonusPanel = false;
    int BonusOnLevel = -1;
    bool NoAdsCollection = false;
    LoaderSettings Loader;
    BubbleSettings Bubble;
    /// Read by nothing.
    int MoneyForCompletedLevel = 50;
    int MoneyToContinueLevel = 200;
    int MoneyForReward = 200;
    int AD_INTERSTITIAL_TIME_SPAN = 30;
    int AD_REWARD_LEVEL = 30;
    int AD_INTER_LEVEL = 0;
    /// Seconds; above 0 the between-levels interstitial is delayed into the next level.
    float ShowInterAfterStartLevelDelay = 0.0f;
    std::vector<ABTest> ABTests;

    /// The asset, loaded from "gamesettings" on first use (nullptr, logged, when missing or broken).
    static GameSettings* Instance();
    /// Replaces the cached asset (tests; nullptr makes the next `Instance` load it again).
    static void SetInstance(std::shared_ptr<GameSettings> settings);

    /// `Publish->Analytics`, or nullptr.
    AnalyticsSettings* Analytics() const;
    /// `Publish->Ads`; an empty record without publish settings.
    const AdsSettings& Ads() const;
    int InterstitialTimeSpan() const { return AD_INTERSTITIAL_TIME_SPAN; }
    int RewardAfterLevel() const { return AD_REWARD_LEVEL; }
    int InterAfterLevel() const { return AD_INTER_LEVEL; }
    void Init() {}

    void Fields(FieldReader& f);
};

}  // namespace tp
