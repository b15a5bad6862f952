// The ads manager without an ad provider: every request calls back exactly once, at once; the
// return-to-game rule counts sessions.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_facts = Application::Facts();
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        auto gs = std::make_shared<GameSettings>();
        gs->AD_INTER_LEVEL = 0;
        GameSettings::SetInstance(gs);
        m_ads = m_world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    }
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
        Application::Facts() = m_facts;
    }
    LogCapture m_quiet;
    test::TempDir m_dir;
    PlatformFacts m_facts;
    World m_world;
    AdsManager* m_ads = nullptr;
};

TEST_F(AdsManagerTest, EveryRequestCallsBackExactlyOnceAndAtOnce) {
    auto* analytics = m_world.CreateObject("Analytics")->AddComponent<AnalyticsController>();
    auto* gm = m_world.CreateObject("GameManager")->AddComponent<GameManager>();
    struct Counts {
        int success = 0, failed = 0, done = 0;
    };
    struct Case {
        const char* name;
        std::function<void(AdsManager&, Counts&)> call;
        Counts expected;
    };
    const Case cases[] = {
        {"interstitial", [](AdsManager& a, Counts& c) { a.ShowInterstitialAd("between_levels", [&c] { ++c.done; }, false); },
         {0, 0, 1}},
        {"interstitial without callback", [](AdsManager& a, Counts&) { a.ShowInterstitialAd("flappy", nullptr, false); },
         {0, 0, 0}},
        {"reward", [](AdsManager& a, Counts& c) {
             a.ShowRewardAd("game_level", [&c] { ++c.success; }, [&c] { ++c.failed; });
         }, {0, 1, 0}},
        {"reward in a no-ads build", [](AdsManager& a, Counts& c) {
             a.IsNoAdsBuild = true;
             a.ShowRewardAd("game_level", [&c] { ++c.success; }, [&c] { ++c.failed; });
             a.IsNoAdsBuild = false;
         }, {1, 0, 0}},
        {"between levels", [](AdsManager& a, Counts& c) { a.ShowAdsByNextButton("between_levels", [&c] { ++c.done; }); },
         {0, 0, 1}},
        {"between levels after the skip button", [](AdsManager& a, Counts& c) {
             a.AfterRewardBySkipButton = true;
             a.ShowAdsByNextButton("between_levels", [&c] { ++c.done; });
             EXPECT_FALSE(a.AfterRewardBySkipButton);
         }, {0, 0, 1}},
        {"between levels on a restart without ads", [gm](AdsManager& a, Counts& c) {
             gm->RestartLevelWithNoAds = true;
             a.ShowAdsByNextButton("between_levels", [&c] { ++c.done; });
         }, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Counts counts;
        c.call(*m_ads, counts);
        EXPECT_EQ(counts.success, c.expected.success) << c.name;
        EXPECT_EQ(counts.failed, c.expected.failed) << c.name;
        EXPECT_EQ(counts.done, c.expected.done) << c.name;
        test::StepFrames(m_world, 3);  // nothing arrives later
        EXPECT_EQ(counts.success + counts.failed + counts.done,
                  c.expected.success + c.expected.failed + c.expected.done) << c.name;
    }
    EXPECT_FALSE(m_ads->IsRewardAdsReady());
    EXPECT_FALSE(m_ads->IsInterstitialAdsReady());
    EXPECT_FALSE(m_ads->IsCanShowInterstitialAds());
    EXPECT_FALSE(m_ads->IsAppOpenEnabled());
    // The failed reward was reported as not loaded.
    m_ads->ShowRewardAd("main_menu", nullptr, nullptr);
    ASSERT_FALSE(analytics->PendingEvents().empty());
    EXPECT_EQ(analytics->PendingEvents().back().name, "mv_reward_ad_fail_by_not_loaded");
}

TEST_F(AdsManagerTest, AReturnAfterFifteenSecondsOrMoreCountsANewSession) {
    Preferences::SetInt("play_session", 3);
    m_world.Step(0.016);
    m_world.Pause(5);
    EXPECT_EQ(Preferences::GetInt("play_session"), 3);
    m_world.Pause(15);
    EXPECT_EQ(Preferences::GetInt("play_session"), 4);
    LogCapture cap;
    m_ads->IgnoreForegroundTransitions(1);
    m_world.Pause(60);
    EXPECT_EQ(Preferences::GetInt("play_session"), 4);
    EXPECT_TRUE(cap.Contains("APPFOCUS: ignore transition count 1"));
    EXPECT_TRUE(cap.Contains("APPFOCUS: Foreground ignored by transitioncount 1"));
    m_world.Pause(60);
    EXPECT_EQ(Preferences::GetInt("play_session"), 5);
}

TEST_F(AdsManagerTest, BannerHeightScalesWithTheScreenDensity) {
    struct Case {
        bool tablet;
        float dpi;
        float height;
    };
    for (Case c : {Case{false, 320, 100}, Case{true, 160, 90}, Case{false, 0, 50}, Case{true, 480, 270}}) {
        Application::Facts().isTablet = c.tablet;
        Application::Facts().dpi = c.dpi;
        EXPECT_FLOAT_EQ(m_ads->BannerHeight(), c.height) << c.dpi;
    }
}

TEST_F(AdsManagerTest, MediumRectanglesFollowTheirStoredSwitches) {
    m_world.CreateObject("GameManager")->AddComponent<GameManager>()->UserProgress().SetLevelCurrent(4);
    struct Case {
        int mrec, minLevel;
        bool noAds, allowed;
    };
    for (Case c : {Case{1, 0, false, true}, Case{0, 0, false, false}, Case{1, 4, false, true}, Case{1, 5, false, false},
                   Case{1, 0, true, false}}) {
        Preferences::SetInt("KEY_MREC", c.mrec);
        Preferences::SetInt("KEY_MREC_LVL", c.minLevel);
        m_ads->IsNoAdsBuild = c.noAds;
        EXPECT_EQ(m_ads->CanShowMRec(), c.allowed) << c.mrec << " " << c.minLevel << " " << c.noAds;
    }
}

}  // namespace
}  // namespace tp
