/*
 * Exercises the preferences store on real files, with a fresh temporary folder for each test. The
 * store is static state shared by the whole process, so the fixture closes it before and after
 * each test, and a test reaches the disk path by closing and opening again. Most checks follow one
 * path: write values or plant files, save, close, reopen, then compare values, captured log lines
 * and the names left in the folder. Small helpers read, write and copy raw store files, which lets
 * a test put the folder into the state that a kill or disk damage would leave. One test forks a
 * child that saves in a loop and kills it with a signal.
 */
#include "platform/Preferences.h"

#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace tp {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps the bytes exact, which the comparisons of damaged files rely on. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The folder must already exist: a failed open is not reported here. The
// stream's destructor flushes and closes the file, so the bytes are there when the function
// returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Comparing floats by bit pattern tells apart what == cannot: 0.0f == -0.0f is true although the
// sign bit differs, and NaN == NaN is false even for identical bits.
std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Names in the folder that start with "prefs.db.corrupt-".
std::vector<std::string> CorruptFiles(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // rfind with position 0 can match at the start alone, so this is a "starts with" test.
        if (name.rfind("prefs.db.corrupt-", 0) == 0) names.push_back(name);
    }
    // Directory order is unspecified. Sorting also puts a bare "prefs.db.corrupt-N" before its
    // "-wal" and "-shm" companions, because a prefix sorts before longer names; callers take the
    // first entry as the store file.
    std::sort(names.begin(), names.end());
    return names;
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops whatever an earlier test left in the static table, so that each test starts from
        // no values and no open store.
        Preferences::Close();
        std::string pattern = (fs::temp_directory_path() / "tp-prefs-test-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X's in place, so it needs a writable
        // buffer, and pattern holds the real name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override {
        // Close may still write pending changes into the folder, so it has to come before the
        // folder is removed.
        Preferences::Close();
        std::error_code ec;
        // The error_code overload reports failure through ec instead of throwing out of TearDown.
        fs::remove_all(m_dir, ec);
    }
    fs::path m_dir;
};

// One key per case; each row says what the three typed reads (with non-zero defaults) must give.
struct TypeCase {
    const char* what;
    std::string key;
    // Receives the row's own key, so the writes of one row cannot touch another row's value.
    std::function<void(const std::string&)> write;
    bool has;
    // The value for a read of the matching type; in rows written as another type this holds the
    // default passed to the read.
    int asInt;
    float asFloat;
    std::string asString;
};

