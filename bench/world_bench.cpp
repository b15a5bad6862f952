// Frame cost of the object model: components with a frame callback, and idle objects that the
// loop must not visit.
#include <benchmark/benchmark.h>

#include "platform/World.h"

namespace {

struct Ticker : tp::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};
struct Idle : tp::Component {};

void BM_FrameWithTickingComponents(benchmark::State& state) {
    tp::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        tp::GameObject* go = world.CreateObject("obj");
        go->AddComponent<Ticker>();
        go->AddComponent<Idle>();
    }
    world.Step(1.0 / 60);  // Start pass
    for (auto _ : state) world.Step(1.0 / 60);
    // Seconds per callback; multiply by 1e9 for ns.
    state.counters["s_per_callback"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithTickingComponents)->Arg(1000);

}  // namespace
