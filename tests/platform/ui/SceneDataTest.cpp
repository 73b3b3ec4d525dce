/*
 * Checks that the UI components can be found by type name and filled from JSON, as scene data does
 * it. The field tests go through uitest::TestReader, which looks up each key in the component's
 * type information, lets the field read its value and collects problems as text. They look at both
 * the values that arrive and the exact wording of what is reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTypes.h"

using namespace platform;

namespace {

TEST(UiTypes, EveryTypeIsKnownToSceneFilesByItsName) {
    // Fills the registry that TypeInfo::Find searches, so it has to come first.
    RegisterUiTypes();
    for (const char* name :
         {"Camera", "Canvas", "CanvasGroup", "Image", "Text", "Button", "Toggle", "EventTrigger"}) {
        const TypeInfo* type = TypeInfo::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // Without these two functions a type could be found by name but not built or copied
        // through its type information.
        EXPECT_TRUE(type->create) << name;
        EXPECT_TRUE(type->clone) << name;
    }
}

TEST(UiSceneData, ImageAndTextFieldsReadEnumerationsByName) {
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Bar", {0, 0});
    Text& label = ui.AddObject("Label", {0, 0}).AddComponent<Text>();
    uitest::TestReader reader(ui.world);
    // The sprite name is resolved by TestReader::FindSprite, which knows just "egg". The fill
    // amount is out of range on purpose.
    reader.Read(image, nlohmann::json::parse(R"({"sprite": "egg", "color": "#FF000080", "fillAmount": 1.5,
        "fillMethod": "Radial360", "fillOrigin": 2, "fillClockwise": false, "raycastTarget": false,
        "preserveAspect": true})"));
    reader.Read(label, nlohmann::json::parse(R"({"text": "Yummy!", "fontSize": 48, "alignment": "LowerRight",
        "font": "DejaVuSans", "color": [1, 1, 1]})"));
    EXPECT_TRUE(reader.problems.empty());
    EXPECT_EQ(image.sprite->name, "egg");
    // The last two hex digits are the alpha: 80 is 128, so 128/255.
    EXPECT_NEAR(image.color.a, 128.0f / 255, 1e-6);
    EXPECT_EQ(image.fillAmount(), 1.0f);  // kept within 0..1
    EXPECT_EQ(image.fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin, 2);
    EXPECT_FALSE(image.fillClockwise);
    EXPECT_FALSE(image.raycastTarget);
    EXPECT_TRUE(image.preserveAspect);
    EXPECT_EQ(label.text, "Yummy!");
    EXPECT_EQ(label.fontSize, 48);
    EXPECT_EQ(label.alignment, TextAnchor::LowerRight);
    // The text keeps the font as a name. TestReader::FindFont returns null, yet no problem is
    // reported.
    EXPECT_EQ(label.font, "DejaVuSans");
}

TEST(UiSceneData, AnUnknownEnumerationValueIsReportedWithItsPathAndLeavesTheDefault) {
    uitest::UiWorld ui;
    Image& image = ui.AddImage("Bar", {0, 0});
    uitest::TestReader reader(ui.world);
    reader.Read(image, nlohmann::json::parse(R"({"fillMethod": "Diagonal"})"));
    // A value of the wrong JSON type gets its own wording, which quotes what was found.
    reader.Read(image, nlohmann::json::parse(R"({"fillMethod": 7})"));
    EXPECT_THAT(reader.problems,
                testing::ElementsAre(
                    "/fillMethod: unknown value 'Diagonal' (expected one of Horizontal, Vertical, Radial360)",
                    "/fillMethod: expected one of Horizontal, Vertical, Radial360, found 7"));
    EXPECT_EQ(image.fillMethod, FillMethod::Horizontal);
}

}  // namespace
