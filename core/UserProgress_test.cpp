// The player's progress: stored keys and their defaults, damaged stored values, level states and
// their file, answers, and the version reset.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>
#include <fstream>
#include <optional>

#include "core/FileManager.h"
#include "core/UserProgress.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using LS = UserProgress::eLevelState;

// Preferences, the save folder and `FLAPPY_LEVEL` are shared by the whole process, so the fixture
// gives each test an empty store and a folder of its own. The tests build their `UserProgress`
// objects themselves: a second object in the same test stands for a relaunch, since it has nothing
// loaded and must read what the first one stored.
class UserProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        // The fixture's members are constructed before `SetUp` runs, so the temporary folder
        // already has its path here. The folder must be set before a test first touches the level
        // states, which load from it.
        Resources::SetPersistentDir(m_dir.Path());
        UserProgress::FLAPPY_LEVEL = 0;
    }
    void TearDown() override { Preferences::DeleteAll(); }
    std::string LevelFile() const { return m_dir.File("user_level_list"); }
    // The level states as a relaunch finds them in the file.
    std::vector<LS> StatesOnDisk() const {
        // Reads the file directly instead of through a second `UserProgress`, whose first use
        // would repair or create the file and so hide a write that never happened.
        UserProgress::UserLevelState stored;
        FileManager::TryLoad(LevelFile(), stored);
        return stored.LevelStateList;
    }
    std::string ReadLevelFile() const {
        // The raw bytes, for comparing a file before and after a step. A missing file gives an
        // empty string.
        std::ifstream in(LevelFile());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    LogCapture m_quiet;  // keeps the expected lines off the test output
    test::TempDir m_dir;
};

TEST_F(UserProgressTest, AFreshInstallReadsTheDefaultsAndStoresThemOnFirstRead) {
    UserProgress p;
    // These reads have to come before the key checks below, because it is the first read that
    // creates the keys.
    EXPECT_EQ(p.LevelCurrent(), 0);
    EXPECT_EQ(p.ChapterCurrent(), 0);
    EXPECT_EQ(p.Money(), 0);
    EXPECT_EQ(p.TotalScore(), 0);
    EXPECT_EQ(p.EarnedScore(), 0);
    EXPECT_TRUE(p.IsSoundEnabled());
    EXPECT_TRUE(p.IsVibrationEnabled());
    EXPECT_TRUE(p.NewestUser());
    EXPECT_EQ(p.Version(), "");
    EXPECT_EQ(p.UserConsentStatus(), UserProgress::eConsentStatus::Undefined);
    EXPECT_EQ(p.UserConsentCount(), 0);
    EXPECT_EQ(p.SessionCurrent(), 0);
    EXPECT_FALSE(p.IsRepeatFlappyStart());
    EXPECT_FALSE(p.IsRateUsShown());
    // "Created" keys exist after their first read; presence-only keys do not.
    for (const char* key : {"user_level", "user_chapter", "user_money", "user_score", "earned_score", "user_sound",
                            "user_vibro", "user_version"})
        EXPECT_TRUE(Preferences::HasKey(key)) << key;
    // For these keys the presence itself is an answer: `NewestUser` is true while "user_newb" is
    // absent, so a read that stored a default would turn a new player into a seen one.
    for (const char* key : {"user_newb", "consent_status", "anal_flappy_start", "rate_us_shown"})
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    // Money is kept as decimal text, so the stored default is the string "0" and not an integer
    // preference.
    EXPECT_EQ(Preferences::GetString("user_money"), "0");
}

