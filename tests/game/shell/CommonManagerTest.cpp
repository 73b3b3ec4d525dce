/*
 * Exercises CommonManager's static helpers and shared state without loading a scene: permutations,
 * money pieces, clones, sprite sizes, eye animation, stored coins and levels, and the button
 * column. The fixture builds its objects directly in a new engine's world. ButtonColumn adds the
 * panel, holder and button list that checkHeight works on. As the static state outlives a single
 * test, every fixture carries a KeepCommonState, and the plain test at the top checks the starting
 * values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/CommonManager.h"
#include "game/shell/ShellScene.h"
#include "platform/anim/Animator.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"

using platform::Prefs;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

class CommonManagerTest : public testing::Test {
protected:
    // Without a parent the object goes to the root of the world. The engine's world holds the
    // object, so the returned reference is good only while the engine and the object live.
    SceneObject& Ui(const std::string& name, Vector2 size, SceneObject* parent = nullptr) {
        SceneObject& o = engine.world.CreateObject(name, parent ? &parent->transform() : nullptr);
        o.transform().SetSizeDelta(size);
        return o;
    }
    // Half scale, a 30 degree turn and the inactive flag let a test tell what a clone takes over
    // from its template: the scale is kept, while the rotation is cleared and the clone is
    // switched on.
    SceneObject& Template() {
        SceneObject& t = Ui("Template", {10, 10});
        t.AddComponent<platform::Image>();
        t.transform().localScale = {0.5f, 0.5f, 1};
        t.transform().localEulerAngles = {0, 0, 30};
        t.SetActive(false);
        return t;
    }

    // The order of these members matters. They are built from the top down and destroyed in
    // reverse, so keep and log exist before the engine starts and are still there while it is torn
    // down.
    shelltest::KeepCommonState keep;
    platform::LogCapture log;
    platform::Engine engine{shelltest::NoContent()};
};

// Values that pass through a parent's transform need not be exact to the last bit, so each axis
// gets a small tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Tests that change these put them back, so this holds whatever runs first.
TEST(CommonManagerState, StartsWithRecipeTwoOnTheFirstPageAndNoClaimPending) {
    EXPECT_EQ(CommonManager::receipeID, 2);
    EXPECT_EQ(CommonManager::curPaper, 0);
    EXPECT_FALSE(CommonManager::isClaimed);
    EXPECT_EQ(CommonManager::curLevel, -1);
    EXPECT_EQ(CommonManager::levelCoin, (std::vector<int>{25, 30, 10, 50, 15, 100, 20, 20, 5, 5, 10}));
    EXPECT_EQ(CommonManager::dress.size(), 8u);
    EXPECT_EQ(CommonManager::pos.size(), 4u);
}

TEST_F(CommonManagerTest, RandomPermutationFillsOnlyTheFirstMaxNAndNothingForZero) {
    std::vector<int> untouched{7, 7, 7, 7, 7};
    CommonManager::GenerateRandArray1(untouched, 0);
    EXPECT_EQ(untouched, (std::vector<int>{7, 7, 7, 7, 7}));

    // The order is random, so the test runs 20 rounds and sorts the head before comparing: 0, 1
    // and 2 must each occur once, and the 7s behind them must stay.
    for (int round = 0; round < 20; ++round) {
        std::vector<int> a{7, 7, 7, 7, 7};
        CommonManager::GenerateRandArray1(a, 3);
        std::vector<int> head(a.begin(), a.begin() + 3);
        std::sort(head.begin(), head.end());
        EXPECT_EQ(head, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(a[3], 7);
        EXPECT_EQ(a[4], 7);
    }
}

TEST_F(CommonManagerTest, MoneyIsGreedyChangeOnePieceNamedAfterItsValue) {
    struct Case {
        std::vector<int> values;
        std::vector<std::string> names;
    };
    // For 37 with coins of 1, 5 and 10, three tens leave 7, a five leaves 2 and two ones finish,
    // which makes six pieces. The values are passed in rising order, yet the pieces come out
    // largest first.
    const Case cases[] = {
        {{1, 5, 10}, {"10", "10", "10", "5", "1", "1"}},
        {{5, 10}, {"10", "10", "10", "5"}},  // the 2 left over has no coin
    };
    SceneObject& holder = Ui("Wallet", {300, 300});
    holder.transform().SetPosition({3, 4, 0});
    SceneObject& piece = Template();
    for (const Case& c : cases) {
        std::vector<platform::Sprite> sprites;
        // Sprites and values are matched by index. Each sprite is ten times as wide as its value,
        // so the size check below also exposes a piece that got the wrong sprite.
        for (int v : c.values) sprites.push_back(engine.assets.AddSprite("money" + std::to_string(v), v * 10, 20));
        const auto pieces = CommonManager::GenerateMoney(37, piece, sprites, c.values, holder, 100);
        ASSERT_EQ(pieces.size(), c.names.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const SceneObject& p = *pieces[i];
            EXPECT_EQ(p.name, c.names[i]);
            EXPECT_TRUE(p.activeSelf());
            EXPECT_EQ(p.transform().parent(), &holder.transform());
            const int value = std::stoi(p.name);
            EXPECT_EQ(p.GetComponent<platform::Image>()->sprite->name, "money" + std::to_string(value));
            EXPECT_EQ(p.transform().sizeDelta(), (Vector2{value * 10.0f, 20}));
            // Scattered by -1 or 0 on each axis around the holder.
            const Vector3 offset = p.transform().position() - holder.transform().position();
            EXPECT_TRUE(offset.x == -1 || offset.x == 0) << offset.x;
            EXPECT_TRUE(offset.y == -1 || offset.y == 0) << offset.y;
        }
        for (const auto& p : pieces) engine.world.Destroy(*p);
    }
    // Taking away a coin worth 0 never lowers the amount, so greedy change could not come to an
    // end; the call has to throw instead.
    EXPECT_THROW(CommonManager::GenerateMoney(10, piece, {nullptr}, {0}, holder, 100), std::invalid_argument);
}

TEST_F(CommonManagerTest, ClonesArePlacedUnrotatedUnderTheParentWithTheTemplatesScale) {
    SceneObject& parent = Ui("Parent", {200, 200});
    parent.transform().SetPosition({1, 1, 0});
    // The parent is moved and scaled on purpose: a clone must still land on the world position
    // asked for, and its local scale must stay 0.5 without making up for the parent's 2.
    parent.transform().localScale = {2, 2, 1};
    SceneObject& original = Template();
    const platform::Sprite kept = engine.assets.AddSprite("kept", 30, 30);
    original.GetComponent<platform::Image>()->sprite = kept;
    const platform::Sprite spr = engine.assets.AddSprite("star", 40, 20);

    struct Form {
        const char* what;
        CommonManager::Obj clone;
        std::string name;
        platform::Sprite sprite;
        Vector2 size;
    };
    // The size argument is a percentage of the sprite: 40 by 20 stays so at 100 and becomes 20 by
    // 10 at 50. The plain form sets no sprite and keeps the template's 10 by 10 even though 50 is
    // passed. With an id, the id becomes the clone's name.
    const Form forms[] = {
        {"with id", CommonManager::CreateSceneObject(original, spr, {4, 5, 0}, parent, 12, 100, 3), "12", spr, {40, 20}},
        {"with sprite", CommonManager::CreateSceneObject(original, spr, {4, 5, 0}, parent, 50), "Template", spr, {20, 10}},
        {"plain", CommonManager::CreateSceneObject(original, {4, 5, 0}, parent, 50), "Template", kept, {10, 10}},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.what);
        const SceneObject& c = *f.clone;
        EXPECT_EQ(c.name, f.name);
        EXPECT_TRUE(c.activeSelf());
        EXPECT_EQ(c.transform().parent(), &parent.transform());
        ExpectNear(c.transform().position(), {4, 5, 0});
        ExpectNear(c.transform().eulerAngles(), {0, 0, 0});
        ExpectNear(c.transform().localScale, {0.5f, 0.5f, 1});
        EXPECT_EQ(c.GetComponent<platform::Image>()->sprite, f.sprite);
        EXPECT_EQ(c.transform().sizeDelta(), f.size);
    }
    // Switching on the clones must not switch on the template.
    EXPECT_FALSE(original.activeSelf());
}

TEST_F(CommonManagerTest, SpriteHelpersSizeWithoutTouchingTheActiveFlag) {
    SceneObject& o = Template();
    CommonManager::SetSprite(o, engine.assets.AddSprite("wide", 200, 100), 50);
    EXPECT_EQ(o.transform().sizeDelta(), (Vector2{100, 50}));
    EXPECT_FALSE(o.activeSelf());

    struct Fit {
        int w, h;
        Vector2 size;
    };
    // SetSpriteG fixes the width at 130 and derives the height from the sprite's proportions,
    // dropping the fraction: 3 by 7 gives 130 * 7 / 3 = 303.3, so 303, and 3 by 2 gives 86.7, so
    // 86.
    for (const Fit& f : {Fit{200, 100, {130, 65}}, Fit{3, 7, {130, 303}}, Fit{3, 2, {130, 86}},
                        Fit{130, 130, {130, 130}}}) {
        CommonManager::SetSpriteG(o, engine.assets.AddSprite("g", f.w, f.h), nullptr, nullptr, {});
        EXPECT_EQ(o.transform().sizeDelta(), f.size) << f.w << "x" << f.h;
    }
    EXPECT_FALSE(o.activeSelf());

    // One unit comes off each side, the same step by which a column that is too tall shrinks in
    // the tests below.
    CommonManager::resizeButtons(o, Rect{0, 0, 100, 50});
    EXPECT_EQ(o.transform().sizeDelta(), (Vector2{99, 49}));
}

TEST_F(CommonManagerTest, EyeControlLeavesARunningStateAlone) {
    SceneObject& eyes = engine.world.CreateObject("Eyes");
    auto& animator = eyes.AddComponent<platform::Animator>();
    animator.controller.states.resize(2);
    animator.controller.states[0].name = "Blink";
    animator.controller.states[0].length = 2;
    animator.controller.states[0].loop = true;
    animator.controller.states[1].name = "Look";
    animator.controller.states[1].length = 2;
    animator.Play("Blink");
    platform::TestDriver(engine).Advance(0.5f);
    const float before = animator.normalizedTime();
    ASSERT_GT(before, 0.1f);

    // Asking for the state that already runs must not restart it, or a call on every frame would
    // hold the animation at its start. Half a second into a two second loop is about 0.25, and it
    // has to stay there; a different state starts from 0.
    CommonManager::EyeControl(animator, "Blink");
    EXPECT_EQ(animator.GetCurrentState(), "Blink");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), before);

    CommonManager::EyeControl(animator, "Look");
    EXPECT_EQ(animator.GetCurrentState(), "Look");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0);
}

TEST_F(CommonManagerTest, CoinHelpersStartAnEmptyStoreFromZero) {
    // These helpers count from 0 on an empty store, unlike the claim scenes, which start from 500.
    // RemoveCoins has no lower limit, so 50 - 80 leaves -30.
    CommonManager::AddCoins(50);
    EXPECT_EQ(Prefs::GetInt("CoinCount", -1), 50);
    CommonManager::RemoveCoins(80);
    EXPECT_EQ(Prefs::GetInt("CoinCount", -1), -30);
}

TEST_F(CommonManagerTest, UpdateLevelsMarksOneLevelAndLogsTheString) {
    Prefs::SetString("Levels", "00000");
    // The level is a position in the string counted from zero, so level 2 sets the third
    // character. Marks made earlier stay, which is why level 4 then gives 00101.
    CommonManager::UpdateLevels("Levels", 2);
    EXPECT_EQ(Prefs::GetString("Levels", ""), "00100");
    EXPECT_TRUE(log.Contains("STR 00100"));
    CommonManager::UpdateLevels("Levels", 4);
    EXPECT_EQ(Prefs::GetString("Levels", ""), "00101");

    // A level the string has no place for is refused, and the string stays.
    EXPECT_THROW(CommonManager::UpdateLevels("Levels", 5), std::out_of_range);
    // A missing key acts like a string without places, so even level 0 is refused, and the failed
    // call must not create the key.
    EXPECT_THROW(CommonManager::UpdateLevels("NoLevels", 0), std::out_of_range);
    EXPECT_EQ(Prefs::GetString("Levels", ""), "00101");
    EXPECT_FALSE(Prefs::HasKey("NoLevels"));
}

class ButtonColumn : public CommonManagerTest {
protected:
    // Sets up the static state for checkHeight and so has to run first. Buttons are appended
    // without clearing the list, so Btns must be empty when a test begins.
    void Build(float panelHeight, int buttons, Vector2 size) {
        SceneObject& panel = Ui("Panel3", {300, panelHeight});
        SceneObject& holder = engine.world.CreateObject("Resize", &panel.transform());
        CommonManager::panel3 = panel;
        CommonManager::resize = holder;
        CommonManager::parentStartY = 20;
        for (int i = 0; i < buttons; ++i) CommonManager::Btns.push_back(Ui("Btn" + std::to_string(i), size, &holder));
    }
    float Y(int i) const { return CommonManager::Btns[static_cast<std::size_t>(i)]->transform().localPosition.y; }
    Vector2 Size(int i) const { return CommonManager::Btns[static_cast<std::size_t>(i)]->transform().sizeDelta(); }
};

TEST_F(ButtonColumn, AColumnThatFitsIsStackedAndCentredAsItIs) {
    Build(400, 3, {200, 100});
    CommonManager::checkHeight();
    // 323 units of room for 300 of buttons: four gaps of 5.75.
    EXPECT_FLOAT_EQ(CommonManager::btnHeight, 300);
    EXPECT_FLOAT_EQ(CommonManager::btnSpace, 5.75f);
    EXPECT_EQ(Size(0), (Vector2{200, 100}));
    // Positions are button centres, counted downwards from the holder: half a button gives -50,
    // and each next one lies 100 + 5.75 lower. The holder itself moves down by one gap from
    // parentStartY.
    EXPECT_FLOAT_EQ(Y(0), -50);
    EXPECT_FLOAT_EQ(Y(1), -155.75f);
    EXPECT_FLOAT_EQ(Y(2), -261.5f);
    EXPECT_FLOAT_EQ(CommonManager::resize->transform().localPosition.y, 20 - 5.75f);
}

TEST_F(ButtonColumn, ATallColumnShrinksOneUnitAtATimeUntilItFits) {
    Build(400, 4, {200, 100});
    CommonManager::checkHeight();
    // 4 × 77 = 308 is the first height within 323 − 15.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Size(i), (Vector2{177, 77})) << i;
    // The 15 units left over are split into five gaps of 3. Centres are then 80 apart, which puts
    // the last one at -38.5 - 3 * 80 = -278.5.
    EXPECT_FLOAT_EQ(CommonManager::btnSpace, 3);
    EXPECT_FLOAT_EQ(Y(0), -38.5f);
    EXPECT_FLOAT_EQ(Y(3), -278.5f);
    EXPECT_FLOAT_EQ(CommonManager::resize->transform().localPosition.y, 17);
    // The final heights are also written to pos, entry by entry in button order.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(CommonManager::pos[static_cast<std::size_t>(i)].height, 77);
}

TEST_F(ButtonColumn, APanelTooLowForAnyColumnStopsWhenTheButtonsCannotShrinkFurther) {
    // Buttons 10 units high reach 0 after ten steps. Shrinking has to stop there, because a room
    // that no height can satisfy would otherwise keep it going into negative sizes.
    Build(80, 2, {20, 10});
    CommonManager::checkHeight();
    EXPECT_EQ(Size(0).y, 0);
    EXPECT_EQ(Size(1).y, 0);
    EXPECT_FLOAT_EQ(Y(0), 0);
}

TEST_F(ButtonColumn, MoreButtonsThanRectanglesAreRefused) {
    // Five buttons meet the four entries of pos. They are only 10 high in a panel of 400, so it is
    // their number and not their height that is refused.
    Build(400, 5, {20, 10});
    EXPECT_THROW(CommonManager::checkHeight(), std::out_of_range);
}

}  // namespace
