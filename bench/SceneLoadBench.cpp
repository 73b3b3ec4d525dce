#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"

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

}  // namespace
