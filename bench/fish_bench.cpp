// A heavy fish level: ~600 drops from three spawners (two of water, one of lava, each in its own
// tank), the hero and the girl on free-point paths that the level's poll keeps testing with rays,
// a thought balloon, sliding gates and a stone spawner. Measured headless, without rendering:
//   frame_us  - one whole frame of the level with exactly one physics step (physics, contact
//               notices, drops' frame callbacks, actors, sequences, tweens);
//   ours_us   - the physics step alone, inside that frame (our layer over Box2D);
//   bare_us   - one step of a bare Box2D world holding the same bodies, copied from ours.
// Targets: ours <= 1.3 x bare, frame <= 1.5 x bare.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelControllers.h"
#include "core/levels/LevelSettings.h"
#include "core/utils/Pool.h"
#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/FishBaloonAnimator.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/common/Stone2DSpawner.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/fluidtutor/LevelProcessorFluidTutor.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace tp;
using namespace tp::fishtest;

constexpr int kDropsPerTank = 200;
constexpr float kStep = 0.02f;  // a frame of exactly one fixed physics step

/// Drops of one tank: 10 across, 20 up, resting on the floor (or `lift` above it).
std::vector<Vec2> TankDrops(float cx, float lift) {
    std::vector<Vec2> p;
    for (int i = 0; i < kDropsPerTank; ++i)
        p.push_back({cx - 1.67f + 0.37f * static_cast<float>(i % 10), -5.8f + lift + 0.37f * static_cast<float>(i / 10)});
    return p;
}

/// The game's data folder beside the benchmarks' own ("<source>/bench/data" -> "<source>/data").
std::string GameDataDir() {
    std::string dir = TP_BENCH_DATA_DIR;
    const std::string tail = "/bench/data";
    if (dir.size() >= tail.size() && dir.compare(dir.size() - tail.size(), tail.size(), tail) == 0)
        dir.resize(dir.size() - tail.size());
    return dir + "/data";
}

struct FishBenchLevel {
    std::unique_ptr<World> world;
    std::shared_ptr<LevelControllerWater2D> controller;
    Actor<FishHero> hero;
    Actor<FishGirl> girl;
    double physicsNs = 0;
    std::chrono::steady_clock::time_point physicsStart;

    explicit FishBenchLevel(float lift) {
        Resources::SetDataDir(GameDataDir());
        Random::InitState(5);
        world = std::make_unique<World>();
        // Brackets around the physics system, which registers itself between them.
        world->AddSystem(World::Phase::FixedStep, [this] { physicsStart = std::chrono::steady_clock::now(); });
        PhysicsWorld::Of(*world);
        world->AddSystem(World::Phase::FixedStep, [this] {
            physicsNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - physicsStart).count();
        });

        auto water = Resources::Load<Template>("fluids/waterdrop");
        auto lava = Resources::Load<Template>("fluids/lavadrop");
        auto stone = Resources::Load<Template>("fluids/stone");
        if (!water || !lava || !stone) {
            Log::Error("FISH BENCH: the drop templates are missing from " + GameDataDir());
            return;
        }
        const float tanks[3] = {-6.0f, 0.0f, 6.0f};
        for (int t = 0; t < 3; ++t) {
            float cx = tanks[t];
            Wall("TankFloor", {cx, -6.2f}, {4.2f, 0.3f});
            Wall("TankLeft", {cx - 2.0f, 0.0f}, {0.3f, 12.5f});
            Wall("TankRight", {cx + 2.0f, 0.0f}, {0.3f, 12.5f});
            GameObject* sp = Obj(t == 2 ? "Lava" : "Water" + std::to_string(t), {cx, 0});
            sp->SetActive(false);  // its creation runs once the fields are set, as in a scene load
            auto* spawner = sp->AddComponent<Fluid2DSpawner>();
            spawner->dropTemplate = t == 2 ? lava : water;
            spawner->dropCount = kDropsPerTank;
            spawner->LifeTime = 0.0f;
            spawner->waterDropPositionData = std::make_shared<WaterPositionData>();
            spawner->waterDropPositionData->positions = TankDrops(cx, lift);
            sp->SetActive(true);
        }
        // The stone spawner with its pools, as every lava level has one.
        GameObject* ss = Obj("StoneSpawner", {0, -30});
        auto* stones = ss->AddComponent<Stone2DSpawner>();
        GameObject* pool = Obj("StonePool", {0, -30}, ss->GetTransform());
        for (int i = 0; i < 8; ++i) World::Current()->Instantiate(*stone, pool->GetTransform());
        stones->stonePool = pool->AddComponent<Pool>();

