// The ad providers over the stand-in networks: the MAX provider's load back-off and revenue reports,
// the simulated provider and its overlay, and the app-open providers.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AdsSimulator.h"
#include "ads/AppOpenProviders.h"
#include "ads/ApplovinAdsProvider.h"
#include "ads/SimulatedAdsProvider.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/services/GoogleMobileAds.h"
#include "platform/services/MaxSdk.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using sdk::MaxAdKind;
using sdk::MaxSdk;

class ProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        auto gs = std::make_shared<GameSettings>();
        // The ad unit ids live in the publish settings, so that object has to exist before the
        // reference below is taken.
        gs->Publish = std::make_shared<PublishSettings>();
        AdsSettings& ids = gs->Publish->Ads;
        ids.APPLOVIN_SDK_KEY = "standin-key";
        ids.APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID = "inter-unit";
        ids.APPLOVIN_ANDROID_REWARD_AD_UNIT_ID = "reward-unit";
        ids.APPLOVIN_ANDROID_BANNER_AD_UNIT_ID = "banner-unit";
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
        // Runs whatever an earlier test left in the global main-thread queue before this test's
        // objects exist, so an old network callback cannot reach them.
        Application::RunMainThreadQueue();
        m_analytics = m_world.CreateObject("Analytics")->AddComponent<AnalyticsController>();
        m_analytics->SetEnabled(false);  // keeps what was sent for the test to read
        m_gm = m_world.CreateObject("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
        // Tasks still queued may refer to this test's objects. They run here while the world, a
        // member of the fixture, is still alive.
        Application::RunMainThreadQueue();
    }
    // Returns a reference into the live settings, so a test can add or clear a unit id after SetUp
    // and the code under test sees the change.
    AdsSettings& Ids() { return m_settings->Publish->Ads; }
    // Finds the first queued event of that name, or returns nullptr when none was sent, which the
    // tests also use to check that an event has not gone out yet.
    const AnalyticsController::QueuedEvent* Event(const std::string& name) const {
        for (const auto& e : m_analytics->PendingEvents())
            if (e.name == name) return &e;
        return nullptr;
    }
    int IndexOf(const std::string& name) const {
        const auto& all = m_analytics->PendingEvents();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].name == name) return static_cast<int>(i);
        return -1;
    }
    // Runs the MAX provider without an ads manager. The frames after Setup let the network's
    // initialisation and first loads come back through the main thread, so callers get a provider
    // with its ads loaded.
    ApplovinAdsProvider* StartMax() {
        auto* max = m_world.CreateObject("Ads")->AddComponent<ApplovinAdsProvider>();
        max->Setup();
        test::StepFrames(m_world, 3);
        return max;
    }

    LogCapture m_quiet;
    test::TempDir m_dir;
    World m_world;
    GameSettings* m_settings = nullptr;
    AnalyticsController* m_analytics = nullptr;
    GameManager* m_gm = nullptr;
};

TEST_F(ProvidersTest, MaxLoadsAtStartAndEveryCallbackReachesTheGameOnTheMainThread) {
    ApplovinAdsProvider* max = StartMax();
    EXPECT_TRUE(max->IsInitialized());
    EXPECT_TRUE(max->IsInterstitialAdsReady());
    EXPECT_TRUE(max->IsRewardAdsReady());
    EXPECT_TRUE(max->BannerIsLoaded());
    EXPECT_FALSE(max->IsBannerLoading());
    int displayed = 0;
    max->OnInterstitialDisplayedEvent.Add([&](bool) { ++displayed; });
    max->ShowInterstitialAd("between_levels");
    EXPECT_EQ(displayed, 0) << "the network's callback waits for the main thread";
    test::StepFrames(m_world, 1);
    EXPECT_EQ(displayed, 1);
    EXPECT_TRUE(MaxSdk::IsAdShowing());
}

