/*
 * Plays the level in simulated time against a gate whose collider the tests switch off, and reads
 * the outcome from the events that the watch records and from the fishes' current clips. The
 * fixture hands each test a level that is already started and one frame old. From there the way is
 * freed, lava is dropped on or before the hero, or both, and time is stepped past the one-second
 * polls and the clips.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/fluidtutor/LevelProcessorFluidTutor.h"
#include "platform/Log.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// The hero and the girl in a vessel whose exit "Handle01" shuts until a test opens it.
class FluidTutorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}, {2, 0}, {8, 0}});
        girl = MakeActor<FishGirl>("Girl", "Untagged", {{-1, 0}, {2, -1}, {8, -1}});
        // The gate stands at x = 1, between the first two path points of the hero (0 to 2) and of
        // the girl (-1 to 2), so this one collider holds both back.
        gate = Wall("Handle01", {1, -0.5f}, {0.3f, 3});
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorFluidTutor>();
        processor->fishHero = hero.fish;
        processor->fishGirl = girl.fish;
        // Made before StartLevel, because the prolog is completed inside that call and would
        // otherwise go unrecorded.
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }
    void OpenGate() { gate->GetComponent<Collider2D>()->SetEnabled(false); }
    void Lava(Vec2 at) {
        GameObject* go = Obj("LavaDrop", at, nullptr, "lava");
        Body(go, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
        Circle(go, 0.2f);
    }

    World w;
    Actor<FishHero> hero;
    Actor<FishGirl> girl;
    GameObject* gate = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorFluidTutor* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(FluidTutorTest, BothSwimOutOnceTheWayIsFreeAndOnlyTheHeroEndsTheLevel) {
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_idle");
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);  // clicks decide nothing
    // The first poll comes at 1 s and finds the gate shut. The gate then opens at about 1.5 s, and
    // the poll near 2 s falls within the next 1.1 s step.
    test::StepSeconds(w, 1.5);
    EXPECT_TRUE(watch->finals.empty());
    OpenGate();
    test::StepSeconds(w, 1.1);  // the next one-second poll
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_swiming");
    girl.nav->StopMove();  // the girl lags behind: the level still ends with the hero
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(FluidTutorTest, HeroKilledDuringTheSwimOutStopsAndDoesNotComplete) {
    // Opened before the first poll, so that poll already starts the swim-out and the hero is on
    // its way when the lava appears.
    OpenGate();
    test::StepSeconds(w, 1.1);
    ASSERT_EQ(watch->finals.size(), 1u);
    Vec2 at = hero.go->GetTransform()->Position();
    // Half a unit ahead of the hero, so that it meets the drop while swimming.
    Lava(at + Vec2{0.5f, 0});
    test::StepFrames(w, 4);
    ASSERT_TRUE(processor->FishIsDead());
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava");
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_death_lava");
    Vec2 stopped = hero.go->GetTransform()->Position();
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_FALSE(girl.nav->IsActive());
    // Long enough for the death clip to end and for the delayed fail after it.
    test::StepSeconds(w, 3.5);
    EXPECT_LT(hero.go->GetTransform()->Position().x, stopped.x + 0.1f);  // swam no further (it only sinks)
    EXPECT_TRUE(watch->completes.empty());
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava_idle");
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_death_lava_idle");
}

TEST_F(FluidTutorTest, WayFreedWhileDyingStartsNoSwimOutAndASecondDeathPlaysNothing) {
    LogCapture log;
    Lava(hero.go->GetTransform()->Position());
    test::StepFrames(w, 3);
    ASSERT_TRUE(processor->FishIsDead());
    OpenGate();
    hero.fish->OnDeathCollision(nullptr);  // another deadly report
    // The handler logs before it checks whether the hero is already dead, so both reports are
    // counted though only the first one acts.
    EXPECT_EQ(log.Count("Death!"), 2);
    test::StepSeconds(w, 3.0);
    EXPECT_TRUE(watch->finals.size() == 1u);  // the fail's only: no swim-out
    EXPECT_TRUE(watch->progressTrue.empty());
    EXPECT_EQ(watch->fails.size(), 1u);
}

}  // namespace
}  // namespace tp
