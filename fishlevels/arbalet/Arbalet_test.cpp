/*
 * Builds the crossbow level in code and checks how its three kinds of handles decide between a
 * swim-out and a failure. SetUp wires a hero, a crab, five gates and the rope props into a
 * processor, then runs StartLevel and StartMainScene. The tests finish gate moves, step the
 * world's clock and read the processor's flags, the clips being played and the events that the
 * watch recorded. Two of the tests play several levels in one body, so they create the fixture
 * themselves and call SetUp by hand for a fresh world per case.
 */
#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/arbalet/LevelProcessorHomeArbalet.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// A crossbow level built in code: the hero waits at its path start; a wall it never passes
/// keeps the free-pass poll out of the way, so the path handle's own rule decides. Three crossbow
/// handles, one path handle and one pit handle, each a sliding gate.
class ArbaletTest : public ::testing::Test {
public:
    // Makes a wall that can be moved aside. The gates stand at y = 6, away from the hero's way
    // along y = 0, so a finished move matters through the event it raises and not through the way
    // it clears.
    WaterColliderMover* Gate(const std::string& name, Vec2 at) {
        GameObject* go = Wall(name, at, {0.3f, 1});
        return go->AddComponent<WaterColliderMover>();
    }
    void SetUp() override {
        // Without gravity the crab stays where it was placed although its body is dynamic, and the
        // arrow keeps an unchanging velocity that can be compared for equality.
        Physics2D::SetGravity({0.0f, 0.0f});
        hero = MakeActor<FishHero>("Hero", "hero", {{-3, 0}, {6, 0}}, RescueSkeleton());
        Wall("HandleKeep", {-2, 0}, {0.3f, 2});
        crab = MakeActor<CrabThief>("Crab", "crab_thief", {{2, 4}}, RescueSkeleton());
        crab.detector->SetEnabled(false);  // it wakes when the ropes are cut
        for (int i = 0; i < 3; ++i) bow.push_back(Gate("HandleBow" + std::to_string(i), {6.0f + static_cast<float>(i), 6}));
        pathGate = Gate("HandlePath", {9, 6});
        pitGate = Gate("HandlePit", {10, 6});
        arrowBody = Body(Obj("Arrow", {4, 3}), RigidbodyType2D::Dynamic);
        arrowBody->SetGravityScale(0.0f);
        Circle(arrowBody->GetGameObject(), 0.1f, true);
        processor = Obj("Processor", {})->AddComponent<LevelProcessorHomeArbalet>();
        processor->fishHero = hero.fish;
        processor->crabThief = crab.fish;
        // The handle lists must be filled before StartLevel, which subscribes to the movers it
        // finds in them.
        for (auto* g : bow) processor->arbaletHandlers.emplace_back(g);
        processor->pathHandlers.emplace_back(pathGate);
        processor->pitHandlers.emplace_back(pitGate);
        for (auto** o : {&lrope, &rrope, &plane, &lcut, &rcut, &line, &straight}) *o = Obj("Prop", {0, 5});
        // These three show the fired state, so they start hidden; a test can then tell that the
        // processor switched them on.
        for (GameObject* o : {lcut, rcut, straight}) o->SetActive(false);
        processor->lrope = lrope;
        processor->rrope = rrope;
        processor->ropePlane = plane;
        processor->lropeCut = lcut;
        processor->rropeCut = rcut;
        processor->arbaletLine = line;
        processor->arbaletLineStraight = straight;
        processor->arrow = arrowBody;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        // The watch is attached before StartLevel so that events raised during the start are
        // recorded too.
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepFrames(w, 1);
    }
    // Calls the detector's DoDeath directly with a stone's collider, so the crab can die in levels
    // where the ropes were never cut and its detector is still disabled.
    void KillCrab() {
        GameObject* stone = Obj("BigStone", crab.go->GetTransform()->Position(), nullptr, "big_stone");
        crab.detector->DoDeath(Circle(stone, 0.2f, true));
    }

