// Frame cost of running tweens: the game moves hundreds of coins, fish and labels at once.
// Target: under 300 ns per running tween per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/World.h"
#include "platform/tween/Tweens.h"

namespace {

// Long moves, so that every tween is still running in every measured frame.
void BM_FrameWithRunningMoves(benchmark::State& state) {
    tp::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        tp::Transform* t = world.CreateObject("coin")->GetTransform();
        tp::Tweens::Move(t, {100.0f + static_cast<float>(i), 50.0f}, 1.0e6f);
    }
    world.Step(1.0 / 60);  // the creation frame
    for (auto _ : state) world.Step(1.0 / 60);
    if (tp::Tweens::ActiveCount() != n) state.SkipWithError("tweens stopped during the run");
    // Seconds per running tween and frame; multiply by 1e9 for ns.
    state.counters["s_per_tween"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRunningMoves)->Arg(1000);

// The same objects with relative moves inside looping sequences: the heavier path.
void BM_FrameWithRunningSequences(benchmark::State& state) {
    tp::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        tp::Transform* t = world.CreateObject("coin")->GetTransform();
        tp::Tweens::NewSequence()
            .Append(tp::Tweens::Move(t, {1.0f, 0.0f}, 0.5f).SetRelative())
            .Join(tp::Tweens::Scale(t, 2.0f, 0.25f))
            .Append(tp::Tweens::Move(t, {-1.0f, 0.0f}, 0.5f).SetRelative())
            .SetLoops(-1);
    }
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    state.counters["s_per_sequence"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithRunningSequences)->Arg(1000);

}  // namespace
