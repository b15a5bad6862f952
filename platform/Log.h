#pragma once
/// The platform log: every line the game writes goes through here, to stderr and, on request,
/// to a file. Tests install a capture to read the lines instead of printing them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tp {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {
void Debug(std::string_view text);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

/// Lines below this level are dropped (default Info; Debug shows haptics and other chatter).
void SetMinLevel(LogLevel level);
LogLevel MinLevel();
/// Also appends every line to this file (empty path: stop). Returns false if it cannot be opened.
bool SetFile(const std::string& path);
/// While false, nothing is printed to stderr (captures and files still receive lines).
void SetEcho(bool echo);

/// Extra receivers of every line (the monetisation console listens here). Returns an id for RemoveListener.
int AddListener(std::function<void(const LogLine&)> fn);
void RemoveListener(int id);
}  // namespace Log

/// Collects log lines for as long as it lives and keeps them off stderr. Nestable.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    /// True when some line contains the text (at the level, if given).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { m_lines.clear(); }
    std::string Joined() const;

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<LogLine> m_lines;
    LogCapture* m_previous = nullptr;
};

}  // namespace tp
