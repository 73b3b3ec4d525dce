/*
 * Compares the loader that works on the engine's scenes with the null one that leaves them alone.
 * The engine loader's requests take effect when a frame runs, so the tests step the driver before
 * looking at the result. The null loader answers with fixed values and finished operations, so a
 * caller waiting on one is never held up.
 */
#include <gtest/gtest.h>

#include "framework/loading/LoadingWorld.h"
#include "framework/loading/api/NullSceneLoader.h"
#include "framework/loading/api/SceneLoader.h"

using namespace loadingtest;
using Tovarix::LoadingScreen::Api::LoadMode;
using Tovarix::LoadingScreen::Api::NullSceneLoader;
using Tovarix::LoadingScreen::Api::SceneLoader;

namespace {

using SceneLoaders = LoadingWorld;

TEST_F(SceneLoaders, TheEngineLoaderLoadsByNameAndIndexAndCountsTheScenesLoadedNow) {
    SceneLoader loader;
    loader.LoadScene("Next", LoadMode::Single);
    driver.Frame();
    EXPECT_EQ(loader.LoadedLevelName(), "Next");
    EXPECT_EQ(loader.LoadedLevelIndex(), 1);
    EXPECT_EQ(loader.LevelCount(), 1);

    // Index 2 is Home. An additive load keeps Next as the active scene and only raises the count
    // from 1 to 2.
    loader.LoadScene(2, LoadMode::Additive);
    driver.Frame();
    EXPECT_EQ(loader.LoadedLevelName(), "Next");
    EXPECT_EQ(loader.LevelCount(), 2);

    // A single load replaces both loaded scenes, so the count falls back to 1.
    loader.LoadScene(0, LoadMode::Single);
    driver.Frame();
    EXPECT_EQ(loader.LoadedLevelName(), "First");
    EXPECT_EQ(loader.LevelCount(), 1);
}

TEST_F(SceneLoaders, AnAsynchronousLoadIsDoneOnceTheEngineHasLoaded) {
    SceneLoader loader;
    // No frame runs inside the loop, so both operations are still pending when checked. The single
    // load of Next requested after them decides the active scene.
    for (const auto& operation :
         {loader.LoadSceneAsync("Home", LoadMode::Single), loader.LoadSceneAsync(2, LoadMode::Additive)}) {
        EXPECT_FALSE(operation.isDone());
        EXPECT_EQ(operation.progress(), 0);
    }
    const auto operation = loader.LoadSceneAsync("Next", LoadMode::Single);
    driver.Frame();
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(operation.progress(), 1);
    EXPECT_EQ(Scene(), "Next");
    // A name the build does not list is the engine's error: nothing loads, and no one waits for ever.
    const auto unknown = loader.LoadSceneAsync("Attic", LoadMode::Single);
    EXPECT_TRUE(unknown.isDone());
    EXPECT_TRUE(log.Contains("Attic"));
}

TEST_F(SceneLoaders, TheNullLoaderLoadsNothingAndItsOperationsAreDone) {
    NullSceneLoader loader;
    EXPECT_EQ(loader.LoadedLevelName(), "NullSceneLoader");
    EXPECT_EQ(loader.LoadedLevelIndex(), 0);
    EXPECT_EQ(loader.LevelCount(), 0);
    loader.LoadScene("Next", LoadMode::Single);
    loader.LoadScene(1, LoadMode::Additive);
    const auto byName = loader.LoadSceneAsync("Next", LoadMode::Single);
    const auto byIndex = loader.LoadSceneAsync(1, LoadMode::Single);
    // Gives a wrongly queued load time to show up before the scene count is checked.
    driver.Frames(2);
    EXPECT_EQ(engine.scenes.sceneCount(), 0);
    EXPECT_TRUE(byName.isDone());
    EXPECT_TRUE(byIndex.isDone());
}

}  // namespace
