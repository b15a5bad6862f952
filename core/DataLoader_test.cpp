// The boot: the managers' creation order, the stored switches after the start sequence, the A/B
// selectors, the bounded remote-configuration wait, and two launches over the game's own data.
#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/ABTestManager.h"
#include "analytics/DevToDevInitializer.h"
#include "analytics/AnalyticsSettings.h"
#include "core/DataLoader.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Application.h"
#include "platform/Time.h"
#include "platform/services/DevToDev.h"
#include "platform/services/ServiceState.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The first level load of the run: the game data starts at its first level.
const char* kLoadLine = "GAMEMANAGER: Load Level!";

// Shared set-up for the boot tests. Settings instance, resource cache and preferences are
// process-wide, so they are cleared both before and after a test; otherwise one test's stored
// switches or changed settings would show up in the next. Game data is read from the real data
// folder, while writes to the persistent folder land in a temporary one.
class DataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        Resources::SetPersistentDir(m_dir.Path());
        Resources::ClearCache();
        // With no instance set, the next GameSettings::Instance() call yields the shipped settings
        // again.
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
    }
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        Resources::ClearCache();
        Preferences::DeleteAll();
    }
    /// The shipped settings, as a private copy the test may change.
    GameSettings* OwnSettings() {
        GameSettings::SetInstance(nullptr);
        GameSettings* shipped = GameSettings::Instance();
        EXPECT_NE(shipped, nullptr);
        // Copying GameSettings copies its shared pointers, not what they point to. Publish and
        // then Analytics are therefore cloned by hand, or a test's change would reach the cached
        // shipped asset. Other shared members still point at the shipped objects and must not be
        // changed through this copy.
        auto copy = std::make_shared<GameSettings>(*shipped);
        copy->Publish = std::make_shared<PublishSettings>(*shipped->Publish);
        copy->Publish->Analytics = std::make_shared<AnalyticsSettings>(*shipped->Publish->Analytics);
        GameSettings::SetInstance(copy);
        return copy.get();
    }
    // Returns -99 for a key that was never written, which keeps "not stored" apart from a stored
    // 0.
    static int Int(const char* key) { return Preferences::GetInt(key, -99); }

    LogCapture m_quiet;
    test::TempDir m_dir;
};

// Covers creation only: no frame is stepped between the scene load and the first checks, so what
// is seen here was done by the loader's creation code.
TEST_F(DataLoaderTest, CreatesTheNineManagersInOrderAndKeepsThemAcrossLoads) {
    World w;
    ASSERT_TRUE(w.LoadSceneNow("preloader"));
    const std::vector<std::string> order = {"AdsManager",  "GameManager",        "UIManager",
                                            "AnalyticsController", "PrefabManager", "AchievementManager",
                                            "AudioManager", "Localizator",      "SmartGenerator"};
    std::vector<std::string> roots;
    // Other root objects are passed over, so the scene may hold more than the managers. Comparing
    // whole lists then catches a missing manager, a duplicate and a wrong order alike.
    for (GameObject* go : w.RootObjects())
        if (std::find(order.begin(), order.end(), go->Name()) != order.end()) {
            roots.push_back(go->Name());
            EXPECT_TRUE(go->KeepAcrossLoads()) << go->Name();
        }
    EXPECT_EQ(roots, order);
    // Each manager ran its creation code as it was made: the interface manager found the game manager.
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->State(), GameManager::eGameState::DataLoading);
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), 1u);
    EXPECT_NE(w.Find("firebaseremote"), nullptr);
    EXPECT_EQ(Int("play_session"), 1) << "counted at creation, before the first frame";

    // A second scene load separates the kept objects from the rest: the game manager must survive
    // it, while the loader, which belongs to the boot scene, must be gone.
    w.LoadSceneNow("main");
    EXPECT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(w.Find("DataLoader"), nullptr);
}

