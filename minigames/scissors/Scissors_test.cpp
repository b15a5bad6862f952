// The scissors game: cutting speed and completion by where the finger lets go, the progress over
// two models, the lines' sampling, the background story's prologue, the panel's indicator and the
// shipped level's final pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "minigames/scissors/CutModelData.h"
#include "minigames/scissors/CutTool.h"
#include "minigames/scissors/ScissorsController.h"
#include "minigames/scissors/ScissorsSettings.h"
#include "minigames/scissors/ScissorsStory.h"
#include "minigames/scissors/SplineLineRenderer.h"
#include "minigames/scissors/UIPanelLevelScissors.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// A square model whose closed cutting line runs `side` units along each edge.
std::shared_ptr<Template> SquareModel(float side) {
    // The corners lie half a side from the origin on each axis, so side 8 puts them at ±4 and the
    // closed line runs about 32 units. Only three edges lie between the four points; the "loop"
    // flag supplies the fourth.
    float h = side / 2;
    nlohmann::json points = nlohmann::json::array({{-h, -h}, {h, -h}, {h, h}, {-h, h}});
    // "Spline" refers to the child by its id "line", not by its name "Line"; renaming the id
    // breaks the link. The model has no animation of its own, which is why tests end its clips by
    // hand with CompleteAnimation.
    nlohmann::json t = {{"name", "Model"},
                        {"components", {{{"type", "CutModelData"}, {"Spline", {{"ref", "line"}}}}}},
                        {"children", {{{"id", "line"}, {"name", "Line"},
                                       {"components", {{{"type", "BezierSpline"}, {"loop", true},
                                                        {"points", points}}}}}}}};
    return Template::FromText(t.dump(), "square");
}

// The smallest object tree the controller can run on: a table, the cut line, the dashed guide and
// the scissors, joined by "ref" ids. The cut line draws in its own space, so SetLine converts its
// points before handing them over.
const char* kCutter = R"({ "name": "Cutter",
  "components": [ { "type": "ScissorsController", "table": {"ref": "table"}, "splineCut": {"ref": "cut"}, "splineDash": {"ref": "dash"} } ],
  "children": [
    { "id": "table", "name": "Table" },
    { "id": "cut", "name": "Cut", "components": [ { "type": "LineRenderer", "useWorldSpace": false }, { "type": "SplineLineRendererCutting" } ] },
    { "id": "dash", "name": "Dash", "components": [ { "type": "LineRenderer" }, { "type": "SplineLineRenderer" } ] },
    { "name": "Scissors", "components": [ { "type": "CutToolScissors", "root": {"ref": "root"} } ],
      "children": [ { "id": "root", "name": "Root" } ] } ] })";

// Each test gets a fresh world, cutter and log capture, but Input is static and outlives them, so
// it is reset on both sides of a test.
class Cutting : public ::testing::Test {
protected:
    // An ASSERT that fails here keeps the test body from running, so the tests may use `cutter`
    // without checking it again.
    void SetUp() override {
        Input::Reset();
        auto tmpl = Template::FromText(kCutter, "cutter");
        ASSERT_TRUE(tmpl);
        cutter = world.Instantiate(*tmpl)->GetComponent<ScissorsController>();
        ASSERT_TRUE(cutter);
    }
    // Several tests end with the pointer still down; without this reset the next one would start
    // with a finger held.
    void TearDown() override { Input::Reset(); }
    /// Starts cutting the models and waits until the scissors sit at the first line's start.
    void StartAndArrive(std::vector<std::shared_ptr<Template>> models) {
        // The wait allows 300 frames, 5 s, for an approach of about 2 s. A failed ASSERT only
        // leaves this helper, and the calling test goes on after it.
        cutter->InitCuttingProcess(nullptr, std::move(models), nullptr);
        cutter->StartCuttingProcess();
        for (int i = 0; i < 300 && !cutter->IsCutting(); ++i) world.Step(kFrame);
        ASSERT_TRUE(cutter->IsCutting()) << "the guide fades in (1 s) and the scissors fly to the start (1 s)";
    }
    // Both helpers use pointer 0 at the same spot, so Release ends the very touch that Hold began.
    void Hold() { Input::InjectPointer(0, TouchPhase::Began, {500, 500}); }
    void Release() { Input::InjectPointer(0, TouchPhase::Ended, {500, 500}); }
    /// Frames until `until` holds (at most `seconds`).
    void StepUntil(const std::function<bool()>& until, double seconds) {
        // The condition is checked before each step, so nothing moves if it already holds. Running
        // out of time is not reported here; callers have to check the state they waited for.
        for (int i = 0; i < seconds * 60 && !until(); ++i) world.Step(kFrame);
    }
    static constexpr double kFrame = 1.0 / 60.0;
    World world;
    ScissorsController* cutter = nullptr;
    LogCapture log;
};

