// The main settings asset: defaults of a new asset, the publish settings' extra assets read by the
// type their files name, and the shipped asset as the start-up reads it.
#include <gtest/gtest.h>

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsSettings.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Two instances of this type are loaded below, and value is what tells them apart.
struct ExtraA : AdditionalGameSettings {
    int value = 0;
    void Fields(FieldReader& f) override { f("value", value); }
};
// It has no fields, so it shows that the type name alone is enough for an entry to be created and
// found.
struct ExtraB : AdditionalGameSettings {};
// Registration ties the name in a file's "type" to the struct. A name without it, like
// NoSuchSettings below, is logged as an error and its entry dropped.
TP_REGISTER_ADDITIONAL_SETTINGS(ExtraA);
TP_REGISTER_ADDITIONAL_SETTINGS(ExtraB);

TEST(GameSettingsTest, ANewAssetHasTheDocumentedDefaults) {
    GameSettings gs;
    EXPECT_EQ(gs.MoneyForCompletedLevel, 50);
    EXPECT_EQ(gs.MoneyToContinueLevel, 200);
    EXPECT_EQ(gs.MoneyForReward, 200);
    EXPECT_EQ(gs.InterstitialTimeSpan(), 30);
    EXPECT_EQ(gs.RewardAfterLevel(), 30);
    EXPECT_EQ(gs.InterAfterLevel(), 0);
    EXPECT_EQ(gs.BonusOnLevel, -1);
    EXPECT_TRUE(gs.IsSoundBuild);
    EXPECT_EQ(gs.Bubble.LevelsHideAfterClick, 2);
    // A new asset has no analytics settings, so Analytics() gives null, while Ads() still returns
    // a reference that can be read. Callers have to check the first for null.
    EXPECT_EQ(gs.Analytics(), nullptr);
    EXPECT_EQ(gs.Ads().APPLOVIN_SDK_KEY, "");
    EXPECT_FALSE(gs.Ads().supportAppOpen());
}

TEST(GameSettingsTest, ExtraSettingsAreReadByTheirTypeAndFoundInArrayOrder) {
    test::TempDir data;
    data.Write("resources/extra/a1.json", R"({ "type": "ExtraA", "value": 1 })");
    data.Write("resources/extra/b.json", R"({ "type": "ExtraB" })");
    data.Write("resources/extra/a2.json", R"({ "type": "ExtraA", "value": 2 })");
    data.Write("resources/extra/odd.json", R"({ "type": "NoSuchSettings" })");
    // The list order differs from the order the files are written in, and the two unusable entries
    // stand among good ones, so one bad entry must not end the reading.
    data.Write("resources/publish.json",
               R"({ "ID": "TEV", "additionalSettings": ["extra/b", "extra/odd", "extra/a1", "extra/a2", "extra/gone"] })");
    data.Write("resources/bare.json", R"({ "ID": "VELK" })");
    Resources::SetDataDir(data.Path());
    // Assets cached by an earlier test would otherwise be returned instead of the files just
    // written.
    Resources::ClearCache();
    LogCapture cap;
    auto publish = Resources::Load<PublishSettings>("publish");
    ASSERT_TRUE(publish);
    // Five entries are listed; extra/odd has an unknown type and extra/gone has no file, which
    // leaves b, a1 and a2.
    EXPECT_EQ(publish->additionalSettings.size(), 3u) << "entries that could not be read are left out";
    ASSERT_NE(publish->GetAdditionalGameSettings<ExtraA>(), nullptr);
    // Both a1 and a2 match ExtraA. The value 1 shows that the lookup takes the first match in
    // array order.
    EXPECT_EQ(publish->GetAdditionalGameSettings<ExtraA>()->value, 1);
    EXPECT_NE(publish->GetAdditionalGameSettings<ExtraB>(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "NoSuchSettings"));
    EXPECT_TRUE(cap.Contains("extra/gone"));

    // An asset without the additionalSettings key still loads, and a lookup in it gives null.
    auto bare = Resources::Load<PublishSettings>("bare");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetAdditionalGameSettings<ExtraA>(), nullptr);
    Resources::ClearCache();
}

TEST(GameSettingsTest, TheShippedSettingsCarryNoVendorKeysAndStartOnlyServicesThatNeedNone) {
    Resources::SetDataDir(test::GameDataDir());
    Resources::ClearCache();
    // Without an instance set, Instance() has to load the shipped asset itself, which is the path
    // under test.
    GameSettings::SetInstance(nullptr);
    LogCapture cap;
    GameSettings* gs = GameSettings::Instance();
    ASSERT_NE(gs, nullptr);
    ASSERT_NE(gs->Publish, nullptr);
    AnalyticsSettings* a = gs->Analytics();
    ASSERT_NE(a, nullptr);
    // The stand-ins of these record what would be sent without an account's key.
    EXPECT_TRUE(a->enableFirebase && a->enableAppsFlyer && a->enableByteBrew && a->enableFacebook && a->enableTenjin);
    // The templates are checked for the disabled services too, further down, so switching one on
    // needs no new asset reference.
    EXPECT_TRUE(a->firebaseTemplate && a->appsFlyerTemplate && a->byteBrewTemplate && a->facebookTemplate);
    // These two refuse to start without theirs.
    EXPECT_FALSE(a->enableAdjust || a->enableDevToDev || a->enableDevToDevRemoteConfig);
    EXPECT_TRUE(a->adjustTemplate && a->adjustControllerTemplate && a->devToDevTemplate);
    // Joining the strings gives "" just when each of the eight is empty, and a failure prints the
    // text that was found.
    EXPECT_EQ(a->APPSFLYER_SDK_KEY + a->APPSFLYER_APP_ID_IOS + a->APPSFLYER_APP_ID_MACOS + a->APPSFLYER_APP_ID_UWP +
                  a->ADJUST_APP_TOKEN + a->DevToDev_App_ID_Android + a->DevToDev_App_ID_IOS + a->TENJIN_SDK_KEY,
              "");
    EXPECT_FALSE(a->ADJUST_APP_SECRET.IsSet());
    EXPECT_EQ(a->ADJUST_EVENT_TOKENS.size(), 36u) << "every Adjust event has its (empty) token";
    for (const auto& [name, token] : a->ADJUST_EVENT_TOKENS) EXPECT_EQ(token, "") << name;
    const AdsSettings& ads = gs->Ads();
    EXPECT_EQ(ads.APPLOVIN_SDK_KEY + ads.AppLovinInterstitialId() + ads.AppLovinRewardId() + ads.AppLovinBannerId() +
                  ads.AppLovinAppOpenId() + ads.AppLovinMRecId() + ads.GADAppOpenId(),
              "");
    ASSERT_NE(gs->Publish->RemoteConfig, nullptr);
    EXPECT_EQ(gs->Publish->RemoteConfig->GetDefaultConfig().groupName, "control");
    EXPECT_GT(gs->Loader.StartWaitTimeout, 0.0f);
    // The log is checked last, so it covers whatever the accesses above loaded as well as the
    // settings asset.
    for (const auto& l : cap.Lines()) EXPECT_LT(l.level, LogLevel::Warning) << l.text;
    GameSettings::SetInstance(nullptr);
    Resources::ClearCache();
}

}  // namespace
}  // namespace tp
