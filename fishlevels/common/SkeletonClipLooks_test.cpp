/*
 * Checks the looks by starting clips on a small fish built in code and reading back colours,
 * active flags, scales and labels. The fixture's four looks overlap on purpose, so that order,
 * wildcards and skin all matter. Each test first steps a frame so that the components are started,
 * then drives clips, positions or colours and steps again where the effect comes from LateUpdate
 * or from clip time.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/SkeletonClipLooks.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

/// A character look: a body sprite with an eye, a dead eye and a sign below it, on a mover.
struct LookFixture {
    World w;
    GameObject* mover = Obj("Fish", {0, 0});
    GameObject* body = Obj("Body", {0, 0}, mover->GetTransform());
    GameObject* eye = Obj("Eye", {0.3f, 0}, body->GetTransform());
    GameObject* dead = Obj("DeadEye", {0.3f, 0}, body->GetTransform());
    GameObject* sign = Obj("Sign", {0, 1}, body->GetTransform());
    SkeletonAnimation* skeleton = nullptr;
    SkeletonClipLooks* looks = nullptr;
    SpriteRenderer* bodySprite = nullptr;
    SpriteRenderer* eyeSprite = nullptr;

    LookFixture() {
        bodySprite = body->AddComponent<SpriteRenderer>();
        eyeSprite = eye->AddComponent<SpriteRenderer>();
        dead->SetActive(false);
        sign->SetActive(false);
        skeleton = body->AddComponent<SkeletonAnimation>();
        // The lengths matter to the flash test, which waits out the 0.3 s of "fish_ask".
        auto data = Skeleton({{"fish_swim", 0.5f}, {"fish_death_lava", 0.5f}, {"fish_death_crush", 0.5f}, {"fish_ask", 0.3f}});
        skeleton->SetSkeletonData(data);
        looks = body->AddComponent<SkeletonClipLooks>();
        SkeletonClipLooks::Look alive;
        // Matches all four clips, so it has to stand first in the list; placed after the death
        // look it would tint a dead fish as alive.
        alive.clip = "fish_*";
        alive.setColor = true;
        alive.color = Color(1, 0.8f, 0.2f, 1);
        alive.show = {eye};
        alive.hide = {dead};
        SkeletonClipLooks::Look deadLook;
        deadLook.clip = "fish_death_*";
        deadLook.setColor = true;
        deadLook.color = Color(0.5f, 0.5f, 0.5f, 1);
        deadLook.show = {dead};
        deadLook.hide = {eye};
        deadLook.setScale = true;
        deadLook.scale = {1, -1};
        SkeletonClipLooks::Look ask;
        ask.clip = "fish_ask";
        ask.flash = {sign};
        SkeletonClipLooks::Look stop;
        // The star stands in the middle here, so both the beginning and the end of the name are
        // tested.
        stop.clip = "fish_*_lava";
        stop.skin = "mind_stop";
        stop.setLabel = true;
        stop.label = "STOP";
        looks->looks = {alive, deadLook, ask, stop};
        looks->faceMotion = true;
    }
};

TEST(SkeletonClipLooks, StartingAClipAppliesEveryLookThatNamesItInOrder) {
    LookFixture f;
    test::StepFrames(f.w, 1);
    f.skeleton->SetAnimation("fish_swim", true);
    EXPECT_TRUE(f.eye->ActiveSelf());
    EXPECT_FALSE(f.dead->ActiveSelf());
    EXPECT_FLOAT_EQ(f.bodySprite->GetColor().g, 0.8f);
    // Two looks match: the first sets green to 0.8 and shows the eye, then the death look sets 0.5
    // and hides it again.
    f.skeleton->SetAnimation("fish_death_crush", false);
    EXPECT_FALSE(f.eye->ActiveSelf()) << "the later, narrower look wins";
    EXPECT_TRUE(f.dead->ActiveSelf());
    EXPECT_FLOAT_EQ(f.bodySprite->GetColor().g, 0.5f);
    EXPECT_EQ(f.body->GetTransform()->LocalScale(), (Vec2{1, -1})) << "belly up";
    EXPECT_EQ(f.bodySprite->Label(), "") << "the stop look needs its skin";
    // The skin has to be set before the clip, because it is read only when a clip starts; changing
    // it alone applies nothing.
    f.skeleton->SetSkin("mind_stop");
    f.skeleton->SetAnimation("fish_death_lava", false);
    EXPECT_EQ(f.bodySprite->Label(), "STOP");
}

TEST(SkeletonClipLooks, FlashesLastAsLongAsTheirClipAndTheLookTurnsWithItsMotion) {
    LookFixture f;
    test::StepFrames(f.w, 1);
    f.skeleton->SetAnimation("fish_ask", false);
    EXPECT_TRUE(f.sign->ActiveSelf());
    // 0.4 s runs past the 0.3 s clip, so the flash ends by completion.
    test::StepSeconds(f.w, 0.4);
    EXPECT_FALSE(f.sign->ActiveSelf()) << "hidden when the clip completed";
    f.skeleton->SetAnimation("fish_ask", false);
    // Starts with no frame in between, so the sign can only be hidden by the change of clip, not
    // by time.
    f.skeleton->SetAnimation("fish_swim", true);
    EXPECT_FALSE(f.sign->ActiveSelf()) << "hidden when another clip replaced it";
    // Swimming left turns the look to the left, and a scale look keeps the way it faces.
    for (int i = 1; i <= 5; ++i) {
        // Each step moves 0.1 to the left, well over the 0.001 threshold, so the first one already
        // mirrors the body.
        f.mover->GetTransform()->SetPosition({-0.1f * static_cast<float>(i), 0});
        test::StepFrames(f.w, 1);
    }
    EXPECT_LT(f.body->GetTransform()->LocalScale().x, 0.0f);
    f.skeleton->SetAnimation("fish_death_crush", false);
    // The death look asks for {1, -1}; the x sign comes from the current facing, the y sign from
    // the look.
    EXPECT_EQ(f.body->GetTransform()->LocalScale(), (Vec2{-1, -1}));
    // A mover that faces left itself (negative x scale) and swims right shows the look unturned.
    f.mover->GetTransform()->SetLocalScale({-1, 1});
    // The mover goes from -0.5 to 0.1 and on to 0.5. Both x scales are negative, which already
    // counts as facing right, so no flip follows.
    for (int i = 1; i <= 5; ++i) {
        f.mover->GetTransform()->SetPosition({0.1f * static_cast<float>(i), 0});
        test::StepFrames(f.w, 1);
    }
    EXPECT_LT(f.body->GetTransform()->LocalScale().x, 0.0f) << "mover mirrored and look mirrored: facing right";
}

TEST(SkeletonClipLooks, ChildrenFadeWithTheBodyAndABoneMovesThePose) {
    LookFixture f;
    f.looks->faceMotion = false;
    f.looks->bone = "root";
    test::StepFrames(f.w, 1);
    // The remembered alpha is 1, so 0.4 counts as a change and the next frame copies it to the
    // eye.
    f.bodySprite->SetColor(Color(1, 1, 1, 0.4f));
    test::StepFrames(f.w, 1);
    EXPECT_FLOAT_EQ(f.eyeSprite->GetColor().a, 0.4f);
    f.skeleton->FindBone("root")->SetLocalPosition({0, 0.5f});
    test::StepFrames(f.w, 1);
    // No `pose` is set, so the body itself moves: base y 0 plus the bone's 0.5.
    EXPECT_NEAR(f.body->GetTransform()->LocalPosition().y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace tp
