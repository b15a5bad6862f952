// The flappy game's actors: the cycle of ten releases that speeds the pipes up, releases before the
// first tap that do not count, pipe pairs placed beyond the right edge and reused; the fish that
// starts and jumps on the first press, counts gaps when it leaves them and dies on anything else.
#include <gtest/gtest.h>

#include <set>

#include "minigames/flappy/FlappyFish.h"
#include "minigames/flappy/FlappyPipesSpawner.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The tests step the world by hand with this frame time, so results do not depend on the real
// clock.
constexpr double kFrame = 1.0 / 60.0;

/// A solid contact with `other`, as the physics reports it.
Collision2D Touch(Collider2D* other) {
    // Filled by hand so that a test can call the collision callback directly, without steering two
    // bodies into each other.
    Collision2D c;
    c.collider = other;
    c.gameObject = other->GetGameObject();
    return c;
}

GameObject* Make(World& w, const std::string& json) {
    auto t = Template::FromText(json, "fixture");
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void; a bad fixture
    // text is recorded as a failure and gives null.
    EXPECT_TRUE(t);
    return t ? w.Instantiate(*t) : nullptr;
}

// Runs a real spawner in a small world with a camera but no fish and no level. The test itself
// therefore owns the state container and decides when the flight begins.
class FlappyPipes : public ::testing::Test {
protected:
    void SetUp() override {
        // 16 units tall, 9 wide: the right edge at x = 4.5.
        Make(world, R"({"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 8}]})");
        spawner = Make(world, R"({"name": "Pipes", "components": [{"type": "FlappyPipesSpawner"}]})")->GetComponent<FlappyPipesSpawner>();
        spawner->pipesPrefab = Template::FromText(R"({"name": "Pair", "components": [{"type": "PipeMover"}]})", "pair");
        // The list grows by one per release, which is how Releases notices that one has happened.
        spawner->OnSpawnPipeEvent.Add([this](float step) { steps.push_back(step); });
        // The spawner reads the right edge of the view in Start, so a frame has to pass before the
        // first release.
        world.Step(kFrame);
    }
    /// Runs until `count` more releases have happened; each one's interval and pipe speed.
    std::vector<std::pair<float, float>> Releases(int count) {
        std::vector<std::pair<float, float>> out;
        size_t seen = steps.size();
        // The cap is 3600 frames, or 60 s of world time. Ten releases in flight need about 3.0 +
        // 2.9 + ... + 2.1 = 25.5 s, so a spawner that stalls ends the loop with a short list,
        // which the callers' size checks report.
        for (int i = 0; i < 60 * 60 && static_cast<int>(out.size()) < count; ++i) {
            world.Step(kFrame);
            if (steps.size() > seen) {
                seen = steps.size();
                // The interval is the one this release has just set, that is, the wait until the
                // following one.
                out.push_back({state.TimeToSpawn, NewestPipe()->Speed()});
            }
        }
        return out;
    }
    PipeMover* NewestPipe() {
        PipeMover* newest = nullptr;
        // The newest pair is the rightmost active one: it starts beyond the edge while the earlier
        // pairs have already travelled left for seconds.
        for (auto& p : spawner->Pipes())
            if (p && p->GetGameObject()->ActiveSelf() && (!newest || p->GetTransform()->Position().x > newest->GetTransform()->Position().x))
                newest = p.Get();
        return newest;
    }
    World world;
    LogCapture log;
    FlappyPipesSpawner* spawner = nullptr;
    FlappyStateContainer state;
    std::vector<float> steps;
};