TEST_F(Cutting, TheBaseSpeedCutsAnyLineInNineSecondsAndHoldingAddsUpToSixUnitsASecond) {
    // Two sizes show that the speed scales with the line: about 8 units at side 2 and 24 at side 6
    // both take nine seconds.
    for (float side : {2.0f, 6.0f}) {
        SCOPED_TRACE(side);
        cutter->InitCuttingProcess(nullptr, {SquareModel(side)}, nullptr);
        cutter->StartCuttingProcess();
        ASSERT_TRUE(cutter->CurrentModel());
        float length = cutter->CurrentModel()->Spline->Length();
        // Guards the next check, which a zero length and a zero speed would also satisfy. The
        // curve may be up to a tenth shorter than the square's outline.
        EXPECT_GT(length, side * 4 * 0.9f);
        EXPECT_FLOAT_EQ(cutter->Speed() * 9.0f, length);
        cutter->Clear();
    }
    StartAndArrive({SquareModel(8.0f)});
    Hold();
    // 2.9 s at two units a second gives 5.8, just under the cap; the tolerance of 0.1 covers the
    // frames at either end.
    test::StepSeconds(world, 2.9);
    EXPECT_LT(cutter->SpeedAccel(), 6.0f);
    EXPECT_NEAR(cutter->SpeedAccel(), 2.0f * 2.9f, 0.1f) << "two units a second while held";
    // Now 3.2 s have been held, which would give 6.4 without the cap.
    test::StepSeconds(world, 0.3);
    EXPECT_FLOAT_EQ(cutter->SpeedAccel(), 6.0f) << "capped at six after three seconds";
    // The cut must still be under way here, so that the cap was measured on a moving cut and not
    // after its end.
    EXPECT_GT(cutter->NormalizedTime(), 0.1f) << cutter->Speed();
    EXPECT_LT(cutter->NormalizedTime(), 1.0f);
}

TEST_F(Cutting, LettingGoBeforeEightyPercentPausesAndAfterItTheCutFinishesByItself) {
    // 0.79 and 0.81 close in on the threshold from both sides. On a line of about 16 units the top
    // speed is 16 / 9 + 6, or 7.8 units a second, so one frame covers some 0.8 percent and a
    // release aimed at 0.79 still lands below 0.8.
    struct Case {
        float releaseAt;
        bool finishes;
    } cases[] = {{0.5f, false}, {0.79f, false}, {0.81f, true}, {0.95f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseAt);
        // The capture spans all cases; without clearing it, the message from the 0.81 case would
        // also satisfy the 0.95 case.
        log.Clear();
        StartAndArrive({SquareModel(4.0f)});
        Hold();
        StepUntil([&] { return cutter->NormalizedTime() >= c.releaseAt; }, 12);
        // Read before the release, so the frame that handles the release may not move the scissors
        // either if the cut is to pause.
        float at = cutter->NormalizedTime();
        ASSERT_LT(at, c.releaseAt + 0.05f);
        Release();
        test::StepSeconds(world, 1.5);
        if (c.finishes) {
            EXPECT_TRUE(log.Contains("SCISSORS CONTROLLER: Complete Cut!")) << "released at " << at;
        } else {
            EXPECT_FALSE(log.Contains("SCISSORS CONTROLLER: Complete Cut!")) << "released at " << at;
            EXPECT_FLOAT_EQ(cutter->NormalizedTime(), at) << "the scissors wait on the line";
            EXPECT_EQ(cutter->SpeedAccel(), 0.0f) << "the extra speed is lost";
        }
        // Drops the models and the touch, so that the next case starts again from an uncut line
        // with no finger down.
        cutter->Clear();
        Input::Reset();
    }
}

