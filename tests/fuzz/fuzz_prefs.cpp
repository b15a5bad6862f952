// The preferences store: a mutated store file (and, in inputs that start with "WAL1" and a
// 4-byte little-endian length, the store file followed by its write-ahead log) is opened, read,
// written and reopened. A value saved after opening must read back, unless the reopen found the
// file damaged and moved it aside.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    std::string bytes = tp::fuzz::Text(data, size), db = bytes, wal;
    if (bytes.size() >= 8 && bytes.compare(0, 4, "WAL1") == 0) {
        uint32_t n = 0;
        std::memcpy(&n, bytes.data() + 4, 4);
        n = std::min<uint32_t>(n, static_cast<uint32_t>(bytes.size() - 8));
        db = bytes.substr(8, n);
        wal = bytes.substr(8 + n);
    }
    const std::string dir = tp::fuzz::FuzzTempDir() + "/prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    tp::fuzz::WriteFile(dir + "/prefs.db", db);
    if (!wal.empty()) tp::fuzz::WriteFile(dir + "/prefs.db-wal", wal);

    tp::LogCapture log;
    bool opened = tp::Preferences::Open(dir);
    for (const std::string& key : tp::Preferences::Keys()) {
        tp::Preferences::GetInt(key);
        tp::Preferences::GetFloat(key);
        tp::Preferences::GetString(key);
    }
    tp::Preferences::SetInt("fuzz_probe", 12345);
    tp::Preferences::SetString("user_money", "777");
    tp::Preferences::Save();
    tp::Preferences::Close();

    log.Clear();
    tp::Preferences::Open(dir);
    bool readBack = tp::Preferences::GetInt("fuzz_probe") == 12345 && tp::Preferences::GetString("user_money") == "777";
    bool movedAside = log.Contains("moved it to");
    tp::Preferences::Close();
    if (opened && !readBack && !movedAside) {
        std::fprintf(stderr, "saved values lost without a word:\n%s\n", log.Joined().c_str());
        std::abort();
    }
    return 0;
}