TEST_F(ProvidersTest, FailedLoadsBackOffTwoFourEightUpToSixtyFourSeconds) {
    GameObject* go = m_world.CreateObject("AdsManager");
    auto* ads = go->AddComponent<AdsManager>();
    auto* max = go->AddComponent<ApplovinAdsProvider>();
    ads->UseProvider(max);
    // A true entry is a load that fails. Nine failures are needed because the test measures the
    // gaps between loads, and eight gaps lie between nine loads.
    MaxSdk::ScriptLoadResults(MaxAdKind::Interstitial, std::deque<bool>(9, true));
    MaxSdk::ScriptLoadResults(MaxAdKind::Rewarded, std::deque<bool>(9, true));
    // Seconds of game time from one load to the next, for each kind.
    std::vector<double> interGaps, rewardGaps;
    int inter = 0, reward = 0;
    double lastInter = 0, lastReward = 0;
    const double dt = 1.0 / 60.0;
    // The eight interstitial gaps add up to 294 seconds and the rewarded ones to 254, so both
    // lists are full when the loop ends. The limit of 420 just keeps a broken back-off from
    // looping on.
    for (double t = 0; t < 420 && interGaps.size() < 8; t += dt) {
        test::StepFrames(m_world, 1, dt);
        // The first load merely sets the starting time; each later one records a gap. Loads are
        // noticed once a frame, hence the tolerance of 0.1 seconds below.
        if (MaxSdk::LoadCount(MaxAdKind::Interstitial) != inter) {
            if (inter > 0) interGaps.push_back(Time::GameTime() - lastInter);
            inter = MaxSdk::LoadCount(MaxAdKind::Interstitial);
            lastInter = Time::GameTime();
        }
        if (MaxSdk::LoadCount(MaxAdKind::Rewarded) != reward) {
            if (reward > 0) rewardGaps.push_back(Time::GameTime() - lastReward);
            reward = MaxSdk::LoadCount(MaxAdKind::Rewarded);
            lastReward = Time::GameTime();
        }
    }
    // A failed interstitial first waits for the manager's 5 seconds and then for the provider's
    // delay: 5 + 2 = 7, 5 + 4 = 9, up to 5 + 64 = 69. Rewarded ads have the back-off alone.
    const double interExpected[] = {7, 9, 13, 21, 37, 69, 69, 69};  // the manager's 5 s, then the back-off
    const double rewardExpected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    // Fatal checks, since the loop below indexes eight entries of each list.
    ASSERT_GE(interGaps.size(), 8u);
    ASSERT_GE(rewardGaps.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(interGaps[static_cast<size_t>(i)], interExpected[i], 0.1) << "interstitial retry " << i + 1;
        EXPECT_NEAR(rewardGaps[static_cast<size_t>(i)], rewardExpected[i], 0.1) << "rewarded retry " << i + 1;
    }
    // A load that succeeds sets the delay back to 2 s.
    EXPECT_TRUE(max->RetryAttemptReward() > 0);
    // Scripts a success for the retry that is still pending. 65 seconds is enough even for the
    // longest delay of 64.
    MaxSdk::ScriptLoadResults(MaxAdKind::Rewarded, {false});
    test::StepSeconds(m_world, 65);
    EXPECT_TRUE(max->IsRewardAdsReady());
    EXPECT_EQ(max->RetryAttemptReward(), 0);
    // A retry asked for while one is scheduled changes nothing.
    max->TryToLoadReward();
    // The second call finds a retry already scheduled, so the attempt counter stays at 1 and the
    // delay does not double.
    max->TryToLoadReward();
    EXPECT_EQ(max->RetryAttemptReward(), 1);
}

