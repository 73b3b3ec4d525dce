#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// Who wrote a line: the component the engine was running (an entry point, a delayed call, a routine, a
// message, an event handler) and its object. Both are empty for lines the engine writes itself.
struct LogSource {
    std::string_view object;
    std::string_view component;
};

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

    // The source of the line being written, for sinks; lines keep their text as it is.
    static LogSource CurrentSource();

    // Makes `source` the source of every line written while the scope lives; the previous one comes back
    // after. The views must outlive the scope.
    class SourceScope {
    public:
        explicit SourceScope(LogSource source);
        ~SourceScope();
        SourceScope(const SourceScope&) = delete;
        SourceScope& operator=(const SourceScope&) = delete;

    private:
        LogSource previous_;
    };
};

// A capture sink for the lifetime of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    // Lines containing `text` that `source` wrote: the name of the writing component's type or of its
    // object.
    int CountFrom(std::string_view source, std::string_view text) const;
    // Puts the lines (and their sources) another capture saw first before this one's: the start of a run,
    // before a script began.
    void Prepend(const LogCapture& earlier);
    void Clear() {
        lines_.clear();
        sources_.clear();
    }

private:
    struct Source {
        std::string object;
        std::string component;
    };
    int id_;
    std::vector<std::string> lines_;
    // One per line; lines from before this capture existed have none.
    std::vector<Source> sources_;
};

}  // namespace platform
