#include <benchmark/benchmark.h>

#include <vector>

#include "BenchScenes.h"
#include "support/AllocationCounter.h"
#include "app/KitchenTypes.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneLoader.h"

namespace {

using namespace platform;

void BM_LoadSceneFile(benchmark::State& state) {
    Log::SetStderr(false);
    RegisterEngineTypes();
    const auto path = bench::WriteUiScene();
    EngineConfig config;
    config.contentDir = "/nonexistent";
    Engine engine(config);
    for (auto _ : state) {
        engine.scenes.LoadSceneFile(path);
        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(engine.world.objectCount());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadSceneFile)->Unit(benchmark::kMillisecond);

// Building one of the game's own scenes from content/, as a load does once the file is parsed: every type
// the game registers, its assets and prefabs (their files read once, as in a run). Only the build is timed;
// the objects are destroyed between builds.
void BM_BuildScene(benchmark::State& state, const char* scene) {
    Log::SetStderr(false);
    RegisterKitchenTypes();
    EngineConfig config;
    config.contentDir = KITCHEN_CONTENT_DIR;
    Engine engine(config);
    const std::string file = std::string("scenes/") + scene + ".json";
    std::vector<SceneProblem> problems;
    const auto json = JsonFile::Read(config.contentDir / file, file, problems);
    if (!json) {
        state.SkipWithError(("cannot read " + file).c_str());
        return;
    }
    // A run reads each prefab file once, at its first placing; the builds timed here are the ones after.
    PrefabLibrary prefabs(config.contentDir);
    {
        SceneLoader loader(engine.world, engine.assets, prefabs);
        for (SceneObject* root : loader.BuildScene(*json, file)) engine.world.Destroy(*root);
        engine.world.FlushDestroys();
    }
    std::size_t objects = 0, allocations = 0;
    for (auto _ : state) {
        {
            const std::size_t before = support::Allocations();
            SceneLoader loader(engine.world, engine.assets, prefabs);
            const std::vector<SceneObject*> roots = loader.BuildScene(*json, file);
            state.PauseTiming();
            allocations = support::Allocations() - before;
            objects = engine.world.objectCount();
            for (SceneObject* root : roots) engine.world.Destroy(*root);
        }
        engine.world.FlushDestroys();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK_CAPTURE(BM_BuildScene, Recipe_Menu, "Recipe_Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScene, Omlet_Mix, "Omlet_Mix")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScene, Cake_Mix, "Cake_Mix")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuildScene, Home, "Home")->Unit(benchmark::kMicrosecond);

}  // namespace
