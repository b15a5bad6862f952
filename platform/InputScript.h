#pragma once
/// Scripted input for headless play and tests: one timed action per line,
///   T tap NAME | T down X Y | T move X Y | T up X Y | T key back | T key L | T pause S | T screenshot FILE | T quit
///   T wait scene NAME [TIMEOUT] | T wait load NAME [TIMEOUT] | T wait object NAME [TIMEOUT] | T close ad
/// T is seconds since start (unscaled), or "+S": S seconds after the line before. X Y are screen
/// pixels, y up from the bottom. A wait holds every later line until its condition holds (the
/// later times move by as long as it waited); one that times out (30 s unless given) counts as
/// a failure and the script goes on. Blank lines, lines starting with '#' and a '#' after a
/// blank to the end of a line are comments.
///
/// "wait scene" holds until the named scene is the active one (at once when it already is);
/// "wait load" until the named scene is loaded again after the wait began (a restart counts);
/// "wait object" until an object of that name shows on screen. "close ad" taps the close button of
/// the simulated ad on screen (builds with simulated ads); with none on screen it counts as a failure.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tp {

struct ScriptAction {
    enum class Kind { Tap, Down, Move, Up, Back, Key, Pause, Screenshot, Quit, WaitScene, WaitLoad, WaitObject, CloseAd };
    double time = 0;
    Kind kind = Kind::Quit;
    std::string text;  // object name, scene name or file
    Vec2 position;
    double seconds = 0;  // pause length, or a wait's time-out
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
        /// A key press: an upper-case letter or a digit.
        std::function<void(char key)> key;
        std::function<void(double seconds)> pause;
        std::function<bool(const std::string& file)> screenshot;
        std::function<void()> quit;
        /// Screen position of the close button of the simulated ad on screen, or nullopt.
        std::function<std::optional<Vec2>()> adCloseButton;
        /// The active scene's name, and how many scene loads there have been (for the waits).
        std::function<std::string()> activeScene;
        std::function<uint64_t()> sceneLoads;
    };
    InputScriptRunner(std::vector<ScriptAction> actions, Hooks hooks);
    /// Runs every action due at `now` (seconds since start). Call once per frame, before the frame.
    void Update(double now);
    bool Finished() const { return m_next >= m_actions.size() && !m_pendingUp && !m_waiting; }
    /// Lines that could not be carried out (a tap on an object that is not there, a wait that
    /// timed out), for the exit summary.
    int Failures() const { return m_failures; }

private:
    bool WaitHolds(const ScriptAction& a) const;

    std::vector<ScriptAction> m_actions;
    Hooks m_hooks;
    size_t m_next = 0;
    std::optional<Vec2> m_pendingUp;  // a tap's release, sent the frame after its press
    int m_failures = 0;
    double m_shift = 0;          // how long waits have held the script so far
    bool m_waiting = false;      // m_actions[m_next - 1] is a wait that has not ended
    double m_waitBegan = 0;
    uint64_t m_loadsAtWait = 0;
};

}  // namespace tp
