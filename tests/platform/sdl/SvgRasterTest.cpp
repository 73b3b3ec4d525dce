/*
 * Checks the rewriting of an SVG's root to a wanted size, then the pixels drawn from it. The text
 * tests compare strings only, with an empty result plus a message meaning refusal; the last test
 * reads colours back from a surface. Each test builds its own input, so order does not matter.
 */
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/SvgRaster.h"

using platform::sdl::SvgRaster;
using namespace sdltest;

namespace {

TEST(SvgRasterTest, TheRootTakesTheWantedSizeAndKeepsItsOtherAttributes) {
    std::string error;
    // The commented-out tag comes before the real root, so a plain search for the first "<svg"
    // would resize the wrong one.
    const std::string out = SvgRaster::Resized(
        "<?xml version='1.0'?><!-- <svg width='1'> --><svg xmlns=\"http://www.w3.org/2000/svg\"\n"
        "  width=\"40\" height='20' viewBox=\"0 0 40 20\" id=\"pan\"><rect width=\"40\" "
        "height=\"20\"/></svg>",
        40, 20, 80, 30, error);
    EXPECT_EQ(error, "");
    EXPECT_NE(out.find("<!-- <svg width='1'> -->"), std::string::npos);
    EXPECT_NE(out.find("width=\"80\" height=\"30\""), std::string::npos);
    EXPECT_EQ(out.find("width=\"40\" height='20'"), std::string::npos);
    EXPECT_NE(out.find("viewBox=\"0 0 40 20\" id=\"pan\""), std::string::npos);
    EXPECT_NE(out.find("<rect width=\"40\" height=\"20\"/>"), std::string::npos) << "only the root changes";
}

TEST(SvgRasterTest, AFileWithoutViewBoxGetsOneFromItsDeclaredSize) {
    std::string error;
    // The viewBox keeps the drawing's 40 × 20 coordinates, which then scale by 2 to fill 80 × 40.
    const std::string out =
        SvgRaster::Resized("<svg width=\"40\" height=\"20\"></svg>", 40, 20, 80, 40, error);
    EXPECT_NE(out.find("viewBox=\"0 0 40 20\""), std::string::npos);
}

TEST(SvgRasterTest, TextWhoseRootIsNotSvgIsRefused) {
    for (const char* text :
         {"", "hello", "<html><svg></svg></html>", "<svgx width='1'/>", "<!-- <svg> -->"}) {
        // Fresh for each text, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_EQ(SvgRaster::Resized(text, 1, 1, 2, 2, error), "") << text;
        EXPECT_NE(error, "") << text;
    }
}

TEST(SvgRasterTest, RasterisesAtTheSizeAsked) {
    platform::sdl::SdlLibraries libraries(0);
    std::string error;
    const auto surface = SvgRaster::Rasterise(TwoColourSvg(40, 20), 40, 20, 120, 30, error);
    ASSERT_TRUE(surface) << error;
    EXPECT_EQ(surface->w, 120);
    EXPECT_EQ(surface->h, 30);
    // Keeping proportions would scale by 1.5 and cover only x 30 to 90; colour at 10 and 110 shows
    // the drawing is stretched.
    EXPECT_TRUE(Near(PixelAt(*surface, 10, 15), kRed));
    EXPECT_TRUE(Near(PixelAt(*surface, 110, 15), kBlue));

    EXPECT_FALSE(SvgRaster::Rasterise(TwoColourSvg(40, 20), 40, 20, 0, 10, error));
    EXPECT_NE(error, "");
    // A drawing with nothing SDL_image understands still gives a picture, a blank one.
    const auto blank = SvgRaster::Rasterise("<svg><nonsense/></svg>", 10, 10, 8, 8, error);
    ASSERT_TRUE(blank) << error;
    EXPECT_EQ(PixelAt(*blank, 4, 4).a, 0);
}

}  // namespace