// Without templates no manager is made, yet the session is still counted and the start sequence
// still runs to its last step, where the absent game manager is logged as an error instead of
// being called.
TEST_F(DataLoaderTest, AMissingTemplateLeavesThatManagerAbsentAndTheRestComeUp) {
    World w;
    auto* loader = w.CreateObject("Loader")->AddComponent<DataLoader>();
    (void)loader;
    // Added at run time: Awake ran at once, with no templates set.
    EXPECT_EQ(GameManager::Instance(), nullptr);
    EXPECT_EQ(Int("play_session"), 1);
    LogCapture cap;
    test::StepFrames(w, 3);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "DATA LOADER: no game manager to start the game"));
}

// Checks the end state of the start sequence for the shipped settings: the stored switches, the
// level that gets loaded, and the order of the log lines along the way.
TEST_F(DataLoaderTest, TheStartSequenceLeavesTheAdSwitchesInStepOrder) {
    World w;
    ASSERT_TRUE(w.LoadSceneNow("preloader"));
    // Begun after the scene load, so the lines searched below come from the stepped frames and not
    // from the managers' creation.
    LogCapture cap;
    test::StepFrames(w, 3);
    EXPECT_EQ(Int("KEY_APPOPEN_LVL"), 20);
    EXPECT_EQ(Int("KEY_APPOPEN"), 1);
    EXPECT_EQ(Int("KEY_MREC"), 1);
    EXPECT_EQ(Int("KEY_MREC_LVL"), 0);
    EXPECT_EQ(Int("KEY_GLUEDLEVELS"), 0);
    EXPECT_EQ(Int("KEY_TIMERFIX"), 1);
    GameManager* gm = GameManager::Instance();
    EXPECT_EQ(gm->State(), GameManager::eGameState::LevelLoaded);
    EXPECT_TRUE(gm->IsGameStarted());
    EXPECT_EQ(cap.Count(kLoadLine), 1);
    // The first level of the chapter list, straight away: no title screen.
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    auto descs = Resources::Load<LevelDescListSettings>("leveldesclistsettings");
    ASSERT_TRUE(chapters && descs && chapters->GetLevel(0));
    // The expected scene is worked out from the data: the name of level 0 in the chapter list
    // leads to its description, and the first stage of that gives the scene. A change of the first
    // level in the data therefore needs no change here.
    const LevelDescription* first = descs->GetLevel(chapters->GetLevel(0)->Name);
    ASSERT_TRUE(first);
    EXPECT_EQ(w.ActiveScene().name, first->Stages.front().SceneName);
    // The plain lines come in the order of the steps.
    auto at = [&](const char* text) {
        for (size_t i = 0; i < cap.Lines().size(); ++i)
            if (cap.Lines()[i].text.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    EXPECT_LT(at("UIMANAGER: State Changed: DataLoaded"), at("ABTEST: Init with control"));
    EXPECT_LT(at("ABTEST: Init with control"), at("DATA LOADER: Wait Inits Complete! Load Main Scene!"));
    EXPECT_LT(at("DATA LOADER: Wait Inits Complete! Load Main Scene!"), at(kLoadLine));
}

// Shows which write wins. The group's row turns KEY_APPOPEN from its default 1 into 0 and
// KEY_MREC_LVL from 0 into 5, but KEY_GLUEDLEVELS and KEY_TIMERFIX are written after the group is
// applied, so their rows "1" and "0" end up as 0 and 1. KEY_APPOPEN_LVL and KEY_MREC have no row
// and keep 20 and 1.
TEST_F(DataLoaderTest, AGroupsRowsOverrideTheDefaultsButNotTheSwitchesWrittenAfterThem) {
    GameSettings* gs = OwnSettings();
    auto config = std::make_shared<DevToDevPredefinedConfig>();
    DevToDevGroupConfig control;
    // The values cover the ways a row can be stored: " 5 " is read as the integer 5 despite its
    // blanks, while "hi" and "1.5" are not integers and are kept as strings.
    control.groupConfig = std::vector<DevToDevGroupConfig::ConfigRow>{
        {"KEY_APPOPEN", "0"}, {"KEY_MREC_LVL", " 5 "}, {"KEY_GLUEDLEVELS", "1"}, {"KEY_TIMERFIX", "0"},
        {"greeting", "hi"}, {"ratio", "1.5"}};
    config->remoteConfig = {control};
    // Must be in place before the boot scene loads, since the start sequence takes the group's
    // rows from these settings.
    gs->Publish->RemoteConfig = config;
    World w;
    ASSERT_TRUE(w.LoadSceneNow("preloader"));
    test::StepFrames(w, 2);
    EXPECT_EQ(Int("KEY_APPOPEN"), 0);
    EXPECT_EQ(Int("KEY_MREC_LVL"), 5);
    EXPECT_EQ(Int("KEY_APPOPEN_LVL"), 20);
    EXPECT_EQ(Int("KEY_MREC"), 1);
    EXPECT_EQ(Int("KEY_GLUEDLEVELS"), 0);
    EXPECT_EQ(Int("KEY_TIMERFIX"), 1);
    EXPECT_EQ(Preferences::GetString("greeting"), "hi");
    EXPECT_EQ(Preferences::GetString("ratio"), "1.5");
}

// Calls the static selectors directly, with no world or scene, and reads back what each group
// stored.
TEST_F(DataLoaderTest, TheSelectorsWriteTheirGroupsKeys) {
    struct Case {
        void (*selector)(const std::string&);
        const char* group;
        std::vector<std::pair<const char*, int>> keys;  // -99: not written
    };
    // Group names are matched with their case: "am" gives the result of an unknown group, both
    // switches 0, where "AM" turns both on. For the app-open selector, "A" and "B" differ only in
    // the level, 20 against 11, and "0" writes no level.
    const Case cases[] = {
        {&DataLoader::MrecABSelector, "A", {{"KEY_APPOPEN_LVL", 20}, {"KEY_APPOPEN", 1}, {"KEY_MREC", 0}, {"KEY_MREC_LVL", -99}}},
        {&DataLoader::MrecABSelector, "M", {{"KEY_APPOPEN_LVL", 20}, {"KEY_APPOPEN", 0}, {"KEY_MREC", 1}, {"KEY_MREC_LVL", -99}}},
        {&DataLoader::MrecABSelector, "AM", {{"KEY_APPOPEN_LVL", 20}, {"KEY_APPOPEN", 1}, {"KEY_MREC", 1}, {"KEY_MREC_LVL", 0}}},
        {&DataLoader::MrecABSelector, "control", {{"KEY_APPOPEN_LVL", 20}, {"KEY_APPOPEN", 0}, {"KEY_MREC", 0}}},
        {&DataLoader::MrecABSelector, "am", {{"KEY_APPOPEN", 0}, {"KEY_MREC", 0}}},
        {&DataLoader::AppOpenABSelector, "0", {{"KEY_APPOPEN", 0}, {"KEY_APPOPEN_LVL", -99}}},
        {&DataLoader::AppOpenABSelector, "A", {{"KEY_APPOPEN", 1}, {"KEY_APPOPEN_LVL", 20}}},
        {&DataLoader::AppOpenABSelector, "B", {{"KEY_APPOPEN", 1}, {"KEY_APPOPEN_LVL", 11}}},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that a key left by an earlier group cannot pass for one written
        // by this group, and -99 really means unwritten.
        Preferences::DeleteAll();
        c.selector(c.group);
        for (auto [key, value] : c.keys) EXPECT_EQ(Int(key), value) << c.group << " " << key;
    }
}

// Boots once per publisher and group and checks that the selector acts only for its own publisher
// and only on group "A", then that it stays subscribed to later group announcements.
TEST_F(DataLoaderTest, TheKandelSelectorSwitchesMoneyCountingAndTheLeaderboardForTheRun) {
    struct Case {
        const char* publisher;
        const char* forcedGroup;
        bool expected;
    };
    GameSettings::SetInstance(nullptr);
    // Read before a private copy is installed, as the reference for the last check of the test.
    const bool shippedLeaderboard = GameSettings::Instance()->Leaderboard;
    // With both on in the build, only KANDEL's group A can turn them off.
    const Case cases[] = {
        {"KANDEL", "A", false},
        {"KANDEL", "B", true},
        {"KANDEL", "", true},
        {"TEV", "A", true},
        {"VELK", "A", true},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        GameSettings* gs = OwnSettings();
        // Both start as true, so a false afterwards can only come from the selector, whatever the
        // shipped values are.
        gs->MoneyCounting = gs->Leaderboard = true;
        gs->PublishID = c.publisher;
        // An empty entry stores no key at all, so that row covers a launch without a forced group.
        if (*c.forcedGroup) Preferences::SetString("force_leader_ab", c.forcedGroup);
        World w;
        ASSERT_TRUE(w.LoadSceneNow("preloader"));
        test::StepFrames(w, 2);
        EXPECT_EQ(gs->MoneyCounting, c.expected) << c.publisher << " " << c.forcedGroup;
        EXPECT_EQ(gs->Leaderboard, c.expected) << c.publisher << " " << c.forcedGroup;
        // Every later announcement of a group runs the selector again.
        if (std::string(c.publisher) == "KANDEL") {
            // Announces the opposite group to the one the launch ended with. After a forced "A"
            // the leaderboard is off, so "B" is sent and it must come back on; in the other rows
            // "A" is sent and it must go off.
            ABTestManager::Instance()->OnSelectGroup.Invoke(c.expected ? "A" : "B");
            EXPECT_EQ(gs->Leaderboard, !c.expected);
        }
    }
    // Nothing of it is stored: the asset reads as shipped again.
    GameSettings::SetInstance(nullptr);
    // Dropping the cache as well makes the settings load from the data again, so the comparison is
    // with the asset and not with an object still in memory.
    Resources::ClearCache();
    EXPECT_EQ(GameSettings::Instance()->Leaderboard, shippedLeaderboard);
}

// Runs the same 150 frames for four ways the remote configuration can behave, and measures when
// the game starts. Frames are 0.02 s long, so the limit of 0.05 s allows two frames, and the
// time-out row has its 1 s plus five frames.
TEST_F(DataLoaderTest, TheRemoteConfigWaitStartsTheGameOnceAndNeverWaitsLongerThanTheTimeOut) {
    struct Case {
        const char* name;
        bool remoteConfig;
        bool initializer;
        int answerAtFrame;  // -1: DevToDev never answers
        double startsBy;    // seconds of play at which StartGame has run
    };
    const Case cases[] = {
        {"switched off: one frame", false, true, -1, 0.05},
        {"no DevToDev service: no wait", true, false, -1, 0.05},
        {"answers on frame 10", true, true, 10, 0.25},
        {"never answers: the time-out", true, true, -1, 1.0 + 0.1},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        GameSettings* gs = OwnSettings();
        // Shortened to 1 s so that the time-out falls well inside the 3 s that 150 frames cover.
        // The game manager's own waits for ads use the same setting.
        gs->Loader.StartWaitTimeout = 1.0f;
        AnalyticsSettings* as = gs->Publish->Analytics.get();
        as->enableDevToDev = true;
        as->DevToDev_App_ID_Android = "test-key";
        as->enableDevToDevRemoteConfig = c.remoteConfig;
        // Without its template the DevToDev initializer is never created, so there is nothing to
        // wait for even though the remote configuration is switched on.
        if (!c.initializer) as->devToDevTemplate.reset();
        World w;
        // Set before the scene load, because the analytics services start while the loader is
        // being created and an answer could otherwise arrive before the frames are counted.
        sdk::DTDAnalytics::HoldRemoteConfigForTesting(true);
        ASSERT_TRUE(w.LoadSceneNow("preloader"));
        EXPECT_EQ(DevToDevInitializer::Instance() != nullptr, c.initializer) << c.name;
        GameManager* gm = GameManager::Instance();
        LogCapture cap;
        // Stays -1 if the game never starts, which the check for a value of at least 0 turns into
        // a failure.
        double started = -1;
        for (int frame = 0; frame < 150; ++frame) {
            // Ten frames have passed when frame 10 is reached, that is 0.20 s. A start later than
            // 0.15 s and no later than 0.25 s shows that the loader did wait, and went on soon
            // after the answer. Rows with -1 never match a frame number.
            if (frame == c.answerAtFrame) {
                // The answer has been read off the main thread; let it through now.
                sdk::ServiceWorkers::WaitAll();
                Application::RunMainThreadQueue();
                sdk::DTDAnalytics::HoldRemoteConfigForTesting(false);
            }
            w.Step(0.02);
            // Only the first frame on which the game counts as started is recorded; later frames
            // leave the time alone.
            if (started < 0 && gm->IsGameStarted()) started = Time::RealtimeSinceStartup();
        }
        EXPECT_GE(started, 0) << c.name;
        EXPECT_LE(started, c.startsBy) << c.name;
        if (c.answerAtFrame > 0) { EXPECT_GT(started, 0.15) << c.name << ": waited for the configuration"; }
        EXPECT_EQ(cap.Count(kLoadLine), 1) << c.name;
        // The warning belongs to one combination only: configuration on, service present, no
        // answer. The other rows must start without it.
        bool timedOut = c.remoteConfig && c.initializer && c.answerAtFrame < 0;
        EXPECT_EQ(cap.Contains(LogLevel::Warning, "DATA LOADER: remote config timed out"), timedOut) << c.name;
    }
}

/// One launch of the game over its own data, as the executable runs it.
std::vector<LogLine> Launch(const std::string& saveDir, int frames) {
    // Opens the preferences in the save folder, so what one launch stores is there for the next
    // one given the same folder.
    Preferences::Open(saveDir);
    Resources::SetPersistentDir(saveDir);
    Layers::LoadProjectFile(Resources::DataFile("project.json"));  // as the executable does
    // Settings and cached assets are dropped to imitate a new process; otherwise the second launch
    // would reuse objects loaded by the first.
    GameSettings::SetInstance(nullptr);
    Resources::ClearCache();
    LogCapture cap;
    {
        // The inner scope destroys the world before the preferences are closed, so shutdown code
        // still finds them open, and the lines it logs are still captured.
        World w;
        EXPECT_TRUE(w.LoadSceneNow("preloader"));
        test::StepFrames(w, frames);
    }
    Preferences::Close();
    return cap.Lines();
}

// Compares whole lines, so a line with extra text before or after does not count as found.
bool Has(const std::vector<LogLine>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.text == text) return true;
    return false;
}

// Launches the game twice on one save folder. The first launch finds no stored version, resets the
// progress and stores "1.0.0"; the second finds that same version and must leave the progress
// alone.
TEST_F(DataLoaderTest, TwoLaunchesOverTheGameDataCountTwoSessionsAndResetProgressOnce) {
    test::TempDir save;
    // Online: the remote configuration answers (without an answer the rate-us switch logs an error).
    save.Write("remote_config.json", R"({"firebase": {"rateus_dialog_enabled": true, "rtm": {"data": [{"platform": "android", "versions": []}]}}})");
    auto first = Launch(save.Path(), 120);
    auto second = Launch(save.Path(), 120);

    // Opened again for the checks because each launch closes the preferences at its end.
    Preferences::Open(save.Path());
    EXPECT_EQ(Preferences::GetInt("play_session", 0), 2);
    EXPECT_EQ(Preferences::GetInt("KEY_TIMERFIX", 0), 1);
    EXPECT_EQ(Preferences::GetString("user_version"), "1.0.0");
    Preferences::Close();

    for (const char* line : {"GAME MANAGER: Awake!", "INVENTORY Initialized: True", "UIMANAGER: State Changed: DataLoaded",
                             "ABTEST: Init with control", "DATA LOADER: Wait Inits Complete! Load Main Scene!", kLoadLine}) {
        EXPECT_TRUE(Has(first, line)) << line;
        EXPECT_TRUE(Has(second, line)) << line;
    }
    EXPECT_TRUE(Has(first, "GAME MANAGER: application version 1.0.0 (stored: ''): progress reset"));
    // Searches for part of the text instead of the whole line, so a reset is caught whatever
    // versions the message names.
    for (const auto& l : second) EXPECT_EQ(l.text.find("progress reset"), std::string::npos) << l.text;
    for (const auto& l : second) EXPECT_NE(l.level, LogLevel::Error) << l.text;
}

}  // namespace
}  // namespace tp
