// Pixel flappy's actors: the jump as a one-step force, what hurts the fish and what does not, hit
// points and their row, counting gaps once, the shark knocking stones down, poops cleared; the
// pipes released at the level's spacing and the walls' endless strip.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/pixelflappy/PixelFlappyFish.h"
#include "minigames/pixelflappy/PixelFlappyHealth.h"
#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"
#include "minigames/pixelflappy/PixelFlappyShark.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/audio/Haptics.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// One frame at 60 a second. Tests also step once by it after a Clear, before they look at what is
// left.
constexpr double kFrame = 1.0 / 60.0;

/// A solid contact with `other`, as the physics reports it.
Collision2D Touch(Collider2D* other) {
    Collision2D c;
    c.collider = other;
    c.gameObject = other->GetGameObject();
    return c;
}

// A text that does not parse is recorded as a failed expectation and gives null, without stopping
// the test. That is why the Fish set-up asserts on the result before using it.
GameObject* Make(World& w, const std::string& json) {
    auto t = Template::FromText(json, "fixture");
    EXPECT_TRUE(t);
    return t ? w.Instantiate(*t) : nullptr;
}

/// A thing the fish can touch: a collider with a tag and a name.
Collider2D* Thing(World& w, const std::string& name, const std::string& tag, bool trigger = true) {
    // The name and tag are pasted into the JSON as they are, so they must not contain quotes. The
    // place (20, 20) is far from the actors, so contacts come from the tests' direct calls to the
    // handlers and not from the physics.
    GameObject* go = Make(w, R"({"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [20, 20],
        "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5], "isTrigger": )" + (trigger ? "true" : "false") + "}]}");
    return go->GetComponent<Collider2D>();
}

// The fish at (-0.7, 1) under its home, with three hit points shown as a row of points.
const char* kFish = R"({"name": "Run", "children": [
  {"name": "Home", "position": [-0.7, 1], "children": [
    {"id": "fish", "name": "Fish", "components": [
      {"type": "PixelFlappyFish", "_health": {"ref": "health"}, "tapForce": 150},
      {"type": "Rigidbody2D", "mass": 0.5, "fixedRotation": true},
      {"type": "CircleCollider2D", "radius": 0.2}]}]},
  {"id": "health", "name": "Health", "components": [{"type": "PixelFlappyHealth", "_healthUI": {"ref": "row"}}]},
  {"id": "row", "name": "Row", "components": [{"type": "PixelFlappyHealthUI", "_parent": {"ref": "row"}}]}]})";

const char* kPoint = R"({"name": "Point", "components": [{"type": "PixelFlappyHealthPointUI", "_fillHealth": {"ref": "fill"}}],
  "children": [{"id": "fill", "name": "Fill"}]})";

// Builds the run from kFish and records what the fish reports: deaths are counted, and passes are
// kept in order with their finish flag. Health is left without Init, so a test that wants hit
// points must call it, after the row has received its point prefab here.
class Fish : public ::testing::Test {
protected:
    void SetUp() override {
        // The haptics record is shared by the whole process, so an earlier test's entries would
        // otherwise still be in it.
        Haptics::ClearRecord();
        GameObject* run = Make(world, kFish);
        ASSERT_TRUE(run);
        fish = run->GetComponentInChildren<PixelFlappyFish>();
        health = run->GetComponentInChildren<PixelFlappyHealth>();
        row = run->GetComponentInChildren<PixelFlappyHealthUI>();
        row->_prefab = Template::FromText(kPoint, "point");
        body = fish->GetComponent<Rigidbody2D>();
        fish->OnDeathEvent.Add([this] { ++deaths; });
        fish->OnPipePassedEvent.Add([this](bool finish) { passes.push_back(finish); });
    }
    // Setup comes first and leaves the fish hanging; StartFly then begins the run. The false is
    // the tutorial flag.
    void Fly() {
        fish->Setup(false);
        fish->StartFly();
    }
    World world;
    LogCapture log;
    PixelFlappyFish* fish = nullptr;
    PixelFlappyHealth* health = nullptr;
    PixelFlappyHealthUI* row = nullptr;
    Rigidbody2D* body = nullptr;
    int deaths = 0;
    std::vector<bool> passes;
};

