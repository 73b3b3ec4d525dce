/*
 * Feeds image headers, built in memory, to the PNG and SVG size readers and checks the width and
 * height or the exact error text. The PNG cases vary a header made by two helpers, while the SVG
 * cases are literal markup. Each table row carries a label that is printed on failure, since one
 * loop runs all the rows of a test. An ImageInfo converts to true when a size was found and
 * otherwise explains itself in its error field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/ImageInfo.h"

namespace platform {
namespace {

// PNG stores its integers with the highest byte first. Each cast keeps the low eight bits of the
// shifted value, so 70000, which is 0x00011170, becomes the bytes 00 01 11 70.
std::string BigEndian(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// Signature and first chunk of a PNG, which is all the size reader looks at (the CRC is left zero).
std::string PngHeader(std::uint32_t width, std::uint32_t height, const std::string& chunkType = "IHDR") {
    // The chunk length 13 is two four-byte sizes plus the five bytes after them. Those five
    // contain zeros, so their count is passed explicitly; without it the string would end at the
    // first zero and the header would come out short.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + chunkType + BigEndian(width) +
           BigEndian(height) + std::string("\x08\x06\0\0\0", 5) + BigEndian(0);
}

struct SizeCase {
    const char* label;
    std::string input;
    int width;
    int height;
};

// The error is compared as a whole, so rewording a message in the reader means changing it here
// too.
struct ErrorCase {
    const char* label;
    std::string input;
    std::string error;
};

TEST(ImageInfoTest, ReadsPngSizeFromIhdr) {
    // 70000 does not fit in two bytes: a reader that used just the low two would return 4464.
    const std::vector<SizeCase> cases = {
        {"landscape", PngHeader(640, 480), 640, 480},
        {"bytes beyond the low one matter", PngHeader(1, 70000), 1, 70000},
        {"pixel data after the header", PngHeader(3, 2) + std::string(100, '\x7f'), 3, 2},
    };
    for (const SizeCase& c : cases) {
        const ImageInfo info = ImageInfo::FromPng(c.input);
        EXPECT_TRUE(info) << c.label << ": " << info.error;
        EXPECT_EQ(info.width, c.width) << c.label;
        EXPECT_EQ(info.height, c.height) << c.label;
    }
}

TEST(ImageInfoTest, RejectsBadPngHeaders) {
    // Cutting at 20 bytes leaves the signature (8), chunk length (4), chunk type (4) and width
    // (4), so the height is missing. The last row uses 2^31, one more than a 32-bit int can hold.
    const std::vector<ErrorCase> cases = {
        {"jpeg", "\xFF\xD8\xFF\xE0 JFIF header of some length", "not a PNG file"},
        {"empty", "", "not a PNG file"},
        {"cut inside IHDR", PngHeader(640, 480).substr(0, 20), "png is truncated"},
        {"another chunk first", PngHeader(640, 480, "IDAT"), "png does not start with an IHDR chunk"},
        {"zero width", PngHeader(0, 10), "png has a zero width or height"},
        {"wider than an int", PngHeader(0x80000000u, 10), "png size is too large"},
    };
    for (const ErrorCase& c : cases) {
        const ImageInfo info = ImageInfo::FromPng(c.input);
        EXPECT_FALSE(info) << c.label;
        EXPECT_EQ(info.error, c.error) << c.label;
    }
}

TEST(ImageInfoTest, ReadsSvgSizeFromRootElement) {
    // Sizes are rounded to whole pixels, so 80.4 gives 80. When one side is missing, the viewBox
    // ratio supplies it: width 200 with a 100 by 50 box gives 200 * 50 / 100 = 100, and height 30
    // gives 30 * 100 / 50 = 60. Physical units count 96 pixels to the inch, and 25.4 mm is one
    // inch. The last row hides svg tags in a comment and in an entity, neither of which may be
    // taken for the root.
    const std::vector<SizeCase> cases = {
        {"width and height", R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80"/>)", 120, 80},
        {"px suffix, fraction, spaces", R"(<svg width="120px" height=" 80.4px ">)", 120, 80},
        {"viewBox only", R"(<svg viewBox="0 0 64 32">)", 64, 32},
        {"viewBox with commas", R"(<svg viewBox="-10,-10, 64,32">)", 64, 32},
        {"relative size uses viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 50 40">)", 50, 40},
        {"width keeps viewBox aspect", R"(<svg width="200" viewBox="0 0 100 50">)", 200, 100},
        {"height keeps viewBox aspect", R"(<svg height="30" viewBox="0 0 100 50">)", 60, 30},
        {"absolute units at 96 per inch", R"(<svg width="25.4mm" height="1in">)", 96, 96},
        {"only exact attribute names", R"(<svg width="10" height="20" stroke-width="3" data-height="9">)", 10,
         20},
        {"children are not the root", R"(<svg viewBox="0 0 10 20"><rect width="500" height="500"/></svg>)",
         10, 20},
        {"prefixed root, single quotes, spread over lines",
         "<svg:svg xmlns:svg='http://www.w3.org/2000/svg'\n\twidth = '33'\r\n\theight='44'\n>", 33, 44},
        {"declaration, comments and doctype first",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- drawn as <svg width=\"1\" height=\"1\"> at first -->\n"
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\n"
         "  <!ENTITY tip \"<svg width='2' height='2'>\">\n"
         "  <!-- a comment with a quote ' and a bracket ] inside -->\n"
         "]>\n"
         "<svg width=\"48\" height=\"24\">",
         48, 24},
    };
    for (const SizeCase& c : cases) {
        const ImageInfo info = ImageInfo::FromSvg(c.input);
        EXPECT_TRUE(info) << c.label << ": " << info.error;
        EXPECT_EQ(info.width, c.width) << c.label;
        EXPECT_EQ(info.height, c.height) << c.label;
    }
}

TEST(ImageInfoTest, RejectsSvgsWithoutUsableSize) {
    // The html row has a usable svg inside, but only the root element counts. With one good and
    // one bad side, the message quotes the bad one, as with "nan". A width of 0.3 is a valid
    // number that rounds to 0, so it gets the zero-size error and not the one for unusable sizes.
    const std::vector<ErrorCase> cases = {
        {"garbage", "hello", "not an SVG file"},
        {"empty", "", "not an SVG file"},
        {"html page", R"(<!DOCTYPE html><html><svg width="1" height="1"></svg></html>)",
         "not an SVG file (root element is <html>)"},
        {"no size at all", R"(<svg xmlns="http://www.w3.org/2000/svg"><circle r="5"/></svg>)",
         "svg has no width/height or viewBox"},
        {"relative size, no viewBox", R"(<svg width="100%" height="100%">)",
         R"(svg size "100%" is not usable and there is no viewBox)"},
        {"not a number", R"(<svg width="10" height="nan">)",
         R"(svg size "nan" is not usable and there is no viewBox)"},
        {"viewBox of three numbers", R"(<svg viewBox="0 0 10">)",
         R"(svg viewBox "0 0 10" is not four numbers with a positive width and height)"},
        {"viewBox of zero width", R"(<svg viewBox="0 0 0 10">)",
         R"(svg viewBox "0 0 0 10" is not four numbers with a positive width and height)"},
        {"rounds to nothing", R"(<svg width="0.3" height="5">)", "svg has a zero width or height"},
        {"too large", R"(<svg width="1e12" height="5">)", "svg size is too large"},
        {"unclosed comment", R"(<!-- <svg width="1" height="1">)", "svg has an unclosed comment"},
        {"unclosed root", R"(<svg width="10" height="20")", "svg root element is not closed"},
        {"unquoted attribute", R"(<svg width=10 height=20>)", "svg root element is malformed"},
    };
    for (const ErrorCase& c : cases) {
        const ImageInfo info = ImageInfo::FromSvg(c.input);
        EXPECT_FALSE(info) << c.label;
        EXPECT_EQ(info.error, c.error) << c.label;
    }
}

TEST(ImageInfoTest, ReadFileNamesUnreadableAndUnknownFiles) {
    // The extension is judged before the file is opened: none of the three exists, yet the jpg is
    // refused for its type.
    EXPECT_EQ(ImageInfo::ReadFile("/nonexistent/egg.png").error, "cannot be read");
    EXPECT_EQ(ImageInfo::ReadFile("/nonexistent/egg.svg").error, "cannot be read");
    EXPECT_EQ(ImageInfo::ReadFile("/nonexistent/egg.jpg").error, "not a .png or .svg image");
}

}  // namespace
}  // namespace platform
