#include <SDL_image.h>
#include <cmath>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFades.h"

using namespace platform;
using namespace sdltest;

namespace {

class SceneRendererTest : public SceneTest {
protected:
    // A text of `fontSize` in a `size` rectangle at the canvas centre.
    Text& AddLabel(const std::string& name, Vector2 size, const std::string& words, int fontSize, Color color) {
        SceneObject& o = AddObject(name);
        o.transform().SetSizeDelta(size);
        auto& text = o.AddComponent<Text>();
        text.text = words;
        text.fontSize = fontSize;
        text.color = color;
        return text;
    }
};

TEST_F(SceneRendererTest, FinalAlphaIsColourTimesRenderAlphaTimesEveryGroup) {
    SceneObject& outer = AddObject("Outer");
    SceneObject& inner = AddObject("Inner", &outer);
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    Image& image = AddImage("Swatch", {0, 0}, {100, 100}, {}, &inner);

    struct Case {
        Color color;
        float renderAlpha, outerAlpha, innerAlpha;
        SDL_Color want;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, 1, 1, 1, kRed},
        {{0, 1, 0, 1}, 1, 1, 1, kGreen},
        {{0, 0, 1, 0.5f}, 1, 1, 1, {0, 0, 128, 255}},
        {{1, 1, 1, 1}, 0.5f, 1, 1, {128, 128, 128, 255}},
        {{1, 1, 1, 1}, 1, 0.5f, 0.5f, {64, 64, 64, 255}},
        {{1, 1, 1, 0.5f}, 0.5f, 1, 0.5f, {32, 32, 32, 255}},
        {{1, 1, 1, 1}, 1, 0, 1, kBlack},
    };
    for (const Case& c : cases) {
        image.color = c.color;
        image.SetRenderAlpha(c.renderAlpha);
        outerGroup.alpha = c.outerAlpha;
        innerGroup.alpha = c.innerAlpha;
        EXPECT_TRUE(Near(At(0, 0), c.want))
            << "colour alpha " << c.color.a << ", render alpha " << c.renderAlpha << ", groups "
            << c.outerAlpha << " × " << c.innerAlpha;
    }
}

TEST_F(SceneRendererTest, CrossFadeShowsInTheDrawnAlpha) {
    Image& image = AddImage("Fader", {0, 0}, {100, 100}, {1, 1, 1, 1});
    image.CrossFadeAlpha(0, 1, true);
    UiFades::Update(engine_.world, 0.5f, 0.5f);
    EXPECT_TRUE(Near(At(0, 0), {128, 128, 128, 255}));
}

TEST_F(SceneRendererTest, LaterSiblingsAndHigherSortingOrdersDrawOnTop) {
    AddImage("Under", {0, 0}, {100, 100}, {1, 0, 0, 1});
    Image& over = AddImage("Over", {25, 0}, {100, 100}, {0, 0, 1, 1});
    EXPECT_TRUE(Near(At(-40, 0), kRed));
    EXPECT_TRUE(Near(At(10, 0), kBlue));

    over.transform().SetAsFirstSibling();
    EXPECT_TRUE(Near(At(10, 0), kRed));

    // A canvas made later but sorted lower is drawn first, beneath.
    SceneObject& back = engine_.world.CreateObject("Back");
    back.AddComponent<Canvas>().sortingOrder = -1;
    AddImage("Backdrop", {0, 0}, {400, 400}, {0, 1, 0, 1}, &back);
    EXPECT_TRUE(Near(At(10, 0), kRed));
    EXPECT_TRUE(Near(At(150, 0), kGreen));
}

TEST_F(SceneRendererTest, InactiveObjectsAndDisabledImagesAreNotDrawn) {
    Image& hidden = AddImage("Hidden", {0, 0}, {100, 100}, {1, 1, 1, 1});
    SceneObject& panel = AddObject("Panel");
    AddImage("Child", {200, 0}, {100, 100}, {1, 1, 1, 1}, &panel);
    hidden.SetEnabled(false);
    panel.SetActive(false);
    EXPECT_TRUE(Near(At(0, 0), kBlack));
    EXPECT_TRUE(Near(At(200, 0), kBlack));
    panel.SetActive(true);
    EXPECT_TRUE(Near(At(200, 0), kWhite));
}

