#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "platform/core/Log.h"

namespace platform::scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerTest : public SceneTest {
protected:
    // The end-of-frame phases that concern scenes, in engine order.
    void EndFrame() {
        world.FlushDestroys();
        scenes.ProcessPending();
    }
    int CountNamed(std::string_view name) const {
        int n = 0;
        for (SceneObject* root : world.roots()) n += root->name == name && !root->destroyPending();
        return n;
    }
};

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrame) {
    EXPECT_THAT(scenes.manifest().problems().items(), IsEmpty());
    scenes.LoadScene("Home");
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(scenes.sceneCount(), 0);
    EndFrame();
    ASSERT_TRUE(world.Find("HomeRoot"));
    EXPECT_EQ(scenes.GetActiveScene().name, "Home");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex, 1);
    EXPECT_EQ(scenes.sceneCount(), 1);

    scenes.LoadScene(2);
    EndFrame();
    EXPECT_EQ(scenes.GetActiveScene().name, "Kitchen");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex, 2);
    EXPECT_FALSE(world.FindByPath("HomeRoot"));
}

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyPersistentObjectsAdditiveKeepsAll) {
    scenes.LoadScene("Boot");
    EndFrame();
    const Scene boot = scenes.GetActiveScene();
    SceneObject& spawned = world.CreateObject("Spawned");  // made by code: joins the active scene
    EXPECT_EQ(spawned.sceneHandle(), boot.handle);

    scenes.LoadScene("Home", LoadSceneMode::Additive);
    EndFrame();
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene().handle, boot.handle);
    EXPECT_TRUE(world.Find("BootOnly"));
    EXPECT_TRUE(world.Find("HomeRoot"));
    EXPECT_EQ(world.CreateObject("Later").sceneHandle(), boot.handle);

    Events().clear();
    scenes.LoadScene("Home");
    EndFrame();
    EXPECT_EQ(scenes.sceneCount(), 1);
    EXPECT_EQ(scenes.GetActiveScene().name, "Home");
    EXPECT_FALSE(world.FindByPath("BootOnly"));
    EXPECT_FALSE(world.FindByPath("Spawned"));
    EXPECT_FALSE(world.FindByPath("Later"));
    EXPECT_EQ(CountNamed("HomeRoot"), 1);
    ASSERT_EQ(CountNamed("AudioPlayer"), 1);
    EXPECT_EQ(world.FindWithTag("Player")->sceneHandle(), World::kPersistentScene);
    // The old objects are gone before the new scene wakes; the new one finds the persistent player.
    EXPECT_THAT(Events(), ElementsAre("OnDestroy BootOnly", "OnDestroy HomeRoot",
                                      "Awake HomeRoot other=AudioPlayer", "OnEnable HomeRoot"));
}

TEST_F(SceneManagerTest, AsyncLoadIsDoneFromTheFrameAfterItWasAskedFor) {
    const std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync("Boot");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0);
    world.RunUpdates();
    EXPECT_FALSE(op->isDone());
    EndFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_TRUE(world.Find("BootOnly"));
}

TEST_F(SceneManagerTest, LoadAskedForWhileLoadingWaitsForTheNextFrame) {
    scenes.LoadScene("Chain");
    EndFrame();
    EXPECT_EQ(scenes.GetActiveScene().name, "Chain");
    // The starter asked for Boot when it woke, inside the load of Chain.
    const std::shared_ptr<AsyncOperation> op = world.FindByPath("Starter")->GetComponent<Chain>()->operation;
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());

    EndFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(scenes.GetActiveScene().name, "Boot");
    EXPECT_FALSE(world.FindByPath("Starter"));
}

