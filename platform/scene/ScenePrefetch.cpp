#include "platform/scene/ScenePrefetch.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "platform/core/Threads.h"
#include "platform/scene/JsonFile.h"

namespace platform {

std::filesystem::file_time_type ScenePrefetch::WrittenAt(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    return error ? std::filesystem::file_time_type::min() : written;
}

ScenePrefetch::Parsed ScenePrefetch::Parse(const std::filesystem::path& path, const std::string& file) {
    Parsed parsed{WrittenAt(path), std::nullopt, {}};
    parsed.json = JsonFile::Read(path, file, parsed.problems);
    return parsed;
}

void ScenePrefetch::Start(const std::filesystem::path& path, const std::string& file) {
    if (!kHaveThreads) return;
    // Reads nobody took (a cover asked for a scene that never loaded) go once they are done; one still
    // running stays, since letting it go would wait for it.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) {
                                      return e.path != path && e.parsed.wait_for(std::chrono::seconds(0)) ==
                                                                   std::future_status::ready;
                                  }),
                   entries_.end());
    if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; })) return;
    entries_.push_back({path, std::async(std::launch::async, &ScenePrefetch::Parse, path, file)});
}

void ScenePrefetch::Wait() const {
    for (const Entry& e : entries_) e.parsed.wait();
}

std::optional<nlohmann::json> ScenePrefetch::Read(const std::filesystem::path& path, const std::string& file,
                                                  std::vector<SceneProblem>& problems) {
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (entry != entries_.end()) {
        Parsed parsed = entry->parsed.get();
        entries_.erase(entry);
        // Written to since it was read (a tool saving the scene): what is on disk now counts.
        if (parsed.written == WrittenAt(path) && parsed.written != std::filesystem::file_time_type::min()) {
            for (SceneProblem& p : parsed.problems) problems.push_back(std::move(p));
            return std::move(parsed.json);
        }
    }
    return JsonFile::Read(path, file, problems);
}

}  // namespace platform