    // Declared first, so it exists before SetUp creates objects and is destroyed last, after the
    // watch that was built on the processor.
    World w;
    Actor<FishHero> hero;
    Actor<CrabThief> crab;
    std::vector<WaterColliderMover*> bow;
    WaterColliderMover* pathGate = nullptr;
    WaterColliderMover* pitGate = nullptr;
    Rigidbody2D* arrowBody = nullptr;
    GameObject *lrope = nullptr, *rrope = nullptr, *plane = nullptr, *lcut = nullptr, *rcut = nullptr, *line = nullptr,
               *straight = nullptr;
    LevelProcessorHomeArbalet* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST(Arbalet, TheCrossbowFiresOnTheMoveThatUsesUpItsHandlesWhicheverThatIs) {
    // In these three orders the last handle is 2, then 1, then 0, so each handle gets a turn at
    // firing the bow.
    for (std::vector<int> order : {std::vector<int>{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(order));
        // The test base class leaves TestBody pure virtual, so a level created by hand needs an
        // empty one.
        struct Level : ArbaletTest {
            void TestBody() override {}
        } level;
        level.SetUp();
        EXPECT_TRUE(level.crab.detector->Body()->IsKinematic() == false) << "the crab's body falls freely";
        for (size_t k = 0; k < order.size(); ++k) {
            level.bow[static_cast<size_t>(order[k])]->Move();
            test::StepSeconds(level.w, 0.25);
            EXPECT_EQ(level.processor->Fired(), k == 2) << "after move " << k;
        }
        // Fired: the string is straight, the arrow flies left, and 0.1 s later the ropes are cut.
        EXPECT_FALSE(level.line->ActiveSelf());
        EXPECT_TRUE(level.straight->ActiveSelf());
        EXPECT_LT(level.arrowBody->Velocity().x, -1.0f);
        // The ropes still hold 0.25 s after Move because the 0.1 s wait starts when the move
        // completes, not when it begins.
        EXPECT_TRUE(level.plane->ActiveSelf()) << "the ropes are cut a moment later";
        test::StepSeconds(level.w, 0.1);
        EXPECT_FALSE(level.plane->ActiveSelf());
        EXPECT_FALSE(level.lrope->ActiveSelf());
        EXPECT_TRUE(level.rcut->ActiveSelf());
        EXPECT_TRUE(level.crab.detector->Enabled());
        // Later moves of a crossbow handle do nothing more.
        level.bow[0]->ResetValve();
        // The arrow's velocity is taken before the extra move; a second push would change it.
        Vec2 v = level.arrowBody->Velocity();
        level.bow[0]->Move();
        test::StepSeconds(level.w, 0.25);
        EXPECT_EQ(level.arrowBody->Velocity(), v);
    }
}

// The scan that follows the path handle waits 0.6 s with the pit open and 0.25 s with it shut. A
// crab that dies at 0.4 s is therefore in time in the first case and too late in the second.
TEST(Arbalet, ThePathRuleGivesADyingCrabMoreTimeWhenThePitIsOpen) {
    struct Case {
        const char* what;
        bool pitOpen;
        double crabDiesAfter;  // seconds after the path opens; < 0 never; 0 already dead
        const char* clipAtOpen;
        bool fails;
        // Seconds from the swim-out to the failure; not read when fails is false.
        double failAfter;
        const char* clipAtEnd;
    } cases[] = {
        {"pit shut, crab alive", false, -1, "crab_agressive", true, 0.25, "crab_agressive"},
        {"pit open, crab alive", true, -1, "crab_angry", true, 0.6, "crab_angry"},
        {"pit open, crab dies in time", true, 0.4, "crab_angry", false, 0, "crab_death_idle"},
        {"pit shut, crab dies too late", false, 0.4, "crab_agressive", true, 0.25, "crab_agressive"},
        {"crab already dead", false, 0, "crab_death_idle", false, 0, "crab_death_idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        struct Level : ArbaletTest {
            void TestBody() override {}
        } level;
        level.SetUp();
        if (c.pitOpen) {
            level.pitGate->Move();
            test::StepSeconds(level.w, 0.25);
            EXPECT_TRUE(level.processor->IsPitOpened());
        }
        if (c.crabDiesAfter == 0) {
            level.KillCrab();
            // The crab's death clip lasts 0.5 s, so after 0.6 s the looping idle clip has taken
            // over.
            test::StepSeconds(level.w, 0.6);
        }
        level.pathGate->Move();
        test::StepSeconds(level.w, 0.25);  // the gate has finished moving
        ASSERT_EQ(level.watch->finals.size(), 1u) << "the path rule swims out at once";
        // The watch stores the game time of the swim-out, which is when the scan's delay starts;
        // the later times are measured from it.
        double opened = level.watch->finals[0];
        EXPECT_EQ(level.crab.fish->AnimationCurrent(), c.clipAtOpen);
        double failedAt = -1;
        for (int f = 0; f < 90; ++f) {
            // The IsDead test makes the kill happen once, in the first frame at or past the chosen
            // time.
            if (c.crabDiesAfter > 0 && Time::GameTime() - opened >= c.crabDiesAfter && !level.crab.fish->IsDead()) level.KillCrab();
            test::StepFrames(level.w, 1);
            // Keeps the first frame in which the failure shows, since IsFail stays true
            // afterwards.
            if (failedAt < 0 && level.processor->IsFail()) failedAt = Time::GameTime();
        }
        EXPECT_EQ(level.processor->IsFail(), c.fails);
        if (c.fails) {
            EXPECT_NEAR(failedAt - opened, c.failAfter, 0.05);
            EXPECT_EQ(level.hero.fish->AnimationCurrent(), "fish_funk");
        } else {
            // The scan changes the hero's clip just when it fails the level, so the clip set at
            // the swim-out is still playing.
            EXPECT_EQ(level.hero.fish->AnimationCurrent(), "fish_swimming_tile");
        }
        EXPECT_EQ(level.crab.fish->AnimationCurrent(), c.clipAtEnd) << "a crab dying after the fail plays no death";
    }
}

TEST_F(ArbaletTest, ACrabDeathAfterTheFailShowsNothingAndADeadHeroFailsAtTheNextPathMove) {
    // The hero dies before any swim-out: the poll ends, and nothing fails yet.
    GameObject* lava = Obj("Lava", hero.go->GetTransform()->Position(), nullptr, "lava");
    Body(lava, RigidbodyType2D::Dynamic);
    Circle(lava, 0.2f);
    test::StepSeconds(w, 1.0);
    ASSERT_TRUE(hero.fish->IsDead());
    EXPECT_FALSE(processor->IsFail());
    pathGate->Move();
    test::StepSeconds(w, 0.6);
    EXPECT_TRUE(processor->IsFail()) << "the scan finds a hero that cannot move";
    KillCrab();
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(crab.fish->AnimationCurrent(), "crab_agressive") << "no death clip once the level has failed";
    test::StepSeconds(w, 2.0);
    // More than two seconds after the failure there is still a single report, and the crab's death
    // has not turned it into a win.
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
}

}  // namespace
}  // namespace tp
