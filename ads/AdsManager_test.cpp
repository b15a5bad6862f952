// The ads manager over a provider the test drives: every request calls back exactly once, the
// between-levels pacing, the banner, MREC and app-open rules and the return to the game.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdsProvider.h"
#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/support/FakeAdsProvider.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using test::FakeAdsProvider;

// Stands in for an app-open network by counting calls and flipping the base class's public flags.
// The constructor sets IsInitialized because Initialize is empty here and could not set it later.
class FakeAppOpen : public AppOpenAdsProvider {
public:
    int shows = 0, forceCloses = 0;
    FakeAppOpen() { IsInitialized = true; }
    bool IsValidKeysAndSDK() override { return true; }
    void Initialize() override {}
    // Sets the showing flag before raising the display event, so a handler of that event finds the
    // ad up. Nothing here ends a showing: a test clears IsAdsShowing and raises OnAdsWatchedEvent
    // itself.
    void ShowAds() override {
        ++shows;
        IsAdsShowing = true;
        FireOnAdsDisplayedEvent(true);
    }
    void ForceCloseAds() override {
        ++forceCloses;
        IsAdsShowing = false;  // closes without a word, as the MAX and simulated providers do
    }
};

// Builds a small world around one ads manager and its fake provider. Preferences, platform facts,
// the settings instance and the time scale are global and outlive a test, which is why TearDown
// has to put each of them back.
class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before a test edits screen size, density or reachability; TearDown writes this
        // copy back.
        m_facts = Application::Facts();
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        auto gs = std::make_shared<GameSettings>();
        // These two thresholds drive the pacing tests: level 1 gets no ad, levels 2 to 9 an
        // interstitial, and level 10 upwards a rewarded video when one is ready.
        gs->AD_INTER_LEVEL = 2;
        gs->AD_REWARD_LEVEL = 10;
        // The local shared_ptr ends with SetUp, so this raw pointer relies on the instance handed
        // to GameSettings and must not be used once TearDown has cleared it.
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
        m_analytics = m_world.CreateObject("Analytics")->AddComponent<AnalyticsController>();
        m_analytics->SetEnabled(false);  // keeps what was sent for the test to read
        m_gm = m_world.CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* go = m_world.CreateObject("AdsManager");
        m_ads = go->AddComponent<AdsManager>();
        m_provider = go->AddComponent<FakeAdsProvider>();
        // The provider is handed over before the first frame is stepped, so the manager's start-up
        // already finds it and sets it up.
        m_ads->UseProvider(m_provider);
        // The manager's set-up happens in these frames. Tests therefore begin with provider calls
        // and analytics events already recorded, and clear or skip them where they count.
        test::StepFrames(m_world, 2);
    }
    // The time scale is reset because the app-open tests freeze it at 0. The world is a member, so
    // its objects are destroyed after this method, when no settings instance is set any more.
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
        Application::Facts() = m_facts;
    }
    // Names in the order they were queued, from the start of the test and so including the set-up
    // events. A test that wants its own events has to compare the end of the list.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& e : m_analytics->PendingEvents()) out.push_back(e.name);
        return out;
    }
    bool WasSent(const std::string& name) const {
        for (const auto& e : m_analytics->PendingEvents())
            if (e.name == name) return true;
        return false;
    }
    void SetLevel(int level) { m_gm->UserProgress().SetLevelCurrent(level); }

    // Declared ahead of the world, so it is built before it and destroyed after it, and log lines
    // written while the objects are torn down are still captured.
    LogCapture m_quiet;
    test::TempDir m_dir;
    PlatformFacts m_facts;
    World m_world;
    GameSettings* m_settings = nullptr;
    AnalyticsController* m_analytics = nullptr;
    GameManager* m_gm = nullptr;
    AdsManager* m_ads = nullptr;
    FakeAdsProvider* m_provider = nullptr;
};

