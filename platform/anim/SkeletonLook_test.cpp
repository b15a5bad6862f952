// The placeholder look of skeleton clips: a matched clip tints the body and swaps child parts,
// any other clip brings the defaults back, and parts fade along with the body.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonLook.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Each test gets a fresh scene with one fish: Eye is active at first, DeadEye and Sweat are not,
// and the three looks match on death, horror and swim.
class SkeletonLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.Write("resources/skeletons/fish.json", R"({"bones": [{"name": "root"}], "clips": [
            {"name": "fish_swim", "duration": 0.5}, {"name": "fish_idle", "duration": 0.5}, {"name": "fish_death_lava", "duration": 0.5},
            {"name": "fish_death_lava_idle", "duration": 0.5}, {"name": "fish_idle_horror", "duration": 0.5}]})");
        data.Write("scenes/look.json", R"({"objects": [
            {"name": "Fish", "components": [
                {"type": "SkeletonAnimation", "skeletonData": "skeletons/fish"},
                {"type": "SpriteRenderer", "shape": "Circle", "size": [1, 1], "color": "#FFD23F"},
                {"type": "SkeletonLook", "looks": [
                    {"match": "death", "color": "#808080", "show": [{"ref": "dead"}], "hide": [{"ref": "eye"}]},
                    {"match": "horror", "show": [{"ref": "sweat"}]},
                    {"match": "swim", "show": [{"ref": "sweat"}], "whilePlaying": true}]}],
             "children": [
                {"id": "eye", "name": "Eye", "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [0.2, 0.2]}]},
                {"id": "dead", "name": "DeadEye", "active": false, "components": [{"type": "SpriteRenderer", "size": [0.2, 0.2], "color": [0, 0, 0, 0.5]}]},
                {"id": "sweat", "name": "Sweat", "active": false, "components": []}]}]})");
        // The files must be written and the data directory set before the scene loads, since the
        // scene names the skeleton by its resource path. A failed load is fatal here, so the lines
        // below do not run without a scene.
        Resources::SetDataDir(data.Path());
        ASSERT_TRUE(w.LoadSceneNow("look"));
        fish = w.Find("Fish");
        skeleton = fish->GetComponent<SkeletonAnimation>();
        body = fish->GetComponent<SpriteRenderer>();
    }
    /// A part of the fish (inactive ones included).
    GameObject* Part(const char* name) { return fish->GetTransform()->Find(name)->GetGameObject(); }
    // Reads the object's own active flag, the one SkeletonLook records and sets.
    bool Shown(const char* name) { return Part(name)->ActiveSelf(); }

    test::TempDir data;
    World w;
    GameObject* fish = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    SpriteRenderer* body = nullptr;
};

TEST_F(SkeletonLookTest, EachClipShowsItsLookAndOthersTheDefaults) {
    // The scene's #FFD23F and #808080 as fractions: 0xD2 is 210, so green is 210 / 255, about
    // 0.824, and grey is 128 / 255, about 0.502.
    const Color yellow(1.0f, 0xD2 / 255.0f, 0x3F / 255.0f);
    const Color grey(0x80 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f);
    struct Case {
        const char* clip;
        Color color;
        bool eye, dead, sweat;
    };
    // Order matters, since the cases run on the same fish: horror after death checks that the grey
    // and the dead eye are undone, and death at the end checks that a look can return after the
    // defaults.
    const Case cases[] = {
        {"fish_death_lava", grey, false, true, false},
        {"fish_death_lava_idle", grey, false, true, false},
        {"fish_idle_horror", yellow, true, false, true},  // a look without a colour keeps the body's
        {"fish_idle", yellow, true, false, false},         // no look: back to the defaults
        {"fish_death_lava", grey, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        ASSERT_TRUE(skeleton->SetAnimation(c.clip, true));
        EXPECT_NEAR(body->GetColor().r, c.color.r, 1e-3f);
        EXPECT_NEAR(body->GetColor().g, c.color.g, 1e-3f);
        EXPECT_EQ(Shown("Eye"), c.eye);
        EXPECT_EQ(Shown("DeadEye"), c.dead);
        EXPECT_EQ(Shown("Sweat"), c.sweat);
    }
}

// Eye starts at alpha 1 and DeadEye at 0.5, so a body at 0.5 gives 0.5 and 0.25. Eye is hidden by
// the death look and still fades, as LateUpdate does not look at the active state.
TEST_F(SkeletonLookTest, PartsFadeWithTheBodyFromTheirOwnAlpha) {
    skeleton->SetAnimation("fish_death_lava", false);
    skeleton->SetAlpha(0.5f);
    // One frame is needed for LateUpdate to pass the alpha on to the parts.
    test::StepFrames(w, 1);
    EXPECT_FLOAT_EQ(body->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(Part("Eye")->GetComponent<SpriteRenderer>()->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(Part("DeadEye")->GetComponent<SpriteRenderer>()->GetColor().a, 0.25f);
    // A new look keeps the fade.
    skeleton->SetAnimation("fish_idle", true);
    // No frame is stepped before this: the alpha must survive the colour change made on clip start
    // itself.
    EXPECT_FLOAT_EQ(body->GetColor().a, 0.5f);
}

TEST_F(SkeletonLookTest, ALookThatLastsWhileItsClipPlaysEndsWithAOnceClipButNotWithALoop) {
    skeleton->SetAnimation("fish_swim", true);
    test::StepSeconds(w, 1.2);  // two loops
    EXPECT_TRUE(Shown("Sweat"));
    skeleton->SetAnimation("fish_swim", false);
    // The clip lasts 0.5 s: after 0.3 s it is still playing, after 0.6 s it has completed.
    test::StepSeconds(w, 0.3);
    EXPECT_TRUE(Shown("Sweat"));
    test::StepSeconds(w, 0.3);
    EXPECT_FALSE(Shown("Sweat"));  // played once and done
    // The look ended, not the clip: the skeleton still reports it as current.
    EXPECT_EQ(skeleton->CurrentClipName(), "fish_swim");
}

}  // namespace
}  // namespace tp
