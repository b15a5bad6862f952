#include "platform/Preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A throwaway save folder for one benchmark run.
struct TempSaveDir {
    TempSaveDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tp-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempSaveDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

// What the game does 10-20 times a second: change one value and save at once. Target: under 50 us.
void BM_PreferencesSetIntAndSave(benchmark::State& state) {
    TempSaveDir dir;
    if (dir.path.empty() || !tp::Preferences::Open(dir.path)) {
        state.SkipWithError("cannot open a store in a temporary folder");
        return;
    }
    // A realistic table around the written key.
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
        tp::Preferences::SetString("key_" + std::to_string(i), "value of key " + std::to_string(i));
    tp::Preferences::Save();

    const std::string key = "user_money";
    int value = 0;
    for (auto _ : state) {
        tp::Preferences::SetInt(key, ++value);
        tp::Preferences::Save();
    }
    tp::Preferences::Close();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferencesSetIntAndSave)->Arg(0)->Arg(200);

}  // namespace