TEST_F(PreferencesTest, ReadsGiveTheLastWrittenTypeOrTheDefaultAndSurviveReopening) {
    // None of the defaults equals a value that a row stores. With a default of 0, the row "int
    // zero is a value" would pass even if the stored 0 had been lost.
    const int di = -7;
    const float df = -7.5f;
    const std::string ds = "def";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using P = Preferences;
    // All rows share one store, so their keys must differ. The negative zero row writes 0.0f
    // first: a store that skipped writes comparing equal to the old value would keep the wrong
    // sign. The string with a zero byte needs the s suffix, since a plain literal would be cut at
    // that byte.
    const std::vector<TypeCase> cases = {
        {"never written", "none", [](auto&) {}, false, di, df, ds},
        {"int", "int", [](auto& k) { P::SetInt(k, 42); }, true, 42, df, ds},
        {"int zero is a value", "int0", [](auto& k) { P::SetInt(k, 0); }, true, 0, df, ds},
        {"int min", "intmin", [](auto& k) { P::SetInt(k, INT_MIN); }, true, INT_MIN, df, ds},
        {"int max", "intmax", [](auto& k) { P::SetInt(k, INT_MAX); }, true, INT_MAX, df, ds},
        {"float", "float", [](auto& k) { P::SetFloat(k, 0.1f); }, true, di, 0.1f, ds},
        {"float negative zero", "negzero", [](auto& k) { P::SetFloat(k, 0.0f); P::SetFloat(k, -0.0f); }, true, di,
         -0.0f, ds},
        {"float NaN", "nan", [&](auto& k) { P::SetFloat(k, nan); }, true, di, nan, ds},
        {"float infinity", "inf", [&](auto& k) { P::SetFloat(k, -inf); }, true, di, -inf, ds},
        {"string of digits is not an int", "digits", [](auto& k) { P::SetString(k, "5"); }, true, di, df, "5"},
        {"empty string is a value", "empty", [](auto& k) { P::SetString(k, ""); }, true, di, df, ""},
        {"string bytes kept", "bytes", [](auto& k) { P::SetString(k, "a\0b \xc3\xbc <x a='1'/>"s); }, true, di, df,
         "a\0b \xc3\xbc <x a='1'/>"s},
        {"int rewritten as string", "retype1", [](auto& k) { P::SetInt(k, 3); P::SetString(k, "three"); }, true, di,
         df, "three"},
        {"string rewritten as float", "retype2", [](auto& k) { P::SetString(k, "x"); P::SetFloat(k, 2.5f); }, true,
         di, 2.5f, ds},
        {"float rewritten as int", "retype3", [](auto& k) { P::SetFloat(k, 2.5f); P::SetInt(k, 9); }, true, 9, df,
         ds},
        {"deleted", "deleted", [](auto& k) { P::SetInt(k, 1); P::DeleteKey(k); }, false, di, df, ds},
        {"deleted then written", "rewritten", [](auto& k) { P::SetInt(k, 1); P::DeleteKey(k); P::SetInt(k, 2); },
         true, 2, df, ds},
        {"quotes in key and value", "k'); DROP TABLE prefs; --",
         [](auto& k) { P::SetString(k, "'; DELETE FROM prefs; --"); }, true, di, df, "'; DELETE FROM prefs; --"},
        {"empty key", "", [](auto& k) { P::SetInt(k, 11); }, true, 11, df, ds},
    };

    // Runs the same expectations twice, first on the in-memory table and then on values loaded
    // from the file, so a difference between the two shows up under its phase name.
    auto check = [&](const char* phase) {
        for (const TypeCase& c : cases) {
            SCOPED_TRACE(std::string(phase) + ": " + c.what);
            EXPECT_EQ(P::HasKey(c.key), c.has);
            EXPECT_EQ(P::GetInt(c.key, di), c.asInt);
            EXPECT_EQ(Bits(P::GetFloat(c.key, df)), Bits(c.asFloat));
            EXPECT_EQ(P::GetString(c.key, ds), c.asString);
        }
    };

    ASSERT_TRUE(P::Open(m_dir.string()));
    EXPECT_TRUE(P::IsOpen());
    // Every row is written before any is checked, so a write that disturbs another key is noticed
    // too.
    for (const TypeCase& c : cases) c.write(c.key);
    check("before saving");
    P::Save();
    P::Close();
    EXPECT_FALSE(P::IsOpen());
    EXPECT_FALSE(P::HasKey("int")) << "Close forgets the values";

    // Capturing starts just before the second Open: loading a store that was closed normally must
    // log nothing.
    LogCapture log;
    ASSERT_TRUE(P::Open(m_dir.string()));
    check("after reopening");
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
}

