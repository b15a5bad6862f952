// The A/B group: where it comes from (forced, DevToDev's earlier answer, "control"), how a group's
// rows become preferences, the developer tools' cycle, DevToDev's answers per test, update requests.
#include <gtest/gtest.h>

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsTestFixture.h"
#include "analytics/DevToDevInitializer.h"
#include "platform/services/DevToDev.h"

namespace tp {
namespace {

// Runs a manager against settings and preferences that each test prepares. A new manager starts
// without memory of the last one, while the preferences stay until a test deletes them, which is
// how the tests play an earlier run's stored choice.
class ABTestManagerTest : public test::AnalyticsFixture {
protected:
    // Puts a new configuration object into the settings. The manager looks it up at every
    // selection, so a change also reaches a manager that is already running.
    void SetGroups(std::vector<DevToDevGroupConfig> groups, const std::string& testId = "") {
        auto c = std::make_shared<DevToDevPredefinedConfig>();
        c->TestId = testId;
        c->remoteConfig = std::move(groups);
        m_settings->Publish->RemoteConfig = c;
    }
    // Always sets the rows, if only to an empty list; a group whose rows are absent has to be
    // built by hand.
    static DevToDevGroupConfig Group(const char* name, std::vector<DevToDevGroupConfig::ConfigRow> rows) {
        DevToDevGroupConfig g;
        g.groupName = name;
        g.groupConfig = std::move(rows);
        return g;
    }
    /// A run's manager with a recorder of its announcements.
    ABTestManager* Manager() {
        NewWorld();
        ABTestManager* ab = ABTestManager::Instance();
        announced.clear();
        // Added before `Init`, so the recorder also catches the start-up announcement. The list is
        // shared by all managers of a test and is therefore cleared for each.
        ab->OnSelectGroup.Add([this](const std::string& g) { announced.push_back(g); });
        return ab;
    }
    std::vector<std::string> announced;
};

// The rows walk along the border between number and text: blanks around a number and a leading
// plus are accepted, while "1.5" is kept whole as text and not cut to 1. Key "a" stands first and
// last to show which row wins.
TEST_F(ABTestManagerTest, RowsBecomeIntegerPreferencesWhenTheyReadAsOneElseTexts) {
    SetGroups({Group("control", {{"a", "15"}, {"b", "-1"}, {"c", " 3 "}, {"d", "1.5"}, {"e", "yes"}, {"f", "+2"},
                                 {"g", "99999999999"}, {"a", "16"}})});
    Manager()->Init();
    EXPECT_EQ(Preferences::GetInt("a", 0), 16) << "a later row wins";
    EXPECT_EQ(Preferences::GetInt("b", 0), -1);
    EXPECT_EQ(Preferences::GetInt("c", 0), 3);
    EXPECT_EQ(Preferences::GetString("d"), "1.5");
    EXPECT_EQ(Preferences::GetString("e"), "yes");
    EXPECT_EQ(Preferences::GetInt("f", 0), 2);
    EXPECT_EQ(Preferences::GetString("g"), "99999999999") << "beyond 32 bits: text";
}

// The last case is the least obvious: "Z" is not listed, so it is announced and reported as the
// current group, yet the row written is "c", from the first group.
TEST_F(ABTestManagerTest, TheGroupIsTheForcedOneElseTheStoredOneElseControl) {
    struct Case {
        const char* forced;
        const char* stored;
        const char* group;
        const char* line;
        const char* rowValue;  // the row written: the named group's, else the first group's
    };
    const Case cases[] = {
        {"", "", "control", "ABTEST: Init with control", "c"},
        {"", "B", "B", "ABTEST: Init with B", "b"},
        {"B", "control", "B", "ABTEST: Init and force to B", "b"},
        {"", "Z", "Z", "ABTEST: Init with Z", "c"},
    };
    SetGroups({Group("control", {{"row", "c"}}), Group("B", {{"row", "b"}})});
    for (const Case& c : cases) {
        // Without this the forced group stored by one case would outrank the stored group of the
        // next.
        Preferences::DeleteAll();
        if (*c.forced) Preferences::SetString("force_leader_ab", c.forced);
        if (*c.stored) Preferences::SetString("d2d_current_group", c.stored);
        ABTestManager* ab = Manager();
        // Created after the manager, so that the captured lines come from `Init` alone.
        LogCapture cap;
        ab->Init();
        EXPECT_EQ(announced, (std::vector<std::string>{c.group})) << "announced before Init returns";
        EXPECT_EQ(ab->CurrentGroup(), c.group);
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, c.line)) << cap.Joined();
        EXPECT_EQ(Preferences::GetString("row"), c.rowValue) << c.group;
    }
}

