/*
 * Measures the time and the allocations of one engine frame over a scene of tickers, tweens and
 * repeating calls. BuildScene fills the world, warm-up frames settle it, a fixed run of frames is
 * counted for allocations, and then the timed loop runs. These phases advance the same engine in
 * turn, so each starts from the state the last one left.
 */
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "platform/core/Log.h"
#include "platform/core/TypeBuilder.h"
#include "platform/engine/Engine.h"

namespace {

using namespace platform;

// A component that does a little work every frame and keeps one repeating delayed call alive.
class Ticker : public Component {
public:
    float phase = 0;
    void Update() override { phase += world().time.deltaTime; }
    void Tick() { phase = 0; }
    // Gives Tick the name by which InvokeRepeating asks for it.
    static void Describe(TypeBuilder<Ticker>& t) { t.Method("Tick", &Ticker::Tick); }
};

// 1,000 objects in a few levels, 300 running tweens, 100 pending delayed calls.
void BuildScene(Engine& engine) {
    World& world = engine.world;
    // Each root brings 1 + 9 + 90 = 100 objects, so ten roots reach exactly 1,000.
    int made = 0;
    for (int r = 0; r < 10; ++r) {
        SceneObject& root = world.CreateObject("root" + std::to_string(r));
        ++made;
        for (int c = 0; c < 9 && made < 1000; ++c) {
            SceneObject& child = world.CreateObject("child", &root.transform());
            ++made;
            for (int g = 0; g < 10 && made < 1000; ++g) {
                SceneObject& leaf = world.CreateObject(std::to_string(g), &child.transform());
                ++made;
                Ticker& t = leaf.AddComponent<Ticker>();
                // First delays spread from 0.5 to 6.5 seconds, so the calls don't all land in one
                // frame: made = 9 gives 2.5 s, then one call a second.
                if (made % 9 == 0) t.InvokeRepeating("Tick", 0.5f + static_cast<float>(made % 7), 1.0f);
                if (made % 3 == 0 && engine.tweens.Count() < 300) {
                    TweenSettings s;
                    s.duration = 1.0f + static_cast<float>(made % 5);
                    s.loop = TweenLoop::PingPong;
                    engine.tweens.MoveTo(leaf, {static_cast<float>(g), static_cast<float>(c), 0}, s);
                }
            }
        }
    }
    // Tops the calls up to 100 if the leaves gave fewer; an object added here comes on top of the
    // 1,000.
    while (engine.world.scheduler.pendingCalls() < 100) {
        SceneObject& extra = world.CreateObject("extra");
        extra.AddComponent<Ticker>().InvokeRepeating("Tick", 100.0f, 100.0f);
    }
}

void BM_EngineFrame(benchmark::State& state) {
    Log::SetStderr(false);
    EngineConfig config;
    config.contentDir = "/nonexistent";
    Engine engine(config);
    BuildScene(engine);
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60);  // warm up: every Start has run
    // Counted outside the timed loop, whose own bookkeeping allocates.
    constexpr int kCountedFrames = 600;
    // These 600 frames cover scene time from 2 to 12 seconds, past the latest first delay of 6.5
    // s.
    const std::size_t before = support::Allocations();
    for (int i = 0; i < kCountedFrames; ++i) engine.Frame(1.0f / 60);
    const std::size_t allocations = support::Allocations() - before;
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["objects"] = static_cast<double>(engine.world.objectCount());
    state.counters["tweens"] = static_cast<double>(engine.tweens.Count());
    state.counters["delayed_calls"] = static_cast<double>(engine.world.scheduler.pendingCalls());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kCountedFrames;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace


