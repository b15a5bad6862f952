// The game manager: the version check of the player's progress, its states, the ads query and the
// bounded start waits before the first level load.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdsProvider.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
// Stands for one finished level load: the fixture's settings carry no chapter list, so the load
// ends in this line. Counting it tells a test how often and in which frame a load was reached.
const char* kLoadLine = "GAME MANAGER: Load Level: no chapter list, staying in the boot scene";

// An app-open provider with no SDK behind it. Initialize does nothing, so IsInitialized keeps
// whatever the constructor or a test assigned, and ShowAds counts the call and reports the ad as
// displayed before it returns.
class FakeAppOpen : public AppOpenAdsProvider {
public:
    bool valid = true;
    int shows = 0;
    FakeAppOpen() { IsInitialized = true; }
    bool IsValidKeysAndSDK() override { return valid; }
    void Initialize() override {}
    void ShowAds() override {
        ++shows;
        FireOnAdsDisplayedEvent(true);
    }
};

// Gives each test its own settings asset, empty preferences and a temporary persistent directory.
// Application facts, preferences and the settings instance are process-wide, so TearDown must put
// them back or a later test would start from this one's values.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before a test can alter the version or the development flag; TearDown writes this
        // copy back.
        m_facts = Application::Facts();
        Resources::SetDataDir(test::GameDataDir());
        Resources::SetPersistentDir(m_dir.Path());
        Preferences::DeleteAll();
        auto gs = std::make_shared<GameSettings>();
        // The bound that the start-wait test measures against.
        gs->Loader.StartWaitTimeout = 0.5f;
        // Level 1 lies below this limit and level 2 reaches it, which the ads query test relies
        // on.
        gs->AD_INTER_LEVEL = 2;
        // Borrowed pointer: the settings cache owns the asset, so this is usable only until
        // TearDown clears the cache. Tests change settings through it before they create a
        // manager.
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
    }
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
        Application::Facts() = m_facts;
    }
    GameManager* MakeManager(World& w) { return w.CreateObject("GameManager")->AddComponent<GameManager>(); }
    /// An ads manager with an app-open provider that may show now.
    FakeAppOpen* MakeAdsWithAppOpen(World& w) {
        GameObject* go = w.CreateObject("AdsManager");
        auto* ads = go->AddComponent<AdsManager>();
        FakeAppOpen* raw = go->AddComponent<FakeAppOpen>();
        ads->UseAppOpenProvider(raw);
        // SetUp has emptied the preferences, so both values must be written here, ahead of the
        // manager's start.
        Preferences::SetInt("KEY_APPOPEN_LVL", 0);
        Preferences::SetInt("play_session", 1);
        return raw;
    }

    LogCapture m_quiet;  // keeps the expected lines off the test output
    test::TempDir m_dir;
    PlatformFacts m_facts;
    GameSettings* m_settings = nullptr;
};

// The check runs while the component is being created, as no frame is stepped before the
// expectations. In the "update" row, stored 1.0.0 meets application 1.1.0: the user counts as new,
// the A/B group key goes and 1.1.0 is stored, while level 3 and money 40 survive.
TEST_F(GameManagerTest, ProgressIsResetOnceForEveryNewApplicationVersion) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: none stored
        const char* app;
        bool development;
        bool reset;
    };
    const Case cases[] = {
        {"first launch", nullptr, "1.0.0", false, true},
        {"same version", "1.0.0", "1.0.0", false, false},
        {"update", "1.0.0", "1.1.0", false, true},
        {"development build of the same version", "1.0.0", "1.0.0", true, false},
        {"development build after an update", "1.0.0", "1.2.0", true, true},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        // Without a stored version the key stays absent, which is the first-launch case.
        if (c.stored) Preferences::SetString("user_version", c.stored);
        Preferences::SetInt("user_newb", 1);
        Preferences::SetString("ab_test_group", "Group2");
        Preferences::SetInt("user_level", 3);
        Preferences::SetString("user_money", "40");
        // Both facts must be in place before MakeManager, because creation already compares the
        // versions.
        Application::Facts().version = c.app;
        Application::Facts().developmentBuild = c.development;
        World w;
        GameManager* gm = MakeManager(w);
        EXPECT_EQ(gm->UserProgress().NewestUser(), c.reset) << c.name;
        EXPECT_EQ(Preferences::HasKey("ab_test_group"), !c.reset) << c.name;
        EXPECT_EQ(Preferences::GetString("user_version"), c.app) << c.name << ": the plain version, never with 'd'";
        EXPECT_EQ(gm->UserProgress().LevelCurrent(), 3) << c.name;
        EXPECT_EQ(gm->UserProgress().Money(), 40) << c.name;
    }
}

// Each pass builds a new World over the same preferences, which is what a relaunch looks like to
// the manager. Storing the marked version instead of "2.0.0" would make every later comparison
// fail and reset again.
TEST_F(GameManagerTest, ADevelopmentBuildDoesNotResetOnEveryLaunch) {
    Application::Facts().version = "2.0.0";
    Application::Facts().developmentBuild = true;
    for (int launch = 0; launch < 3; ++launch) {
        World w;
        GameManager* gm = MakeManager(w);
        EXPECT_EQ(gm->Version(), "ver.2.0.0.1d") << "the shown version carries the development mark";
        EXPECT_EQ(gm->UserProgress().NewestUser(), launch == 0) << launch;
        // After this call the next launch is expected to read NewestUser() as false, so a repeated
        // reset in launch 1 or 2 would show up as true.
        gm->UserProgress().SetNewestUser(true);
    }
    EXPECT_EQ(Preferences::GetString("user_version"), "2.0.0");
    Application::Facts().developmentBuild = false;
    World w;
    EXPECT_EQ(MakeManager(w)->Version(), "ver.2.0.0.1");
}

TEST_F(GameManagerTest, EntersDataLoadingAtCreationAndDataLoadedOnItsFirstFrame) {
    World w;
    GameManager* gm = MakeManager(w);
    EXPECT_EQ(gm->State(), State::DataLoading);
    EXPECT_EQ(gm->FlappyState(), nullptr);
    std::vector<State> seen;
    // Subscribed after creation, so the DataLoading entry is not in the list; the first value seen
    // comes from the step below.
    gm->OnGameStateChangedEvent.Add([&](State s) { seen.push_back(s); });
    w.Step(0.016);
    EXPECT_EQ(gm->State(), State::DataLoaded);
    ASSERT_NE(gm->FlappyState(), nullptr);
    EXPECT_EQ(gm->FlappyState()->TimeToSpawn, 3.0f);
    gm->SetState(State::DataLoaded);  // the same state is announced again
    EXPECT_EQ(seen, (std::vector<State>{State::DataLoaded, State::DataLoaded}));
    EXPECT_EQ(Time::TargetFrameRate(), 60);
}

TEST_F(GameManagerTest, SetsUpProgressForTheChapterListAndOpensAllLevelsInACreatorsBuild) {
    auto chapters = std::make_shared<ChapterListSettings>();
    ChapterListSettings::Chapter chapter;
    // Three levels take indices 0 to 2, so the flappy level gets index 3. The creators' build
    // opens the three and leaves index 3 locked.
    chapter.Levels.resize(3);
    chapters->Chapters = {chapter};
    m_settings->Chapters = chapters;
    m_settings->IsCreatorsBuild = true;
    World w;
    GameManager* gm = MakeManager(w);
    EXPECT_EQ(UserProgress::FLAPPY_LEVEL, 3);
    using LS = UserProgress::eLevelState;
    EXPECT_EQ(gm->UserProgress().LevelStateList(), (std::vector<LS>{LS::Passed, LS::Passed, LS::Passed, LS::Locked}));
}

// The query has a side effect: a refusal caused by RestartLevelWithNoAds also clears the flag, so
// asking twice gives false and then true at the same level.
TEST_F(GameManagerTest, ARestartWithoutAdsRefusesTheNextAdOnce) {
    World w;
    GameManager* gm = MakeManager(w);
    gm->UserProgress().SetLevelCurrent(1);
    {
        LogCapture cap;
        EXPECT_FALSE(gm->IsCanShowAds());
        EXPECT_TRUE(cap.Contains("GAME MANAGER: ADS: Can't show by Level! current:1"));
    }
    gm->UserProgress().SetLevelCurrent(2);
    EXPECT_TRUE(gm->IsCanShowAds());
    gm->RestartLevelWithNoAds = true;
    LogCapture cap;
    EXPECT_FALSE(gm->IsCanShowAds());
    EXPECT_TRUE(cap.Contains("GAME MANAGER: ADS: Can't show by restart level!"));
    EXPECT_TRUE(gm->IsCanShowAds());
}

