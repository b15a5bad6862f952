/*
 * Sets up a fuzzing process once and gives it a private folder for its files. The first FuzzInit
 * call takes the save path from FuzzTempDir, which creates the folder if needed; later calls
 * return at once, so every input can make one.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp::fuzz {
namespace fs = std::filesystem;

void FuzzInit() {
    static bool done = false;
    if (done) return;
    done = true;
    Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* data = std::getenv("TP_DATA_DIR");
    Resources::SetDataDir(data && *data ? data : TP_DEFAULT_DATA_DIR);
    Resources::SetPersistentDir(FuzzTempDir() + "/save");
}

const std::string& FuzzTempDir() {
    static const std::string dir = [] {
        // mkdtemp fills in the X's in place, so it needs a writable string.
        std::string tmpl = (fs::temp_directory_path() / "tidepin-fuzz-XXXXXX").string();
        char* made = mkdtemp(tmpl.data());
        std::string path = made ? made : tmpl;
        // Removed at exit so that long runs leave nothing behind.
        static struct Cleanup {
            // Holds its own copy because dir is constructed after cleanup and therefore destroyed
            // before it.
            std::string path;
            ~Cleanup() {
                // With an error code remove_all reports failure without throwing, which in a
                // destructor would end the process.
                std::error_code ec;
                fs::remove_all(path, ec);
            }
        } cleanup{path};
        return path;
    }();
    return dir;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace tp::fuzz