TEST_F(ProvidersTest, ARewardedRevenueSendsItsShowThenTheReportsInOrder) {
    // The level ends up in the reports: it is the "12" in the values of both ad_revenue and
    // ad_impression below.
    m_gm->UserProgress().SetLevelCurrent(12);
    // Set before the provider starts, so the ad shown below carries this amount. The reports give
    // it twice, as 0.0025 and divided by 1000 as 2.5e-06.
    MaxSdk::ScriptRevenue(0.0025, "exact");
    ApplovinAdsProvider* max = StartMax();
    bool earned = false;
    max->OnRewardWatchedEvent.Add([&](bool e) { earned = e; });
    max->ShowRewardAd("game_level");
    test::StepFrames(m_world, 2);
    ASSERT_NE(Event("ad_revenue"), nullptr);
    EXPECT_LT(IndexOf("rew_showed_from_game_level"), IndexOf("ad_revenue"));
    EXPECT_LT(IndexOf("ad_revenue"), IndexOf("ad_impression"));
    EXPECT_LT(IndexOf("ad_impression"), IndexOf("adj_revenue"));
    EXPECT_EQ(Event("ad_revenue")->values,
              (std::vector<std::string>{"max", "StandInNetwork", "reward-unit", "REWARDED", "0.0025", "2.5e-06", "exact",
                                        "game_level", "12"}));
    // Level and placement come in the opposite order to ad_revenue, where the placement is ahead
    // of the level. The values are compared by position, so a swap fails the test.
    EXPECT_EQ(Event("ad_impression")->values,
              (std::vector<std::string>{"Applovin", "StandInNetwork", "reward-unit", "REWARDED", "USD", "0.0025", "2.5e-06",
                                        "exact", "12", "game_level"}));
    EXPECT_EQ(Event("adj_revenue")->values, (std::vector<std::string>{"0.0025", "StandInNetwork", "reward-unit", "game_level"}));
    // Closed before the reward: not earned.
    MaxSdk::CloseShownAd(false);
    test::StepFrames(m_world, 1);
    EXPECT_FALSE(earned);
}

TEST_F(ProvidersTest, RevenueReportsByPrecisionAndPlacement) {
    struct Case {
        const char* name;
        double revenue;
        const char* precision;
        const char* placement;
        std::vector<std::string> sent;
        const char* adRevenueValue;  // "" when no "ad_revenue"
    };
    // An undefined precision still sends all three reports, but with 0 as the amount in
    // ad_revenue. A negative amount or an empty precision sends a single error event instead, and
    // a zero amount sends nothing.
    const Case cases[] = {
        {"undefined precision", 0.5, "undefined", "bubble", {"ad_revenue", "ad_impression", "adj_revenue"}, "0"},
        {"no placement", 0.5, "exact", "", {"ad_revenue", "ad_impression", "adj_revenue"}, "0.5"},
        {"banner", 0.5, "exact", "banner", {"ad_revenue", "ad_impression", "adj_revenue"}, "0.5"},
        {"negative", -1, "exact", "x", {"ad_revenue_negative"}, ""},
        {"no precision", 0.5, "", "x", {"ad_revenue_revenue_precision_error"}, ""},
        {"zero", 0, "exact", "x", {}, ""},
    };
    for (const Case& c : cases) {
        // The queue keeps growing over the cases, so the events from this index on belong to the
        // current one.
        const size_t before = m_analytics->PendingEvents().size();
        sdk::MaxAdInfo info;
        info.AdUnitIdentifier = "u";
        info.AdFormat = "INTER";
        info.NetworkName = "n";
        info.Revenue = c.revenue;
        info.RevenuePrecision = c.precision;
        // The report is a static function and needs neither a provider nor a shown ad, so the odd
        // amounts can be passed in directly.
        ApplovinAdsProvider::SendRevenueReport(c.placement, info);
        const auto& all = m_analytics->PendingEvents();
        std::vector<std::string> names;
        for (size_t i = before; i < all.size(); ++i) names.push_back(all[i].name);
        EXPECT_EQ(names, c.sent) << c.name;
        // An empty expected value means no ad_revenue was sent, in which case the fixed positions
        // read below would not exist.
        if (*c.adRevenueValue) {
            EXPECT_EQ(all[before].values[4], c.adRevenueValue) << c.name;
            // The event two places after ad_revenue is adj_revenue. It carries the amount as
            // given: for the undefined precision it says 0.5 while ad_revenue says 0.
            EXPECT_EQ(all[before + 2].values[0], ApplovinAdsProvider::NumberText(c.revenue)) << c.name << ": the reported amount";
            EXPECT_EQ(all[before].values[7], *c.placement ? c.placement : "no_placement") << c.name;
        }
    }
}