TEST_F(UserProgressTest, SettersStoreAtOnceAndRaiseTheirEvents) {
    UserProgress p;
    std::vector<int64_t> money;
    std::vector<bool> sound;
    p.OnChangedMoneyEvent.Add([&](int64_t m) { money.push_back(m); });
    p.OnSoundSwitchEvent.Add([&](bool s) { sound.push_back(s); });

    p.SetMoney(250);
    p.SetMoney(-5);  // never below 0
    EXPECT_EQ(Preferences::GetString("user_money"), "0");
    // The event carries the stored value and not the argument: setting -5 stores 0, so the
    // listener hears 250 and then 0.
    EXPECT_EQ(money, (std::vector<int64_t>{250, 0}));

    // A 32-bit field ends at 4294967295 even without a sign, so this amount survives only if both
    // the text form and its parsing are 64 bits wide.
    p.SetMoney(9000000000LL);  // beyond 32 bits
    EXPECT_EQ(p.Money(), 9000000000LL);
    p.SetIsSoundEnabled(false);
    EXPECT_FALSE(p.IsSoundEnabled());
    EXPECT_EQ(sound, (std::vector<bool>{false}));
    p.SetNewestUser(true);  // whatever the value, the player is now seen
    EXPECT_FALSE(p.NewestUser());
    p.SetIsRepeatFlappyStart(false);  // presence is what counts
    EXPECT_TRUE(p.IsRepeatFlappyStart());
    p.SetUserConsentStatus(UserProgress::eConsentStatus::Declined);
    EXPECT_EQ(Preferences::GetString("consent_status"), "Declined");
    EXPECT_EQ(p.UserConsentStatus(), UserProgress::eConsentStatus::Declined);
    p.SetLevelCurrent(7);
    EXPECT_EQ(UserProgress().LevelCurrent(), 7) << "nothing is cached: another object reads the same";
}

TEST_F(UserProgressTest, ADamagedStoredValueReadsAsAbsentAndTheOtherKeysAreKept) {
    struct Case {
        const char* key;
        const char* stored;
    };
    // Each entry breaks a different rule: trailing letters, no digits, a number above the 64-bit
    // maximum of 9223372036854775807, a fraction, a double sign, a consent name in the wrong case,
    // and a consent status given as a number where its name is expected.
    const Case cases[] = {
        {"user_money", "12abc"}, {"user_money", ""},     {"user_money", "99999999999999999999"},
        {"user_score", "1.5"},   {"earned_score", "--3"}, {"consent_status", "accepted"},
        {"consent_status", "3"},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        Preferences::SetInt("user_level", 12);
        // The good amount goes in before the damaged value. A "user_money" case therefore
        // overwrites it and must read 0, while in the other cases 340 has to survive beside the
        // damaged key.
        Preferences::SetString("user_money", "340");
        Preferences::SetString(c.key, c.stored);
        UserProgress p;
        LogCapture cap;
        // The error is logged when the damaged key is read, so all four getters run before the log
        // is checked. Whichever key the case damages, one of them meets it.
        int64_t money = p.Money();
        int64_t score = p.TotalScore();
        int64_t earned = p.EarnedScore();
        auto consent = p.UserConsentStatus();
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.key)) << c.key << "=" << c.stored;
        std::string key = c.key;
        EXPECT_EQ(money, key == "user_money" ? 0 : 340) << c.stored;
        EXPECT_EQ(score, 0);
        EXPECT_EQ(earned, 0);
        EXPECT_EQ(consent, UserProgress::eConsentStatus::Undefined);
        EXPECT_EQ(p.LevelCurrent(), 12);
        // Read as absent once: the next read is clean.
        cap.Clear();
        p.Money();
        p.TotalScore();
        p.EarnedScore();
        p.UserConsentStatus();
        EXPECT_TRUE(cap.Lines().empty()) << cap.Joined();
    }
    // Blanks and a sign around a number are still a number.
    Preferences::SetString("user_money", " +42 ");
    EXPECT_EQ(UserProgress().Money(), 42);
}

TEST_F(UserProgressTest, PlayDayFollowsTheAnalyticsDayCount) {
    // The steps climb the order of preference: 0 with neither key, 2 from "play_day_count" alone,
    // then 5 from "playDayCount" although the other key still holds 2.
    UserProgress p;
    EXPECT_EQ(p.PlayDay(), 0);
    Preferences::SetInt("play_day_count", 2);
    EXPECT_EQ(p.PlayDay(), 2);
    Preferences::SetInt("playDayCount", 5);
    EXPECT_EQ(p.PlayDay(), 5);
}