TEST_F(Cutting, TwoModelsShareTheProgressHalfEachAndCoinsFollowEachModel) {
    StartAndArrive({SquareModel(2.0f), SquareModel(2.0f)});
    Hold();
    float maxFirst = 0.0f;
    // Up to 900 frames, 15 s. Progress is read after each step, so the maximum includes the frame
    // in which the first cut completes.
    for (int i = 0; i < 900 && !log.Contains("Complete Cut!"); ++i) {
        world.Step(kFrame);
        maxFirst = std::max(maxFirst, cutter->Progress());
    }
    EXPECT_LE(maxFirst, 0.5f) << "the first line runs from 0 to 0.5";
    Release();
    test::StepSeconds(world, 1.2);
    CutModelData* first = cutter->CurrentModel();
    ASSERT_TRUE(first);
    // The model has no clips that could end by themselves, so the test reports both ends. The
    // controller moves on to the second model only after them.
    first->CompleteAnimation();  // the end of "blank"
    first->CompleteAnimation();  // the end of "colored"
    EXPECT_EQ(cutter->CurrentIndex(), 1);
    // The capture has run since the start, so the count covers the showing of the first model as
    // well as the second.
    EXPECT_EQ(log.Count("SCISSORS CONTROLLER: Show Next Model!"), 2);
    for (int i = 0; i < 300 && !cutter->IsCutting(); ++i) world.Step(kFrame);
    // The finger was lifted after the first line, so the second one needs a new touch to be cut.
    Hold();
    test::StepSeconds(world, 0.5);
    // The second line covers 0.5 to 1: half a second of cutting must take the progress past the
    // half but not to the end.
    EXPECT_GT(cutter->Progress(), 0.5f);
    EXPECT_LT(cutter->Progress(), 1.0f);
}

TEST_F(Cutting, TheLastModelTakesTheTableAndHidesItOnlyAfterItsColoredClip) {
    int done = 0;
    // Subscribed before the cut starts, and counted rather than flagged, so that a second report
    // would fail the test as well.
    cutter->OnCompleteCuttingEvent.Add([&] { ++done; });
    StartAndArrive({SquareModel(2.0f)});
    Hold();
    StepUntil([&] { return log.Contains("Complete Cut!"); }, 15);
    Release();
    test::StepSeconds(world, 1.2);
    CutModelData* model = cutter->CurrentModel();
    ASSERT_TRUE(model && model->HoldsTable());
    // Fetched before the clips end, so the same object can be checked before and after it is
    // hidden.
    GameObject* table = cutter->table->GetGameObject();
    model->CompleteAnimation();
    EXPECT_TRUE(table->ActiveSelf()) << "still shown while the piece is presented";
    model->CompleteAnimation();
    EXPECT_FALSE(table->ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("SCISSORS CONTROLLER: Show Cutted Piece!"));
}

// --- Lines ------------------------------------------------------------------------------------------

