/*
 * Checks how a graphic's opacity and native size are worked out, by building small scenes in a
 * UiWorld and reading the values back. Effective opacity is a product over the graphic and the
 * groups above it. The render alpha, one factor of it, can also be moved over time by a fade,
 * which advances as UiWorld::Frame calls UiFades::Update. One test calls UiFades::Update itself,
 * to choose the world and the time steps.
 */
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

TEST(EffectiveAlpha, MultipliesColourRenderAlphaAndEveryEnclosingGroup) {
    uitest::UiWorld ui;
    SceneObject& panel = ui.AddObject("Panel", {0, 0});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& row = ui.AddObject("Row", {0, 0}, {100, 100}, &panel);
    row.AddComponent<CanvasGroup>().alpha = 0.8f;
    // A second group on the same object, with alpha 0, so counting it by mistake would turn the
    // whole product into 0.
    CanvasGroup& off = row.AddComponent<CanvasGroup>();
    off.alpha = 0;
    off.SetEnabled(false);  // a disabled group counts for nothing
    Image& image = ui.AddImage("Egg", {0, 0}, {100, 100}, &row);
    image.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;  // the graphic's own group counts too
    image.color.a = 0.5f;
    image.SetRenderAlpha(0.5f);
    // In order: colour, render alpha, the graphic's own group, Row and Panel, which gives 0.05.
    EXPECT_FLOAT_EQ(image.EffectiveAlpha(), 0.5f * 0.5f * 0.5f * 0.8f * 0.5f);

    Text& label = ui.AddObject("Label", {0, 0}, {100, 100}, &row).AddComponent<Text>();
    // The label is a sibling of Egg, so Egg's own group leaves it alone: Row times Panel is 0.4.
    EXPECT_FLOAT_EQ(label.EffectiveAlpha(), 0.5f * 0.8f);
}

struct FadeCase {
    float timeScale;
    bool ignoreTimeScale;
    int frames;  // at 1/60 s
    float expected;
};

class CrossFade : public testing::TestWithParam<FadeCase> {};

TEST_P(CrossFade, AdvancesOnTheClockItWasStartedWith) {
    const FadeCase& c = GetParam();
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Bowl", {0, 0});
    image.SetRenderAlpha(0);
    ui.world.time.timeScale = c.timeScale;
    image.CrossFadeAlpha(1, 1, c.ignoreTimeScale);
    for (int i = 0; i < c.frames; ++i) ui.Frame();
    EXPECT_NEAR(image.GetRenderAlpha(), c.expected, 1e-4);
    // 70 frames last about 1.17 s, longer than the fade, so the value must stop on the target
    // instead of overshooting or ending a rounding error short.
    if (c.expected == 1) {
        EXPECT_EQ(image.GetRenderAlpha(), 1.0f);  // exactly on the target
        EXPECT_FALSE(image.IsFading());
    }
}

// The fade takes 1 s from 0 to 1. At scale 0.5, for instance, 60 frames are 1 s of real time but
// 0.5 s of scaled time, so the alpha is 0.5.
INSTANTIATE_TEST_SUITE_P(TimeScales, CrossFade,
                         testing::Values(FadeCase{0, true, 30, 0.5f}, FadeCase{0, true, 70, 1},
                                         FadeCase{0, false, 70, 0}, FadeCase{0.5f, false, 60, 0.5f},
                                         FadeCase{1, false, 30, 0.5f}, FadeCase{1, false, 70, 1}));

TEST(CrossFade, PausesWhileSwitchedOffAndStopsWhenTheAlphaIsSet) {
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Bowl", {0, 0});
    image.SetRenderAlpha(1);
    image.CrossFadeAlpha(0, 1, true);
    for (int i = 0; i < 30; ++i) ui.Frame();
    image.gameObject().SetActive(false);
    for (int i = 0; i < 60; ++i) ui.Frame();
    EXPECT_NEAR(image.GetRenderAlpha(), 0.5f, 1e-4);
    image.gameObject().SetActive(true);
    // The 60 frames spent inactive add nothing, so 15 more frames take the alpha from 0.5 to 0.25.
    for (int i = 0; i < 15; ++i) ui.Frame();
    EXPECT_NEAR(image.GetRenderAlpha(), 0.25f, 1e-4);

    image.SetRenderAlpha(0.9f);
    // A fade that was still running would have reached 0 within this second.
    for (int i = 0; i < 60; ++i) ui.Frame();
    EXPECT_FLOAT_EQ(image.GetRenderAlpha(), 0.9f);
}

TEST(CrossFade, AGraphicOfAnotherWorldIsNotAdvanced) {
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Bowl", {0, 0});
    image.CrossFadeAlpha(0, 1, true);
    World other;
    // A step of 1 s would finish the fade if the image were touched.
    UiFades::Update(other, 1, 1);
    EXPECT_FLOAT_EQ(image.GetRenderAlpha(), 1);
    UiFades::Update(ui.world, 0.25f, 0.25f);
    EXPECT_FLOAT_EQ(image.GetRenderAlpha(), 0.75f);
}

TEST(ImageSize, NativeSizeIsTheSpritePixelSizeInCanvasUnits) {
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Plate", {0, 0}, {10, 10});
    image.SetNativeSize();  // no sprite: nothing to take the size from
    EXPECT_EQ(image.transform().sizeDelta(), (Vector2{10, 10}));
    image.sprite = std::make_shared<SpriteAsset>(SpriteAsset{"plate", "", 240, 130});
    image.SetNativeSize();
    EXPECT_NEAR(image.transform().sizeDelta().x, 240, 1e-3);
    EXPECT_NEAR(image.transform().sizeDelta().y, 130, 1e-3);
}

}  // namespace
