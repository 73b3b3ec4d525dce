/*
 * Draws the fixture's scene with the screenshot renderer and checks the surface, or the PNG read
 * back from disk, for size and colour. Save and SaveShot return an error text that is empty on
 * success, so the tests compare it with "". Files go to the fixture's temporary folder.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/ui/Screen.h"

using namespace platform;
using namespace sdltest;
using platform::sdl::SurfacePtr;

namespace {

class ScreenshotterTest : public SceneTest {};

TEST_F(ScreenshotterTest, SavesThePictureAsPngAtTheScreenSize) {
    AddImage("Swatch", {0, 0}, {100, 100}, {0, 1, 0, 1});
    const auto file = files_.path() / "out.png";
    EXPECT_EQ(shooter_.Save(engine_, file), "");
    SurfacePtr png(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    // The swatch spans x 590 to 690 around the screen's centre, so (10, 10) shows background.
    EXPECT_TRUE(Near(PixelAt(*png, 640, 360), kGreen));
    EXPECT_TRUE(Near(PixelAt(*png, 10, 10), kBlack));
}

TEST_F(ScreenshotterTest, FollowsTheScreenWhenItsSizeChanges) {
    Screen small(320, 180);
    Canvas::LayoutAll(engine_.world);
    // Render is given no size; it must follow the Screen made above.
    const SDL_Surface& s = Render();
    EXPECT_EQ(s.w, 320);
    EXPECT_EQ(s.h, 180);
}

TEST_F(ScreenshotterTest, ShotNamesArePlainFileNames) {
    for (const char* name : {"home", "Omlet_Mix-2", "step.3"}) {
        EXPECT_EQ(shooter_.SaveShot(engine_, files_.path() / "shots", name), "") << name;
        EXPECT_TRUE(std::filesystem::exists(files_.path() / "shots" / (std::string(name) + ".png"))) << name;
    }
    for (const char* name : {"", ".", "..", "../escape", "a/b", "/etc/x", "sp ace", "semi;colon"}) {
        EXPECT_NE(shooter_.SaveShot(engine_, files_.path() / "shots", name), "") << name;
    }
    // From shots, "../escape" would land here, one folder up.
    EXPECT_FALSE(std::filesystem::exists(files_.path() / "escape.png"));
}

TEST_F(ScreenshotterTest, AFileThatCannotBeWrittenIsReported) {
    const std::string error = shooter_.Save(engine_, files_.path() / "no-such-folder" / "out.png");
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

}  // namespace
