/*
 * Measures frames of a loaded UI scene, once left alone and once with the pointer clicking. Both
 * benchmarks build a fresh UiScene, count allocations over 600 frames, and then time further
 * frames on the same engine, so the counting stays out of the timed loop.
 */
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypes.h"
#include "support/AllocationCounter.h"

namespace {

using namespace platform;

// The 1,000-object UI scene, loaded and warmed up.
struct UiScene {
    // The engine member is already constructed when this body starts; the types are registered
    // before the scene file is loaded.
    UiScene() {
        Log::SetStderr(false);
        RegisterEngineTypes();
        engine.scenes.LoadSceneFile(bench::WriteUiScene());
        for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    }
    static EngineConfig Config() {
        EngineConfig c;
        c.contentDir = "/nonexistent";
        return c;
    }
    Engine engine{Config()};
};

// An average, so a single allocation in 600 frames shows as about 0.0017.
void Report(benchmark::State& state, std::size_t allocations, int frames) {
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

// A steady frame: nothing touched, every graphic hit-testable.
void BM_UiSteadyFrame(benchmark::State& state) {
    UiScene scene;
    const std::size_t before = support::Allocations();
    for (int i = 0; i < 600; ++i) scene.engine.Frame(1.0f / 60);
    const std::size_t allocations = support::Allocations() - before;
    for (auto _ : state) scene.engine.Frame(1.0f / 60);
    Report(state, allocations, 600);
}
BENCHMARK(BM_UiSteadyFrame)->Unit(benchmark::kMicrosecond);

// One frame that routes a press or a release (a click every two frames) through the canvas.
void BM_UiPointerFrame(benchmark::State& state) {
    UiScene scene;
    Input& input = scene.engine.input;
    input.SetPointer({700, 380});
    bool down = false;
    auto step = [&] {
        // Flips first, so the first step presses. The 10 warm-up and 600 counted steps are both
        // even, so each phase begins with the pointer up, and the count covers 300 presses and 300
        // releases.
        down = !down;
        if (down) input.PressPointer();
        else input.ReleasePointer();
        scene.engine.Frame(1.0f / 60);
    };
    for (int i = 0; i < 10; ++i) step();
    const std::size_t before = support::Allocations();
    for (int i = 0; i < 600; ++i) step();
    const std::size_t allocations = support::Allocations() - before;
    for (auto _ : state) step();
    Report(state, allocations, 600);
}
BENCHMARK(BM_UiPointerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
