// The rings of the picture rings and their camera: the sizes of the rings built, the refused ring
// counts, the random start turn (during which a ring cannot be touched), the press, drag, tap and
// solved rules, and the capture of the running scene into the rings' picture.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/circles/CirclesTestKit.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace tp {
namespace {

using namespace ringstest;

float Width(RectTransform* r) { return r->GetRect().width; }

TEST_F(RingsFixture, FourRingsShrinkEvenlyFromNineTenthsOfTheCanvasToThreeTenths) {
    circles = cam->Setup(level, 0.0f, 4);
    ASSERT_EQ(circles->size(), 4u);
    const float discs[] = {900, 690, 480, 270};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Circle* c = Ring(i);
        EXPECT_NEAR(Width(c->Mask.Get()), discs[i], 0.01f) << "the picture's disc";
        EXPECT_NEAR(Width(c->Border.Get()), discs[i] + 16.0f, 0.01f) << "the border";
        EXPECT_NEAR(Width(dynamic_cast<RectTransform*>(c->Light->GetTransform())), discs[i], 0.01f);
        EXPECT_FLOAT_EQ(c->BorderImage()->Alpha(), 0.0f);
        EXPECT_FALSE(c->GetGameObject()->ActiveSelf()) << "hidden until the picture is ready";
        EXPECT_FALSE(c->IsComplete());
        // Each ring's picture covers the whole screen, so that upright rings show it unbroken.
        auto* picture = dynamic_cast<RectTransform*>(c->Image->GetTransform());
        EXPECT_NEAR(picture->GetRect().width, 1000.0f, 0.01f);
        EXPECT_NEAR(picture->GetRect().height, 1800.0f, 0.01f);
    }
    // Built again from empty.
    circles = cam->Setup(level, 0.0f, 3);
    EXPECT_EQ(circles->size(), 3u);
}

TEST_F(RingsFixture, ACountOfZeroTakesTheLevelsAndACountBelowTwoIsRefused) {
    level.numberOfCircles = 5;
    EXPECT_EQ(cam->Setup(level, 0.0f, 0)->size(), 5u);
    for (uint8_t n : {uint8_t{1}}) {
        LogCapture log;
        EXPECT_EQ(cam->Setup(level, 0.0f, n)->size(), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "CIRCLES CAMERA: 1 ring(s) refused"));
    }
    level.numberOfCircles = 0;
    LogCapture log;
    EXPECT_EQ(cam->Setup(level, 0.0f, 0)->size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CIRCLES CAMERA: 0 ring(s) refused"));
}

TEST_F(RingsFixture, TheCentreRingStartsSolvedWhenTheLevelSaysSo) {
    level.innerCircleComplete = true;
    circles = cam->Setup(level, 0.0f, 4);
    EXPECT_TRUE(circles->back()->IsComplete());
    for (size_t i = 0; i + 1 < circles->size(); ++i) EXPECT_FALSE(Ring(i)->IsComplete());
    EXPECT_EQ(circles->GetNotCompletedCircle(), Ring(0)) << "outer rings first";
}

TEST_F(RingsFixture, ThePictureComesWithRandomTurnsOfThirtyToThreeHundredThirtyDegreesAndLockedRings) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Show(4, false);
        EXPECT_TRUE(world.Find("Picture")->ActiveSelf()) << "the whole picture behind the rings";
        EXPECT_FALSE(cam->GetGameObject()->ActiveSelf()) << "the camera is done";
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(Ring(i)->GetGameObject()->ActiveSelf());
            EXPECT_TRUE(Ring(i)->IsLocked()) << "locked while it turns";
            EXPECT_EQ(Ring(i)->Image->Texture(), cam->m_bg->Texture());
        }
        EXPECT_FALSE(Ring(3)->IsLocked()) << "the centre ring does not turn";
        // Touching a ring during its start turn does nothing: early in the turn it is still near
        // upright and would be solved by any press.
        Touch(TouchPhase::Began, At(400, 0));
        EXPECT_FALSE(Ring(0)->IsPressed());
        Step(0.3);
        Touch(TouchPhase::Ended, At(400, 0));
        EXPECT_FALSE(Ring(0)->IsComplete());
        Step(1.0);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(Ring(i)->IsLocked());
            float a = Mathf::NormalizeAngle(Ring(i)->Angle());
            EXPECT_GE(a, 29.99f);
            EXPECT_LE(a, 330.01f);
        }
        EXPECT_FLOAT_EQ(Ring(3)->Angle(), 0.0f);
        Step(2.0);
        EXPECT_NEAR(Ring(0)->BorderImage()->Alpha(), 1.0f, 1e-4f) << "borders fade in over 3 s";
        cam->GetGameObject()->SetActive(true);
    }
}

