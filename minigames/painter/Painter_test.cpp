// The painter: the coverage measure (exactly white pixels, in floating point, refused for a shape
// without white), the spray's rate and scatter, the progress bar's points, and the shipped level's
// easels ending at 94 % coverage or after the idle time, each finished shape showing its fill.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameManager.h"
#include "minigames/painter/Easels.h"
#include "minigames/painter/PaintBoardManager.h"
#include "minigames/painter/PaintCamera.h"
#include "minigames/painter/PaintController.h"
#include "minigames/painter/UIPanelLevelPainter.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// One frame at 60 a second; the loops below count in it, so 120 steps make two seconds.
constexpr double kFrame = 1.0 / 60.0;

// A coverage camera over a 2 x 2 unit view (64 pixels a unit) with a white 1 x 1 shape in it.
class Coverage : public ::testing::Test {
protected:
    // The orthographic size is half the view's height, so 1 gives 2 units. The black background
    // keeps everything outside the shape out of the white count.
    void SetUp() override {
        GameObject* camGo = world.CreateObject("paintcam");
        auto* cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(1.0f);
        cam->SetBackgroundColor(Color::Black());
        meter = camGo->AddComponent<PaintCamera>();
        shape = Quad("shape", {0, 0}, {1, 1}, Color::White(), 0);
        world.Step(kFrame);
    }
    // The sorting order decides what hides what: the shape lies at 0, and paint needs a higher
    // order to take white pixels away.
    SpriteRenderer* Quad(const char* name, Vec2 at, Vec2 size, Color c, int order) {
        GameObject* go = world.CreateObject(name);
        go->GetTransform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSize(size);
        r->SetColor(c);
        r->SetSortingOrder(order);
        return r;
    }
    World world;
    PaintCamera* meter = nullptr;
    SpriteRenderer* shape = nullptr;
    LogCapture log;
};

TEST_F(Coverage, CountsOnlyExactlyWhitePixelsAndReportsTheThresholdOnce) {
    int reached = 0;
    meter->OnEndPixelsEvent.Add([&] { ++reached; });
    meter->StartPaint();
    world.Step(kFrame);
    ASSERT_TRUE(meter->ArePixelsReady());
    EXPECT_EQ(meter->WhitePixelsMax(), 64 * 64) << "the shape covers 64 x 64 pixels of the 128 x 128 picture";

    // Paint that is nearly white still counts as paint: only exactly white pixels are unpainted.
    Quad("almostwhite", {-0.25f, 0}, {0.5f, 1}, Color{0.98f, 0.98f, 0.98f, 1}, 1);
    world.Step(kFrame);
    meter->CalculatePixels();
    // The quad spans x from -0.5 to 0, the left half of the shape. That takes 32 of 64 columns, so
    // progress is 1 - 2048/4096 = 0.5.
    EXPECT_EQ(meter->PixelsRemain(), 32 * 64);
    EXPECT_FLOAT_EQ(meter->Progress(), 0.5f);
    EXPECT_EQ(reached, 0);

    // 15 of the 64 columns left: 1 - 15/64 = 0.766; then 3 columns: 0.953, past 0.94.
    auto* more = Quad("more", {0.0f, 0}, {0.5f - 15.0f / 64.0f, 1}, Color{0.2f, 0.5f, 1, 0.2f}, 2);
    // Half the width as centre keeps the left edge at x = 0, where the first quad ends. The width
    // is 17/64, so 17 of the remaining 32 columns are hidden and 15 stay white. With an alpha of
    // 0.2 the result is only tinted, yet no longer exactly white, so a thin coat counts in full.
    more->GetTransform()->SetPosition({(0.5f - 15.0f / 64.0f) / 2.0f, 0});
    world.Step(kFrame);
    meter->CalculatePixels();
    EXPECT_EQ(meter->PixelsRemain(), 15 * 64);
    EXPECT_EQ(reached, 0);
    // Now 29 columns wide and recentred to keep the same left edge; 3 columns or 192 pixels
    // remain, and 1 - 192/4096 = 0.953.
    more->SetSize({0.5f - 3.0f / 64.0f, 1});
    more->GetTransform()->SetPosition({(0.5f - 3.0f / 64.0f) / 2.0f, 0});
    world.Step(kFrame);
    meter->CalculatePixels();
    EXPECT_NEAR(meter->Progress(), 1.0f - 3.0f / 64.0f, 1e-6);
    EXPECT_EQ(reached, 1);
    meter->CalculatePixels();
    EXPECT_EQ(reached, 1) << "further splats after the threshold do not complete the easel again";
}