TEST_F(PreferencesTest, DeleteAllAndKeysPersistAndCloseSavesPendingChanges) {
    using P = Preferences;
    ASSERT_TRUE(P::Open(m_dir.string()));
    P::SetInt("b", 1);
    P::SetString("a", "x");
    P::SetFloat("c", 1.0f);
    EXPECT_EQ(P::Keys(), (std::vector<std::string>{"a", "b", "c"}));
    P::Save();

    // The three keys are already in the file, so this has to remove stored rows as well as clear
    // the table. The write of "z" that follows must survive the deletion when both are saved
    // together.
    P::DeleteAll();
    EXPECT_TRUE(P::Keys().empty());
    P::SetInt("z", 5);
    P::Close();  // not saved explicitly: Close saves

    ASSERT_TRUE(P::Open(m_dir.string()));
    EXPECT_EQ(P::Keys(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(P::GetInt("z"), 5);

    P::DeleteKey("z");
    // Deleting a key that was never stored must not disturb the save that also removes "z".
    P::DeleteKey("never-there");
    P::Save();
    P::Close();
    ASSERT_TRUE(P::Open(m_dir.string()));
    EXPECT_TRUE(P::Keys().empty());
}

TEST_F(PreferencesTest, ValuesWrittenBeforeOpenAreKeptInMemoryAndSavedOnceOpen) {
    using P = Preferences;
    ASSERT_TRUE(P::Open(m_dir.string()));
    P::SetInt("stored", 1);
    P::SetInt("doomed", 2);
    // Close saves both keys and then forgets them, so from here they exist in the file alone.
    P::Close();

    // Memory only: reads see the writes, Save has nowhere to write.
    EXPECT_FALSE(P::IsOpen());
    P::SetInt("early", 3);
    // "doomed" is not in the table at this point. The deletion itself has to be remembered, so
    // that Open does not bring the stored row back.
    P::DeleteKey("doomed");
    P::Save();
    EXPECT_EQ(P::GetInt("early"), 3);
    EXPECT_FALSE(P::HasKey("stored"));

    ASSERT_TRUE(P::Open(m_dir.string()));
    // Open merges the two sides: "stored" comes from the file, "early" from memory, and "doomed"
    // is dropped by the pending deletion.
    EXPECT_EQ(P::Keys(), (std::vector<std::string>{"early", "stored"}));
    P::Save();
    P::Close();
    // This second reopening shows that the early write and the early deletion reached the file,
    // and were not just applied in memory.
    ASSERT_TRUE(P::Open(m_dir.string()));
    EXPECT_EQ(P::Keys(), (std::vector<std::string>{"early", "stored"}));
}

TEST_F(PreferencesTest, AFolderThatCannotHoldTheStoreLeavesValuesInMemoryAndSaysSo) {
    using P = Preferences;
    fs::path blocked = m_dir / "blocked";
    // A plain file at the folder's path means no directory can be created there, which makes Open
    // fail whatever the permissions of the user running the test.
    WriteFile(blocked, "a file where the save folder should be");

    LogCapture log;
    EXPECT_FALSE(P::Open(blocked.string()));
    EXPECT_FALSE(P::IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PREFERENCES: ")) << log.Joined();
    EXPECT_TRUE(log.Contains((blocked / "prefs.db").string())) << log.Joined();
    // The failed Open must leave the obstacle as it was, neither replaced nor moved aside.
    EXPECT_EQ(ReadFile(blocked), "a file where the save folder should be");

    P::SetInt("k", 4);
    P::Save();
    EXPECT_EQ(P::GetInt("k"), 4);
}

TEST_F(PreferencesTest, ASaveFolderThatDoesNotExistYetIsCreated) {
    // Two levels are missing, so creating just the last folder would not be enough.
    fs::path nested = m_dir / "a" / "b";
    ASSERT_TRUE(Preferences::Open(nested.string()));
    Preferences::SetInt("k", 1);
    Preferences::Close();
    EXPECT_TRUE(fs::exists(nested / "prefs.db"));
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndKeepsItsChangesForTheNextSave) {
    using P = Preferences;
    ASSERT_TRUE(P::Open(m_dir.string()));
    P::SetInt("kept", 1);
    P::Save();

    // Another connection holding the write lock makes the Save fail after the busy timeout.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((m_dir / "prefs.db").string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    {
        LogCapture log;
        // One change overwrites a saved key and the other adds a new one; together they are the 2
        // changes the error line must count.
        P::SetInt("kept", 2);
        P::SetString("late", "x");
        P::Save();
        // The second Save fails as well, and must neither log again nor lose the pending changes.
        P::Save();
        EXPECT_EQ(log.Count("PREFERENCES: saving"), 1) << "one line per run of failures: " << log.Joined();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "2 change(s) kept")) << log.Joined();
        EXPECT_EQ(P::GetInt("kept"), 2);
    }
    // Releases the write lock, so the Save below can go through.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    LogCapture log;
    P::Save();
    // The first Save that works after a run of failures is logged too, at Info level.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "PREFERENCES: saving")) << log.Joined();
    P::Close();
    ASSERT_TRUE(P::Open(m_dir.string()));
    EXPECT_EQ(P::GetInt("kept"), 2);
    EXPECT_EQ(P::GetString("late"), "x");
}

// The child saves as fast as it can and reports each finished Save; the parent kills it mid-burst.
// Every reported Save must be found afterwards, and each Save must land whole: the counter, its mirror
// and (every 7th Save) the padding always come from the same Save.
std::string Padding(int i) { return std::string(static_cast<size_t>(100 + i % 900), 'p'); }