TEST_F(UserProgressTest, FirstStartCreatesTheLevelFileWithTheFirstLevelOpen) {
    // A first start is a save folder with neither store; a chapter count left alone is reset.
    Preferences::SetInt("user_chapter", 4);
    UserProgress p;
    p.Setup(3);
    // Three levels give four entries, the last being the spare one. Only level 0 starts open.
    EXPECT_EQ(p.LevelStateList(), (std::vector<LS>{LS::Opened, LS::Locked, LS::Locked, LS::Locked}));
    EXPECT_EQ(p.LevelCurrent(), 0) << "a first start puts the player on level 0";
    EXPECT_EQ(p.ChapterCurrent(), 0) << "a first start puts the player in chapter 0";
    std::string text = ReadLevelFile();
    // This pins the file format byte for byte: one byte per character, no byte-order mark,
    // two-space indentation and no newline after the closing tag. Any change to the writer that
    // alters one of these shows up here.
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<UserLevelState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <LevelStateList>\n"
              "    <eLevelState>Opened</eLevelState>\n"
              "    <eLevelState>Locked</eLevelState>\n"
              "    <eLevelState>Locked</eLevelState>\n"
              "    <eLevelState>Locked</eLevelState>\n"
              "  </LevelStateList>\n"
              "</UserLevelState>");
    EXPECT_FALSE(std::filesystem::exists(LevelFile() + ".tmp"));
}

TEST_F(UserProgressTest, AGameUpdateGrowsTheListAndNeverShortensIt) {
    {
        UserProgress p;
        p.Setup(2);
        p.SetLevelPassed(0);
        p.SetLevelState(1, LS::Opened);
    }
    {
        UserProgress p;
        p.Setup(4);  // two levels added
        // The first run stored three entries: Passed, Opened and a Locked spare. Four levels need
        // five, so two Locked ones are appended, and the former spare at index 2 becomes an
        // ordinary level.
        EXPECT_EQ(p.LevelStateList(), (std::vector<LS>{LS::Passed, LS::Opened, LS::Locked, LS::Locked, LS::Locked}));
    }
    UserProgress p;
    p.Setup(1);  // levels removed: the stored list stays
    // One level would need only two entries, but cutting the list would lose the states of the
    // levels behind them, so all five remain.
    EXPECT_EQ(p.LevelStateList().size(), 5u);
    EXPECT_EQ(p.GetLevelState(1), LS::Opened);
}

TEST_F(UserProgressTest, LevelStateRulesAndEvents) {
    UserProgress p;
    p.Setup(3);
    std::vector<std::pair<int, LS>> events;
    p.OnLevelStateChangedEvent.Add([&](int l, LS s) { events.push_back({l, s}); });
    p.SetLevelPassed(0);
    EXPECT_EQ(StatesOnDisk(), (std::vector<LS>{LS::Passed, LS::Locked, LS::Locked, LS::Locked}));
    p.SetLevelState(0, LS::Opened);  // a passed level stays passed, silently
    EXPECT_EQ(p.GetLevelState(0), LS::Passed);
    p.SetLevelState(0, LS::Locked);  // but can be locked
    EXPECT_EQ(p.GetLevelState(0), LS::Locked);
    // Three calls after the first pass give just one more event: the attempt to open a passed
    // level raises nothing, and the lock raises its own. A listener may thus take an event as a
    // real change.
    EXPECT_EQ(events, (std::vector<std::pair<int, LS>>{{0, LS::Passed}, {0, LS::Locked}}));
    // Every change is in the file.
    UserProgress again;
    EXPECT_EQ(again.GetLevelState(0), LS::Locked);
}

TEST_F(UserProgressTest, ABatchOfLevelStateChangesIsWrittenOnceWhenItEnds) {
    UserProgress p;
    p.Setup(3);
    p.GetLevelState(0);  // the first read writes the new file
    const std::string before = ReadLevelFile();
    {
        UserProgress::LevelStateBatch outer(p);
        p.SetLevelPassed(0);
        {
            UserProgress::LevelStateBatch inner(p);
            p.SetLevelState(1, LS::Opened);
        }
        // The inner batch has already ended here. Batches nest by depth, so only the end of the
        // outermost one writes; a write at the end of the inner one would show as a difference in
        // the file.
        EXPECT_EQ(ReadLevelFile(), before) << "nothing is written while a batch is open";
        EXPECT_EQ(p.GetLevelState(1), LS::Opened) << "the states change at once";
    }
    UserProgress again;
    EXPECT_EQ(again.GetLevelState(0), LS::Passed);
    EXPECT_EQ(again.GetLevelState(1), LS::Opened);
    // A batch without a change writes nothing.
    std::filesystem::remove(LevelFile());
    { UserProgress::LevelStateBatch idle(p); }
    // With the file removed first, even a write of unchanged states would be noticed, because it
    // would create the file again.
    EXPECT_FALSE(std::filesystem::exists(LevelFile()));
}

