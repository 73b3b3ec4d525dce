/*
 * Loads the manifest of several content folders and checks the scene list, the lookups in both
 * directions and the reported problems. A scene's index is its position in the manifest, so bad
 * entries keep their slot and the later scenes do not shift.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "platform/scene/Manifest.h"

namespace platform::scene_test {
namespace {

TEST(ManifestTest, ListsScenesInBuildOrder) {
    const Manifest m = Manifest::Load(Fixtures() / "content");
    EXPECT_TRUE(m.problems().empty());
    EXPECT_EQ(m.count(), 4);
    EXPECT_EQ(m.IndexOf("Home"), 1);
    EXPECT_EQ(m.NameAt(2), "Kitchen");
    // Neither lookup fails hard: an unknown name gives -1, and an index just past the end gives an
    // empty name.
    EXPECT_EQ(m.IndexOf("Nowhere"), -1);
    EXPECT_EQ(m.NameAt(4), "");
}

TEST(ManifestTest, ReportsBadEntriesAndKeepsTheOthersInPlace) {
    const Manifest m = Manifest::Load(Fixtures() / "badmanifest");
    // The number in each path is the entry's position, counted from 0.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"/scenes/1", "expected a scene name (a file name under scenes/ without .json), found 3"},
        {"/scenes/2", "'Boot' is listed already, as scene 0"},
        {"/scenes/3", "no scene file scenes/Ghost.json"},
        {"/scenes/4", "expected a scene name (a file name under scenes/ without .json), found \"../Boot\""},
        {"/extra", "unknown key 'extra'"},
    };
    std::vector<std::pair<std::string, std::string>> found;
    for (const SceneProblem& p : m.problems().items()) {
        EXPECT_EQ(p.file, "manifest.json");
        found.emplace_back(p.jsonPath, p.reason);
    }
    EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(m.count(), 5);
    // Ghost has no file but keeps its name and slot 3. Entry 1 is not a name at all, so its slot
    // reads as empty. The repeated Boot still resolves to its first place, 0.
    EXPECT_EQ(m.IndexOf("Ghost"), 3);
    EXPECT_EQ(m.NameAt(1), "");
    EXPECT_EQ(m.IndexOf("Boot"), 0);
}

TEST(ManifestTest, MissingManifestIsOneProblem) {
    const Manifest m = Manifest::Load(Fixtures() / "broken");
    ASSERT_EQ(m.problems().items().size(), 1u);
    EXPECT_EQ(m.problems().items()[0].Line(), "manifest.json: cannot open the file");
    EXPECT_EQ(m.count(), 0);
}

}  // namespace
}  // namespace platform::scene_test