// Three releases before StartFly leave PipeSpawned at 0. The next ten take it from 1 to 10, and 10
// mod 10 = 0 brings back 3.0 s and speed 5.0.
TEST_F(FlappyPipes, NinePipesInFlightSpeedTheGameUpAndTheTenthStartsTheCycleAgain) {
    spawner->StartGame(&state);
    auto waiting = Releases(3);
    ASSERT_EQ(waiting.size(), 3u);
    for (auto [interval, speed] : waiting) {
        EXPECT_FLOAT_EQ(interval, 3.0f) << "releases before the first tap do not advance the cycle";
        EXPECT_FLOAT_EQ(speed, 5.0f);
    }
    EXPECT_EQ(state.PipeSpawned, 0);
    spawner->StartFly();
    auto flying = Releases(10);
    ASSERT_EQ(flying.size(), 10u);
    for (int n = 1; n <= 9; ++n) {
        // Release n sits at index n - 1 and has step n, as the count rises before the values are
        // derived; n = 4 gives 2.6 s and speed 5.4.
        EXPECT_NEAR(flying[n - 1].first, 3.0f - 0.1f * n, 1e-5f) << n;
        EXPECT_NEAR(flying[n - 1].second, 5.0f + 0.1f * n, 1e-5f) << n;
    }
    EXPECT_FLOAT_EQ(flying[9].first, 3.0f) << "the tenth starts again from the slowest values";
    EXPECT_FLOAT_EQ(flying[9].second, 5.0f);
    EXPECT_NEAR(flying[8].first, 2.1f, 1e-5f);
    EXPECT_NEAR(flying[8].second, 5.9f, 1e-5f);
    // The log text is rounded to the stream's default six digits, so the float prints as 2.1
    // without a tail of digits.
    EXPECT_TRUE(log.Contains("Flappy: time to spawn: 2.1"));
    EXPECT_TRUE(log.Contains("FLAPPY: pipe speed: 5.9"));
}

TEST_F(FlappyPipes, PairsArePlacedOneUnitBeyondTheRightEdgeAtARandomHeightAndReused) {
    spawner->StartGame(&state);
    spawner->StartFly();
    std::set<float> heights;
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(Releases(1).size(), 1u);
        Vec2 p = NewestPipe()->GetTransform()->Position();
        // The right edge is at 4.5, so a pair starts at 5.5. The tolerance leaves room for
        // movement within the release frame, at most 5.9 / 60, about 0.1 units.
        EXPECT_NEAR(p.x, 4.5f + 1.0f, 0.2f) << "just released, one unit past the right edge";
        EXPECT_GE(p.y, -3.0f);
        EXPECT_LE(p.y, 3.0f);
        heights.insert(p.y);
    }
    // Twelve random floats will hardly ever repeat; asking for more than six different ones leaves
    // a wide margin.
    EXPECT_GT(heights.size(), 6u) << "heights are drawn anew for each pair";
    // The way from 5.5 to -12 is 17.5 units, about 3.4 s at speed 5.1, against 2.9 s between
    // releases. About two pairs are thus on their way at once, and a pool that never reused any
    // would hold twelve.
    EXPECT_LE(spawner->Pipes().size(), 3u) << "pairs past x = -12 are reused rather than made anew";

    spawner->StopPipes();
    std::vector<Vec2> at;
    for (auto& p : spawner->Pipes()) at.push_back(p->GetTransform()->Position());
    // Longer than the longest interval of 3 s, so a timer that was still running would have
    // released a pair within this time.
    test::StepSeconds(world, 4.0);
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(spawner->Pipes()[i]->GetTransform()->Position(), at[i]) << "halted";
    EXPECT_FALSE(spawner->IsReleasing());
    spawner->Restart();
    world.Step(kFrame);
    for (size_t i = 0; i < at.size(); ++i) {
        // Retired pairs are inactive and get no Update, so they stay where they are even after
        // Restart.
        if (spawner->Pipes()[i]->GetGameObject()->ActiveSelf()) {
            EXPECT_LT(spawner->Pipes()[i]->GetTransform()->Position().x, at[i].x) << "the halted pipes move on";
        }
    }
}

TEST(FlappyState, ResetBringsTheSlowestStartBack) {
    FlappyStateContainer s;
    EXPECT_FLOAT_EQ(s.TimeToSpawn, 3.0f);
    // All four fields are moved off their defaults first, so a field that Reset forgot would show
    // up.
    s.PipeSpawned = 7;
    s.TimeToSpawn = 2.3f;
    s.TimeCurrent = 1.2f;
    s.LastPosition = {-2.0f, 3.5f};
    s.Reset();
    EXPECT_EQ(s.PipeSpawned, 0);
    EXPECT_FLOAT_EQ(s.TimeToSpawn, FlappyStateContainer::TIME_TO_SPAWN_MAX);
    EXPECT_FLOAT_EQ(s.TimeCurrent, 0.0f);
    EXPECT_EQ(s.LastPosition, (Vec2{0.0f, 0.0f}));
}

