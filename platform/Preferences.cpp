#include "platform/Preferences.h"

#include "platform/Log.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <ctime>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

namespace tp {
namespace {
namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
constexpr int kBusyTimeoutMs = 250;

// The variant index is the type tag stored in the "type" column.
using Value = std::variant<int, float, std::string>;
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string path;

    std::map<std::string, Value, std::less<>> table;
    // Changes not yet written: a value to store, or nullopt for a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool pendingClearAll = false;
    bool saveFailing = false;
    bool lastOpenLostValues = false;
};

Store& S() {
    static Store s;
    return s;
}

void LogError(const std::string& text) { Log::Error("PREFERENCES: " + text); }
void LogWarning(const std::string& text) { Log::Warning("PREFERENCES: " + text); }

// Floats compare by bits so that -0 and NaN rewrites are not mistaken for "unchanged".
bool Same(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

enum class OpenResult { Ok, Damaged, Failed };

OpenResult Classify(int rc) {
    int primary = rc & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? OpenResult::Damaged : OpenResult::Failed;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text.empty() ? sqlite3_errstr(rc) : text;
}

void Finalize(sqlite3_stmt*& st) {
    sqlite3_finalize(st);
    st = nullptr;
}

void CloseHandle(Store& s) {
    Finalize(s.begin);
    Finalize(s.commit);
    Finalize(s.rollback);
    Finalize(s.upsert);
    Finalize(s.remove);
    Finalize(s.removeAll);
    if (s.db) sqlite3_close_v2(s.db);
    s.db = nullptr;
}

// Steps a statement that returns no rows and resets it for reuse.
int Run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

// Runs one-off SQL and hands back the first column of the first row, if any.
int QueryText(sqlite3* db, const char* sql, std::optional<std::string>* first) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        if (first) {
            const unsigned char* text = sqlite3_column_text(st, 0);
            *first = text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
        }
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

// Read-only look at the schema: "prefs" must be missing or have exactly the columns key (primary key), type, value.
OpenResult InspectSchema(sqlite3* db, bool& exists, std::string& reason) {
    std::optional<std::string> kind;
    int rc = QueryText(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &kind);
    if (rc != SQLITE_OK) {
        reason = ErrorText(db, rc);
        return Classify(rc);
    }
    exists = kind.has_value();
    if (!exists) return OpenResult::Ok;
    if (*kind != "table") {
        reason = "\"prefs\" is a " + *kind + ", not a table";
        return OpenResult::Damaged;
    }

    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(db, rc);
        return Classify(rc);
    }
    std::string shape;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(st, 0);
        if (!shape.empty()) shape += ",";
        shape += name ? reinterpret_cast<const char*>(name) : "";
        if (sqlite3_column_int(st, 1) != 0) shape += "*";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = ErrorText(db, rc);
        return Classify(rc);
    }
    if (shape != "key*,type,value") {
        reason = "table \"prefs\" has the wrong shape (" + shape + ")";
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

// Reads every row; rows that do not hold a value of their own type are skipped with a warning.
OpenResult Load(sqlite3* db, std::map<std::string, Value, std::less<>>& table, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(db, rc);
        return Classify(rc);
    }
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(st, 0);
        if (!keyText) {
            ++skipped;
            continue;
        }
        std::string key(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int type = sqlite3_column_int(st, 1);
        int stored = sqlite3_column_type(st, 2);
        if (type == kTypeInt && stored == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                ++skipped;
                continue;
            }
            table[std::move(key)] = static_cast<int>(v);
        } else if (type == kTypeFloat && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)) {
            table[std::move(key)] = static_cast<float>(sqlite3_column_double(st, 2));
        } else if (type == kTypeFloat && stored == SQLITE_NULL) {
            // SQLite keeps NaN as NULL.
            table[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
        } else if (type == kTypeString && (stored == SQLITE_TEXT || stored == SQLITE_BLOB)) {
            const void* bytes = stored == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, 2))
                                                      : sqlite3_column_blob(st, 2);
            int n = sqlite3_column_bytes(st, 2);
            table[std::move(key)] = bytes ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(n))
                                          : std::string();
        } else {
            ++skipped;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = ErrorText(db, rc);
        return Classify(rc);
    }
    if (skipped > 0)
        LogWarning("skipped " + std::to_string(skipped) + " unreadable stored value(s) in " + S().path);
    return OpenResult::Ok;
}