// Runs in the forked child and never returns. It leaves through _exit, which skips the exit
// handlers and static destructors copied from the parent, and the differing exit codes show in the
// parent's "child status" message.
[[noreturn]] void RunSavingChild(const std::string& dir, int reportFd) {
    Log::SetEcho(false);
    if (!Preferences::Open(dir)) _exit(3);
    // Continues after the stored counter, so the numbers keep rising over the rounds; in a new
    // folder the first one is 0 + 1 = 1.
    int start = Preferences::GetInt("counter", 0) + 1;
    for (int i = start; i < start + 1000000; ++i) {
        Preferences::SetInt("counter", i);
        Preferences::SetString("mirror", std::to_string(i));
        if (i % 7 == 0) Preferences::SetString("padding", Padding(i));
        Preferences::Save();
        // The report goes out after Save has returned, so a number in the pipe stands for a
        // finished Save. Writes this small are atomic on a pipe, so the parent never sees half a
        // number.
        if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(0);
}

TEST_F(PreferencesTest, EverySaveReportedBeforeAKillIsFoundAndNoSaveLandsHalfway) {
    using P = Preferences;
    ASSERT_FALSE(P::IsOpen()) << "fork only without an open store handle";
    // Kill at different depths of the burst; each round continues from what the last one left.
    for (int killAfter : {50, 200, 400, 800, 1500}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter) + " reports");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunSavingChild(m_dir.string(), fds[1]);
        }
        // The parent must drop its own write end: while it is open, read would block after the
        // child's death instead of reporting the end.
        close(fds[1]);

        int lastSaved = 0, value = 0, reports = 0;
        while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) {
            lastSaved = value;
            // Testing for equality sends the signal once. The loop then goes on reading the
            // reports still buffered in the pipe, so lastSaved ends as the last number the child
            // reported, not the one that triggered the kill.
            if (++reports == killAfter) kill(pid, SIGKILL);
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Rules out a child that ended by itself, for example because it could not open the store.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_GE(reports, killAfter);

        LogCapture log;
        ASSERT_TRUE(P::Open(m_dir.string()));
        EXPECT_TRUE(log.Lines().empty()) << log.Joined();
        int counter = P::GetInt("counter", -1);
        // The child may finish one more Save before it can report it.
        EXPECT_GE(counter, lastSaved);
        // With 57 as the last report, the counter may be 57, or 58 if the kill fell between that
        // Save and its report.
        EXPECT_LE(counter, lastSaved + 1);
        EXPECT_EQ(P::GetString("mirror"), std::to_string(counter));
        // Integer division finds the last multiple of 7: a counter of 58 gives 56, so the padding
        // must be 100 + 56 = 156 characters long. This holds across rounds too, as the old padding
        // stays stored until the next multiple.
        EXPECT_TRUE(P::GetString("padding") == Padding(counter / 7 * 7)) << "padding of another Save";
        EXPECT_TRUE(CorruptFiles(m_dir).empty());
        // Has to happen before the next round forks, so that the child does not inherit an open
        // SQLite handle.
        P::Close();
    }
}

// Each fixture writes a damaged store into the folder.
struct DamageCase {
    const char* what;
    std::function<void(const fs::path& dir)> make;
};