TEST_F(SceneRendererTest, FillAmountCutsTheImage) {
    Image& image = AddImage("Bar", {0, 0}, {200, 200}, {1, 1, 1, 1});
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Vector2 shown, hidden;  // offsets from the centre
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, {-50, 0}, {50, 0}},
        {FillMethod::Horizontal, 1, true, 0.5f, {50, 0}, {-50, 0}},
        {FillMethod::Vertical, 0, true, 0.5f, {0, -50}, {0, 50}},
        {FillMethod::Vertical, 1, true, 0.25f, {0, 90}, {0, 20}},
        // A quarter turn from the bottom: clockwise sweeps into the lower left, anticlockwise the lower
        // right.
        {FillMethod::Radial360, 0, true, 0.25f, {-50, -50}, {50, -50}},
        {FillMethod::Radial360, 0, false, 0.25f, {50, -50}, {-50, -50}},
        {FillMethod::Radial360, 2, true, 0.5f, {60, 0}, {-60, 0}},
        {FillMethod::Radial360, 0, true, 0.75f, {60, 60}, {60, -60}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        const std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                                 std::to_string(c.origin) + " amount " + std::to_string(c.amount);
        EXPECT_TRUE(Near(At(c.shown.x, c.shown.y), kWhite)) << what;
        EXPECT_TRUE(Near(At(c.hidden.x, c.hidden.y), kBlack)) << what;
    }
    image.SetFillAmount(0);
    EXPECT_TRUE(Near(At(-50, 0), kBlack));
}

TEST_F(SceneRendererTest, SpritesTurnScaleAndMirrorWithTheirTransforms) {
    // 200 × 100 on screen: red left, blue right, a green band over the top quarter (y 25 to 50).
    const auto svg = files_.Write("banded.svg", BandedSvg(40, 20));
    Image& image = AddImage("Banded", {0, 0}, {200, 100}, {1, 1, 1, 1});
    image.sprite = SpriteFile("banded", svg, 40, 20);
    Transform& t = image.transform();

    EXPECT_TRUE(Near(At(-60, 0), kRed));
    EXPECT_TRUE(Near(At(60, 0), kBlue));
    EXPECT_TRUE(Near(At(0, 40), kGreen));
    EXPECT_TRUE(Near(At(0, 70), kBlack));

    t.localEulerAngles = {0, 0, 90};  // anticlockwise: the left half points down, the band to the left
    EXPECT_TRUE(Near(At(0, -60), kRed));
    EXPECT_TRUE(Near(At(10, 60), kBlue));
    EXPECT_TRUE(Near(At(-40, 0), kGreen));
    EXPECT_TRUE(Near(At(70, 0), kBlack));

    t.localEulerAngles = {};
    t.localScale = {-1, 1, 1};  // a mirror image, not half a turn: the band stays on top
    EXPECT_TRUE(Near(At(-60, 0), kBlue));
    EXPECT_TRUE(Near(At(60, 0), kRed));
    EXPECT_TRUE(Near(At(0, 40), kGreen));

    t.localScale = {1, -1, 1};
    EXPECT_TRUE(Near(At(-60, 0), kRed));
    EXPECT_TRUE(Near(At(0, -40), kGreen));

    // A parent's scale reaches the children.
    t.localScale = {1, 1, 1};
    SceneObject& parent = AddObject("Zoom");
    t.SetParent(&parent.transform(), false);
    parent.transform().localScale = {2, 2, 1};
    EXPECT_TRUE(Near(At(-180, 0), kRed));
    EXPECT_TRUE(Near(At(180, 0), kBlue));
    EXPECT_TRUE(Near(At(-10, 80), kGreen));
    EXPECT_TRUE(Near(At(-10, 30), kRed));
}

