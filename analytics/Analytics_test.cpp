// The analytics bus queues and flushes; the A/B manager chooses the group and writes its rows.
#include <gtest/gtest.h>

#include "analytics/ABTestManager.h"
#include "analytics/ABTesting.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Gives each test empty preferences and a fresh settings object whose Publish part has no remote
// configuration until SetGroups supplies one.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        auto gs = std::make_shared<GameSettings>();
        gs->Publish = std::make_shared<PublishSettings>();
        // A borrowed pointer: gs ends with SetUp, so the object lives on through the instance set
        // on the next line, and m_settings must not be used after TearDown clears it.
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
    }
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
    }
    // Replaces the whole configuration. The tests call it before Init, which picks the group's
    // rows from it.
    void SetGroups(std::vector<DevToDevGroupConfig> groups) {
        auto c = std::make_shared<DevToDevPredefinedConfig>();
        c->remoteConfig = std::move(groups);
        m_settings->Publish->RemoteConfig = c;
    }
    static DevToDevGroupConfig Group(const char* name, std::vector<DevToDevGroupConfig::ConfigRow> rows) {
        DevToDevGroupConfig g;
        g.groupName = name;
        g.groupConfig = std::move(rows);
        return g;
    }
    LogCapture m_quiet;
    test::TempDir m_dir;
    GameSettings* m_settings = nullptr;
};

// Checks both halves of the queue: the four sends only fill PendingEvents, in call order, and one
// world step logs and empties them.
TEST_F(AnalyticsTest, SendsOnlyQueueAndTheNextFrameFlushes) {
    World w;
    auto* ac = w.CreateObject("Analytics")->AddComponent<AnalyticsController>();
    auto* gm = w.CreateObject("GameManager")->AddComponent<GameManager>();
    // Level 3 gives the expected progress values below: 7 for true and 6 for false, which fits
    // twice the level, plus one for true.
    gm->UserProgress().SetLevelCurrent(3);
    // Opened after the objects are set up, so the check for no lines covers the sends alone.
    LogCapture cap;
    ac->SendEvent("rate_us");
    ac->SendEventParams("level_start", {"4", "Buttons"});
    ac->SendLevelProgress(true);
    ac->SendLevelProgress(false);
    EXPECT_TRUE(cap.Lines().empty()) << "nothing is sent at the call";
    ASSERT_EQ(ac->PendingEvents().size(), 4u);
    EXPECT_EQ(ac->PendingEvents()[2].values, (std::vector<std::string>{"7"}));
    EXPECT_EQ(ac->PendingEvents()[3].values, (std::vector<std::string>{"6"}));
    w.Step(0.016);
    EXPECT_TRUE(ac->PendingEvents().empty());
    EXPECT_TRUE(cap.Contains("ANALYTICS: rate_us"));
    EXPECT_TRUE(cap.Contains("ANALYTICS: level_start 4, Buttons"));
    EXPECT_TRUE(cap.Contains("ANALYTICS: levels_progress 7"));
}

TEST_F(AnalyticsTest, TheUserProfileIdIsMadeOnceAndKept) {
    World w;
    auto* ac = w.CreateObject("Analytics")->AddComponent<AnalyticsController>();
    std::string id = ac->UserProfileID();
    // 38 is the "MV" prefix plus the 36 characters of a hyphenated GUID. The GUID's first two
    // hyphens, at 8 and 13, therefore move to 10 and 15.
    ASSERT_EQ(id.size(), 38u) << id;
    EXPECT_EQ(id.substr(0, 2), "MV");
    EXPECT_EQ(id[10], '-');
    EXPECT_EQ(id[15], '-');
    EXPECT_EQ(id.find_first_of("abcdef"), std::string::npos) << "upper-case hexadecimal";
    // The id must be in the preferences under this key, as that is what a later run can read back.
    EXPECT_EQ(Preferences::GetString("user_uid"), id);
    EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::CustomId), id);
    EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::AdvId), "");
}

TEST_F(AnalyticsTest, RowsBecomeIntegerPreferencesWhenTheyReadAsOneElseTexts) {
    // The rows cover the edges of integer reading: blanks and a plus sign are accepted, while a
    // fraction, a word and a number beyond 32 bits stay texts. The key "a" comes twice to show
    // that rows are applied in order.
    SetGroups({Group("control", {{"a", "15"}, {"b", "-1"}, {"c", " 3 "}, {"d", "1.5"}, {"e", "yes"}, {"f", "+2"},
                                 {"g", "99999999999"}, {"a", "16"}})});
    World w;
    ABTestManager::Instance()->Init();
    EXPECT_EQ(Preferences::GetInt("a", 0), 16) << "a later row wins";
    EXPECT_EQ(Preferences::GetInt("b", 0), -1);
    EXPECT_EQ(Preferences::GetInt("c", 0), 3);
    EXPECT_EQ(Preferences::GetString("d"), "1.5");
    EXPECT_EQ(Preferences::GetString("e"), "yes");
    EXPECT_EQ(Preferences::GetInt("f", 0), 2);
    EXPECT_EQ(Preferences::GetString("g"), "99999999999");
}