// A failed ASSERT returns from this function alone; the calling test has to look at
// HasFatalFailure to stop.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PreferencesTest, ADamagedStoreIsMovedAsideAndTheGameStartsEmptyWithAWorkingStore) {
    std::string garbage;
    // A fixed formula gives the same bytes on each run. The first is 7, so the file does not begin
    // like a SQLite database.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);

    // The rows go from files that are no database at all, through one damaged behind an intact
    // beginning, to valid databases whose "prefs" is not the expected table. All must end the same
    // way: moved aside, with an empty store in place.
    const std::vector<DamageCase> cases = {
        {"garbage bytes", [&](const fs::path& dir) { WriteFile(dir / "prefs.db", garbage); }},
        {"garbage with journal files",
         [&](const fs::path& dir) {
             WriteFile(dir / "prefs.db", garbage);
             WriteFile(dir / "prefs.db-wal", "wal bytes " + garbage);
             WriteFile(dir / "prefs.db-shm", "shm bytes");
         }},
        {"only a sqlite header",
         [](const fs::path& dir) { WriteFile(dir / "prefs.db", "SQLite format 3\0"s + std::string(200, '\x01')); }},
        {"a broken table page",
         [](const fs::path& dir) {
             ASSERT_TRUE(Preferences::Open(dir.string()));
             for (int i = 0; i < 300; ++i) Preferences::SetString("key" + std::to_string(i), std::string(200, 'v'));
             // The store must be closed before its file is edited, so that the saved rows are in
             // the file itself and no open connection writes over the damage.
             Preferences::Close();
             std::string bytes = ReadFile(dir / "prefs.db");
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Page 2 holds the table's root: scribble over it.
             for (size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i & 0xff));
             WriteFile(dir / "prefs.db", bytes);
         }},
        {"a table of the wrong shape",
         [](const fs::path& dir) { MakeDatabase(dir / "prefs.db", "CREATE TABLE prefs(k TEXT, v TEXT);"); }},
        {"a view in place of the table",
         [](const fs::path& dir) { MakeDatabase(dir / "prefs.db", "CREATE VIEW prefs AS SELECT 1 AS key;"); }},
    };

    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The row's index names its folder (0, 1, 2 and so on), which keeps the files of one case
        // away from the next. The subtraction works because c is a reference into the vector.
        fs::path dir = m_dir / std::to_string(&c - cases.data());
        fs::create_directories(dir);
        c.make(dir);
        if (HasFatalFailure()) return;
        const fs::path file = dir / "prefs.db";
        // Taken before Open, which moves the files, so the copies found later can be compared with
        // what was there.
        const std::string original = ReadFile(file);
        const bool hadWal = fs::exists(dir / "prefs.db-wal");
        const bool hadShm = fs::exists(dir / "prefs.db-shm");
        const std::string wal = hadWal ? ReadFile(dir / "prefs.db-wal") : "";

        std::vector<std::string> moved;
        {
            LogCapture log;
            const long long before = std::time(nullptr);
            ASSERT_TRUE(Preferences::Open(dir.string()));
            const long long after = std::time(nullptr);
            EXPECT_TRUE(Preferences::Keys().empty());

            moved = CorruptFiles(dir);
            // Must stop the test when nothing was moved, since front() on an empty vector is
            // undefined.
            ASSERT_FALSE(moved.empty());
            const std::string aside = moved.front();
            EXPECT_TRUE(ReadFile(dir / aside) == original) << "the damaged file is kept as it was found";
            if (hadWal) {
                EXPECT_TRUE(ReadFile(dir / (aside + "-wal")) == wal) << "its WAL is kept as it was found";
            }
            // Only the presence of the -shm file is checked: SQLite may rewrite this shared-memory
            // index when it opens a database, so its bytes need not stay the same.
            if (hadShm) {
                EXPECT_TRUE(fs::exists(dir / (aside + "-shm")));
            }
            // The companions must carry the same number as the store file, so that the files of
            // one incident can be matched up.
            for (const std::string& name : moved) {
                EXPECT_TRUE(name == aside || name == aside + "-wal" || name == aside + "-shm") << name;
            }
            // Named after the moment it was moved aside, in seconds since 1970.
            const std::string stamp = aside.substr(std::string("prefs.db.corrupt-").size());
            ASSERT_FALSE(stamp.empty());
            // stoll throws when it finds no number and ignores trailing text, so the stamp is
            // checked to be all digits first.
            ASSERT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << aside;
            EXPECT_GE(std::stoll(stamp), before);
            EXPECT_LE(std::stoll(stamp), after);

            // One incident gives one log line, which names both the store's path and the place it
            // was moved to.
            ASSERT_EQ(log.Count("PREFERENCES: "), 1) << log.Joined();
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << log.Joined();
            EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / aside).string())) << log.Joined();
        }

        Preferences::SetInt("after", 12);
        Preferences::SetString("name", "fresh");
        Preferences::Save();
        Preferences::Close();

        LogCapture log;
        ASSERT_TRUE(Preferences::Open(dir.string()));
        EXPECT_EQ(Preferences::Keys(), (std::vector<std::string>{"after", "name"}));
        EXPECT_EQ(Preferences::GetInt("after"), 12);
        EXPECT_EQ(Preferences::GetString("name"), "fresh");
        EXPECT_TRUE(log.Lines().empty()) << log.Joined();
        // An unchanged list means that the second Open moved nothing further aside.
        EXPECT_EQ(CorruptFiles(dir), moved) << "the new store is sound";
        Preferences::Close();
    }
}

