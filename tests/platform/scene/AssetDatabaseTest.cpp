/*
 * Loads fixture folders into an asset database and checks which names can be found, what each
 * asset holds and which problems are reported. Load reads sprites, sounds and fonts from a content
 * folder and returns false when that reading goes wrong, yet the good assets stay available. Fonts
 * can also come from a list given to the constructor, and single assets can be added in memory.
 * The tests call Load before looking up names from disk, because a load replaces what the database
 * held.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "platform/core/Log.h"
#include "platform/scene/AssetDatabase.h"

namespace platform {

// GoogleTest finds this by argument-dependent lookup, so it must sit in the namespace that
// encloses AssetDatabase and not in the unnamed one below. Failed matchers then print the file and
// reason.
void PrintTo(const AssetDatabase::Problem& problem, std::ostream* os) {
    *os << problem.file << ": " << problem.reason;
}

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Problem = AssetDatabase::Problem;

// Must exist on the machine that runs the tests: several of them expect a font to resolve to
// exactly this path.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Keeps installed fonts out of a test, so its result depends on the content folder alone.
const std::vector<AssetDatabase::SystemFont> kNoSystemFonts;

// Without the environment variable the path is relative to the working directory, so the tests
// then have to be started from the source root.
fs::path Fixtures() {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return fs::path(root ? root : ".") / "tests/platform/scene/fixtures/assets";
}

TEST(AssetDatabaseTest, LoadsSpritesClipsAndFontsByRelativeName) {
    const fs::path content = Fixtures() / "content";
    AssetDatabase db(kNoSystemFonts);
    ASSERT_TRUE(db.Load(content));
    EXPECT_THAT(db.Problems(), IsEmpty());

    const Sprite egg = db.FindSprite("egg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->name, "egg");
    EXPECT_EQ(egg->path, (content / "sprites" / "egg.svg").string());
    EXPECT_EQ(egg->pixelWidth, 120);
    EXPECT_EQ(egg->pixelHeight, 150);
    // Bounds are in units of 100 pixels: 120 by 150 pixels gives 1.2 by 1.5.
    EXPECT_FLOAT_EQ(egg->Bounds().x, 1.2f);
    EXPECT_FLOAT_EQ(egg->Bounds().y, 1.5f);

    const Sprite pan = db.FindSprite("tools/pan");
    ASSERT_TRUE(pan);
    EXPECT_EQ(pan->path, (content / "sprites" / "tools" / "pan.png").string());
    EXPECT_EQ(pan->pixelWidth, 200);
    EXPECT_EQ(pan->pixelHeight, 100);

    const AudioClip ding = db.FindClip("ding");
    ASSERT_TRUE(ding);
    EXPECT_FLOAT_EQ(ding->length, 0.25f);
    const AudioClip sizzle = db.FindClip("kitchen/sizzle");
    ASSERT_TRUE(sizzle);
    EXPECT_FLOAT_EQ(sizzle->length, 0.1f);

    // Names carry the folder and no extension, and each kind has its own names.
    EXPECT_FALSE(db.FindSprite("pan"));
    EXPECT_FALSE(db.FindSprite("egg.svg"));
    EXPECT_FALSE(db.FindClip("egg"));
    EXPECT_FALSE(db.FindFont("egg"));
}

TEST(AssetDatabaseTest, ReportsEveryBadFileWithItsReasonAndKeepsTheRest) {
    const fs::path root = Fixtures() / "broken";
    const auto file = [&root](const char* relative) { return (root / relative).string(); };
    AssetDatabase db(kNoSystemFonts);
    // Has to exist before Load, or the messages counted below would be missed.
    LogCapture log;

    EXPECT_FALSE(db.Load(root));

    // A name leaves out the extension, so bowl.svg and bowl.png compete for "bowl". The png keeps
    // the name and the svg is the one reported, with the path of the winner in the reason.
    const std::vector<Problem> expected = {
        {file("sprites/bowl.svg"), "duplicate sprite name \"bowl\" (also " + file("sprites/bowl.png") + ")"},
        {file("sprites/cup.svg"), "svg has no width/height or viewBox"},
        {file("sprites/notes.txt"), "not a sprite (expected .svg or .png)"},
        {file("sprites/spoon.png"), "not a PNG file"},
        {file("sounds/cut.wav"), "wav data is truncated (100 of 8000 bytes)"},
        {file("fonts/Broken.ttf"), "not a TrueType or OpenType font"},
    };
    // Compared without order, but as a complete list: an additional problem fails the test just as
    // a lacking one does.
    EXPECT_THAT(db.Problems(), UnorderedElementsAre(expected[0], expected[1], expected[2], expected[3],
                                                    expected[4], expected[5]));
    // Each problem also goes to the log exactly once, as file, colon and reason.
    for (const Problem& problem : expected) {
        EXPECT_EQ(log.Count(problem.file + ": " + problem.reason), 1) << problem.file;
    }

    // The files beside the bad ones are still loaded, although Load returned false.
    const Sprite bowl = db.FindSprite("bowl");
    ASSERT_TRUE(bowl);
    EXPECT_EQ(bowl->path, file("sprites/bowl.png"));
    EXPECT_EQ(bowl->pixelWidth, 64);
    const Font title = db.FindFont("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->path, file("fonts/Title.otf"));
    EXPECT_FALSE(db.FindSprite("cup"));
    EXPECT_FALSE(db.FindSprite("spoon"));
    EXPECT_FALSE(db.FindClip("cut"));
    EXPECT_FALSE(db.FindFont("Broken"));
}

TEST(AssetDatabaseTest, KnowsTheInstalledSystemFonts) {
    // The default constructor brings its own list of system fonts, so this test needs those fonts
    // installed.
    AssetDatabase db;
    EXPECT_TRUE(db.Load(Fixtures() / "content"));
    EXPECT_THAT(db.Problems(), IsEmpty());

    const Font comic = db.FindFont("ComicNeue");
    ASSERT_TRUE(comic);
    // The name asked for need not match the file: "ComicNeue" leads to a file whose stem is
    // "ComicNeue-Regular".
    EXPECT_EQ(fs::path(comic->path).stem(), "ComicNeue-Regular");
    EXPECT_TRUE(fs::is_regular_file(comic->path));
    const Font dejavu = db.FindFont("DejaVuSans");
    ASSERT_TRUE(dejavu);
    EXPECT_EQ(dejavu->path, kDejaVu);
}

TEST(AssetDatabaseTest, SystemFontsTakeTheFirstInstalledPathAndComeBeforeContentFonts) {
    // Each entry holds a font name, the paths to try in order and the package to name when none of
    // them exists. "Rounded" skips its first path, which is absent, and takes the second.
    AssetDatabase db({
        {"Rounded", {"/nonexistent/Rounded.otf", kDejaVu}, "fonts-rounded"},
        {"Gone", {"/nonexistent/Gone.ttf"}, "fonts-gone"},
        {"Title", {kDejaVu}, "fonts-dejavu-core"},
    });
    // The result is ignored because this folder makes Load fail in any case; only the fonts matter
    // here.
    db.Load(Fixtures() / "broken");

    const Font rounded = db.FindFont("Rounded");
    ASSERT_TRUE(rounded);
    EXPECT_EQ(rounded->path, kDejaVu);
    EXPECT_FALSE(db.FindFont("Gone"));
    EXPECT_THAT(db.Problems(), Contains(Problem{"/nonexistent/Gone.ttf",
                                                "font \"Gone\" is not installed (package fonts-gone)"}));

    const std::string contentTitle = (Fixtures() / "broken" / "fonts" / "Title.otf").string();
    // The system font has taken "Title" before the content folder is read, so Title.otf becomes
    // the duplicate. The same file loads normally in the test above that passes no system fonts.
    ASSERT_TRUE(db.FindFont("Title"));
    EXPECT_EQ(db.FindFont("Title")->path, kDejaVu);
    EXPECT_THAT(db.Problems(),
                Contains(Problem{contentTitle, "duplicate font name \"Title\" (also " + kDejaVu + ")"}));
}

TEST(AssetDatabaseTest, LoadStartsOverAndReportsAMissingContentFolder) {
    AssetDatabase db(kNoSystemFonts);
    ASSERT_TRUE(db.Load(Fixtures() / "content"));
    // Added by hand so that the next Load has both a file asset and an in-memory one to drop.
    db.AddSprite("plate", 250, 120);

    // Even a load that finds no folder clears the earlier assets first, and its problem list holds
    // nothing but the missing folder.
    EXPECT_FALSE(db.Load("/nonexistent/content"));
    EXPECT_THAT(db.Problems(),
                UnorderedElementsAre(Problem{"/nonexistent/content", "content folder not found"}));
    EXPECT_FALSE(db.FindSprite("egg"));
    EXPECT_FALSE(db.FindSprite("plate"));
    EXPECT_FALSE(db.FindClip("ding"));
}

TEST(AssetDatabaseTest, InMemoryAssetsAreFoundAndReplacedByName) {
    AssetDatabase db(kNoSystemFonts);
    const Sprite plate = db.AddSprite("plate", 250, 120);
    EXPECT_EQ(db.FindSprite("plate"), plate);
    EXPECT_FLOAT_EQ(plate->Bounds().x, 2.5f);
    EXPECT_FLOAT_EQ(plate->Bounds().y, 1.2f);

    // Adding under a name already in use replaces the entry without reporting failure; lookups
    // return the new handle from then on.
    const Sprite bigger = db.AddSprite("plate", 300, 300);
    EXPECT_EQ(db.FindSprite("plate"), bigger);
    EXPECT_EQ(plate->pixelWidth, 250);  // handles already given out keep their asset

    const AudioClip pop = db.AddClip("pop", 0.4f);
    EXPECT_EQ(db.FindClip("pop"), pop);
    EXPECT_FLOAT_EQ(pop->length, 0.4f);
    const Font font = db.AddFont("Debug", kDejaVu);
    EXPECT_EQ(db.FindFont("Debug"), font);
    EXPECT_EQ(font->path, kDejaVu);
}

}  // namespace
}  // namespace platform