// Art that repeats as it turns is drawn from rasters made turned: the picture is the one the turned blit
// draws, whichever way and however far it turns, mirrored art still goes the slow way.
TEST_F(SceneRendererTest, RepeatingArtTurnsFromRastersMadeTurned) {
    // A red bar across the middle: the same after half a turn.
    const std::string bar =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" viewBox=\"0 0 200 200\"%s>"
        "<rect x=\"0\" y=\"80\" width=\"200\" height=\"40\" fill=\"#ff0000\"/></svg>";
    const auto with = [&](const char* attribute) {
        std::string svg = bar;
        return svg.replace(svg.find("%s"), 2, attribute);
    };
    Image& plain = AddImage("Plain", {-300, 0}, {200, 200}, {1, 1, 1, 1});
    plain.sprite = SpriteFile("plain", files_.Write("plain.svg", with("")), 200, 200);
    Image& turning = AddImage("Turning", {300, 0}, {200, 200}, {1, 1, 1, 1});
    turning.sprite = SpriteFile("turning", files_.Write("turning.svg", with(" data-turn-symmetry=\"2\"")), 200, 200);

    for (const float z : {-30.0f, 50.0f, 100.0f, 250.0f}) {
        plain.transform().localEulerAngles = turning.transform().localEulerAngles = {0, 0, z};
        const SDL_Surface& s = Render();
        const float rad = z * 3.14159265f / 180;
        // Along the bar and across it, 70 pixels out.
        for (const Vector2 d : {Vector2{std::cos(rad), std::sin(rad)}, Vector2{-std::sin(rad), std::cos(rad)}}) {
            for (const float r : {-70.0f, 70.0f}) {
                const int dx = static_cast<int>(d.x * r), dy = static_cast<int>(d.y * r);
                const SDL_Color slow = PixelAt(s, 640 - 300 + dx, 360 - dy);
                const SDL_Color fast = PixelAt(s, 640 + 300 + dx, 360 - dy);
                EXPECT_TRUE(Near(fast, slow, 24)) << "turned " << z << " at " << dx << ", " << dy;
            }
        }
        EXPECT_TRUE(Near(PixelAt(s, 640 + 300 + static_cast<int>(std::cos(rad) * 70),
                                 360 - static_cast<int>(std::sin(rad) * 70)),
                         kRed, 24))
            << "the bar lies along the turn " << z;
    }
    const int made = shooter_.frame()->textures().rasterised();
    Render();
    EXPECT_EQ(shooter_.frame()->textures().rasterised(), made) << "a turn seen again is not made again";
}

// Where the renderer turns textures itself (a GPU, the browser's WebGL), repeating art is drawn turned
// from its one upright raster: no turned rasters are made, and the picture is the same.
TEST_F(SceneRendererTest, WithoutTurnedRastersRepeatingArtTurnsFromItsUprightRaster) {
    Image& turning = AddImage("Turning", {0, 0}, {200, 200}, {1, 1, 1, 1});
    turning.sprite = SpriteFile("turning", files_.Write("turning.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" data-turn-symmetry=\"2\">"
        "<rect x=\"0\" y=\"80\" width=\"200\" height=\"40\" fill=\"#ff0000\"/></svg>"), 200, 200);
    Render();
    shooter_.frame()->UseTurnedRasters(false);
    const int made = shooter_.frame()->textures().rasterised();
    for (const float z : {-30.0f, 50.0f, 100.0f, 250.0f}) {
        turning.transform().localEulerAngles = {0, 0, z};
        const SDL_Surface& s = Render();
        const float rad = z * 3.14159265f / 180;
        const int dx = static_cast<int>(std::cos(rad) * 70), dy = static_cast<int>(std::sin(rad) * 70);
        EXPECT_TRUE(Near(PixelAt(s, 640 + dx, 360 - dy), kRed, 24)) << "the bar lies along the turn " << z;
        EXPECT_TRUE(Near(PixelAt(s, 640 - dy, 360 - dx), kBlack, 24)) << "and not across it, turned " << z;
    }
    EXPECT_EQ(shooter_.frame()->textures().rasterised(), made) << "no turned raster is made";
}

// A canvas wholly hidden by an opaque one over it (the loading cover) is not painted, but the rasters it
// will need are still made; a see-through or partial cover hides nothing.
TEST_F(SceneRendererTest, ACanvasUnderAnOpaqueCoverIsNotPaintedButItsRastersAreMade) {
    Image& scene = AddImage("Scene", {0, 0}, {200, 100}, {1, 1, 1, 1});
    scene.sprite = SpriteFile("split", files_.Write("split.svg", TwoColourSvg(40, 20)), 40, 20);
    AddImage("TopStrip", {0, 355}, {1280, 10}, {1, 1, 1, 1});  // picture rows 0 to 10
    Image& blackImage = AddCover();

    Render();  // the cover's raster is made in this picture; from the next on it is known to be opaque
    const SDL_Surface& covered = Render();
    EXPECT_TRUE(Near(PixelAt(covered, 640 - 60, 360), kBlack));
    EXPECT_TRUE(Near(PixelAt(covered, 640, 5), kBlack));
    EXPECT_EQ(shooter_.frame()->textures().rasterised(), 2) << "the hidden scene's raster is made all the same";

    blackImage.color = {1, 1, 1, 0.5f};
    EXPECT_TRUE(Near(At(-60, 0), {128, 0, 0, 255}, 8)) << "a see-through cover";
    blackImage.color = {1, 1, 1, 1};
    blackImage.gameObject().transform().SetSizeDelta({1280, 700});
    const SDL_Surface& partly = Render();
    EXPECT_TRUE(Near(PixelAt(partly, 640, 5), kWhite)) << "a cover short of the edges hides nothing";
    EXPECT_TRUE(Near(PixelAt(partly, 640 - 60, 360), kBlack));
}

