// Per-step cost of the physics layer against bare Box2D on a heavy fish level: 600 water drops
// (dynamic circles, radius 0.1) in a box, 10 static detectors and 10 kinematic fish swimming
// above the water. The same scene is built twice, through World + components and straight in
// Box2D, settled, then stepped side by side. Counter "ratio" = ours / bare per step (target <= 1.3).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr int kColumns = 30, kRows = 20;  // 600 drops
// Spacing is 0.02 more than a drop's 0.2 diameter, so the grid starts with no overlaps for the
// solver to push apart. The columns run from x = -3.3 to 3.08, inside the walls at -4 and 4.
constexpr float kRadius = 0.1f, kSpacing = 0.22f;
constexpr int kDetectors = 10, kFish = 10;
constexpr float kDt = 0.02f;

// The remainder gives the column and the integer quotient the row, filled from the bottom: drop 31
// is in column 1 of row 1, at (-3.08, 0.42).
tp::Vec2 DropStart(int i) { return {-3.3f + kSpacing * static_cast<float>(i % kColumns), 0.2f + kSpacing * static_cast<float>(i / kColumns)}; }
// Heights repeat as 0.5, 0.9 and 1.3, so detector 4 sits at (-0.5, 0.9). They all lie within the
// block of drops, whose rows start between 0.2 and 4.38.
tp::Vec2 DetectorPos(int i) { return {-3.5f + 0.75f * static_cast<float>(i), 0.5f + 0.4f * static_cast<float>(i % 3)}; }
// Fish swim to and fro above the water, each on its own lane.
tp::Vec2 FishPos(int i, int step) {
    // The result depends on lane and step number alone, so two levels at the same step get
    // identical targets. The lowest lane, 5.5, clears the top row of drops at 4.38.
    float t = static_cast<float>(step) * kDt;
    return {2.5f * std::sin(0.8f * t + static_cast<float>(i)), 5.5f + 0.35f * static_cast<float>(i)};
}

// --- Through the engine layer ----------------------------------------------------------------
struct OurLevel {
    std::unique_ptr<tp::World> world;
    // Borrowed pointers: the objects belong to the world and these are of use only while it lives.
    std::vector<tp::Transform*> fish;
    int step = 0;

    // Counts, sizes and positions must be kept equal to those in BareLevel, or the ratio compares
    // two different scenes.
    OurLevel() {
        world = std::make_unique<tp::World>();
        tp::World& w = *world;
        tp::GameObject* walls = w.CreateObject("Walls");
        walls->AddComponent<tp::EdgeCollider2D>()->SetPoints({{-4, 12}, {-4, 0}, {4, 0}, {4, 12}});
        tp::GameObject* spawner = w.CreateObject("WaterSpawner");
        for (int i = 0; i < kColumns * kRows; ++i) {
            tp::GameObject* d = w.CreateObject("Drop", spawner->GetTransform());
            d->SetTag("water");
            d->GetTransform()->SetPosition(DropStart(i));
            d->AddComponent<tp::Rigidbody2D>();
            d->AddComponent<tp::CircleCollider2D>()->SetRadius(kRadius);
        }
        for (int i = 0; i < kDetectors; ++i) {
            tp::GameObject* g = w.CreateObject("Detector");
            g->GetTransform()->SetPosition(DetectorPos(i));
            auto* box = g->AddComponent<tp::BoxCollider2D>();
            box->SetSize({0.3f, 0.3f});
            box->SetIsTrigger(true);
        }
        for (int i = 0; i < kFish; ++i) {
            tp::GameObject* f = w.CreateObject("Fish");
            f->GetTransform()->SetPosition(FishPos(i, 0));
            f->AddComponent<tp::Rigidbody2D>()->SetBodyType(tp::RigidbodyType2D::Kinematic);
            auto* box = f->AddComponent<tp::BoxCollider2D>();
            box->SetSize({0.6f, 0.3f});
            box->SetIsTrigger(true);
            fish.push_back(f->GetTransform());
        }
    }
    void Step() {
        // Counted up first, because step 0 is the pose the constructor already set; the first call
        // moves the fish to step 1.
        ++step;
        for (int i = 0; i < kFish; ++i) fish[static_cast<size_t>(i)]->SetPosition(FishPos(i, step));
        world->Step(kDt);  // exactly one fixed step
    }
};

// --- Bare Box2D with the same bodies ------------------------------------------------------------
struct BareLevel {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<b2Body*> fish;
    int step = 0;