TEST_F(AdsManagerTest, SetUpRunsOnceOnTheFirstFrameAndTheProviderReadyStepFollowsItsEvent) {
    // Two frames have run by now, so a set-up repeated each frame would show up here as a count of
    // 2.
    EXPECT_EQ(m_provider->Count("Setup"), 1);
    EXPECT_TRUE(WasSent("ad_provider_init_start"));
    EXPECT_FALSE(WasSent("ad_provider_init_finish"));
    m_provider->Initialized();
    EXPECT_TRUE(WasSent("ad_provider_init_finish"));
    EXPECT_EQ(m_provider->Count("MuteSound:false"), 1) << "sound on: ad sound on";
    // The test makes no call on the manager here: changing the stored sound setting has to reach
    // the provider by itself.
    m_gm->UserProgress().SetIsSoundEnabled(false);
    EXPECT_EQ(m_provider->Count("MuteSound:true"), 1);
    m_provider->Initialized();
    EXPECT_EQ(m_provider->Count("MuteSound:false"), 1) << "the ready step runs once";
}

// Every way a full-screen request can end: the caller hears exactly once, and the next request works.
TEST_F(AdsManagerTest, EveryFullScreenRequestCallsItsCallerBackExactlyOnce) {
    // The three callbacks are counted apart, so a wrong outcome cannot hide behind a correct
    // total: a reward reported as failed gives {0, 1, 0} and not {1, 0, 0}.
    struct Counts {
        int success = 0, failed = 0, done = 0;
        int Total() const { return success + failed + done; }
    };
    struct Case {
        const char* name;
        std::function<void(AdsManager&, FakeAdsProvider&, Counts&)> run;
        Counts expected;
        // The quest counter goes up for an ad closed early and for one whose close never came, but
        // not for a request refused, not loaded or failed at display.
        float questAds;  // "questAdsWatched" afterwards
    };
    // The callbacks hold a reference to the counters of the current loop pass, so they have to run
    // before that pass ends.
    auto inter = [](AdsManager& a, Counts& c) { a.ShowInterstitialAd("between_levels", [&c] { ++c.done; }, false); };
    auto reward = [](AdsManager& a, Counts& c) {
        a.ShowRewardAd("game_level", [&c] { ++c.success; }, [&c] { ++c.failed; });
    };
    const Case cases[] = {
        {"interstitial not loaded", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) { p.interReady = false; inter(a, c); },
         {0, 0, 1}, 0},
        {"interstitial offline", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             p.interReady = false;
             Application::Facts().reachability = NetworkReachability::NotReachable;
             inter(a, c);
         }, {0, 0, 1}, 0},
        {"interstitial shown and closed", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             inter(a, c);
             EXPECT_EQ(c.done, 0) << "not before the close";
             // The first argument picks the interstitial (true) or the rewarded ad (false), the
             // second says whether it came up.
             p.Displayed(true, true);
             p.ClosedInterstitial();
             p.ClosedInterstitial();  // a late repeat of the close
         }, {0, 0, 1}, 1},
        {"interstitial fails to display", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             inter(a, c);
             // The failed display already ends the request, so the close that follows must neither
             // call back again nor add to the quest counter.
             p.Displayed(true, false);
             p.ClosedInterstitial();
         }, {0, 0, 1}, 0},
        {"rewarded earned", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             reward(a, c);
             p.Displayed(false, true);
             p.ClosedReward(true);
         }, {1, 0, 0}, 1},
        {"rewarded closed early", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             reward(a, c);
             p.ClosedReward(false);
         }, {0, 1, 0}, 1},
        {"rewarded fails to display", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             reward(a, c);
             p.Displayed(false, false);
             // The close claims an earned reward, yet the caller has already been told of the
             // failure. The expected {0, 1, 0} shows that the first answer stands.
             p.ClosedReward(true);
         }, {0, 1, 0}, 0},
        {"rewarded not loaded", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) { p.rewardReady = false; reward(a, c); },
         {0, 1, 0}, 0},
        {"no-ads build", [&](AdsManager& a, FakeAdsProvider&, Counts& c) {
             // Without ads the reward is granted outright and the interstitial's callback still
             // runs, so the game goes on. Nothing was watched, so the quest counter stays at 0.
             a.IsNoAdsBuild = true;
             reward(a, c);
             inter(a, c);
         }, {1, 0, 1}, 0},
        {"skip flag", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             // The flag answers the request without reaching the provider and is used up by it, so
             // the next interstitial is not held back.
             a.AfterRewardBySkipButton = true;
             inter(a, c);
             EXPECT_FALSE(a.AfterRewardBySkipButton) << "dropped once";
             EXPECT_EQ(p.Count("ShowInterstitialAd:between_levels"), 0);
         }, {0, 0, 1}, 0},
        {"a second request while one shows", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             // The first rewarded ad stays up through both refusals and still pays at its close.
             // That gives one done, one failed and one success, and the quest counter counts the
             // one ad that showed.
             reward(a, c);
             inter(a, c);
             EXPECT_EQ(c.done, 1) << "refused at once";
             a.ShowRewardAd("bubble", [&c] { ++c.success; }, [&c] { ++c.failed; });
             EXPECT_EQ(c.failed, 1) << "refused at once";
             p.ClosedReward(true);
         }, {1, 1, 1}, 1},
        {"a provider that never reports the close", [&](AdsManager& a, FakeAdsProvider& p, Counts& c) {
             reward(a, c);
             // One second past the watchdog the manager gives up on the ad, reports a failure and
             // frees itself for the next request.
             test::StepSeconds(m_world, AdsManager::kFullscreenWatchdog + 1.0);
             EXPECT_FALSE(a.IsFullscreenAdShowing());
             p.ClosedReward(true);  // the close comes after all: nobody hears it twice
         }, {0, 1, 0}, 1},
    };
    for (const Case& c : cases) {
        // All cases share one manager, so what a case may have changed is put back before the next
        // one. A request left open by one case would make the following ones fail.
        Preferences::SetFloat("questAdsWatched", 0);
        m_provider->interReady = m_provider->rewardReady = true;
        m_provider->calls.clear();
        m_ads->IsNoAdsBuild = false;
        Application::Facts().reachability = NetworkReachability::ViaLocalArea;
        Counts counts;
        c.run(*m_ads, *m_provider, counts);
        // Leaves room for callbacks that run a frame later, while the counters they refer to still
        // exist.
        test::StepFrames(m_world, 2);
        EXPECT_EQ(counts.success, c.expected.success) << c.name;
        EXPECT_EQ(counts.failed, c.expected.failed) << c.name;
        EXPECT_EQ(counts.done, c.expected.done) << c.name;
        EXPECT_FLOAT_EQ(Preferences::GetFloat("questAdsWatched", 0), c.questAds) << c.name;
        EXPECT_FALSE(m_ads->IsFullscreenAdShowing()) << c.name;
    }
}

TEST_F(AdsManagerTest, NotLoadedAdsReportTheirFailureAndTheOfflineVariant) {
    m_provider->interReady = m_provider->rewardReady = false;
    Application::Facts().reachability = NetworkReachability::NotReachable;
    m_ads->ShowInterstitialAd("between_levels", nullptr, false);
    // Null callbacks are allowed in both kinds of request; the failure is still reported to
    // analytics.
    m_ads->ShowRewardAd("main_menu", nullptr, nullptr);
    std::vector<std::string> sent = Sent();
    std::vector<std::string> expected = {"mv_video_ad_eligible", "mv_inters_ad_fail_by_not_loaded",
                                         "mv_inters_ad_fail_by_not_loaded_by_inet", "mv_video_ad_eligible",
                                         "mv_reward_ad_fail_by_not_loaded", "mv_reward_ad_fail_by_not_loaded_by_inet"};
    // Stops the test before the subtraction below could move the iterator in front of the first
    // element. Comparing the tail leaves out what set-up sent.
    ASSERT_GE(sent.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(sent.end() - static_cast<long>(expected.size()), sent.end()), expected);
}

TEST_F(AdsManagerTest, AFailedInterstitialDisplayIsNotCountedAsShown) {
    int displayed = 0, watched = 0;
    m_ads->OnInterstitialDisplayedEvent.Add([&] { ++displayed; });
    m_ads->OnInterstitialWatchedEvent.Add([&] { ++watched; });
    m_ads->ShowInterstitialAd("between_levels", nullptr, false);
    m_provider->Displayed(true, false);
    EXPECT_EQ(displayed, 0);
    // The watched event marks the end of a request and not a viewing, so it is raised after a
    // failed display too. Over both requests the counts come to one displayed and two watched.
    EXPECT_EQ(watched, 1);
    m_ads->ShowInterstitialAd("between_levels", nullptr, false);
    m_provider->Displayed(true, true);
    m_provider->ClosedInterstitial();
    EXPECT_EQ(displayed, 1);
    EXPECT_EQ(watched, 2);
}

