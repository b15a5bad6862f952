// The player's level-state file and the answers list: a record read back is written and read
// again to the same record; then the file is loaded the way the game loads it at start.
#include <cstdlib>
#include <filesystem>

#include "core/FileManager.h"
#include "core/UserProgress.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class T>
void RoundTrip(const std::string& text) {
    std::string error;
    auto record = tp::FileManager::TryDeserialize<T>(text, error);
    if (!record) return;
    std::string again = tp::FileManager::SerializeToString(*record);
    auto reread = tp::FileManager::TryDeserialize<T>(again, error);
    if (!reread || !(*reread == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    std::string text = tp::fuzz::Text(data, size);
    RoundTrip<tp::UserProgress::UserLevelState>(text);
    RoundTrip<tp::UserProgress::PlayerAnswers>(text);

    const std::string save = tp::fuzz::FuzzTempDir() + "/progress";
    std::error_code ec;
    std::filesystem::remove_all(save, ec);
    tp::Resources::SetPersistentDir(save);
    tp::fuzz::WriteFile(save + "/user_level_list", text);
    tp::Preferences::DeleteAll();
    tp::Preferences::SetString("level_stage_answers_list", text);
    {
        tp::UserProgress progress;
        progress.Setup(7);
        // Whatever the file held, the list covers every level and the place is one of them.
        if (progress.LevelStateList().size() < 8) std::abort();
        progress.GetAnswer(0, 0);
        progress.SetAnswer(1, 1, 1);
        progress.SetLevelPassed(progress.LevelCurrent() < 7 ? progress.LevelCurrent() : 0);
    }
    tp::Preferences::DeleteAll();
    return 0;
}
