#pragma once
/// Helpers shared by the tests: a fresh world over a data folder, temporary folders and frame stepping.
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/World.h"

namespace tp::test {

/// A new, empty temporary folder, removed when the object dies.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    /// Writes a file (creating folders); returns its full path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string m_path;
};

/// The source tree's "tests/data" folder, for fixtures.
std::string TestDataDir();
/// The game's "data" folder.
std::string GameDataDir();
/// The test game's data folder ("tests/data/game"): the test chapters over the shipped data.
std::string TestGameDataDir();

/// Runs `frames` frames of `dt` seconds.
void StepFrames(World& w, int frames, double dt = 1.0 / 60.0);
/// Runs frames until `seconds` of unscaled time have passed.
void StepSeconds(World& w, double seconds, double dt = 1.0 / 60.0);

/// Runs a shell command, standard error joined to the output.
struct CommandResult {
    int code = -1;
    std::string output;
};
CommandResult RunCommand(const std::string& command);
/// How often `what` stands in `text`.
int CountOf(const std::string& text, const std::string& what);

}  // namespace tp::test
