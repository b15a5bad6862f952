/*
 * Checks rendering from components to pixels: the tests build small worlds, step or render them,
 * and compare pixels, counts and log text with values worked out by hand. The fixture fixes the
 * screen at 100 x 200 and resets the sorting layers, because both are shared state that outlives a
 * world. Camera::Render draws one camera at once, while World::Step and Renderer::RenderFrame take
 * the whole frame with its cameras, events and overlays. Expected areas follow from the scale: a
 * view 10 units high gives 10 pixels per unit in the 100 x 100 texture and 20 on the full screen.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderHooks.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/PixelExpect.h"

namespace tp {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBackground{10, 20, 30, 255};
// Made from the same bytes as kBackground, so that a cleared pixel can be compared for equality
// with no rounding allowance.
const Color kBackgroundColor = Color32{10, 20, 30, 255}.ToColor();

using test::ExpectPixels;
using test::Str;

/// A world with a screen of 100 x 200 pixels and the built-in sorting layers.
class RenderTest : public ::testing::Test {
protected:
    // The facts are copied before they are changed, so TearDown can put back whatever the process
    // had. The screen size is set before the world exists, so everything made in the world sees
    // 100 x 200.
    void SetUp() override {
        m_savedFacts = Application::Facts();
        Application::Facts().screenWidth = 100;
        Application::Facts().screenHeight = 200;
        SortingLayers::ResetToDefaults();
        m_world = std::make_unique<World>();
    }
    void TearDown() override {
        // The world is destroyed first, so its components go away while the test's screen size and
        // layers are still in force.
        m_world.reset();
        Application::Facts() = m_savedFacts;
        SortingLayers::ResetToDefaults();
    }

    /// A camera of orthographic size 5 at the origin rendering into a 100 x 100 texture:
    /// 10 pixels per unit, world (0, 0) at the corner between pixels (49, 49) and (50, 50).
    Camera* TextureCamera(std::shared_ptr<RenderTexture>& rt, const std::string& name = "cam") {
        // The size of 5 is not set here but relied on as the camera's default. A world point lands
        // at column 50 + 10x and row 50 - 10y, which is how the pixel areas in these tests are
        // worked out. The caller's pointer is replaced, so each call gives a new texture.
        rt = std::make_shared<RenderTexture>(100, 100);
        Camera* cam = m_world->CreateObject(name)->AddComponent<Camera>();
        cam->SetTargetTexture(rt);
        cam->SetBackgroundColor(kBackgroundColor);
        return cam;
    }

    // The position is the centre of the box: {1, 1} with size {2, 2} covers 0..2 on both axes.
    // Every call makes a new object, so among boxes of equal layer and order the later call ends
    // up on top.
    SpriteRenderer* Box(Vec2 pos, Vec2 size, Color color, int order = 0, const std::string& layer = "Default",
                        SpriteShape shape = SpriteShape::Rect) {
        GameObject* go = m_world->CreateObject("box");
        go->GetTransform()->SetPosition(pos);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSize(size);
        sr->SetColor(color);
        sr->SetSortingOrder(order);
        sr->SetSortingLayerName(layer);
        sr->SetShape(shape);
        return sr;
    }

    // Looks the world up on each call, so it stays right in tests that replace m_world inside a
    // loop; a reference kept from before the replacement would dangle.
    World& W() { return *m_world; }

    PlatformFacts m_savedFacts;
    std::unique_ptr<World> m_world;
};

// ---------------------------------------------------------------------------------------------
// Render texture read-back

TEST_F(RenderTest, RenderTextureReadsBackTheBackgroundAndASquareExactly) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    Box({1, 1}, {2, 2}, Color(1, 0, 0));  // world x 0..2, y 0..2: columns 50..69, rows 30..49
    cam->Render();
    Image got = rt->ReadPixels();
    ASSERT_EQ(got.Width(), 100);
    ASSERT_EQ(got.Height(), 100);
    ExpectPixels(got, [](int x, int y) { return (x >= 50 && x < 70 && y >= 30 && y < 50) ? kRed : kBackground; },
                 "red square");
    // 20 columns by 20 rows. An exact count also rules out soft edges, whose blended pixels would
    // not equal pure red.
    EXPECT_EQ(rt->CountPixels(kRed), 400);
    EXPECT_EQ(rt->RenderCount(), 1);

    // The area starts at (45, 25), so its pixel (4, 4) is (49, 29) of the picture, just outside
    // the square's corner, and (5, 5) is (50, 30), the first red pixel.
    Image part = rt->ReadPixels({45, 25, 10, 10});
    ASSERT_EQ(part.Width(), 10);
    EXPECT_EQ(part.GetPixel(4, 4), kBackground);
    EXPECT_EQ(part.GetPixel(5, 5), kRed);
}

TEST_F(RenderTest, SortingLayerThenOrderThenCreationDecidesWhatIsOnTop) {
    // Red covers columns 30..69 and blue 40..79, so column 55 lies in the overlap, 35 in red alone
    // and 75 in blue alone. The last two show that both boxes were drawn, so the overlap really
    // tells which one is on top.
    struct Case {
        const char* label;
        const char* redLayer;
        int redOrder;
        const char* blueLayer;
        int blueOrder;
        Color32 want;  // red is always created first
    };
    const Case cases[] = {
        {"same place in the order: the later one", "Default", 0, "Default", 0, kBlue},
        {"higher order wins", "Default", 1, "Default", 0, kRed},
        {"negative orders", "Default", -1, "Default", -2, kRed},
        {"a later sorting layer beats any order", "Foreground", -5, "Default", 10, kRed},
        {"an earlier sorting layer loses to any order", "Background", 100, "Default", -100, kBlue},
        {"UI is last", "UI", 0, "Foreground", 50, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts each case without the boxes of the one before. The new world is constructed
        // before the assignment destroys the old one, so both exist for a moment.
        m_world = std::make_unique<World>();
        std::shared_ptr<RenderTexture> rt;
        Camera* cam = TextureCamera(rt);
        Box({0, 0}, {4, 4}, Color(1, 0, 0), c.redOrder, c.redLayer);
        Box({1, 0}, {4, 4}, Color(0, 0, 1), c.blueOrder, c.blueLayer);
        cam->Render();
        EXPECT_EQ(rt->GetImage().GetPixel(55, 50), c.want);  // in the overlap
        EXPECT_EQ(rt->GetImage().GetPixel(35, 50), kRed);     // red alone
        EXPECT_EQ(rt->GetImage().GetPixel(75, 50), kBlue);    // blue alone
    }
}

TEST_F(RenderTest, SortingLayerOrderComesFromTheProjectFile) {
    test::TempDir dir;
    std::string file = dir.Write("project.json", R"({"layers": [], "sortingLayers": ["Foreground", "paint_background",
        "Default", "paint_overlay"]})");
    // The names in the file are ordered from back to front, so here Foreground ends up behind
    // paint_background, the reverse of its place among the built-in layers relative to Default.
    ASSERT_TRUE(SortingLayers::LoadProjectFile(file));
    EXPECT_LT(SortingLayers::IndexOf("Foreground"), SortingLayers::IndexOf("paint_background"));
    EXPECT_LT(SortingLayers::IndexOf("Default"), SortingLayers::IndexOf("paint_overlay"));

    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    // Red is created first and has the lower order, 0 against 99, so it can only win through its
    // sorting layer.
    Box({0, 0}, {4, 4}, Color(1, 0, 0), 0, "paint_overlay");
    Box({0, 0}, {4, 4}, Color(0, 0, 1), 99, "paint_background");
    cam->Render();
    EXPECT_EQ(rt->GetImage().GetPixel(50, 50), kRed);

    {
        // Capturing starts before the box is made, so a warning given when the name is set counts
        // as well as one given while drawing. Two renders must still leave a single message.
        LogCapture log;
        SpriteRenderer* odd = Box({0, 0}, {4, 4}, Color(0, 1, 0), 1, "no_such_layer");
        EXPECT_EQ(odd->SortingLayerIndex(), SortingLayers::IndexOf("Default"));
        cam->Render();
        cam->Render();
        EXPECT_EQ(log.Count("unknown sorting layer 'no_such_layer'"), 1);
    }
    {
        LogCapture log;
        EXPECT_FALSE(SortingLayers::LoadProjectFile(dir.Write("bad.json", "{not json")));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
        EXPECT_EQ(SortingLayers::Names().front(), "Foreground");  // the order in force is kept
    }
    // A list without "Default" gets it added at the front, so the fallback for unknown names has a
    // layer to point to.
    SortingLayers::SetNames({"Back", "Front"});
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Back", "Front"}));
}

// ---------------------------------------------------------------------------------------------
// Masks

TEST_F(RenderTest, MaskInteractionShowsInsideOrOutsideTheMaskOrIgnoresIt) {
    // Each mode states the colour wanted inside and outside the circle. The cover fills the whole
    // view, so every pixel is either green or the background showing through.
    struct Case {
        SpriteMaskInteraction mode;
        Color32 inside, outside;
    };
    const Case cases[] = {{SpriteMaskInteraction::None, kGreen, kGreen},
                          {SpriteMaskInteraction::VisibleInsideMask, kGreen, kBackground},
                          {SpriteMaskInteraction::VisibleOutsideMask, kBackground, kGreen}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        m_world = std::make_unique<World>();
        std::shared_ptr<RenderTexture> rt;
        Camera* cam = TextureCamera(rt);
        // A circle mask of radius 2 units (20 pixels) round world (1, 0): centre pixel (60, 50).
        GameObject* m = W().CreateObject("mask");
        m->GetTransform()->SetPosition({1, 0});
        auto* mask = m->AddComponent<SpriteMask>();
        mask->SetShape(SpriteShape::Circle);
        mask->SetSize({4, 4});
        SpriteRenderer* cover = Box({0, 0}, {10, 10}, Color(0, 1, 0));
        cover->SetMaskInteraction(c.mode);
        // Shares layer and order with the cover and is drawn after it. It lies outside the circle,
        // so under VisibleInsideMask it would vanish if the mask's effect carried over to
        // renderers that did not ask for it.
        Box({-4, 4}, {1, 1}, Color(0, 0, 1));  // unmasked marker after the masked one
        cam->Render();
        const Image& img = rt->GetImage();
        int insideWrong = 0, outsideWrong = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                if (x >= 5 && x < 15 && y >= 5 && y < 15) continue;  // the marker
                // Distance from the pixel's centre to the mask's centre. Pixels between 19.5 and
                // 20.5 are not judged, which leaves the exact edge of the circle to the
                // rasteriser.
                double d = std::hypot(x + 0.5 - 60, y + 0.5 - 50);
                if (d < 19.5 && img.GetPixel(x, y) != c.inside) ++insideWrong;
                if (d > 20.5 && img.GetPixel(x, y) != c.outside) ++outsideWrong;
            }
        EXPECT_EQ(insideWrong, 0);
        EXPECT_EQ(outsideWrong, 0);
        EXPECT_EQ(img.GetPixel(5, 5), kBlue);  // the mask layer never limits unmasked renderers
        // No white object is in the scene, so a white pixel could only come from the mask being
        // painted as a sprite.
        EXPECT_EQ(rt->CountPixels(kWhite), 0);  // the mask itself is never seen
    }
}

TEST_F(RenderTest, CustomRangeMaskActsOnlyAboveItsBackAndUpToItsFront) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    auto* mask = W().CreateObject("mask")->AddComponent<SpriteMask>();
    mask->SetSize({4, 4});  // world -2..2: columns and rows 30..69
    // The range runs from above (Default, 0) up to and including (Default, 1), so of the orders 0,
    // 1 and 2 used below only 1 is inside it.
    mask->SetCustomRangeActive(true);
    mask->SetBackSorting("Default", 0);
    mask->SetFrontSorting("Default", 1);
    struct Case {
        int order;
        int column;  // each renderer is a 1-unit-wide vertical strip
        bool masked;
    };
    const Case cases[] = {{0, -4, false}, {1, -2, true}, {2, 0, false}};
    for (const Case& c : cases) {
        // Adding 0.5 turns the strip's left edge into its centre: column -2 gives x -2..-1, which
        // is pixel columns 30..39, sampled at 35. The other strips are sampled at 15 and 55.
        SpriteRenderer* strip = Box({c.column + 0.5f, 0}, {1, 10}, Color(1, 0, 0), c.order);
        strip->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    }
    cam->Render();
    const Image& img = rt->GetImage();
    // Order 0 (the back, exclusive) and 2 (above the front) have no mask: inside-only shows nothing.
    EXPECT_EQ(img.GetPixel(15, 50), kBackground);
    EXPECT_EQ(img.GetPixel(55, 50), kBackground);
    // Order 1 shows only where the mask is.
    EXPECT_EQ(img.GetPixel(35, 50), kRed);
    // Rows 20 and 80 are on the strip, which is 100 pixels high, but beyond the mask's rows
    // 30..69. They show that the mask cuts the strip rather than switching it on as a whole.
    EXPECT_EQ(img.GetPixel(35, 20), kBackground);
    EXPECT_EQ(img.GetPixel(35, 80), kBackground);

    // img refers to the texture's own image, not to a copy, so the checks below read the second
    // render.
    mask->SetCustomRangeActive(false);  // now it acts on all three
    cam->Render();
    EXPECT_EQ(img.GetPixel(15, 50), kBackground);  // column -4 is outside the mask's square
    EXPECT_EQ(img.GetPixel(55, 50), kRed);
}

TEST_F(RenderTest, SpriteMaskMarksOnlyTheSpritesOpaqueTexels) {
    // 4 x 2 picture: the left half opaque, the right half transparent.
    auto img = std::make_shared<Image>(4, 2, Color32{0, 0, 0, 0});
    // Only columns 0 and 1 become opaque. With one texel per unit the sprite spans columns 30..69
    // and rows 40..59 of the target, and its opaque half is columns 30..49.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) img->SetPixel(x, y, kWhite);
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    auto* mask = W().CreateObject("mask")->AddComponent<SpriteMask>();
    auto sprite = Sprite::Create(img, {}, {0.5f, 0.5f}, 1.0f);  // 4 x 2 units round the origin
    // Nearest sampling keeps the step between opaque and transparent texels sharp at column 50.
    // Blended alpha there would make an exact comparison of the edge impossible.
    sprite->SetFilter(Sampling::Nearest);
    mask->SetSprite(sprite);
    // The inside of the mask shows up as background and everything else as green, so the
    // transparent half must come out green like the area beyond the sprite.
    Box({0, 0}, {10, 10}, Color(0, 1, 0))->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    cam->Render();
    ExpectPixels(rt->GetImage(),
                 [](int x, int y) { return (x >= 30 && x < 50 && y >= 40 && y < 60) ? kBackground : kGreen; },
                 "outside the opaque half");
}

// ---------------------------------------------------------------------------------------------
// What a camera draws

TEST_F(RenderTest, CullingMaskInactiveObjectsAndDisabledRenderersAreSkipped) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    // The four boxes lie left, right, above and below the centre without touching, so each can be
    // sampled on its own at the centres (20, 50), (80, 50), (50, 20) and (50, 80).
    Box({-3, 0}, {2, 2}, Color(1, 0, 0));
    SpriteRenderer* onUI = Box({3, 0}, {2, 2}, Color(0, 0, 1));
    onUI->GetGameObject()->SetLayer(Layers::NameToLayer("UI"));
    SpriteRenderer* hidden = Box({0, 3}, {2, 2}, Color(0, 1, 0));
    hidden->GetGameObject()->SetActive(false);
    SpriteRenderer* disabled = Box({0, -3}, {2, 2}, Color(0, 1, 0));
    disabled->SetEnabled(false);

    // Renders again on each call and reports red, blue, upper green and lower green in that order,
    // so a single comparison covers both what must appear and what must not.
    auto shown = [&] {
        cam->Render();
        const Image& img = rt->GetImage();
        return std::vector<bool>{img.GetPixel(20, 50) == kRed, img.GetPixel(80, 50) == kBlue,
                                 img.GetPixel(50, 20) == kGreen, img.GetPixel(50, 80) == kGreen};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    cam->SetCullingMask(Layers::GetMask({"UI"}));  // switched to one layer...
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
    uint32_t saved = cam->CullingMask();
    // The inverted mask selects every layer except UI, so the result is the exact complement of
    // the line before: red stays and blue goes.
    cam->SetCullingMask(~saved);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    cam->SetCullingMask(0xFFFFFFFFu);  // ...and back
    hidden->GetGameObject()->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    W().Destroy(disabled->GetGameObject());
    W().Step(1.0 / 60);  // gone from the draw list with its object
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(RenderTest, TransformsRotateScaleAndParentShapes) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    // Scale and rotation sit on the parent only, so the child can reach its place and shape solely
    // through the hierarchy.
    GameObject* parent = W().CreateObject("parent");
    parent->GetTransform()->SetPosition({2, 0});
    parent->GetTransform()->SetLocalScale({2, 2});
    parent->GetTransform()->SetLocalRotation(90);
    SpriteRenderer* bar = Box({0, 0}, {2, 0.5f}, Color(1, 0, 0));
    // With false the bar keeps its local values and takes on the parent's placement. Keeping its
    // world placement instead would leave it flat at the origin.
    bar->GetTransform()->SetParent(parent->GetTransform(), false);
    cam->Render();
    // A 2 x 0.5 bar, doubled and turned upright, centred on (2, 0): x 1.5..2.5, y -2..2.
    ExpectPixels(rt->GetImage(),
                 [](int x, int y) { return (x >= 65 && x < 75 && y >= 30 && y < 70) ? kRed : kBackground; },
                 "rotated child");
}

// ---------------------------------------------------------------------------------------------
// Screen and world

TEST_F(RenderTest, ScreenAndWorldPointsRoundTripThroughTheViewport) {
    // With size 5 on a screen 200 high there are 20 pixels per unit, with size 10 there are 10.
    // The moved camera at (1, 2) therefore sees the origin 10 pixels left of and 20 below the
    // centre (50, 100): (40, 80).
    struct Case {
        const char* label;
        Vec2 position;
        float rotation;
        float size;
        Rect viewport;
        Vec2 screenOfOrigin;  // where world (0, 0) lands on the 100 x 200 screen
    };
    const Case cases[] = {
        {"centred", {0, 0}, 0, 5, {0, 0, 1, 1}, {50, 100}},
        {"moved camera", {1, 2}, 0, 10, {0, 0, 1, 1}, {40, 80}},
        {"right half viewport", {0, 0}, 0, 5, {0.5f, 0, 0.5f, 1}, {75, 100}},
        {"turned camera", {0, 1}, 90, 5, {0, 0, 1, 1}, {30, 100}},
    };
    // For the turned camera the origin is one unit below its position. A quarter turn makes world
    // up the camera's right, so the origin appears 20 pixels to the left of the centre, at x = 30.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_world = std::make_unique<World>();
        Camera* cam = W().CreateObject("cam")->AddComponent<Camera>();
        cam->GetTransform()->SetPosition(c.position);
        cam->GetTransform()->SetRotation(c.rotation);
        cam->SetOrthographicSize(c.size);
        cam->SetViewportRect(c.viewport);
        Vec2 s = cam->WorldToScreenPoint({0, 0});
        EXPECT_NEAR(s.x, c.screenOfOrigin.x, 1e-3);
        EXPECT_NEAR(s.y, c.screenOfOrigin.y, 1e-3);
        // The last point is far outside the view; it must still come back unchanged, so the
        // conversions may not clamp to the screen.
        for (Vec2 p : {Vec2{0, 0}, Vec2{3.5f, -2.25f}, Vec2{-100, 40}}) {
            Vec2 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-3);
            EXPECT_NEAR(back.y, p.y, 1e-3);
            Vec2 vp = cam->WorldToViewportPoint(p);
            Vec2 again = cam->ViewportToWorldPoint(vp);
            EXPECT_NEAR(again.x, p.x, 1e-3);
            EXPECT_NEAR(again.y, p.y, 1e-3);
            // The rasteriser's matrix agrees with the screen mapping (rows run down).
            Vec2 px = cam->WorldToPixelMatrix().Apply(p);
            Vec2 sp = cam->WorldToScreenPoint(p);
            EXPECT_NEAR(px.x, sp.x, 1e-2);
            // Screen y counts from the bottom and pixel rows from the top, hence the subtraction
            // from the screen height of 200, also when the viewport covers only part of the
            // screen.
            EXPECT_NEAR(px.y, 200 - sp.y, 1e-2);
        }
        // The middle of the viewport is the camera's own position in every case, whatever the
        // rotation, size or viewport rectangle.
        Vec2 centre = cam->ViewportToWorldPoint({0.5f, 0.5f});
        EXPECT_NEAR(centre.x, c.position.x, 1e-4);
        EXPECT_NEAR(centre.y, c.position.y, 1e-4);
    }
}

TEST_F(RenderTest, ViewportSizeAndAspectFollowTheTarget) {
    Camera* cam = W().CreateObject("cam")->AddComponent<Camera>();
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);
    EXPECT_EQ(cam->PixelWidth(), 100);
    EXPECT_EQ(cam->PixelHeight(), 200);
    // Half the view's height is the size, 5, and half its width is 5 times the aspect of 0.5,
    // which gives the corner (-2.5, -5).
    Vec2 corner = cam->ScreenToWorldPoint({0, 0});  // bottom-left of the screen
    EXPECT_NEAR(corner.x, -2.5f, 1e-4);
    EXPECT_NEAR(corner.y, -5.0f, 1e-4);
    cam->SetViewportRect({0, 0.5f, 1, 0.5f});
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
    // The rectangle is measured from the bottom of the screen, so the upper half starts at y =
    // 100, not 0.
    EXPECT_EQ(cam->ScreenPixelRect(), (PixelRect{0, 100, 100, 100}));
    cam->SetTargetTexture(std::make_shared<RenderTexture>(128, 64));
    // The viewport still covers half the height, so the aspect is 128 / 32. TargetWidth below
    // reports the whole texture and not the viewport.
    EXPECT_FLOAT_EQ(cam->Aspect(), 4.0f);
    EXPECT_EQ(cam->TargetWidth(), 128);
}

TEST_F(RenderTest, MainCameraIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // An enabled camera without the tag does not count, even when it is the only one in the world.
    Camera* untagged = W().CreateObject("plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    GameObject* a = W().CreateObject("a");
    a->SetTag("MainCamera");
    Camera* first = a->AddComponent<Camera>();
    GameObject* b = W().CreateObject("b");
    b->SetTag("MainCamera");
    Camera* second = b->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    // The lookup passes over a camera that is switched off itself, and further down one whose
    // object is inactive. Both conditions have to hold, not just the tag.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    b->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    a->SetTag("uiCamera");  // tags change at run time
    // The second camera is still on an inactive object, so once the first loses its tag no
    // candidate is left.
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)untagged;
}

// ---------------------------------------------------------------------------------------------
// Sprites

TEST_F(RenderTest, SpritesLoadFromPngWithTheirSettingsAndDrawUpright) {
    test::TempDir dir;
    std::string savedDir = Resources::DataDir();
    // The data folder and the resource cache are shared by the whole process. The cache is emptied
    // here so the sprite is read from the temporary folder, and again at the end so nothing from
    // that folder lives on.
    Resources::SetDataDir(dir.Path());
    Resources::ClearCache();
    // 4 x 4: top half red, bottom half blue; the left column of the bottom half green.
    Image pic(4, 4, kRed);
    // Row 0 is the top of the picture, so rows 2 and 3 are its lower half. The single green column
    // makes left and right distinguishable, and the colours of the halves do the same for up and
    // down.
    for (int y = 2; y < 4; ++y)
        for (int x = 0; x < 4; ++x) pic.SetPixel(x, y, x == 0 ? kGreen : kBlue);
    std::filesystem::create_directories(dir.Path() + "/resources/sprites");
    ASSERT_TRUE(pic.SavePng(dir.Path() + "/resources/sprites/flag.png"));
    dir.Write("resources/sprites/flag.sprite.json", R"({"pixelsPerUnit": 2, "pivot": [0, 0], "filterMode": "Point"})");

    auto sprite = Resources::Load<Sprite>("sprites/flag");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->IsPlaceholder());
    // Four texels at 2 pixels per unit make 2 units. In the target that is 20 pixels, so each
    // texel covers a block of 5 x 5.
    EXPECT_EQ(sprite->Size(), (Vec2{2, 2}));
    EXPECT_EQ(sprite->Pivot(), (Vec2{0, 0}));

    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    auto* sr = W().CreateObject("flag")->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    auto expect = [&](bool flipX, bool flipY, const char* label) {
        sr->SetFlipX(flipX);
        sr->SetFlipY(flipY);
        cam->Render();
        // The pivot is the bottom-left corner at the origin: the sprite covers x 0..2, y 0..2 unflipped;
        // flipping mirrors it about the origin.
        int x0 = flipX ? 30 : 50, y0 = flipY ? 50 : 30;
        ExpectPixels(rt->GetImage(), [&](int x, int y) {
            if (x < x0 || x >= x0 + 20 || y < y0 || y >= y0 + 20) return kBackground;
            // Works back from a target pixel to the texel it should show. With flipX the area
            // starts at column 30, and pixel (49, 45) gives tx = 3, mirrored to 0, and ty = 3, so
            // it must be green.
            int tx = (x - x0) / 5, ty = (y - y0) / 5;  // texel shown
            if (flipX) tx = 3 - tx;
            if (flipY) ty = 3 - ty;
            return ty < 2 ? kRed : (tx == 0 ? kGreen : kBlue);
        }, label);
    };
    expect(false, false, "upright");
    expect(true, false, "flipX");
    expect(false, true, "flipY");

    // The last call left flipY on. Without resetting it the sprite would cover rows 50..69 and the
    // pixel sampled below would be bare background.
    sr->SetFlipY(false);
    sr->SetColor(Color(1, 1, 1, 0.5f));  // half the tint: half way to the background
    cam->Render();
    // This pixel shows a red texel. Half of 255 plus half of the background's 10 gives about 132
    // for red, and half of the background's 30 gives 15 for blue; the allowance of 2 takes up
    // rounding.
    Color32 half = rt->GetImage().GetPixel(55, 35);
    EXPECT_NEAR(half.r, (255 + 10) / 2, 2);
    EXPECT_NEAR(half.b, 30 / 2, 2);

    Resources::SetDataDir(savedDir);
    Resources::ClearCache();
}

TEST_F(RenderTest, MissingSpriteGivesAMarkedPlaceholderOfTheAskedSize) {
    test::TempDir dir;
    std::string savedDir = Resources::DataDir();
    Resources::SetDataDir(dir.Path());
    Resources::ClearCache();
    // Only the settings exist, not the picture, so the placeholder can take its size from the
    // rectangle given here.
    dir.Write("resources/sprites/sized.sprite.json", R"({"rect": [0, 0, 64, 32]})");
    {
        LogCapture log;
        auto missing = Resources::Load<Sprite>("sprites/missing");
        ASSERT_TRUE(missing);
        EXPECT_TRUE(missing->IsPlaceholder());
        // With neither picture nor settings the placeholder falls back to 100 x 100 texels, which
        // make one unit on each side.
        EXPECT_EQ(missing->Texture().Width(), 100);
        EXPECT_EQ(missing->Size(), (Vec2{1, 1}));
        EXPECT_TRUE(log.Contains("sprites/missing"));
        EXPECT_TRUE(log.Contains("placeholder"));
        auto sized = Resources::Load<Sprite>("sprites/sized");
        ASSERT_TRUE(sized);
        EXPECT_EQ(sized->Texture().Width(), 64);
        EXPECT_EQ(sized->Texture().Height(), 32);

        // A renderer stretches the placeholder to the size its art should have.
        std::shared_ptr<RenderTexture> rt;
        Camera* cam = TextureCamera(rt);
        auto* sr = W().CreateObject("fish")->AddComponent<SpriteRenderer>();
        sr->SetSprite(missing);
        sr->SetSize({6, 4});
        cam->Render();
        int marked = 0;
        const Image& img = rt->GetImage();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                Color32 p = img.GetPixel(x, y);
                // 6 x 4 units are columns 20..79 and rows 30..69, 2400 pixels in all. The limit of
                // 1500 below leaves room for the cross, which is not magenta.
                bool inside = x >= 20 && x < 80 && y >= 30 && y < 70;
                if (!inside) {
                    EXPECT_EQ(p, kBackground);
                }
                if (inside && p.r > 0 && p.g == 0 && p.b > 0) ++marked;  // magenta checker
            }
        EXPECT_GT(marked, 1500);
        EXPECT_EQ(img.GetPixel(50, 50), kWhite);  // the cross
    }
    Resources::SetDataDir(savedDir);
    Resources::ClearCache();
}

TEST_F(RenderTest, ShapesCirclesAndLabelsDrawWithoutSprites) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    SpriteRenderer* disc = Box({0, 0}, {6, 6}, Color(1, 0, 0), 0, "Default", SpriteShape::Circle);
    cam->Render();
    const Image& img = rt->GetImage();
    EXPECT_EQ(img.GetPixel(50, 50), kRed);
    EXPECT_EQ(img.GetPixel(50, 22), kRed);         // 2.75 units up: inside the radius of 3
    EXPECT_EQ(img.GetPixel(25, 25), kBackground);  // the corner of the bounding square
    // The expected number is counted with the rule the rasteriser must follow: a pixel belongs to
    // the disc exactly when its centre is inside the radius of 30 pixels. A circle approximated by
    // a coarse polygon, or one with soft edges, would miss it.
    EXPECT_EQ(rt->CountPixels(kRed), [] {
        int n = 0;  // pixel centres inside the circle
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += std::hypot(x + 0.5 - 50, y + 0.5 - 50) < 30 ? 1 : 0;
        return n;
    }());

    disc->SetLabel("Fish");
    disc->SetLabelColor(Color(1, 1, 1));
    disc->SetLabelSize(2.0f);
    cam->Render();
    int light = 0;
    for (int y = 35; y < 65; ++y)
        for (int x = 20; x < 80; ++x) light += img.GetPixel(x, y).g > 128 ? 1 : 0;
    EXPECT_GT(light, 20) << "label glyphs over the shape";

    // A label wider than its box (a longer translation) is drawn smaller, within the box.
    disc->SetLabel("");
    SpriteRenderer* sign = Box({0, 0}, {4, 2}, Color(0, 0, 0), 1);
    sign->SetLabel("Far longer than its sign");
    sign->SetLabelColor(Color(1, 1, 1));
    sign->SetLabelSize(1.0f);
    cam->Render();
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (img.GetPixel(x, y).g > 128) (x >= 30 && x < 70 ? inside : outside) += 1;
    EXPECT_GT(inside, 10) << "the label is drawn";
    EXPECT_EQ(outside, 0) << "no glyph beyond the sign's 4 units";

    Box({0, 0}, {0, 0}, Color(0, 0, 1));  // no sprite, no size: nothing
    cam->Render();
    EXPECT_EQ(rt->CountPixels(kBlue), 0);
}

// ---------------------------------------------------------------------------------------------
// Lines, trails, particles

TEST_F(RenderTest, LinesDrawInWorldOrLocalSpaceWithAGradient) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    GameObject* go = W().CreateObject("line");
    // The object is moved off the origin on purpose: while the line uses world space this offset
    // must have no effect, and in local space it must shift the line by 2 units.
    go->GetTransform()->SetPosition({0, 2});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{-3, 0}, {3, 0}});
    line->SetWidth(1.0f);
    line->SetColor(Color(1, 0, 0));
    cam->Render();
    // World space: y -0.5..0.5, x -3..3.
    ExpectPixels(rt->GetImage(), [](int x, int y) { return (x >= 20 && x < 80 && y >= 45 && y < 55) ? kRed : kBackground; },
                 "world line");
    line->SetUseWorldSpace(false);  // now relative to the object at (0, 2)
    cam->Render();
    EXPECT_EQ(rt->GetImage().GetPixel(50, 50), kBackground);
    // In local space the line moves up to rows 25..34, so row 30 is covered and the old row 50 is
    // bare again.
    EXPECT_EQ(rt->GetImage().GetPixel(50, 30), kRed);

    line->SetStartColor(Color(1, 0, 0));
    line->SetEndColor(Color(0, 0, 1));
    cam->Render();
    // The line covers columns 20..79. Column 21 is 1.5 of 60 pixels along, so about 2.5 % blue,
    // some 6 of 255; column 78 is its mirror image. The limits 240 and 15 leave room for rounding.
    Color32 left = rt->GetImage().GetPixel(21, 30), right = rt->GetImage().GetPixel(78, 30);
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.b, 15);
    EXPECT_GT(right.b, 240);
    EXPECT_LT(right.r, 15);
    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), (Vec2{3, 0}));  // grown with copies of the last point

    // A loop closes back to the first point: three sides of a square become four.
    line->SetUseWorldSpace(true);
    line->SetColor(Color(0, 1, 0));
    line->SetPositions({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}});
    cam->Render();
    // The four points are joined by three segments. The missing one, from the last point back to
    // the first, is the left side, which column 20 would show.
    EXPECT_EQ(rt->GetImage().GetPixel(20, 50), kBackground);  // the left side, x = -3
    line->SetLoop(true);
    cam->Render();
    EXPECT_EQ(rt->GetImage().GetPixel(20, 50), kGreen);
    EXPECT_EQ(rt->GetImage().GetPixel(80, 50), kGreen);
}

TEST_F(RenderTest, TrailsRecordMovementForgetOldPointsAndClear) {
    GameObject* go = W().CreateObject("drop");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.1f);
    trail->SetMinVertexDistance(0.01f);
    // Each step follows a move greater than the minimum distance, so it records one point. The
    // steps take 0.06 s in all, less than the trail's 0.1 s, so none has expired yet.
    for (int i = 0; i < 3; ++i) {
        go->GetTransform()->SetPosition({static_cast<float>(i), 0});
        W().Step(0.02);
    }
    EXPECT_EQ(trail->PositionCount(), 3);
    W().Step(0.02);  // standing still adds nothing
    EXPECT_EQ(trail->PositionCount(), 3);
    test::StepFrames(W(), 10, 0.02);  // older than 0.1 s: gone, but the current place stays
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);

    // Puts a point far from the drawing below. If it survived hiding and showing the object, the
    // next trail would begin with a streak from (5, 5).
    go->GetTransform()->SetPosition({5, 5});
    W().Step(0.02);
    go->SetActive(false);
    go->SetActive(true);  // a pooled drop shown again starts a fresh trail
    EXPECT_EQ(trail->PositionCount(), 0);

    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    // Ten seconds is far longer than the three steps below, so all the points are still there when
    // the camera renders.
    trail->SetTime(10.0f);
    trail->SetWidth(0.6f);
    trail->SetStartColor(Color(0, 1, 0));
    trail->SetEndColor(Color(0, 1, 0));
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        go->GetTransform()->SetPosition({x, 0});
        W().Step(0.02);
    }
    cam->Render();
    EXPECT_EQ(rt->GetImage().GetPixel(30, 50), kGreen);
    EXPECT_EQ(rt->GetImage().GetPixel(70, 50), kGreen);
    // A width of 0.6 units is 6 pixels, rows 47..52, so row 40 must be untouched.
    EXPECT_EQ(rt->GetImage().GetPixel(50, 40), kBackground);
}

TEST_F(RenderTest, ParticlesPlayStopEmitAndDie) {
    GameObject* go = W().CreateObject("sparks");
    // Activation starts playback at once, so the object stays inactive until the fields are set;
    // otherwise the first burst would use the defaults.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->emissionRate = 20.0f;
    ps->startLifetime = 0.25f;
    ps->burstCount = 5;
    ps->startSpeed = 0.0f;
    EXPECT_FALSE(ps->IsPlaying());
    go->SetActive(true);  // plays on becoming active
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Simulate(0.1f);
    // The burst of 5 plus 20 x 0.1 = 2 emitted particles.
    EXPECT_EQ(ps->ParticleCount(), 7);  // 20 per second
    ps->Simulate(0.2f);                 // the burst has died (0.3 s old)
    // At 0.3 s the burst has outlived its 0.25 s and 20 x 0.3 = 6 particles have been emitted
    // since the start, all of which still count.
    EXPECT_EQ(ps->ParticleCount(), 6);
    ps->Simulate(0.3f);  // emission ends at 0.5 s; the last particles are still alive
    EXPECT_TRUE(ps->IsPlaying());
    // At 0.9 s even a particle born as emission ended at 0.5 s is past its lifetime. The system
    // stops playing only now, when the last one has died, not when emission ends.
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());

    ps->Emit(3);  // emitting works without playing
    EXPECT_EQ(ps->ParticleCount(), 3);
    ps->looping = true;
    ps->Play();
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    // The 3 emitted by hand plus the burst of 5 that Play released.
    EXPECT_EQ(ps->ParticleCount(), 8);  // stopping keeps the living particles...
    ps->Simulate(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 8);  // ...but emits no more
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);

    // Gravity pulls, and particles are drawn as discs of the start colour.
    ps->Clear();
    ps->gravity = 10.0f;
    ps->startLifetime = 5.0f;
    ps->startSize = 2.0f;
    ps->fadeOut = false;
    ps->startColor = Color(0, 0, 1);
    ps->Emit(1);
    ps->Simulate(0.5f);
    // This is the result of a single step that changes the speed first: 10 x 0.5 = 5, then 5 x 0.5
    // = 2.5 downwards. Splitting the time over several calls would give a smaller fall, so the
    // length of a step is part of the expected value.
    EXPECT_NEAR(ps->Particles()[0].position.y, -2.5f, 1e-4);
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    ps->Stop();
    cam->Render();
    // y = -2.5 is row 75, and a start size of 2 makes a disc 10 pixels in radius, so the emission
    // point at row 50 stays clear.
    EXPECT_EQ(rt->GetImage().GetPixel(50, 75), kBlue);  // world (0, -2.5)
    EXPECT_EQ(rt->GetImage().GetPixel(50, 50), kBackground);
    go->SetActive(false);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// The frame

TEST_F(RenderTest, HeadlessFramesRenderTextureCamerasAndRaiseEventsButDrawNoScreen) {
    Renderer& renderer = Renderer::Get();
    std::shared_ptr<RenderTexture> rt;
    Camera* texCam = TextureCamera(rt, "coverage");
    Camera* screenCam = W().CreateObject("main")->AddComponent<Camera>();
    std::vector<std::string> events;
    screenCam->OnPreRender.Add([&](Camera&) { events.push_back("pre"); });
    screenCam->OnPostRender.Add([&](Camera&) { events.push_back("post"); });
    test::StepFrames(W(), 3);
    EXPECT_EQ(rt->RenderCount(), 3);
    // Counts only frames drawn for the screen. The world has run three frames and the texture
    // camera has rendered in each, yet this stays at 0 until screen drawing is switched on below.
    EXPECT_EQ(renderer.FramesRendered(), 0);
    // The screen camera raises its pair of events in every frame although nothing is drawn for it,
    // so code hooked to them also runs without a window.
    EXPECT_EQ(events, (std::vector<std::string>{"pre", "post", "pre", "post", "pre", "post"}));

    texCam->SetEnabled(false);  // disabled cameras render only when asked
    W().Step(1.0 / 60);
    EXPECT_EQ(rt->RenderCount(), 3);
    texCam->Render();
    EXPECT_EQ(rt->RenderCount(), 4);

    renderer.SetDrawScreenEveryFrame(true);  // a window is showing the frames
    test::StepFrames(W(), 2);
    EXPECT_EQ(renderer.FramesRendered(), 2);
    EXPECT_EQ(renderer.Frame().Width(), 100);
    EXPECT_EQ(renderer.Frame().Height(), 200);
}

TEST_F(RenderTest, CaptureArmedInPreRenderGoesToTheTextureOnceAndIsShownOnTheScreen) {
    Renderer& renderer = Renderer::Get();
    Camera* cam = W().CreateObject("rings")->AddComponent<Camera>();
    cam->SetBackgroundColor(kBackgroundColor);
    Box({0, 0}, {2, 2}, Color(1, 0, 0));
    auto capture = std::make_shared<RenderTexture>(100, 200);
    bool armed = false;
    int got = 0;
    // Switching the target inside the pre-render event must redirect this very render, so the
    // renderer has to look at the target after the event, not before.
    cam->OnPreRender.Add([&](Camera& c) {
        if (armed) c.SetTargetTexture(capture);
    });
    cam->OnPostRender.Add([&](Camera& c) {
        if (!armed) return;
        // Disarming here is what limits the capture to one frame: three steps follow, but the
        // later pre-render calls leave the target alone. The target is cleared too, so the camera
        // goes back to the screen.
        armed = false;
        c.SetTargetTexture(nullptr);
        renderer.BlitToScreen(capture->GetImage());
        ++got;
    });
    test::StepFrames(W(), 2);
    EXPECT_EQ(capture->RenderCount(), 0);
    armed = true;
    test::StepFrames(W(), 3);  // headless: the capture still happens, once
    EXPECT_EQ(got, 1);
    EXPECT_EQ(capture->RenderCount(), 1);
    // The texture has the size of the screen, 20 pixels per unit, so the box covers columns 30..69
    // and rows 80..119.
    EXPECT_EQ(capture->GetImage().GetPixel(50, 100), kRed);
    EXPECT_EQ(capture->GetImage().GetPixel(5, 5), kBackground);

    renderer.SetDrawScreenEveryFrame(true);
    armed = true;
    W().Step(1.0 / 60);
    EXPECT_EQ(got, 2);
    // The camera drew this frame into the texture, so the screen can match it only through
    // BlitToScreen in the post-render event.
    EXPECT_EQ(renderer.Frame(), capture->GetImage());  // the captured picture was copied to the screen
}

TEST_F(RenderTest, ScreenCamerasDrawByDepthInTheirViewportsThenOverlaysInOrder) {
    Camera* top = W().CreateObject("top")->AddComponent<Camera>();
    // Created before the camera of depth -1 but drawn after it, so depth and not creation order
    // must decide; drawn the other way round, the red clear would wipe out the blue half.
    top->SetDepth(5);
    top->SetViewportRect({0, 0.5f, 1, 0.5f});  // upper half of the screen: rows 0..99
    top->SetBackgroundColor(Color(0, 0, 1));
    Camera* back = W().CreateObject("back")->AddComponent<Camera>();
    back->SetDepth(-1);
    back->SetBackgroundColor(Color(1, 0, 0));
    Camera* overlay = W().CreateObject("overlay")->AddComponent<Camera>();
    overlay->SetDepth(10);
    // Drawn last over the full screen. Any clearing here would erase what the two cameras before
    // it left, which the blue and red samples below would reveal.
    overlay->SetClearFlags(CameraClearFlags::Nothing);
    Box({0, -4}, {2, 2}, Color(0, 1, 0));  // seen by every camera; at rows 160..199 of a full-screen view

    std::vector<int> order;
    auto& hooks = W().Extension<RenderHooks>();
    // Order 20 is added before order 10, so the recorded sequence shows that the hooks sort by
    // order. The callbacks get the size of the whole screen, not that of a camera's viewport.
    hooks.AddOverlay(20, [&](Raster& r, int w, int h) {
        order.push_back(20);
        EXPECT_EQ(w, 100);
        EXPECT_EQ(h, 200);
        r.FillRect({0, 0, 10, 10}, Color(1, 1, 1));
    });
    hooks.AddOverlay(10, [&](Raster&, int, int) { order.push_back(10); });

    const Image& frame = Renderer::Get().RenderFrame();
    EXPECT_EQ(order, (std::vector<int>{10, 20}));
    EXPECT_EQ(frame.GetPixel(50, 50), kBlue);   // the deeper camera cleared its half
    EXPECT_EQ(frame.GetPixel(50, 150), kRed);   // the first camera shows below
    EXPECT_EQ(frame.GetPixel(50, 180), kGreen); // the overlay camera kept both and drew the box
    EXPECT_EQ(frame.GetPixel(5, 5), kWhite);    // overlays draw last
    // The top camera's view of the box (y -5..-3 under size 5 in a 100 x 100 viewport) sits at rows 80..99.
    EXPECT_EQ(frame.GetPixel(50, 90), kGreen);
}

/// Counts its draws; it paints nothing itself.
class CountingRenderer : public Renderable {
public:
    int draws = 0;
    void Draw(RenderContext&) override { ++draws; }
};

TEST_F(RenderTest, NothingUnderAnOpaqueFullViewBackgroundIsDrawn) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);  // shows world -5..5 on both axes
    // Skipping cannot be seen in the pixels, as the background would hide the lower renderers
    // anyway, so a renderer that counts its Draw calls is placed on either side of the background.
    auto* under = W().CreateObject("under")->AddComponent<CountingRenderer>();
    under->SetSortingOrder(-20);
    Box({0, 0}, {4, 4}, Color(0, 1, 0), -15);  // hidden by the background
    // Exactly as large as the view, fully opaque and not turned, which makes it a cover:
    // everything sorted below order -10 may be left out.
    SpriteRenderer* background = Box({0, 0}, {10, 10}, Color(1, 0, 0), -10);
    auto* over = W().CreateObject("over")->AddComponent<CountingRenderer>();
    Box({1, 1}, {2, 2}, Color(0, 0, 1), 5);
    cam->Render();
    EXPECT_EQ(under->draws, 0);
    EXPECT_EQ(over->draws, 1);
    ExpectPixels(rt->ReadPixels(), [](int x, int y) { return (x >= 50 && x < 70 && y >= 30 && y < 50) ? kBlue : kRed; },
                 "background and what is over it");

    // Not a cover: a background that leaves the edge pixels' centres out, a see-through one, a turned one.
    struct Case {
        const char* what;
        Vec2 size;
        float alpha;
        float rotation;
    } cases[] = {{"a pixel short at each side", {9.8f, 10}, 1, 0}, {"see-through", {10, 10}, 0.99f, 0}, {"turned", {20, 20}, 1, 10}};
    for (const Case& c : cases) {
        background->SetSize(c.size);
        background->SetColor(Color(1, 0, 0, c.alpha));
        background->GetTransform()->SetRotation(c.rotation);
        cam->Render();
        EXPECT_EQ(under->draws, 1) << c.what;
        // The count starts again for every case, so each must cause exactly one draw of its own.
        under->draws = 0;
        // Pixel (0, 99) is pure red only for the turned box. The narrow one leaves it bare, and at
        // alpha 0.99 red comes to about 252, not 255.
        EXPECT_EQ(rt->ReadPixels().GetPixel(0, 99) == kRed, c.rotation != 0) << c.what << ": the edge shows what is under";
    }
}

TEST_F(RenderTest, ASkeletonOnTheSpritesObjectMovesScalesAndTintsWhatItDraws) {
    std::shared_ptr<RenderTexture> rt;
    Camera* cam = TextureCamera(rt);
    // White, so that multiplying by the clip's red tint gives exactly red.
    SpriteRenderer* sprite = Box({0, 0}, {2, 2}, Color(1, 1, 1));
    auto* skeleton = sprite->GetGameObject()->AddComponent<SkeletonAnimation>();
    // The first number of each key is its time; the rest are x and y, or red, green, blue and
    // alpha for the tint. With a single key at time 0 the pose is the same wherever in the clip it
    // is sampled.
    skeleton->SetSkeletonData(SkeletonData::FromJson(R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "clips": [{"name": "squash", "duration": 1.0,
                   "bones": {"body": {"position": [[0, 1, 0]], "scale": [[0, 2, 0.5]]}},
                   "tint": [[0, 1, 0, 0, 1]]},
                  {"name": "gone", "duration": 1.0, "bones": {"body": {"scale": [[0, 0, 0]]}}}]})", "test"));
    skeleton->SetAnimation("squash", true);
    skeleton->Advance(0.1f);
    cam->Render();
    // The 2 x 2 square moved 1 unit right, drawn 4 wide and 1 high, red: world x -1..3, y -0.5..0.5.
    ExpectPixels(rt->ReadPixels(), [](int x, int y) { return (x >= 40 && x < 80 && y >= 45 && y < 55) ? kRed : kBackground; },
                 "squashed, moved and tinted");
    skeleton->SetAnimation("gone", true);
    skeleton->Advance(0.1f);
    cam->Render();
    EXPECT_EQ(rt->CountPixels(kBackground), 100 * 100) << "a clip of no size hides the sprite";
    // Clearing the tracks does not bring back the rest pose: the sprite stays at zero size, so the
    // picture is still pure background.
    skeleton->ClearTracks();
    cam->Render();
    EXPECT_EQ(rt->CountPixels(kBackground), 100 * 100) << "cleared tracks keep the last pose";
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheScreenSize) {
    test::TempDir dir;
    Camera* cam = W().CreateObject("main")->AddComponent<Camera>();
    cam->SetBackgroundColor(kBackgroundColor);
    Box({0, 0}, {2, 2}, Color(1, 0, 0));
    std::string path = dir.File("screenshots/level_1.png");
    {
        LogCapture log;
        ASSERT_TRUE(Renderer::Get().SaveScreenshot(path));  // the folder is made on the way
        EXPECT_TRUE(log.Contains(path));
    }
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb_image deliver four bytes per pixel whatever the file holds, which the
    // indexing in the lambda below relies on; n receives the file's own channel count.
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 200);
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
        return Color32{p[0], p[1], p[2], p[3]};
    };
    // On the full screen the box covers columns 30..69 and rows 80..119, so (50, 100) lies inside
    // it.
    EXPECT_EQ(at(50, 100), kRed);
    EXPECT_EQ(at(2, 2), kBackground);
    // The pixels belong to stb_image's allocator and must be given back through it, after the last
    // use of the lambda that reads them.
    stbi_image_free(px);

    LogCapture log;
    // A plain file takes the place of the folder, so the folder cannot be made and saving has to
    // report failure.
    dir.Write("blocker", "a file where a folder should be");
    EXPECT_FALSE(Renderer::Get().SaveScreenshot(dir.File("blocker/x.png")));
}

TEST_F(RenderTest, RenderersAndCamerasReadTheirDataFields) {
    std::string saved = Resources::DataDir();
    test::TempDir dir;
    Resources::SetDataDir(dir.Path());
    Resources::ClearCache();
    dir.Write("resources/textures/coverage.json", R"({"width": 16, "height": 8})");
    auto tmpl = Template::FromText(R"({"name": "root", "children": [
        {"name": "cam", "components": [{"type": "Camera", "orthographicSize": 2, "backgroundColor": "#0A141E",
            "cullingLayers": ["UI"], "clearFlags": "Nothing", "depth": 3, "targetTexture": "textures/coverage"}]},
        {"name": "ball", "layer": "UI", "components": [{"type": "SpriteRenderer", "shape": "Circle", "size": [1, 2],
            "color": "#FF0000", "sortingLayer": "Foreground", "sortingOrder": 7,
            "maskInteraction": "VisibleOutsideMask", "label": "Hero"}]},
        {"name": "odd", "components": [{"type": "SpriteRenderer", "shape": "Hexagon", "maskInteraction": 3},
            {"type": "SpriteMask", "shape": "Circle", "size": [2, 2], "isCustomRangeActive": true,
             "frontSortingLayer": "Foreground", "frontSortingOrder": 1}]}
    ]})",
                                     "test/render.json");
    ASSERT_TRUE(tmpl);
    // Must exist before Instantiate, because the bad values are reported while the components read
    // their fields.
    LogCapture log;
    GameObject* root = W().Instantiate(*tmpl);
    ASSERT_TRUE(root);
    auto* cam = root->GetComponentInChildren<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->OrthographicSize(), 2);
    // #0A141E is 10, 20, 30 in decimal, the same bytes as kBackground.
    EXPECT_EQ(Color32::From(cam->BackgroundColor()), kBackground);
    EXPECT_EQ(cam->CullingMask(), Layers::GetMask({"UI"}));
    EXPECT_EQ(cam->ClearFlags(), CameraClearFlags::Nothing);
    EXPECT_EQ(cam->Depth(), 3);
    ASSERT_TRUE(cam->TargetTexture());
    EXPECT_EQ(cam->TargetTexture()->Width(), 16);
    // Compares pointers, not contents: the camera and a later load must hold the same object, or a
    // picture rendered by one would not be seen by the other.
    EXPECT_EQ(cam->TargetTexture(), Resources::Load<RenderTexture>("textures/coverage"));  // one shared texture

    auto* ball = root->GetTransform()->Find("ball")->GetGameObject()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(ball->Shape(), SpriteShape::Circle);
    EXPECT_EQ(ball->Size(), (Vec2{1, 2}));
    EXPECT_EQ(ball->GetColor(), Color(1, 0, 0));
    EXPECT_EQ(ball->SortingLayerName(), "Foreground");
    EXPECT_EQ(ball->SortingOrder(), 7);
    EXPECT_EQ(ball->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(ball->Label(), "Hero");

    GameObject* odd = root->GetTransform()->Find("odd")->GetGameObject();
    EXPECT_EQ(odd->GetComponent<SpriteRenderer>()->Shape(), SpriteShape::Rect);  // bad names keep the default
    // The file gives the number 3 where a name is expected. It is reported and leaves the default
    // instead of being taken as an enum value.
    EXPECT_EQ(odd->GetComponent<SpriteRenderer>()->MaskInteraction(), SpriteMaskInteraction::None);
    EXPECT_TRUE(log.Contains("Hexagon"));
    EXPECT_TRUE(log.Contains("maskInteraction"));
    auto* mask = odd->GetComponent<SpriteMask>();
    EXPECT_TRUE(mask->IsCustomRangeActive());
    // The key is a sorting layer's index and an order. The front (Foreground, 1) itself is
    // included and order 2 is beyond it. No back is given in the data, and its default must leave
    // out (Default, 0).
    EXPECT_TRUE(mask->AppliesTo({SortingLayers::IndexOf("Foreground"), 1}));
    EXPECT_FALSE(mask->AppliesTo({SortingLayers::IndexOf("Foreground"), 2}));
    EXPECT_FALSE(mask->AppliesTo({SortingLayers::IndexOf("Default"), 0}));

    Resources::SetDataDir(saved);
    Resources::ClearCache();
}

}  // namespace
}  // namespace tp
