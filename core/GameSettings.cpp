/*
 * Reads the game's settings from JSON resources and keeps the main asset in one process-wide slot.
 * Instance fills that slot on demand and SetInstance replaces it. Each Fields method binds JSON
 * members to struct members, with ranges for many of the numbers, and nested records are read
 * through their own Fields. Additional settings are polymorphic: a factory registered under a type
 * name must exist before a file naming that type is loaded.
 */
#include "core/GameSettings.h"

#include <map>

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsSettings.h"
#include "core/Constants.h"
#include "core/levels/ChapterListSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {
namespace {

// The map is built on the first call, so registration objects that run during static
// initialisation, in whatever order, find it ready.
std::map<std::string, AdditionalGameSettings::Factory>& Factories() {
    static std::map<std::string, AdditionalGameSettings::Factory> f;
    return f;
}

// Returned by reference so that Instance and SetInstance work on the same slot; it is null until
// one of them fills it.
std::shared_ptr<GameSettings>& Cached() {
    static std::shared_ptr<GameSettings> s;
    return s;
}

}  // namespace

// Registering a name again replaces its earlier factory.
void AdditionalGameSettings::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = factory; }

AdditionalGameSettings::Factory AdditionalGameSettings::Find(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second;
}

// The concrete class is known only once "type" has been read, so the object is made inside the
// reader callback and then reads its own members from the same JSON object.
std::shared_ptr<AdditionalGameSettings> ResourceLoader<AdditionalGameSettings>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "additional settings");
        return nullptr;
    }
    std::shared_ptr<AdditionalGameSettings> asset;
    bool read = Resources::LoadJsonInto(file, path, [&](FieldReader& f) {
        std::string type;
        f("type", type);
        AdditionalGameSettings::Factory make = AdditionalGameSettings::Find(type);
        if (!make) {
            f.Error("unknown additional settings type '" + type + "'");
            // Leaves the asset null, so the caller gets nullptr for an unknown type.
            return;
        }
        asset = make();
        asset->Fields(f);
        // Comes last, when "type" and the subclass's members have already been asked for; earlier,
        // they would count as unknown.
        f.WarnUnknownMembers();
    });
    // A failed read drops even a partly filled asset.
    return read ? asset : nullptr;
}

void LoaderSettings::Fields(FieldReader& f) {
    f("StartWaitTimeout", StartWaitTimeout, kDurationRange);
    f("WaitAdsTimeout", WaitAdsTimeout, kDurationRange);
    f("Animated", Animated);
    f("Mode", Mode, Range{LoaderMode::None, LoaderMode::NoInternet});
}

void BubbleSettings::Fields(FieldReader& f) {
    f("Enabled", Enabled);
    f("LevelsHideAfterShow", LevelsHideAfterShow, kCountRange);
    f("LevelsHideAfterClick", LevelsHideAfterClick, kCountRange);
    f("X2ExtraLevels", X2ExtraLevels, kCountRange);
    f("FirstLevel", FirstLevel, kLevelNumberRange);
}

void PublishSettings::Fields(FieldReader& f) {
    f("ID", ID);
    f("Analytics", Analytics);
    f("Ads", Ads);
    f("RemoteConfig", RemoteConfig);
    f("AndroidStoreReviewURL", AndroidStoreReviewURL);
    f("IOSStoreReviewURL", IOSStoreReviewURL);
    f("additionalSettings", additionalSettings);
    // Closes the gaps left by failed entries and keeps the order: A, null, B becomes A, B.
    std::erase(additionalSettings, nullptr);
}

void GameSettings::Fields(FieldReader& f) {
    f("PublishID", PublishID);
    f("Publish", Publish);
    f("Chapters", Chapters);
    f("IsNoAdsBuild", IsNoAdsBuild);
    f("IsFakeAdsBuild", IsFakeAdsBuild);
    f("IsDebugBuild", IsDebugBuild);
    f("IsCreatorsBuild", IsCreatorsBuild);
    f("IsToggleUI", IsToggleUI);
    f("IsSoundBuild", IsSoundBuild);
    f("IsMetaBuild", IsMetaBuild);
    f("MoneyCounting", MoneyCounting);
    f("Leaderboard", Leaderboard);
    f("WaitBonusPanel", WaitBonusPanel);
    f("BonusOnLevel", BonusOnLevel, kLevelNumberRange);
    f("NoAdsCollection", NoAdsCollection);
    f("Loader", Loader);
    f("Bubble", Bubble);
    f("MoneyForCompletedLevel", MoneyForCompletedLevel, Range{0, 1000000000});
    f("MoneyToContinueLevel", MoneyToContinueLevel, Range{0, 1000000000});
    f("MoneyForReward", MoneyForReward, Range{0, 1000000000});
    f("AD_INTERSTITIAL_TIME_SPAN", AD_INTERSTITIAL_TIME_SPAN, kDurationRange);
    f("AD_REWARD_LEVEL", AD_REWARD_LEVEL, kLevelNumberRange);
    f("AD_INTER_LEVEL", AD_INTER_LEVEL, kLevelNumberRange);
    f("ShowInterAfterStartLevelDelay", ShowInterAfterStartLevelDelay, kDurationRange);
    f("ABTests", ABTests);
}

// A failed load leaves the slot empty, so later calls try again and may return nullptr, but the
// static flag lets the error be raised only once. The returned pointer is borrowed from the slot.
GameSettings* GameSettings::Instance() {
    std::shared_ptr<GameSettings>& cached = Cached();
    if (!cached) {
        cached = Resources::Load<GameSettings>(Constants::PATH_GAME_SETTINGS);
        static bool reported = false;
        if (!cached && !reported) {
            reported = true;
            Application::QuitWithError("GAME SETTINGS: the resource \"gamesettings\" (" + Resources::ResourcesDir() +
                                       "/gamesettings.json) is missing or broken; the game cannot start");
        }
    }
    return cached.get();
}

// Pointers obtained earlier from Instance become invalid here unless someone else shares ownership
// of the old asset.
void GameSettings::SetInstance(std::shared_ptr<GameSettings> settings) { Cached() = std::move(settings); }

AnalyticsSettings* GameSettings::Analytics() const { return Publish ? Publish->Analytics.get() : nullptr; }

const AdsSettings& GameSettings::Ads() const {
    // Static, because the function returns a reference that must outlive the call.
    static const AdsSettings none;
    return Publish ? Publish->Ads : none;
}

}  // namespace tp