// Gives the fish a real body, but keeps the gap and the pipe at x = 30, far from the hero at x =
// -2. The physics brings about no contact by itself, and the tests pass contacts in by calling the
// callbacks.
class FlappyHero : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared by the whole process, so it is cleared before and after a test to keep a
        // held press from leaking into the next.
        Input::Reset();
        GameObject* go = Make(world, R"({"name": "Hero", "position": [-2, 1], "components": [{"type": "FlappyFish", "tapForce": 800},
            {"type": "Rigidbody2D", "mass": 2, "fixedRotation": true}, {"type": "CircleCollider2D", "radius": 0.4}]})");
        fish = go->GetComponent<FlappyFish>();
        body = go->GetComponent<Rigidbody2D>();
        fish->OnStartFlyEvent.Add([this] { ++starts; });
        fish->OnGameOverEvent.Add([this] { ++overs; });
        fish->OnPipePassEvent.Add([this](int n) { counts.push_back(n); });
        gap = Make(world, R"({"name": "Gap", "tag": "pipe_counter", "position": [30, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": true}]})")
                  ->GetComponent<Collider2D>();
        pipe = Make(world, R"({"name": "Top", "position": [30, 5], "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})")
                   ->GetComponent<Collider2D>();
    }
    void TearDown() override { Input::Reset(); }
    /// A press of the screen, seen in the next frame.
    void Press() {
        Input::InjectPointer(0, TouchPhase::Began, {100, 100});
        world.Step(kFrame);
        // The release gets a frame of its own, so that the next call counts as a new press.
        Input::InjectPointer(0, TouchPhase::Ended, {100, 100});
        world.Step(kFrame);
    }
    World world;
    FlappyFish* fish = nullptr;
    Rigidbody2D* body = nullptr;
    Collider2D* gap = nullptr;
    Collider2D* pipe = nullptr;
    int starts = 0, overs = 0;
    std::vector<int> counts;
};

TEST_F(FlappyHero, TheFirstPressStartsTheFlightAndJumpsAndPressesWhileDeadAreIgnored) {
    test::StepSeconds(world, 0.5);
    EXPECT_TRUE(body->IsKinematic()) << "it hangs still until the first press";
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().y, 1.0f);
    // With the flight not started, both callbacks return early, though the arguments would
    // otherwise count and kill.
    fish->OnTriggerExit2D(gap);
    fish->OnCollisionEnter2D(Touch(pipe));
    EXPECT_TRUE(counts.empty());
    EXPECT_EQ(overs, 0) << "nothing counts and nothing kills before the flight";

    Input::InjectPointer(0, TouchPhase::Began, {100, 100});
    world.Step(0.02);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(body->IsKinematic());
    // The press adds the force during the step before; after this one, a single physics step of it
    // must show: 800 x 0.02 / 2 = 8 units per second, plus gravity's share.
    world.Step(0.02);
    EXPECT_NEAR(body->Velocity().y, 800 * 0.02f / 2 + Physics2D::Gravity().y * 0.02f, 0.05f) << "one step of the jump's force";
    Input::InjectPointer(0, TouchPhase::Ended, {100, 100});
    world.Step(kFrame);
    Press();
    EXPECT_EQ(starts, 1) << "only the first press starts the flight";

    fish->OnTriggerExit2D(gap);
    // Entering goes through OnContact, which lets the gap's tag pass, so only the exit has an
    // effect.
    fish->OnTriggerEnter2D(gap);
    EXPECT_EQ(counts, std::vector<int>{1}) << "a gap counts on leaving it and never kills";
    EXPECT_EQ(overs, 0);
    fish->OnCollisionEnter2D(Touch(pipe));
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(fish->IsDead());
    EXPECT_EQ(fish->LastPosition(), fish->GetTransform()->Position());
    // While the fish is dead, gravity can only lower this value; a jump would zero it and then
    // push upwards.
    float vy = body->Velocity().y;
    Press();
    EXPECT_LE(body->Velocity().y, vy) << "a press while dead makes no jump";
    fish->OnTriggerExit2D(gap);
    EXPECT_EQ(counts.size(), 1u);

    fish->Clear();
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().y, 0.0f);
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().x, -2.0f);
    // Clear left the count at 1, so this shows that Setup(true) does not touch it.
    fish->Setup(true);
    EXPECT_EQ(fish->PipeCounter(), 1) << "a restart in place keeps the count";
    fish->Setup(false);
    EXPECT_EQ(fish->PipeCounter(), 0);
}

}  // namespace
}  // namespace tp