TEST_F(Coverage, AShapeWithoutWhitePixelsIsRefusedWithALogLine) {
    // Light grey is not exactly white, so the maximum comes out as 0 although the shape is plainly
    // visible.
    shape->SetColor(Color{0.9f, 0.9f, 0.9f, 1});
    int reached = 0;
    meter->OnEndPixelsEvent.Add([&] { ++reached; });
    meter->StartPaint();
    world.Step(kFrame);
    // Measured twice, so that the single log line expected below also shows that the message is
    // not repeated.
    meter->CalculatePixels();
    meter->CalculatePixels();
    EXPECT_EQ(meter->WhitePixelsMax(), 0);
    EXPECT_EQ(meter->Progress(), 0.0f) << "no division by zero";
    EXPECT_EQ(reached, 0) << "nothing to cover: only the idle timer can end the easel";
    EXPECT_EQ(log.Count("PAINT CAMERA: the shape shows no white pixel"), 1);
}

TEST_F(Coverage, NothingIsMeasuredWhileStoppedAndANewMaximumIsTakenOnRequest) {
    // Asked for before StartPaint, a measurement must leave the meter without a result.
    meter->CalculatePixels();
    EXPECT_FALSE(meter->ArePixelsReady()) << "disabled until StartPaint";
    meter->StartPaint();
    world.Step(kFrame);
    meter->StopPaint();
    shape->SetSize({0.5f, 1});
    // The shape was halved while the meter stood still. The request makes the next start take a
    // fresh maximum, 32 columns by 64 rows, instead of keeping the 4096 of the first one.
    meter->RecalculatePixels();
    meter->StartPaint();
    world.Step(kFrame);
    EXPECT_EQ(meter->WhitePixelsMax(), 32 * 64);
}

// --- Spray ------------------------------------------------------------------------------------------

const char* kSplat = R"({ "name": "Splat", "components": [
  { "type": "SpriteRenderer", "shape": "Circle", "size": [0.5, 0.5] }, { "type": "PaintSplatAnimation" } ] })";
// The tool's startPosition refers by id to the sibling "rest" at (3, -5), so the can has a way to
// fly before it reaches the aim.
const char* kPainter = R"({ "name": "Painter", "components": [ { "type": "PaintController" } ],
  "children": [ { "name": "Tool", "components": [ { "type": "PaintTool", "startPosition": {"ref": "rest"} } ],
                  "children": [ { "name": "Root" } ] },
                { "id": "rest", "name": "Rest", "position": [3, -5] } ] })";

class Spray : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is shared by the whole process, so a pointer left down by one test would reach the
        // next; it is reset here and again in TearDown.
        Input::Reset();
        // The layer gets its name before the painter is made. The 8 x 8 collider on it is the only
        // canvas to aim at, reaching 4 units from the origin each way.
        Layers::SetName(10, "Easel");
        world.CreateObject("cam")->AddComponent<Camera>()->GetGameObject()->SetTag("MainCamera");
        GameObject* canvas = world.CreateObject("canvas");
        canvas->SetTag("canvas");
        canvas->SetLayer(10);
        canvas->AddComponent<BoxCollider2D>()->SetSize({8, 8});
        splat = Template::FromText(kSplat, "splat");
        auto tmpl = Template::FromText(kPainter, "painter");
        painter = world.Instantiate(*tmpl)->GetComponent<PaintController>();
        painter->SplatPrefab = splat;
        painter->StartPaint(Color{0.2f, 0.5f, 1.0f, 1});
        // Painting gets 0.6 s to come on, and the assertion makes sure it did; otherwise the tests
        // that expect no splats would pass for the wrong reason.
        test::StepSeconds(world, 0.6);
        ASSERT_TRUE(painter->IsPainting());
    }
    void TearDown() override { Input::Reset(); }
    // Repeats the painter's offset in screen pixels, before the conversion to world units, so the
    // result fits whatever size the camera has.
    Vec2 Aim(Vec2 finger) { return Camera::Main()->ScreenToWorldPoint(finger + Vec2{0, painter->ScreenOffset()}); }
    World world;
    std::shared_ptr<Template> splat;
    PaintController* painter = nullptr;
};

TEST_F(Spray, ATapOrAFingerAtRestPaintsNothing) {
    int moves = 0;
    painter->OnGetMouseButtonEvent.Add([&] { ++moves; });
    Vec2 finger{540, 700};
    Input::InjectPointer(0, TouchPhase::Began, finger);
    // One second is longer than the can's flight and worth ten spray intervals, so only the lack
    // of motion can explain an empty list.
    test::StepSeconds(world, 1.0);
    Input::InjectPointer(0, TouchPhase::Ended, finger);
    test::StepSeconds(world, 0.2);
    EXPECT_TRUE(painter->Splats().empty());
    EXPECT_EQ(moves, 0);
}

