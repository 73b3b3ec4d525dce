#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The debug log: single lines, fanned out to sinks (stderr, capture buffers, an optional file).
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }
    static void Write(LogLevel level, std::string_view line);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // stderr is on by default; tests and headless runs that capture the log may switch it off.
    static void SetStderr(bool on);
    // Appends every line to a file as well; an empty path stops writing.
    static bool SetFile(const std::string& path);
};

// A capture sink for the lifetime of the object.
class LogCapture {
public:
    LogCapture();
    // Goes on from lines another capture saw first (the start of a run, before a script began).
    explicit LogCapture(std::vector<std::string> earlier);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::string> lines_;
};

}  // namespace platform