// --- Simulated ads --------------------------------------------------------------------------------

class SimulatedTest : public ProvidersTest {
protected:
    void SetUp() override {
        ProvidersTest::SetUp();
        // Set before the manager runs its first frames, because the manager picks its provider
        // then. No test here calls UseProvider, so the simulated provider is the manager's own
        // choice.
        m_settings->IsFakeAdsBuild = true;
        // A minimal overlay: the "ref" names tie the simulator's fields to the objects with those
        // ids, and the container starts inactive, so nothing shows until an ad is asked for.
        auto tmpl = Template::FromText(R"({ "name": "UIManager", "components": [ { "type": "UIManager" } ], "children": [
            { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
              { "name": "AdsSimulator", "components": [ { "type": "AdsSimulator", "container": {"ref": "c"},
                "btnClose": {"ref": "close"}, "text": {"ref": "text"}, "timeLeft": {"ref": "time"} } ], "children": [
                { "id": "c", "name": "Container", "active": false, "children": [
                  { "id": "text", "name": "Text", "components": [ { "type": "Text" } ] },
                  { "id": "time", "name": "TimeLeft", "components": [ { "type": "Text" } ] },
                  { "id": "close", "name": "btnAdsSimulatorClose", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] } ] } ] } ] })", "simulator test");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use a null m_sim or m_ads.
        ASSERT_TRUE(tmpl);
        m_world.Instantiate(*tmpl);
        GameObject* go = m_world.CreateObject("AdsManager");
        m_ads = go->AddComponent<AdsManager>();
        test::StepFrames(m_world, 2);
        m_sim = m_world.FindObjectOfType<AdsSimulator>();
        ASSERT_NE(m_sim, nullptr);
    }
    // Gives an empty string while the label is inactive, so one comparison covers both the text
    // and whether the countdown is visible.
    std::string TimeLeft() const { return m_sim->timeLeft->GetGameObject()->ActiveSelf() ? m_sim->timeLeft->GetText() : ""; }
    AdsManager* m_ads = nullptr;
    AdsSimulator* m_sim = nullptr;
};

TEST_F(SimulatedTest, TheSimulatedInterstitialIsReadyTwoSecondsAfterTheStartAndAfterEachClose) {
    ASSERT_TRUE(m_ads->HasProvider());
    int done = 0;
    // Only the two frames of SetUp have passed, so the interstitial is not ready. The caller is
    // still called back, and the refusal is reported to analytics.
    m_ads->ShowInterstitialAd("between_levels", [&] { ++done; }, false);
    EXPECT_EQ(done, 1) << "not ready within 2 s of the start";
    EXPECT_NE(Event("mv_inters_ad_fail_by_not_loaded"), nullptr);
    test::StepSeconds(m_world, 2.1);
    m_ads->ShowInterstitialAd("between_levels", [&] { ++done; }, false);
    EXPECT_TRUE(m_sim->IsShown());
    EXPECT_EQ(m_sim->text->GetText(), "between_levels\ninterstitial");
    m_sim->OnClickClose();  // at once: an interstitial still ends well
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(m_sim->IsShown());
    // Closing uses the interstitial up and starts the 2-second wait again, so it is ready once
    // more after the 2.1 seconds below.
    EXPECT_FALSE(m_ads->IsInterstitialAdsReady());
    test::StepSeconds(m_world, 2.1);
    EXPECT_TRUE(m_ads->IsInterstitialAdsReady());
    EXPECT_FALSE(m_ads->IsBannerLoading()) << "2 s after the set-up";
}

