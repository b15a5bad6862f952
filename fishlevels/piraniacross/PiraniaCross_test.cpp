/*
 * Builds small crossing levels in code, clicks their handles and checks how each level ends. One
 * test runs a table of click orders, each on a fresh level, and compares the recorded clicks,
 * clips and reported results. The other lets an attack and the hero's death overlap and expects a
 * single failure.
 */
#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/piraniacross/LevelProcessorCityPiraniaCross.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// A piranha crossing built in code: the hero's way right is shut by the gate of handle 1; the
/// piranha waits in its den with two attack paths (0 and 1) down to the hero.
class PiraniaCrossTest : public ::testing::Test {
public:
    void SetUp() override {
        // Without gravity the dynamic lava body of the death test stays where it is placed, on the
        // hero.
        Physics2D::SetGravity({0.0f, 0.0f});
        processor = Obj("Processor", {})->AddComponent<LevelProcessorCityPiraniaCross>();
        Transform* pt = processor->GetTransform();
        hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}, {6, 0}}, RescueSkeleton());
        pirania = MakeActor<FishPirania>("Piranha", "pirania", {{0, 5}}, RescueSkeleton());
        for (int p = 0; p < 2; ++p) {
            GameObject* path = Obj("Attack" + std::to_string(p), {});
            auto* nav = path->AddComponent<FreePointPathNavigation>();
            // Both paths start at the den (0, 5) and mirror each other: path 0 goes through (-2,
            // 5) to (-1, 0.5), path 1 through (2, 5) to (1, 0.5). Their order in customNavigation
            // is the index that the attack uses.
            for (Vec2 pt2 : {Vec2{0, 5}, Vec2{p == 0 ? -2.0f : 2.0f, 5}, Vec2{p == 0 ? -1.0f : 1.0f, 0.5f}})
                nav->waypoints.emplace_back(Obj("AttackPoint", pt2, path->GetTransform())->GetTransform());
            attacks[p] = nav;
            pirania.fish->customNavigation.emplace_back(nav);
        }
        // The fish must be parented before Awake is called below, or the processor would not find
        // them.
        hero.go->GetTransform()->SetParent(pt);
        pirania.go->GetTransform()->SetParent(pt);
        // Stands at x = 3, halfway along the hero's way from 0 to 6, so the hero cannot leave
        // until handle 1 is opened.
        heroGate = Wall("Handle02", {3, 0}, {0.3f, 2});
        processor->Awake();  // finds its characters among its children
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        // Watching begins before StartLevel so that nothing reported during the start is missed.
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }
    /// The player opens handle n; handle 1 is the hero's gate.
    void Open(int n) {
        // The gate goes first because the level decides inside the click; a gate still shut at
        // that moment would make it find the hero's way blocked.
        if (n == 1) heroGate->GetComponent<Collider2D>()->SetEnabled(false);
        handler->Click(n);
    }

    World w;
    LevelProcessorCityPiraniaCross* processor = nullptr;
    Actor<FishHero> hero;
    Actor<FishPirania> pirania;
    FreePointPathNavigation* attacks[2] = {};
    GameObject* heroGate = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST(PiraniaCross, ClickPairsSendThePiranhaAlongItsPathsAndOtherOpeningsFreeTheHero) {
    enum Outcome { Nothing, Attack0, Attack1, Win };
    // In 0, 1, 2 the second click frees the hero with no pair open, so the level is won and 2 is
    // not recorded. In 0, 0, 3 the repeated 0 is recorded twice but completes no pair.
    struct Case {
        std::vector<int> clicks;
        Outcome outcome;
        std::vector<int> recorded;  // the clicks the level kept
    } cases[] = {
        {{0, 2}, Attack0, {0, 2}},           {{2, 5, 0}, Attack0, {2, 5, 0}},   {{3, 1}, Attack1, {3, 1}},
        {{1, 3}, Win, {1}},                  {{0, 1, 2}, Win, {0, 1}},          {{0, 3, 2, 1}, Attack0, {0, 3, 2}},
        {{0}, Nothing, {0}},                 {{0, 0, 3}, Nothing, {0, 0, 3}},   {{3, 0, 1, 2}, Attack1, {3, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.clicks));
        // Each case needs its own level, so the fixture is created by hand: the empty TestBody
        // makes it a concrete class, and SetUp has to be called explicitly because the framework
        // does not run it here.
        struct Level : PiraniaCrossTest {
            void TestBody() override {}
        } level;
        level.SetUp();
        for (int n : c.clicks) level.Open(n);
        const auto* p = level.processor;
        EXPECT_EQ(p->OpenedHandlers(), c.recorded);
        EXPECT_EQ(p->IsFailAnimation(), c.outcome == Attack0 || c.outcome == Attack1);
        EXPECT_EQ(p->IsWinAnimation(), c.outcome == Win);
        if (c.outcome == Attack0 || c.outcome == Attack1) {
            int path = c.outcome == Attack0 ? 0 : 1;
            EXPECT_EQ(level.pirania.fish->navigation.Get(), level.attacks[path]);
            EXPECT_EQ(level.pirania.fish->AnimationCurrent(), "piranha_fight");
            EXPECT_EQ(level.hero.fish->AnimationCurrent(), "fish_idle_horror");
            EXPECT_TRUE(level.attacks[path]->IsActive()) << "the piranha swims at the hero";
            // No frame has been stepped since the clicks, so this report must come from within the
            // click itself, while the failure is counted only after the wait below.
            ASSERT_EQ(level.watch->progressFalse.size(), 1u) << "the fail sequence starts at once";
        } else {
            EXPECT_EQ(level.pirania.fish->AnimationCurrent(), "piranha_idle");
            EXPECT_TRUE(level.watch->progressFalse.empty());
        }
        // Every accepted click re-arms the handler once: 0, 1, 2 gives two waits, since the last
        // click comes after the win.
        EXPECT_EQ(level.handler->waits, static_cast<int>(c.recorded.size())) << "ignored clicks re-arm nothing";
        // Long enough for the fail sequence to finish or for the hero to swim out; the undecided
        // cases must still report neither.
        test::StepSeconds(level.w, 2.5);
        EXPECT_EQ(level.watch->fails.size(), c.outcome == Attack0 || c.outcome == Attack1 ? 1u : 0u);
        EXPECT_EQ(level.watch->completes.size(), c.outcome == Win ? 1u : 0u);
    }
}

TEST_F(PiraniaCrossTest, AnAttackAndTheHerosDeathFailOnceAndTheDeathPlaysTheLavaClips) {
    Open(0);
    Open(2);
    // The attack has already started the fail sequence here, so the death that follows is a second
    // cause of failure on the same level.
    ASSERT_TRUE(processor->IsFailAnimation());
    // Placed right on the hero, so two frames are enough for the contact to kill it and start the
    // death clip.
    GameObject* lava = Obj("Lava", hero.go->GetTransform()->Position(), nullptr, "lava");
    Body(lava, RigidbodyType2D::Dynamic);
    Circle(lava, 0.2f);
    test::StepFrames(w, 2);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava_idle");
    test::StepSeconds(w, 3.0);
    // Checked well after both routes have run: the death still plays its clips but adds neither a
    // second failure nor a second progress report.
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_EQ(watch->progressFalse.size(), 1u);
}

}  // namespace
}  // namespace tp