TEST_F(UserProgressTest, WritesByLevelIndexOutsideTheListAreLoggedAndChangeNothing) {
    UserProgress p;
    p.Setup(2);
    p.LevelStateList();
    std::string before = ReadLevelFile();
    int raised = 0;
    p.OnLevelStateChangedEvent.Add([&](int, LS) { ++raised; });
    // Two levels give the indices 0 to 2, so 3 is the first one past the spare entry. The negative
    // and the far index check both ends of the range.
    for (int index : {-1, 3, 100}) {
        LogCapture cap;
        p.SetLevelState(index, LS::Passed);
        p.SetLevelPassed(index);
        EXPECT_EQ(p.GetLevelState(index), LS::None);
        // Both setters and the getter check the index, and each logs it once, which makes three
        // lines per index.
        EXPECT_EQ(cap.Count("Level Number Fail: " + std::to_string(index)), 3) << cap.Joined();
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ReadLevelFile(), before);
    EXPECT_EQ(p.LevelStateList().size(), 3u);
}

TEST_F(UserProgressTest, OpenedLevelMaxIsTheLastLevelBeforeTheFirstLockedOne) {
    struct Case {
        std::vector<LS> states;
        int expected;
    };
    // Counting stops at the first Locked entry, so a Passed level behind it does not help: Passed,
    // Locked, Passed gives 0. In the third case the first Locked entry is at 3, which gives 2. A
    // locked level 0 gives 0 and not -1, and a list with no locked entry gives its last index.
    const Case cases[] = {
        {{LS::Locked, LS::Locked}, 0},
        {{LS::Opened, LS::Locked, LS::Locked}, 0},
        {{LS::Passed, LS::Passed, LS::Opened, LS::Locked}, 2},
        {{LS::Passed, LS::Locked, LS::Passed}, 0},
        {{LS::Passed, LS::Passed, LS::Passed}, 2},
    };
    for (const Case& c : cases) {
        UserProgress::UserLevelState rec{c.states};
        ASSERT_TRUE(FileManager::Save(rec, LevelFile()));
        UserProgress p;
        // The level count is one less than the number of entries, because of the spare. With this
        // count the stored list already has the right length and is used as written, not grown.
        p.Setup(static_cast<int>(c.states.size()) - 1);
        EXPECT_EQ(p.GetOpenedLevelMax(), c.expected);
    }
}

TEST_F(UserProgressTest, OpenLevelsPassesEveryLevelButTheSpareEntry) {
    UserProgress p;
    p.Setup(3);
    int raised = 0;
    p.OnLevelStateChangedEvent.Add([&](int, LS) { ++raised; });
    p.OpenLevels();
    EXPECT_EQ(p.LevelStateList(), (std::vector<LS>{LS::Passed, LS::Passed, LS::Passed, LS::Locked}));
    // One event per level and none for the spare entry, which stays Locked both in memory and in
    // the file.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(StatesOnDisk(), (std::vector<LS>{LS::Passed, LS::Passed, LS::Passed, LS::Locked}));
}

TEST_F(UserProgressTest, ResetKeepsLevelMoneyScoresAndAnswers) {
    UserProgress p;
    p.Setup(2);
    p.LevelStateList();  // the first start (which puts the player on level 0) is behind us
    p.SetLevelCurrent(1);
    p.SetMoney(500);
    p.SetTotalScore(77);
    p.SetAnswer(0, 1, 2);
    p.SetNewestUser(true);
    p.SetLevelPassed(0);
    Preferences::SetString("analytic_level_list", "x");
    Preferences::SetString("analytic_level_tap_list", "y");
    int resets = 0;
    p.OnResetProgressEvent.Add([&] { ++resets; });

    // The file changes behind the object's back: a reset drops the loaded states and rereads them.
    UserProgress::UserLevelState other{{LS::Passed, LS::Passed, LS::Opened}};
    // The object has level 1 loaded as Locked, while this file says Passed. The last check of the
    // test can therefore only hold if `Reset` dropped the loaded list and the next use read the
    // file.
    ASSERT_TRUE(FileManager::Save(other, LevelFile()));
    p.Reset();

    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(p.NewestUser());
    EXPECT_FALSE(Preferences::HasKey("analytic_level_list"));
    EXPECT_FALSE(Preferences::HasKey("analytic_level_tap_list"));
    EXPECT_EQ(p.LevelCurrent(), 1);
    EXPECT_EQ(p.Money(), 500);
    EXPECT_EQ(p.TotalScore(), 77);
    EXPECT_EQ(p.GetAnswer(0, 1), 2);
    EXPECT_EQ(p.GetLevelState(1), LS::Passed);
}