// Covers the two ways to have no rows: a group whose rows are absent, and no configuration at all.
// The empty key list also shows that `Init` does not store the group it falls back to.
TEST_F(ABTestManagerTest, AGroupWithoutRowsOrWithoutAConfigurationWritesNothing) {
    DevToDevGroupConfig noRows;
    noRows.groupName = "control";
    SetGroups({noRows});
    Manager()->Init();
    EXPECT_TRUE(Preferences::Keys().empty());
    m_settings->Publish->RemoteConfig.reset();
    ABTestManager* ab = Manager();
    ab->Init();
    EXPECT_TRUE(Preferences::Keys().empty());
    EXPECT_EQ(announced, (std::vector<std::string>{"control"})) << "still announced";
}

TEST_F(ABTestManagerTest, TheDevelopersCycleRunsThroughEveryGroupAndBackToNone) {
    SetGroups({Group("control", {{"row", "c"}}), Group("A", {{"row", "a"}}), Group("B", {{"row", "b"}})});
    Preferences::SetString("d2d_current_group", "A");
    ABTestManager* ab = Manager();
    ab->Init();
    std::vector<std::string> forced;
    for (int i = 0; i < 4; ++i) {
        ab->ForceSelectNextGroup();
        forced.push_back(ab->isForced() ? ab->forcedGroup : "-");
        EXPECT_EQ(Preferences::GetString("force_leader_ab"), ab->forcedGroup);
    }
    EXPECT_EQ(forced, (std::vector<std::string>{"control", "A", "B", "-"}));
    // The first "A" is the start-up announcement of the stored group; the four steps add the rest.
    // The last step clears the force and announces "A" again, which is why the row ends as "a".
    EXPECT_EQ(announced, (std::vector<std::string>{"A", "control", "A", "B", "A"})) << "unforced: the current group again";
    EXPECT_EQ(Preferences::GetString("row"), "a");

    ab->forcedGroup = "gone";  // a forced group the asset no longer lists stands before the first
    ab->ForceSelectNextGroup();
    EXPECT_EQ(ab->forcedGroup, "control");
    m_settings->Publish->RemoteConfig.reset();
    // "control" is still forced here, but the list is now empty: it is not found, the next
    // position 0 lies outside the list, and the force is dropped.
    ab->ForceSelectNextGroup();
    EXPECT_FALSE(ab->isForced()) << "no groups: the force is cleared";
}