class Lines : public ::testing::Test {
protected:
    // A closed 4 by 4 square with four control points. The spline is assigned directly, without
    // SetSpline, so no samples exist until a test asks for them; the LineRenderer is found on the
    // same object by Renderer().
    void SetUp() override {
        auto* s = world.CreateObject("spline")->AddComponent<BezierSpline>();
        for (Vec2 p : {Vec2{0, 0}, Vec2{4, 0}, Vec2{4, 4}, Vec2{0, 4}}) s->AddPoint(p);
        s->SetLoop(true);
        GameObject* go = world.CreateObject("line");
        go->AddComponent<LineRenderer>();
        line = go->AddComponent<SplineLineRendererCutting>();
        line->spline = s;
    }
    World world;
    SplineLineRendererCutting* line = nullptr;
};

TEST_F(Lines, SamplesAreControlPointsTimesSmoothnessCappedAtThirtyAndAtLeastOne) {
    // The count is 4 points times the smoothness: 5 gives 20, 100 is cut to 30 and gives 120,
    // while 1 and 0 both count as 1 and give 4. 2 is the lowest value taken as it stands.
    struct Case {
        int smoothness, samples;
    } cases[] = {{5, 20}, {100, 120}, {30, 120}, {2, 8}, {1, 4}, {0, 4}};
    for (const Case& c : cases) {
        line->Synchronize(c.smoothness);
        EXPECT_EQ(static_cast<int>(line->samples.size()), c.samples) << c.smoothness;
    }
    // With 20 samples the last lies at 19 / 20 = 0.95. On a closed line the point at 1 is the
    // start again, which sample 0 already holds.
    line->Synchronize(5);
    EXPECT_NE(line->samples.back(), line->spline->GetPoint(1.0f)) << "the end itself is not sampled";
}

TEST_F(Lines, TheCutLineShowsWhatIsCutAndClosesOnlyAtTheVeryEnd) {
    // Samples with 5, giving 20 samples 0.05 apart, and sets percent back from its default of 1 to
    // 0.
    line->SetSpline(line->spline.Get());
    LineRenderer* lr = line->GetGameObject()->GetComponent<LineRenderer>();
    // 0.5 falls on sample 10, so 11 points are drawn, and 0.95 on sample 19, so 20. At 0.99 the
    // nearest sample is the start, which RebuildSpline replaces by the last one; the loop still
    // waits for 0.999.
    struct Case {
        float t;
        int drawn;
        bool loop;
    } cases[] = {{0.0f, 1, false}, {0.5f, 11, false}, {0.95f, 20, false}, {0.99f, 20, false}, {0.999f, 20, true}};
    for (const Case& c : cases) {
        line->SetNormalizedTime(c.t);
        EXPECT_EQ(line->DrawnCount(), c.drawn) << c.t;
        EXPECT_EQ(lr->Loop(), c.loop) << c.t;
    }
    // Hiding after a finished cut must also undo the closed loop and leave no old points behind.
    line->HideSpline();
    EXPECT_EQ(lr->PositionCount(), 3);
    EXPECT_FALSE(lr->Enabled());
}

// --- Story ------------------------------------------------------------------------------------------

const char* kDesk = R"({ "bones": [ { "name": "root" } ],
  "clips": [ { "name": "pre", "duration": 0.5 }, { "name": "start", "duration": 1.0 }, { "name": "bg", "duration": 1.0 } ] })";

// One combination of clip names, empty meaning no clip, and the time in seconds by which the
// prologue must be over.
struct StoryCase {
    const char* pre;
    const char* start;
    double endsBefore;
};

