/*
 * Turns script text into a list of timed actions and plays that list through a set of callbacks.
 * The parser checks each line in full and stops at the first bad one, so the runner can use an
 * action's fields without checking them again. Between calls the runner keeps a cursor into the
 * list, a release still to be sent and the state of an open wait. Update settles the release and
 * the wait first, then runs due actions until one of them ends the frame. Script times are
 * compared with the clock after adding a shift, which waits set anew when they end.
 */
#include "platform/InputScript.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/Log.h"

namespace tp {
namespace {
// Bounds that keep a run finite: a script is at most a few days of play.
constexpr double kMaxTime = 1e6;
constexpr double kMaxPause = 1e8;  // the app in the background for years is still a number
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxWait = 3600;
constexpr double kDefaultWait = 30;

// Succeeds only if strtod uses up the whole string and the value is finite, so "5x", "nan" and
// "inf" are refused. `out` may be overwritten on failure too, so it counts only after a true
// result.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

/// The line without a comment: a '#' at its start or after a blank ends it.
std::string StripComment(const std::string& raw) {
    // A '#' inside a word stays: "tap A#1 # note" keeps A#1 and loses the rest.
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) return raw.substr(0, i);
    return raw;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    // Without this return, a string of blanks would make substr throw on npos.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}
}  // namespace

std::optional<std::vector<ScriptAction>> ParseInputScript(const std::string& text, const std::string& fileName,
                                                           std::string& error) {
    std::vector<ScriptAction> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double lastTime = 0;
    // Reads lineNo and raw by reference, so the message names and quotes the line being parsed at
    // the moment of the call, its comment included.
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why + ": \"" + raw + "\"";
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // Trim strips only spaces and tabs, so the '\r' of a CRLF file would otherwise end up in a
        // tap's object name.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = StripComment(raw);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;
        ScriptAction a;
        a.line = lineNo;
        bool relative = w[0][0] == '+';
        double t = 0;
        // The sign test runs on the part after '+', so "+-3" is refused as well.
        if (!ParseNumber(relative ? w[0].substr(1) : w[0], t) || t < 0 || t > kMaxTime)
            return fail("the line must start with a time in seconds (T or +T, at most 1000000)");
        a.time = relative ? lastTime + t : t;
        // Only an absolute time can fail here, since t is not negative. Equal times are allowed
        // and keep line order. The runner depends on this order, because it stops at the first
        // action that is not yet due.
        if (a.time < lastTime) return fail("times must not go backwards");
        // A sum can pass the limit when both parts are within it: 999999 followed by +2 gives
        // 1000001.
        if (a.time > kMaxTime) return fail("the script runs past 1000000 seconds");
        lastTime = a.time;
        if (w.size() < 2) return fail("missing action");
        const std::string& verb = w[1];
        if (verb == "tap") {
            if (w.size() < 3) return fail("tap needs an object name");
            // The search for "tap" starts behind the time word, and all that follows it is the
            // name, so "0.1 tap Big Button" gives "Big Button".
            a.kind = ScriptAction::Kind::Tap;
            // Object names may contain spaces.
            a.text = Trim(line.substr(line.find("tap", line.find(w[0]) + w[0].size()) + 3));
        } else if (verb == "down" || verb == "move" || verb == "up") {
            double x, y;
            // The count is tested first, so w[2] and w[3] are read only when they exist.
            if (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
                return fail(verb + " needs two numbers X Y");
            if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
                return fail(verb + " needs a position within 1000000 pixels");
            a.kind = verb == "down" ? ScriptAction::Kind::Down
                                    : (verb == "move" ? ScriptAction::Kind::Move : ScriptAction::Kind::Up);
            a.position = Vec2(static_cast<float>(x), static_cast<float>(y));
        } else if (verb == "key") {
            // The cast matters: std::isalnum is undefined for negative values, which a plain char
            // can hold for non-ASCII bytes.
            const bool letterOrDigit = w.size() == 3 && w[2].size() == 1 && std::isalnum(static_cast<unsigned char>(w[2][0]));
            if (w.size() != 3 || (w[2] != "back" && !letterOrDigit))
                return fail("a key is 'back', a letter or a digit");
            if (w[2] == "back") {
                a.kind = ScriptAction::Kind::Back;
            } else {
                a.kind = ScriptAction::Kind::Key;
                // Stored in upper case, so "key l" and "key L" reach the hook alike. The text is
                // exactly one character, which the runner reads as text[0].
                a.text = std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(w[2][0]))));
            }
        } else if (verb == "pause") {
            if (w.size() != 3 || !ParseNumber(w[2], a.seconds) || a.seconds < 0 || a.seconds > kMaxPause)
                return fail("pause needs a number of seconds (0 to 100000000)");
            a.kind = ScriptAction::Kind::Pause;
        } else if (verb == "screenshot") {
            if (w.size() != 3) return fail("screenshot needs one file name");
            a.kind = ScriptAction::Kind::Screenshot;
            a.text = w[2];
        } else if (verb == "close") {
            if (w.size() != 3 || w[2] != "ad") return fail("the only thing to close is 'ad'");
            a.kind = ScriptAction::Kind::CloseAd;
        } else if (verb == "quit") {
            if (w.size() != 2) return fail("quit takes nothing after it");
            a.kind = ScriptAction::Kind::Quit;
        } else if (verb == "wait") {
            if (w.size() < 4 || w.size() > 5 || (w[2] != "scene" && w[2] != "load" && w[2] != "object"))
                return fail("wait needs 'scene', 'load' or 'object', a name and an optional time-out");
            a.kind = w[2] == "scene" ? ScriptAction::Kind::WaitScene
                                     : (w[2] == "load" ? ScriptAction::Kind::WaitLoad : ScriptAction::Kind::WaitObject);
            // The name is one word, because a fifth word is read as the time-out: "wait object Big
            // Button" is refused, with Button taken for the number.
            a.text = w[3];
            // Set before the optional time-out is parsed, which then overwrites it.
            a.seconds = kDefaultWait;
            if (w.size() == 5 && (!ParseNumber(w[4], a.seconds) || a.seconds <= 0 || a.seconds > kMaxWait))
                return fail("a wait's time-out is a number of seconds above 0, at most 3600");
        } else {
            return fail("unknown action '" + verb + "'");
        }
        out.push_back(a);
    }
    // Text with nothing but blank lines and comments gives an empty list, not nullopt; a runner
    // built from it is finished at once.
    return out;
}