TEST_F(AdsManagerTest, BetweenLevelsTheLevelDecidesBetweenNothingAnInterstitialAndARewardedVideo) {
    struct Case {
        int level;
        bool rewardReady;
        const char* shown;  // the provider's call, "" for none
    };
    // The rows sit on the edges of both thresholds. Level 2 already gets an interstitial and level
    // 9 still does; at level 10 a rewarded video takes over, and the interstitial returns when
    // none is ready.
    const Case cases[] = {
        {1, true, ""},                                     // below AD_INTER_LEVEL
        {2, true, "ShowInterstitialAd:between_levels"},    // below AD_REWARD_LEVEL
        {9, true, "ShowInterstitialAd:between_levels"},
        {10, true, "ShowRewardAd:between_levels"},         // a ready rewarded video takes the interstitial's place
        {10, false, "ShowInterstitialAd:between_levels"},
    };
    for (const Case& c : cases) {
        SetLevel(c.level);
        m_provider->rewardReady = c.rewardReady;
        m_provider->calls.clear();
        int done = 0;
        m_ads->ShowAdsByNextButton("between_levels", [&] { ++done; });
        std::string call;
        // Keeps the last recorded call whose name begins with "Show", so other calls the manager
        // makes on the way do not disturb the comparison.
        for (const auto& k : m_provider->calls)
            if (k.rfind("Show", 0) == 0) call = k;
        EXPECT_EQ(call, c.shown) << c.level;
        // When an ad was shown, the callback has to wait for its close. The rewarded ad is closed
        // unearned on purpose, since moving to the next level must not depend on the reward.
        if (!call.empty()) {
            EXPECT_EQ(done, 0) << c.level;
            if (call.find("Reward") != std::string::npos) m_provider->ClosedReward(false);
            else m_provider->ClosedInterstitial();
        }
        EXPECT_EQ(done, 1) << c.level << ": once, earned or not";
    }
}

TEST_F(AdsManagerTest, BetweenLevelsNothingShowsAfterASkipAfterTheQuestsOrOnARestartWithoutAds) {
    // Level 12 is past the rewarded threshold of 10 and the fake ad is ready, so silence in a case
    // comes from the condition it arranges.
    SetLevel(12);
    m_settings->NoAdsCollection = true;
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a level skipped for a reward", [&] { m_ads->AfterRewardBySkipButton = true; }},
        {"the quests complete", [&] { Preferences::SetInt("questsCompletedAll", 1); }},
        {"a restart without ads", [&] { m_gm->RestartLevelWithNoAds = true; }},
    };
    for (const Case& c : cases) {
        Preferences::SetInt("questsCompletedAll", 0);
        c.arrange();
        m_provider->calls.clear();
        int done = 0;
        m_ads->ShowAdsByNextButton("between_levels", [&] { ++done; });
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_TRUE(m_provider->calls.empty()) << c.name;
        // The next level's step is normal again.
        Preferences::SetInt("questsCompletedAll", 0);
        // The test clears the quest preference itself but leaves the skip and restart flags alone.
        // An ad on this second step shows that the first step used them up.
        m_ads->ShowAdsByNextButton("between_levels", [&] { ++done; });
        EXPECT_EQ(m_provider->Count("ShowRewardAd:between_levels"), 1) << c.name;
        m_provider->ClosedReward(true);
        EXPECT_EQ(done, 2) << c.name;
    }
}

TEST_F(AdsManagerTest, WithADelayTheCallbackRunsAtOnceAndTheAdFollowsTheBreak) {
    SetLevel(12);
    // With a delay of 2 seconds, nothing may show after 1.9 and the ad must be up after 2.1. The
    // callback has already run by then, so the close must not run it again.
    m_settings->ShowInterAfterStartLevelDelay = 2.0f;
    int done = 0;
    m_ads->ShowAdsByNextButton("between_levels", [&] { ++done; });
    EXPECT_EQ(done, 1);
    test::StepSeconds(m_world, 1.9);
    EXPECT_EQ(m_provider->Count("ShowRewardAd:between_levels"), 0);
    test::StepSeconds(m_world, 0.2);
    EXPECT_EQ(m_provider->Count("ShowRewardAd:between_levels"), 1);
    m_provider->ClosedReward(false);
    EXPECT_EQ(done, 1);
}