TEST_F(SimulatedTest, ARewardedAdPaysOnlyWhenClosedAfterItsCountdownWhichRunsWhileTheGameIsFrozen) {
    int earned = 0, failed = 0;
    m_ads->ShowRewardAd("bubble", [&] { ++earned; }, [&] { ++failed; });
    test::StepSeconds(m_world, 1.0);
    // One second into a countdown of two, so the close counts as a failure and not as a reward.
    m_sim->OnClickClose();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(earned, 0);

    // With game time frozen the label can change only if the countdown runs on real time, as it
    // must when the game stands still behind an ad.
    Time::SetTimeScale(0.0f);
    m_ads->ShowRewardAd("bubble", [&] { ++earned; }, [&] { ++failed; });
    // The label drops the fraction: 2 seconds at the start, 1.5 left reads as 1, and 0.5 left
    // reads as 0. It goes away once the full 2 seconds have passed, here at 2.1.
    EXPECT_EQ(TimeLeft(), "2 sec left");
    test::StepSeconds(m_world, 0.5);
    EXPECT_EQ(TimeLeft(), "1 sec left");
    test::StepSeconds(m_world, 1.0);
    EXPECT_EQ(TimeLeft(), "0 sec left");
    test::StepSeconds(m_world, 0.6);
    EXPECT_EQ(TimeLeft(), "") << "the countdown disappears";
    m_sim->OnClickClose();
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(failed, 1);

    // Even simulated ads depend on the unit id in the settings: with it cleared, the rewarded ad
    // stops being ready without a new set-up.
    Ids().APPLOVIN_ANDROID_REWARD_AD_UNIT_ID.clear();
    EXPECT_FALSE(m_ads->IsRewardAdsReady());
    EXPECT_FALSE(m_ads->IsMRecAdsReady());
}

TEST(AdsSimulatorNames, EveryKindHasItsDisplayName) {
    EXPECT_STREQ(AdsSimulator::TypeName(AdsSimulator::AdsType::None), "undefined");
    EXPECT_STREQ(AdsSimulator::TypeName(AdsSimulator::AdsType::Interstitial), "interstitial");
    EXPECT_STREQ(AdsSimulator::TypeName(AdsSimulator::AdsType::Rewarded), "rewarded");
    EXPECT_STREQ(AdsSimulator::TypeName(AdsSimulator::AdsType::AppOpen), "Appopen");
    // A value outside the named kinds gets a text of its own, so the function has an answer for
    // any number cast to the type.
    EXPECT_STREQ(AdsSimulator::TypeName(static_cast<AdsSimulator::AdsType>(7)), "invalid");
}

// --- App-open providers ---------------------------------------------------------------------------

TEST_F(ProvidersTest, TheManagerPicksTheGoogleAppOpenProviderOverMaxAndNoneWithoutIds) {
    struct Case {
        const char* gad;
        const char* max;
        const char* expected;  // the provider's type, "" for none
    };
    // With both ids set the Google provider wins, with the MAX id alone the MAX one is used, and
    // with neither the manager has no app-open provider and AppOpen returns null.
    const Case cases[] = {{"gad-unit", "max-unit", "AdMobAOProvider"}, {"", "max-unit", "ApplovinAOProvider"}, {"", "", ""}};
    for (const Case& c : cases) {
        Ids().GAD_ANDROID_APPOPEN_AD_UNIT_ID = c.gad;
        Ids().APPLOVIN_ANDROID_APPOPEN_AD_UNIT_ID = c.max;
        EXPECT_EQ(Ids().supportAppOpen(), *c.expected != 0);
        // A world of its own for each case, because the manager makes its choice while starting
        // up; one manager kept for all cases would hold on to the first.
        World w;
        w.CreateObject("GameManager")->AddComponent<GameManager>();
        auto* ads = w.CreateObject("AdsManager")->AddComponent<AdsManager>();
        test::StepFrames(w, 3);
        AppOpenAdsProvider* ao = ads->AppOpen();
        std::string type = ao ? (dynamic_cast<AdMobAOProvider*>(ao) ? "AdMobAOProvider" : "ApplovinAOProvider") : "";
        EXPECT_EQ(type, c.expected) << c.gad << "/" << c.max;
    }
}