TEST_F(UserProgressTest, AnswersKeepTheFirstAndResetRemovesTheFirstOfALevel) {
    UserProgress p;
    EXPECT_EQ(p.GetAnswer(3, 0), -1);
    p.SetAnswer(3, 0, 1);
    p.SetAnswer(3, 0, 2);  // kept: the first answer stands
    p.SetAnswer(3, 1, 0);
    p.SetAnswer(4, 0, 5);
    EXPECT_EQ(p.GetAnswer(3, 0), 1);
    // The list holds (3,0)=1, (3,1)=0 and (4,0)=5 at this point. Removal goes by level alone and
    // stops at the first match, so (3,0) goes and the other two stay.
    p.ResetAnswer(3);
    EXPECT_EQ(p.GetAnswer(3, 0), -1);
    EXPECT_EQ(p.GetAnswer(3, 1), 0) << "only the first answer of the level goes";
    p.ResetAnswer(9);  // none: nothing happens

    // A new object has no answers loaded, so these checks read the preference and show that the
    // removal was stored as well.
    UserProgress reread;
    EXPECT_EQ(reread.GetAnswer(3, 1), 0);
    EXPECT_EQ(reread.GetAnswer(4, 0), 5);
    EXPECT_EQ(reread.GetAnswer(3, 0), -1);
}

TEST_F(UserProgressTest, AnInvalidAnswersPreferenceReadsAsNoAnswers) {
    Preferences::SetString("level_stage_answers_list", "<PlayerAnswers><playerAnswersData><PlayerAnswersData><level>x");
    UserProgress p;
    LogCapture cap;
    // The answers are loaded by this first use, so the error is logged here and not when the
    // object is made. The stored text breaks off inside an element, and then no part of the list
    // is used.
    EXPECT_EQ(p.GetAnswer(0, 0), -1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "level_stage_answers_list"));
    p.SetAnswer(0, 0, 3);  // a valid list replaces it
    EXPECT_EQ(UserProgress().GetAnswer(0, 0), 3);
}

// --- The level-state file ------------------------------------------------------------------------

TEST_F(UserProgressTest, RecordsSurviveTheirXmlForm) {
    // The samples include values that could be mistaken for nothing, the state None here and the
    // answers 0 and -1 below. They have to come back as entries and not be dropped.
    UserProgress::UserLevelState states{{LS::Passed, LS::Opened, LS::Locked, LS::None}};
    std::string error;
    auto back = FileManager::TryDeserialize<UserProgress::UserLevelState>(FileManager::SerializeToString(states), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, states);

    UserProgress::PlayerAnswers answers{{{1, 0, 2}, {1, 1, -1}, {7, 3, 0}}};
    auto answersBack =
        FileManager::TryDeserialize<UserProgress::PlayerAnswers>(FileManager::SerializeToString(answers), error);
    ASSERT_TRUE(answersBack) << error;
    EXPECT_EQ(*answersBack, answers);

    UserProgress::UserLevelState empty;
    EXPECT_NE(FileManager::SerializeToString(empty).find("<LevelStateList />"), std::string::npos);
    EXPECT_EQ(FileManager::TryDeserialize<UserProgress::UserLevelState>(FileManager::SerializeToString(empty), error),
              empty);
}

