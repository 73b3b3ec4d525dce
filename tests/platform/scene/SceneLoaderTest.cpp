/*
 * Loads JSON scene files from the fixtures folder and compares the resulting world with literal
 * values: placement, component fields, references, prefab instances, and the problems a faulty
 * file yields. GoogleTest builds a new SceneTest for each test, so the world, assets and scene
 * manager start fresh; the event list is static and is emptied by that constructor. The expected
 * numbers and names live in the fixtures, so an edit there has to be matched here. Most checks
 * load a file first and then reach objects by path, comparing addresses to prove that a reference
 * leads to the very object in the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "SceneTestTypes.h"
#include "platform/core/Log.h"

namespace platform {

// GoogleTest finds this through argument-dependent lookup on SceneProblem, so it stands in
// platform and not in the test's own namespace. Failed matchers and PrintToString(problems) then
// show readable lines.
void PrintTo(const SceneProblem& p, std::ostream* os) { *os << p.Line(); }

namespace scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The lookups throw on a miss, so GoogleTest fails the one test with the path in the message,
// where a null dereference would take down the whole run.
class SceneFileTest : public SceneTest {
protected:
    SceneObject& At(std::string_view path) {
        SceneObject* o = world.FindByPath(path);
        if (!o) throw std::runtime_error("no object at " + std::string(path));
        return *o;
    }
    // Goes through At() first, so a missing object and a missing component give different
    // messages.
    template <class T>
    T& Get(std::string_view path) {
        T* c = At(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + std::string(path));
        return *c;
    }
};

TEST_F(SceneFileTest, BuildsNestedObjectsWithTheirPlacement) {
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Kitchen.json"), IsEmpty());

    EXPECT_EQ(At("Canvas").transform().sizeDelta(), (Vector2{1280, 720}));
    const Transform& table = At("Canvas/Table").transform();
    EXPECT_EQ(table.anchoredPosition(), (Vector2{0, -200}));
    EXPECT_EQ(table.pivot(), (Vector2{0.5f, 0}));
    // The parent's rect is in place before its children are: the egg sits 50 above the table's centre.
    const SceneObject& egg = At("Canvas/Table/Egg");
    EXPECT_EQ(egg.transform().anchoredPosition(), (Vector2{-100, 50}));
    // localPosition counts from the parent's pivot, the anchored position from its centre. The
    // table's pivot lies on its bottom edge and its centre is 100 higher, as the cloth shows
    // below, so the egg is at 100 + 50 = 150.
    EXPECT_FLOAT_EQ(egg.transform().localPosition.y, 150);
    EXPECT_EQ(egg.tag, "Item");
    EXPECT_TRUE(egg.activeInHierarchy());
    EXPECT_FALSE(At("Canvas/Table/Milk").activeSelf());
    // Without an anchored position a UI object sits at its parent's centre, not at the parent's pivot.
    EXPECT_EQ(At("Canvas/Table/Cloth").transform().anchoredPosition(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(At("Canvas/Table/Cloth").transform().position().y, table.position().y + 100);
    EXPECT_EQ(At("Canvas").transform().childCount(), 2);
    // Sibling indexes start at 0, so Bowl is the second of the canvas's two children, after Table.
    EXPECT_EQ(At("Canvas/Bowl").transform().GetSiblingIndex(), 1);

    const Transform& chef = At("Chef").transform();
    EXPECT_EQ(chef.localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(chef.localEulerAngles, (Vector3{0, 0, 45}));
    EXPECT_EQ(chef.localScale, (Vector3{2, 2, 1}));
    EXPECT_FALSE(chef.rect.has_value());
    // The handle stays set after the load and equals the active scene's, so it is not reset to
    // some idle value.
    EXPECT_EQ(world.loadingScene, scenes.GetActiveScene().handle);
    EXPECT_EQ(At("Chef").sceneHandle(), scenes.GetActiveScene().handle);
}

TEST_F(SceneFileTest, ReadsEveryKindOfFieldAndResolvesPaths) {
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Kitchen.json"), IsEmpty());
    const Kitchen& k = Get<Kitchen>("Chef");

    EXPECT_EQ(k.count, 3);
    EXPECT_FLOAT_EQ(k.speed, 1.5f);
    EXPECT_TRUE(k.on);
    EXPECT_EQ(k.levelName, "Omlet");
    EXPECT_EQ(k.offset, (Vector2{4, 5}));
    EXPECT_EQ(k.target, (Vector3{1, 0, 2}));
    // Channels are floats from 0 to 1. 128 / 255 is about 0.502, not the 0.5 expected of shade
    // below.
    EXPECT_EQ(k.tint, (Color{1, 128 / 255.0f, 0, 64 / 255.0f}));
    EXPECT_EQ(k.shade, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(k.sprite, assets.FindSprite("egg"));
    EXPECT_EQ(k.clip, assets.FindClip("ding"));
    EXPECT_EQ(k.font, assets.FindFont("comic"));
    EXPECT_EQ(k.bowl.get(), &At("Canvas/Bowl"));
    // A reference typed as a component resolves to that component on the object, not to the object
    // itself.
    EXPECT_EQ(k.marker.get(), At("Canvas/Bowl").GetComponent<Marker>());
    EXPECT_THAT(k.order, ElementsAre(2, 0, 1));
    ASSERT_EQ(k.items.size(), 3u);
    EXPECT_EQ(k.items[0].get(), &At("Canvas/Table/Egg"));
    EXPECT_EQ(k.items[1].get(), &At("Canvas/Table/Milk"));  // inactive objects are reachable by path
    // An empty reference keeps its place in the list, which is why the size above is 3 and not 2.
    EXPECT_FALSE(k.items[2]);
    EXPECT_EQ(k.set.label, "dairy");
    ASSERT_EQ(k.set.items.size(), 1u);
    EXPECT_EQ(k.set.items[0].get(), &At("Canvas/Table/Milk"));
    EXPECT_EQ(k.mood, Mood::Grumpy);

    ASSERT_EQ(k.onDone.PersistentCount(), 1);
    // The load has already recorded wake events; clearing them leaves just what Invoke() causes.
    Events().clear();
    Get<Kitchen>("Chef").onDone.Invoke();
    // BoundEvent<> passes no argument of its own, so the 3 comes with the binding that was loaded.
    EXPECT_THAT(Events(), ElementsAre("Ping Chef 3"));
    // The ping above was recorded by this same probe, so being disabled does not keep a component
    // from receiving events.
    EXPECT_FALSE(Get<Probe>("Chef").enabled());
}

// Probe::Awake() writes "other=none" for an unset reference, so waking an object before the
// references are resolved would change the first entry.
TEST_F(SceneFileTest, WakesObjectsOnlyOnceTheWholeFileIsRead) {
    scenes.LoadSceneFile(Fixtures() / "content/scenes/Kitchen.json");
    // The canvas wakes first and already sees the chef, which comes later in the file. The chef's probe is
    // disabled: it wakes but is not enabled.
    EXPECT_THAT(Events(), ElementsAre("Awake Canvas other=Chef", "OnEnable Canvas", "Awake Chef other=Egg"));
}

TEST_F(SceneFileTest, PlacesPrefabsWithTheirOwnReferencesAndTheSceneOverrides) {
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Prefabs.json"), IsEmpty());

    // Untouched instance: references inside the prefab point into this instance.
    const Kitchen& first = Get<Kitchen>("Canvas/SettingPanel");
    EXPECT_EQ(first.levelName, "panel");
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(first.bowl.get(), &At("Canvas/SettingPanel/Panel/Music"));
    ASSERT_EQ(first.items.size(), 2u);
    EXPECT_EQ(first.items[0].get(), &At("Canvas/SettingPanel"));
    EXPECT_EQ(first.items[1].get(), &At("Canvas/SettingPanel/Panel/Sound"));
    EXPECT_EQ(At("Canvas/SettingPanel/Panel").transform().localPosition, (Vector3{200, 150, 0}));
    EXPECT_TRUE(At("Canvas/SettingPanel/Panel/Sound").activeSelf());
    EXPECT_EQ(Get<Kitchen>("Canvas/SettingPanel/Panel/Coin").count, 10);  // the panel's own override

    // Renamed, moved and overridden instance; a reference in an override is a path of the scene.
    const SceneObject& second = At("Canvas/Panel2");
    EXPECT_EQ(second.transform().anchoredPosition(), (Vector2{0, 100}));
    const Kitchen& k = Get<Kitchen>("Canvas/Panel2");
    EXPECT_EQ(k.count, 5);
    EXPECT_EQ(k.levelName, "panel");
    EXPECT_EQ(k.bowl.get(), &At("Canvas/SettingPanel/Panel/Music"));
    // A field the override leaves alone keeps the prefab's own reference, here to the instance's
    // root, which is found although the instance was renamed.
    EXPECT_EQ(k.items[0].get(), &second);
    // Relative to Panel2, so the instance's own move to (0, 100) does not show. The extra 10 in x
    // over the untouched instance is the override's.
    EXPECT_EQ(At("Canvas/Panel2/Panel").transform().localPosition, (Vector3{210, 150, 0}));
    EXPECT_FALSE(At("Canvas/Panel2/Panel/Sound").activeSelf());
    EXPECT_EQ(Get<Kitchen>("Canvas/Panel2/Panel/Sound").levelName, "quiet");
    // Guards against an override leaking into the prefab's shared data: the other instance still
    // has the original text.
    EXPECT_EQ(Get<Kitchen>("Canvas/SettingPanel/Panel/Sound").levelName, "sound");
    // The scene's override of a nested prefab beats the enclosing prefab's.
    EXPECT_EQ(Get<Kitchen>("Canvas/Panel2/Panel/Coin").count, 20);
    EXPECT_EQ(Get<Kitchen>("Canvas/Panel2/Panel/Coin").bowl.get(), &At("Canvas/Panel2/Panel/Coin"));
    // A path the prefab does not have is looked for in the scene that placed it.
    EXPECT_EQ(Get<Kitchen>("Canvas/Panel2/Panel/Coin").items[0].get(), &At("Watcher"));
    // Objects added to an instance, and scene references into instances.
    EXPECT_EQ(Get<Kitchen>("Canvas/Panel2/Extra").bowl.get(), &At("Canvas/Panel2/Panel"));
    EXPECT_EQ(Get<Kitchen>("Watcher").bowl.get(), &At("Canvas/Panel2/Panel/Sound"));
}

TEST_F(SceneFileTest, APathSharedByObjectsReachesTheFirstAndEachInstanceItsOwnObjects) {
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Twins.json"), IsEmpty());

    ASSERT_EQ(world.roots().size(), 4u);
    SceneObject& firstTwin = *world.roots()[0];
    EXPECT_EQ(Get<Kitchen>("Watcher").items[0].get(), &firstTwin);
    // A scene reference to a shared path gives the first object even when the one asking is a
    // later root. The coins below differ, since references inside a prefab stay within their
    // instance.
    EXPECT_EQ(world.roots()[1]->GetComponent<Kitchen>()->bowl.get(), &firstTwin);

    // Fetched as children because the coins share a path, and a lookup by path would reach just
    // the first.
    const std::vector<SceneObject*>& coins = At("Tray").transform().children();
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(Get<Kitchen>("Watcher").bowl.get(), coins[0]);
    for (SceneObject* coin : coins) EXPECT_EQ(coin->GetComponent<Kitchen>()->bowl.get(), coin);
    EXPECT_EQ(coins[1]->GetComponent<Kitchen>()->count, 2);
    EXPECT_EQ(coins[1]->GetComponent<Kitchen>()->items[0].get(), &At("Watcher"));
}

TEST_F(SceneFileTest, ReportsEveryProblemWithFileAndJsonPathAndLoadsTheRest) {
    // Has to exist before the load, or the lines logged during it would be missed.
    LogCapture log;
    const std::string file = (Fixtures() / "broken/Broken.json").string();
    const std::vector<SceneProblem> problems = scenes.LoadSceneFile(file);

    struct Expected {
        std::string file, jsonPath, reason;
    };
    // Indexes in the JSON paths start at 0. Problems in the scene carry the full path that was
    // passed in, those inside a prefab a short one. The cycle is reported where it closes: LoopA
    // holds LoopB, whose first child asks for LoopA again.
    const std::vector<Expected> cases = {
        {file, "/objects/1/transform/position", "expected vector [x, y, z], found string \"up\""},
        {file, "/objects/1/components/0/type", "unknown component type 'NoSuchType'"},
        {file, "/objects/1/components/1/fields/levelName", "expected string, found number 3"},
        {file, "/objects/1/components/1/fields/flavour", "unknown field 'flavour' of Kitchen"},
        {file, "/objects/1/components/1/fields/bowl", "no object at path 'Canvas/Nowhere'"},
        {file, "/objects/1/components/1/fields/sprite", "missing sprite 'no-such-sprite'"},
        {file, "/objects/2/prefab", "missing prefab 'NoSuchPrefab'"},
        {"prefabs/LoopB.json", "/children/0/prefab", "prefab cycle: LoopA -> LoopB -> LoopA"},
        {file, "/objects/4", "an object needs a \"name\""},
        {file, "/objects/5/overrides/0/path", "no object 'Panel/Nope' in prefab 'SettingPanel'"},
        {file, "/objects/5/overrides/1/component", "has no component Probe"},
        // The coin inside both panels looks for "Watcher", which this scene does not have.
        {"prefabs/Coin.json", "/components/0/fields/items/0", "no object at path 'Watcher'"},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.jsonPath + " " + e.reason);
        // File and JSON path must match exactly, but the reason only in part, as some entries give
        // just a piece of the message.
        const auto found = std::find_if(problems.begin(), problems.end(), [&](const SceneProblem& p) {
            return p.file == e.file && p.jsonPath == e.jsonPath &&
                   p.reason.find(e.reason) != std::string::npos;
        });
        // Must be an ASSERT, since the next lines dereference found.
        ASSERT_NE(found, problems.end());
        EXPECT_EQ(log.Count(found->Line()), 1);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(found->Line().rfind(e.file + ": " + e.jsonPath + ": ", 0), 0u);
    }
    // As the cases differ in file or path, equal sizes mean no unexpected problem and no repeats:
    // the coin's missing "Watcher" counts once though both panels contain a coin.
    EXPECT_EQ(problems.size(), cases.size()) << ::testing::PrintToString(problems);

    EXPECT_TRUE(At("Good").GetComponent<Marker>());
    EXPECT_EQ(Get<Kitchen>("Shelf").count, 7);
    // The component of unknown type is dropped, while the Kitchen next to it stays with its valid
    // fields.
    EXPECT_EQ(At("Shelf").components().size(), 1u);
    // The cycle is cut at the repeated prefab, so LoopB itself exists but has no LoopA below it.
    EXPECT_TRUE(At("Loops/LoopA/LoopB").transform().children().empty());
    EXPECT_TRUE(world.FindByPath("SettingPanel/Panel/Music"));
}

TEST_F(SceneFileTest, MalformedJsonLoadsNothingAndNamesLineAndColumn) {
    LogCapture log;
    const std::string file = (Fixtures() / "broken/Malformed.json").string();
    const std::vector<SceneProblem> problems = scenes.LoadSceneFile(file);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, file);
    EXPECT_EQ(problems[0].jsonPath, "");
    EXPECT_THAT(problems[0].reason, HasSubstr("malformed JSON at line 4, column 5"));
    // With an empty JSON path the logged line joins file and reason directly, without a blank part
    // between the colons.
    EXPECT_EQ(log.Count(file + ": malformed JSON at line 4"), 1);
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(scenes.sceneCount(), 0);
}

}  // namespace
}  // namespace scene_test
}  // namespace platform