TEST(ScissorsStory, ThePrologueAlwaysEndsAndLoopsTheBackground) {
    // A pre-start clip followed by an empty prologue ends with the pre-start clip; nothing stalls.
    StoryCase cases[] = {{"", "", 0.05}, {"pre", "", 0.6}, {"", "start", 1.1}, {"pre", "start", 1.6}};
    // The limits are the clip lengths plus a margin of 0.1 s: 0.5 + 1.0 + 0.1 = 1.6 with both
    // clips, and 0.05 s when there is nothing to play.
    for (const StoryCase& c : cases) {
        SCOPED_TRACE(std::string(c.pre) + "/" + c.start);
        World world;
        auto* cam = world.CreateObject("cam")->AddComponent<Camera>();
        auto* story = world.CreateObject("story")->AddComponent<ScissorsStoryController>();
        story->cameraMain = cam;
        GameObject* bg = world.CreateObject("bg");
        auto* data = bg->AddComponent<ScissorsStoryData>();
        data->PreStartAnimationName = c.pre;
        data->StartAnimationName = c.start;
        data->BGAnimationName = "bg";
        // The skeleton sits on a child of the background, and the test never sets
        // skeletonBackground: the controller has to find it from the object passed to StartProlog.
        auto* skel = world.CreateObject("skel", bg->GetTransform())->AddComponent<SkeletonAnimation>();
        skel->SetSkeletonData(SkeletonData::FromJson(kDesk, "desk"));
        int ended = 0;
        story->OnCompleteAnimationEvent.Add([&] { ++ended; });
        story->StartProlog(bg);
        test::StepSeconds(world, c.endsBefore);
        // Exactly one end is expected even when two clips play in a row; the pre-start clip must
        // not report one of its own.
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(skel->CurrentClipName(), "bg");
        EXPECT_TRUE(skel->IsCurrentLooping());
        EXPECT_TRUE(cam->Enabled()) << "the main camera comes back";
    }
}

TEST(ScissorsStory, WithoutABackgroundThePrologueEndsAtTheEndOfTheFrame) {
    World world;
    auto* story = world.CreateObject("story")->AddComponent<ScissorsStoryController>();
    int ended = 0;
    story->OnCompleteAnimationEvent.Add([&] { ++ended; });
    story->StartProlog(nullptr);
    // The end must not arrive inside StartProlog itself but with the next step, so a caller can
    // finish its own setup first.
    EXPECT_EQ(ended, 0);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(ended, 1);
}