TEST_F(UserProgressTest, ReadsFilesWrittenByAnotherSerializer) {
    // Other declaration, namespace order, no indentation, CRLF, a byte-order mark.
    const char* foreign[] = {
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<UserLevelState "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<LevelStateList><eLevelState>Passed</eLevelState><eLevelState>Opened</eLevelState></LevelStateList>"
        "</UserLevelState>",
        "<UserLevelState>\n\t<LevelStateList>\n\t\t<eLevelState> Passed </eLevelState>\r\n\t\t<eLevelState>Opened"
        "</eLevelState>\n\t</LevelStateList>\n</UserLevelState>\n",
    };
    for (const char* text : foreign) {
        std::string error;
        auto rec = FileManager::TryDeserialize<UserProgress::UserLevelState>(text, error);
        ASSERT_TRUE(rec) << error;
        EXPECT_EQ(rec->LevelStateList, (std::vector<LS>{LS::Passed, LS::Opened}));
    }
    // A real UTF-16 file with its byte-order mark.
    std::string ascii = "<UserLevelState><LevelStateList><eLevelState>Passed</eLevelState></LevelStateList></UserLevelState>";
    std::string utf16 = "\xFF\xFE";
    for (char c : ascii) {
        utf16 += c;
        // Adds the zero as a single character. As a string literal it would count as empty and
        // append nothing, and the text would not be UTF-16.
        utf16 += '\0';
    }
    std::string error;
    auto rec = FileManager::TryDeserialize<UserProgress::UserLevelState>(utf16, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->LevelStateList, (std::vector<LS>{LS::Passed}));
}

TEST_F(UserProgressTest, ADamagedLevelFileIsRebuiltAndTheOtherProgressIsKept) {
    // The kinds of damage differ: a text cut short, no XML at all, a state name that does not
    // exist, well-formed XML with the root of another record, and raw bytes. The last entry states
    // its length because a plain literal would end at its leading zero byte.
    const std::string damaged[] = {
        // cut off in the middle of a write
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<UserLevelState>\n  <LevelStateList>\n"
        "    <eLevelState>Passed</eLevelState>\n    <eLevelState>Pas",
        "not xml at all",
        "<UserLevelState><LevelStateList><eLevelState>Won</eLevelState></LevelStateList></UserLevelState>",
        "<PlayerAnswers />",
        std::string("\x00\x01\x02", 3),
    };
    for (const std::string& text : damaged) {
        {
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before the progress object opens the file.
            std::ofstream(LevelFile(), std::ios::binary) << text;
        }
        // Clears what the previous round stored. A copy of the states left in the preferences
        // would be used for the rebuild before the current level is considered.
        Preferences::DeleteAll();
        Preferences::SetInt("user_level", 2);
        Preferences::SetInt("user_chapter", 1);
        Preferences::SetString("user_money", "120");
        LogCapture cap;
        UserProgress p;
        p.Setup(4);
        // With no copy, the list comes from the current level 2: the levels below it are Passed,
        // level 2 is Opened and the rest are Locked, five entries for four levels.
        EXPECT_EQ(p.LevelStateList(), (std::vector<LS>{LS::Passed, LS::Passed, LS::Opened, LS::Locked, LS::Locked}))
            << text;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "user_level_list")) << text;
        EXPECT_EQ(p.LevelCurrent(), 2);
        EXPECT_EQ(p.ChapterCurrent(), 1);
        EXPECT_EQ(p.Money(), 120);
        // The rebuilt list is written back and reads cleanly next time.
        std::string error;
        // Parsed directly, because another `UserProgress` would repair a bad file on loading and
        // hide that the rebuilt list was not written.
        auto stored = FileManager::TryDeserialize<UserProgress::UserLevelState>(ReadLevelFile(), error);
        ASSERT_TRUE(stored) << error;
        EXPECT_EQ(stored->LevelStateList.size(), 5u);
    }
}

