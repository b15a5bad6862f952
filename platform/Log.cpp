/*
 * Sends log lines to stderr or a capture, to an optional file and to listeners, all through one
 * process-wide state guarded by a mutex. The level functions all go through Write, and the setters
 * change the state under the same lock. Captures nest: the newest one receives the lines, and its
 * destructor puts the previous one back.
 */
#include "platform/Log.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>

namespace tp {
namespace {
struct LogState {
    std::mutex mutex;
    LogLevel minLevel = LogLevel::Info;
    bool echo = true;
    std::ofstream file;
    LogCapture* capture = nullptr;
    std::map<int, std::function<void(const LogLine&)>> listeners;
    int nextListener = 1;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel l) {
    switch (l) {
        case LogLevel::Debug: return "[debug] ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

namespace Log {
void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::vector<std::function<void(const LogLine&)>> listeners;
    LogLine line{level, std::string(text)};
    {
        std::lock_guard lock(s.mutex);
        // While a capture is active, lines below the minimum level go on to it and to the
        // listeners; the file still leaves them out.
        if (level < s.minLevel && !s.capture) return;
        if (s.capture) {
            s.capture->m_lines.push_back(line);
        } else if (level >= s.minLevel && s.echo) {
            // The explicit length is needed because a string_view need not end in a null
            // character.
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        }
        if (level >= s.minLevel && s.file.is_open()) {
            s.file << Prefix(level) << text << '\n';
            // Flushed line by line, so the file is current even if the program ends abruptly.
            s.file.flush();
        }
        // Copied, so a listener can add or remove listeners while the calls below run.
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
    }
    // Listeners run outside the lock so that they may log themselves.
    for (auto& fn : listeners) fn(line);
}

void SetMinLevel(LogLevel level) { std::lock_guard lock(State().mutex); State().minLevel = level; }
LogLevel MinLevel() { std::lock_guard lock(State().mutex); return State().minLevel; }
void SetEcho(bool echo) { std::lock_guard lock(State().mutex); State().echo = echo; }

// Closes the current file first, so an empty path just turns file output off. A new file is opened
// for appending and keeps its earlier content.
bool SetFile(const std::string& path) {
    std::lock_guard lock(State().mutex);
    auto& f = State().file;
    if (f.is_open()) f.close();
    if (path.empty()) return true;
    f.open(path, std::ios::app);
    return f.is_open();
}

int AddListener(std::function<void(const LogLine&)> fn) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    int id = State().nextListener++;
    State().listeners[id] = std::move(fn);
    return id;
}
void RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}
}  // namespace Log

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    m_previous = State().capture;
    State().capture = this;
}
// Captures must end in the reverse order of their creation, or this would restore a pointer to one
// already destroyed.
LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    State().capture = m_previous;
}
bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& l : m_lines)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& l : m_lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}
std::string LogCapture::Joined() const {
    std::string out;
    for (auto& l : m_lines) {
        out += Prefix(l.level);
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace tp
