#include "platform/InputScript.h"

#include <cstdlib>
#include <sstream>

#include "platform/Log.h"

namespace tp {
namespace {
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0';
}
}  // namespace

std::optional<std::vector<ScriptAction>> ParseInputScript(const std::string& text, const std::string& fileName,
                                                           std::string& error) {
    std::vector<ScriptAction> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double lastTime = 0;
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why + ": \"" + raw + "\"";
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptAction a;
        a.line = lineNo;
        if (!ParseNumber(w[0], a.time) || a.time < 0) return fail("the line must start with a time in seconds");
        if (a.time < lastTime) return fail("times must not go backwards");
        lastTime = a.time;
        if (w.size() < 2) return fail("missing action");
        const std::string& verb = w[1];
        if (verb == "tap") {
            if (w.size() < 3) return fail("tap needs an object name");
            a.kind = ScriptAction::Kind::Tap;
            // Object names may contain spaces.
            size_t at = raw.find("tap") + 3;
            a.text = raw.substr(raw.find_first_not_of(" \t", at));
            while (!a.text.empty() && (a.text.back() == ' ' || a.text.back() == '\t')) a.text.pop_back();
        } else if (verb == "down" || verb == "move" || verb == "up") {
            double x, y;
            if (w.size() != 4 || !ParseNumber(w[2], x) || !ParseNumber(w[3], y))
                return fail(verb + " needs two numbers X Y");
            a.kind = verb == "down" ? ScriptAction::Kind::Down
                                    : (verb == "move" ? ScriptAction::Kind::Move : ScriptAction::Kind::Up);
            a.position = Vec2(static_cast<float>(x), static_cast<float>(y));
        } else if (verb == "key") {
            if (w.size() != 3 || w[2] != "back") return fail("the only key is 'back'");
            a.kind = ScriptAction::Kind::Back;
        } else if (verb == "pause") {
            if (w.size() != 3 || !ParseNumber(w[2], a.seconds) || a.seconds < 0)
                return fail("pause needs a number of seconds");
            a.kind = ScriptAction::Kind::Pause;
        } else if (verb == "screenshot") {
            if (w.size() != 3) return fail("screenshot needs one file name");
            a.kind = ScriptAction::Kind::Screenshot;
            a.text = w[2];
        } else if (verb == "quit") {
            if (w.size() != 2) return fail("quit takes nothing after it");
            a.kind = ScriptAction::Kind::Quit;
        } else {
            return fail("unknown action '" + verb + "'");
        }
        out.push_back(a);
    }
    return out;
}

InputScriptRunner::InputScriptRunner(std::vector<ScriptAction> actions, Hooks hooks)
    : m_actions(std::move(actions)), m_hooks(std::move(hooks)) {}

void InputScriptRunner::Update(double now) {
    if (m_pendingUp) {
        if (m_hooks.pointer) m_hooks.pointer(3, *m_pendingUp);
        m_pendingUp.reset();
        return;  // the next action waits a frame, so a tap is always a press and a release
    }
    while (m_next < m_actions.size() && m_actions[m_next].time <= now + 1e-9) {
        const ScriptAction& a = m_actions[m_next++];
        std::string where = "INPUT SCRIPT: line " + std::to_string(a.line) + ": ";
        switch (a.kind) {
            case ScriptAction::Kind::Tap: {
                std::optional<Vec2> p = m_hooks.locate ? m_hooks.locate(a.text) : std::nullopt;
                if (!p) {
                    Log::Warning(where + "no object named '" + a.text + "' to tap");
                    ++m_failures;
                    break;
                }
                Log::Info(where + "tap " + a.text);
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
            case ScriptAction::Kind::Pause:
                if (m_hooks.pause) m_hooks.pause(a.seconds);
                break;
            case ScriptAction::Kind::Screenshot:
                if (!m_hooks.screenshot || !m_hooks.screenshot(a.text)) {
                    Log::Warning(where + "screenshot " + a.text + " failed");
                    ++m_failures;
                }
                break;
            case ScriptAction::Kind::Quit:
                if (m_hooks.quit) m_hooks.quit();
                break;
        }
    }
}

}  // namespace tp