// A sunburst that turns while the loading cover is up has its turned raster made under the cover, not in
// the frame the cover lifts.
TEST_F(SceneRendererTest, ATurningSpriteUnderTheCoverHasItsTurnedRasterMadeThere) {
    Image& turning = AddImage("Turning", {0, 0}, {200, 200}, {1, 1, 1, 1});
    turning.sprite = SpriteFile("turning", files_.Write("turning.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" data-turn-symmetry=\"2\">"
        "<rect x=\"0\" y=\"80\" width=\"200\" height=\"40\" fill=\"#ff0000\"/></svg>"), 200, 200);
    turning.transform().localEulerAngles = {0, 0, 50};
    SceneObject& black = AddCover().gameObject();

    Render();  // the cover's raster is made here; from the next picture on it hides the scene
    turning.transform().localEulerAngles = {0, 0, 120};  // turning on under the cover
    EXPECT_TRUE(Near(At(0, 0), kBlack));
    const int made = shooter_.frame()->textures().rasterised();
    black.SetActive(false);
    const SDL_Surface& shown = Render();
    EXPECT_EQ(shooter_.frame()->textures().rasterised(), made) << "no raster is left for the frame the cover lifts";
    EXPECT_TRUE(Near(PixelAt(shown, 640 - 35, 360 - 61), kRed, 24)) << "the bar lies along the turn";
}

TEST_F(SceneRendererTest, PngSpritesStretchWithLinearFiltering) {
    SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(art, nullptr);
    const SDL_Rect left{0, 0, 1, 1}, right{1, 0, 1, 1};
    SDL_FillRect(art, &left, SDL_MapRGBA(art->format, 255, 0, 0, 255));
    SDL_FillRect(art, &right, SDL_MapRGBA(art->format, 0, 0, 255, 255));
    const auto png = files_.path() / "pair.png";
    ASSERT_EQ(IMG_SavePNG(art, png.string().c_str()), 0);
    SDL_FreeSurface(art);

    Image& image = AddImage("Pair", {0, 0}, {200, 100}, {1, 1, 1, 1});
    image.sprite = SpriteFile("pair", png, 2, 1);
    EXPECT_TRUE(Near(At(-90, 0), kRed, 40));
    EXPECT_TRUE(Near(At(90, 0), kBlue, 40));
    // Between the two texels the colours blend instead of jumping.
    const SDL_Color middle = At(0, 0);
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.b, 60);
}

TEST_F(SceneRendererTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    const auto svg = files_.Write("wide.svg", TwoColourSvg(40, 20));
    Image& image = AddImage("Wide", {0, 0}, {200, 200}, {1, 1, 1, 1});
    image.sprite = SpriteFile("wide", svg, 40, 20);
    EXPECT_TRUE(Near(At(-50, 80), kRed));
    image.preserveAspect = true;
    EXPECT_TRUE(Near(At(-50, 80), kBlack));
    EXPECT_TRUE(Near(At(-50, 40), kRed));
}

// Where the lit pixels of a picture region are, horizontally.
struct Ink {
    int count = 0;
    double meanX = 0;
};

Ink InkIn(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    Ink ink;
    long sumX = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = PixelAt(s, x, y);
            if (c.r + c.g + c.b > 200) {
                ++ink.count;
                sumX += x;
            }
        }
    }
    if (ink.count) ink.meanX = static_cast<double>(sumX) / ink.count;
    return ink;
}

