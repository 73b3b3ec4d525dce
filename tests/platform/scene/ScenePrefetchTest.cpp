#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "platform/core/Threads.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/ScenePrefetch.h"
#include "platform/store/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Outcome {
    std::optional<nlohmann::json> json;
    std::vector<SceneProblem> problems;
};

Outcome ReadNow(const fs::path& path) {
    Outcome o;
    o.json = JsonFile::Read(path, "scenes/S.json", o.problems);
    return o;
}

// What a load gets through a read started ahead is what reading the file at the load gives: the same
// document, the same problems, and the file as it is at the load when it changed or appeared meanwhile.
TEST(ScenePrefetchTest, ALoadGetsTheFileAsItIsAtTheLoad) {
    struct Case {
        const char* what;
        const char* before;  // the file when the read starts; null for none
        const char* after;   // written once the read ahead is done; null to leave it
    };
    const Case cases[] = {
        {"unchanged", R"({"objects": [{"name": "A"}]} // a comment)", nullptr},
        {"malformed", "{\"objects\": [\n  {\"name\": }]}", nullptr},
        {"changed after the read", R"({"objects": [{"name": "Old"}]})", R"({"objects": [{"name": "New"}]})"},
        {"appeared after the read", nullptr, R"({"objects": [{"name": "Late"}]})"},
        {"gone after the read", R"({"objects": []})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path path = dir / "S.json";
        if (c.before) Write(path, c.before);
        ScenePrefetch prefetch;
        prefetch.Start(path, "scenes/S.json");
        prefetch.Start(path, "scenes/S.json");  // asked again while it runs: one read
        EXPECT_EQ(prefetch.waiting(), kHaveThreads ? 1u : 0u);
        // Changed once the read ahead is done: the load must see the change. The new file is dated a
        // second on, as a save a moment later would be.
        if (c.after) {
            prefetch.Wait();
            if (std::string(c.after).empty()) {
                fs::remove(path);
            } else {
                Write(path, c.after);
                fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(1));
            }
        }
        Outcome got;
        got.json = prefetch.Read(path, "scenes/S.json", got.problems);
        const Outcome want = ReadNow(path);
        EXPECT_EQ(got.json, want.json);
        EXPECT_EQ(got.problems, want.problems);
        EXPECT_EQ(prefetch.waiting(), 0u);
    }
}

}  // namespace
}  // namespace platform