// Copies the store file and its log as a kill at this moment would leave them.
void CopyStoreAsIs(const fs::path& from, const fs::path& to, bool withLog) {
    fs::create_directories(to);
    // The source may still be open. The -shm file is left out, since SQLite rebuilds it from the
    // log; without the log, the copy shows what the store file holds by itself.
    fs::copy_file(from / "prefs.db", to / "prefs.db", fs::copy_options::overwrite_existing);
    if (withLog && fs::exists(from / "prefs.db-wal"))
        fs::copy_file(from / "prefs.db-wal", to / "prefs.db-wal", fs::copy_options::overwrite_existing);
}

TEST_F(PreferencesTest, ADamagedWriteAheadLogIsReportedAndKeptAndWhatWasSavedBeforeTheDamageStays) {
    const fs::path live = m_dir / "live", killed = m_dir / "killed";
    ASSERT_TRUE(Preferences::Open(live.string()));
    Preferences::SetInt("user_level", 3);
    // Moves user_level into the store file, out of reach of the damage done to the log below.
    Preferences::Checkpoint();
    const size_t logStart = 32;  // the log restarts after a checkpoint: the next save's frame comes first
    Preferences::SetString("user_money", "500");
    Preferences::Save();
    Preferences::SetString("user_score", "900");
    Preferences::Save();
    // Has to be copied before Close, while both saves are still in the log.
    CopyStoreAsIs(live, killed, true);
    Preferences::Close();

    std::string wal = ReadFile(killed / "prefs.db-wal");
    // A frame is a 24-byte header plus one page, and 512 is the smallest page SQLite allows, so
    // two saves need more than 32 + 2 * 536 = 1104 bytes.
    ASSERT_GT(wal.size(), logStart + 2 * (24 + 512)) << "both saves are still in the log";
    // Offset 32 + 24 + 200 = 256 lies in the first frame's page for any page size. XOR with a
    // non-zero value is certain to change the byte, so the frame's checksum no longer matches;
    // checksums build on each other, so the later frames fail with it.
    wal[logStart + 24 + 200] ^= 0x5A;  // inside the first save's page: the second save comes after it
    WriteFile(killed / "prefs.db-wal", wal);

    LogCapture log;
    ASSERT_TRUE(Preferences::Open(killed.string()));
    EXPECT_EQ(Preferences::GetInt("user_level"), 3) << "saved before the damage";
    EXPECT_FALSE(Preferences::HasKey("user_money")) << "SQLite stops at the damaged frame";
    EXPECT_FALSE(Preferences::HasKey("user_score")) << "and drops the saves after it";
    EXPECT_TRUE(Preferences::LastOpenLostValues());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "write-ahead log of " + (killed / "prefs.db").string() + " is damaged"))
        << log.Joined();
    std::vector<std::string> kept = CorruptFiles(killed);
    ASSERT_EQ(kept.size(), 2u) << "the store file and its log, as found";
    // The copy must be the log with its damage, taken before Open emptied the live one.
    EXPECT_TRUE(ReadFile(killed / (kept[0] + "-wal")) == wal);
    Preferences::Close();

    // The log was emptied into the file: the next start finds nothing wrong.
    LogCapture again;
    ASSERT_TRUE(Preferences::Open(killed.string()));
    EXPECT_FALSE(Preferences::LastOpenLostValues());
    EXPECT_TRUE(again.Lines().empty()) << again.Joined();
    EXPECT_EQ(Preferences::GetInt("user_level"), 3);
}