TEST_F(Spray, AMovingFingerPaintsTenSplatsASecondAroundTheAimAfterTheCanArrives) {
    int moves = 0, made = 0;
    painter->OnGetMouseButtonEvent.Add([&] { ++moves; });
    painter->OnCreateSplatEvent.Add([&] { ++made; });
    Vec2 finger{540, 700};
    Input::InjectPointer(0, TouchPhase::Began, finger);
    world.Step(kFrame);
    std::vector<Vec2> aims;
    for (int i = 0; i < 120; ++i) {  // two seconds, a small step every frame
        // The finger sways between x = 540 and 541: it moves in every frame but stays in place, so
        // one aim point can be checked against all the splats.
        finger.x += (i % 2 ? -1.0f : 1.0f);
        Input::InjectPointer(0, TouchPhase::Moved, finger);
        world.Step(kFrame);
        // By now 17 frames have passed since the touch began, about 0.28 s, just short of the
        // can's third of a second.
        if (i == 15) {
            EXPECT_TRUE(painter->Splats().empty()) << "the can is still on its way";
        }
    }
    EXPECT_EQ(moves, 120);
    EXPECT_EQ(made, static_cast<int>(painter->Splats().size()));
    // The can takes a third of a second to arrive; after it, one splat per 0.1 s of motion.
    EXPECT_GE(made, 15);
    // Two seconds less the flight leave about 1.67 s, or some 16 splats at 0.1 s each; the bounds
    // allow one either way.
    EXPECT_LE(made, 17);
    Vec2 aim = Aim(finger);
    for (auto& r : painter->Splats()) {
        SpriteRenderer* s = r.Get();
        ASSERT_TRUE(s);
        // The aim is worked out from the finger's last place only; the extra 0.02 takes up its
        // sway of one pixel and rounding.
        EXPECT_LE(Vec2::Distance(s->GetTransform()->Position(), aim), PaintController::SplashRange + 0.02f);
        EXPECT_GE(s->GetColor().a, 0.2f);
        EXPECT_LE(s->GetColor().a, 1.0f);
    }
}

TEST_F(Spray, AnAimOffTheCanvasPaintsNothing) {
    // Far outside the canvas collider. The finger does move, and for a full second, so neither
    // rest nor the can's flight is what holds the paint back.
    Vec2 finger{5000, 5000};
    Input::InjectPointer(0, TouchPhase::Began, finger);
    for (int i = 0; i < 60; ++i) {
        finger.x += 1;
        Input::InjectPointer(0, TouchPhase::Moved, finger);
        world.Step(kFrame);
    }
    EXPECT_TRUE(painter->Splats().empty());
}

// --- Progress bar ----------------------------------------------------------------------------------

TEST(PainterProgress, PointsMarkTheBordersBetweenEaselsAndTheFillOnlyRises) {
    World world;
    auto* root = RectTransform::CreateObject("points");
    // The width of 800 sets the scale of the expected positions: x runs from -400 to 400 around
    // the centre.
    root->SetSizeDelta({800, 40});
    auto* bar = RectTransform::CreateObject("bar")->GetGameObject()->AddComponent<UIProgressPainterNew>();
    bar->rootPoints = root;
    for (int i = 0; i < 3; ++i) bar->items.emplace_back(world.CreateObject("p" + std::to_string(i), root));
    // With n easels border k lies at -400 + 800 * k / n, for k from 1 to n - 1. Four easels give
    // -200, 0 and 200. Six have five borders, but the bar holds three points, so only the first
    // three appear: -266.7, -133.3 and 0.
    struct Case {
        int easels;
        std::vector<float> xs;
    } cases[] = {{1, {}}, {2, {0}}, {4, {-200, 0, 200}}, {6, {-800.0f / 3, -400.0f / 3, 0}}};
    for (const Case& c : cases) {
        // The same bar serves all the cases, so points hidden for one easel must come back for
        // four.
        bar->CreateSeparators(c.easels);
        int shown = 0;
        for (size_t i = 0; i < bar->items.size(); ++i) {
            GameObject* p = bar->items[i].Get();
            if (!p->ActiveSelf()) continue;
            // Fatal on purpose: one point too many would otherwise read past the end of xs.
            ASSERT_LT(static_cast<size_t>(shown), c.xs.size()) << c.easels;
            EXPECT_NEAR(p->GetTransform()->LocalPosition().x, c.xs[static_cast<size_t>(shown)], 0.01f) << c.easels;
            ++shown;
        }
        EXPECT_EQ(shown, static_cast<int>(c.xs.size())) << c.easels;
    }
    // The lower second value must be ignored, which leaves the target at 0.5.
    bar->SetValue(0.5f);
    bar->SetValue(0.3f);
    EXPECT_FLOAT_EQ(bar->Target(), 0.5f);
}