// Opens the file, checks it, loads it into `table` and only then sets it up for writing, so that a damaged
// file (and its journal files) is moved aside exactly as it was found. On anything but Ok the handle is closed.
OpenResult TryOpen(Store& s, std::map<std::string, Value, std::less<>>& table, std::string& reason) {
    int rc = sqlite3_open_v2(s.path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        reason = ErrorText(s.db, rc);
        CloseHandle(s);
        return OpenResult::Failed;
    }
    // Closing would otherwise checkpoint a leftover WAL into the file and delete the WAL: keep both until checked.
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(s.db, kBusyTimeoutMs);

    auto fail = [&](OpenResult r) {
        CloseHandle(s);
        return r;
    };
    auto failWith = [&](int code) {
        reason = ErrorText(s.db, code);
        return fail(Classify(code));
    };

    std::optional<std::string> check;
    // The full check: the quick one misses keys out of order, and the store is small.
    rc = QueryText(s.db, "PRAGMA integrity_check", &check);
    if (rc != SQLITE_OK) return failWith(rc);
    if (check && *check != "ok") {
        reason = "integrity check failed: " + *check;
        return fail(OpenResult::Damaged);
    }

    bool exists = false;
    OpenResult r = InspectSchema(s.db, exists, reason);
    if (r != OpenResult::Ok) return fail(r);
    if (exists && (r = Load(s.db, table, reason)) != OpenResult::Ok) return fail(r);

    std::optional<std::string> mode;
    rc = QueryText(s.db, "PRAGMA journal_mode=WAL", &mode);
    if (rc != SQLITE_OK) return failWith(rc);
    if (mode != "wal") LogWarning("journal mode is " + mode.value_or("unknown") + ", not wal, for " + s.path);
    rc = sqlite3_exec(s.db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failWith(rc);
    if (!exists) {
        rc = sqlite3_exec(s.db,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                          "WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failWith(rc);
    }

    struct {
        sqlite3_stmt** st;
        const char* sql;
    } statements[] = {
        {&s.begin, "BEGIN IMMEDIATE"},
        {&s.commit, "COMMIT"},
        {&s.rollback, "ROLLBACK"},
        {&s.upsert,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&s.remove, "DELETE FROM prefs WHERE key = ?1"},
        {&s.removeAll, "DELETE FROM prefs"},
    };
    for (auto& [st, sql] : statements) {
        rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr);
        if (rc != SQLITE_OK) return failWith(rc);
    }
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Moves the damaged file and its companions to "<path>.corrupt-<unix time>" (plus a counter if that is taken).
// A companion that cannot be moved is removed: SQLite would otherwise replay a stale journal into the new file.
bool MoveAside(const std::string& path, std::string& moved, std::string& why) {
    static const char* const kCompanions[] = {"-wal", "-shm", "-journal"};
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    moved = base;
    for (int n = 2; Exists(moved) || Exists(moved + "-wal") || Exists(moved + "-shm") || Exists(moved + "-journal");
         ++n)
        moved = base + "." + std::to_string(n);

    std::error_code ec;
    fs::rename(path, moved, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    for (const char* suffix : kCompanions) {
        std::string from = path + suffix;
        if (!Exists(from)) continue;
        fs::rename(from, moved + suffix, ec);
        if (ec) fs::remove(from, ec);
        if (ec) {
            why = "moved it to " + moved + " but cannot remove " + from + ": " + ec.message();
            return false;
        }
    }
    return true;
}


// --- The write-ahead log ------------------------------------------------------------------------
// SQLite replays a log only up to its first frame that fails its checksum, and says nothing about
// the rest. We read the log ourselves first (its format is SQLite's documented WAL format) so that
// damage is reported and a copy kept.

uint32_t Be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The log's running checksum over 8-byte steps, words in the byte order the log's magic names.
void WalChecksum(const unsigned char* p, size_t n, bool bigEndian, uint32_t& s0, uint32_t& s1) {
    for (size_t i = 0; i + 8 <= n; i += 8) {
        uint32_t x0, x1;
        if (bigEndian) {
            x0 = Be32(p + i);
            x1 = Be32(p + i + 4);
        } else {
            std::memcpy(&x0, p + i, 4);
            std::memcpy(&x1, p + i + 4, 4);
            if constexpr (std::endian::native == std::endian::big) {
                x0 = __builtin_bswap32(x0);
                x1 = __builtin_bswap32(x1);
            }
        }
        s0 += x0 + s1;
        s1 += x1 + s0;
    }
}

// Empty when the log is whole; else why it is not. Frames of an earlier generation of the log (other
// salts) are normal leftovers, and so is one bad frame at the end of the current generation: a kill
// in the middle of writing a save that never finished. A frame of the current generation after the
// point where SQLite stops reading means finished saves are being dropped.
std::string WalDamage(const std::string& walPath) {
    std::error_code ec;
    if (!fs::is_regular_file(walPath, ec)) return "";
    std::ifstream in(walPath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return "";
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    if (n < 32) return "the log is cut short (" + std::to_string(n) + " bytes)";
    uint32_t magic = Be32(p);
    uint32_t pageSize = Be32(p + 8);
    bool sizeOk = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    if ((magic & 0xFFFFFFFEu) != 0x377f0682u || Be32(p + 4) != 3007000u || !sizeOk)
        return "the log's header is not a write-ahead log header";
    bool bigEndian = (magic & 1) != 0;
    uint32_t s0 = 0, s1 = 0;
    WalChecksum(p, 24, bigEndian, s0, s1);
    if (s0 != Be32(p + 24) || s1 != Be32(p + 28)) return "the log's header fails its checksum";
    const unsigned char* salts = p + 16;
    const size_t frameSize = 24 + size_t{pageSize};
    size_t frames = (n - 32) / frameSize;
    size_t firstBad = frames;
    for (size_t i = 0; i < frames; ++i) {
        const unsigned char* f = p + 32 + i * frameSize;
        if (std::memcmp(f + 8, salts, 8) != 0) {
            firstBad = i;
            break;
        }
        WalChecksum(f, 8, bigEndian, s0, s1);
        WalChecksum(f + 24, pageSize, bigEndian, s0, s1);
        if (s0 != Be32(f + 16) || s1 != Be32(f + 20)) {
            firstBad = i;
            break;
        }
    }
    for (size_t i = firstBad + 1; i < frames; ++i)
        if (std::memcmp(p + 32 + i * frameSize + 8, salts, 8) == 0)
            return "frame " + std::to_string(firstBad + 1) + " of " + std::to_string(frames) +
                   " is damaged; the frames after it are dropped";
    return "";
}

// Copies the store file and its log to "<path>.corrupt-<time>" (+ "-wal"), leaving them in place.
bool CopyAside(const std::string& path, std::string& copied, std::string& why) {
    std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    copied = base;
    for (int n = 2; Exists(copied) || Exists(copied + "-wal"); ++n) copied = base + "." + std::to_string(n);
    std::error_code ec;
    fs::copy_file(path, copied, ec);
    if (!ec) fs::copy_file(path + "-wal", copied + "-wal", ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    return true;
}

int CheckpointNow(Store& s) {
    int logFrames = 0, done = 0;
    return sqlite3_wal_checkpoint_v2(s.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &done);
}

void Write(const std::string& key, Value v) {
    Store& s = S();
    auto it = s.table.find(key);
    if (it != s.table.end() && Same(it->second, v)) return;  // already stored or already pending
    s.pending.insert_or_assign(key, std::optional<Value>(v));
    if (it != s.table.end())
        it->second = std::move(v);
    else
        s.table.emplace(key, std::move(v));
}

template <typename T>
const T* Find(const std::string& key) {
    Store& s = S();
    auto it = s.table.find(key);
    return it == s.table.end() ? nullptr : std::get_if<T>(&it->second);
}

int BindValue(sqlite3_stmt* st, const std::string& key, const Value& v) {
    int rc = sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
    if (rc != SQLITE_OK) return rc;
    switch (v.index()) {
        case kTypeInt: return sqlite3_bind_int(st, 3, std::get<int>(v));
        case kTypeFloat: return sqlite3_bind_double(st, 3, static_cast<double>(std::get<float>(v)));
        default: {
            const std::string& text = std::get<std::string>(v);
            return sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }
}

// Writes all pending changes in one transaction; returns the SQLite error code of the first failure.
int WritePending(Store& s) {
    int rc = Run(s.begin);
    if (rc != SQLITE_DONE) return rc;
    if (s.pendingClearAll && (rc = Run(s.removeAll)) != SQLITE_DONE) return rc;
    for (const auto& [key, value] : s.pending) {
        sqlite3_stmt* st = value ? s.upsert : s.remove;
        rc = value ? BindValue(st, key, *value)
                   : sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (rc != SQLITE_OK) {
            sqlite3_clear_bindings(st);
            return rc;
        }
        if ((rc = Run(st)) != SQLITE_DONE) return rc;
    }
    return Run(s.commit);
}
}  // namespace

bool Preferences::Open(const std::string& saveDir) {
    Store& s = S();
    if (s.db) Close();

    std::error_code ec;
    if (!saveDir.empty()) fs::create_directories(saveDir, ec);
    s.path = (fs::path(saveDir) / kFileName).string();

    std::map<std::string, Value, std::less<>> table;
    std::string reason;
    s.lastOpenLostValues = false;
    // Read before SQLite opens the log; nothing writes to the log before the checkpoint below.
    std::string walDamage = WalDamage(s.path + "-wal");
    OpenResult r = TryOpen(s, table, reason);
    if (r == OpenResult::Damaged) {
        s.lastOpenLostValues = true;
        std::string moved, why;
        if (!MoveAside(s.path, moved, why)) {
            LogError("store file " + s.path + " is damaged (" + reason + ") and cannot be moved aside (" + why +
                     "); values are kept in memory only");
            return false;
        }
        LogError("store file " + s.path + " is damaged (" + reason + "); moved it to " + moved +
                 " and starting with empty preferences");
        table.clear();
        r = TryOpen(s, table, reason);
    }
    if (r != OpenResult::Ok) {
        LogError("cannot open store file " + s.path + " (" + reason + "); values are kept in memory only");
        return false;
    }
    if (!walDamage.empty() && !s.lastOpenLostValues) {
        std::string copied, why;
        if (CopyAside(s.path, copied, why))
            LogError("write-ahead log of " + s.path + " is damaged (" + walDamage + "); kept a copy at " + copied +
                     " and going on with the values saved before the damage");
        else
            LogError("write-ahead log of " + s.path + " is damaged (" + walDamage + "); no copy could be kept (" +
                     why + "); going on with the values saved before the damage");
        s.lastOpenLostValues = true;
    }

    // Changes made before Open apply on top of the stored values and stay pending for the next Save.
    if (s.pendingClearAll) table.clear();
    for (const auto& [key, value] : s.pending) {
        if (value)
            table.insert_or_assign(key, *value);
        else
            table.erase(key);
    }
    s.table = std::move(table);
    s.saveFailing = false;
    // Start with everything in the file: a damaged log is then gone, and a leftover one cannot be
    // mistaken for damage later.
    if (int rc = CheckpointNow(s); rc != SQLITE_OK)
        LogWarning("cannot checkpoint " + s.path + " (" + ErrorText(s.db, rc) + ")");
    return true;
}

bool Preferences::LastOpenLostValues() { return S().lastOpenLostValues; }

void Preferences::Checkpoint() {
    Store& s = S();
    if (!s.db) return;
    Save();
    if (int rc = CheckpointNow(s); rc != SQLITE_OK)
        LogWarning("cannot checkpoint " + s.path + " (" + ErrorText(s.db, rc) + ")");
}

void Preferences::Close() {
    Store& s = S();
    if (s.db) {
        Save();
        if (!s.pending.empty() || s.pendingClearAll)
            LogError("closing " + s.path + " with " + std::to_string(s.pending.size()) + " unsaved change(s) lost");
        CloseHandle(s);
    }
    s.table.clear();
    s.pending.clear();
    s.pendingClearAll = false;
    s.saveFailing = false;
}

bool Preferences::IsOpen() { return S().db != nullptr; }

int Preferences::GetInt(const std::string& key, int def) {
    const int* v = Find<int>(key);
    return v ? *v : def;
}

float Preferences::GetFloat(const std::string& key, float def) {
    const float* v = Find<float>(key);
    return v ? *v : def;
}

std::string Preferences::GetString(const std::string& key, const std::string& def) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : def;
}

void Preferences::SetInt(const std::string& key, int v) { Write(key, Value(std::in_place_type<int>, v)); }
void Preferences::SetFloat(const std::string& key, float v) { Write(key, Value(std::in_place_type<float>, v)); }
void Preferences::SetString(const std::string& key, const std::string& v) {
    Write(key, Value(std::in_place_type<std::string>, v));
}

bool Preferences::HasKey(const std::string& key) { return S().table.find(key) != S().table.end(); }

void Preferences::DeleteKey(const std::string& key) {
    Store& s = S();
    auto it = s.table.find(key);
    // While open the table mirrors the file, so a missing key needs no write; before Open it may be stored.
    if (it == s.table.end() && s.db) return;
    if (it != s.table.end()) s.table.erase(it);
    s.pending.insert_or_assign(key, std::nullopt);
}

void Preferences::DeleteAll() {
    Store& s = S();
    s.table.clear();
    s.pending.clear();
    s.pendingClearAll = true;
}

void Preferences::Save() {
    Store& s = S();
    if (!s.db || (s.pending.empty() && !s.pendingClearAll)) return;
    int rc = WritePending(s);
    if (rc != SQLITE_DONE) {
        std::string why = ErrorText(s.db, rc);
        if (!sqlite3_get_autocommit(s.db)) Run(s.rollback);
        // Logged once per run of failures: the game saves many times a second.
        if (!s.saveFailing)
            LogError("saving " + s.path + " failed (" + why + "); " + std::to_string(s.pending.size()) +
                     " change(s) kept for the next save");
        s.saveFailing = true;
        return;
    }
    if (s.saveFailing) Log::Info("PREFERENCES: saving " + s.path + " works again");
    s.saveFailing = false;
    s.pending.clear();
    s.pendingClearAll = false;
}

std::vector<std::string> Preferences::Keys() {
    std::vector<std::string> keys;
    keys.reserve(S().table.size());
    for (const auto& [key, value] : S().table) keys.push_back(key);
    return keys;
}

}  // namespace tp