TEST_F(ProvidersTest, WithoutConsentTheGoogleProviderEndsItsInitialisationAndTheGameGoesOn) {
    Preferences::SetInt("google_consent_enabled", 1);
    Ids().GAD_ANDROID_APPOPEN_AD_UNIT_ID = "gad-unit";
    // Consent is switched on and its service scripted to fail, so the provider ends its
    // initialisation without permission to load.
    sdk::MobileAds::ScriptConsent(sdk::GadError{"consent service unreachable"}, std::nullopt, true);
    auto* ao = m_world.CreateObject("AO")->AddComponent<AdMobAOProvider>();
    int initialised = 0;
    ao->OnInitializedEvent.Add([&] { ++initialised; });
    ao->Initialize();
    test::StepFrames(m_world, 2);
    // The event means that initialisation is over, not that it worked; IsInitialized tells the two
    // apart. Whoever waits for the event would hang if a failure did not raise it.
    EXPECT_EQ(initialised, 1) << "the ads manager sets up its other ads";
    EXPECT_FALSE(ao->IsInitialized);
    EXPECT_FALSE(ao->IsAdsEnabled()) << "no app-open ads in this run";
    EXPECT_EQ(sdk::MobileAds::ConsentRequests(), 1);
}

TEST_F(ProvidersTest, GoogleAppOpenLoadFailuresRetryAfterTwentySecondsOfGameTime) {
    Ids().GAD_ANDROID_APPOPEN_AD_UNIT_ID = "gad-unit";
    Preferences::SetInt("KEY_APPOPEN_LVL", 0);
    Preferences::SetInt("play_session", 1);
    GameObject* go = m_world.CreateObject("AdsManager");
    auto* ads = go->AddComponent<AdsManager>();
    // Scripted before the frames are stepped, because the manager creates the provider and starts
    // the first load in them.
    sdk::MobileAds::ScriptLoadFailures(1);
    test::StepFrames(m_world, 3);
    auto* ao = dynamic_cast<AdMobAOProvider*>(ads->AppOpen());
    ASSERT_NE(ao, nullptr);
    EXPECT_EQ(sdk::MobileAds::ConsentRequests(), 0) << "no consent form with the switch off";
    EXPECT_TRUE(ao->IsInitialized);
    EXPECT_EQ(sdk::MobileAds::LoadCount(), 1);
    EXPECT_NE(Event("app_open_ad_load_failed"), nullptr);
    // 30 seconds at scale 0 would be enough for a 20-second retry if it ran on real time. The
    // retry comes after 20.1 seconds of running game time instead.
    Time::SetTimeScale(0.0f);
    test::StepSeconds(m_world, 30);
    EXPECT_EQ(sdk::MobileAds::LoadCount(), 1) << "frozen game time does not count";
    Time::SetTimeScale(1.0f);
    test::StepSeconds(m_world, 20.1);
    EXPECT_EQ(sdk::MobileAds::LoadCount(), 2);
    EXPECT_TRUE(ao->IsAdsReady);
    // Shown, it freezes the game; a force close raises the close. The network's answers reach the game on
    // the main thread, in the next frame.
    ads->ShowAppOpen();
    EXPECT_TRUE(ao->IsAdsShowing);
    // The showing flag is set at once, but the revenue report depends on the network's callback
    // and waits in the main-thread queue for the next frame.
    EXPECT_EQ(Event("ad_impression_app_open"), nullptr) << "not before the main thread has the network's answer";
    test::StepFrames(m_world, 1);
    ASSERT_NE(Event("ad_impression_app_open"), nullptr);
    EXPECT_NE(Event("ad_impression_app_open"), nullptr);
    EXPECT_EQ(Event("ad_impression_app_open")->values,
              (std::vector<std::string>{"google", "google", "app_open", "0.0015", "USD", "Estimated", "0", "app_open"}));
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    int watched = 0;
    ao->OnAdsWatchedEvent.Add([&] { ++watched; });
    // Unlike the simulated provider, this one raises the watched event on a force close, and the
    // manager answers it by letting game time run again.
    ao->ForceCloseAds();
    EXPECT_EQ(watched, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(ProvidersTest, AFailedAppOpenShowNamesItsEventInTheEventAlphabetWhateverTheNetworkSays) {
    Ids().GAD_ANDROID_APPOPEN_AD_UNIT_ID = "gad-unit";
    Preferences::SetInt("KEY_APPOPEN_LVL", 0);
    Preferences::SetInt("play_session", 1);
    auto* ads = m_world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    test::StepFrames(m_world, 3);
    ASSERT_NE(ads->AppOpen(), nullptr);
    ASSERT_TRUE(ads->AppOpen()->IsAdsReady);
    sdk::MobileAds::ScriptShowFailure();
    ads->ShowAppOpen();
    test::StepFrames(m_world, 1);
    // The stand-in network's message is "The ad cannot be shown now (stand-in network)".
    EXPECT_NE(Event("app_open_ad_show_failedthe_ad_cannot_be_shown_now__stand_in_network_"), nullptr);
    // Goes through the whole queue, so the events sent during start-up have to keep to the same
    // characters too.
    for (const auto& e : m_analytics->PendingEvents())
        EXPECT_EQ(e.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos) << e.name;
}

TEST_F(ProvidersTest, AConsentServiceThatNeverAnswersKeepsTheOtherAdsWaitingNoLongerThanTheStartUp) {
    // Bounds how long the manager waits for the app-open provider: after 1 second it is still
    // waiting, and after 2.5 it has gone on without it.
    m_settings->Loader.StartWaitTimeout = 2.0f;
    auto* ads = m_world.CreateObject("AdsManager")->AddComponent<AdsManager>();
    // An app-open provider whose initialisation never ends.
    struct SilentAppOpen : AppOpenAdsProvider {
        // Neither sets IsInitialized nor raises the event, so the timeout is all that can end the
        // manager's wait.
        void Initialize() override {}
    };
    ads->UseAppOpenProvider(m_world.CreateObject("AO")->AddComponent<SilentAppOpen>());
    ads->UseProvider(m_world.CreateObject("Max")->AddComponent<ApplovinAdsProvider>());
    test::StepSeconds(m_world, 1.0);
    EXPECT_EQ(Event("ad_provider_init_start"), nullptr) << "still waiting within the start-up's time";
    test::StepSeconds(m_world, 1.5);
    EXPECT_NE(Event("ad_provider_init_start"), nullptr) << "set up without the app-open provider";
}

TEST_F(ProvidersTest, TheSimulatedAppOpenProviderInitialisesAndLoadsInASecondEach) {
    auto* ao = m_world.CreateObject("AO")->AddComponent<SimulatedAOAdsProvider>();
    ao->Initialize();
    // Initialisation and loading take a second each and follow one another without a further call:
    // not initialised at 0.9, loading at 1.1 and ready at 2.1.
    test::StepSeconds(m_world, 0.9);
    EXPECT_FALSE(ao->IsInitialized);
    test::StepSeconds(m_world, 0.2);
    EXPECT_TRUE(ao->IsInitialized);
    EXPECT_TRUE(ao->IsAdsLoading);
    test::StepSeconds(m_world, 1.0);
    EXPECT_TRUE(ao->IsAdsReady);
    int watched = 0;
    ao->OnAdsWatchedEvent.Add([&] { ++watched; });
    // The close uses up the loaded ad but raises no event, so a caller that froze the game for it
    // has to restore the time scale itself.
    ao->ForceCloseAds();
    EXPECT_EQ(watched, 0) << "a force close raises nothing";
    EXPECT_FALSE(ao->IsAdsReady);
}

}  // namespace
}  // namespace tp