TEST_F(UserProgressTest, ALostLevelFileIsRebuiltFromThePreferencesAndADamagedOneIsKeptAside) {
    const std::string damaged = "<UserLevelState><LevelStateList><eLevelState>Pas";
    struct Case {
        const char* what;
        std::optional<std::string> file;  // nullopt: no file
        // One digit per entry, the numeric value of `eLevelState`: "33321" means Passed, Passed,
        // Passed, Opened, Locked. This says more than the current level 2, from which level 2
        // would come back as Opened only. "33x" is no such list, so that case falls back to the
        // current level.
        std::string copy;                 // the copy in the preferences, "" for none
        std::vector<LS> expected;
        const char* logged;
    } cases[] = {
        // The player won level 2 and was killed before moving on: the copy still knows it.
        {"missing, with a copy", std::nullopt, "33321", {LS::Passed, LS::Passed, LS::Passed, LS::Opened, LS::Locked},
         "level file is missing or empty; level states rebuilt from their copy"},
        {"emptied, with a copy", std::string(), "33321", {LS::Passed, LS::Passed, LS::Passed, LS::Opened, LS::Locked},
         "level file is missing or empty; level states rebuilt from their copy"},
        {"damaged, with a copy", damaged, "33321", {LS::Passed, LS::Passed, LS::Passed, LS::Opened, LS::Locked},
         "level file is damaged; level states rebuilt from their copy"},
        // A save from before the copy was kept: the current level says how far the player got.
        {"missing, no copy", std::nullopt, "", {LS::Passed, LS::Passed, LS::Opened, LS::Locked, LS::Locked},
         "level file is missing or empty; level states rebuilt from the current level 2"},
        {"damaged copy too", damaged, "33x", {LS::Passed, LS::Passed, LS::Opened, LS::Locked, LS::Locked},
         "level states rebuilt from the current level 2"},
    };
    for (const Case& c : cases) {
        // The folder is emptied as well as the preferences, or the files set aside in earlier
        // cases would be counted in this one.
        std::filesystem::remove_all(m_dir.Path());
        std::filesystem::create_directories(m_dir.Path());
        if (c.file) std::ofstream(LevelFile(), std::ios::binary) << *c.file;
        Preferences::DeleteAll();
        Preferences::SetInt("user_level", 2);
        Preferences::SetString("user_money", "120");
        if (!c.copy.empty()) Preferences::SetString("user_level_states", c.copy);
        LogCapture cap;
        UserProgress p;
        p.Setup(4);
        EXPECT_EQ(p.LevelStateList(), c.expected) << c.what;
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, c.logged)) << c.what << "\n" << cap.Joined();
        EXPECT_EQ(p.LevelCurrent(), 2) << c.what;
        EXPECT_EQ(p.Money(), 120) << c.what;
        // Rebuilt on disk, and a damaged file kept beside it before anything was written.
        UserProgress::UserLevelState stored;
        EXPECT_EQ(FileManager::TryLoad(LevelFile(), stored), FileManager::LoadResult::Loaded) << c.what;
        EXPECT_EQ(stored.LevelStateList, c.expected) << c.what;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir.Path()))
            if (entry.path().filename().string().rfind("user_level_list.corrupt-", 0) == 0) {
                ++kept;
                EXPECT_EQ(*FileManager::LoadTextFile(entry.path().string()), damaged) << c.what;
            }
        // Only a file with content is set aside. An emptied file holds nothing worth keeping and
        // is treated like a missing one.
        EXPECT_EQ(kept, c.file && !c.file->empty() ? 1 : 0) << c.what;
    }
}

TEST_F(UserProgressTest, PreferencesThatLostThePlayersPlaceTakeItFromTheLevelFile) {
    struct Case {
        std::vector<LS> states;
        // The place is the index of the first entry that is not Passed. With all four levels
        // passed this is 4, the spare entry, which equals `FLAPPY_LEVEL` after `Setup(4)` and so
        // counts as past the list.
        int place;
    } cases[] = {
        {{LS::Passed, LS::Passed, LS::Opened, LS::Locked, LS::Locked}, 2},
        {{LS::Passed, LS::Passed, LS::Passed, LS::Locked, LS::Locked}, 3},  // won, killed before the next opened
        {{LS::Passed, LS::Passed, LS::Passed, LS::Passed, LS::Opened}, 4},  // every level won: past the list
        {{LS::Opened, LS::Locked, LS::Locked, LS::Locked, LS::Locked}, 0},
    };
    for (const Case& c : cases) {
        UserProgress::UserLevelState file;
        file.LevelStateList = c.states;
        ASSERT_TRUE(FileManager::Save(file, LevelFile()));
        Preferences::DeleteAll();  // a lost store: nothing in it
        LogCapture cap;
        UserProgress p;
        // `Setup` has to recover the place itself, since the current level is read right after it.
        // A plain read of the absent "user_level" would store and return 0.
        p.Setup(4);
        EXPECT_EQ(p.LevelCurrent(), c.place);
        EXPECT_EQ(p.LevelStateList(), c.states) << "the file is kept as it is";
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "the preferences lost the player's place (none stored); level " +
                                                        std::to_string(c.place) + " taken from the level file"))
            << cap.Joined();
    }
}