TEST_F(SceneManagerTest, AWaitedLoadIsBuiltInSlicesAndWakesWhole) {
    scenes.LoadScene("Boot");
    EndFrame();
    scenes.SetBuildSlice(1);  // an object a frame
    Events().clear();
    const std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync("Kitchen");
    EndFrame();
    // The old scene stays, and stays the active one; what is built of the new one is dormant.
    EXPECT_TRUE(world.Find("BootOnly"));
    EXPECT_EQ(scenes.GetActiveScene().name, "Boot");
    EXPECT_TRUE(world.FindByPath("Canvas"));
    EXPECT_FALSE(world.Find("Canvas"));
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(scenes.building());
    // Loads asked for meanwhile wait for it, whichever way they were asked for.
    scenes.LoadScene("Home", LoadSceneMode::Additive);

    std::vector<std::size_t> objects{world.objectCount()};
    for (int frame = 0; frame < 20 && !op->isDone(); ++frame) {
        EXPECT_THAT(Events(), IsEmpty());
        EXPECT_FALSE(world.Find("HomeRoot"));
        EndFrame();
        objects.push_back(world.objectCount());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(scenes.building());
    // Boot's two objects and one of Kitchen's a frame; then a frame that finds nothing left to build, in
    // which Boot's own object goes, Kitchen wakes and Home comes.
    EXPECT_THAT(objects, ElementsAre(3, 4, 5, 6, 7, 8, 9, 9));
    // The old scene goes before the new one wakes, whole: the canvas's reference to the chef, built after
    // it, was resolved first.
    EXPECT_THAT(Events(), ElementsAre("OnDestroy BootOnly", "Awake Canvas other=Chef", "OnEnable Canvas",
                                      "Awake Chef other=Egg", "Awake HomeRoot other=AudioPlayer",
                                      "OnEnable HomeRoot"));
    EXPECT_TRUE(world.Find("Canvas/Table/Egg"));
    EXPECT_EQ(scenes.sceneCount(), 2);
    EXPECT_EQ(scenes.GetActiveScene().name, "Kitchen");
}

TEST_F(SceneManagerTest, OnlyAWaitedLoadTakesMoreThanAFrame) {
    scenes.SetBuildSlice(1);
    scenes.LoadScene("Kitchen");
    EndFrame();
    EXPECT_FALSE(scenes.building());
    EXPECT_TRUE(world.Find("Canvas/Table/Egg"));

    // A scene file loaded between frames finishes the sliced load first.
    const std::shared_ptr<AsyncOperation> op = scenes.LoadSceneAsync("Boot");
    EndFrame();
    ASSERT_TRUE(scenes.building());
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Home.json", LoadSceneMode::Additive), IsEmpty());
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(world.Find("BootOnly"));
    EXPECT_TRUE(world.Find("HomeRoot"));
}

TEST_F(SceneManagerTest, UnknownSceneIsOneErrorAndNoChange) {
    scenes.LoadScene("Boot");
    EndFrame();
    const Scene before = scenes.GetActiveScene();
    const std::size_t objects = world.objectCount();

    struct Case {
        const char* what;
        std::function<void()> ask;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"name", [&] { scenes.LoadScene("Nowhere"); },
         "Cannot load scene 'Nowhere': the build manifest does not list it"},
        {"index", [&] { scenes.LoadScene(7); }, "Cannot load scene 7: the build manifest lists 4 scenes"},
        {"negative index", [&] { scenes.LoadScene(-1, LoadSceneMode::Additive); }, "Cannot load scene -1"},
        {"async name",
         [&] {
             EXPECT_TRUE(scenes.LoadSceneAsync("Nowhere")->isDone());
         },  // a waiting loading screen goes on
         "Cannot load scene 'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        c.ask();
        EndFrame();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.error), 1);
        EXPECT_EQ(scenes.GetActiveScene().handle, before.handle);
        EXPECT_EQ(scenes.sceneCount(), 1);
        EXPECT_EQ(world.objectCount(), objects);
    }
}

// A scene read ahead loads as one read at the load; a name the manifest does not list is left to the load to
// report, and a prefetch nobody loads changes nothing.
TEST_F(SceneManagerTest, APrefetchedSceneLoadsAsAnyOther) {
    LogCapture log;
    scenes.Prefetch("Nowhere");
    EXPECT_EQ(scenes.prefetched().waiting(), 0u);
    scenes.Prefetch("Boot");
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(scenes.sceneCount(), 0);
    scenes.LoadScene("Boot");
    EndFrame();
    EXPECT_EQ(scenes.prefetched().waiting(), 0u);
    EXPECT_EQ(scenes.GetActiveScene().name, "Boot");
    EXPECT_EQ(CountNamed("BootOnly"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SceneManagerTest, UnreadableSceneFileKeepsTheLoadedScene) {
    scenes.LoadScene("Boot");
    EndFrame();
    const Scene before = scenes.GetActiveScene();
    const std::vector<SceneProblem> problems = scenes.LoadSceneFile(Fixtures() / "broken/Malformed.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(world.Find("BootOnly"));
    EXPECT_EQ(scenes.GetActiveScene().handle, before.handle);
}

TEST_F(SceneManagerTest, SceneFileTakesItsNameAndTheIndexTheManifestGivesIt) {
    EXPECT_THAT(scenes.LoadSceneFile(Fixtures() / "content/scenes/Kitchen.json"), IsEmpty());
    EXPECT_EQ(scenes.GetActiveScene().name, "Kitchen");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex, 2);
    scenes.LoadSceneFile(Fixtures() / "broken/Broken.json");
    EXPECT_EQ(scenes.GetActiveScene().name, "Broken");
    EXPECT_EQ(scenes.GetActiveScene().buildIndex, -1);
}

TEST_F(SceneManagerTest, ResourceTemplatesAreHiddenAndCloneIntoLiveObjects) {
    LogCapture log;
    SceneObject* jar = Resources::Load("Singleton/Jar");
    ASSERT_TRUE(jar);
    EXPECT_EQ(jar->name, "Jar");
    EXPECT_FALSE(jar->activeInHierarchy());
    EXPECT_FALSE(world.Find("Jar"));
    EXPECT_FALSE(world.FindObjectOfType<Probe>());
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(Resources::Load("Singleton/Jar"), jar);

    SceneObject& copy = world.Instantiate(*jar);
    EXPECT_EQ(copy.name, "Jar");
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.transform().position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(world.Find("Jar"), &copy);
    EXPECT_THAT(Events(), ElementsAre("Awake Jar other=Lid", "OnEnable Jar"));
    EXPECT_EQ(copy.GetComponent<Probe>()->other.get(), &copy.transform().GetChild(0).gameObject());

    scenes.LoadScene("Kitchen");
    EndFrame();
    EXPECT_EQ(Resources::Load("Singleton/Jar"), jar);
    EXPECT_FALSE(world.FindByPath("Jar"));

    EXPECT_EQ(Resources::Load("Singleton/NoSuchThing"), nullptr);
    EXPECT_EQ(Resources::Load("../content/prefabs/Coin"), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace platform::scene_test