TEST_F(PreferencesTest, AKillInTheMiddleOfWritingASaveIsNoDamage) {
    const fs::path live = m_dir / "live", killed = m_dir / "killed";
    ASSERT_TRUE(Preferences::Open(live.string()));
    Preferences::SetString("user_money", "500");
    Preferences::Save();
    Preferences::SetString("user_score", std::string(3000, 's'));  // a save of several frames
    Preferences::Save();
    // Copied with the log before Close, as both saves are in it.
    CopyStoreAsIs(live, killed, true);
    Preferences::Close();
    // The last save's last frame got its header but not its page: what a kill between the two writes leaves.
    std::string wal = ReadFile(killed / "prefs.db-wal");
    // Zeroes the end of the log without shortening it, so the last frame fails its checksum. That
    // frame carries the commit of the second save, so the whole save is ignored, and the first one
    // is untouched.
    for (size_t i = wal.size() - 300; i < wal.size(); ++i) wal[i] = 0;
    WriteFile(killed / "prefs.db-wal", wal);

    LogCapture log;
    ASSERT_TRUE(Preferences::Open(killed.string()));
    EXPECT_EQ(Preferences::GetString("user_money"), "500");
    // The interrupted save never finished, so its absence is no lost value. In the test above, a
    // further save followed the damaged frame; here nothing does.
    EXPECT_FALSE(Preferences::LastOpenLostValues());
    EXPECT_TRUE(log.Lines().empty()) << log.Joined();
    EXPECT_TRUE(CorruptFiles(killed).empty());
}

TEST_F(PreferencesTest, ACheckpointLeavesEveryValueInTheStoreFileAlone) {
    const fs::path live = m_dir / "live";
    ASSERT_TRUE(Preferences::Open(live.string()));
    Preferences::SetInt("user_level", 7);
    Preferences::Save();
    // Copies the file without its log on both sides of the checkpoint, so the difference between
    // the two copies is what Checkpoint moved.
    CopyStoreAsIs(live, m_dir / "before", false);
    Preferences::Checkpoint();
    CopyStoreAsIs(live, m_dir / "after", false);
    Preferences::Close();

    ASSERT_TRUE(Preferences::Open((m_dir / "before").string()));
    EXPECT_FALSE(Preferences::HasKey("user_level")) << "a saved value lives in the log until a checkpoint";
    Preferences::Close();
    ASSERT_TRUE(Preferences::Open((m_dir / "after").string()));
    EXPECT_EQ(Preferences::GetInt("user_level"), 7);
}

struct SoundCase {
    const char* what;
    std::function<void(const fs::path& dir)> make;
    std::vector<std::string> keys;  // after writing "k" and reopening
    int skipped;                    // stored rows that cannot be read as their own type
};

TEST_F(PreferencesTest, SoundButUnusualStoreFilesAreKept) {
    // In the last row, "good" is an int that loads. The other three are skipped: type 9 is not a
    // known type, 'text' is no number, and 99999999999 is above the int maximum of 2147483647.
    const std::vector<SoundCase> cases = {
        // A kill right after the file was created leaves it empty: SQLite reads that as an empty database.
        {"an empty file", [](const fs::path& dir) { WriteFile(dir / "prefs.db", ""); }, {"k"}, 0},
        {"a database without the table",
         [](const fs::path& dir) {
             MakeDatabase(dir / "prefs.db", "CREATE TABLE other(x); INSERT INTO other VALUES(1);");
         },
         {"k"}, 0},
        {"rows that do not hold their own type",
         [](const fs::path& dir) {
             MakeDatabase(dir / "prefs.db",
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                          "INSERT INTO prefs VALUES('good', 0, 5), ('odd', 9, 5), ('mismatch', 0, 'text'),"
                          "('huge', 0, 99999999999);");
         },
         {"good", "k"}, 3},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path dir = m_dir / std::to_string(&c - cases.data());
        fs::create_directories(dir);
        c.make(dir);
        LogCapture log;
        ASSERT_TRUE(Preferences::Open(dir.string()));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "PREFERENCES: ")) << log.Joined();
        // Works in both directions: the warning must appear with the exact count when rows were
        // skipped, and must be absent when the count is 0.
        EXPECT_EQ(log.Contains(LogLevel::Warning, "PREFERENCES: skipped " + std::to_string(c.skipped)), c.skipped > 0)
            << log.Joined();
        EXPECT_TRUE(CorruptFiles(dir).empty());
        Preferences::SetInt("k", 1);
        // Close saves "k", which shows that the kept file can also be written to.
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(dir.string()));
        // The rows skipped on loading must not turn up among the keys after the reopening either.
        EXPECT_EQ(Preferences::Keys(), c.keys);
        EXPECT_EQ(Preferences::GetInt("k"), 1);
        Preferences::Close();
    }
}

}  // namespace
}  // namespace tp