TEST_F(AdsManagerTest, AfterTheRateMeDialogNoInterstitialShowsButRewardedAdsDo) {
    m_ads->AfterRateUsDialog = true;
    EXPECT_FALSE(m_ads->IsCanShowInterstitialAds());
    int done = 0, earned = 0;
    // The interstitial is held back, yet its caller is answered at once, so a game waiting on the
    // callback does not hang.
    m_ads->ShowInterstitialAd("game_over_counter_end", [&] { ++done; }, false);
    EXPECT_EQ(done, 1);
    m_ads->ShowRewardAd("main_menu", [&] { ++earned; }, nullptr);
    m_provider->ClosedReward(true);
    EXPECT_EQ(earned, 1);
}

TEST_F(AdsManagerTest, AnInterstitialLoadFailureReloadsWhatIsMissingAfterFiveSeconds) {
    m_provider->interReady = false;
    m_provider->InterstitialLoadFailed();
    test::StepSeconds(m_world, 4.9);
    EXPECT_EQ(m_provider->Count("TryToLoadInterstitial"), 0);
    // The second failure comes 4.9 seconds after the first. Had the first wait gone on, its reload
    // would fall inside the next step; instead it comes 5 seconds after the second failure.
    m_provider->InterstitialLoadFailed();  // again during the cool-down: it starts over
    test::StepSeconds(m_world, 4.9);
    EXPECT_EQ(m_provider->Count("TryToLoadInterstitial"), 0);
    test::StepSeconds(m_world, 0.2);
    // Two failures lead to one reload, because the new wait replaces the old one instead of
    // running beside it.
    EXPECT_EQ(m_provider->Count("TryToLoadInterstitial"), 1);
    EXPECT_EQ(m_provider->Count("TryToLoadReward"), 0) << "the rewarded ad is ready";
}

TEST_F(AdsManagerTest, BannerHeightFollowsTheDensityAndTheScreenDiagonal) {
    struct Case {
        int w, h;
        float dpi;
        bool tablet;
        float height;
    };
    // Height is 50 units on a phone and 90 on a tablet, times dpi / 160: 50 * 480 / 160 = 150, 50
    // * 440 / 160 = 137.5 and 90 * 320 / 160 = 180.
    const Case cases[] = {
        {1080, 1920, 480, false, 150},  // a phone at 480 dpi
        {1080, 2340, 440, false, 137.5f},  // about 5.86 inches
        {1600, 2560, 320, true, 180},   // about 9.4 inches
        {1080, 1920, 0, true, 90},      // no density: an endless diagonal, counted at 160 dpi
    };
    for (const Case& c : cases) {
        // No frame is stepped after these changes, so both answers have to be worked out from the
        // facts at the time of the call.
        Application::Facts().screenWidth = c.w;
        Application::Facts().screenHeight = c.h;
        Application::Facts().dpi = c.dpi;
        EXPECT_EQ(m_ads->IsTablet(), c.tablet) << c.w << "x" << c.h << "@" << c.dpi;
        EXPECT_FLOAT_EQ(m_ads->BannerHeight(), c.height) << c.w << "x" << c.h << "@" << c.dpi;
    }
}

