/*
 * Checks that screen pixels, world units and canvas units describe the same points, and which
 * camera the canvas goes by. The canvas is placed 100 units in front of the camera and scaled so
 * that 720 of its units fill the height of the view. That placement is worked out only when a
 * layout runs, so tests that change the camera or the screen ask for one before reading the
 * canvas.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"

using namespace platform;

namespace {

// One point given in three spaces, screen, world and canvasPoint, along with the screen and camera
// that relate them.
struct CoordinateCase {
    int width, height;
    Vector3 cameraAt;
    float orthographicSize;
    Vector2 screen;
    Vector2 world;
    Vector2 canvasPoint;
    float canvasWidth;
};

class Coordinates : public testing::TestWithParam<CoordinateCase> {};

TEST_P(Coordinates, ScreenWorldAndCanvasAgree) {
    const CoordinateCase& c = GetParam();
    uitest::UiWorld ui(c.width, c.height);
    ui.camera->transform().localPosition = c.cameraAt;
    auto& camera = *ui.camera->GetComponent<Camera>();
    camera.orthographicSize = c.orthographicSize;
    // The camera was moved and resized after UiWorld was built, so the canvas has to be laid out
    // again to match it.
    ui.canvas->GetComponent<Canvas>()->Layout();

    // The z passed in is the distance from the camera; 100 puts the point on the canvas plane.
    const Vector3 world = camera.ScreenToWorldPoint({c.screen.x, c.screen.y, 100});
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    EXPECT_FLOAT_EQ(world.z, c.cameraAt.z + 100);

    const Transform& canvas = ui.canvas->transform();
    EXPECT_EQ(canvas.position(), (c.cameraAt + Vector3{0, 0, 100}));
    // The view is twice orthographicSize tall: size 5 gives a scale of 10/720, size 10 gives
    // 20/720.
    EXPECT_FLOAT_EQ(canvas.lossyScale().x, 2 * c.orthographicSize / 720);
    EXPECT_NEAR(canvas.sizeDelta().x, c.canvasWidth, 1e-3);
    EXPECT_FLOAT_EQ(canvas.sizeDelta().y, 720);

    const Vector3 inCanvas = canvas.InverseTransformPoint(world);
    EXPECT_NEAR(inCanvas.x, c.canvasPoint.x, 1e-2);
    EXPECT_NEAR(inCanvas.y, c.canvasPoint.y, 1e-2);

    const Vector3 back = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_NEAR(back.z, 100, 1e-4);
}

// Pixel (740, 410) is 100 right of and 50 above the centre of a 1280x720 screen; at 10/720 world
// units per pixel that gives its world point. On 1000x500 the canvas is 720 * 1000 / 500 = 1440
// wide, and pixel (750, 125), a quarter of the screen right and down from the centre, lands on
// (360, -180).
INSTANTIATE_TEST_SUITE_P(
    Screens, Coordinates,
    testing::Values(
        // 1280x720: 10 world units tall, 720 canvas units tall, one canvas unit per pixel.
        CoordinateCase{1280, 720, {0, 0, -10}, 5, {0, 0}, {-80.0f / 9, -5}, {-640, -360}, 1280},
        CoordinateCase{1280, 720, {0, 0, -10}, 5, {1280, 720}, {80.0f / 9, 5}, {640, 360}, 1280},
        CoordinateCase{
            1280, 720, {0, 0, -10}, 5, {740, 410}, {100 * 10.0f / 720, 50 * 10.0f / 720}, {100, 50}, 1280},
        // A wider screen: still 720 canvas units tall, so the canvas grows wider and its scale stays.
        CoordinateCase{1000, 500, {0, 0, -10}, 5, {0, 0}, {-10, -5}, {-720, -360}, 1440},
        CoordinateCase{1000, 500, {0, 0, -10}, 5, {750, 125}, {5, -2.5f}, {360, -180}, 1440},
        // The canvas follows a moved camera with a larger view.
        CoordinateCase{1280, 720, {2, 1, -10}, 10, {640, 360}, {2, 1}, {0, 0}, 1280},
        CoordinateCase{1280, 720, {2, 1, -10}, 10, {1280, 720}, {2 + 160.0f / 9, 11}, {640, 360}, 1280}));

TEST(CanvasLayout, FollowsAResizedScreenOnceLaidOutAgain) {
    uitest::UiWorld ui;
    ui.screen.Resize(1000, 500);
    EXPECT_FLOAT_EQ(ui.canvas->transform().sizeDelta().x, 1280);  // nothing moves by itself
    Canvas::LayoutAll(ui.world);
    EXPECT_FLOAT_EQ(ui.canvas->transform().sizeDelta().x, 1440);
    EXPECT_FLOAT_EQ(ui.canvas->transform().lossyScale().y, 10.0f / 720);
}

TEST(CanvasLayout, ACanvasThatWentLiveBeforeTheCameraIsPlacedAtStart) {
    Screen screen;
    World world;
    SceneObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // With no camera to go by, adding the canvas leaves it at the origin.
    EXPECT_EQ(canvas.transform().position(), (Vector3{0, 0, 0}));
    SceneObject& camera = world.CreateObject("Main Camera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<Camera>();
    // The start step lays the canvas out again, now with a camera at z -10, so it ends up at -10 +
    // 100 = 90.
    world.RunStarts();
    EXPECT_EQ(canvas.transform().position(), (Vector3{0, 0, 90}));
}

TEST(CameraMain, IsFoundByTagThenByNameAndOnlyWhileEnabled) {
    World world;
    EXPECT_EQ(Camera::main(world), nullptr);
    SceneObject& named = world.CreateObject("Main Camera");
    Camera& byName = named.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), &byName);
    SceneObject& tagged = world.CreateObject("Other");
    tagged.tag = "MainCamera";
    Camera& byTag = tagged.AddComponent<Camera>();
    // The tag wins even though the camera found by name was added first and is still enabled.
    EXPECT_EQ(Camera::main(world), &byTag);
    byTag.SetEnabled(false);
    // A disabled camera is passed over, so the search falls back to the name, and to null once
    // both are off.
    EXPECT_EQ(Camera::main(world), &byName);
    byName.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

}  // namespace