// With force 150 and mass 0.5 a jump adds 150 * 0.02 / 0.5 = 6, and the floor's bounce 12. The old
// speed is dropped, so falling at 7 and rising at 3 both end at 6 plus one step of gravity. The
// ceiling only lets gravity act on the 2 it had.
TEST_F(Fish, AJumpIsOneStepOfForceFromRestAndTheFloorBouncesTwiceAsHigh) {
    // Gravity and one step of the force: dv = F * 0.02 / m, whatever the fish was doing before.
    const float g = Physics2D::Gravity().y * 0.02f;
    struct Case {
        const char* what;
        float before;
        std::function<void(PixelFlappyFish&)> act;
        float after;
    } cases[] = {
        {"a jump while falling fast", -7.0f, [](PixelFlappyFish& f) { f.DoJump(); }, 150 * 0.02f / 0.5f + g},
        {"a jump while rising", 3.0f, [](PixelFlappyFish& f) { f.DoJump(); }, 150 * 0.02f / 0.5f + g},
        {"touching the floor", -4.0f, [](PixelFlappyFish& f) { EXPECT_FALSE(f.CheckCollision("Untagged", "ground")); },
         2 * 150 * 0.02f / 0.5f + g},
        {"touching the ceiling", 2.0f, [](PixelFlappyFish& f) { EXPECT_FALSE(f.CheckCollision("Untagged", "ceil")); }, 2.0f + g},
    };
    Fly();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fish->GetTransform()->SetRotation(-20.0f);
        body->SetVelocity({0.0f, c.before});
        c.act(*fish);
        // True for the jumps and the bounce, which turn the nose from -20 to 30 at once. At the
        // ceiling gravity brings the 2 down a little, so the rotation is not checked there.
        if (c.after > c.before) {
            EXPECT_FLOAT_EQ(fish->GetTransform()->Rotation(), 30.0f) << "the nose goes up";
        }
        // The step must equal the 0.02 in the expected values, or more or less force and gravity
        // than calculated would be applied.
        world.Step(0.02);
        EXPECT_NEAR(body->Velocity().y, c.after, 1e-3f);
    }
    fish->StopGame();
    test::StepSeconds(world, 1.0);
    EXPECT_FLOAT_EQ(fish->GetTransform()->Rotation(), 0.0f) << "a stopped fish no longer tilts";
}

TEST_F(Fish, ItHangsStillUntilTheRunBeginsThenFallsAndTiltsNoseDown) {
    fish->Setup(false);
    test::StepSeconds(world, 0.5);
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().y, 1.0f) << "no fall before the first tap";
    fish->StartFly();
    EXPECT_EQ(fish->CurrentAnimation(), PixelFlappyFish::ANIMATION_SWIM) << "the first clip";
    fish->DoJump();
    // Long enough for the jump to be spent, so the fish is falling again and has turned nose-down.
    test::StepSeconds(world, 1.5);
    EXPECT_LT(body->Velocity().y, 0.0f);
    EXPECT_LT(fish->GetTransform()->Rotation(), 0.0f);
    EXPECT_GE(fish->GetTransform()->Rotation(), -30.0f) << "it turns towards 30 degrees nose-down, not beyond";
}