TEST_F(AnalyticsTest, TheGroupIsTheForcedOneElseTheStoredOneElseControl) {
    struct Case {
        const char* forced;
        const char* stored;
        const char* group;
        const char* line;
        const char* rowValue;  // the row written: the named group's, else the first group's
    };
    // The third case has the forced group beat a stored one. In the last, the stored "Z" has no
    // configuration: it stays the current group, yet the row written is "c", from the first
    // configured group.
    const Case cases[] = {
        {"", "", "control", "ABTEST: Init with control", "c"},
        {"", "B", "B", "ABTEST: Init with B", "b"},
        {"B", "control", "B", "ABTEST: Init and force to B", "b"},
        {"", "Z", "Z", "ABTEST: Init with Z", "c"},
    };
    SetGroups({Group("control", {{"row", "c"}}), Group("B", {{"row", "b"}})});
    for (const Case& c : cases) {
        // Without this, the "row" value and the group keys of the previous pass would carry over
        // into the next case.
        Preferences::DeleteAll();
        // An empty text in the table means the key is left absent, not stored as "".
        if (*c.forced) Preferences::SetString("force_leader_ab", c.forced);
        if (*c.stored) Preferences::SetString("d2d_current_group", c.stored);
        World w;
        std::vector<std::string> announced;
        ABTestManager* ab = ABTestManager::Instance();
        // Added before Init because the announcement happens inside it. Comparing the whole list
        // also proves that the group is announced exactly once.
        ab->OnSelectGroup.Add([&](const std::string& g) { announced.push_back(g); });
        LogCapture cap;
        ab->Init();
        EXPECT_EQ(announced, (std::vector<std::string>{c.group})) << "announced before Init returns";
        EXPECT_EQ(ab->CurrentGroup(), c.group);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, c.line)) << cap.Joined();
        EXPECT_EQ(Preferences::GetString("row"), c.rowValue) << c.group;
    }
}

TEST_F(AnalyticsTest, AGroupWithoutRowsOrWithoutAConfigurationWritesNothing) {
    DevToDevGroupConfig noRows;
    noRows.groupName = "control";
    SetGroups({noRows});
    World w;
    ABTestManager::Instance()->Init();
    // No keys at all means that falling back to "control" doesn't store the group's name either.
    EXPECT_TRUE(Preferences::Keys().empty());
    // The second half drops the configuration altogether, where the first had a group with no
    // rows.
    m_settings->Publish->RemoteConfig.reset();
    World w2;
    ABTestManager::Instance()->Init();
    EXPECT_TRUE(Preferences::Keys().empty());
    EXPECT_EQ(ABTestManager::Instance()->CurrentGroup(), "control");
}

// A null callback is ignored, both on an empty chain and between two real ones, where it must not
// cut off the first.
TEST_F(AnalyticsTest, ConfigurationUpdateCallbacksWaitAndChainInCallOrder) {
    World w;
    ABTestManager* ab = ABTestManager::Instance();
    std::vector<int> calls;
    ab->UpdateConfig(nullptr);
    EXPECT_FALSE(ab->OnUpdateCallback);
    ab->UpdateConfig([&] { calls.push_back(1); });
    ab->UpdateConfig(nullptr);
    ab->UpdateConfig([&] { calls.push_back(2); });
    EXPECT_TRUE(calls.empty());
    ab->OnUpdateComplete();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The second completion must call nothing, since the first one used up the chain.
    ab->OnUpdateComplete();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnalyticsTest, TheLocalGroupIsDrawnOnceStoredAndForgottenByReset) {
    ABTesting t;
    t.CreateGroup();
    ASSERT_NE(t.ABGroup(), ABTesting::eABGroup::None);
    std::string stored = Preferences::GetString("ab_test_group");
    // A second object knows the earlier draw only through the preference, so its group must match
    // the stored name.
    ABTesting again;
    again.CreateGroup();
    EXPECT_EQ(again.ABGroup(), t.ABGroup());
    EXPECT_EQ(ABTesting::GroupName(again.ABGroup()), stored);
    EXPECT_FALSE(again.GetABGroup().empty());
    ABTesting::Reset();
    EXPECT_FALSE(Preferences::HasKey("ab_test_group"));
}

}  // namespace
}  // namespace tp