// In each case `Init` announces the start-up group first and the remote answer adds a second
// announcement, except when a group is forced: then the answer changes nothing. The fourth case
// shows the key's alphabet: capitals become small, and the slashes, dots and blank each become an
// underscore.
TEST_F(ABTestManagerTest, DevToDevsFirstAnswerForATestIsKeptForThatTest) {
    SetGroups({Group("control", {{"row", "c"}}), Group("A", {{"row", "a"}}), Group("B", {{"row", "b"}})});
    Analytics().enableDevToDev = Analytics().enableDevToDevRemoteConfig = true;
    Analytics().DevToDev_App_ID_Android = "d2d-key";
    struct Case {
        const char* name;
        std::string answer;          // the "devtodev" section of the remote file
        const char* storedForTest;   // "d2d_test_<id>" before the answer
        const char* forced;
        std::vector<std::string> announced;
        const char* keyAfter;
        const char* current;
    };
    const Case cases[] = {
        {"first answer", R"({"group_name": "B", "test_id": "7"})", "", "", {"control", "B"}, "d2d_test_7", "B"},
        {"the test placed the player before", R"({"group_name": "B", "test_id": "7"})", "A", "", {"control", "A"},
         "d2d_test_7", "A"},
        {"forced", R"({"group_name": "B", "test_id": "7"})", "", "A", {"A"}, "", "A"},
        {"a test id from outside names a safe key", R"({"group_name": "B", "test_id": "Spring/../Sale 7"})", "", "",
         {"control", "B"}, "d2d_test_spring____sale_7", "B"},
        {"no answer: the default group of the defaults", "", "", "", {"control", "control"}, "d2d_test_", "control"},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        if (!c.answer.empty()) m_dir.Write("remote_config.json", R"({"devtodev": )" + c.answer + "}");
        else std::remove(m_dir.File("remote_config.json").c_str());
        if (*c.storedForTest) Preferences::SetString("d2d_test_7", c.storedForTest);
        if (*c.forced) Preferences::SetString("force_leader_ab", c.forced);
        ABTestManager* ab = Manager();
        // Comes before the initializer is created, so that the row writer is already listening
        // when the answer is announced.
        ab->Init();
        m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
        Frames(4);
        EXPECT_EQ(announced, c.announced) << c.name;
        EXPECT_EQ(ab->CurrentGroup(), c.current) << c.name;
        EXPECT_TRUE(DevToDevInitializer::Instance()->IsRemoteConfigReceived()) << c.name;
        if (*c.keyAfter) {
            // When the test had a stored group, that group stays under its key and the general key
            // is still unset, because this path only reads. On a first answer both keys hold the
            // new group.
            EXPECT_EQ(Preferences::GetString(c.keyAfter), c.storedForTest[0] ? c.storedForTest : c.current) << c.name;
            EXPECT_EQ(Preferences::GetString("d2d_current_group"), c.storedForTest[0] ? "" : c.current) << c.name;
        } else {
            EXPECT_FALSE(Preferences::HasKey("d2d_current_group")) << c.name << ": nothing stored";
        }
        // The rows are named after their groups: the first letter in lower case, so "control"
        // expects "c" and "B" expects "b".
        EXPECT_EQ(Preferences::GetString("row"), std::string(1, static_cast<char>(std::tolower(c.current[0]))))
            << c.name << ": the rows of the group in effect";
        bool userCard = Find("DevToDev", "test_group") != nullptr;
        // The case without an answer counts as a first answer too: the default group is stored
        // under the bare prefix and the card is set.
        EXPECT_EQ(userCard, !*c.storedForTest && !*c.forced) << c.name << ": the user card is set on a first answer only";
    }
}

// "control" is found by name though it stands second. The group name and test id come first, so
// the row "group_name" repeats a key and is dropped, as is the second "KEY_MREC": two log lines,
// and the first value stays. `ApplyConfig` does the opposite and lets the later row win.
TEST_F(ABTestManagerTest, DevToDevsDefaultsAreTheDefaultGroupAndItsRowsWithoutRepeatedKeys) {
    SetGroups({Group("B", {{"row", "b"}}),
               Group("control", {{"KEY_MREC", "1"}, {"group_name", "x"}, {"KEY_MREC", "2"}, {"KEY_APPOPEN", "0"}})},
              "7");
    NewWorld();
    auto* d2d = m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
    LogCapture cap;
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(d2d->GetDefaultConfig(),
              (Rows{{"group_name", "control"}, {"test_id", "7"}, {"KEY_MREC", "1"}, {"KEY_APPOPEN", "0"}}));
    EXPECT_EQ(cap.Count("repeats a key of the defaults"), 2);
    m_settings->Publish->RemoteConfig.reset();
    EXPECT_TRUE(d2d->GetDefaultConfig().empty());
}

// The requests without a callback stand before and between the real ones: the first must leave
// nothing pending, the second must not displace callback 1. One completion then runs 1 and 2, and
// another finds nothing left to run.
TEST_F(ABTestManagerTest, UpdateCallbacksWaitAndChainInCallOrder) {
    ABTestManager* ab = Manager();
    std::vector<int> calls;
    ab->UpdateConfig(nullptr);
    EXPECT_FALSE(ab->OnUpdateCallback);
    ab->UpdateConfig([&] { calls.push_back(1); });
    ab->UpdateConfig(nullptr);
    ab->UpdateConfig([&] { calls.push_back(2); });
    EXPECT_TRUE(calls.empty());
    ab->OnUpdateComplete();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    ab->OnUpdateComplete();
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
}  // namespace tp
