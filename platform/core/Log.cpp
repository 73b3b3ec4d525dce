/*
 * Fans each log line out to stderr, an optional file and the registered sinks, in that order,
 * under one process-wide lock. The source of a line is kept apart from that shared state, in a
 * slot that scopes set and restore, so a sink can ask for it while it is being called. LogCapture
 * is such a sink: it copies lines and their sources into two parallel lists, which its counting
 * methods search.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

// Lines may come from any thread (the window is made while the engine starts on another); a sink may
// write a line itself, or remove itself, while it runs.
struct LogState {
    // Recursive because Write holds it while calling the sinks; a plain mutex would deadlock when
    // a sink logs or removes itself.
    std::recursive_mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::unique_ptr<std::ofstream> file;
};

// One slot per thread, so a scope on one thread does not label lines written on another.
LogSource& CurrentSourceSlot() {
    thread_local LogSource source;
    return source;
}

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Info: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    if (s.toStderr) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        *s.file << Prefix(level) << line << '\n';
        s.file->flush();
    }
    // A sink may remove itself while it runs: index the list and call a copy of the sink.
    for (std::size_t i = 0; i < s.sinks.size(); ++i) {
        auto sink = s.sinks[i].sink;
        sink(level, line);
    }
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.sinks.push_back({s.nextId, std::move(sink)});
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    auto& sinks = s.sinks;
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [id](const SinkEntry& e) { return e.id == id; }),
                sinks.end());
}

void Log::SetStderr(bool on) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    const std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried, so after a failed open no file is
    // written.
    s.file.reset();
    if (path.empty()) return true;
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) return false;
    s.file = std::move(file);
    return true;
}

LogSource Log::CurrentSource() { return CurrentSourceSlot(); }

Log::SourceScope::SourceScope(LogSource source) : previous_(CurrentSourceSlot()) { CurrentSourceSlot() = source; }

Log::SourceScope::~SourceScope() { CurrentSourceSlot() = previous_; }

LogCapture::LogCapture()
    : id_(Log::AddSink([this](LogLevel, std::string_view line) {
          lines_.emplace_back(line);
          // The source only holds views that may die with their scope, so the text is copied.
          const LogSource source = Log::CurrentSource();
          sources_.push_back({std::string(source.object), std::string(source.component)});
      })) {}

void LogCapture::Prepend(const LogCapture& earlier) {
    lines_.insert(lines_.begin(), earlier.lines_.begin(), earlier.lines_.end());
    sources_.insert(sources_.begin(), earlier.sources_.begin(), earlier.sources_.end());
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

int LogCapture::CountFrom(std::string_view source, std::string_view text) const {
    int n = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Source& s = sources_[i];
        // An empty source matches nothing; otherwise it would match the lines the engine writes
        // itself, whose names are empty.
        const bool from = !source.empty() && (s.component == source || s.object == source);
        n += from && lines_[i].find(text) != std::string::npos;
    }
    return n;
}

}  // namespace platform
