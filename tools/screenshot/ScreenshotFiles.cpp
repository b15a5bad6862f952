/*
 * Hands out screenshot names and writes the files on one thread per shot. All calls share a single
 * Writers object, whose mutex guards the thread list, the claimed names and the cached folder. A
 * caller takes a name from UniqueName and passes it with the bytes to WriteAsync; the threads are
 * joined in WaitForWrites or when the program ends.
 */
#include "tools/screenshot/ScreenshotFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {

namespace fs = std::filesystem;

namespace {

struct Writers {
    std::mutex mutex;
    std::vector<std::thread> threads;
    /// Names handed out this run whose files may not exist yet.
    std::set<std::string> claimed;
    std::string folder;
    bool folderKnown = false;
    // Destroying a std::thread that is still joinable ends the program, so leftover writes are
    // finished here.
    ~Writers() {
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
    }
};

Writers& W() {
    static Writers w;
    return w;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // "x": never replace a file that appeared since the name was chosen.
    errno = 0;
    // The open fails if the file exists, and it does not create parent folders.
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    if (!f) {
        Log::Error("SCREENSHOT: cannot write " + path + ": " + std::strerror(errno ? errno : EIO));
        return;
    }
    size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Buffered bytes may reach the disk only on closing, so the result of fclose counts as much as
    // the write count.
    int closed = std::fclose(f);
    if (written != bytes.size() || closed != 0) {
        Log::Error("SCREENSHOT: cannot write " + path + ": " + std::strerror(errno ? errno : EIO));
        return;
    }
    Log::Info("Wrote screenshot " + path + " of size " + std::to_string(bytes.size()));
}

}  // namespace

const std::string& ScreenshotFiles::Folder() {
    Writers& w = W();
    std::lock_guard lock(w.mutex);
    if (!w.folderKnown) {
        w.folder = (fs::path(Resources::PersistentDir()) / "screenshots").string();
        std::error_code ec;
        fs::create_directories(w.folder, ec);
        if (ec) Log::Error("SCREENSHOT: cannot make the folder " + w.folder + ": " + ec.message());
        // Set even when creation failed: the attempt is not repeated, and each later write logs
        // its own error.
        w.folderKnown = true;
    }
    return w.folder;
}

void ScreenshotFiles::ResetFolder() {
    Writers& w = W();
    std::lock_guard lock(w.mutex);
    w.folderKnown = false;
    w.folder.clear();
}

std::string ScreenshotFiles::UniqueName(const std::string& base) {
    Writers& w = W();
    std::lock_guard lock(w.mutex);
    for (int n = 1;; ++n) {
        std::string name = n == 1 ? base + ".png" : base + "_" + std::to_string(n) + ".png";
        std::error_code ec;
        // Claims are never released, so a name whose write failed stays taken for the run.
        if (w.claimed.count(name) || fs::exists(name, ec)) continue;
        w.claimed.insert(name);
        return name;
    }
}

void ScreenshotFiles::WriteAsync(std::string path, std::vector<uint8_t> bytes) {
    Writers& w = W();
    std::lock_guard lock(w.mutex);
    w.threads.emplace_back([path = std::move(path), bytes = std::move(bytes)] { WriteFile(path, bytes); });
}

void ScreenshotFiles::WaitForWrites() {
    std::vector<std::thread> threads;
    {
        Writers& w = W();
        std::lock_guard lock(w.mutex);
        // The list is taken under the lock but joined outside it, so new writes can be queued
        // during the wait; those are not waited for.
        threads.swap(w.threads);
    }
    for (std::thread& t : threads)
        if (t.joinable()) t.join();
}

}  // namespace tp