// The line is counted straight after StartGame with no frame stepped, so the load has to happen
// inside the call and not in a later frame.
TEST_F(GameManagerTest, WithoutAppOpenAdsOrALoadingBannerTheFirstLevelLoadsAtOnce) {
    World w;
    w.CreateObject("AdsManager")->AddComponent<AdsManager>();
    GameManager* gm = MakeManager(w);
    w.Step(0.016);
    LogCapture cap;
    gm->StartGame();
    EXPECT_EQ(cap.Count(kLoadLine), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "ADS Manager: AppOpenDisabled!"));
}

TEST_F(GameManagerTest, StartGameRunsOnceEvenWhenCalledTwice) {
    World w;
    GameManager* gm = MakeManager(w);
    LogCapture cap;
    gm->StartGame();
    gm->StartGame();
    // The extra frames give a load that was merely postponed by the second call time to appear.
    test::StepFrames(w, 5);
    EXPECT_EQ(cap.Count(kLoadLine), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "StartGame called again"));
}

// The provider is initialised and its ad is ready, so there is nothing to wait for: the load and
// the single show both happen within StartGame.
TEST_F(GameManagerTest, AnAppOpenAdReadyAtStartLoadsTheLevelAtOnceAndThenAsksForTheAd) {
    World w;
    FakeAppOpen* provider = MakeAdsWithAppOpen(w);
    provider->IsAdsReady = true;
    GameManager* gm = MakeManager(w);
    LogCapture cap;
    gm->StartGame();
    EXPECT_EQ(cap.Count(kLoadLine), 1);
    EXPECT_TRUE(cap.Contains("AppOpen: IsREady "));
    EXPECT_TRUE(cap.Contains("AppOpen: Call Show "));
    EXPECT_EQ(provider->shows, 1);
}

// Two different waits share the 0.5 s bound: one for an ad that keeps loading, one for a provider
// that stays uninitialised. In neither row does the provider change, so only the time-out can let
// the level load.
TEST_F(GameManagerTest, TheStartWaitsForAdsEndOnTheFirstFrameAfterTheTimeOut) {
    struct Case {
        const char* name;
        bool initialized;
        bool loading;
    };
    const Case cases[] = {
        {"app-open ad still loading", true, true},
        {"app-open provider never initialises", false, false},
    };
    for (const Case& c : cases) {
        World w;
        FakeAppOpen* provider = MakeAdsWithAppOpen(w);
        provider->IsInitialized = c.initialized;
        provider->IsAdsLoading = c.loading;
        GameManager* gm = MakeManager(w);
        // Takes the manager past its first frame, so that the time measured from here belongs to
        // the start wait alone.
        w.Step(0.1);
        double start = Time::RealtimeSinceStartup();
        LogCapture cap;
        gm->StartGame();
        // Each wait tests once per frame: no load while no more than 0.5 s have passed.
        while (Time::RealtimeSinceStartup() - start <= 0.5 + 1e-9) {
            EXPECT_EQ(cap.Count(kLoadLine), 0) << c.name << " at " << Time::RealtimeSinceStartup() - start;
            w.Step(0.1);
        }
        EXPECT_EQ(cap.Count(kLoadLine), 1) << c.name;
        // Further frames show that an ended wait does not load the level a second time.
        test::StepFrames(w, 10);
        EXPECT_EQ(cap.Count(kLoadLine), 1) << c.name;
    }
}

TEST_F(GameManagerTest, WaitAndDoCallsBackAfterItsDuration) {
    World w;
    GameManager* gm = MakeManager(w);
    int calls = 0;
    gm->WaitAndDo(0.3f, [&] { ++calls; });
    // A null callback is accepted: this wait runs out during the first stepping below and must
    // pass without a call.
    gm->WaitAndDo(0.1f, nullptr);
    // The checks bracket the 0.3 s duration: no call by 0.25 s, exactly one by 0.35 s.
    test::StepSeconds(w, 0.25, 0.05);
    EXPECT_EQ(calls, 0);
    test::StepSeconds(w, 0.1, 0.05);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tp