TEST_F(RingsFixture, ATapTurnsARingUpToEighteenDegreesTowardsUpright) {
    Show();
    struct Case {
        size_t ring;
        float angle;
        float after;
        bool solved;
    } cases[] = {{0, 100, 82, false}, {0, -100, -82, false}, {0, 190, -152, false},
                 // 25 lands at 7 degrees, within tolerance: solved and snapped upright.
                 {0, 25, 0, true}, {1, 5, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        Circle* ring = Ring(c.ring);
        float radius = c.ring == 0 ? 400.0f : 290.0f;
        ring->GetTransform()->SetRotation(c.angle);
        Touch(TouchPhase::Began, At(radius, 45));
        Touch(TouchPhase::Ended, At(radius, 45));
        if (std::fabs(c.angle) >= 10.0f) {
            EXPECT_TRUE(ring->IsLocked()) << "the 0.3 s turn";
            Touch(TouchPhase::Began, At(radius, 45));
            EXPECT_FALSE(ring->IsPressed()) << "presses during the turn are ignored";
            Touch(TouchPhase::Ended, At(radius, 45));
        }
        Step(0.35);
        EXPECT_FALSE(ring->IsLocked());
        EXPECT_NEAR(Upright(ring), c.after, 0.05f);
        EXPECT_EQ(ring->IsComplete(), c.solved);
    }
}

TEST_F(RingsFixture, ADragTurnsTheRingWithTheFingerAndSolvesItWithinTenDegrees) {
    Show();
    Circle* ring = Ring(1);
    ring->GetTransform()->SetRotation(60.0f);
    Touch(TouchPhase::Began, At(290, 90));
    ASSERT_TRUE(ring->IsPressed());
    EXPECT_TRUE(ring->Light->ActiveSelf()) << "lit while held";
    // The ring keeps the angle it had to the finger: the finger 30 degrees on, the ring too.
    for (float a = 90; a <= 120; a += 5) Touch(TouchPhase::Moved, At(290, a));
    EXPECT_NEAR(Upright(ring), 90.0f, 0.1f);
    // A long press let go away from upright leaves the ring where the finger left it.
    Step(0.6);
    Touch(TouchPhase::Ended, At(290, 120));
    EXPECT_NEAR(Upright(ring), 90.0f, 0.1f);
    EXPECT_FALSE(ring->IsPressed());
    EXPECT_FALSE(ring->Light->ActiveSelf());
    EXPECT_FALSE(ring->IsComplete());

    // Down towards upright: solved the moment it is within 10 degrees, though the finger goes on.
    Touch(TouchPhase::Began, At(290, 120));
    float solvedAt = 0;
    for (float a = 120; a >= 0; a -= 3) {
        Touch(TouchPhase::Moved, At(290, a));
        if (ring->IsComplete() && solvedAt == 0) solvedAt = a;
    }
    ASSERT_TRUE(ring->IsComplete());
    EXPECT_GT(solvedAt, 30.0f + 0.0f) << "the finger was still at " << solvedAt;
    EXPECT_LT(solvedAt, 30.0f + 10.0f + 3.0f);
    EXPECT_FLOAT_EQ(ring->Angle(), 0.0f) << "snapped exactly upright";
    EXPECT_NEAR(Width(ring->Border.Get()), 690.0f + 16.0f - 10.0f, 0.01f) << "the border shrinks";
    Touch(TouchPhase::Ended, At(290, 0));
    Step(0.6);
    EXPECT_FLOAT_EQ(ring->BorderImage()->Alpha(), 0.0f) << "and fades out";

    // A solved ring takes no more presses.
    Touch(TouchPhase::Began, At(290, 0));
    EXPECT_FALSE(ring->IsPressed());
    for (float a = 0; a <= 40; a += 5) Touch(TouchPhase::Moved, At(290, a));
    Touch(TouchPhase::Ended, At(290, 40));
    EXPECT_FLOAT_EQ(ring->Angle(), 0.0f);
}

TEST_F(RingsFixture, EachRingTakesThePressesOnItsOwnBandAndCallsItsCallbackOnce) {
    Show();
    int calls = 0;
    Ring(2)->onCompleted = [&] { ++calls; };
    Ring(2)->GetTransform()->SetRotation(8.0f);
    Touch(TouchPhase::Began, At(190, 200));
    EXPECT_TRUE(Ring(2)->IsComplete()) << "8 degrees is within tolerance already: the press solves it";
    EXPECT_FALSE(Ring(1)->IsPressed());
    EXPECT_FALSE(Ring(1)->IsComplete());
    EXPECT_FALSE(Ring(3)->IsComplete());
    Touch(TouchPhase::Ended, At(190, 200));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Ring(2)->onCompleted);
    // The centre ring never turns: the first touch solves it.
    Touch(TouchPhase::Began, At(60, 0));
    Touch(TouchPhase::Ended, At(60, 0));
    EXPECT_TRUE(Ring(3)->IsComplete());
}