TEST_F(SceneRendererTest, TextIsDrawnInItsRectangleWithItsAlignmentAndColour) {
    Text& text = AddLabel("Label", {400, 100}, "Hello", 40, {1, 0, 0, 1});
    SceneObject& o = text.gameObject();

    const SDL_Surface& centred = Render();
    const Ink middle = InkIn(centred, 440, 310, 840, 410);
    ASSERT_GT(middle.count, 50);
    EXPECT_NEAR(middle.meanX, 640, 20);
    EXPECT_EQ(InkIn(centred, 0, 0, 1280, 300).count, 0);
    bool red = false;
    for (int x = 560; x < 720 && !red; ++x) {
        const SDL_Color c = PixelAt(centred, x, 360);
        red = c.r > 200 && c.g < 40 && c.b < 40;
    }
    EXPECT_TRUE(red);

    text.alignment = TextAnchor::MiddleLeft;
    EXPECT_LT(InkIn(Render(), 440, 310, 840, 410).meanX, 540);
    text.alignment = TextAnchor::MiddleRight;
    EXPECT_GT(InkIn(Render(), 440, 310, 840, 410).meanX, 740);

    // Half the canvas scale, half the letters.
    text.alignment = TextAnchor::MiddleCenter;
    o.transform().localScale = {0.5f, 0.5f, 1};
    const Ink small = InkIn(Render(), 440, 310, 840, 410);
    EXPECT_LT(small.count, middle.count / 2);
    EXPECT_GT(small.count, middle.count / 8);
}

// A label squashed sideways (a page of the book turning) is drawn squashed as a picture would be, not laid
// out again in the narrow width: it keeps its one line instead of wrapping into more that spill out of
// its box.
TEST_F(SceneRendererTest, ASquashedTextKeepsItsLinesInsideItsBox) {
    SceneObject& o = AddLabel("Name", {240, 60}, "Burger", 40, {1, 1, 1, 1}).gameObject();
    const int whole = InkIn(Render(), 0, 0, 1280, 720).count;
    ASSERT_GT(whole, 100);

    o.transform().localScale = {0.3f, 1, 1};
    const SDL_Surface& squashed = Render();
    EXPECT_EQ(InkIn(squashed, 0, 0, 1280, 328).count, 0) << "nothing above the box";
    EXPECT_EQ(InkIn(squashed, 0, 392, 1280, 720).count, 0) << "nothing below it";
    EXPECT_EQ(InkIn(squashed, 0, 0, 600, 720).count + InkIn(squashed, 680, 0, 1280, 720).count, 0)
        << "nothing beside its squashed width";
    EXPECT_GT(InkIn(squashed, 600, 328, 680, 392).count, whole / 5);
}

TEST_F(SceneRendererTest, AnUnknownFontIsReportedOnceAndDrawsNothing) {
    LogCapture log;
    SceneObject& o = AddObject("Sign");
    o.transform().SetSizeDelta({400, 100});
    auto& text = o.AddComponent<Text>();
    text.text = "Hello";
    text.color = {1, 1, 1, 1};
    text.font = "NoSuchFont";
    Render();
    Render();
    EXPECT_EQ(log.Count("NoSuchFont"), 1);
    EXPECT_EQ(log.Count("Canvas/Sign"), 1);
    EXPECT_EQ(InkIn(Render(), 440, 310, 840, 410).count, 0);
}

TEST_F(SceneRendererTest, ParticlesAreDrawnWhereTheyAreInTheWorld) {
    SceneObject& emitter = engine_.world.CreateObject("Sparks");
    emitter.transform().localPosition = {2, 0, 0};
    auto& sparks = emitter.AddComponent<ParticleSystem>();
    sparks.startSpeed = 0;
    sparks.startSize = 0.5f;  // 36 pixels: the screen is 10 units over 720 pixels
    sparks.fade = false;
    sparks.Emit(1);
    ASSERT_EQ(sparks.Particles().size(), 1u);

    // The canvas is drawn first; loose particles land on top of it.
    AddImage("Backdrop", {0, 0}, {1280, 720}, {0, 0, 1, 1});
    EXPECT_TRUE(Near(At(144, 0), kWhite));
    EXPECT_TRUE(Near(At(144 + 30, 0), kBlue));
}

TEST_F(SceneRendererTest, NothingIsDrawnWithoutACamera) {
    AddImage("Swatch", {0, 0}, {100, 100}, {1, 1, 1, 1});
    engine_.world.Find("Main Camera")->SetActive(false);
    EXPECT_TRUE(Near(At(0, 0), kBlack));
}

}  // namespace
