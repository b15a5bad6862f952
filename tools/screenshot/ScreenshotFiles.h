#pragma once
/// What the two screenshot tools share: the output folder, file names that never collide, and the
/// worker threads that write the files.
#include <cstdint>
#include <string>
#include <vector>

namespace tp {

class ScreenshotFiles {
public:
    /// "<save folder>/screenshots", created when missing; fixed on first use (tests may reset it).
    static const std::string& Folder();
    static void ResetFolder();
    /// `base` + ".png", or `base` + "_2.png", "_3.png" ... when that name is taken by a file or by a
    /// shot of this run still being written: two shots never write one file.
    static std::string UniqueName(const std::string& base);
    /// Starts a worker thread that writes the bytes to a new file and logs "Wrote screenshot <path>
    /// of size <bytes>", or an error line when the file cannot be written. The caller does not wait.
    static void WriteAsync(std::string path, std::vector<uint8_t> bytes);
    /// Waits for every write started so far (the end of the run, tests).
    static void WaitForWrites();
};

}  // namespace tp
