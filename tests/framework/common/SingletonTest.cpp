/*
 * Exercises the singleton base inside a real engine, with small component types that each vary one
 * aspect: plain, backed by a template, bound to its scene, or silent on creation. Instance() finds
 * or creates the object, while UnSafeInstance() only reports what is already registered. The tests
 * follow which object wins, when duplicates disappear and what survives a scene load. Removals
 * become visible only after a frame has run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/common/Singleton.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/engine/Engine.h"

using Tovarix::Common::Singleton;

namespace singletontest {

// Each kind counts its Ini calls; tests reset the counts.
class Bare final : public Singleton<Bare> {
public:
    static inline int inis = 0;
    // Makes the base's WillBeDestroyed() readable from the tests.
    bool Duplicate() const { return WillBeDestroyed(); }

protected:
    void Ini() override { ++inis; }
};

class Templated final : public Singleton<Templated> {
public:
    // Describes flavour as a field, which lets a template supply its value.
    static void Describe(platform::TypeBuilder<Templated>& t) { t.Field("flavour", &Templated::flavour); }
    static inline int inis = 0;
    std::string flavour;

protected:
    void Ini() override { ++inis; }
};

// Keeps its instance for the current scene only.
class SceneBound final : public Singleton<SceneBound> {
public:
    // Set in the constructor so that the choice is in place before any other method of the
    // component runs.
    SceneBound() { dontDestroyOnLoad = false; }
};

// Does not announce itself when created, so only a lookup finds it.
class Unannounced final : public Singleton<Unannounced> {
public:
    static inline int inis = 0;
    // Replaces the base's Awake with nothing, so creating the component registers no instance.
    void Awake() override {}

protected:
    void Ini() override { ++inis; }
};

}  // namespace singletontest

namespace {

using namespace singletontest;

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() : engine(Config()) {
        platform::Log::SetStderr(false);
        platform::TypeInfo::Of<Templated>();
        // The counts are static and would otherwise carry over from the test before.
        Bare::inis = Templated::inis = Unannounced::inis = 0;
    }

    // Runs one frame after the request and then confirms the switch. A failed ASSERT here leaves
    // only this helper; the calling test continues.
    void Load(const std::string& scene) {
        engine.scenes.LoadScene(scene);
        engine.Frame(1.0f / 60);
        ASSERT_EQ(engine.scenes.GetActiveScene().name, scene);
    }

    // Declared before the engine, so it is constructed first and destroyed last, and also covers
    // messages logged while the engine is built or torn down.
    platform::LogCapture log;
    platform::Engine engine;

private:
    // Static because it is called in the constructor's initialiser list, before the engine member
    // exists. Without the environment variable the fixture path is taken relative to the working
    // directory.
    static platform::EngineConfig Config() {
        const char* root = std::getenv("KITCHEN_SOURCE_DIR");
        platform::EngineConfig config;
        config.contentDir = std::filesystem::path(root ? root : ".") / "tests/framework/fixtures/singleton";
        return config;
    }
};

TEST_F(SingletonTest, TheFirstCreatedIsTheInstanceAndALaterOneRemovesItsObject) {
    Bare& first = engine.world.CreateObject("First").AddComponent<Bare>();
    Bare& second = engine.world.CreateObject("Second").AddComponent<Bare>();
    EXPECT_EQ(Bare::UnSafeInstance(), &first);
    EXPECT_FALSE(first.Duplicate());
    // The later component knows at once that it is a duplicate, but its object stays in the world
    // until the frame below. Ini runs for the first one only.
    EXPECT_TRUE(second.Duplicate());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.world.FindByPath("Second"), nullptr);
    EXPECT_EQ(Bare::Instance(), &first);
    EXPECT_EQ(Bare::inis, 1);
}

TEST_F(SingletonTest, WithNoneAndNoTemplateOneBareObjectIsMadeThatOutlivesSceneLoads) {
    // This lookup must not create anything; the object appears with the Instance() call that
    // follows.
    EXPECT_EQ(Bare::UnSafeInstance(), nullptr);
    Bare* made = Bare::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "Bare");
    EXPECT_EQ(Bare::Instance(), made);
    EXPECT_EQ(Bare::inis, 1);
    Load("One");
    EXPECT_EQ(Bare::UnSafeInstance(), made);
}

TEST_F(SingletonTest, AnInstanceDeepInAHierarchyTakesItsTopLevelObjectAcrossSceneLoads) {
    platform::SceneObject& root = engine.world.CreateObject("Systems");
    platform::SceneObject& middle = engine.world.CreateObject("Audio", &root.transform());
    Bare& deep = engine.world.CreateObject("Deep", &middle.transform()).AddComponent<Bare>();
    // The component sits two levels down, yet it is the root that moves to the persistent scene,
    // taking the whole branch with it.
    EXPECT_EQ(root.sceneHandle(), platform::World::kPersistentScene);
    Load("One");
    EXPECT_EQ(Bare::UnSafeInstance(), &deep);
    EXPECT_EQ(engine.world.FindByPath("Systems/Audio/Deep"), &deep.gameObject());
    EXPECT_FALSE(log.Contains("DontDestroyOnLoad"));
}

TEST_F(SingletonTest, WithATemplateTheInstanceIsACopyOfIt) {
    Templated* made = Templated::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->flavour, "vanilla");
    // The child object comes from the template; an object made bare would not have it.
    EXPECT_NE(engine.world.FindByPath("Templated/Badge"), nullptr);
    EXPECT_EQ(Templated::inis, 1);
    EXPECT_EQ(Templated::Instance(), made);
    EXPECT_EQ(made->gameObject().sceneHandle(), platform::World::kPersistentScene);
}

TEST_F(SingletonTest, AnInstanceThatIsNotPersistentGoesWithItsSceneAndIsMadeAgain) {
    // Loads a scene first, so that the instance belongs to "One" and goes away when "Two" replaces
    // it.
    Load("One");
    SceneBound* first = SceneBound::Instance();
    ASSERT_NE(first, nullptr);
    Load("Two");
    EXPECT_EQ(SceneBound::UnSafeInstance(), nullptr);
    SceneBound* second = SceneBound::Instance();
    ASSERT_NE(second, nullptr);
    // The first pointer refers to a destroyed component by now, so the new instance is identified
    // by its path in the world instead.
    EXPECT_EQ(&second->gameObject(), engine.world.FindByPath("SceneBound"));
}

TEST_F(SingletonTest, ALookupAdoptsTheFirstOneFoundAndRemovesTheOthers) {
    Unannounced& first = engine.world.CreateObject("A").AddComponent<Unannounced>();
    engine.world.CreateObject("B").AddComponent<Unannounced>();
    // Two components exist, but neither has registered. Instance() then searches, adopts A and
    // runs Ini on it alone; B goes with the next frame.
    EXPECT_EQ(Unannounced::UnSafeInstance(), nullptr);
    EXPECT_EQ(Unannounced::Instance(), &first);
    EXPECT_EQ(Unannounced::inis, 1);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.world.FindByPath("B"), nullptr);
    EXPECT_NE(engine.world.FindByPath("A"), nullptr);
}

}  // namespace
