/*
 * Checks the static helpers the game uses on scene objects and arrays: visibility, placement, hit
 * tests, sprites, fades, animation, groups, random orders and stored level flags. Each test gets a
 * new Engine, builds a few objects in its world, calls the helpers and reads the result back from
 * the transforms and components. Many helpers have overloads for one object and for an array, and
 * the tests call both where they differ. Some tests move the same object step by step, so their
 * lines depend on the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "game/helpers/ExtensionMethods.h"
#include "game/helpers/HelperTestEngine.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFades.h"

using namespace platform;
using EM = ExtensionMethods;
using helpertest::ExpectNear;

namespace {

class ExtensionMethodsTest : public testing::Test {
protected:
    Engine engine{helpertest::NoContent()};
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return engine.world.CreateObject(name, parent);
    }
};

TEST_F(ExtensionMethodsTest, DragAndVisibilityAddTheGroupTheyNeed) {
    SceneObject& a = Make("a");
    SceneObject& b = Make("b");
    b.AddComponent<CanvasGroup>().alpha = 0.25f;

    // One object lacks a CanvasGroup and the other has one, so this covers both adding and
    // reusing.
    EM::EnableDrag(EM::Objs{a, b}, false);
    for (SceneObject* o : {&a, &b}) {
        auto* g = o->GetComponent<CanvasGroup>();
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->interactable);
        EXPECT_FALSE(g->blocksRaycasts);
    }
    EXPECT_FLOAT_EQ(b.GetComponent<CanvasGroup>()->alpha, 0.25f);  // drag leaves alpha alone
    // Counts the groups to show that the existing one was reused and no second one added.
    EXPECT_EQ(std::count_if(b.components().begin(), b.components().end(),
                            [](const auto& c) { return dynamic_cast<CanvasGroup*>(c.get()) != nullptr; }),
              1);

    EM::VisibleObj(b, true);
    EXPECT_FLOAT_EQ(b.GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(b.GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(b.GetComponent<CanvasGroup>()->blocksRaycasts);
    EM::VisibleObj(EM::Objs{a, b}, false);
    // The array form returns a sum, so 0 means that both objects are fully transparent.
    EXPECT_FLOAT_EQ(EM::getAlpha(EM::Objs{a, b}), 0);
    EXPECT_FALSE(a.GetComponent<CanvasGroup>()->blocksRaycasts);
}

TEST_F(ExtensionMethodsTest, AlphaOfAnArrayIsTheSum) {
    SceneObject& a = Make("a");
    SceneObject& b = Make("b");
    a.AddComponent<CanvasGroup>();
    b.AddComponent<CanvasGroup>();
    EM::setAlpha(b, 0.5f);
    // The untouched group counts 1 and the other 0.5, which gives 1.5.
    EXPECT_FLOAT_EQ(EM::getAlpha(EM::Objs{a, b}), 1.5f);
    EM::setAlpha(EM::Objs{a, b}, 0.2f);
    EXPECT_FLOAT_EQ(EM::getAlpha(a), 0.2f);
    // Only the drag and visibility helpers add a group; the others expect one.
    EXPECT_THROW(EM::getAlpha(Make("bare")), MissingReference);
}

TEST_F(ExtensionMethodsTest, ActiveOnAnArraySkipsMissingEntries) {
    SceneObject& a = Make("a");
    SceneObject& gone = Make("gone");
    // Holds a live object, one about to be destroyed and an empty entry.
    EM::Objs objs{a, gone, nullptr};
    engine.world.Destroy(gone);
    // Lets the destruction finish, so the array now holds an entry whose object is gone.
    engine.Frame(0.1f);
    EM::Active(objs, false);
    EXPECT_FALSE(a.activeSelf());
}

TEST_F(ExtensionMethodsTest, PlacementHelpers) {
    SceneObject& parent = Make("parent");
    // The offset parent makes world and local positions differ, so a helper that mixes them up is
    // caught.
    parent.transform().localPosition = {10, 0, 0};
    SceneObject& obj = Make("obj", &parent.transform());
    SceneObject& target = Make("target");
    target.transform().localPosition = {1, 2, 3};
    target.transform().localScale = {2, 3, 4};
    target.transform().localEulerAngles = {0, 0, 30};

    // Copies the world position: world x 1 under a parent at 10 is local x -9.
    EM::SetPosition(obj, target);
    ExpectNear(EM::GetPosition(obj), Vector3{1, 2, 3});
    ExpectNear(EM::GetLocalPosition(obj), Vector3{-9, 2, 3});
    // Copies the local position instead: local x 1 under the parent at 10 is world x 11.
    EM::SetLocalPosition(obj, target);
    ExpectNear(EM::GetPosition(obj), Vector3{11, 2, 3});
    EM::ObjectOffset(obj, 1, -1);
    ExpectNear(EM::GetPosition(obj), Vector3{12, 1, 3});
    // The three-number form sets the world position, hence local x -10.
    EM::SetPosition(obj, 0, 0, 0);
    ExpectNear(EM::GetLocalPosition(obj), Vector3{-10, 0, 0});

    EM::SetScale(obj, target);
    EXPECT_EQ(EM::GetScale(obj), (Vector3{2, 3, 4}));
    EM::SetScale(obj, 0.5f);
    // The array form adds the scales up: 0.5 + 2, 0.5 + 3 and 0.5 + 4.
    EXPECT_EQ(EM::GetScale(EM::Objs{obj, target}), (Vector3{2.5f, 3.5f, 4.5f}));

    parent.transform().localEulerAngles = {0, 0, 10};
    // Rotation is copied in world space: 30 degrees under a parent turned by 10 leaves 20 locally.
    EM::SetRotation(obj, target);
    EXPECT_FLOAT_EQ(obj.transform().eulerAngles().z, 30);
    EXPECT_FLOAT_EQ(obj.transform().localEulerAngles.z, 20);

    target.transform().SetPivot({0, 1});
    EM::SetPivot(obj, target);
    EXPECT_EQ(obj.transform().pivot(), (Vector2{0, 1}));

    // The object is placed even though it is hidden in the same call.
    EM::SetPositionAndVisible(obj, target, false);
    EXPECT_FALSE(obj.activeSelf());
    ExpectNear(EM::GetPosition(obj), Vector3{1, 2, 3});
}

TEST_F(ExtensionMethodsTest, HidingAdvertPlaceholdersMovesThemFirst) {
    SceneObject& canvas = Make("Canvas");
    // The canvas needs a size, because anchored positions are measured against the parent's
    // rectangle.
    canvas.transform().EnsureRect().size = {1280, 720};
    SceneObject& ad = Make("ad", &canvas.transform());
    EM::HAdHideAndSetDefaultPos(ad);
    EXPECT_EQ(ad.transform().anchoredPosition(), (Vector2{-370, -180}));
    EXPECT_FALSE(ad.activeSelf());
    // Shown again first, so that the second helper has to hide it itself.
    ad.SetActive(true);
    EM::HAdHideAndSetPos(ad, {5, 6});
    EXPECT_EQ(ad.transform().anchoredPosition(), (Vector2{5, 6}));
    EXPECT_FALSE(ad.activeSelf());
}

TEST_F(ExtensionMethodsTest, DropTests) {
    SceneObject& a = Make("a");
    SceneObject& b = Make("b");
    b.transform().localPosition = {2, 0, 2};
    // The offsets are 2 on x and 2 on z, so the distance is the root of 8; ignoring z would give
    // 2.
    EXPECT_NEAR(EM::getDistance(a, b), 2.8284f, 1e-4f);  // all three axes count

    struct Case {
        Vector3 at;
        bool hit;
    };
    // Half-widths 1 and 0.5, strict on both axes.
    const Case cases[] = {
        {{0.5f, 0.2f, 9}, true}, {{1, 0, 0}, false}, {{0, 0.5f, 0}, false}, {{-0.99f, -0.49f, 0}, true}};
    // The first case lies 9 away in depth and still hits, so unlike getDistance this test ignores
    // z. The offset on x must stay below 1 and on y below 0.5, to either side; lying exactly on
    // the limit misses.
    for (const Case& c : cases) {
        b.transform().localPosition = c.at;
        EXPECT_EQ(EM::CheckHit(a, b, 1, 0.5f), c.hit) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(ExtensionMethodsTest, FollowsThePointerOnTheCanvasPlane) {
    SceneObject& cam = Make("Main Camera");
    cam.transform().localPosition = {0, 0, -10};
    cam.AddComponent<Camera>();
    SceneObject& item = Make("item");
    // 72 pixels make one unit here, as the screen's 720 pixels of height span 10 units. Pointer y
    // grows upwards, so subtracting 36 moves half a unit down.
    engine.input.SetPointer({640 + 72, 360 - 36});  // screen centre plus 1 unit right, 0.5 down
    EM::getMousePosition(item);
    const Vector3 p = item.transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, -0.5f, 1e-4f);
    // The plane lies 100 units in front of the camera, which stands at z -10.
    EXPECT_NEAR(p.z, 90, 1e-4f);

    cam.SetActive(false);  // looked up on every call
    EXPECT_THROW(EM::getMousePosition(item), MissingReference);
}

TEST_F(ExtensionMethodsTest, SpritesSetSizeAndVisibility) {
    Sprite egg = engine.assets.AddSprite("egg", 200, 100);
    SceneObject& a = Make("a");
    SceneObject& b = Make("b");
    a.AddComponent<Image>();
    b.AddComponent<Image>();

    EXPECT_EQ(EM::SetSprite(a, egg, 50, false), EM::Obj(a));
    // The size is the sprite's bounds times the given factor: 2 x 50 by 1 x 50.
    ExpectNear(a.transform().sizeDelta(), {100, 50});  // bounds 2 x 1 world units
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(EM::GetSprite(a), egg);

    EM::SetSprite(EM::Objs{a, b}, egg, 100, true);
    EXPECT_TRUE(a.activeSelf());
    ExpectNear(b.transform().sizeDelta(), {200, 100});

    b.SetActive(false);
    Sprite cup = engine.assets.AddSprite("cup", 30, 60);
    EM::ChangSprite(b, cup);
    // No factor is passed here, and the rectangle takes the sprite's own pixel size.
    ExpectNear(b.transform().sizeDelta(), {30, 60});
    EXPECT_FALSE(b.activeSelf());  // ChangSprite leaves the active flag alone

    EM::SetColor(b, {1, 0, 0, 0.5f});
    EXPECT_EQ(b.GetComponent<Image>()->color, (Color{1, 0, 0, 0.5f}));
    EM::FillValue(b, 0.25f);
    EXPECT_FLOAT_EQ(b.GetComponent<Image>()->fillAmount(), 0.25f);
    EM::SetRenderAlpha(b, 0.3f);
    EXPECT_FLOAT_EQ(b.GetComponent<Image>()->GetRenderAlpha(), 0.3f);
}

TEST_F(ExtensionMethodsTest, FadeToShowsTheObjectAndFadesOnUnscaledTime) {
    SceneObject& a = Make("a");
    SceneObject& b = Make("b");
    a.AddComponent<Image>();
    b.AddComponent<Image>();
    a.SetActive(false);
    // Fades from 0 to 1 over 2 seconds; the hidden object has to be switched on for the fade to be
    // seen.
    EM::FadeTo(EM::Objs{a, b}, 0, 1, 2);
    EXPECT_TRUE(a.activeSelf());
    auto* image = a.GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->GetRenderAlpha(), 0);
    // The game's time scale is 0 here; the fade still runs on the unscaled step.
    UiFades::Update(engine.world, 0, 1);
    // One unscaled second of two gives half the alpha.
    EXPECT_FLOAT_EQ(image->GetRenderAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(b.GetComponent<Image>()->GetRenderAlpha(), 0.5f);
}

TEST_F(ExtensionMethodsTest, PlayShowsTheObjectAndStartsTheState) {
    SceneObject& o = Make("o");
    auto& animator = o.AddComponent<Animator>();
    animator.controller.states.resize(2);
    animator.controller.states[0].name = "idle";
    animator.controller.states[1].name = "movein";
    // Object and animator both start switched off, so Play has to turn on both before the state
    // can run.
    o.SetActive(false);
    animator.SetEnabled(false);

    EM::Play(o, "movein", true);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(animator.enabled());
    EXPECT_EQ(animator.GetCurrentState(), "movein");
    EM::EnableAnimation(o, false);
    EXPECT_FALSE(animator.enabled());
}

TEST_F(ExtensionMethodsTest, RewardParticleMovesToTheObjectAndPlays) {
    SceneObject& fx = Make("Reward Particle");
    auto& particles = fx.AddComponent<ParticleSystem>();
    SceneObject& coin = Make("coin");
    coin.transform().localPosition = {3, -2, 0};
    // Only the coin is passed, so the helper has to find the particle object in the world by
    // itself.
    EM::PlayRewardParticle(coin);
    EXPECT_EQ(fx.transform().position(), (Vector3{3, -2, 0}));
    EXPECT_TRUE(particles.isPlaying());
}

TEST_F(ExtensionMethodsTest, GroupsAndChildren) {
    SceneObject& group = Make("group");
    for (const char* n : {"x", "y", "z"}) Make(n, &group.transform());
    EXPECT_EQ(EM::Length(group), 3);
    // One slot more than the group has children: the children fill it in order and the last slot
    // stays empty.
    EM::Objs objs(4);
    EM::getObjectsFromGroup(objs, group);
    EXPECT_EQ(objs[2]->name, "z");
    EXPECT_FALSE(objs[3]);
    // The overload with the arguments swapped fills the array the same way.
    EM::Objs other(3);
    EM::getObjectsFromGroup(group, other);
    EXPECT_EQ(other[0]->name, "x");
}

// The value's share of the input range is 5 / 20 = 0.25, which lands on 125 between 100 and 200.
// Nothing is clamped: 30 lies at twice the range from 10 to 20, so the output goes to 2 x -1 = -2.
TEST_F(ExtensionMethodsTest, RangesMapLinearly) {
    EXPECT_FLOAT_EQ(EM::SetRange(nullptr, 5, 0, 20), 0.25f);
    EXPECT_FLOAT_EQ(EM::SetRange(nullptr, 5, 0, 20, 100, 200), 125);
    EXPECT_FLOAT_EQ(EM::SetRange(nullptr, 30, 10, 20, 0, -1), -2);
}

TEST_F(ExtensionMethodsTest, RandomArraysArePermutations) {
    struct Case {
        std::vector<int> ary;
        int maxN;
        std::vector<int> expectSorted;  // of the first maxN (or all) elements
        std::vector<int> untouchedTail;
    };
    // With maxN 0 the whole array becomes a permutation of its indices, with 3 only the first
    // three elements do and the tail keeps its 9s, and with -1 nothing is written.
    const Case cases[] = {
        {{9, 9, 9, 9, 9}, 0, {0, 1, 2, 3, 4}, {}},
        {{9, 9, 9, 9, 9}, 3, {0, 1, 2}, {9, 9}},
        {{9, 9}, -1, {9, 9}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> ary = c.ary;
        // The helper works in place and returns the same array, so calls can be chained.
        EXPECT_EQ(&EM::GenerateRandArray(ary, c.maxN), &ary);
        const std::size_t head = c.expectSorted.size();
        std::vector<int> first(ary.begin(), ary.begin() + static_cast<std::ptrdiff_t>(head));
        // Sorting removes the random order, leaving just the set of values to compare.
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, c.expectSorted) << "maxN " << c.maxN;
        EXPECT_EQ(std::vector<int>(ary.begin() + static_cast<std::ptrdiff_t>(head), ary.end()),
                  c.untouchedTail);
    }

    // Over many draws every order of three shows up: the draw is not stuck on one permutation.
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> ary(3);
        EM::GenerateRandArray(ary, 0);
        if (std::find(seen.begin(), seen.end(), ary) == seen.end()) seen.push_back(ary);
    }
    // Three elements have 3 x 2 x 1 = 6 orders. If they are equally likely, 200 draws miss one
    // with a chance far below one in a billion.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ExtensionMethodsTest, ShuffleKeepsTheValues) {
    std::vector<int> ary{4, 4, 7, 1, 9};
    bool moved = false;
    // A single shuffle may happen to return the starting order, so it is enough that one of twenty
    // differs.
    for (int i = 0; i < 20; ++i) {
        std::vector<int> shuffled = ary;
        EM::ShuffleArray(shuffled);
        moved = moved || shuffled != ary;
        std::vector<int> a = ary, b = shuffled;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        // The sorted copies must match, including the doubled 4, so no value is lost or repeated.
        EXPECT_EQ(a, b);
    }
    EXPECT_TRUE(moved);
    std::vector<int> one{3};
    EXPECT_EQ(EM::ShuffleArray(one), std::vector<int>{3});
    // Arrays of one and of no elements have nothing to swap and must come back unchanged.
    std::vector<int> none;
    EXPECT_TRUE(EM::ShuffleArray(none).empty());
}

TEST_F(ExtensionMethodsTest, LevelFlagsComeFromTheStore) {
    std::vector<bool> flags{true, true, true, true, true};
    EM::CheckLevels(flags, "Levels");
    EXPECT_EQ(flags, std::vector<bool>(5, true));  // no key: unchanged

    // Each character sets the flag at its place: 0 clears it, while 1 and 2 set it. The fifth flag
    // has no character and keeps its old value, true.
    Prefs::SetString("Levels", "1020");
    EM::CheckLevels(flags, "Levels");
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true}));

    EM::BoolControl(flags, false);
    EXPECT_EQ(flags, std::vector<bool>(5, false));

    // Four stored characters do not fit two flags, so the call throws; the array must be at least
    // as long as the stored string.
    std::vector<bool> tooShort(2);
    EXPECT_THROW(EM::CheckLevels(tooShort, "Levels"), std::out_of_range);
}

// A leading digit passes, whatever follows it. A digit further back does not count, and an empty
// name gives false.
TEST_F(ExtensionMethodsTest, NameCheckLooksAtTheFirstCharacter) {
    EXPECT_TRUE(EM::NameCheck(Make("9-2")));
    EXPECT_TRUE(EM::NameCheck(Make("0")));
    EXPECT_FALSE(EM::NameCheck(Make("Egg9")));
    EXPECT_FALSE(EM::NameCheck(Make("")));
}

}  // namespace