TEST_F(AdsManagerTest, TheBannerFollowsTheGameStatesAndMakesRoomForAMediumRectangle) {
    // The provider is ready but no banner has loaded, so the manager has to remember that one is
    // wanted and show it when the load is reported.
    m_provider->Initialized();
    EXPECT_FALSE(m_ads->BannerIsShown());
    std::vector<bool> heard;
    m_ads->OnBannerShownEvent.Add([&](bool shown) { heard.push_back(shown); });
    m_provider->BannerLoaded();  // the wait for the first banner ends
    EXPECT_TRUE(m_ads->BannerIsShown());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    m_provider->BannerLoaded();
    EXPECT_EQ(m_provider->Count("ShowBanner"), 1) << "the wait was one subscription";

    m_provider->mrecReady = true;
    m_ads->ShowMRec();
    EXPECT_FALSE(m_ads->BannerIsShown());
    m_ads->HideMRec();
    EXPECT_TRUE(m_ads->BannerIsShown());
    // The rectangle brings back the banner it displaced. Here the banner was taken down first, so
    // there is nothing to restore.
    m_ads->HideBanner();
    m_ads->ShowMRec();
    m_ads->HideMRec();
    EXPECT_FALSE(m_ads->BannerIsShown()) << "no banner was up: none comes back";

    using S = GameManager::eGameState;
    // The banner is already down at this point, so the loop shows that none of these states brings
    // it up. LevelLoaded then does, even after the explicit HideBanner above.
    for (S s : {S::LevelComplete, S::GameOver, S::LevelLeaderboard}) {
        m_gm->SetState(s);
        EXPECT_FALSE(m_ads->BannerIsShown()) << GameManager::StateName(s);
    }
    m_gm->SetState(S::LevelLoaded);
    EXPECT_TRUE(m_ads->BannerIsShown());
}

TEST_F(AdsManagerTest, MediumRectanglesFollowTheirStoredSwitches) {
    SetLevel(4);
    struct Case {
        int mrec, minLevel;
        bool noAds, allowed;
    };
    // The stored level current here is 4. A minimum of 4 lets the rectangle show, so the limit is
    // inclusive, while 20 does not; a switch of 0 or a no-ads build blocks it whatever the level.
    for (Case c : {Case{1, 0, false, true}, Case{0, 0, false, false}, Case{1, 4, false, true}, Case{1, 20, false, false},
                   Case{1, 0, true, false}}) {
        Preferences::SetInt("KEY_MREC", c.mrec);
        Preferences::SetInt("KEY_MREC_LVL", c.minLevel);
        // The no-ads switch is set in the settings here, whereas the full-screen cases set the
        // manager's own field.
        m_settings->IsNoAdsBuild = c.noAds;
        EXPECT_EQ(m_ads->CanShowMRec(), c.allowed) << c.mrec << " " << c.minLevel << " " << c.noAds;
    }
}

class AdsManagerAppOpenTest : public AdsManagerTest {
protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        m_ao = m_ads->GetGameObject()->AddComponent<FakeAppOpen>();
        m_ads->UseAppOpenProvider(m_ao);
        // Level 0 and session 1 clear the level and session conditions, leaving each test to deal
        // with the rule it is about.
        Preferences::SetInt("KEY_APPOPEN_LVL", 0);
        Preferences::SetInt("play_session", 1);
    }
    FakeAppOpen* m_ao = nullptr;
};