// --- The shipped level -----------------------------------------------------------------------------

int LevelIndex(GameManager* gm, const std::string& name) {
    ChapterListSettings* chapters = gm ? gm->ChapterSettings() : nullptr;
    // With no manager or no chapter settings the loop is skipped, and the result is -1 just as for
    // an unknown name.
    for (int i = 0; chapters && i < chapters->GetGameLevelsCount(); ++i)
        if (chapters->GetLevelInfo(i)->LevelName() == name) return i;
    return -1;
}

class ShippedPainter : public ::testing::Test {
protected:
    void SetUp() override {
        int index, count;
        {
            // This session only looks up the level's index and the number of levels. Its scope
            // closes before the real session is made, so the two never exist side by side.
            test::GameSession probe;
            index = LevelIndex(probe.Gm(), "painter");
            count = probe.Gm()->ChapterSettings()->GetGameLevelsCount();
        }
        ASSERT_GE(index, 0);
        game = std::make_unique<test::GameSession>(index, count);
        // The board may not exist yet while the level loads, so the condition tests the pointer
        // before asking whether painting is on.
        ASSERT_TRUE(game->UntilPlayable("painter", 0.0, [] {
            PaintBoardManager* b = PaintBoardManager::Instance();
            return b && b->IsPainting();
        }));
        board = PaintBoardManager::Instance();
    }
    /// A patch of paint on the coverage camera's layer.
    GameObject* GetWorldCover() {
        GameObject* go = game->GetWorld().CreateObject("cover");
        go->SetLayer(Layers::NameToLayer("PaintingMask"));
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetColor(Color{0.2f, 0.5f, 1.0f, 1.0f});
        // High enough to lie over the shape; as the patch is not white, the shape's pixels under
        // it count as painted.
        r->SetSortingOrder(50);
        return go;
    }
    /// Covers the current easel's shape on the coverage layer and counts it: the easel ends.
    void CoverCurrentShape() {
        EaselController* easel = board->Easels()->Current();
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(easel);
        GameObject* cover = GetWorldCover();
        cover->GetComponent<SpriteRenderer>()->SetSize({4.0f, 4.0f});
        // The shape's position is local to its easel and has to be turned into world space for the
        // patch, which has no parent.
        cover->GetTransform()->SetPosition(easel->GetTransform()->TransformPoint(easel->Shape().position));
        game->Seconds(0.1);
        // Raised by hand in place of a real splat: the board answers by measuring the coverage,
        // and does so within the call, so its state can be checked right after.
        board->Painter()->OnCreateSplatEvent.Invoke();
        // Removed before the assertion, which may return early; a patch left behind would also
        // cover the next easel's shape.
        Destroy(cover);
        ASSERT_FALSE(board->IsPainting());
    }
    /// The colours the player sees at a world point and at the eight points `step` units round it.
    std::vector<Color32> SeenAround(Vec2 world, float step) {
        const Image& frame = Renderer::Get().RenderFrame();
        std::vector<Color32> seen;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                Vec2 screen = tp::Camera::Main()->WorldToScreenPoint(world + Vec2{dx * step, dy * step});
                // Screen y counts up from the bottom and image rows down from the top, so y is
                // mirrored: in a frame 100 pixels high, screen y 0 reads row 99.
                seen.push_back(frame.GetPixel(static_cast<int>(screen.x), frame.Height() - 1 - static_cast<int>(screen.y)));
            }
        return seen;
    }
    std::unique_ptr<test::GameSession> game;
    PaintBoardManager* board = nullptr;
    LogCapture log;
};

