/*
 * Tests of the fish characters, one or two at a time, with simulated time stepped between action
 * and check. Many tests call the fish's methods directly, while the fugu and the smart piranha
 * react by themselves to speed, lava and water as frames pass. The waits are set slightly longer
 * than the clips, tweens and delays they cover, so a changed duration in the code needs a changed
 * wait here.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishPiraniaSmart.h"
#include "fishlevels/common/FuguFish.h"
#include "platform/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

class FishActorsTest : public ::testing::Test {
protected:
    void SetUp() override { Physics2D::SetGravity({0.0f, 0.0f}); }
    World w;
};

TEST_F(FishActorsTest, OnlyTheLastOnceClipReportsItsEnd) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}});
    int ended = 0;
    hero.fish->OnCompleteAnimationEvent.Add([&] { ++ended; });
    hero.fish->SetAnimation("fish_death_crush", false);
    // Too short for this clip to end, so its completion must not be counted later, when the
    // looping clip has taken its place.
    test::StepSeconds(w, 0.2);
    hero.fish->SetAnimation("fish_funk", true);  // replaced before its end
    test::StepSeconds(w, 1.6);                    // several loops of the looping clip
    EXPECT_EQ(ended, 0);
    hero.fish->SetAnimation("fish_death_lava", false);
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(ended, 1);
    // A finished clip stays current, as the last check shows, but its end is not reported again.
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava");
}

TEST_F(FishActorsTest, TurnFishFacesTheTarget) {
    auto shark = MakeActor<FishShark>("Shark", "shark", {{0, 0}});
    Transform* t = shark.go->GetTransform();
    shark.fish->TurnFish(Vec2{3, 0});  // ahead
    EXPECT_GT(t->LocalScale().x, 0.0f);
    shark.fish->TurnFish(Vec2{-3, 0});  // behind: turn about
    EXPECT_LT(t->LocalScale().x, 0.0f);
    // The same target a second time must not flip the fish back: the turn depends on where the
    // fish faces now, not on the sign of x alone.
    shark.fish->TurnFish(Vec2{-3, 0});  // now ahead
    EXPECT_LT(t->LocalScale().x, 0.0f);
    // Without a target the fish simply turns about, here from left back to right.
    shark.fish->TurnFish();
    EXPECT_GT(t->LocalScale().x, 0.0f);
}

TEST_F(FishActorsTest, DeathOfADeadHogOrPiraniaChangesNothing) {
    auto hog = MakeActor<FishHog>("Hog", "hog", {{0, 0}, {5, 0}});
    hog.fish->SetStartPosition();
    hog.fish->MoveToFreePoint();
    // Sets only the flag and runs no death. If DoDeath then got past its guard, the detector would
    // be marked dead, as it is for the live piranha below.
    hog.fish->SetIsDead(true);
    hog.fish->DoDeath();
    EXPECT_TRUE(hog.nav->IsActive());
    EXPECT_FALSE(hog.detector->IsDead());

    auto pir = MakeActor<FishPirania>("Pirania", "pirania", {{0, 3}, {5, 3}});
    pir.fish->SetStartPosition();
    EXPECT_TRUE(pir.fish->CanMoveToNext());
    pir.fish->SetInFight(true);
    EXPECT_FALSE(pir.fish->CanMoveToNext());  // a fighting piranha waits even on a free path
    pir.fish->SetInFight(false);
    // A live piranha passes the guard, and the death reaches its detector.
    pir.fish->DoDeath();
    EXPECT_TRUE(pir.detector->IsDead());
}

TEST_F(FishActorsTest, FadeOutStartsOnceAndEndsWithTheBodyStopped) {
    auto pir = MakeActor<FishPirania>("Pirania", "pirania", {{0, 0}});
    pir.fish->DoDeath();
    // Needed as a separate call, since the piranha's DoDeath does not start the fade.
    pir.fish->DoFadeIn();
    // The first 1 s is the wait and the other 0.5 s is fading, which leaves alpha near 1 - 0.5 =
    // 0.5.
    test::StepSeconds(w, 1.5);
    float alpha = pir.skeleton->Alpha();
    EXPECT_NEAR(alpha, 0.5f, 0.05f);
    pir.fish->DoFadeIn();  // does not restart
    // A restarted fade would wait 1 s before touching alpha, so a drop in the very next frame
    // proves that the first one is still running.
    test::StepFrames(w, 1);
    EXPECT_LT(pir.skeleton->Alpha(), alpha);
    // In all about 2.2 s have passed, more than the 2 s of wait and fade, so the body and both
    // colliders have been switched off as well.
    test::StepSeconds(w, 0.7);
    EXPECT_FLOAT_EQ(pir.skeleton->Alpha(), 0.0f);
    EXPECT_FALSE(pir.detector->lifeCollider->Enabled());
    EXPECT_FALSE(pir.detector->ashCollider->Enabled());
    EXPECT_TRUE(pir.detector->Body()->IsKinematic());
}

TEST_F(FishActorsTest, CrabKilledByABigStoneFadesTheStoneToo) {
    auto crab = MakeActor<CrabThief>("Crab", "crab_thief", {{0, 0}});
    // The stone lies far from the crab, so no physical contact interferes and the death comes only
    // from the direct call below.
    GameObject* stone = Obj("BigStone", {5, 5}, nullptr, "big_stone");
    stone->AddComponent<SpriteRenderer>()->SetSize({1, 1});
    stone->AddComponent<BigStone>();
    int deaths = 0;
    crab.fish->OnDeathEvent.Add([&] { ++deaths; });
    crab.fish->OnDeathCollision(stone->GetTransform());
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(crab.fish->IsDead());
    // The stone waits 0.5 s and fades for 0.5 s, so it is hidden after 1 s.
    test::StepSeconds(w, 1.1);
    EXPECT_FALSE(stone->ActiveSelf());
}

TEST_F(FishActorsTest, HogMeltsInLava) {
    auto hog = MakeActor<FishHog>("Hog", "hog", {{0, 0}});
    auto* sprite = Obj("HogSprite", {0, 0}, hog.go->GetTransform())->AddComponent<SpriteRenderer>();
    auto* coll = hog.go->GetComponent<Collider2D>();
    // Without this check, a collider that was solid from the start would let the later one pass
    // for nothing.
    ASSERT_TRUE(coll->IsTrigger());
    hog.fish->DoLavaDeath();
    EXPECT_FALSE(coll->IsTrigger());
    test::StepSeconds(w, 1.1);
    Color c = sprite->GetColor();
    EXPECT_NEAR(c.r, 0.0f, 1e-3f);
    // The hog turns black but stays mostly opaque: melting does not hide it.
    EXPECT_NEAR(c.a, 0.8f, 1e-3f);
    EXPECT_NEAR(hog.go->GetTransform()->LocalScale().x, 0.5f, 1e-3f);
    EXPECT_NEAR(hog.go->GetTransform()->LocalScale().y, 0.3f, 1e-3f);
}

TEST_F(FishActorsTest, FuguPuffsUpWhenPushed) {
    GameObject* go = Obj("Fugu", {3, 3}, nullptr, "fugu");
    // The start lies apart from the fugu's own (3, 3), so the position check after the first frame
    // proves that the fugu was moved there.
    GameObject* start = Obj("FuguStart", {1, 1});
    auto* rb = Body(go, RigidbodyType2D::Dynamic);
    Circle(go, 0.3f);
    auto* skel = Obj("FuguSkeleton", {}, go->GetTransform())->AddComponent<SkeletonAnimation>();
    skel->SetSkeletonData(Skeleton({{"idle_1", 0.5f}, {"idle_2", 0.5f}}));
    auto* fugu = go->AddComponent<FuguFish>();
    fugu->startPosition = start->GetTransform();
    test::StepFrames(w, 1);
    EXPECT_EQ(go->GetTransform()->Position(), (Vec2{1, 1}));
    EXPECT_EQ(skel->CurrentClipName(), "idle_1");
    // The speed is set by hand in place of a push, and one frame is enough for the fugu to notice
    // it.
    rb->SetVelocity({2, 0});
    test::StepFrames(w, 1);
    EXPECT_TRUE(fugu->IsSwitched());
    EXPECT_EQ(skel->CurrentClipName(), "idle_2");
    fugu->DisarmFish();
    EXPECT_TRUE(rb->IsKinematic());
    EXPECT_FALSE(go->GetComponent<Collider2D>()->Enabled());
}

TEST_F(FishActorsTest, SmartPiraniaFleesLavaReturnsHomeAndIsStunnedByWater) {
    auto skeleton = Skeleton({{"piranha_swimming", 0.5f}, {"piranha_idle", 0.5f}, {"piranha_stunned", 0.5f}});
    auto pir = MakeActor<FishPiraniaSmart>("Pirania", "pirania", {{0, 0}}, skeleton);
    GameObject* home = Obj("Home", {0, 0});
    GameObject* shelter = Obj("Shelter", {4, 0});
    GameObject* senses = Obj("Senses", {0, 3});
    GameObject* top = Obj("Top", {0, 3}, senses->GetTransform());
    Box(top, {2, 1}, true);
    GameObject* homeZone = Obj("HomeZone", {0, 0}, senses->GetTransform());
    Box(homeZone, {2, 1}, true);
    auto* lavaSense = senses->AddComponent<AvoidLavaDetector>();
    lavaSense->collTop = top->GetComponent<Collider2D>();
    lavaSense->collHome = homeZone->GetComponent<Collider2D>();
    auto* stars = Obj("Stars", {}, pir.go->GetTransform())->AddComponent<SkeletonAnimation>();
    stars->SetSkeletonData(Skeleton({{"stunned_stars", 0.5f}, {"stunned_stars_hide", 0.5f}}));
    pir.fish->skeletonStars = stars;
    pir.fish->shelterPosition = shelter->GetTransform();
    pir.fish->homePosition = home->GetTransform();
    pir.fish->lavaDetector = lavaSense;
    // Called only once the stars, positions and lava sense are assigned. It also hides the stars
    // until a stun needs them.
    pir.fish->Setup();
    EXPECT_FALSE(stars->GetGameObject()->ActiveSelf());
    test::StepFrames(w, 2);

    LogCapture log;
    GameObject* lava = Obj("LavaDrop", {0, 3}, nullptr, "lava");
    // The lava is a collider without a body, so it stays in the upper zone until it is destroyed.
    Circle(lava, 0.2f);
    test::StepFrames(w, 1);
    EXPECT_TRUE(pir.fish->InMoving());
    EXPECT_TRUE(log.Contains("PIRANIA SMART: Avoid Lava!"));
    test::StepSeconds(w, 0.6);
    EXPECT_TRUE(pir.fish->InShelter());
    EXPECT_NEAR(pir.go->GetTransform()->Position().x, 4.0f, 1e-3f);

    // With the lava gone nothing holds the piranha in its shelter, and it swims back from x = 4 to
    // x = 0.
    w.DestroyImmediate(lava);
    test::StepSeconds(w, 0.7);
    EXPECT_TRUE(log.Contains("PIRANIA SMART: Return At Home!"));
    EXPECT_FALSE(pir.fish->InShelter());
    EXPECT_NEAR(pir.go->GetTransform()->Position().x, 0.0f, 1e-3f);

    GameObject* water = Obj("WaterDrop", {0, 0}, nullptr, "water");
    Body(water, RigidbodyType2D::Dynamic);
    Circle(water, 0.2f);
    test::StepFrames(w, 2);
    EXPECT_TRUE(pir.fish->IsStunned());
    EXPECT_TRUE(stars->GetGameObject()->ActiveSelf());
    EXPECT_EQ(stars->CurrentClipName(), "stunned_stars");
    // Placed exactly where the first drop caused the flight, so only the stun can explain that the
    // piranha now stays.
    GameObject* lava2 = Obj("LavaDrop2", {0, 3}, nullptr, "lava");
    Circle(lava2, 0.2f);
    test::StepSeconds(w, 1.0);
    EXPECT_FALSE(pir.fish->InMoving());  // stunned for the rest of the attempt
}

}  // namespace
}  // namespace tp
