#pragma once
/// Scripted input for headless play and tests: one timed action per line,
///   T tap NAME | T down X Y | T move X Y | T up X Y | T key back | T pause S | T screenshot FILE | T quit
/// T is seconds since start (unscaled); X Y are screen pixels, y up from the bottom. Blank lines
/// and lines starting with '#' are ignored.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tp {

struct ScriptAction {
    enum class Kind { Tap, Down, Move, Up, Back, Pause, Screenshot, Quit };
    double time = 0;
    Kind kind = Kind::Quit;
    std::string text;  // object name or file
    Vec2 position;
    double seconds = 0;
    int line = 0;
};

/// Parses a script; on a bad line returns nullopt and sets `error` to "FILE:LINE: reason".
std::optional<std::vector<ScriptAction>> ParseInputScript(const std::string& text, const std::string& fileName,
                                                           std::string& error);

/// Plays a parsed script against the game, one frame at a time.
class InputScriptRunner {
public:
    struct Hooks {
        /// Screen position of a named object, or nullopt when there is none.
        std::function<std::optional<Vec2>(const std::string& name)> locate;
        /// phase: 0 began, 1 moved, 3 ended.
        std::function<void(int phase, Vec2 screen)> pointer;
        std::function<void()> back;
        std::function<void(double seconds)> pause;
        std::function<bool(const std::string& file)> screenshot;
        std::function<void()> quit;
    };
    InputScriptRunner(std::vector<ScriptAction> actions, Hooks hooks);
    /// Runs every action due at `now` (seconds since start). Call once per frame, before the frame.
    void Update(double now);
    bool Finished() const { return m_next >= m_actions.size() && !m_pendingUp; }
    /// Lines that could not be carried out (a tap on an object that is not there), for the exit summary.
    int Failures() const { return m_failures; }

private:
    std::vector<ScriptAction> m_actions;
    Hooks m_hooks;
    size_t m_next = 0;
    std::optional<Vec2> m_pendingUp;  // a tap's release, sent the frame after its press
    int m_failures = 0;
};

}  // namespace tp