// The same table runs before the run, during it and after the death. Untagged things are told
// apart by name: "ground" and "ceil" are harmless, while "Up" hurts. CheckCollision only judges
// the contact and gives the haptic; the fish survives three hurting checks in a row, and it takes
// the trigger handler to kill it.
TEST_F(Fish, OnlyHazardsHurtAndNothingHurtsBeforeTheRunOrAfterTheDeath) {
    struct Case {
        const char* tag;
        const char* name;
        bool hurts;
    } cases[] = {
        {"pipe_counter", "Gap", false}, {"stone_falling", "Stone", false}, {"Finish", "FinishLine", false},
        {"poop", "Poop", false},         {"Untagged", "ground", false},    {"Untagged", "ceil", false},
        {"stone", "Stone", true},        {"Untagged", "Up", true},         {"shark", "Shark", true},
    };
    for (const Case& c : cases) EXPECT_FALSE(fish->CheckCollision(c.tag, c.name)) << "before the run: " << c.tag;
    Fly();
    for (const Case& c : cases) {
        Haptics::ClearRecord();
        EXPECT_EQ(fish->CheckCollision(c.tag, c.name), c.hurts) << c.tag << " " << c.name;
        if (c.hurts) {
            ASSERT_EQ(Haptics::Record().size(), 1u);
            EXPECT_EQ(Haptics::Record()[0].kind, HapticKind::Failure);
        }
    }
    fish->OnTriggerEnter2D(Thing(world, "Up", "Untagged"));
    ASSERT_EQ(deaths, 1) << "no hit points: the first damaging contact kills";
    EXPECT_TRUE(fish->IsDead());
    for (const Case& c : cases) EXPECT_FALSE(fish->CheckCollision(c.tag, c.name)) << "after the death: " << c.tag;
}

// Follows one hit along its timeline. The fish is home by 0.5 seconds, which is checked at 0.55,
// and collides and falls again from 1 second on, checked at 1.05. The loop runs for the hits that
// leave 2 and 1 points.
TEST_F(Fish, ThreeHitPointsSendTheFishHomeTwiceAndTheThirdHitKills) {
    health->Init(3);
    ASSERT_EQ(row->PointCount(), 3);
    Fly();
    Collider2D* pipe = Thing(world, "Up", "Untagged", false);
    // Moves the fish away from its home, so that the return after the first hit is a real
    // movement.
    fish->DoJump();
    test::StepSeconds(world, 0.3);
    for (int left : {2, 1}) {
        SCOPED_TRACE(left);
        fish->OnCollisionEnter2D(Touch(pipe));
        EXPECT_EQ(health->Current(), left);
        EXPECT_EQ(row->ShownCount(), left) << "the row hides one point per hit";
        EXPECT_TRUE(fish->IgnoresCollisions());
        fish->OnTriggerEnter2D(Thing(world, "Rock", "stone"));
        EXPECT_EQ(health->Current(), left) << "a second hit within the second after a hit does nothing";
        test::StepSeconds(world, 0.55);
        EXPECT_NEAR(fish->GetTransform()->Position().y, 1.0f, 1e-3f) << "sent home in half a second";
        EXPECT_FALSE(body->Simulated()) << "then held still";
        test::StepSeconds(world, 0.5);
        EXPECT_FALSE(fish->IgnoresCollisions());
        EXPECT_TRUE(body->Simulated()) << "falling again a second after the hit";
    }
    EXPECT_EQ(deaths, 0);
    // The last hit comes through the trigger handler, while those in the loop were solid contacts,
    // so both kinds are seen to cost a point.
    fish->OnTriggerEnter2D(Thing(world, "Rock", "stone"));
    EXPECT_EQ(health->Current(), 0);
    EXPECT_EQ(row->ShownCount(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(fish->LastPosition(), fish->GetTransform()->Position());

    health->Clear();
    EXPECT_EQ(health->Current(), 3);
    EXPECT_EQ(row->ShownCount(), 3);
    // Clear has just refilled the three points given to Init, so a revive has to set its single
    // point after clearing.
    health->SetupHealth(1);
    EXPECT_EQ(health->Current(), 1);
    EXPECT_EQ(row->ShownCount(), 1) << "a revived fish shows one point";
}

TEST_F(Fish, AGapCountsOnceWhenLeftAndTheFinishLineReportsTheFinish) {
    Collider2D* gap1 = Thing(world, "Gap", "pipe_counter");
    Collider2D* gap2 = Thing(world, "Gap", "pipe_counter");
    Collider2D* line = Thing(world, "FinishLine", "Finish");
    Collider2D* rock = Thing(world, "Rock", "stone");
    fish->OnTriggerExit2D(gap1);
    EXPECT_TRUE(passes.empty()) << "nothing counts before the run";
    Fly();
    // Leaving gap1 twice gives one false, the rock gives nothing, gap2 left twice gives one false,
    // and the line gives true. The exit from gap1 before the run did not use it up, since it still
    // counts here.
    for (Collider2D* c : {gap1, gap1, rock, gap2, gap2, line}) fish->OnTriggerExit2D(c);
    EXPECT_EQ(passes, (std::vector<bool>{false, false, true}));
}

TEST_F(Fish, ClearRemovesEveryPoopAndTheFishWaitsAtHeightZero) {
    fish->poopPrefab = Template::FromText(R"({"name": "Poop", "tag": "poop", "components": [{"type": "Poop"},
        {"type": "Rigidbody2D", "mass": 0.1}, {"type": "CircleCollider2D", "radius": 0.05, "isTrigger": true}]})", "poop");
    // A fixed seed makes the random drops come at the same steps in each run of the test.
    Random::InitState(7);
    Fly();
    // The loop ends at the second poop. The limit of 20000 steps is about 333 seconds of play and
    // keeps the test from running on if none are dropped. A jump every 30 steps is one each half
    // second.
    for (int i = 0; i < 20000 && fish->PoopCount() < 2; ++i) {
        if (i % 30 == 0) fish->DoJump();  // keep it swimming while it drops them
        world.Step(kFrame);
    }
    ASSERT_GE(fish->PoopCount(), 2);
    fish->Clear();
    world.Step(kFrame);
    EXPECT_EQ(fish->PoopCount(), 0);
    EXPECT_TRUE(world.FindObjectsOfType<Poop>(true).empty());
    // The home stands at (-0.7, 1), so the fish keeps its home's x but waits at world height 0,
    // not at the home's height.
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().x, -0.7f);
    EXPECT_FALSE(body->Simulated());
    EXPECT_FALSE(fish->IsFlying());
}

