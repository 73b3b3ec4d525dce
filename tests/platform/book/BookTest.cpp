#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/book/Book.h"
#include "platform/book/RegisterBookTypes.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/headless/TestDriver.h"

using namespace platform;

namespace {

// Stands in for the game's settings panel: records the sounds asked of it by name.
class PageSoundProbe : public Component {
public:
    std::vector<int> played;
    void PlayAtOnce1(int n) { played.push_back(n); }
    static void Describe(TypeBuilder<PageSoundProbe>& t) {
        t.Method("PlayAtOnce1", &PageSoundProbe::PlayAtOnce1);
    }
};

std::filesystem::path Fixture() {
    const char* root = std::getenv("KITCHEN_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests/platform/book/fixtures/Book.json";
}

EngineConfig NoContent() {
    EngineConfig c;
    c.contentDir = "/nonexistent-content";
    return c;
}

constexpr float kWidth = 600;             // the book on screen, in pixels
constexpr Vector2 kGrip{640 + 250, 360};  // near the right edge of the page

class BookTest : public testing::Test {
protected:
    BookTest() {
        Log::SetStderr(false);
        RegisterEngineTypes();
        RegisterBookTypes();
        TypeInfo::Of<PageSoundProbe>();
        const auto problems = engine.scenes.LoadSceneFile(Fixture());
        EXPECT_TRUE(problems.empty()) << problems.front().Line();
    }

    Book& book() const { return *engine.world.FindByPath("Canvas/Book")->GetComponent<Book>(); }
    SceneObject& Page(int i) const {
        return *engine.world.FindByPath("Canvas/Book/Page" + std::to_string(i));
    }
    std::vector<int>& Sounds() const {
        return engine.world.FindByPath("SettingPanel")->GetComponent<PageSoundProbe>()->played;
    }
    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        for (int i = 0; i < 3; ++i)
            if (Page(i).activeSelf()) shown.push_back(i);
        return shown;
    }
    // A finger on the page moved `fraction` of the book's width (negative: to the left) and lifted.
    void Drag(float fraction) { driver.Drag(kGrip, {kGrip.x + fraction * kWidth, kGrip.y}); }

    LogCapture log;
    Engine engine{NoContent()};
    TestDriver driver{engine};
};

TEST_F(BookTest, AReleasedPageTurnsPastHalfWayAndFallsBackOtherwiseWithThePageSoundEachTime) {
    struct Case {
        int from;
        float drag;  // of the book's width; left turns forward
        int to;
    };
    const Case cases[] = {
        {0, -0.7f, 1},
        {0, -0.3f, 0},
        {1, 0.7f, 0},
        {1, 0.3f, 1},
        {1, -0.55f, 2},
        // Nothing to turn to: the page stays, the sound still plays.
        {2, -0.9f, 2},
        {0, 0.9f, 0},
    };
    driver.Frame();
    for (const Case& c : cases) {
        book().SetCurrentPage(c.from);
        const std::size_t sounds = Sounds().size();
        Drag(c.drag);
        driver.Advance(0.5f);
        EXPECT_EQ(book().currentPage(), c.to) << c.from << " dragged " << c.drag;
        EXPECT_EQ(ShownPages(), std::vector<int>{c.to}) << c.from << " dragged " << c.drag;
        EXPECT_FLOAT_EQ(Page(c.to).transform().localScale.x, 1);
        EXPECT_FALSE(book().isTurning());
        ASSERT_EQ(Sounds().size(), sounds + 1) << c.from << " dragged " << c.drag;
        EXPECT_EQ(Sounds().back(), 5);
    }
}

// A page-turn button: the page settles over as a released one does, with its sound; past either end nothing
// turns and nothing sounds.
TEST_F(BookTest, TurnPageTurnsOnePageWithoutADragAndStopsAtBothEnds) {
    struct Case {
        int from, direction, to;
        bool sound;
    };
    const Case cases[] = {{0, 1, 1, true}, {1, 1, 2, true}, {2, -1, 1, true}, {2, 1, 2, false}, {0, -1, 0, false}};
    driver.Frame();
    for (const Case& c : cases) {
        book().SetCurrentPage(c.from);
        const std::size_t sounds = Sounds().size();
        book().TurnPage(c.direction);
        EXPECT_EQ(book().isTurning(), c.sound) << c.from << " turned " << c.direction;
        driver.Advance(0.5f);
        EXPECT_EQ(book().currentPage(), c.to) << c.from << " turned " << c.direction;
        EXPECT_EQ(ShownPages(), std::vector<int>{c.to});
        EXPECT_EQ(Sounds().size(), sounds + (c.sound ? 1 : 0));
        // Only the arrows a tap can follow show: none back on the first page, none on past the last.
        EXPECT_EQ(engine.world.FindByPath("Canvas/Prev")->activeSelf(), c.to > 0) << "on page " << c.to;
        EXPECT_EQ(engine.world.FindByPath("Canvas/Next")->activeSelf(), c.to < 2) << "on page " << c.to;
    }
}

TEST_F(BookTest, TheTurningPageFollowsTheFingerAndSettlesAfterTheRelease) {
    driver.Frame();
    driver.Press(kGrip);
    driver.MoveTo({kGrip.x - 150, kGrip.y});
    // A quarter of the way: the current page is folded by a quarter, drawn over the next one.
    EXPECT_NEAR(Page(0).transform().localScale.x, 0.75f, 1e-4f);
    EXPECT_EQ(ShownPages(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Page(0).transform().GetSiblingIndex(), 2);
    driver.MoveTo({kGrip.x - 450, kGrip.y});
    EXPECT_NEAR(Page(0).transform().localScale.x, 0.25f, 1e-4f);
    EXPECT_TRUE(Sounds().empty());
    driver.Release();
    EXPECT_TRUE(book().isTurning());
    EXPECT_EQ(book().currentPage(), 0);
    EXPECT_LT(Page(0).transform().localScale.x, 0.25f);
    driver.Advance(0.3f);
    EXPECT_EQ(book().currentPage(), 1);
    EXPECT_EQ(ShownPages(), std::vector<int>{1});

    // Backwards, the previous page unfolds over the current one.
    driver.Press(kGrip);
    driver.MoveTo({kGrip.x + 180, kGrip.y});
    EXPECT_NEAR(Page(0).transform().localScale.x, 0.3f, 1e-4f);
    EXPECT_EQ(ShownPages(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Page(0).transform().GetSiblingIndex(), 2);
    driver.Release();
    driver.Advance(0.3f);
    EXPECT_EQ(book().currentPage(), 1);
    EXPECT_EQ(Sounds(), (std::vector<int>{5, 5}));
}

TEST_F(BookTest, PagesAreHingedWhereTheyStandAndTheCurrentPageIsSettable) {
    const Vector2 before = *driver.ScreenPointOf(Page(1));
    book().SetCurrentPage(2);
    driver.Frame();
    EXPECT_EQ(book().currentPage(), 2);
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(Page(1).transform().pivot().x, 0);
    const Vector2 after = *driver.ScreenPointOf(Page(1));
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);

    // A page the book does not have shows the nearest one, with a warning.
    for (const auto& [asked, shown] : {std::pair{7, 2}, std::pair{-1, 0}}) {
        log.Clear();
        book().SetCurrentPage(asked);
        EXPECT_EQ(book().currentPage(), shown);
        EXPECT_EQ(ShownPages(), std::vector<int>{shown});
        EXPECT_TRUE(log.Contains("has no page " + std::to_string(asked))) << asked;
    }

    // Set in the middle of a turn, the page shows at once and the turn is gone.
    driver.Press(kGrip);
    driver.MoveTo({kGrip.x - 400, kGrip.y});
    book().SetCurrentPage(1);
    EXPECT_FALSE(book().isTurning());
    driver.Release();
    driver.Advance(0.5f);
    EXPECT_EQ(book().currentPage(), 1);
    EXPECT_EQ(ShownPages(), std::vector<int>{1});
}

TEST_F(BookTest, WithoutASettingsPanelPagesTurnSilently) {
    engine.world.FindByPath("SettingPanel")->SetActive(false);
    driver.Frame();
    EXPECT_TRUE(log.Contains("no \"SettingPanel\" in the scene"));
    Drag(-0.8f);
    driver.Advance(0.5f);
    EXPECT_EQ(book().currentPage(), 1);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(log.Contains("No method"));
}

}  // namespace