InputScriptRunner::InputScriptRunner(std::vector<ScriptAction> actions, Hooks hooks)
    : m_actions(std::move(actions)), m_hooks(std::move(hooks)) {}

// Tests the condition once and changes nothing. A hook that is not set counts as "does not hold",
// so such a wait runs to its time-out.
bool InputScriptRunner::WaitHolds(const ScriptAction& a) const {
    switch (a.kind) {
        case ScriptAction::Kind::WaitScene:
            return m_hooks.activeScene && m_hooks.activeScene() == a.text;
        case ScriptAction::Kind::WaitLoad:
            // The count must have risen since the wait began and the name must match, so loading
            // some other scene does not end the wait.
            return m_hooks.sceneLoads && m_hooks.activeScene && m_hooks.sceneLoads() > m_loadsAtWait &&
                   m_hooks.activeScene() == a.text;
        case ScriptAction::Kind::WaitObject:
            return m_hooks.locate && m_hooks.locate(a.text).has_value();
        default:
            return true;
    }
}

// A tap or ad close that finds its target, and each down, move or up, ends the call. Pointer
// events due at the same time therefore fall on successive frames, while keys, pauses and
// screenshots can share one.
void InputScriptRunner::Update(double now) {
    if (m_pendingUp) {
        // The release goes to the position of the press, even if the object has moved since.
        if (m_hooks.pointer) m_hooks.pointer(3, *m_pendingUp);
        m_pendingUp.reset();
        return;  // the next action waits a frame, so a tap is always a press and a release
    }
    if (m_waiting) {
        const ScriptAction& w = m_actions[m_next - 1];
        bool holds = WaitHolds(w);
        // The condition is looked at before the time-out, so one that comes true on the very last
        // frame still counts as met.
        if (!holds && now - m_waitBegan < w.seconds) return;
        if (holds) {
            Log::Info("INPUT SCRIPT: line " + std::to_string(w.line) + ": " + w.text + " after " +
                      std::to_string(now - m_waitBegan) + " s, at " + std::to_string(now) + " s");
        } else {
            Log::Warning("INPUT SCRIPT: line " + std::to_string(w.line) + ": gave up waiting for " + w.text + " after " +
                         std::to_string(static_cast<int>(w.seconds)) + " s");
            ++m_failures;
        }
        // The shift is replaced, not added to, because now - w.time already contains earlier
        // waits. A wait written at 1.5 that ends at 4 gives 2.5, so a line at 2 runs at 4.5. A
        // timed-out wait does the same.
        m_waiting = false;
        // Later lines keep their distance to the wait's line.
        m_shift = now - w.time;
    }
    // The small tolerance absorbs rounding, so an action due exactly on this frame does not slip
    // to the next.
    while (m_next < m_actions.size() && m_actions[m_next].time + m_shift <= now + 1e-9) {
        // The cursor moves on before the action runs, so the early returns below do not repeat it.
        const ScriptAction& a = m_actions[m_next++];
        std::string where = "INPUT SCRIPT: line " + std::to_string(a.line) + ": ";
        switch (a.kind) {
            case ScriptAction::Kind::Tap: {
                std::optional<Vec2> p = m_hooks.locate ? m_hooks.locate(a.text) : std::nullopt;
                if (!p) {
                    Log::Warning(where + "no object named '" + a.text + "' to tap");
                    ++m_failures;
                    // Leaves only the switch: the next due action still runs in this call.
                    break;
                }
                Log::Info(where + "tap " + a.text);
                if (m_hooks.pointer) m_hooks.pointer(0, *p);
                m_pendingUp = *p;
                return;
            }
            case ScriptAction::Kind::CloseAd: {
                std::optional<Vec2> p = m_hooks.adCloseButton ? m_hooks.adCloseButton() : std::nullopt;
                if (!p) {
                    Log::Warning(where + "no simulated ad on screen to close");
                    ++m_failures;
                    break;
                }
                Log::Info(where + "close ad");
                if (m_hooks.pointer) m_hooks.pointer(0, *p);
                m_pendingUp = *p;
                return;
            }
            case ScriptAction::Kind::Down:
                if (m_hooks.pointer) m_hooks.pointer(0, a.position);
                return;  // one pointer change per frame
            case ScriptAction::Kind::Move:
                if (m_hooks.pointer) m_hooks.pointer(1, a.position);
                return;
            case ScriptAction::Kind::Up:
                if (m_hooks.pointer) m_hooks.pointer(3, a.position);
                return;
            case ScriptAction::Kind::Back:
                if (m_hooks.back) m_hooks.back();
                break;
            case ScriptAction::Kind::Key:
                if (m_hooks.key) m_hooks.key(a.text[0]);
                break;
            case ScriptAction::Kind::Pause:
                if (m_hooks.pause) m_hooks.pause(a.seconds);
                break;
            case ScriptAction::Kind::Screenshot:
                // A missing screenshot hook counts as a failure, whereas the other actions skip an
                // unset output hook silently.
                if (!m_hooks.screenshot || !m_hooks.screenshot(a.text)) {
                    Log::Warning(where + "screenshot " + a.text + " failed");
                    ++m_failures;
                }
                break;
            case ScriptAction::Kind::Quit:
                if (m_hooks.quit) m_hooks.quit();
                break;
            case ScriptAction::Kind::WaitScene:
            case ScriptAction::Kind::WaitLoad:
            case ScriptAction::Kind::WaitObject:
                m_waitBegan = now;
                // Taken before the check below, as the count that a load wait must exceed.
                m_loadsAtWait = m_hooks.sceneLoads ? m_hooks.sceneLoads() : 0;
                // A scene or object that is already there lets the script go on in this same call.
                // A load wait has only just taken its count, so it lasts at least until the next
                // Update.
                if (a.kind != ScriptAction::Kind::WaitLoad && WaitHolds(a)) {
                    m_shift = now - a.time;
                    break;
                }
                Log::Info(where + "waiting for " + a.text);
                m_waiting = true;
                return;
        }
    }
}

}  // namespace tp