// The parent object marks the shark's home at x = -2. The shark waits at -3.5, comes forward when
// the run starts, goes back when it stops, and is put at home by Clear.
TEST(PixelShark, KnocksDownTheStonesItTouchesOnlyWhileTheRunIsOn) {
    World world;
    LogCapture log;
    GameObject* home = Make(world, R"({"name": "Home", "position": [-2, 0], "children": [
        {"name": "Shark", "components": [{"type": "PixelFlappyShark"}, {"type": "Rigidbody2D", "bodyType": 1},
                                         {"type": "BoxCollider2D", "size": [0.5, 4], "isTrigger": true}]}]})");
    auto* shark = home->GetComponentInChildren<PixelFlappyShark>();
    shark->Setup();
    EXPECT_EQ(shark->Home(), (Vec2{-2.0f, 0.0f}));
    EXPECT_EQ(shark->GetTransform()->Position(), (Vec2{-3.5f, 0.0f})) << "it waits 1.5 behind its home";
    Collider2D* early = Thing(world, "Stone", "stone");
    shark->OnTriggerEnter2D(early);
    EXPECT_TRUE(early->CompareTag("stone")) << "not before the run";
    shark->StartGame();
    Collider2D* stone = Thing(world, "Stone", "stone");
    shark->OnTriggerEnter2D(stone);
    // The new tag is the one the fish's table lists as harmless, so a stone that was knocked down
    // no longer hurts.
    EXPECT_TRUE(stone->CompareTag("stone_falling"));
    EXPECT_FALSE(stone->IsTrigger());
    // Thing gives the stone a collider and no body, so the body found here was added by the shark.
    ASSERT_TRUE(stone->GetGameObject()->GetComponent<Rigidbody2D>());
    EXPECT_EQ(stone->GetGameObject()->GetComponent<Rigidbody2D>()->BodyType(), RigidbodyType2D::Dynamic) << "it falls";
    EXPECT_TRUE(log.Contains("PIXEL SHARK: On Trigger Enter: Stone"));
    test::StepSeconds(world, 6.0);
    EXPECT_EQ(shark->CurrentAnimation().empty(), false);
    float x = shark->GetTransform()->Position().x;
    EXPECT_GE(x, -2.0f - 1e-3f) << "while the run is on it swims at home or lunges half a unit past it";
    EXPECT_LE(x, -1.5f + 1e-3f);
    shark->StopGame();
    test::StepSeconds(world, 0.4);
    EXPECT_EQ(shark->GetTransform()->Position(), (Vec2{-3.5f, 0.0f}));
    shark->Clear();
    EXPECT_EQ(shark->GetTransform()->Position(), (Vec2{-2.0f, 0.0f}));
}

