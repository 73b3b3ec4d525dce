/*
 * Checks which object a raycast from a screen point picks when graphics overlap. A table of cases
 * starts from the same two-image scene, changes it through a callback and then asks
 * GraphicRaycaster for the object under one canvas point. The cases cover drawing order, things
 * that take a graphic out of the running, changes to its rectangle, sorting of canvases and the
 * need for a main camera. The raycaster is called directly, so no frame is run and no event is
 * routed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiWorld.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

using namespace platform;

namespace {

// Two overlapping 200x200 siblings: Back centred at (0, 0), Front at (50, 0), drawn after it.
struct Overlap {
    uitest::UiWorld ui;
    // Spans x from -100 to 100 and Front from -50 to 150. So x = 20 lies on both, while -80 lies
    // on Back alone.
    Image& back = ui.AddImage("Back", {0, 0}, {200, 200});
    Image& front = ui.AddImage("Front", {50, 0}, {200, 200});

    // Adds a second root canvas with its own image, which spans x from -5 to 45 and so covers the
    // usual test point (20, 0).
    Image& AddOverlayCanvas(int sortingOrder) {
        SceneObject& overlay = ui.world.CreateObject("Overlay");
        overlay.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return ui.AddImage("Cover", {20, 0}, {50, 50}, &overlay);
    }
};

struct HitCase {
    const char* what;
    // Changes the scene before the raycast; an empty body tests the scene as built.
    std::function<void(Overlap&)> arrange;
    Vector2 at;            // canvas units
    const char* expected;  // "" for nothing
};

class HitOrder : public testing::TestWithParam<HitCase> {};

TEST_P(HitOrder, TheTopmostTargetUnderThePointerIsHit) {
    const HitCase& c = GetParam();
    Overlap scene;
    c.arrange(scene);
    GraphicRaycaster raycaster;
    const SceneObject* hit = raycaster.Raycast(scene.ui.world, uitest::UiWorld::ScreenAt(c.at));
    // A null result is compared as an empty name, which lets the table write "nothing hit" as a
    // plain string.
    EXPECT_EQ(hit ? hit->name : "", c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitOrder,
    testing::Values(
        HitCase{"the later sibling draws on top", [](Overlap&) {}, {20, 0}, "Front"},
        HitCase{"only the earlier sibling is there", [](Overlap&) {}, {-80, 0}, "Back"},
        HitCase{"nothing is there", [](Overlap&) {}, {300, 0}, ""},
        HitCase{"moved to the last sibling",
                [](Overlap& s) { s.back.transform().SetAsLastSibling(); },
                {20, 0},
                "Back"},
        HitCase{"not a raycast target", [](Overlap& s) { s.front.raycastTarget = false; }, {20, 0}, "Back"},
        HitCase{"graphic disabled", [](Overlap& s) { s.front.SetEnabled(false); }, {20, 0}, "Back"},
        HitCase{
            "object inactive", [](Overlap& s) { s.front.gameObject().SetActive(false); }, {20, 0}, "Back"},
        HitCase{"popped down to zero scale",
                [](Overlap& s) {
                    // The image is still active and enabled, but its rectangle has no area left to
                    // hit.
                    s.front.transform().localScale = {0, 0, 0};
                },
                {20, 0},
                "Back"},
        HitCase{"half scale shrinks the rectangle about its pivot",
                [](Overlap& s) {
                    // Front shrinks to x from 0 to 100 around its centre at 50, so -20, which was
                    // on it before, now falls through to Back.
                    s.front.transform().localScale = {0.5f, 0.5f, 1};
                },
                {-20, 0},
                "Back"},
        HitCase{"a pivot in the corner moves the rectangle",
                [](Overlap& s) {
                    // The pivot stays at x = 50 and becomes the left edge, so Front spans x from
                    // 50 to 250 and no longer covers 20.
                    s.front.transform().SetPivot({0, 0});
                },
                {20, 0},
                "Back"},
        HitCase{"a child draws over its parent",
                [](Overlap& s) {
                    // The position is relative to the parent's centre: 50 - 30 puts the badge at x
                    // = 20, under the pointer.
                    s.ui.AddImage("Badge", {-30, 0}, {20, 20}, &s.front.gameObject());
                },
                {20, 0},
                "Badge"},
        HitCase{"a later sibling covers an earlier sibling's child",
                [](Overlap& s) {
                    // The badge draws over Back, but Front comes after Back's whole subtree and
                    // hides it.
                    s.ui.AddImage("Badge", {20, 0}, {20, 20}, &s.back.gameObject());
                },
                {20, 0},
                "Front"},
        HitCase{"a group that lets raycasts through hides its subtree",
                [](Overlap& s) { s.front.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
                {20, 0},
                "Back"},
        HitCase{"a disabled group does not",
                [](Overlap& s) {
                    auto& g = s.front.gameObject().AddComponent<CanvasGroup>();
                    g.blocksRaycasts = false;
                    // Same flag as in the case before, but a disabled group has no say, so Front
                    // is hit again.
                    g.SetEnabled(false);
                },
                {20, 0},
                "Front"},
        HitCase{"a canvas with a higher sorting order is on top",
                [](Overlap& s) {
                    // The main canvas is then moved to the end, so that sibling order speaks
                    // against the overlay and its sorting order alone can put Cover on top.
                    s.AddOverlayCanvas(1);
                    s.ui.canvas->transform().SetAsLastSibling();
                },
                {20, 0},
                "Cover"},
        HitCase{"a later canvas with a lower sorting order is below",
                [](Overlap& s) { s.AddOverlayCanvas(-1); },
                {20, 0},
                "Front"},
        HitCase{"a turned object is hit along its turned length",
                [](Overlap& s) {
                    // The turned bar reaches y from -150 to 150 but is only 20 wide. At y = 130
                    // the point is above both big images, which end at 100.
                    s.ui.AddImage("Bar", {20, 0}, {300, 20}).transform().localEulerAngles.z = 90;
                },
                {20, 130},
                "Bar"},
        HitCase{"and not where it lay before turning",
                [](Overlap& s) {
                    // Unturned, the bar would reach x = 170 and cover 140. Turned, it ends at x =
                    // 30, so Front, which reaches 150, is hit.
                    s.ui.AddImage("Bar", {20, 0}, {300, 20}).transform().localEulerAngles.z = 90;
                },
                {140, 0},
                "Front"},
        HitCase{"no main camera, no hits",
                [](Overlap& s) { s.ui.camera->GetComponent<Camera>()->SetEnabled(false); },
                {20, 0},
                ""}),
    [](const testing::TestParamInfo<HitCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