        // The actors: the hero and the girl swim above the tanks, their exit shut by a gate.
        hero = MakeActor<FishHero>("Hero", "hero", {{-8, 8}, {-3, 8}, {3, 8}, {8, 8}, {12, 8}});
        girl = MakeActor<FishGirl>("Girl", "Untagged", {{-8, 9}, {-3, 9}, {3, 9}, {8, 9}, {12, 9}});
        GameObject* gate = Wall("Handle01", {10, 8.5f}, {0.5f, 3});
        gate->AddComponent<WaterColliderMover>();
        GameObject* baloonGo = Obj("Baloon", {-8, 9.5f});
        baloonGo->AddComponent<SkeletonAnimation>()->SetSkeletonData(Resources::Load<SkeletonData>("skeletons/baloon"));
        baloonGo->AddComponent<FishBaloonAnimator>();

        auto* handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        auto* settings = Obj("Level", {})->AddComponent<LevelSettings>();
        settings->LevelType = LevelSettings::eLevelType::PhysicValvesWater2D;
        auto* processor = Obj("Processor", {})->AddComponent<LevelProcessorFluidTutor>();
        processor->fishHero = hero.fish;
        processor->fishGirl = girl.fish;
        controller = std::make_shared<LevelControllerWater2D>();
        controller->OnCompletePrologEvent.Add([this] { controller->StartMainScene(); });
        controller->Setup(processor, settings, handler, 0, 1, false);
        controller->StartLevelProcessor();
    }

    void Frame() { world->Step(kStep); }
    b2World& B2() { return PhysicsWorld::Of(*world).B2(); }
};

/// A bare Box2D world with copies of every body of `src`: type, pose, velocities, damping, mass
/// and every fixture with its shape, material, sensor flag and filter.
std::unique_ptr<b2World> CopyWorld(b2World& src) {
    auto dst = std::make_unique<b2World>(src.GetGravity());
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        b2BodyDef bd;
        bd.type = b->GetType();
        bd.position = b->GetPosition();
        bd.angle = b->GetAngle();
        bd.linearVelocity = b->GetLinearVelocity();
        bd.angularVelocity = b->GetAngularVelocity();
        bd.linearDamping = b->GetLinearDamping();
        bd.angularDamping = b->GetAngularDamping();
        bd.gravityScale = b->GetGravityScale();
        bd.fixedRotation = b->IsFixedRotation();
        bd.awake = b->IsAwake();
        bd.allowSleep = b->IsSleepingAllowed();
        b2Body* c = dst->CreateBody(&bd);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        if (b->GetType() == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            c->SetMassData(&md);
        }
    }
    return dst;
}

int AwakeDynamic(b2World& w) {
    int n = 0;
    for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled()) ++n;
    return n;
}

// Arg 0: the fluids settled in their tanks (after 10 s); arg 1: the drops just let fall into
// their tanks from a little above (all awake, piling up), built again every 100 frames.
void BM_FishLevel600Drops(benchmark::State& state) {
    const bool settled = state.range(0) == 0;
    const float lift = settled ? 0.0f : 1.5f;
    const int warmup = settled ? 500 : 2;
    LogCapture quiet;
    auto level = std::make_unique<FishBenchLevel>(lift);
    for (int i = 0; i < warmup; ++i) level->Frame();
    auto bare = CopyWorld(level->B2());

    using Clock = std::chrono::steady_clock;
    double frameNs = 0, physicsNs = 0, bareNs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        level->physicsNs = 0;
        auto t0 = Clock::now();
        level->Frame();
        auto t1 = Clock::now();
        bare->Step(kStep, 8, 3);
        auto t2 = Clock::now();
        frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        physicsNs += level->physicsNs;
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++frames;
        if (!settled && frames % 100 == 0) {
            state.PauseTiming();
            level.reset();
            level = std::make_unique<FishBenchLevel>(lift);
            for (int i = 0; i < warmup; ++i) level->Frame();
            bare = CopyWorld(level->B2());
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(frames);
    state.counters["frame_us"] = frameNs / n / 1000.0;
    state.counters["ours_us"] = physicsNs / n / 1000.0;
    state.counters["bare_us"] = bareNs / n / 1000.0;
    state.counters["ours_vs_bare"] = bareNs > 0 ? physicsNs / bareNs : 0.0;
    state.counters["frame_vs_bare"] = bareNs > 0 ? frameNs / bareNs : 0.0;
    state.counters["awake_ours"] = AwakeDynamic(level->B2());
    state.counters["awake_bare"] = AwakeDynamic(*bare);
    level.reset();
}
BENCHMARK(BM_FishLevel600Drops)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