// --- Pipes and walls ------------------------------------------------------------------------------

const char* kSpawner = R"({"name": "Pipes", "components": [{"type": "PixelFlappyPipesSpawner",
    "finish": {"ref": "finish"}, "rightPosition": {"ref": "right"}, "leftPosition": {"ref": "left"}}],
  "children": [{"id": "right", "name": "Right", "position": [3, 0]}, {"id": "left", "name": "Left", "position": [-3.6, 0]},
               {"id": "finish", "name": "FinishLine", "components": [{"type": "PixelFlappyPipe"}]}]})";

// The borders at 2 and -1 have their middle at 0.5, while the middle point starts at 0. Finding it
// at 0.5 therefore shows that the set-up moved it.
const char* kPipe = R"({"name": "Pipe", "components": [{"type": "PixelFlappyPipe", "_upBorder": {"ref": "u"},
    "_downBorder": {"ref": "d"}, "_middlePoint": {"ref": "m"}}],
  "children": [{"id": "u", "name": "U", "position": [0, 2]}, {"id": "d", "name": "D", "position": [0, -1]}, {"id": "m", "name": "M"}]})";

// Records each release as it happens. The first pipe moves with the level, so its way from the
// spawn point at x = 3 tells how far the level has scrolled. That holds until it is retired at
// -3.6, after 6.6 units, or recycled, so the endless test does not use the distance.
class Pipes : public ::testing::Test {
protected:
    void SetUp() override {
        spawner = Make(world, kSpawner)->GetComponent<PixelFlappyPipesSpawner>();
        spawner->pipePrefabs = {Template::FromText(kPipe, "pipe")};
        spawner->OnPipeSpawned.Add([this] {
            Vec2 first = spawner->Pipes().front()->GetTransform()->Position();
            releases.push_back({3.0f - first.x, spawner->NextPipe() != nullptr, spawner->CurrentPipe()->GetTransform()->Position().x});
        });
    }
    struct Release {
        float travelled;
        bool hasNext;
        float releasedAt;
    };
    World world;
    LogCapture log;
    PixelFlappyPipesSpawner* spawner = nullptr;
    std::vector<Release> releases;
};