    BareLevel() {
        b2BodyDef wd;
        b2Body* walls = world.CreateBody(&wd);
        b2Vec2 pts[] = {{-4, 12}, {-4, 0}, {4, 0}, {4, 12}};
        // Four points make three edges: left wall, floor and right wall, open at the top. Box2D
        // copies the shape in CreateFixture, so a local shape is enough.
        for (int i = 0; i < 3; ++i) {
            b2EdgeShape e;
            e.SetTwoSided(pts[i], pts[i + 1]);
            b2FixtureDef fd;
            fd.shape = &e;
            fd.friction = 0.4f;
            walls->CreateFixture(&fd);
        }
        for (int i = 0; i < kColumns * kRows; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            tp::Vec2 p = DropStart(i);
            bd.position.Set(p.x, p.y);
            bd.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &c;
            fd.friction = 0.4f;
            // Box2D derives mass as density times area. The area is about 0.0314, so the density
            // comes to about 31.8 and the mass to 1.
            fd.density = 1.0f / (b2_pi * kRadius * kRadius);  // 1 kg, as the components set
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < kDetectors; ++i) {
            b2BodyDef bd;
            tp::Vec2 p = DetectorPos(i);
            bd.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape s;
            // SetAsBox takes half extents: 0.15 here equals the 0.3 size given to the component,
            // and the fish below halve 0.6 x 0.3 likewise.
            s.SetAsBox(0.15f, 0.15f);
            b2FixtureDef fd;
            fd.shape = &s;
            fd.isSensor = true;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < kFish; ++i) {
            b2BodyDef bd;
            bd.type = b2_kinematicBody;
            tp::Vec2 p = FishPos(i, 0);
            bd.position.Set(p.x, p.y);
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape s;
            s.SetAsBox(0.3f, 0.15f);
            b2FixtureDef fd;
            fd.shape = &s;
            fd.isSensor = true;
            b->CreateFixture(&fd);
            fish.push_back(b);
        }
    }
    void Step() {
        ++step;
        for (int i = 0; i < kFish; ++i) {
            tp::Vec2 t = FishPos(i, step);
            b2Body* b = fish[static_cast<size_t>(i)];
            // A velocity of distance over step time brings the kinematic body to its target at the
            // end of this step: 0.04 away gives 0.04 / 0.02 = 2 units per second. The sine path
            // peaks at 2.5 * 0.8 = 2, so fish stay near that speed.
            b->SetLinearVelocity((1.0f / kDt) * (b2Vec2(t.x, t.y) - b->GetPosition()));
        }
        world.Step(kDt, 8, 3);
    }
};

int AwakeDrops(b2World& w) {
    int n = 0;
    // Walls and detectors are static and fish kinematic, so the type test leaves the drops alone
    // and the count can't pass 600.
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsAwake()) ++n;
    return n;
}

// Arg 0: the water settled (asleep), as most of a level's life; arg 1: right after the drops
// were dropped in (all awake, falling and piling up).
void BM_PhysicsStepOursVsBare(benchmark::State& state) {
    const bool settled = state.range(0) == 0;
    auto ours = std::make_unique<OurLevel>();
    auto bare = std::make_unique<BareLevel>();
    // 600 steps are 12 simulated seconds, time for the water to come to rest; 5 steps are 0.1
    // seconds, with the drops still falling.
    const int warmup = settled ? 600 : 5;
    for (int i = 0; i < warmup; ++i) {
        ours->Step();
        bare->Step();
    }
    using Clock = std::chrono::steady_clock;
    // The benchmark's own time covers both steps of an iteration together, so each side is summed
    // here with a separate clock to get the ratio.
    double oursNs = 0, bareNs = 0;
    int64_t steps = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours->Step();
        auto t1 = Clock::now();
        bare->Step();
        auto t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++steps;
        // 200 steps are 4 simulated seconds. The rebuild comes after t2 and within the pause, so
        // neither the sums nor the benchmark's time include it. Both levels are replaced and
        // warmed up together to keep their step numbers equal.
        if (!settled && steps % 200 == 0) {  // keep the water moving: start again from the top
            state.PauseTiming();
            ours = std::make_unique<OurLevel>();
            bare = std::make_unique<BareLevel>();
            for (int i = 0; i < warmup; ++i) {
                ours->Step();
                bare->Step();
            }
            state.ResumeTiming();
        }
    }
    state.counters["ours_us"] = oursNs / static_cast<double>(steps) / 1000.0;
    state.counters["bare_us"] = bareNs / static_cast<double>(steps) / 1000.0;
    // Both sums cover the same steps, so they divide directly: 1300 ns against 1000 ns gives 1.3.
    // A zero bare time reports 0 instead of dividing.
    state.counters["ratio"] = bareNs > 0 ? oursNs / bareNs : 0.0;
    // A snapshot after the last step, not an average. Counts far apart mean the two sides were not
    // doing like work, and the ratio then says little.
    state.counters["awake_bare"] = AwakeDrops(bare->world);
    state.counters["awake_ours"] = AwakeDrops(tp::PhysicsWorld::Of(*ours->world).B2());
    ours.reset();
}
BENCHMARK(BM_PhysicsStepOursVsBare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
