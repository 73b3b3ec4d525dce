#pragma once

#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneProblem.h"

namespace platform {

// Scene files read and parsed ahead of their load, off the frame: a loading cover asks for its scene a
// second before the load, and the load then finds the document made. Where there are no threads (the
// browser build) nothing is read ahead and the load reads the file itself, as it does for a scene nobody
// asked for ahead.
class ScenePrefetch {
public:
    ScenePrefetch() = default;
    // Waits for reads still running: they write into the entries.
    ~ScenePrefetch() = default;
    ScenePrefetch(const ScenePrefetch&) = delete;
    ScenePrefetch& operator=(const ScenePrefetch&) = delete;

    // Starts reading `path` (named `file` in problems) unless it is being read already.
    void Start(const std::filesystem::path& path, const std::string& file);
    // The document of `path`, as JsonFile::Read gives it: the one read ahead when there is one and the file
    // has not changed since, else read now. What went wrong goes to `problems` either way.
    std::optional<nlohmann::json> Read(const std::filesystem::path& path, const std::string& file,
                                       std::vector<SceneProblem>& problems);
    // Reads started and not yet taken by Read.
    std::size_t waiting() const { return entries_.size(); }
    // Blocks until every read started is done.
    void Wait() const;

private:
    struct Parsed {
        std::filesystem::file_time_type written;  // the file's time before it was read
        std::optional<nlohmann::json> json;
        std::vector<SceneProblem> problems;
    };
    struct Entry {
        std::filesystem::path path;
        std::future<Parsed> parsed;
    };
    static Parsed Parse(const std::filesystem::path& path, const std::string& file);
    static std::filesystem::file_time_type WrittenAt(const std::filesystem::path& path);

    std::vector<Entry> entries_;
};

}  // namespace platform