// At speed 1 and distance 1 the pipes leave at 0, 2 and 4 units and the finish line at 5. This is
// the same d + 2d(n - 1) from which the level processor calculates its progress rate, so a change
// of spacing must be made in both.
TEST_F(Pipes, ThreePipesComeTwoUnitsApartAndTheFinishLineHalfASpacingAfterTheLast) {
    spawner->Setup(1.0f, 1.0f, 3);
    ASSERT_EQ(spawner->Pipes().size(), 4u) << "three pipes and the finish line";
    EXPECT_EQ(spawner->Pipes().back().Get(), spawner->finish.Get());
    EXPECT_TRUE(spawner->Pipes()[0]->GetGameObject()->ActiveSelf()) << "the first one waits visible at the spawn point";
    EXPECT_FALSE(spawner->finish->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(spawner->Pipes()[0]->MiddlePoint()->Position().y, 0.5f) << "between the borders";
    test::StepSeconds(world, 1.0);
    EXPECT_TRUE(releases.empty()) << "nothing moves before the game starts";
    spawner->StartGame();
    // Nine units take the first pipe past the left line, 6.6 units from the spawn point, so it
    // must be inactive by the end.
    test::StepSeconds(world, 9.0);
    ASSERT_EQ(releases.size(), 4u) << "after the finish line no pipe follows";
    const float expected[] = {0.0f, 2.0f, 4.0f, 5.0f};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(releases[i].travelled, expected[i], 0.05f) << i;
    EXPECT_TRUE(releases[2].hasNext) << "the last pipe's layout goes half-way to the finish line";
    EXPECT_FALSE(releases[3].hasNext) << "the finish line has no next pipe";
    EXPECT_FLOAT_EQ(spawner->DistanceBetween(), 1.0f);
    EXPECT_FALSE(spawner->Pipes()[0]->GetGameObject()->ActiveSelf()) << "retired past the left line";

    spawner->Clear();
    world.Step(kFrame);
    EXPECT_TRUE(spawner->Pipes().empty());
    EXPECT_TRUE(spawner->finish) << "the finish line stays in the scene";
    spawner->Setup(1.0f, 1.0f, 3);
    EXPECT_FLOAT_EQ(spawner->DistanceBetween(), 2.0f) << "a new set-up spaces the pipes afresh";
}

TEST_F(Pipes, AnEndlessLevelRecyclesFivePipesAndNeverShowsTheFinishLine) {
    spawner->Setup(2.0f, 1.0f, 0);
    ASSERT_EQ(spawner->Pipes().size(), 5u);
    spawner->StartGame();
    test::StepSeconds(world, 7.5);  // 15 units: releases at 0, 2, ... 14
    ASSERT_EQ(releases.size(), 8u);
    EXPECT_TRUE(releases.back().hasNext);
    EXPECT_EQ(spawner->CurrentPipe(), spawner->Pipes()[2].Get()) << "the eighth release is the third pipe again";
    EXPECT_FLOAT_EQ(releases.back().releasedAt, 3.0f) << "moved back to the spawn point";
    EXPECT_FALSE(spawner->finish->GetGameObject()->ActiveSelf());
    spawner->StopGame();
    Vec2 at = spawner->CurrentPipe()->GetTransform()->Position();
    test::StepSeconds(world, 1.0);
    EXPECT_EQ(spawner->CurrentPipe()->GetTransform()->Position(), at) << "stopped pipes stay where they are";
}

// Both segments are 6 wide. After 7.5 units A has passed -6 and jumped 12 to the right, to 4.5,
// while B has gone from 6 to -1.5 without a jump. They are still 6 apart, so no hole opens between
// them.
TEST(PixelWalls, TwoSegmentsMakeAnEndlessStripFromTheLevelsSetUpOn) {
    World world;
    GameObject* go = Make(world, R"({"name": "Walls", "components": [{"type": "WallsMover", "walls": [{"ref": "a"}, {"ref": "b"}]}],
        "children": [{"id": "a", "name": "A", "components": [{"type": "SpriteRenderer", "shape": "Rect", "size": [6, 1]}]},
                     {"id": "b", "name": "B", "components": [{"type": "SpriteRenderer", "shape": "Rect", "size": [6, 1]}]}]})");
    auto* walls = go->GetComponent<WallsMover>();
    // This step runs before Setup gives a speed, so the width and B's starting place are checked
    // on a strip at rest.
    world.Step(kFrame);
    Transform* a = walls->walls[0].Get();
    Transform* b = walls->walls[1].Get();
    EXPECT_FLOAT_EQ(walls->Width(), 6.0f);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 6.0f);
    walls->Setup(3.0f);
    test::StepSeconds(world, 2.5);  // 7.5 units
    EXPECT_NEAR(a->LocalPosition().x, 12.0f - 7.5f, 0.06f) << "past one width to the left it jumps two widths right";
    EXPECT_NEAR(b->LocalPosition().x, 6.0f - 7.5f, 0.06f);
    EXPECT_NEAR(std::fabs(a->LocalPosition().x - b->LocalPosition().x), 6.0f, 1e-3f) << "seamless";
    walls->StopGame();
    // Clear puts the segments back to 0 and 6, though A and B had changed sides by then.
    walls->Clear();
    EXPECT_FLOAT_EQ(a->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 6.0f);
}

}  // namespace
}  // namespace tp
