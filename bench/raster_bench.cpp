// A heavy play frame on a portrait phone screen: full clear, ~600 drops and 40 sprites.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Raster.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Drop {
    tp::Vec2 pos;
    float radius;
    tp::Color color;
};

struct Sprite {
    tp::Affine2 xf;
    tp::Color tint;
};

struct Scene {
    tp::Image sprite;
    std::vector<Drop> drops;
    std::vector<Sprite> sprites;
};

/// Fixed pseudo-random numbers so every run draws the same frame.
struct Lcg {
    uint32_t state = 12345;
    float Next() {
        // Unsigned arithmetic wraps at 2^32, which serves as the generator's modulus. Dropping the
        // low 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and stays
        // below 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0f;
    }
};

const Scene& GetScene() {
    // Built on the first call and shared by the benchmarks after that; they fetch it before their
    // timed loops, so building it is not measured.
    static const Scene scene = [] {
        Scene s;
        // A 128 x 128 picture with transparent corners, like a typical round game sprite.
        s.sprite = tp::Image(128, 128);
        tp::Raster paint(s.sprite);
        paint.FillCircle({64, 64}, 62, tp::Color(0.9f, 0.6f, 0.2f));
        paint.FillCircle({64, 64}, 40, tp::Color(0.3f, 0.7f, 0.9f, 0.6f));
        Lcg rnd;
        for (int i = 0; i < 600; ++i)
            s.drops.push_back({{rnd.Next() * kWidth, rnd.Next() * kHeight}, 10.0f + rnd.Next() * 4.0f,
                               tp::Color(0.1f, 0.4f + rnd.Next() * 0.4f, 0.9f, 1.0f)});
        for (int i = 0; i < 40; ++i) {
            // Braces evaluate left to right, so x takes the earlier number. Adding, removing or
            // reordering calls to rnd changes everything drawn after it.
            tp::Vec2 pos{rnd.Next() * kWidth, rnd.Next() * kHeight};
            // Every fourth sprite is turned, 10 of the 40; the others stay upright and take no
            // number for the angle.
            float angle = i % 4 == 0 ? rnd.Next() * 360.0f : 0.0f;
            float scale = 1.0f + rnd.Next() * 0.5f;
            // The shift by -64 puts the picture's middle at the origin, so it turns and scales
            // about its centre and lands centred on pos. At scale 1.5 it covers 192 pixels a side.
            s.sprites.push_back({tp::Affine2::TRS(pos, angle, {scale, scale}) * tp::Affine2::Translate({-64, -64}),
                                 i % 3 == 0 ? tp::Color(1, 1, 1, 0.8f) : tp::Color::White()});
        }
        return s;
    }();
    return scene;
}

void DrawDrops(tp::Raster& r, const Scene& s) {
    for (const Drop& d : s.drops) r.FillCircle(d.pos, d.radius, d.color);
}

void DrawSprites(tp::Raster& r, const Scene& s) {
    for (const Sprite& sp : s.sprites) {
        tp::ImageDraw draw;
        draw.tint = sp.tint;
        r.DrawImage(s.sprite, draw, sp.xf);
    }
}

void BM_RasterFrame(benchmark::State& state) {
    const Scene& scene = GetScene();
    tp::Image frame(kWidth, kHeight);
    tp::Raster r(frame);
    for (auto _ : state) {
        // Clearing in each iteration gives the drops and sprites the same background every time.
        r.Clear(tp::Color(0.05f, 0.1f, 0.2f));
        DrawDrops(r, scene);
        DrawSprites(r, scene);
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(BM_RasterFrame)->Unit(benchmark::kMillisecond);

void BM_RasterClear(benchmark::State& state) {
    tp::Image frame(kWidth, kHeight);
    tp::Raster r(frame);
    for (auto _ : state) {
        r.Clear(tp::Color(0.05f, 0.1f, 0.2f));
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(BM_RasterClear)->Unit(benchmark::kMillisecond);

void BM_RasterDrops(benchmark::State& state) {
    const Scene& scene = GetScene();
    tp::Image frame(kWidth, kHeight);
    tp::Raster r(frame);
    for (auto _ : state) {
        // No clear here, so that the time is the drops' alone; each iteration paints over the
        // pixels of the one before.
        DrawDrops(r, scene);
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(BM_RasterDrops)->Unit(benchmark::kMillisecond);

void BM_RasterSprites(benchmark::State& state) {
    const Scene& scene = GetScene();
    tp::Image frame(kWidth, kHeight);
    tp::Raster r(frame);
    for (auto _ : state) {
        DrawSprites(r, scene);
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(BM_RasterSprites)->Unit(benchmark::kMillisecond);

}  // namespace
