/*
 * Writes oversized, deeply nested or otherwise extreme content files into a temporary folder and
 * checks that loading them ends in a clear problem within a time limit. A fixture owns the folder,
 * the world and the scene manager, so each test starts with empty ones. Tests write their files
 * first and then call ExpectRefused, which loads the scene and searches the joined problems for
 * the expected text and file name. Afterwards they look at the world to see what the load left
 * behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "SceneTestTypes.h"
#include "platform/scene/SceneLimits.h"

namespace platform::scene_test {
namespace {

namespace fs = std::filesystem;

// A content folder of its own under /tmp, removed at the end.
class HostileContent : public ::testing::Test {
protected:
    HostileContent() { RegisterTypes(); }
    // Makes a uniquely named folder with the two subfolders the tests write into. mkdtemp replaces
    // the X letters inside the string itself, so the pattern holds the real path afterwards. On
    // failure the path is empty.
    static fs::path MakeDir() {
        std::string pattern = "/tmp/scene-limits-XXXXXX";
        if (!mkdtemp(pattern.data())) return {};
        fs::create_directories(fs::path(pattern) / "scenes");
        fs::create_directories(fs::path(pattern) / "prefabs");
        return pattern;
    }
    ~HostileContent() override {
        // The overload with an error code does not throw for file system errors, which matters in
        // a destructor, where an escaping exception would end the program.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and can be loaded right after. Binary mode keeps the size exactly that of the text.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    fs::path Path(const std::string& name) const { return dir_ / name; }

    // Loads the file, which must fail with `expected` in one of its problems, quickly.
    // `file` is where the problem lies: the scene itself, or the prefab the limit was reached in.
    // "Quickly" is 10 s: unbounded, these files make a million objects or parse 100k levels, while a
    // bounded load takes 0.1 s in a release build and about 2 s under the sanitizers on a busy machine.
    void ExpectRefused(const std::string& name, const std::string& expected, std::string file = "") {
        // A steady clock, so that a change of the system time cannot distort the measurement.
        const auto start = std::chrono::steady_clock::now();
        const std::vector<SceneProblem> problems = scenes.LoadSceneFile(Path(name));
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 10.0) << name;
        std::string lines;
        for (const SceneProblem& p : problems) lines += p.Line() + "\n";
        EXPECT_THAT(lines, ::testing::HasSubstr(expected)) << name;
        if (file.empty()) file = Path(name).string();
        EXPECT_THAT(lines, ::testing::HasSubstr(file + ": ")) << "the problem names the file";
    }

    // Members are built in the order they are declared. The scene manager takes the other three,
    // so it has to stay last.
    fs::path dir_ = MakeDir();
    World world;
    AssetDatabase assets{std::vector<AssetDatabase::SystemFont>{}};
    SceneManager scenes{world, dir_, assets};
};

// Builds repeated nesting around a core: two levels of "[" and "]" around "1" give "[[1]]".
// Reserving the full size first avoids repeated copying for texts of 100000 levels.
std::string Nested(int levels, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    text.reserve(static_cast<std::size_t>(levels) * (open.size() + close.size()) + inner.size());
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST_F(HostileContent, FilesPastTheLimitsAreRefusedWithFileAndPlaceAndNoCrash) {
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"scenes/Overflow.json", [&] { Write("scenes/Overflow.json", "{\"objects\":\n  [1e999]}"); },
         "malformed JSON at line 2, column 8: number overflow parsing '1e999'"},
        {"scenes/DeepChildren.json",
         [&] {
             Write("scenes/DeepChildren.json",
                   "{\"objects\": [" + Nested(100000, "{\"name\": \"a\", \"children\": [", "", "]}") + "]}");
         },
         "nested deeper than 100 levels at line 1, column "},
        {"scenes/DeepField.json",
         [&] {
             Write("scenes/DeepField.json",
                   "{\"objects\": [{\"name\": \"Chef\", \"components\": [{\"type\": \"Kitchen\", \"fields\": "
                   "{\"order\": " +
                       Nested(50000, "[", "1", "]") + "}}]}]}");
         },
         "nested deeper than 100 levels"},
        {"scenes/Huge.json",
         [&] {
             // A valid, empty scene followed by spaces, so only the size can be the reason for
             // refusal. The spaces alone reach the limit and the 15 characters before them go past
             // it.
             Write("scenes/Huge.json", "{\"objects\": []}" + std::string(SceneLimits::kMaxFileBytes, ' '));
         },
         "more than the 8388608 a content file may hold"},
        {"scenes/Folder.json", [&] { fs::create_directories(Path("scenes/Folder.json")); },
         "is a folder, not a content file"},
        {"scenes/Pipe.json", [&] { ASSERT_EQ(mkfifo(Path("scenes/Pipe.json").c_str(), 0600), 0); },
         "is a pipe, not a content file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is made just before its own load. The pipe has no writer, so an ordinary open
        // for reading would wait on it and not return.
        c.make();
        ExpectRefused(c.name, c.expected);
        // A file refused as a whole must not leave any object in the world.
        EXPECT_EQ(world.objectCount(), 0u);
    }
}

TEST_F(HostileContent, PrefabsThatMultiplyStopAtTheObjectLimit) {
    // Each prefab places the next one twice: 2^20 objects if nothing stopped it.
    for (int i = 0; i < 20; ++i) {
        const std::string next = "{\"prefab\": \"P" + std::to_string(i + 1) + "\"}";
        Write("prefabs/P" + std::to_string(i) + ".json",
              "{\"name\": \"p\", \"children\": [" + next + ", " + next + "]}");
    }
    // The last prefab places nothing, which ends the chain after 21 levels. That is well below the
    // depth limit of 64, so it is the object count that stops this load.
    Write("prefabs/P20.json", "{\"name\": \"leaf\"}");
    Write("scenes/Bomb.json", "{\"objects\": [{\"prefab\": \"P0\"}]}");
    ExpectRefused("scenes/Bomb.json", "more than 20000 objects in one load (prefab contents included)",
                  "prefabs/P20.json");
    // Objects made before the limit was reached may remain, but never more than the limit.
    EXPECT_LE(world.objectCount(), static_cast<std::size_t>(SceneLimits::kMaxObjects));
}

TEST_F(HostileContent, PrefabsNestedPastTheDepthLimitAreCutThere) {
    // Each prefab holds just one other, so the tower is 81 objects high and far from the object
    // count limit. Q0 is level 1 and Q63 is level 64, which makes Q64 the first one refused. The
    // 64 objects above it stay in the world.
    for (int i = 0; i < 80; ++i)
        Write("prefabs/Q" + std::to_string(i) + ".json",
              "{\"name\": \"q\", \"children\": [{\"prefab\": \"Q" + std::to_string(i + 1) + "\"}]}");
    Write("prefabs/Q80.json", "{\"name\": \"bottom\"}");
    Write("scenes/Tower.json", "{\"objects\": [{\"prefab\": \"Q0\"}]}");
    ExpectRefused("scenes/Tower.json", "objects nested deeper than 64 levels", "prefabs/Q64.json");
    EXPECT_EQ(world.objectCount(), static_cast<std::size_t>(SceneLimits::kMaxObjectDepth));
}

TEST_F(HostileContent, NumbersWiderThanTheirFieldAreReportedNotCutDown) {
    struct Case {
        const char* field;
        const char* value;
        const char* expected;
    };
    // Cut to 32 bits, 1099511627776 (2^40) and 4294967296 (2^32) would both silently become 0, and
    // -2147483649 would turn into 2147483647. For a list, the path also gives the position of the
    // bad element, here 1.
    const Case cases[] = {
        {"count", "1099511627776", "/fields/count: the integer 1099511627776 is beyond the range of an int"},
        {"count", "-2147483649", "the integer -2147483649 is beyond the range of an int"},
        {"speed", "1e300", "/fields/speed: the number 1e+300 is beyond the range of a float"},
        {"order", "[1, 4294967296]", "/fields/order/1: the integer 4294967296 is beyond the range of an int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" = ") + c.value);
        Write("scenes/Wide.json", std::string("{\"objects\": [{\"name\": \"Chef\", \"components\": [{\"type\": ") +
                                      "\"Kitchen\", \"fields\": {\"" + c.field + "\": " + c.value + "}}]}]}");
        ExpectRefused("scenes/Wide.json", c.expected);
        // A bad field does not cost the object or its component: both are still made, and the
        // field stays at 0.
        const Kitchen* kitchen = world.FindByPath("Chef")->GetComponent<Kitchen>();
        EXPECT_EQ(kitchen->count, 0);
        EXPECT_EQ(kitchen->speed, 0.0f);
    }
    // The smallest and the largest int are both accepted, so the range check must include its two
    // ends.
    Write("scenes/Edge.json",
          "{\"objects\": [{\"name\": \"Chef\", \"components\": [{\"type\": \"Kitchen\", \"fields\": "
          "{\"count\": -2147483648, \"order\": [2147483647]}}]}]}");
    EXPECT_THAT(scenes.LoadSceneFile(Path("scenes/Edge.json")), ::testing::IsEmpty());
    EXPECT_EQ(world.FindByPath("Chef")->GetComponent<Kitchen>()->count, -2147483648);
}

}  // namespace
}  // namespace platform::scene_test
