#pragma once
/// What every fuzz target shares: a quiet log, the shipped data folder for the resources an
/// input names, and a private save folder. Call FuzzInit() at the top of LLVMFuzzerTestOneInput.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tp::fuzz {

/// Once per process: log lines are still formatted but not printed; data from TP_DATA_DIR.
void FuzzInit();
/// A folder of this process's own under TMPDIR, made on first use.
const std::string& FuzzTempDir();
/// The input as text.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
/// Writes bytes to a file (replacing it).
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace tp::fuzz