TEST_F(AdsManagerAppOpenTest, AppOpenAdsKeepASixtySecondSpacingAndFreezeGameTimeWhileUp) {
    m_ads->ShowAppOpen();
    EXPECT_EQ(m_ao->shows, 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    // The fake does not close by itself, so the flag is cleared and the event raised by hand. That
    // event is what makes the manager start game time again.
    m_ao->IsAdsShowing = false;
    m_ao->FireOnAdsWatchedEvent();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // 40 seconds after the first ad is inside the spacing; a further 20.1 makes 60.1 and the next
    // ad may show.
    test::StepSeconds(m_world, 40);
    LogCapture cap;
    m_ads->ShowAppOpen();
    EXPECT_EQ(m_ao->shows, 1);
    EXPECT_TRUE(cap.Contains("ADS Manager: AppOpen In Timeout!"));
    test::StepSeconds(m_world, 20.1);
    m_ads->ShowAppOpen();
    EXPECT_EQ(m_ao->shows, 2);
}

TEST_F(AdsManagerAppOpenTest, AppOpenRulesByLevelDayAndSession) {
    struct Case {
        int minLevel, level, minDay, day, session;
        bool can;
    };
    // Both minimums are inclusive: level 20 passes a minimum of 20 and day 3 a minimum of 3.
    // Session 0 is refused on day 0 but accepted on day 3.
    const Case cases[] = {
        {0, 0, 0, 0, 1, true},  {20, 19, 0, 0, 1, false}, {20, 20, 0, 0, 1, true},
        {0, 0, 3, 2, 1, false}, {0, 0, 3, 3, 0, true},    {0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Preferences::SetInt("KEY_APPOPEN_LVL", c.minLevel);
        Preferences::SetInt("KEY_APPOPEN_DAY", c.minDay);
        Preferences::SetInt("playDayCount", c.day);
        Preferences::SetInt("play_session", c.session);
        SetLevel(c.level);
        EXPECT_EQ(m_ads->CanShowAppOpen(), c.can) << c.minLevel << " " << c.level << " " << c.minDay << " " << c.day;
    }
    Preferences::SetInt("KEY_APPOPEN", 0);
    EXPECT_FALSE(m_ads->IsAppOpenEnabled());
}

TEST_F(AdsManagerAppOpenTest, AReturnAfterFifteenSecondsIsANewSessionWithAnAppOpenAdAfterFourteenItIsNot) {
    LogCapture cap;
    m_world.Pause(14);
    EXPECT_EQ(cap.Count("ABTEstManager: UpdateConfig no callback"), 1);
    EXPECT_EQ(Preferences::GetInt("play_session"), 1);
    EXPECT_EQ(m_ao->shows, 0);
    m_world.Pause(15);
    // The 14-second return refreshed the configuration once. The 15-second one adds two, the
    // second going with the new session, and exactly 15 seconds already counts as new.
    EXPECT_EQ(cap.Count("ABTEstManager: UpdateConfig no callback"), 3) << "refreshed twice more";
    EXPECT_EQ(Preferences::GetInt("play_session"), 2);
    EXPECT_EQ(m_ao->shows, 1);
}

TEST_F(AdsManagerAppOpenTest, AForceClosedAppOpenAdGivesGameTimeBack) {
    m_ads->ShowAppOpen();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    // Game time stands still at scale 0, so the second ad below can show only because the
    // 60-second spacing is measured in real time.
    test::StepSeconds(m_world, 61);  // real time moves on while the game is frozen
    m_world.Pause(30);  // the player leaves with the ad up and comes back
    EXPECT_EQ(m_ao->forceCloses, 1);
    EXPECT_EQ(m_ao->shows, 2) << "a new app-open ad for the new session";
    m_ao->IsAdsShowing = false;
    m_ao->FireOnAdsWatchedEvent();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The first one closed by force: with no new ad due, the game is not left frozen either.
    m_ads->ShowAppOpen();  // in its spacing: nothing
    // Puts an ad up by hand, because the spacing refuses a real one. The fake's force close raises
    // no event, so the manager itself has to set the time scale back to 1.
    Time::SetTimeScale(0.0f);
    m_ao->IsAdsShowing = true;
    m_ao->FireOnAdsDisplayedEvent(true);
    m_world.Pause(30);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "force-closed, and the next ad is in its spacing";
}

TEST_F(AdsManagerAppOpenTest, FullScreenAdsAndTheStorePageExcuseTheirReturns) {
    Preferences::SetInt("play_session", 5);
    // A rewarded ad that pauses the game and closes before the resume: the count excuses the resume.
    m_ads->ShowRewardAd("main_menu", nullptr, nullptr);
    m_provider->Displayed(false, true);
    m_world.Pause(0);  // keeps the pause open below
    // The pause and the resume are sent separately so that the ad can close between them, which a
    // single call to Pause leaves no room for.
    m_ads->OnApplicationPause(true);
    m_provider->ClosedReward(true);
    m_ads->OnApplicationPause(false);
    EXPECT_EQ(Preferences::GetInt("play_session"), 5);
    // One that closes after the resume: the flag excuses it.
    m_ads->ShowRewardAd("main_menu", nullptr, nullptr);
    m_provider->Displayed(false, true);
    // 20 seconds away is past the 15-second limit and would start session 6 if the ad were not
    // still up at the resume.
    m_world.Pause(20);
    m_provider->ClosedReward(false);
    EXPECT_EQ(Preferences::GetInt("play_session"), 5);
    // The store page: the next return is ignored even minutes later, the one after that is not.
    m_ads->IgnoreForegroundTransitions(1);
    m_world.Pause(300);
    EXPECT_EQ(Preferences::GetInt("play_session"), 5);
    m_world.Pause(300);
    EXPECT_EQ(Preferences::GetInt("play_session"), 6);
}

}  // namespace
}  // namespace tp