TEST_F(RingsFixture, TheDemonstrationTurnsUprightAndBackWithoutSolving) {
    Show();
    Circle* ring = Ring(0);
    ring->GetTransform()->SetRotation(120.0f);
    int ended = 0;
    ring->DemonstrateOfRotateCorrectly([&] { ++ended; });
    EXPECT_TRUE(ring->IsLocked());
    float nearest = 180.0f;
    for (int i = 0; i < 96; ++i) {
        Step(1.0 / 60.0);
        nearest = std::min(nearest, std::fabs(Upright(ring)));
    }
    EXPECT_LT(nearest, 0.5f) << "upright after 1.5 s";
    EXPECT_FALSE(ring->IsComplete());
    Step(1.5);
    EXPECT_NEAR(Upright(ring), 120.0f, 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ring->IsLocked());
    EXPECT_FALSE(ring->IsComplete());
    // The point the hand rides on sits just inside the ring's right edge and turns with it.
    Vec2 p = ring->GetRightCircleWorldPosition();
    Vec2 centre{500, 900};
    EXPECT_NEAR(Vec2::Distance(p, centre), (900.0f + 16.0f) / 2.0f - 30.0f, 0.05f);
    EXPECT_NEAR(Circle::SignedAngle({1, 0}, p - centre), 120.0f, 0.05f);

    int solved = 0;
    ring->RotateCorrectly([&] { ++solved; });
    Step(1.6);
    EXPECT_TRUE(ring->IsComplete());
    EXPECT_EQ(solved, 1);
}

// --- The capture ------------------------------------------------------------------------------------

TEST_F(RingsFixture, TheArmedCameraCapturesTheNextFrameItRendersIntoThePictureExactlyOnce) {
    // Two coloured squares in the camera's view: red on the left, green on the right, with the
    // camera's background between and above them.
    GameObject* left = world.CreateObject("Left");
    left->GetTransform()->SetPosition({-2.5f, 0});
    auto* l = left->AddComponent<SpriteRenderer>();
    l->SetShape(SpriteShape::Rect);
    l->SetSize({4, 4});
    l->SetColor(Color(1, 0, 0, 1));
    GameObject* right = world.CreateObject("Right");
    right->GetTransform()->SetPosition({2.5f, 0});
    auto* r = right->AddComponent<SpriteRenderer>();
    r->SetShape(SpriteShape::Rect);
    r->SetSize({4, 4});
    r->SetColor(Color(0, 1, 0, 1));
    Step(0.1);
    std::shared_ptr<RenderTexture> rt = cam->m_rt;
    ASSERT_TRUE(rt);
    ASSERT_EQ(rt, cam->m_bg->Texture()) << "one texture for the capture and the picture";
    int64_t renders = rt->RenderCount();
    int got = 0;
    cam->OnGotScreenshotEvent.Add([&] { ++got; });
    cam->StartGetScreenshot();
    EXPECT_TRUE(cam->IsArmed());
    world.Step(1.0 / 60.0);
    EXPECT_EQ(got, 1);
    EXPECT_FALSE(cam->IsArmed());
    EXPECT_EQ(rt->RenderCount(), renders + 1);
    EXPECT_EQ(cam->GetComponent<Camera>()->TargetTexture(), nullptr) << "back on the screen";
    ASSERT_EQ(rt->Width(), 1000);
    ASSERT_EQ(rt->Height(), 1800);
    Image picture = rt->ReadPixels();
    auto at = [&](int x, int y) { return picture.GetPixel(x, y); };
    EXPECT_EQ(at(100, 900), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at(999, 900), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(at(500, 10), (Color32{0x1E, 0x3A, 0x5F, 255})) << "the camera's background above them";
    EXPECT_EQ(at(499, 900), (Color32{0x1E, 0x3A, 0x5F, 255})) << "and between them";
    // The same frame as the camera draws on the screen.
    Image screen = Renderer::Get().RenderFrame();
    for (auto [x, y] : {std::pair{100, 900}, std::pair{900, 900}, std::pair{500, 10}, std::pair{499, 899}})
        EXPECT_EQ(screen.GetPixel(x, y), at(x, y)) << x << "," << y;
    // Nothing more without a new arming, however many frames follow.
    Step(0.5);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(rt->RenderCount(), renders + 1);
    cam->StartGetScreenshot();
    world.Step(1.0 / 60.0);
    EXPECT_EQ(got, 2);
}

}  // namespace
}  // namespace tp
