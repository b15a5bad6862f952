/*
 * Checks a game's interface layer end to end: rectangle geometry, canvas scaling, layout, pointer
 * routing, widgets, rich text, splines, scrolling and software drawing. Most cases build a small
 * object tree in a fresh world, change it or inject pointer phases, step the world by fixed frames
 * and compare the outcome with hand-worked numbers. The fixtures build on one another: the base
 * one sets a 1080 x 1920 screen and restores the process-wide facts afterwards, and two derived
 * ones add a panel tree with logging controllers or an event system with a recording world object.
 * Drawing cases render into a small in-memory image and read single pixels back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Raster.h"
#include "platform/Template.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/BezierSpline.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InfiniteScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

namespace tp {
namespace {

// Absolute tolerance for positions and sizes in canvas units. Checks on values that come out of a
// scale factor use their own tolerance, such as 0.01, because rounding in the factor is multiplied
// by lengths of a thousand units and more.
constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
}

// Compares the lower-left corner and the size, in the rectangle's own space, where the pivot is
// the origin. A centred 100 x 50 box therefore reads {-50, -25, 100, 50} wherever it is placed.
void ExpectRect(const Rect& a, const Rect& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
    EXPECT_NEAR(a.width, b.width, kEps) << what;
    EXPECT_NEAR(a.height, b.height, kEps) << what;
}

// Base fixture for the cases that need a world. The screen facts, the pointer input and the world
// raycaster are shared by the whole process, so both ends of a test put them back to a known
// state.
class UiTest : public ::testing::Test {
protected:
    // The facts are copied before they are changed, or TearDown would restore the test's own
    // screen size. Points used throughout, such as (540, 960) for the screen centre, depend on the
    // 1080 x 1920 set here.
    void SetUp() override {
        m_saved = Application::Facts();
        Application::Facts().screenWidth = 1080;
        Application::Facts().screenHeight = 1920;
        Input::Reset();
        EventSystem::ResetWorldRaycaster();
    }
    // Runs while the world and the derived fixture still exist. Dropping the raycaster here
    // matters because RoutingTest installs a lambda that captures its fixture and would otherwise
    // dangle in the next test.
    void TearDown() override {
        Input::Reset();
        EventSystem::ResetWorldRaycaster();
        Application::Facts() = m_saved;
    }
    // A fixed step of 1/60 second makes time repeatable: 60 calls add up to one second, which the
    // held-pointer case counts on. Injected pointer phases are also handled in here.
    void Frame() { world.Step(1.0 / 60.0); }

    // Creates a root rectangle without a parent, with a canvas on it but no scaler. A case that
    // needs scaling adds a CanvasScaler itself; otherwise one canvas unit is one screen pixel.
    RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        RectTransform* rt = RectTransform::CreateObject(name);
        auto* c = rt->GetGameObject()->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        return rt;
    }
    /// A centre-anchored rectangle.
    RectTransform* Box(Transform* parent, const std::string& name, Vec2 pos, Vec2 size) {
        RectTransform* rt = RectTransform::CreateObject(name, parent);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        return rt;
    }
    // Injects one phase and runs one frame at once, so that a press, a move and a release fall in
    // separate frames. Points are in screen pixels with y growing upwards.
    void Press(Vec2 p, int id = 0) {
        Input::InjectPointer(id, TouchPhase::Began, p);
        Frame();
    }
    void Move(Vec2 p, int id = 0) {
        Input::InjectPointer(id, TouchPhase::Moved, p);
        Frame();
    }
    void Release(Vec2 p, int id = 0) {
        Input::InjectPointer(id, TouchPhase::Ended, p);
        Frame();
    }
    // Two frames at the same point: with no movement in between, the release can count as a click.
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }

    // The tests also reach this world through World::Current(), and objects made by
    // RectTransform::CreateObject end up in it without being told so.
    World world;

private:
    PlatformFacts m_saved;
};

// --- Rect transforms ----------------------------------------------------------------------------

TEST_F(UiTest, RectFollowsAnchorsPivotAndParentRect) {
    // `rect` is relative to the pivot, while `local` is where the pivot lies relative to the
    // parent's pivot.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;
        Vec2 local;
    };
    // Worked for a 400 x 200 parent with a centred pivot. "stretched, inset": the anchors span 400
    // x 200, the size delta takes off 20 and 10, leaving 380 x 190, and half of that lies left of
    // and below the pivot. "top-left corner": the anchor is at (-200, 100), so an offset of (5,
    // -5) gives local (-195, 95), and pivot (0, 1) puts the 30 high rectangle wholly below it.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {0, -30, 50, 30}, {-195, 95}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 40}, {-200, 0, 400, 40}, {0, -90}},
        {"right middle", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {60, 60}, {-60, -30, 60, 60}, {190, 0}},
    };
    RectTransform* parent = Box(nullptr, "parent", {}, {400, 200});
    // Placed off the origin so that world corners differ from local ones; a mix-up of the two
    // spaces would go unnoticed at (0, 0).
    parent->SetPosition({100, 50});
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::CreateObject(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->GetRect(), c.rect, c.name);
        ExpectNear(rt->LocalPosition(), c.local, c.name);
        Vec2 corners[4];
        rt->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 2 the upper right, diagonally opposite, so the two
        // together fix the whole unrotated rectangle.
        ExpectNear(corners[0], Vec2{100 + c.local.x + c.rect.x, 50 + c.local.y + c.rect.y}, c.name);
        ExpectNear(corners[2], Vec2{100 + c.local.x + c.rect.xMax(), 50 + c.local.y + c.rect.yMax()}, c.name);
    }
}

// With stretched anchors the offsets are distances from the parent's corners. The left edge is
// -200 + 10 = -190 and the right one 200 - 30 = 170, which makes 360 wide; vertically -80 to 60
// makes 140. The centred pivot then lies at (-10, -10).
TEST_F(UiTest, OffsetsAndSizesKeepTheirMeaning) {
    RectTransform* parent = Box(nullptr, "parent", {}, {400, 200});
    RectTransform* rt = RectTransform::CreateObject("child", parent);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectRect(rt->GetRect(), {-180, -70, 360, 140}, "offsets");
    ExpectNear(rt->LocalPosition(), {-10, -10}, "offsets");
    ExpectNear(rt->OffsetMin(), {10, 20}, "offset min reads back");
    ExpectNear(rt->OffsetMax(), {-30, -40}, "offset max reads back");

    // The inset counts inwards from the named edge: the parent's top is at 100, so the child's top
    // must come to 85, with its height replaced by 50.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    EXPECT_NEAR(rt->GetRect().height, 50, kEps);
    EXPECT_NEAR(rt->LocalPosition().y + rt->GetRect().yMax(), 100 - 15, kEps) << "top edge 15 below the parent's";
    // The argument is the resulting width, not a size delta, whatever share of the parent the
    // anchors span.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_NEAR(rt->GetRect().width, 120, kEps);
}

// One rectangle takes its size from the parent through its anchors, the other has a size of its
// own, so a parent resize must notify the first and not the second.
TEST_F(UiTest, DimensionNoticeFiresOnSizeChangesOnly) {
    RectTransform* parent = Box(nullptr, "parent", {}, {400, 200});
    RectTransform* stretched = RectTransform::CreateObject("stretched", parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    // A zero delta makes the stretched rectangle exactly as large as its parent, hence the
    // expected 500 x 300 later on.
    stretched->SetSizeDelta({});
    RectTransform* fixed = Box(parent, "fixed", {}, {50, 50});
    int stretchedCount = 0, fixedCount = 0;
    // Listeners are added after the set-up, so the size changes made while building are not
    // counted.
    stretched->OnDimensionsChanged.Add([&] { ++stretchedCount; });
    fixed->OnDimensionsChanged.Add([&] { ++fixedCount; });

    // Width and height change in one call and must raise one notice, not one per axis.
    parent->SetSizeDelta({500, 300});
    EXPECT_EQ(stretchedCount, 1);
    EXPECT_EQ(fixedCount, 0);
    ExpectRect(stretched->GetRect(), {-250, -150, 500, 300}, "follows the parent");

    parent->SetAnchoredPosition({30, 30});
    stretched->SetAnchoredPosition({5, 5});
    EXPECT_EQ(stretchedCount, 1) << "moving changes no size";
    fixed->SetSizeDelta({60, 50});
    EXPECT_EQ(fixedCount, 1);
}

// Anchored and local position describe the same place from different origins. With the anchor at
// the parent's lower-left corner (-200, -100), local (-150, -50) is anchored (50, 50).
TEST_F(UiTest, PlainPositionChangesMoveTheAnchoredPosition) {
    RectTransform* parent = Box(nullptr, "parent", {}, {400, 200});
    RectTransform* rt = RectTransform::CreateObject("child", parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({20, 20});
    rt->SetLocalPosition({-150, -50});  // as a tween would
    ExpectNear(rt->AnchoredPosition(), {50, 50}, "anchored from the lower-left anchor");
    // A 600 wide parent moves its lower-left corner to x = -300. The anchored 50 is what stays
    // fixed, so local x becomes -300 + 50 = -250.
    parent->SetSizeDelta({600, 200});
    ExpectNear(rt->LocalPosition(), {-250, -50}, "the anchored position stays when the parent grows");

    // Reparenting keeps the world position and re-expresses it against the new parent.
    RectTransform* other = Box(nullptr, "other", {1000, 0}, {100, 100});
    // Read before the reparenting, since it is the value that has to survive it. Here it is (-250,
    // -50); the new parent's lower-left corner is at (950, -50), so the anchored position becomes
    // (-1200, 0).
    Vec2 before = rt->Position();
    rt->SetParent(other, true);
    ExpectNear(rt->Position(), before, "world position kept");
    ExpectNear(rt->AnchoredPosition(), before - Vec2{1000, 0} - Vec2{-50, -50}, "anchored from the new parent");
}

// Checks the scale factor and both spaces: the rectangle is in canvas units, the corners are in
// screen pixels, and units times scale gives pixels.
TEST_F(UiTest, CanvasCoversTheScreenAtTheScalersFactor) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Vec2 size;
    };
    // The scaler works against 1080 x 1920. Match 0 takes the width ratio (540 / 1080 = 0.5) and
    // match 1 the height ratio (2400 / 1920 = 1.25, so 1080 pixels are 864 units). In between the
    // ratios are blended as powers: 1440 / 1080 = 1.3333 and 1920 / 1920 = 1 at 0.5 give the
    // square root of 1.3333, about 1.1547.
    const Case cases[] = {
        {1080, 1920, 0.0f, 1.0f, {1080, 1920}},     {540, 960, 0.0f, 0.5f, {1080, 1920}},
        {1080, 2400, 0.0f, 1.0f, {1080, 2400}},     {1080, 2400, 1.0f, 1.25f, {864, 1920}},
        {1440, 1920, 0.5f, 1.1547005f, {1247.0768f, 1662.7688f}},
    };
    RectTransform* root = MakeCanvas("canvas");
    auto* scaler = root->GetGameObject()->AddComponent<CanvasScaler>();
    auto* canvas = root->GetGameObject()->GetComponent<Canvas>();
    for (const Case& c : cases) {
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        Application::Facts().screenWidth = c.w;
        Application::Facts().screenHeight = c.h;
        scaler->matchWidthOrHeight = c.match;
        // Called directly, so the new screen size and match value take effect without a frame.
        canvas->UpdateRoot();
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << what;
        EXPECT_NEAR(root->GetRect().width, c.size.x, 0.01f) << what;
        EXPECT_NEAR(root->GetRect().height, c.size.y, 0.01f) << what;
        Vec2 corners[4];
        root->GetWorldCorners(corners);
        ExpectNear(corners[0], {0, 0}, what + ": overlay world units are screen pixels");
        EXPECT_NEAR(corners[2].x, c.w, 0.01f) << what;
        EXPECT_NEAR(corners[2].y, c.h, 0.01f) << what;
    }
}

// The box centre is at 540 + 100 = 640 across and 960 up, so it covers x 540 to 740 and y 910 to
// 1010. The points lie just inside or just outside those edges.
TEST_F(UiTest, ContainsScreenPointOverlayAndCamera) {
    RectTransform* root = MakeCanvas("canvas");
    RectTransform* box = Box(root, "box", {100, 0}, {200, 100});
    EXPECT_TRUE(box->ContainsScreenPoint({640, 960}, nullptr));
    EXPECT_TRUE(box->ContainsScreenPoint({739, 1009}, nullptr));
    EXPECT_FALSE(box->ContainsScreenPoint({745, 960}, nullptr));
    EXPECT_FALSE(box->ContainsScreenPoint({640, 1015}, nullptr));

    GameObject* camObj = world.CreateObject("camera");
    camObj->SetTag("MainCamera");
    // Off the origin on purpose: the canvas has to follow the camera, or the same screen points
    // would no longer hit the box.
    camObj->GetTransform()->SetPosition({50, -20});
    auto* cam = camObj->AddComponent<Camera>();
    auto* canvas = root->GetGameObject()->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    // The canvas now fills the camera's view in world units; screen points map the same way.
    EXPECT_NEAR(root->LossyScale().y, 10.0f / 1920.0f, 1e-6f);
    EXPECT_TRUE(box->ContainsScreenPoint({640, 960}, cam));
    EXPECT_FALSE(box->ContainsScreenPoint({745, 960}, cam));
    ExpectNear(cam->WorldToScreenPoint(box->Position()), {640, 960}, "box centre on screen");
}

// --- Layout -------------------------------------------------------------------------------------

TEST_F(UiTest, VerticalLayoutStacksChildrenFromTheTop) {
    RectTransform* panel = Box(nullptr, "panel", {}, {300, 1000});
    auto* group = panel->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
    // The order is left, bottom, right, top. That leaves 300 - 10 - 20 = 270 for the children's
    // width and starts the first one 30 below the top.
    group->SetPadding({10, 0, 20, 30});
    group->SetSpacing(5);
    // The fixed 10 x 10 size is there to be overwritten by the group. A minimum of -1 leaves the
    // preferred height in charge.
    auto child = [&](const char* name, float pref, float min = -1) {
        RectTransform* rt = Box(panel, name, {}, {10, 10});
        auto* e = rt->GetGameObject()->AddComponent<ui::LayoutElement>();
        e->SetPreferredHeight(pref);
        e->SetMinHeight(min);
        return rt;
    };
    RectTransform* a = child("a", 100);
    RectTransform* b = child("b", 50);
    RectTransform* hidden = child("hidden", 500);
    // Sits between b and d, so if inactive children took room, d would be pushed down by 500 plus
    // one spacing.
    hidden->GetGameObject()->SetActive(false);
    // The minimum of 60 beats the preferred 40, both for the child's own height and for the fitted
    // panel further down.
    RectTransform* d = child("d", 40, 60);
    // Lays out at once, so this case needs neither a canvas nor a frame.
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    struct Expect {
        RectTransform* rt;
        float top, height;
    };
    // Tops add up from the padding: a at 30, b at 30 + 100 + 5 = 135, d at 135 + 50 + 5 = 190.
    for (Expect e : {Expect{a, 30, 100}, Expect{b, 135, 50}, Expect{d, 190, 60}}) {
        std::string what = e.rt->GetGameObject()->Name();
        // 500 is half the panel's height, its top edge as seen from the centred pivot. Subtracting
        // the child's top edge gives a distance that grows downwards.
        EXPECT_NEAR(500 - (e.rt->LocalPosition().y + e.rt->GetRect().yMax()), e.top, kEps) << what;
        EXPECT_NEAR(e.rt->GetRect().height, e.height, kEps) << what;
        EXPECT_NEAR(e.rt->GetRect().width, 270, kEps) << what << ": inner width";
        EXPECT_NEAR(e.rt->LocalPosition().x + e.rt->GetRect().x, -150 + 10, kEps) << what << ": left padding";
    }

    // Fitted to its content, the panel is exactly as tall as the stack.
    auto* fitter = panel->GetGameObject()->AddComponent<ui::ContentSizeFitter>();
    fitter->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
    ui::LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_NEAR(panel->GetRect().height, 30 + 100 + 5 + 50 + 5 + 60, kEps);
    // The panel has shrunk from 1000 to 250, so the first child must have been placed again
    // against the new top edge, after the fitter had set the height.
    EXPECT_NEAR(panel->GetRect().yMax() - (a->LocalPosition().y + a->GetRect().yMax()), 30, kEps);
}

TEST_F(UiTest, LayoutLeavesMovedChildrenAloneUntilSomethingChanges) {
    RectTransform* canvas = MakeCanvas("canvas");
    RectTransform* panel = Box(canvas, "panel", {}, {300, 600});
    panel->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
    RectTransform* a = Box(panel, "a", {}, {10, 10});
    auto* e = a->GetGameObject()->AddComponent<ui::LayoutElement>();
    e->SetPreferredHeight(100);
    Frame();
    // Taken after the first layout, so it is the position the group chose and not the one given to
    // Box.
    float y = a->AnchoredPosition().y;
    a->SetAnchoredPosition({a->AnchoredPosition().x, y + 40});  // a tween's step
    Frame();
    EXPECT_NEAR(a->AnchoredPosition().y, y + 40, kEps) << "a quiet frame keeps the move";
    // A real change of the preferred size marks the layout, and that pass also undoes the tween's
    // offset. Hung from the top edge by its middle, a 120 high child sits at -120 / 2 = -60.
    e->SetPreferredHeight(120);
    Frame();
    EXPECT_NEAR(a->GetRect().height, 120, kEps);
    EXPECT_NEAR(a->AnchoredPosition().y, -60, kEps) << "a changed size lays out again";
}

// Controllers are registered per world as they come and go, and the count is compared with a
// starting value instead of a fixed number.
TEST_F(UiTest, LayoutVisitsItsControllersOnlyAndForgetsDestroyedOnes) {
    RectTransform* canvas = MakeCanvas("canvas");
    RectTransform* panel = Box(canvas, "panel", {}, {300, 600});
    for (int i = 0; i < 200; ++i) Box(canvas, "plain", {}, {10, 10});  // components that are no controllers
    size_t before = ui::LayoutControllerCount(*World::Current());
    auto* group = panel->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
    EXPECT_EQ(ui::LayoutControllerCount(*World::Current()), before + 1);
    RectTransform* a = Box(panel, "a", {}, {10, 10});
    a->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(100);
    Frame();
    EXPECT_NEAR(a->GetRect().height, 100, kEps) << "a registered controller runs";

    // An inactive panel's controller waits; an active one again lays out.
    panel->GetGameObject()->SetActive(false);
    a->GetGameObject()->GetComponent<ui::LayoutElement>()->SetPreferredHeight(50);
    // The element's new height is not applied while the panel is inactive: the child keeps 100.
    // The change must not be lost either, because the frame after reactivation has to bring 50.
    Frame();
    EXPECT_NEAR(a->GetRect().height, 100, kEps);
    panel->GetGameObject()->SetActive(true);
    Frame();
    EXPECT_NEAR(a->GetRect().height, 50, kEps);

    // Destroy may leave the component in place until the frame has run, so the count is read after
    // a frame. The DestroyImmediate calls elsewhere need no such wait.
    World::Current()->Destroy(group);
    Frame();
    EXPECT_EQ(ui::LayoutControllerCount(*World::Current()), before);
    Frame();  // nothing left to run: no dangling controller
}

// Layout controllers that note each run (its vertical step) in a shared log.
std::vector<std::string>* g_layoutLog = nullptr;

// The name is written before the base class does its work, so the log shows the order in which the
// runs start. Logging one axis only gives a single line per pass.
struct LoggedGroup : ui::VerticalLayoutGroup {
    std::string name;
    void SetLayoutVertical() override {
        if (g_layoutLog) g_layoutLog->push_back(name);
        VerticalLayoutGroup::SetLayoutVertical();
    }
};

struct LoggedFitter : ui::ContentSizeFitter {
    std::string name;
    void SetLayoutVertical() override {
        if (g_layoutLog) g_layoutLog->push_back(name);
        ContentSizeFitter::SetLayoutVertical();
    }
};

/// A game controller: stretches its active children over its own rectangle's height.
struct LoggedController : Component, ui::ILayoutController {
    std::string name;
    std::function<void()> onRun;
    // Nothing to do across, and no log line, so that this controller too leaves one entry per
    // pass.
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {
        if (g_layoutLog) g_layoutLog->push_back(name);
        // A hook that runs before the children are resized; the destruction test uses it to remove
        // another controller in the middle of a pass.
        if (onRun) onRun();
        auto* self = dynamic_cast<RectTransform*>(GetTransform());
        // Inactive children are skipped and keep their old height, so showing one later has to
        // make this controller run again.
        for (Transform* c : self->Children())
            if (auto* rc = dynamic_cast<RectTransform*>(c); rc && rc->GetGameObject()->ActiveSelf())
                rc->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, self->GetRect().height);
    }
};

/// canvas
///   list (fitter "fit" to its preferred height, group "list", 400 wide)
///     rowA (preferred 100), rowB (group "inner": a wrapped label and a 30 high icon), rowC (inactive, 70)
///   side (controller "custom", 200 high) with a child box
class LayoutDirtyTest : public UiTest {
public:  // the cases of a table reach into it
    // The log is connected before the panels exist, and Build runs no frame, so a test's first
    // frame is the first layout pass and is recorded in full.
    void SetUp() override {
        UiTest::SetUp();
        g_layoutLog = &log;
        Build();
    }
    // The list starts only 10 high and its rows 10 x 10, so correct sizes can come only from the
    // layout. The fitter is attached before the group, and rowC begins hidden for the cases that
    // show it.
    void Build() {
        canvas = MakeCanvas("canvas");
        list = Box(canvas, "list", {0, 300}, {400, 10});
        fit = list->GetGameObject()->AddComponent<LoggedFitter>();
        fit->name = "fit";
        fit->SetVerticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);
        group = list->GetGameObject()->AddComponent<LoggedGroup>();
        group->name = "list";
        group->SetSpacing(10);
        rowA = Row("rowA", 100);
        rowB = Box(list, "rowB", {}, {10, 10});
        inner = rowB->GetGameObject()->AddComponent<LoggedGroup>();
        inner->name = "inner";
        RectTransform* labelRect = Box(rowB, "label", {}, {10, 10});
        label = labelRect->GetGameObject()->AddComponent<ui::Text>();
        label->SetFontSize(30);
        label->SetText("one line");
        icon = Box(rowB, "icon", {}, {10, 10});
        icon->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(30);
        rowC = Row("rowC", 70);
        rowC->GetGameObject()->SetActive(false);
        side = Box(canvas, "side", {0, -500}, {300, 200});
        custom = side->GetGameObject()->AddComponent<LoggedController>();
        custom->name = "custom";
        box = Box(side, "box", {}, {50, 50});
    }
    // The log is a member of this class and is gone before the base class destroys the world with
    // its controllers. Cutting the pointer here keeps a late run from writing to it.
    void TearDown() override {
        g_layoutLog = nullptr;
        UiTest::TearDown();
    }
    /// Builds the panels afresh.
    void Rebuild() {
        // Immediate destruction takes the old controllers out before the new ones arrive, so they
        // cannot add lines to the log. The panel pointers are stale from here until Build has
        // replaced them.
        world.DestroyImmediate(canvas->GetGameObject());
        Build();
    }
    RectTransform* Row(const std::string& name, float height) {
        RectTransform* rt = Box(list, name, {}, {10, 10});
        rt->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(height);
        return rt;
    }
    /// Runs frames until layout has nothing to do.
    void Settle() {
        // Runs more than one frame so that follow-up work from the first pass is used up; the log
        // is then emptied to show just what comes later.
        for (int i = 0; i < 3; ++i) Frame();
        log.clear();
    }
    /// Top of a child below its parent's top edge.
    static float Top(const RectTransform* rt) {
        // Both edges are measured from the parent's pivot, so their difference does not depend on
        // where either pivot lies. The result is 0 at the top and grows downwards.
        auto* parent = dynamic_cast<const RectTransform*>(rt->Parent());
        return parent->GetRect().yMax() - (rt->LocalPosition().y + rt->GetRect().yMax());
    }
    /// The list's rows must be stacked `spacing` apart from its top, and the list as tall as the stack.
    void ExpectStacked(const std::string& what) {
        // Running top of the next row. Rows of 100 and 60 at a spacing of 10 must lie at 0 and
        // 110; the sum ends at 180, and taking off the last spacing gives a list height of 170. At
        // least one row must be showing, or the expected height would be negative.
        float y = 0;
        for (Transform* t : list->Children()) {
            auto* rt = dynamic_cast<RectTransform*>(t);
            // Hidden rows and rows about to be destroyed must take no room, even while they are
            // still among the children.
            if (!rt->GetGameObject()->ActiveSelf() || rt->IsDestroyPending()) continue;
            EXPECT_NEAR(Top(rt), y, kEps) << what << ": " << rt->GetGameObject()->Name();
            EXPECT_NEAR(rt->GetRect().width, list->GetRect().width, kEps) << what << ": " << rt->GetGameObject()->Name();
            y += rt->GetRect().height + group->Spacing();
        }
        EXPECT_NEAR(list->GetRect().height, y - group->Spacing(), kEps) << what << ": the fitter follows the stack";
    }

    std::vector<std::string> log;
    // These pointers own nothing: the world owns the objects. Build sets them anew, and a test
    // that destroys one of the objects must not use its pointer again.
    RectTransform *list = nullptr, *rowA = nullptr, *rowB = nullptr, *rowC = nullptr, *icon = nullptr;
    RectTransform *canvas = nullptr, *side = nullptr, *box = nullptr;
    LoggedFitter* fit = nullptr;
    LoggedGroup *group = nullptr, *inner = nullptr;
    LoggedController* custom = nullptr;
    ui::Text* label = nullptr;
};

TEST_F(LayoutDirtyTest, QuietFramesRunNoController) {
    Frame();
    // Compared as a sorted copy, which proves that the four controllers ran once each; the order
    // that matters is checked separately on the unsorted log.
    std::vector<std::string> ran = log;
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"custom", "fit", "inner", "list"})) << "the first frame lays everything out";
    auto at = [&](const char* name) { return std::find(log.begin(), log.end(), name) - log.begin(); };
    EXPECT_LT(at("fit"), at("list")) << "a fitter sizes its rectangle before the group on it";
    EXPECT_LT(at("list"), at("inner")) << "parents first";
    ExpectStacked("first frame");
    Frame();
    // Whatever the second frame logs is thrown away, so quiet is demanded from the third frame on.
    log.clear();
    // Moving a laid-out row (a tween's step) and moving the panels change no size: nothing runs.
    for (int i = 0; i < 5; ++i) {
        // Size, text and tree stay the same in this loop; positions and the panel's scale change,
        // and those must not count as a reason to lay out.
        rowA->SetAnchoredPosition(rowA->AnchoredPosition() + Vec2{0, 3});
        list->SetAnchoredPosition(list->AnchoredPosition() + Vec2{5, 0});
        side->SetLocalScale({1.0f + 0.1f * static_cast<float>(i), 1.0f});
        label->SetText("one line");  // the same text again
        Frame();
    }
    EXPECT_TRUE(log.empty()) << log.size() << " runs, first " << (log.empty() ? "" : log.front());
}

// Each case names the exact controllers and their order, so a needless run fails as surely as an
// omitted one.
TEST_F(LayoutDirtyTest, EachChangeRunsOnlyTheControllersThatDependOnIt) {
    struct Case {
        const char* what;
        std::function<void(LayoutDirtyTest&)> before;  // set up before the layout settles
        std::function<void(LayoutDirtyTest&)> change;
        std::vector<std::string> runs;  // in pass order, parents first
        std::function<void(LayoutDirtyTest&)> check;
    };
    auto none = [](LayoutDirtyTest&) {};
    // A change travels up to the groups whose size may depend on it and down to those whose
    // rectangle changes. Widening the list reaches "inner", because rowB gets wider; showing or
    // adding a row only moves rowB, so "inner" stays out. A new icon height inside rowB climbs to
    // "list" and "fit", which stack by rowB's height. The side panel shares nothing with the list,
    // so "custom" runs alone.
    const Case cases[] = {
        {"the list is made wider", none,
         [](LayoutDirtyTest& t) { t.list->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500); },
         {"fit", "list", "inner"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.rowA->GetRect().width, 500, kEps); }},
        {"a hidden row is shown", none, [](LayoutDirtyTest& t) { t.rowC->GetGameObject()->SetActive(true); },
         {"fit", "list"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.rowC->GetRect().height, 70, kEps); }},
        {"a row is added", none,
         [](LayoutDirtyTest& t) { t.Row("rowD", 40); },
         {"fit", "list"},
         [](LayoutDirtyTest& t) {
             // The new row has no member in the fixture and is looked up by name. A failed ASSERT
             // here leaves just this lambda, not the whole test.
             auto* d = dynamic_cast<RectTransform*>(t.list->Find("rowD"));
             ASSERT_NE(d, nullptr);
             EXPECT_NEAR(d->GetRect().height, 40, kEps);
         }},
        {"a row is moved to the top", none, [](LayoutDirtyTest& t) { t.rowB->SetAsFirstSibling(); },
         {"fit", "list"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(Top(t.rowB), 0, kEps); }},
        {"a layout element's height changes", none,
         [](LayoutDirtyTest& t) { t.rowA->GetGameObject()->GetComponent<ui::LayoutElement>()->SetPreferredHeight(150); },
         {"fit", "list"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.rowA->GetRect().height, 150, kEps); }},
        {"a nested row's element changes", none,
         [](LayoutDirtyTest& t) { t.icon->GetGameObject()->GetComponent<ui::LayoutElement>()->SetPreferredHeight(80); },
         {"fit", "list", "inner"},
         [](LayoutDirtyTest& t) {
             EXPECT_NEAR(t.icon->GetRect().height, 80, kEps);
             // The inner group has no spacing or padding, so the row is exactly the label plus the
             // icon.
             EXPECT_NEAR(t.rowB->GetRect().height, t.label->PreferredHeight() + 80, kEps);
         }},
        {"the label's text grows to several lines", none,
         [](LayoutDirtyTest& t) { t.label->SetText("a label long enough to need a few lines in a narrow list of rows"); },
         {"fit", "list", "inner"},
         [](LayoutDirtyTest& t) {
             auto* rt = t.label->GetRectTransform();
             // 60 is twice the font size of 30, more than a single line needs, so the text must
             // have been wrapped within the list's width of 400.
             EXPECT_GT(rt->GetRect().height, 60.0f) << "several lines";
             EXPECT_NEAR(rt->GetRect().height, t.label->PreferredHeight(), kEps);
         }},
        {"the label's font grows", none, [](LayoutDirtyTest& t) { t.label->SetFontSize(60); },
         {"fit", "list", "inner"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.label->GetRectTransform()->GetRect().height, t.label->PreferredHeight(), kEps); }},
        {"the list's spacing changes", none, [](LayoutDirtyTest& t) { t.group->SetSpacing(25); },
         {"fit", "list"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(Top(t.rowB), 100 + 25, kEps); }},
        {"the custom controller is enabled", [](LayoutDirtyTest& t) { t.custom->SetEnabled(false); },
         [](LayoutDirtyTest& t) { t.custom->SetEnabled(true); },
         {"custom"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.box->GetRect().height, 200, kEps); }},
        {"the nested group is enabled", [](LayoutDirtyTest& t) { t.inner->SetEnabled(false); },
         [](LayoutDirtyTest& t) { t.inner->SetEnabled(true); },
         {"fit", "list", "inner"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.icon->GetRect().height, 30, kEps); }},
        {"the custom controller's child is resized", none,
         [](LayoutDirtyTest& t) { t.box->SetSizeDelta({50, 20}); },
         {"custom"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.box->GetRect().height, 200, kEps); }},
        {"the custom controller's hidden child is shown", [](LayoutDirtyTest& t) { t.box->GetGameObject()->SetActive(false); },
         [](LayoutDirtyTest& t) { t.box->GetGameObject()->SetActive(true); },
         {"custom"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.box->GetRect().height, 200, kEps); }},
        {"the custom controller's rectangle grows", none,
         [](LayoutDirtyTest& t) { t.side->SetSizeDelta({300, 260}); },
         {"custom"},
         [](LayoutDirtyTest& t) { EXPECT_NEAR(t.box->GetRect().height, 260, kEps); }},
        {"the list is marked for rebuild", none,
         [](LayoutDirtyTest& t) { ui::LayoutRebuilder::MarkLayoutForRebuild(t.list); },
         {"fit", "list", "inner"}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from new panels keeps a disabled controller or a changed size from leaking into
        // the next case.
        Rebuild();
        // Runs before Settle, so the preparation's own layout work is absorbed and does not show
        // up among the expected runs.
        c.before(*this);
        Settle();
        c.change(*this);
        Frame();
        EXPECT_EQ(log, c.runs);
        c.check(*this);
        ExpectStacked(c.what);
        log.clear();
        // One more frame proves that the pass itself, which sets sizes on children, does not mark
        // its controllers again; otherwise layout would run forever.
        Frame();
        EXPECT_TRUE(log.empty()) << "the frame after is quiet; first run: " << (log.empty() ? "" : log.front());
    }
}

TEST_F(LayoutDirtyTest, DestroyedControllersAndChildrenLeaveNothingBehind) {
    Settle();
    // The reference for the counts below: one less after "inner" is destroyed, three less once the
    // list has taken "fit" and "list" with it.
    size_t before = ui::LayoutControllerCount(*World::Current());

    // A destroyed row: the list closes the gap.
    world.Destroy(rowA->GetGameObject());
    Frame();
    EXPECT_NEAR(Top(rowB), 0, kEps);
    ExpectStacked("row destroyed");

    // A dirty group destroyed before its pass.
    icon->GetGameObject()->GetComponent<ui::LayoutElement>()->SetPreferredHeight(45);
    world.DestroyImmediate(inner);
    Frame();
    EXPECT_EQ(ui::LayoutControllerCount(*World::Current()), before - 1);
    ExpectStacked("group destroyed");

    // A controller that, in the middle of a pass, destroys a dirty one further down.
    rowC->GetGameObject()->SetActive(true);
    // Placed under the side panel so that, with parents running first, "custom" comes before
    // "doomed" in the pass and can destroy it before its turn.
    RectTransform* holder = Box(side, "holder", {}, {50, 50});
    auto* doomed = holder->GetGameObject()->AddComponent<LoggedGroup>();
    doomed->name = "doomed";
    custom->onRun = [&] {
        custom->onRun = nullptr;
        world.DestroyImmediate(holder->GetGameObject());
    };
    log.clear();
    Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "doomed"), 0);
    EXPECT_EQ(ui::LayoutControllerCount(*World::Current()), before - 1);
    // The list was marked by showing rowC, so losing a controller halfway must not stop the rest
    // of the pass from being done.
    ExpectStacked("row shown in the same pass");

    // The whole list with its controllers while they are dirty.
    group->SetSpacing(3);
    world.DestroyImmediate(list->GetGameObject());
    side->SetSizeDelta({300, 120});
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"custom"}));
    EXPECT_EQ(ui::LayoutControllerCount(*World::Current()), before - 3);
    Frame();
}

// --- Event routing ------------------------------------------------------------------------------

struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    // Not owned, and it must be set before the first event arrives, because Note writes through it
    // without a check.
    std::vector<std::string>* log = nullptr;
    // Gives lines such as "button:down". The colon counts: Presses filters on ":enter" and
    // ":exit", so an object's own name cannot be mistaken for an event.
    void Note(const char* what) { log->push_back(GetGameObject()->Name() + ":" + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Takes drags in addition to the plain pointer events. `total` adds up the deltas it was given,
// which shows how much of a movement was reported and not just how often.
struct Dragger : Recorder, IBeginDragHandler, IDragHandler, IEndDragHandler {
    Vec2 total;
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        total += e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

class RoutingTest : public UiTest {
protected:
    // The event system comes first, then a canvas and a "fish" that writes to the same log as the
    // interface targets. One log for both makes it visible which side received a pointer.
    void SetUp() override {
        UiTest::SetUp();
        world.CreateObject("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("canvas");
        worldObject = world.CreateObject("fish");
        worldObject->AddComponent<Recorder>()->log = &log;
        // The world answers everywhere: only what the interface lets through reaches it.
        EventSystem::SetWorldRaycaster([this](Vec2) { return std::vector<GameObject*>{worldObject}; });
        Frame();
    }
    template <class T = Recorder>
    T* Target(Transform* parent, const std::string& name, Vec2 pos, Vec2 size) {
        RectTransform* rt = Box(parent, name, pos, size);
        // The image is what the pointer can hit; the recorder beside it just receives the events.
        rt->GetGameObject()->AddComponent<ui::Image>();
        auto* r = rt->GetGameObject()->AddComponent<T>();
        r->log = &log;
        return r;
    }
    /// Only the down/up/click lines, the ones routing decides.
    std::vector<std::string> Presses() const {
        // Hover lines are left out because they depend on where the pointer came from. The begin,
        // drag and end lines of a Dragger do pass through.
        std::vector<std::string> out;
        for (auto& l : log)
            if (l.find(":enter") == std::string::npos && l.find(":exit") == std::string::npos) out.push_back(l);
        return out;
    }
    using Lines = std::vector<std::string>;
    RectTransform* canvas = nullptr;
    GameObject* worldObject = nullptr;
    std::vector<std::string> log;
};

TEST_F(RoutingTest, InterfaceTakesThePointerBeforeTheWorld) {
    Target(canvas, "button", {}, {200, 200});
    Tap({540, 960});
    EXPECT_EQ(Presses(), (Lines{"button:down", "button:up", "button:click"}));
    log.clear();
    // The button covers x 440 to 640 around the centre, so (100, 100) misses it and the pointer
    // falls through to the world.
    Tap({100, 100});
    EXPECT_EQ(Presses(), (Lines{"fish:down", "fish:up", "fish:click"})) << "beside the button the world gets it";
}

TEST_F(RoutingTest, GroupsAndRaycastTargetsDecideWhatIsHit) {
    struct Case {
        const char* name;
        bool blocks, interactable, raycastTarget;
        const char* receiver;
    };
    // Letting pointers through and being interactable are separate: a group that is not
    // interactable still takes the hit, so the world gets nothing. Only switching off blocking, or
    // the image's own raycast flag, passes the tap on to the fish.
    const Case cases[] = {
        {"plain", true, true, true, "button"},
        {"group lets pointers through", false, true, true, "fish"},
        {"group not interactable still blocks", true, false, true, "button"},
        {"raycast target off", true, true, false, "fish"},
    };
    for (const Case& c : cases) {
        RectTransform* panel = Box(canvas, std::string("panel ") + c.name, {}, {400, 400});
        auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.blocks;
        group->interactable = c.interactable;
        auto* r = Target(panel, "button", {}, {200, 200});
        r->GetGameObject()->GetComponent<ui::Image>()->SetRaycastTarget(c.raycastTarget);
        log.clear();
        Tap({540, 960});
        EXPECT_EQ(Presses(), (Lines{std::string(c.receiver) + ":down", std::string(c.receiver) + ":up",
                                    std::string(c.receiver) + ":click"}))
            << c.name;
        // The panels of the following cases lie in the same place, so the finished one is hidden
        // to keep it out of their hits.
        panel->GetGameObject()->SetActive(false);
    }
}

TEST_F(RoutingTest, TopmostByCanvasOrderThenHierarchy) {
    RectTransform* high = MakeCanvas("high", 5);  // made first, drawn last
    Target(canvas, "low", {}, {200, 200});
    Target(high, "top", {}, {200, 200});
    Target(canvas, "lowSibling", {50, 0}, {200, 200});
    auto* es = EventSystem::Current();
    ASSERT_NE(es, nullptr);
    // x = 560 lies within all three targets: "low" and "top" reach from 440 to 640 and
    // "lowSibling" from 490 to 690. The result is ordered from the topmost down.
    auto hits = es->RaycastAll({560, 960});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->Name(), "top");
    EXPECT_EQ(hits[1].gameObject->Name(), "lowSibling") << "a later sibling lies over an earlier one";
    EXPECT_EQ(hits[2].gameObject->Name(), "low");
    high->GetGameObject()->SetActive(false);
    Tap({560, 960});
    EXPECT_EQ(Presses(), (Lines{"lowSibling:down", "lowSibling:up", "lowSibling:click"}));
    // The fixture's world raycaster answers at every point, yet the list is empty: RaycastAll
    // reports interface hits and not world objects.
    EXPECT_TRUE(es->RaycastAll({10, 10}).empty());
}

TEST_F(RoutingTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    Target(canvas, "a", {-200, 0}, {200, 200});
    Target(canvas, "b", {200, 0}, {200, 200});
    // Target a is centred at x = 540 - 200 = 340 and b at 740. The release goes to the pressed
    // object, a, although the pointer is over b by then; neither gets a click. With the finger
    // lifted, b is left as well.
    Press({340, 960});
    Move({740, 960});
    Release({740, 960});
    EXPECT_EQ(log, (Lines{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST_F(RoutingTest, ButtonsClickOnlyWhileInteractable) {
    RectTransform* rt = Box(canvas, "button", {}, {200, 200});
    rt->GetGameObject()->AddComponent<ui::Image>();
    auto* button = rt->GetGameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    auto id = button->onClick.AddListener([&] { ++clicks; });
    Frame();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The plain button writes nothing to the log, so an empty log means that the fish received
    // nothing.
    EXPECT_TRUE(Presses().empty()) << "a disabled button still keeps the pointer from the world";
    button->SetInteractable(true);
    // The id returned by AddListener is what removes it again. The last tap comes with the button
    // interactable, so an unchanged count can only be due to the removal.
    button->onClick.RemoveListener(id);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

// The 5 pixel move stays unreported. The next one is 40 pixels from the press and raises begin and
// the first drag together, with a delta counted from the previous position: (540, 1000) - (545,
// 960) = (-5, 40). The last move adds (0, 30), which makes (-5, 70).
TEST_F(RoutingTest, DragsBeginPastTheThresholdAndCancelTheClick) {
    auto* d = Target<Dragger>(canvas, "list", {}, {600, 600});
    Press({540, 960});
    Move({545, 960});  // under the threshold: no drag yet
    Move({540, 1000});
    Move({540, 1030});
    Release({540, 1030});
    EXPECT_EQ(Presses(), (Lines{"list:down", "list:begin", "list:drag", "list:drag", "list:up", "list:end"}));
    ExpectNear(d->total, {-5, 70}, "drag deltas add up to the movement after the press");
}

TEST_F(RoutingTest, DraggingAScrollViewReleasesTheButtonUnderTheFinger) {
    RectTransform* view = Box(canvas, "view", {}, {600, 600});
    view->GetGameObject()->AddComponent<ui::Image>();
    RectTransform* content = Box(view, "content", {}, {600, 1200});
    auto* scroll = view->GetGameObject()->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    // Without inertia and with unrestricted movement the content stays exactly where the finger
    // put it, so its position can be compared with the distance moved.
    scroll->inertia = false;
    scroll->movementType = ui::ScrollRect::MovementType::Unrestricted;
    RectTransform* rt = Box(content, "button", {}, {200, 200});
    rt->GetGameObject()->AddComponent<ui::Image>();
    auto* button = rt->GetGameObject()->AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame();
    // The button is a child of the scroll view: it takes the press itself, while the drag is
    // handled by the ScrollRect further up.
    Press({540, 960});
    EXPECT_TRUE(button->IsPressed());
    Move({540, 980});
    EXPECT_FALSE(button->IsPressed()) << "the drag took the pointer";
    // The drag began at y = 980, so the content moves 1080 - 980 = 100; the first 20 pixels were
    // spent on passing the threshold.
    Move({540, 1080});
    EXPECT_NEAR(content->AnchoredPosition().y, 100, kEps) << "the content follows the finger from where the drag began";
    Release({540, 1080});
    EXPECT_EQ(clicks, 0);
}

TEST_F(RoutingTest, HeldPointerReportsItsPressTime) {
    Target(canvas, "area", {}, {200, 200});
    Press({540, 960});
    for (int i = 0; i < 60; ++i) Frame();
    const PointerEventData* d = EventSystem::Current()->GetPointerData(0);
    ASSERT_NE(d, nullptr);
    // 60 frames of 1/60 second follow the press. The tolerance of 0.02 is a little more than one
    // frame, so it does not matter whether the press frame itself is counted.
    EXPECT_NEAR(d->HeldSeconds(), 1.0, 0.02);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverGameObject(0));
    Release({540, 960});
    Frame();
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverGameObject()) << "no pointer once the finger is gone";
}

TEST_F(RoutingTest, OnlyTheFirstEventSystemServes) {
    // Has to exist before the second event system is added, or its warning would not be captured.
    LogCapture logs;
    GameObject* second = world.CreateObject("second");
    auto* es2 = second->AddComponent<EventSystem>();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "more than one event system"));
    EXPECT_NE(EventSystem::Current(), es2);
    Target(canvas, "button", {}, {200, 200});
    Tap({540, 960});
    EXPECT_EQ(Presses().size(), 3u) << "one click, not one per event system";
    // With the first one gone, the waiting second event system must take over as the current one.
    world.DestroyImmediate(world.Find("EventSystem"));
    EXPECT_EQ(EventSystem::Current(), es2);
}

// --- Widgets ------------------------------------------------------------------------------------

TEST_F(UiTest, TogglesNotifyOnlyWhenAsked) {
    RectTransform* rt = RectTransform::CreateObject("toggle");
    auto* t = rt->GetGameObject()->AddComponent<ui::Toggle>();
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool v) { seen.push_back(v); });
    // Sets the state silently, so the SetIsOn(true) that follows changes nothing and stays silent
    // too. Then false is reported, and the click flips it back to true: two entries in all.
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->IsOn());
    t->SetIsOn(true);
    t->SetIsOn(false);
    PointerEventData e;
    t->OnPointerClick(e);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

// --- Rich text ----------------------------------------------------------------------------------

TEST(RichTextTest, TagsBecomeRuns) {
    // The style that untagged text gets. Its size of 40 is also what percentages refer to.
    ui::TextStyle base;
    base.size = 40;
    Color red{1, 0, 0, 1}, halfGreen;
    Color::FromHex("#00FF0080", halfGreen);
    // Builds an expected run; the defaults repeat the base style, so a case states just what its
    // tags change.
    auto text = [&](std::string t, Color c = Color::White(), int size = 40, bool bold = false) {
        ui::TextRun r;
        r.text = std::move(t);
        r.style = {c, size, bold, false};
        return r;
    };
    // A sprite run carries the base style as well. An index of -1 stands for a tag that gave a
    // name and no index.
    auto sprite = [&](std::string asset, std::string name, int index) {
        ui::TextRun r;
        r.isSprite = true;
        r.style = base;
        r.spriteAsset = std::move(asset);
        r.spriteName = std::move(name);
        r.spriteIndex = index;
        return r;
    };
    using Runs = std::vector<ui::TextRun>;
    struct Case {
        const char* input;
        Runs runs;
    };
    // Tags that cannot be read stay in the text as typed: an unknown name, a bad colour, an empty
    // sprite, an unfinished "<b". A closing tag without a partner vanishes, and the text around it
    // joins into one run, "ab". An unclosed tag holds to the end of the text. Sizes may be
    // absolute or relative: 50% of 40 is 20, and #f00 means #FF0000.
    const Case cases[] = {
        {"plain", {text("plain")}},
        {"a<b>b</b>c", {text("a"), text("b", Color::White(), 40, true), text("c")}},
        {"<color=#FF0000>red</color> x", {text("red", red), text(" x")}},
        {"<color=\"#00FF0080\">g</color>", {text("g", halfGreen)}},
        {"<color=#f00>r</color>", {text("r", red)}},
        {"<color=red>r</color>", {text("r", red)}},
        {"<size=50>big</size><size=50%>half</size>", {text("big", Color::White(), 50), text("half", Color::White(), 20)}},
        {"<sprite name=coin>5", {sprite("", "coin", -1), text("5")}},
        {"<sprite=\"flags\" name=\"US\">Bob", {sprite("flags", "US", -1), text("Bob")}},
        {"<sprite=\"flags\" index=12>Ann", {sprite("flags", "", 12), text("Ann")}},
        {"<sprite=3>", {sprite("", "", 3)}},
        {"1 < 2 and <unknown> tag", {text("1 < 2 and <unknown> tag")}},
        {"<color=nothex>x</color>", {text("<color=nothex>x")}},
        {"a</b>b", {text("ab")}},
        {"<b>open", {text("open", Color::White(), 40, true)}},
        {"x<br>y", {text("x\ny")}},
        {"<sprite>", {text("<sprite>")}},
        {"<b", {text("<b")}},
    };
    for (const Case& c : cases) {
        auto runs = ui::ParseRichText(c.input, base);
        EXPECT_EQ(runs, c.runs) << c.input;
    }
    EXPECT_EQ(ui::ParseRichText("<b>x</b>", base, false), (Runs{text("<b>x</b>")})) << "rich text off";
    // Stripping keeps the text of the runs only, so the sprite leaves no placeholder behind.
    EXPECT_EQ(ui::StripRichText("<sprite=1><color=#fff>A</color><b>B</b>"), "AB");
}

// --- Spline -------------------------------------------------------------------------------------

TEST_F(UiTest, SplinePointsLengthNearestAndMoving) {
    GameObject* go = world.CreateObject("spline");
    // Off the origin to tell the spaces apart: points go in and come out in world coordinates.
    // Taken as local, the middle point would come back at x = 210.
    go->GetTransform()->SetPosition({100, 0});
    auto* s = go->AddComponent<BezierSpline>();
    s->AddPoint({100, 0});
    s->AddPoint({110, 0});
    s->AddPoint({120, 0});
    // Works out the curve between the points, so it comes after the last AddPoint and before
    // length or positions are asked for.
    s->AutoConstructSpline();
    EXPECT_NEAR(s->Length(), 20.0f, 1e-3f);
    ExpectNear(s->GetPoint(0.5f), {110, 0}, "middle point");
    ExpectNear(s->GetPoint(1.0f), {120, 0}, "end");
    EXPECT_NEAR(s->GetTangent(0.5f).y, 0.0f, kEps);
    EXPECT_GT(s->GetTangent(0.5f).x, 0.0f);
    // t runs over the whole spline. The nearest place to (115, 3) is x = 115, which is 15 of 20
    // units along, so 0.75.
    EXPECT_NEAR(s->FindNearestPointTo({115, 3}), 0.75f, 1e-3f);

    float t = 0.0f;
    // t is passed by reference and moved on: 5 of 20 units takes it from 0 to 0.25. The distance
    // is in world units, not in t.
    Vec2 p = s->MoveAlongSpline(t, 5.0f);
    ExpectNear(p, {105, 0}, "five units along");
    EXPECT_NEAR(t, 0.25f, 1e-3f);
    s->MoveAlongSpline(t, -50.0f);
    EXPECT_EQ(t, 0.0f) << "moving back stops at the start";

    // A closed square: the curve comes back to the first point, and moving stops at t = 1.
    auto* loop = world.CreateObject("loop")->AddComponent<BezierSpline>();
    for (Vec2 q : {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}}) loop->AddPoint(q);
    // Closing adds a fourth segment back to the first point, so each side takes a quarter of t. It
    // is set before the construction so that the curve is shaped as a closed one.
    loop->SetLoop(true);
    loop->AutoConstructSpline();
    ExpectNear(loop->GetPoint(1.0f), {0, 0}, "closed end is the start");
    ExpectNear(loop->GetPoint(0.25f), {10, 0}, "second point at a quarter");
    float u = 0.9f;
    Vec2 end = loop->MoveAlongSpline(u, 1000.0f);
    EXPECT_EQ(u, 1.0f);
    ExpectNear(end, {0, 0}, "stopped at t = 1");
    // The straight square measures 40 around. The smooth curve bows out between the points, which
    // makes it slightly longer, but not by much.
    EXPECT_GT(loop->Length(), 40.0f) << "rounded corners are longer than nothing";
    EXPECT_LT(loop->Length(), 45.0f);
}

// --- Fills: hit test and drawing agree ------------------------------------------------------------

TEST_F(UiTest, FilledImagesHitAndDrawTheSameArea) {
    // The screen is as large as the image drawn into, and the canvas has no scaler, so one canvas
    // unit is one pixel.
    Application::Facts().screenWidth = 200;
    Application::Facts().screenHeight = 200;
    RectTransform* root = MakeCanvas("canvas");
    RectTransform* rt = Box(root, "fill", {}, {100, 100});
    auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
    img->SetType(ui::Image::Type::Filled);
    // With a threshold set, the hit test has to turn down the part cut away by the fill, which is
    // what makes it comparable with the drawing.
    img->SetAlphaHitTestMinimumThreshold(0.5f);
    using M = ui::Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float amount;
        // Shown or not at the quarter centres: top-right, bottom-right, bottom-left, top-left.
        bool tr, br, bl, tl;
    };
    // Radial origins are 0 bottom, 1 right, 2 top and 3 left. Clockwise from the top a quarter is
    // the top right; clockwise from the right it is the bottom right. For the straight fills the
    // probes lie at 25 from the centre: "vertical top 0.3" shows y from 20 to 50, so 25 is drawn
    // and -25 is not.
    const Case cases[] = {
        {"radial top cw 0.25", M::Radial360, 2, true, 0.25f, true, false, false, false},
        {"radial top cw 0.5", M::Radial360, 2, true, 0.5f, true, true, false, false},
        {"radial top cw 0.75", M::Radial360, 2, true, 0.75f, true, true, true, false},
        {"radial top ccw 0.25", M::Radial360, 2, false, 0.25f, false, false, false, true},
        {"radial bottom cw 0.25", M::Radial360, 0, true, 0.25f, false, false, true, false},
        {"radial right cw 0.25", M::Radial360, 1, true, 0.25f, false, true, false, false},
        {"radial left cw 0.5", M::Radial360, 3, true, 0.5f, true, false, false, true},
        {"radial empty", M::Radial360, 0, true, 0.0f, false, false, false, false},
        {"horizontal left 0.4", M::Horizontal, 0, true, 0.4f, false, false, true, true},
        {"horizontal right 0.4", M::Horizontal, 1, true, 0.4f, true, true, false, false},
        {"vertical bottom 0.5", M::Vertical, 0, true, 0.5f, false, true, true, false},
        {"vertical top 0.3", M::Vertical, 1, true, 0.3f, true, false, false, true},
    };
    // Points relative to the image's centre with y upwards, in the same order as tr, br, bl and
    // tl.
    const Vec2 probes[4] = {{25, 25}, {25, -25}, {-25, -25}, {-25, 25}};
    for (const Case& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        // A new image for every case, so that pixels of an earlier fill cannot pass for this
        // one's. This is the pixel image, not the ui::Image component being drawn.
        tp::Image target(200, 200);
        Raster raster(target);
        UISystem::Of(world).Draw(raster, 200, 200);
        const bool expected[4] = {c.tr, c.br, c.bl, c.tl};
        for (int q = 0; q < 4; ++q) {
            Vec2 p = probes[q];
            std::string what = std::string(c.name) + " quarter " + std::to_string(q);
            EXPECT_EQ(img->IsRaycastLocationValid(p), expected[q]) << what << ": hit";
            // Pixel rows count downwards from the top, so y is subtracted: the probe (25, 25) is
            // read at pixel (125, 75).
            Color32 px = target.GetPixel(100 + static_cast<int>(p.x), 100 - static_cast<int>(p.y));
            EXPECT_EQ(px.a == 255, expected[q]) << what << ": drawn";
        }
    }
}

TEST_F(UiTest, GroupAlphaAndRectMasksShapeWhatIsDrawn) {
    Application::Facts().screenWidth = 200;
    Application::Facts().screenHeight = 200;
    RectTransform* root = MakeCanvas("canvas");
    RectTransform* clip = Box(root, "clip", {}, {60, 60});
    auto* mask = clip->GetGameObject()->AddComponent<ui::RectMask2D>();
    // The clip covers pixels 70 to 130 both ways; taking 20 off the right leaves columns 70 to
    // 109. Column 110 is therefore the first one cut, 69 lies just outside on the left, and (70,
    // 71) near the corner must still be drawn.
    mask->SetPadding({0, 0, 20, 0});  // the right 20 units are cut off too
    RectTransform* faded = Box(clip, "faded", {}, {200, 200});
    faded->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    faded->GetGameObject()->AddComponent<ui::Image>()->SetColor({1, 0, 0, 1});
    tp::Image target(200, 200);
    Raster raster(target);
    UISystem::Of(world).Draw(raster, 200, 200);
    Color32 inside = target.GetPixel(80, 100);
    EXPECT_EQ(inside.r, 255);
    // Half of 255 is 127.5, so rounding either way is accepted. Red stays at 255 above: the fading
    // goes into the alpha and does not darken the colour.
    EXPECT_NEAR(inside.a, 128, 1) << "half transparent through the group";
    EXPECT_EQ(target.GetPixel(115, 100).a, 0) << "cut by the padding";
    EXPECT_EQ(target.GetPixel(100, 40).a, 0) << "outside the mask";
    EXPECT_NE(target.GetPixel(70, 71).a, 0) << "corner pixel drawn";
    EXPECT_EQ(target.GetPixel(110, 100).a, 0) << "first pixel past the padding";
    EXPECT_EQ(target.GetPixel(69, 100).a, 0) << "left of the mask";
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

// Unlike RoutingTest this installs no raycaster of its own, so the default one is at work:
// colliders as seen by the camera tagged MainCamera.
TEST_F(UiTest, WorldCollidersSeenByTheMainCameraGetWhatTheInterfaceLetsThrough) {
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* camObj = world.CreateObject("camera");
    camObj->SetTag("MainCamera");
    camObj->AddComponent<Camera>();
    GameObject* handle = world.CreateObject("Handle01");
    handle->GetTransform()->SetPosition({2, 0});
    handle->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    std::vector<std::string> log;
    handle->AddComponent<Recorder>()->log = &log;
    RectTransform* canvas = MakeCanvas("canvas");
    // Covers y from 1460 to 1660 at first, well above the handle, so the same tap can be tried
    // with and without the interface in the way.
    RectTransform* cover = Box(canvas, "cover", {0, 600}, {1080, 200});
    cover->GetGameObject()->AddComponent<ui::Image>();
    Frame();
    // World x = 2 lies 2 / 10 of the view height right of the centre: 384 pixels on a 1920-high screen.
    Vec2 onHandle{540 + 384, 960};
    Tap(onHandle);
    EXPECT_EQ(log, (std::vector<std::string>{"Handle01:enter", "Handle01:down", "Handle01:up", "Handle01:click",
                                              "Handle01:exit"}));
    log.clear();
    // The screen centre is world x = 0, while the 1 wide collider reaches from 1.5 to 2.5.
    Tap({540, 960});
    EXPECT_TRUE(log.empty()) << "beside the collider";
    cover->SetAnchoredPosition({0, 0});  // the interface now covers the handle
    Tap(onHandle);
    EXPECT_TRUE(log.empty());
}

TEST_F(UiTest, SceneDataBuildsRectanglesInsideTheCanvas) {
    Application::Facts().screenWidth = 1080;
    Application::Facts().screenHeight = 2400;
    // The data gives a canvas matched by height, 2400 / 1920 = 1.25, and a strip stretched along
    // its bottom edge. The strip is 1080 / 1.25 = 864 units wide, and its 200 units of height
    // become 250 pixels on the screen.
    auto tmpl = Template::FromText(R"({"objects": [
      {"name": "canvas", "rect": {},
       "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
       "children": [
         {"name": "bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 200]},
          "components": [{"type": "Image", "color": "#FF0000", "imageType": 3, "fillMethod": 0, "fillAmount": 0.5},
                         {"type": "Button", "interactable": false}]}
       ]}]})",
                                   "test/canvas.json");
    ASSERT_TRUE(tmpl);
    LogCapture logs;
    GameObject* root = world.Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    // Instantiating must not log anything; the captured lines are printed on failure to show which
    // part of the data was turned down.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Joined();
    // A "rect" entry in the data is what makes the object's transform a RectTransform; the cast
    // gives null otherwise.
    auto* bar = dynamic_cast<RectTransform*>(root->GetTransform()->Find("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->GetRect().width, 864, 0.01f) << "the canvas is 864 x 1920 units at scale 1.25";
    Vec2 corners[4];
    bar->GetWorldCorners(corners);
    ExpectNear(corners[0], {0, 0}, "bar at the bottom of the screen");
    EXPECT_NEAR(corners[2].x, 1080, 0.01f);
    EXPECT_NEAR(corners[2].y, 250, 0.01f);
    auto* img = bar->GetGameObject()->GetComponent<ui::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->GetType(), ui::Image::Type::Filled);
    EXPECT_EQ(img->FillAmount(), 0.5f);
    EXPECT_EQ(img->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(bar->GetGameObject()->GetComponent<ui::Button>()->Interactable());
    EXPECT_EQ(root->GetComponent<Canvas>()->SortingOrder(), 3);
}

// A row that remembers the number it was given. A `shown` of -1 marks a row that is currently
// without an item.
struct CanvasTestRow : Component, ui::IInfiniteScrollItem {
    int shown = -1;
    int updates = 0;
    void UpdateItemData(const std::any& data) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so data
        // that is not an int leaves the row as it was.
        if (const int* v = std::any_cast<int>(&data)) {
            shown = *v;
            ++updates;
            // Undoes Hide: a recycled row may have been inactive before it got its new item.
            GetGameObject()->SetActive(true);
        }
    }
    void Hide() override {
        shown = -1;
        GetGameObject()->SetActive(false);
    }
};
// Makes the type known by name, so that the row template below can ask for "CanvasTestRow".
TP_REGISTER_COMPONENT(CanvasTestRow);

TEST_F(UiTest, InfiniteScrollRecyclesRowsAsTheContentScrolls) {
    RectTransform* canvas = MakeCanvas("canvas");
    RectTransform* view = Box(canvas, "view", {}, {300, 250});
    RectTransform* content = RectTransform::CreateObject("content", view);
    auto* scroll = view->GetGameObject()->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    auto* list = view->GetGameObject()->AddComponent<ui::InfiniteScrollView>();
    list->itemTemplate = Template::FromText(R"({"name": "row", "rect": {}, "components": [{"type": "CanvasTestRow"}]})",
                                            "test/row.json");
    std::vector<std::any> items;
    for (int i = 0; i < 10; ++i) items.emplace_back(i * 10);
    list->SetData(items);
    // Ten items at the template's row height of 100.
    EXPECT_NEAR(content->GetRect().height, 1000, kEps);
    // 250 units can touch four rows when the scroll position falls between them: from 60 to 310,
    // for example, rows 0 to 3 are touched.
    ASSERT_EQ(list->RowCount(), 4u) << "a view of 250 shows at most four rows of 100";

    // Collects the rows in use. It sorts them because recycling changes which child shows which
    // item, so the order of the children says nothing.
    auto shown = [&] {
        std::vector<int> out;
        for (Transform* t : content->Children())
            if (auto* r = t->GetGameObject()->GetComponent<CanvasTestRow>(); r && r->shown >= 0) out.push_back(r->shown);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 10, 20, 30}));
    // Scrolled by 350, the first row touched is 350 / 100 = 3, so the four rows must now show
    // items 3 to 6, whose values are 30 to 60. The row count stays at four, so they were reused
    // and not added to.
    content->SetAnchoredPosition({0, 350});
    list->Refresh();
    EXPECT_EQ(shown(), (std::vector<int>{30, 40, 50, 60}));
    EXPECT_EQ(list->RowCount(), 4u);
    for (Transform* t : content->Children()) {
        auto* r = t->GetGameObject()->GetComponent<CanvasTestRow>();
        auto* rt = dynamic_cast<RectTransform*>(t);
        // Item i's row hangs i rows below the content's top.
        EXPECT_NEAR(rt->LocalPosition().y + rt->GetRect().yMax(), -(r->shown / 10) * 100.0f, kEps);
    }
    // Two rows take 200 units, less than the view, so the old offset of 350 would show nothing and
    // has to go back to 0. The two rows left over are hidden and kept for later use.
    list->SetData({std::any(1), std::any(2)});
    EXPECT_EQ(shown(), (std::vector<int>{1, 2})) << "a shorter list scrolls back into view";
    EXPECT_NEAR(content->AnchoredPosition().y, 0, kEps);
    EXPECT_EQ(list->RowCount(), 4u);
}

TEST_F(UiTest, TextDrawsInsideItsRectangle) {
    Application::Facts().screenWidth = 200;
    Application::Facts().screenHeight = 100;
    RectTransform* canvas = MakeCanvas("canvas");
    // The centred label covers x 10 to 190 and y 10 to 90, the bounds used for `outside` below.
    RectTransform* label = Box(canvas, "label", {}, {180, 80});
    auto* text = label->GetGameObject()->AddComponent<ui::Text>();
    text->SetText("<color=#00FF00>Hi</color> there");
    text->SetFontSize(30);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    tp::Image target(200, 100);
    Raster raster(target);
    UISystem::Of(world).Draw(raster, 200, 100);
    int green = 0, white = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            Color32 p = target.GetPixel(x, y);
            // Pixels less than half opaque, such as soft glyph edges, are left out of the three
            // counts.
            if (p.a < 128) continue;
            if (x < 10 || x >= 190 || y < 10 || y >= 90) ++outside;
            // Strong green with little red tells the coloured run from the plain white one, which
            // is high in all three channels. The tests ask for more than 20 pixels of each, not an
            // exact number, so the font's exact shapes do not matter.
            if (p.g > 200 && p.r < 80) ++green;
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    EXPECT_GT(green, 20) << "the coloured run";
    EXPECT_GT(white, 20) << "the plain run";
    EXPECT_EQ(outside, 0);
    Vec2 size = text->TextSize();
    // The measured width has to be that of the visible text on one line, within the label's 180
    // units.
    EXPECT_GT(size.x, 40.0f);
    EXPECT_LT(size.x, 180.0f);
    EXPECT_GT(text->PreferredHeight(), 25.0f);
}

}  // namespace
}  // namespace tp
