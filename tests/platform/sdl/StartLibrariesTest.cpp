#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/RasterStore.h"
#include "platform/sdl/StartLibraries.h"

using namespace platform::sdl;
using sdltest::TempDir;

namespace {

// The SDL library this program links, as the system installed it.
std::string SdlLibrary() {
    const std::vector<std::string> loaded = StartLibraries::Loaded();
    const auto sdl = std::find_if(loaded.begin(), loaded.end(),
                                  [](const std::string& path) { return path.find("libSDL2-2.0") != std::string::npos; });
    return sdl == loaded.end() ? std::string() : *sdl;
}

TEST(StartLibrariesTest, ListsTheLoadedLibrariesByAbsolutePath) {
    const std::vector<std::string> loaded = StartLibraries::Loaded();
    ASSERT_FALSE(SdlLibrary().empty());
    for (const std::string& path : loaded) EXPECT_EQ(path.front(), '/') << path;
}

// What a start loaded beyond what was there before is noted, and the next start loads it again: only what
// the system installed, whatever else the note says.
TEST(StartLibrariesTest, LoadsAgainOnlyTheSystemLibrariesAStartNoted) {
    TempDir folder;
    const RasterStore store(folder.path() / "rasters");
    const std::string sdl = SdlLibrary();
    ASSERT_TRUE(StartLibraries::IsSystemFile(sdl)) << sdl;
    const std::filesystem::path open = folder.Write("libopen.so", "not a library");
    ::chmod(open.c_str(), 0666);

    std::vector<std::string> before = StartLibraries::Loaded();
    before.erase(std::find(before.begin(), before.end(), sdl));
    std::vector<std::string> after = StartLibraries::Loaded();
    after.insert(after.end(), {open.string(), "/nowhere/libgone.so.1", "libSDL2-2.0.so.0"});
    StartLibraries::Note(store, before, after);
    EXPECT_EQ(StartLibraries::Load(store), 1);

    // A start that loaded nothing new leaves nothing to load.
    StartLibraries::Note(store, after, after);
    EXPECT_EQ(StartLibraries::Load(store), 0);
    EXPECT_EQ(StartLibraries::Load(RasterStore(folder.path() / "never written")), 0);
}

TEST(StartLibrariesTest, OnlyFilesOfRootThatNoOneElseMayWriteAreSystemFiles) {
    TempDir folder;
    const std::filesystem::path file = folder.Write("libplain.so", "");
    ::chmod(folder.path().c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    // The test's own file is root's only when the test runs as root.
    EXPECT_EQ(StartLibraries::IsSystemFile(file), ::geteuid() == 0);
    struct Case {
        const char* what;
        mode_t folderMode, fileMode;
    };
    for (const Case& c : {Case{"a file anyone may write", 0755, 0666}, Case{"a file its group may write", 0755, 0664},
                          Case{"a folder anyone may write", 0777, 0644}, Case{"a folder its group may write", 0775, 0644}}) {
        ::chmod(folder.path().c_str(), c.folderMode);
        ::chmod(file.c_str(), c.fileMode);
        EXPECT_FALSE(StartLibraries::IsSystemFile(file)) << c.what;
    }
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_FALSE(StartLibraries::IsSystemFile("libSDL2-2.0.so.0")) << "a name the loader would search for";
    EXPECT_FALSE(StartLibraries::IsSystemFile(folder.path() / "missing.so"));
    EXPECT_FALSE(StartLibraries::IsSystemFile(folder.path())) << "a folder";
    // A link is judged by the file it leads to.
    std::filesystem::create_symlink(SdlLibrary(), folder.path() / "libsdl-link.so");
    EXPECT_TRUE(StartLibraries::IsSystemFile(folder.path() / "libsdl-link.so"));
}

}  // namespace