TEST(ScissorsSettingsLevels, AnIndexOutsideTheListPlaysTheFirstLevel) {
    ScissorsSettings s;
    // With two levels the valid indices are 0 and 1, so -1 and 2 are the nearest wrong ones on
    // either side. Comparing addresses shows that the list's own entry comes back.
    s.Levels.resize(2);
    LogCapture log;
    EXPECT_EQ(s.GetLevel(1), &s.Levels[1]);
    EXPECT_EQ(s.GetLevel(-1), &s.Levels[0]);
    EXPECT_EQ(s.GetLevel(2), &s.Levels[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCISSORS SETTINGS: Wrong ID: -1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCISSORS SETTINGS: Wrong ID: 2"));
}

// --- Panel ------------------------------------------------------------------------------------------

TEST(ScissorsProgress, TheTextFollowsTheLatestValueWhileTheFillOnlyRises) {
    // The canvas group is added before UIProgressCutter, so that it is there when Awake looks for
    // it.
    World world;
    GameObject* go = world.CreateObject("progress");
    go->AddComponent<CanvasGroup>();
    auto* fill = world.CreateObject("fill", go->GetTransform())->AddComponent<ui::Image>();
    auto* txt = world.CreateObject("txt", go->GetTransform())->AddComponent<ui::Text>();
    auto* p = go->AddComponent<UIProgressCutter>();
    p->imgFill = fill;
    p->txtValue = txt;
    p->Setup();
    // Needed for the fill: Update leaves it alone until the indicator is shown.
    p->Show();
    p->SetValue(0.6f);
    test::StepSeconds(world, 1.0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f);
    // The target is now below the fill of 0.6, so Update skips it, while the text is written at
    // once.
    p->SetValue(0.25f);
    EXPECT_EQ(txt->GetText(), "25%");
    test::StepSeconds(world, 0.5);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.6f) << "the fill never goes down";
    // SetValue limits 1.7 to 1, so the text stops at 100%.
    p->SetValue(1.7f);
    EXPECT_EQ(txt->GetText(), "100%");
}

TEST(ScissorsPanel, PicturesFillTheButtonsAsFarAsBothListsReach) {
    World world;
    // The panel has only its buttons; its animator, device and progress references stay empty, and
    // ShowFinalAnimation has to cope with that.
    auto make = [&](int buttons) {
        auto* panel = world.CreateObject("panel")->AddComponent<UIPanelLevelScissors>();
        for (int i = 0; i < buttons; ++i) panel->buttons.emplace_back(world.CreateObject("b")->AddComponent<ui::Image>());
        return panel;
    };
    auto pic = [] { return Sprite::Placeholder(4, 4); };
    // Three pictures for two buttons: the third is left out. Below, one picture for two buttons
    // leaves the second button without any.
    UIPanelLevelScissors* two = make(2);
    two->ShowFinalAnimation({pic(), pic(), pic()});
    EXPECT_TRUE(two->buttons[0]->GetSprite() && two->buttons[1]->GetSprite());
    UIPanelLevelScissors* other = make(2);
    auto only = pic();
    other->ShowFinalAnimation({only});
    EXPECT_EQ(other->buttons[0]->GetSprite(), only);
    EXPECT_FALSE(other->buttons[1]->GetSprite());
}

// The shipped level, cut with a finger held down: once both pieces are cut, the panel's picture
// buttons show them in place of their question marks.
TEST(ShippedScissors, TheFinalShowsBothCutPiecesInsteadOfQuestionMarks) {
    test::GameSession game("scissors");
    ScissorsController* cutter = nullptr;
    // Waits up to 20 s of game time. The controller is looked up again after each step, as it may
    // not exist until the level has been loaded.
    for (int i = 0; i < 20 * 60 && !(cutter && cutter->IsCutting()); ++i) {
        game.Seconds(1.0 / 60.0);
        cutter = game.GetWorld().FindObjectOfType<ScissorsController>();
    }
    ASSERT_TRUE(cutter && cutter->IsCutting()) << "the scissors wait on the star's line";
    // Starts only once the scissors wait, so it holds nothing from the loading.
    LogCapture log;
    Input::InjectPointer(0, TouchPhase::Began, {540, 960});
    // The finger stays down through both pieces, with up to 60 s of game time for them; the
    // message comes after the last piece.
    for (int i = 0; i < 60 * 60 && !log.Contains("SCISSORS CONTROLLER: Show Cutted Piece!"); ++i) game.Seconds(1.0 / 60.0);
    ASSERT_TRUE(log.Contains("SCISSORS CONTROLLER: Show Cutted Piece!"));
    Input::InjectPointer(0, TouchPhase::Ended, {540, 960});
    game.Seconds(0.2);
    auto* panel = game.GetWorld().FindObjectOfType<UIPanelLevelScissors>();
    ASSERT_TRUE(panel);
    // ShowFinalAnimation fills only as many buttons as there are pictures, so both lists must
    // reach two for the checks below to hold.
    ASSERT_EQ(panel->buttons.size(), 2u);
    for (auto& b : panel->buttons) {
        ASSERT_TRUE(b.Get());
        // A sprite alone is not enough: a button under an inactive parent would hold its picture
        // without showing it.
        EXPECT_TRUE(b->GetGameObject()->ActiveInHierarchy() && b->GetSprite()) << b->GetGameObject()->Name();
        EXPECT_FLOAT_EQ(b->GetColor().a, 1.0f) << "the piece shows in its own colours";
    }
    for (ui::Text* t : panel->GetGameObject()->GetComponentsInChildren<ui::Text>(false))
        EXPECT_NE(t->GetText(), "?") << "a question mark still shows on " << t->GetTransform()->Parent()->GetGameObject()->Name();
}

}  // namespace
}  // namespace tp
