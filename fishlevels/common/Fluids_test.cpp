/*
 * Checks how drops, melting lava, stones, steam, gates and valve colliders behave by stepping a
 * world and reading positions, active flags, events and log lines. The fixture holds one world per
 * test and turns gravity off, and its helpers build spawners and pools in code, with known points
 * and counts. Spawners need one stepped frame before their drops are out, so tests that read
 * spawned drops step first and act afterwards. The last test stands outside the fixture and
 * measures whole piles of liquid in a loaded scene.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "core/utils/Pool.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/common/Stone2DSpawner.h"
#include "fishlevels/common/SwitchValveCollider.h"
#include "fishlevels/common/Water2DDrop.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/common/WaterDropCollideDetector.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// Turns debug lines on for the capture's life (the fish levels log their sounds at debug level).
struct DebugCapture {
    // The log member is constructed before this body runs and destroyed after the destructor's
    // body, so the capture spans the whole time that debug lines are on.
    DebugCapture() { Log::SetMinLevel(LogLevel::Debug); }
    // The level goes to Info, whatever it was before the capture.
    ~DebugCapture() { Log::SetMinLevel(LogLevel::Info); }
    LogCapture log;
};

class FluidsTest : public ::testing::Test {
protected:
    // With no gravity a drop at rest stays on its point, so distances between drops hold until a
    // test sets a velocity.
    void SetUp() override { Physics2D::SetGravity({0.0f, 0.0f}); }

    GameObject* Drop(const std::string& name, const std::string& tag, Vec2 pos) {
        GameObject* go = Obj(name, pos, nullptr, tag);
        Body(go, RigidbodyType2D::Dynamic);
        Circle(go, 0.4f);
        go->AddComponent<Water2DDrop>();
        go->AddComponent<WaterDropCollideDetector>();
        return go;
    }
    /// A spawner whose drops start at exactly these points, at rest.
    Fluid2DSpawner* Spawner(const std::string& name, const std::string& tag, std::vector<Vec2> points) {
        GameObject* go = Obj(name, points.empty() ? Vec2{} : points[0]);
        auto* sp = go->AddComponent<Fluid2DSpawner>();
        // A lifetime of zero sets no time limit, as the Forever drop further down shows, so drops
        // vanish here only for the reason under test.
        sp->LifeTime = 0.0f;
        sp->waterDropPositionData = std::make_shared<WaterPositionData>();
        sp->waterDropPositionData->positions = points;
        // Drops are added in the order of the points, so index k in the list is the drop that
        // starts at points[k]. The tests rely on this when they pick drops by index.
        for (size_t i = 0; i < points.size(); ++i) sp->WaterDropsObjects.emplace_back(Drop(name + std::to_string(i), tag, points[i]));
        return sp;
    }
    Pool* MakePool(const std::string& name, int children) {
        GameObject* go = Obj(name, {100, 100});
        for (int i = 0; i < children; ++i) {
            GameObject* c = Obj(name + "Item" + std::to_string(i), {}, go->GetTransform());
            c->AddComponent<SpriteRenderer>()->SetSize({1, 1});
            // The pool's name decides this: a pool not called exactly "Stones" gets items without
            // the stone component.
            if (name == "Stones") c->AddComponent<Stone2DDrop>();
        }
        // The pool component goes on last, when its children already exist. The test of the empty
        // pool takes a child from it without stepping the world first.
        return go->AddComponent<Pool>();
    }
    Stone2DSpawner* StoneSpawner(int stones = 8, int steams = 8) {
        auto* ss = Obj("StoneSpawner", {})->AddComponent<Stone2DSpawner>();
        ss->stonePool = MakePool("Stones", stones);
        ss->steamPool = MakePool("Steams", steams);
        return ss;
    }
    World w;
};

TEST_F(FluidsTest, MeltDownSpreadsInWavesFromTheTouchedDropAndSparesFarOnes) {
    Stone2DSpawner* stones = StoneSpawner();
    // Neighbours in the row are 0.9 apart, within the melting reach of 1 unit, while drops two
    // places apart are 1.8 away. The melt must therefore pass from drop to drop, and the last one,
    // 7.3 units from the row, is out of reach.
    Fluid2DSpawner* lava = Spawner("Lava", "lava", {{0, 0}, {0.9f, 0}, {1.8f, 0}, {2.7f, 0}, {10, 0}});
    test::StepFrames(w, 1);
    ASSERT_EQ(lava->ActiveCount(), 5);

    DebugCapture cap;
    lava->MeltDownLava(lava->WaterDropsObjects[2].Get());
    // If this call were accepted too, the sound would be logged twice and drop 0 would not have to
    // wait for its neighbour.
    lava->MeltDownLava(lava->WaterDropsObjects[0].Get());  // one melt-down per spawner
    EXPECT_EQ(cap.log.Count("sound ice_lava"), 1);
    EXPECT_TRUE(lava->InMelting());
    std::vector<int> goneAt(5, -1);
    // The flags are read before each step, so frame 0 shows the state that MeltDownLava itself
    // left. That is why the touched drop is expected at 0.
    for (int frame = 0; frame < 30; ++frame) {
        for (size_t k = 0; k < 5; ++k)
            if (goneAt[k] < 0 && !lava->WaterDropsObjects[k]->ActiveSelf()) goneAt[k] = frame;
        test::StepFrames(w, 1);
    }
    // Wave 1: the touched drop at once; wave 2: its two neighbours, list order; wave 3: the end of the row.
    EXPECT_EQ(goneAt[2], 0);
    // The strict comparisons also catch a drop that never melts: it would keep -1, which is not
    // above the 0 of the touched drop. Drops 1 and 3 are equally far from drop 2, yet they must go
    // in different frames.
    EXPECT_GT(goneAt[1], goneAt[2]);
    EXPECT_GT(goneAt[3], goneAt[1]);
    EXPECT_GT(goneAt[0], goneAt[3]);
    EXPECT_EQ(goneAt[4], -1);  // more than 1 unit from every melted drop
    // Four drops melted, and each leaves one stone and one steam. The first stone lies where the
    // touched drop was, at x 1.8.
    EXPECT_EQ(stones->Stones().size(), 4u);
    EXPECT_EQ(stones->Steams().size(), 4u);
    EXPECT_NEAR(stones->Stones()[0]->GetTransform()->Position().x, 1.8f, 1e-4f);
}

TEST_F(FluidsTest, MeltDownFromAnObjectThatIsNoDropStartsAtTheFirstDrop) {
    StoneSpawner();
    Fluid2DSpawner* lava = Spawner("Lava", "lava", {{0, 0}, {5, 0}});
    test::StepFrames(w, 1);
    // The spawner's own object is not in its drop list, so the melt falls back to index 0. The
    // check follows without a step, because the first drop goes at once, and the other is 5 units
    // away.
    lava->MeltDownLava(lava->GetGameObject());
    EXPECT_FALSE(lava->WaterDropsObjects[0]->ActiveSelf());
    EXPECT_TRUE(lava->WaterDropsObjects[1]->ActiveSelf());
}

TEST_F(FluidsTest, WaterTouchingLavaStartsOneMeltDownFromTheTouchedDrop) {
    StoneSpawner();
    Fluid2DSpawner* lava = Spawner("Lava", "lava", {{0, 0}, {0.8f, 0}, {4, 0}});
    Fluid2DSpawner* water = Spawner("Water", "water", {{-1.0f, 0}, {-1.0f, 1.2f}});
    test::StepFrames(w, 1);
    DebugCapture cap;
    // Both water drops hit the first lava drop in the same step.
    water->WaterDropsObjects[0]->GetComponent<Rigidbody2D>()->SetVelocity({20, 0});
    // Both velocities point at the lava drop in the origin: from (-1, 1.2), a velocity of (20,
    // -24) covers 1 across and 1.2 down in the same 0.05 seconds that the other drop needs for its
    // 1 unit.
    water->WaterDropsObjects[1]->GetComponent<Rigidbody2D>()->SetVelocity({20, -24});
    test::StepFrames(w, 6);
    EXPECT_EQ(cap.log.Count("sound ice_lava"), 1);
    EXPECT_EQ(water->ActiveCount(), 0);
    EXPECT_FALSE(lava->WaterDropsObjects[0]->ActiveSelf());
    // This drop is 3.2 units from its nearest neighbour at 0.8, beyond the melting reach.
    EXPECT_TRUE(lava->WaterDropsObjects[2]->ActiveSelf());
}

TEST_F(FluidsTest, DropFallsNoFasterThanTheClampAndDiesByLifetimeOrDepth) {
    GameObject* a = Drop("A", "water", {0, 0});
    auto* drop = a->GetComponent<Water2DDrop>();
    // The arguments are an owner, here none, the lifetime in seconds and the starting velocity.
    // The fall of 20 is above the limit, so one frame must bring it down to 8.
    drop->Setup(nullptr, 0.5f, {0, -20});
    drop->SetActive(true);
    test::StepFrames(w, 1);
    EXPECT_FLOAT_EQ(drop->Body()->Velocity().y, -8.0f);

    // Deactivated early, the drop keeps the life it used; the lifetime resets it.
    test::StepSeconds(w, 0.2);
    drop->SetActive(false);
    float used = drop->Delta();
    EXPECT_GT(used, 0.1f);
    drop->Setup(nullptr, 0.5f, {0, 0});
    drop->SetActive(true);
    EXPECT_FLOAT_EQ(drop->Delta(), used);
    // The life already used, more than 0.1, plus 0.45 exceeds the lifetime of 0.5. Had the second
    // activation started from zero, the drop would still be alive here.
    test::StepSeconds(w, 0.45);
    EXPECT_FALSE(drop->Active());
    EXPECT_FLOAT_EQ(drop->Delta(), 0.0f);

    GameObject* deep = Drop("Deep", "water", {0, -25});
    auto* d2 = deep->GetComponent<Water2DDrop>();
    // The drop has five seconds to live and is at rest, so only its depth of -25 can end it within
    // one frame.
    d2->Setup(nullptr, 5.0f, {});
    d2->SetActive(true);
    test::StepFrames(w, 1);
    EXPECT_FALSE(d2->Active());

    GameObject* forever = Drop("Forever", "water", {0, -25});
    auto* d3 = forever->GetComponent<Water2DDrop>();
    // Same depth as the drop before, but with a lifetime of zero. It outlasts a full second, so
    // zero turns off the depth limit as well as the time limit.
    d3->Setup(nullptr, 0.0f, {});
    d3->SetActive(true);
    test::StepSeconds(w, 1.0);
    EXPECT_TRUE(d3->Active());
}

TEST_F(FluidsTest, SpawnPlacesDropsFromTheAssetOnlyWhenTheCountsMatch) {
    Fluid2DSpawner* sp = Spawner("Water", "water", {{3, 3}, {4, 4}});
    // The spawner is moved away from the asset's points, so a drop's position tells which of the
    // two it was placed from.
    sp->GetTransform()->SetPosition({-5, -5});
    test::StepFrames(w, 1);  // Start: all drops spawned from the asset
    EXPECT_EQ(sp->WaterDropsObjects[1]->GetTransform()->Position(), (Vec2{4, 4}));
    sp->Restore();
    EXPECT_EQ(sp->ActiveCount(), 0);
    // One drop is asked for while the asset holds two points, so the asset is not used. The
    // velocity passed here does not reach the drop either, as the check for zero below shows.
    sp->SpawnAllDrops({0, -5}, 1);  // count differs from the asset: random near the spawner, still at rest
    EXPECT_EQ(sp->ActiveCount(), 1);
    Vec2 p = sp->WaterDropsObjects[0]->GetTransform()->Position();
    EXPECT_LE(Vec2::Distance(p, {-5, -5}), 0.1f + 1e-5f);
    EXPECT_EQ(sp->WaterDropsObjects[0]->GetComponent<Rigidbody2D>()->Velocity(), (Vec2{0, 0}));
    // A count of -1 takes the drops that are still inactive: one is out already, so the total
    // becomes two.
    sp->SpawnAllDrops({0, -5}, -1);  // the rest
    EXPECT_EQ(sp->ActiveCount(), 2);
}

TEST_F(FluidsTest, GateSlidesOpenOnceAndResets) {
    GameObject* go = Obj("Handle01", {2, 1});
    go->GetTransform()->SetRotation(90.0f);  // slides down: against its right direction
    Box(go, {3, 0.3f});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* gate = go->AddComponent<WaterColliderMover>();
    int opened = 0;
    gate->OnCompleteMoveEvent.Add([&] { ++opened; });
    LogCapture log;
    gate->Move();
    EXPECT_FALSE(gate->IsClosed());
    test::StepSeconds(w, 0.1);
    EXPECT_EQ(opened, 0);
    // The collider stays on while the gate slides and goes off only at the end, so a half-open
    // gate still blocks.
    EXPECT_TRUE(go->GetComponent<Collider2D>()->Enabled());
    test::StepSeconds(w, 0.2);
    EXPECT_EQ(opened, 1);
    Vec2 p = go->GetTransform()->Position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    // Turned by 90 degrees, the gate's right direction is up, so it slides down 6 units from y 1
    // to y -5 while x stays at 2.
    EXPECT_NEAR(p.y, -5.0f, 1e-4f);
    EXPECT_FALSE(go->GetComponent<Collider2D>()->Enabled());
    EXPECT_FALSE(sprite->Enabled());

    gate->Move();  // open already: only the line
    test::StepSeconds(w, 0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.Count("Water Collider Mover: Move!"), 2);

    // The reset acts at once: position, collider and sprite are checked without another step, and
    // the position must match the start exactly.
    gate->ResetValve();
    EXPECT_TRUE(gate->IsClosed());
    EXPECT_EQ(go->GetTransform()->Position(), (Vec2{2, 1}));
    EXPECT_TRUE(go->GetComponent<Collider2D>()->Enabled());
    EXPECT_TRUE(sprite->Enabled());
}

TEST_F(FluidsTest, ResetDuringTheSlideKeepsTheGateShut) {
    GameObject* go = Obj("Handle01", {0, 0});
    Box(go, {1, 1});
    auto* gate = go->AddComponent<WaterColliderMover>();
    int opened = 0;
    gate->OnCompleteMoveEvent.Add([&] { ++opened; });
    gate->Move();
    test::StepSeconds(w, 0.1);
    gate->ResetValve();
    // The test above has its gate fully open after 0.3 seconds. Waiting 0.5 more gives a slide
    // that survived the reset ample time to move the gate and raise the event.
    test::StepSeconds(w, 0.5);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(go->GetComponent<Collider2D>()->Enabled());
    EXPECT_EQ(go->GetTransform()->Position(), (Vec2{0, 0}));
}

TEST_F(FluidsTest, PooledStonesComeBackVisibleAndSteamIsGivenBack) {
    // With one item in each pool, a reused object can be told by its pointer.
    Stone2DSpawner* ss = StoneSpawner(1, 1);
    test::StepFrames(w, 1);
    GameObject* stone = ss->SpawnStone({1, 1});
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->GetTransform()->Parent(), ss->GetTransform());
    float scale = stone->GetTransform()->LocalScale().x;
    EXPECT_GE(scale, 0.1f);
    EXPECT_LE(scale, 0.3f);
    auto* sprite = stone->GetComponent<SpriteRenderer>();
    // The stone is already fading at 3.15 seconds and is back in its pool by 3.4, so the two waits
    // fall on either side of the end of its life.
    test::StepSeconds(w, 3.15);
    EXPECT_LT(sprite->GetColor().a, 1.0f);  // fading
    test::StepSeconds(w, 0.25);
    EXPECT_FALSE(stone->ActiveSelf());  // back in its pool

    GameObject* again = ss->SpawnStone({2, 2});
    EXPECT_EQ(again, stone);  // the pooled one, shown at full alpha
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    test::StepSeconds(w, 3.4);
    EXPECT_FALSE(stone->ActiveSelf());  // and it leaves again on time

    // A negative second argument mirrors the steam, which shows as a negative x scale.
    GameObject* steam = ss->SpawnSteam({0, 0}, -20.0f);
    ASSERT_NE(steam, nullptr);
    EXPECT_LT(steam->GetTransform()->LocalScale().x, 0.0f);
    test::StepSeconds(w, ss->steamLifeTime + 0.1);
    EXPECT_FALSE(steam->ActiveSelf());
    EXPECT_EQ(ss->SpawnSteam({0, 0}, 5.0f), steam);  // reused, not a new one
}

TEST_F(FluidsTest, SwitchValveColliderSwitchesOnlyTheTwoColliders) {
    // Both colliders on the handle itself: switching them must leave the handle (and its sprite) as it is.
    GameObject* handle = Obj("HandleSaw", {0, 0});
    auto* first = Box(handle, {1, 1});
    auto* second = Circle(handle, 0.5f);
    auto* sprite = handle->AddComponent<SpriteRenderer>();
    auto* sw = handle->AddComponent<SwitchValveCollider>();
    sw->collFirst = first;
    sw->collSecond = second;
    test::StepFrames(w, 1);
    sw->EnableSecond();
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
    EXPECT_TRUE(handle->ActiveSelf());
    EXPECT_TRUE(sprite->Enabled());
    // The point is inside the box, whose half width is 0.5, but about 0.64 from the centre and so
    // outside the 0.5 circle. The query thus tells which of the two shapes the physics world is
    // using.
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}), nullptr) << "the box corner is out of the world";
    sw->EnableFirst();
    EXPECT_TRUE(first->Enabled());
    EXPECT_FALSE(second->Enabled());
    EXPECT_TRUE(handle->ActiveSelf());
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}), first);
}

TEST_F(FluidsTest, PoolWithoutSpareObjectsOrPrefabLogsAndGivesNothing) {
    // The single child is taken by the first call and not given back, so the second call finds
    // nothing free. The log capture starts between the two, so the error can come only from the
    // second.
    Pool* pool = MakePool("Empty", 1);
    EXPECT_NE(pool->GetObject(), nullptr);
    LogCapture log;
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no template"));
}

// The shipped drop templates in a fixture scene: a tall column of each liquid in a wide tank.
TEST(LiquidPiles, AColumnOfWaterOrLavaSpreadsOverItsFloorAndComesToRest) {
    LogCapture quiet;
    Resources::SetDataDir(test::TestGameDataDir());
    Layers::LoadProjectFile(Resources::DataFile("project.json"));
    World w;
    ASSERT_TRUE(w.LoadSceneNow("liquid_piles"));
    struct Extent {
        float height = 0, width = 0, speed = 0;
    };
    // Measures the box around the centres of the active drops and the speed of the fastest one.
    // With no active drop the start values remain and give a hugely negative height and width,
    // which fails the lower limits checked below.
    auto extent = [&](const std::string& liquid) {
        auto* sp = w.Find(liquid)->GetComponent<Fluid2DSpawner>();
        float lo = 1e9f, hi = -1e9f, left = 1e9f, right = -1e9f, fastest = 0;
        for (auto& d : sp->WaterDropsObjects) {
            if (!d || !d->ActiveSelf()) continue;
            Vec2 p = d->GetTransform()->Position();
            lo = std::min(lo, p.y), hi = std::max(hi, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
            fastest = std::max(fastest, d->GetComponent<Rigidbody2D>()->Velocity().Length());
        }
        return Extent{hi - lo, right - left, fastest};
    };
    test::StepFrames(w, 1, 0.02);
    const Extent water0 = extent("Water"), lava0 = extent("Lava");
    // The columns must be tall to begin with, or the low height expected at the end would prove
    // nothing.
    ASSERT_GT(water0.height, 7.0f);
    ASSERT_GT(lava0.height, 7.0f);
    // 400 frames of 0.02 seconds make the eight seconds in which the liquid has to settle.
    test::StepFrames(w, 8 * 50, 0.02);
    for (const char* liquid : {"Water", "Lava"}) {
        SCOPED_TRACE(liquid);
        Extent e = extent(liquid);
        // 100 drops over a 9.6-wide floor lie about four deep: a pile that stands stays several times taller.
        EXPECT_LT(e.height, 2.0f) << "the liquid stands in a column";
        EXPECT_GT(e.width, 8.0f) << "the liquid did not spread from wall to wall";
        EXPECT_LT(e.speed, 0.3f) << "the liquid is still sloshing after eight seconds";
    }
}

}  // namespace
}  // namespace tp
