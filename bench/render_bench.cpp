// A headless screen frame of a heavy level: 600 drops drawn as circle sprites through the full
// component path (camera, sorting, per-renderer transforms) on a 1080 x 1920 portrait screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/Application.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {

struct DropScene {
    std::unique_ptr<tp::World> world;
    tp::Renderer* renderer = nullptr;

    explicit DropScene(int drops, bool masked) {
        // These facts are shared by the whole process, not held by the scene, so they keep these
        // values after it is gone.
        tp::Application::Facts().screenWidth = 1080;
        tp::Application::Facts().screenHeight = 1920;
        world = std::make_unique<tp::World>();
        auto* cam = world->CreateObject("Main Camera")->AddComponent<tp::Camera>();
        cam->SetOrthographicSize(9.6f);  // 100 pixels per unit
        // The fixed seed gives the plain and the masked scene identical drops, so their times
        // differ by the masking.
        std::mt19937 rng(7);
        // At 100 pixels per unit the screen spans 10.8 x 19.2 units. A drop at x = 5 with the
        // largest radius, 0.175, ends at 5.175, inside the 5.4 edge, so none is cut off by the
        // screen.
        std::uniform_real_distribution<float> x(-5.0f, 5.0f), y(-9.0f, 9.0f), size(0.15f, 0.35f);
        for (int i = 0; i < drops; ++i) {
            tp::GameObject* go = world->CreateObject("drop");
            go->GetTransform()->SetPosition({x(rng), y(rng)});
            auto* sr = go->AddComponent<tp::SpriteRenderer>();
            sr->SetShape(tp::SpriteShape::Circle);
            float s = size(rng);
            sr->SetSize({s, s});
            sr->SetColor(i % 2 ? tp::Color(0.2f, 0.5f, 1.0f, 0.9f) : tp::Color(1.0f, 0.4f, 0.1f, 1.0f));
            // Three orders interleaved with creation order, so drawing in creation order would be
            // wrong and sorting has real work.
            sr->SetSortingOrder(i % 3);
            if (masked) sr->SetMaskInteraction(tp::SpriteMaskInteraction::VisibleInsideMask);
        }
        if (masked) {
            auto* mask = world->CreateObject("mask")->AddComponent<tp::SpriteMask>();
            mask->SetShape(tp::SpriteShape::Circle);
            // Narrower than the 10 x 18 field of drops, so some are hidden or cut by the mask's
            // edge.
            mask->SetSize({9, 9});
        }
        // Points into the world, so it must not be used after the world is gone.
        renderer = &world->Extension<tp::Renderer>();
    }
};

void BM_RenderFrame600Circles(benchmark::State& state) {
    DropScene scene(600, false);
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->RenderFrame().Data());
    // Counts drops, not frames; the 600 must match the number given to the scene.
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_RenderFrame600Circles)->Unit(benchmark::kMillisecond);

void BM_RenderFrame600CirclesInsideMask(benchmark::State& state) {
    DropScene scene(600, true);
    for (auto _ : state) benchmark::DoNotOptimize(scene.renderer->RenderFrame().Data());
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_RenderFrame600CirclesInsideMask)->Unit(benchmark::kMillisecond);

}  // namespace