TEST_F(UserProgressTest, SavingReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    std::string path = m_dir.File("nested/dir/file.xml");
    // The folders "nested/dir" do not exist yet, so saving has to create them. The first text is
    // the longer one so that overwriting in place would leave its tail behind "second".
    ASSERT_TRUE(FileManager::SaveTextFile(path, "first version, longer than the second"));
    ASSERT_TRUE(FileManager::SaveTextFile(path, "second"));
    EXPECT_EQ(*FileManager::LoadTextFile(path), "second");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A target that cannot be replaced (a folder of that name) fails, logged, and keeps what was there.
    std::filesystem::create_directories(m_dir.File("taken/sub"));
    LogCapture cap;
    EXPECT_FALSE(FileManager::SaveTextFile(m_dir.File("taken"), "x"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "FILE MANAGER"));
    EXPECT_TRUE(std::filesystem::is_directory(m_dir.File("taken/sub")));
    // A failed save also has to clear away its temporary file, not just leave the target alone.
    EXPECT_FALSE(std::filesystem::exists(m_dir.File("taken.tmp")));

    LogCapture missing;
    EXPECT_FALSE(FileManager::LoadTextFile(m_dir.File("absent")));
    EXPECT_TRUE(missing.Contains(LogLevel::Warning, "File doesn't exist: " + m_dir.File("absent")));
    FileManager::DeleteFile(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(missing.Contains("FILE MANAGER: Delete File: file deleted successfully: " + path));
}

// Version i of a large file: its number at both ends, so a file cut short or mixed shows.
std::string Version(int i) {
    // Neighbouring versions differ in number, letter and length. Version 9, for example, is "v9",
    // 302000 times the letter j, and "end9", so a file put together from two versions cannot equal
    // either.
    return "v" + std::to_string(i) + "\n" + std::string(300000 + i % 7 * 1000, static_cast<char>('a' + i % 26)) +
           "\nend" + std::to_string(i);
}

TEST_F(UserProgressTest, AKillWhileTheFileIsBeingReplacedLeavesAWholeVersionOfIt) {
    const std::string path = LevelFile();
    // A whole version is in place before the first child starts, so a kill that comes before its
    // first save still leaves a file to check.
    ASSERT_TRUE(FileManager::SaveTextFile(path, Version(0)));
    std::mt19937 random(12345);
    for (int round = 0; round < 8; ++round) {
        pid_t pid = fork();
        // This has to come before the kill below: a failed fork returns -1, and signalling process
        // -1 reaches every process the user may signal.
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetEcho(false);
            // The loop has no exit, so the child never returns into the test runner. SIGKILL ends
            // it without running destructors, so it does not clean up the fixture it shares with
            // the parent either.
            for (int i = 1;; ++i) FileManager::SaveTextFile(path, Version(i));
        }
        // A delay of 0.5 to 40 milliseconds lets the kill land at different points of a save. The
        // fixed seed repeats the delays, though not the exact moment the child has reached.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 40000)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so that nothing writes to the file while it is
        // read below, and no finished process is left behind.
        waitpid(pid, &status, 0);
        std::string text = ReadLevelFile();
        size_t eol = text.find('\n');
        ASSERT_NE(eol, std::string::npos) << "round " << round << ": " << text.size() << " bytes";
        // The number stands between the leading "v" and the first line break: in "v12" the break
        // is at index 3, and two characters are taken from index 1.
        int version = std::stoi(text.substr(1, eol - 1));
        // Rebuilds the version the file claims to be and compares all of it. Comparing inside
        // `EXPECT_TRUE` keeps a failure from printing two texts of some 300000 characters.
        EXPECT_TRUE(text == Version(version)) << "round " << round << ": version " << version << " is not whole";
    }
}

}  // namespace
}  // namespace tp
