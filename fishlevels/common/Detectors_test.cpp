/*
 * Tests of contact components in a small physics world: objects come from the test kit, stepped
 * frames turn overlaps into callbacks, and counters, flags and body states are then checked.
 * Lambdas count the events, so they are subscribed before the hazards appear. The last test leaves
 * contacts aside and follows a story clip to its completion event.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/PostStoryProjector.h"
#include "platform/Log.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

class DetectorsTest : public ::testing::Test {
protected:
    // Gravity belongs to Physics2D and not to the World, so it is set for every test instead of
    // being inherited from an earlier one. At zero, a body that turns dynamic stays near its place
    // while the contacts are checked.
    void SetUp() override { Physics2D::SetGravity({0.0f, 0.0f}); }
    /// A dynamic hazard with a solid circle, tagged `tag`.
    GameObject* Hazard(const std::string& name, const std::string& tag, Vec2 pos) {
        GameObject* go = Obj(name, pos, nullptr, tag);
        Body(go, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
        // At size 0.2, a hazard placed 0.1 or 0.2 away touches the object under test without
        // having to move.
        Circle(go, 0.2f);
        return go;
    }
    World w;
};

// Both hazards appear between the same two steps, one on each side of the fish, so their contacts
// compete. The test does not fix which one comes first, only that one death and one tag are
// reported.
TEST_F(DetectorsTest, TwoHazardsInOneStepKillOnceAndLaterContactsAreNotReported) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}});
    int deaths = 0, heroDeaths = 0;
    std::vector<std::string> killers, tags;
    hero.detector->OnDeathCollisionEvent.Add([&](Transform* t) {
        ++deaths;
        killers.push_back(t->GetGameObject()->Name());
    });
    hero.detector->OnTriggerCollisionEvent.Add([&](const std::string& tag) { tags.push_back(tag); });
    hero.fish->OnDeathEvent.Add([&] { ++heroDeaths; });
    test::StepFrames(w, 2);
    ASSERT_TRUE(hero.detector->Body()->IsKinematic());

    Hazard("Lava", "lava", {0.1f, 0});
    Hazard("Hog", "hog", {-0.1f, 0});
    test::StepFrames(w, 3);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(heroDeaths, 1);
    EXPECT_TRUE(hero.fish->IsDead());
    EXPECT_EQ(tags.size(), 1u);  // the second contact raises no trigger event either
    // Death swaps the colliders: the life one goes off and the ash one comes on.
    EXPECT_FALSE(hero.detector->lifeCollider->Enabled());
    EXPECT_TRUE(hero.detector->ashCollider->Enabled());
    EXPECT_FALSE(hero.detector->Body()->IsKinematic());  // a dead fish falls

    // A living fish does report water, as the next test shows, so a count still at 1 means that
    // death itself silenced the detector.
    Hazard("Late", "water", {0, 0.1f});
    test::StepFrames(w, 3);
    EXPECT_EQ(tags.size(), 1u);
}

TEST_F(DetectorsTest, WaterIsReportedButDoesNotKill) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}});
    std::vector<std::string> tags;
    hero.detector->OnTriggerCollisionEvent.Add([&](const std::string& tag) { tags.push_back(tag); });
    test::StepFrames(w, 1);
    Hazard("Drop", "water", {0.1f, 0});
    test::StepFrames(w, 3);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0], "water");
    EXPECT_FALSE(hero.fish->IsDead());
    // The fish and its detector hold separate death flags, so both are checked.
    EXPECT_FALSE(hero.detector->IsDead());
}

TEST_F(DetectorsTest, KillerTagsAndKinematicDeath) {
    struct Case {
        const char* tag;
        bool kills;
    };
    const Case cases[] = {{"lava", true}, {"fugu", true}, {"crab_thief", true}, {"big_stone", true},
                          {"hog", true}, {"water", false}, {"stone", false}, {"shark", false}};
    // The tag is added to the failure message, because otherwise a failing row of the table could
    // not be told from the others.
    for (const Case& c : cases) EXPECT_EQ(DeathFishDetector::IsDeadlyTag(c.tag), c.kills) << c.tag;

    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}});
    // With this set, the body stays kinematic after a deadly contact, while the fish of the first
    // test turns dynamic and can fall.
    hero.detector->SetIsKinematicDeath(true);
    test::StepFrames(w, 1);
    Hazard("Stone", "big_stone", {0.1f, 0});
    test::StepFrames(w, 3);
    EXPECT_TRUE(hero.fish->IsDead());
    EXPECT_TRUE(hero.detector->Body()->IsKinematic());
}

TEST_F(DetectorsTest, ProcessorDeathRaisesNoEventAndSetUpBeforeTheFirstFrameIsSafe) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}, {2, 0}});
    int deaths = 0;
    hero.detector->OnDeathCollisionEvent.Add([&](Transform*) { ++deaths; });
    // Before any frame: the detector already holds its body.
    ASSERT_NE(hero.detector->Body(), nullptr);
    // The body gets a speed first, so that the zero read after Setup shows a real reset and not a
    // body that was at rest anyway.
    hero.detector->Body()->SetVelocity({3, 0});
    hero.fish->Setup();
    EXPECT_TRUE(hero.detector->Body()->IsKinematic());
    EXPECT_EQ(hero.detector->Body()->Velocity(), (Vec2{0, 0}));
    // A death ordered through the fish marks the detector dead too, but no collision caused it, so
    // OnDeathCollisionEvent stays silent.
    hero.fish->DoDeath();
    EXPECT_TRUE(hero.detector->IsDead());
    EXPECT_EQ(deaths, 0);
}

TEST_F(DetectorsTest, CollisionTriggerIgnoresObjectsOfItsOwnName) {
    GameObject* trig = Obj("Zone", {0, 0});
    Box(trig, {1, 1}, true);
    auto* ct = trig->AddComponent<CollisionTrigger>();
    int raised = 0;
    ct->OnTriggerEvent.Add([&] { ++raised; });
    Hazard("Zone", "Untagged", {0.2f, 0});
    test::StepFrames(w, 3);
    EXPECT_EQ(raised, 0);
    // Tag and distance match the first hazard and only the name differs, so the name must be what
    // lets this contact through.
    Hazard("Other", "Untagged", {-0.2f, 0});
    test::StepFrames(w, 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(DetectorsTest, MeatThatTouchedLavaNeverReachesItsGoal) {
    GameObject* goal = Obj("Goal", {0, 0});
    Box(goal, {1, 1}, true);
    auto* md = goal->AddComponent<MeatDetector>();
    int meat = 0;
    md->OnMeatEnterEvent.Add([&] { ++meat; });
    Hazard("Meat1", "meat", {0.2f, 0});
    test::StepFrames(w, 3);
    EXPECT_EQ(meat, 1);
    // The order matters: Meat1 was counted before the lava came, and Meat2 arrives after it. The
    // count therefore stays at 1, and the lava flag does not wear off with time.
    Hazard("Lava", "lava", {-0.2f, 0});
    test::StepFrames(w, 3);
    Hazard("Meat2", "meat", {0, 0.2f});
    test::StepFrames(w, 3);
    EXPECT_EQ(meat, 1);
    EXPECT_TRUE(md->InLava());
}

TEST_F(DetectorsTest, WallShattersOnceFromTheFirstBigStone) {
    GameObject* wall = Obj("Wall", {0, 0});
    Body(wall, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
    Box(wall, {0.5f, 2}, true);
    GameObject* part = Obj("Part", {1, 0}, wall->GetTransform());
    Body(part, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
    auto* ds = wall->AddComponent<DestructableStone>();
    // No frame has been stepped since AddComponent, so the bodies are made kinematic while the
    // component is being added. The part must already be a child of the wall by then.
    EXPECT_TRUE(wall->GetComponent<Rigidbody2D>()->IsKinematic());
    EXPECT_TRUE(part->GetComponent<Rigidbody2D>()->IsKinematic());

    LogCapture log;
    // The sound is counted by its log line, which needs the Debug level. The level goes back to
    // Info right after the two calls, so that later tests do not inherit it.
    Log::SetMinLevel(LogLevel::Debug);
    ds->DoDestruct({-1, 0});
    ds->DoDestruct({-1, 0});
    Log::SetMinLevel(LogLevel::Info);
    EXPECT_EQ(log.Count("sound stone_crash"), 1);
    EXPECT_TRUE(ds->IsDestructed());
    EXPECT_FALSE(wall->GetComponent<Collider2D>()->Enabled());
    Rigidbody2D* rb = part->GetComponent<Rigidbody2D>();
    EXPECT_FALSE(rb->IsKinematic());
    EXPECT_GT(rb->Velocity().x, 50.0f);  // pushed away from (-1, 0)
    // The parts vanish 2 s after the crash, so 2.1 s is just enough.
    test::StepSeconds(w, 2.1);
    EXPECT_FALSE(part->ActiveSelf());
    EXPECT_FALSE(wall->ActiveSelf());
}

TEST_F(DetectorsTest, MaskSticksToTheHeroOnce) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}});
    auto* md = hero.go->AddComponent<MaskDetector>();
    GameObject* place = Obj("MaskPlace", {0.1f, 0.4f}, hero.go->GetTransform());
    md->maskPosition = place->GetTransform();
    test::StepFrames(w, 1);
    GameObject* mask = Hazard("Mask", "mask", {0.2f, 0});
    test::StepFrames(w, 3);
    EXPECT_TRUE(md->CatchedMask());
    // The parent is the hero itself and not the place marker, which only supplies the position.
    EXPECT_EQ(mask->GetTransform()->Parent(), hero.go->GetTransform());
    EXPECT_TRUE(mask->GetComponent<Rigidbody2D>()->IsKinematic());
    EXPECT_FALSE(mask->GetComponent<Collider2D>()->Enabled());
    // The mask was created at y = 0, so 0.4 can only come from maskPosition.
    EXPECT_NEAR(mask->GetTransform()->Position().y, 0.4f, 1e-4f);
}

TEST_F(DetectorsTest, PostStoryEndsOnlyWithItsOwnClipAndWithoutASkeletonAtOnce) {
    GameObject* proj = Obj("Story", {});
    auto* skel = Obj("StorySkeleton", {}, proj->GetTransform())->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonData(Skeleton({{"other", 0.2f}, {"story", 0.5f}}));
    auto* story = proj->AddComponent<PostStoryProjector>();
    story->animationName = "story";
    test::StepFrames(w, 1);
    EXPECT_FALSE(skel->GetGameObject()->ActiveSelf());
    int done = 0;
    story->OnCompleteStoryEvent.Add([&] { ++done; });
    story->ShowStory();
    EXPECT_TRUE(skel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(skel->SortingOrder(), 100);
    // This clip lasts 0.2 s and ends within the 0.3 s step, but its name is not animationName, so
    // the story is not done. The 0.5 s story clip then ends within 0.6 s and counts once.
    skel->SetAnimation("other", false);  // another clip plays first
    test::StepSeconds(w, 0.3);
    EXPECT_EQ(done, 0);
    skel->SetAnimation("story", false);
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(skel->SortingOrder(), 0);

    // There is no skeleton to wait for, so ShowStory raises the completion itself, before any
    // frame is stepped, and logs a warning.
    auto* bare = Obj("BareStory", {})->AddComponent<PostStoryProjector>();
    int bareDone = 0;
    bare->OnCompleteStoryEvent.Add([&] { ++bareDone; });
    LogCapture log;
    bare->ShowStory();
    EXPECT_EQ(bareDone, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "POST STORY"));
}

}  // namespace
}  // namespace tp