TEST_F(ShippedPainter, AnEaselLeftAloneOrTouchedWithoutMotionCompletesFifteenSecondsLater) {
    EXPECT_EQ(board->Easels()->CurrentIndex(), 0);
    game->Seconds(3.0);
    // A finger that rests on the canvas does not count as painting.
    Input::InjectPointer(0, TouchPhase::Began, {540, 800});
    game->Seconds(11.0);
    EXPECT_TRUE(board->IsPainting());
    // 3 + 11 + 1.2 = 15.2 s since painting began, just past the limit of 15. Had the touch at 3 s
    // restarted the timer, the easel would last until 18 s and the next check would fail.
    game->Seconds(1.2);
    EXPECT_FALSE(board->IsPainting());
    EXPECT_TRUE(log.Contains("PAINT BOARD: easel 1 completed after the idle time"));
    Input::InjectPointer(0, TouchPhase::Ended, {540, 800});
    // The progress fills to the easel's share at 0.1 a second (5 s from nothing), fireworks, the curl.
    game->Seconds(4.5);
    EXPECT_LT(board->Easels()->CurrentIndex(), 1);
    // Long enough for the rest of the fill, the fireworks and the curl together.
    game->Seconds(9.0);
    EXPECT_EQ(board->Easels()->CurrentIndex(), 1) << "the next easel comes up after the page has peeled";
    EXPECT_TRUE(board->IsPainting());
}

TEST_F(ShippedPainter, CoveringNinetyFourPercentOfTheShapeEndsTheEasel) {
    EaselController* easel = board->Easels()->Current();
    ASSERT_TRUE(easel);
    // Paint over the shape's own place on the coverage layer, half first, then all of it.
    GameObject* cover = GetWorldCover();
    auto* r = cover->GetComponent<SpriteRenderer>();
    // 3 units wide and shifted by 1.5, the patch has its right edge on the shape's position and
    // hides only what lies to the left of it.
    cover->GetTransform()->SetPosition(easel->GetTransform()->TransformPoint(easel->Shape().position) + Vec2{-1.5f, 0});
    r->SetSize({3.0f, 4.0f});
    game->Seconds(0.1);
    board->Painter()->OnCreateSplatEvent.Invoke();
    float half = board->Camera()->Progress();
    // The range is wide because the shape need not be split into equal halves at its position.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    EXPECT_TRUE(board->IsPainting());
    // Centred again and 4 x 4, the patch reaches 2 units to each side and hides the whole shape.
    cover->GetTransform()->SetPosition(easel->GetTransform()->TransformPoint(easel->Shape().position));
    r->SetSize({4.0f, 4.0f});
    game->Seconds(0.1);
    board->Painter()->OnCreateSplatEvent.Invoke();
    EXPECT_FALSE(board->IsPainting());
    EXPECT_TRUE(log.Contains("PAINT BOARD: easel 1 covered"));
}

TEST_F(ShippedPainter, EveryFinishedShapeShowsItsCleanFillWhileTheFireworksPlay) {
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index);
        // Waits up to 1200 frames, 20 s, for this easel's turn; for the second one that includes
        // the first one's fill, fireworks and curl. The cap turns a stuck level into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 1200 && !(board->IsPainting() && board->Easels()->CurrentIndex() == index); ++i)
            game->Seconds(1.0 / 60.0);
        ASSERT_TRUE(board->IsPainting());
        // Fetched before the shape is covered, because the current easel moves on once this one is
        // finished.
        EaselController* easel = board->Easels()->Current();
        CoverCurrentShape();
        // The fill fades in once the progress has reached the easel's share.
        SpriteRenderer* fill = easel->spriteOverlayHole.Get();
        ASSERT_TRUE(fill);
        // Up to 5 s for the fade. Full alpha alone is not enough, since a sprite that is switched
        // off can hold it without being seen.
        for (int i = 0; i < 300 && !(fill->IsActiveAndEnabled() && fill->GetColor().a >= 1.0f); ++i)
            game->Seconds(1.0 / 60.0);
        ASSERT_GE(fill->GetColor().a, 1.0f);
        // Nothing lies over it: round the shape's centre the paint colour shows (but where the
        // fireworks' sparks and the puff pass).
        Color paint = easel->PaintColor();
        Vec2 centre = easel->GetTransform()->TransformPoint(easel->Shape().position);
        int painted = 0;
        // Colours are floats from 0 to 1 and pixels bytes, hence the factor 255. A channel of 0.2
        // is 51, and pixel values from 44 to 58 pass, which leaves room for rounding and blending.
        for (Color32 seen : SeenAround(centre, 0.3f))
            if (std::abs(seen.r - paint.r * 255.0f) < 8.0f && std::abs(seen.g - paint.g * 255.0f) < 8.0f &&
                std::abs(seen.b - paint.b * 255.0f) < 8.0f)
                ++painted;
        // A majority is enough: up to four of the nine points may be hidden by passing sparks.
        EXPECT_GE(painted, 5) << "of 9 points";
    }
}

}  // namespace
}  // namespace tp
