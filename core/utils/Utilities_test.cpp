// Countdown components, the pool and the small behaviours.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/utils/ArrayShuffle.h"
#include "core/utils/Pool.h"
#include "core/utils/SceneBehaviours.h"
#include "core/utils/Timers.h"
#include "core/utils/UIBehaviours.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

TEST(StopWatchTimerTest, RaisesWhenItsTimeRunsOutUnlessStopped) {
    World w;
    auto* sw = w.CreateObject("Watch")->AddComponent<StopWatchTimer>();
    int raised = 0;
    sw->OnStopWatchEvent.Add([&] { ++raised; });
    sw->StartWatch(1.0f);
    // Five steps of 0.1 s leave 0.5 s. The 20 paused frames that follow would be more than enough
    // to run out if the pause did not hold.
    test::StepFrames(w, 5, 0.1);
    sw->Pause();
    test::StepFrames(w, 20, 0.1);
    EXPECT_NEAR(sw->CurrentTime(), 0.5f, 1e-4f) << "paused: time left kept";
    sw->Restart();
    EXPECT_FALSE(sw->IsStarted()) << "Restart leaves the running flag";
    EXPECT_EQ(sw->CurrentTime(), 1.0f);
    sw->UnPause();
    // Nine steps leave about 0.1 s, so nothing is raised yet. Two more follow rather than one
    // because repeated float subtraction may leave a tiny remainder after the tenth.
    test::StepFrames(w, 9, 0.1);
    EXPECT_EQ(raised, 0);
    test::StepFrames(w, 2, 0.1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(sw->IsStarted());
    EXPECT_EQ(sw->CurrentTime(), 0.0f);
    // StopWatch ends this second run silently, so the count must still be 1 after 2 s of frames.
    sw->StartWatch(1.0f);
    sw->StopWatch();
    test::StepFrames(w, 20, 0.1);
    EXPECT_EQ(raised, 1);
}

TEST(IdleTimerTest, ReportsTheTimeSinceTheLastTouchWhileActive) {
    // Input is shared by all tests in the process, so it is reset here and again at the end to
    // keep touches from leaking in or out.
    Input::Reset();
    World w;
    auto* idle = w.CreateObject("Idle")->AddComponent<IdleTimer>();
    std::vector<float> reports;
    idle->AddIdleAction([&](float s) { reports.push_back(s); });
    test::StepFrames(w, 3, 0.1);
    EXPECT_TRUE(reports.empty()) << "inactive until Continue";
    // Continue moves the last touch to now, so the 0.3 s spent inactive are not counted: the
    // reports run 0.1, 0.2, 0.3.
    idle->Continue();
    test::StepFrames(w, 3, 0.1);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(reports.back(), 0.3f, 1e-4f);
    Input::InjectPointer(0, TouchPhase::Began, {10, 10});
    w.Step(0.1);
    EXPECT_NEAR(reports.back(), 0.0f, 1e-4f) << "a touch on the screen restarts the count";
    idle->Stop();
    test::StepFrames(w, 3, 0.1);
    // Three reports before the touch and one in its own frame; Stop silences the rest.
    EXPECT_EQ(reports.size(), 4u);
    Input::Reset();
}

TEST(PoolTest, HandsOutIdleObjectsAndBuildsMoreFromItsTemplate) {
    LogCapture quiet;
    World w;
    GameObject* root = w.CreateObject("Pool");
    // The children have to exist before the pool component is added, because right after that it
    // is expected to have collected and deactivated them.
    for (const char* n : {"a", "b", "c"}) w.CreateObject(n, root->GetTransform());
    auto tmpl = Template::FromText(R"({ "name": "Coin", "components": [] })", "test/coin");
    ASSERT_TRUE(tmpl);
    // The pool reads its template from data; here it is set before creation ends.
    auto* pool = root->AddComponent<Pool>();
    pool->prefab = tmpl;
    for (auto& r : pool->objects) EXPECT_FALSE(r->ActiveSelf()) << "every child starts inactive";
    std::vector<GameObject*> got;
    // The first three requests use up the children in order. The fourth finds none idle, so a
    // "Coin" is built from the template, placed under the pool's object and added to its list,
    // which then holds 4.
    for (int i = 0; i < 4; ++i) got.push_back(pool->GetObject());
    EXPECT_EQ(got[0]->Name(), "a");
    EXPECT_EQ(got[2]->Name(), "c");
    ASSERT_NE(got[3], nullptr);
    EXPECT_EQ(got[3]->Name(), "Coin");
    EXPECT_EQ(got[3]->GetTransform()->Parent(), root->GetTransform());
    EXPECT_TRUE(got[3]->ActiveSelf());
    EXPECT_EQ(pool->objects.size(), 4u);

    // The object is detached, moved and scaled so that Back has a parent, a position and a scale
    // to restore.
    got[1]->GetTransform()->SetParent(nullptr);
    got[1]->GetTransform()->SetLocalPosition({5, 5});
    got[1]->GetTransform()->SetLocalScale({2, 2});
    pool->Back(got[1]);
    EXPECT_EQ(got[1]->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(got[1]->GetTransform()->LocalPosition(), Vec2(0, 0));
    EXPECT_EQ(got[1]->GetTransform()->LocalScale(), Vec2(1, 1));
    // The other three objects are still in use, so the one just returned is the only idle one.
    EXPECT_EQ(pool->GetObject(), got[1]) << "the first idle object comes back first";

    // All four objects are out again, so without a template the next request can neither reuse nor
    // build one: it gives null and logs an error.
    pool->prefab.reset();
    LogCapture cap;
    EXPECT_EQ(pool->GetObject(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "no template"));
}

TEST(ArrayShuffleTest, ShufflesInPlaceKeepingEveryElement) {
    // A fixed seed makes the 200 shuffles repeat identically on every run.
    Random::InitState(3);
    std::set<int> firsts;
    for (int i = 0; i < 200; ++i) {
        std::vector<int> v(5);
        std::iota(v.begin(), v.end(), 0);
        ArrayShuffle::Shuffle(v);
        // Sorting a copy shows a lost or doubled element whatever order the shuffle produced, and
        // leaves `v` as it was for the check of its front element.
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
        firsts.insert(v[0]);
    }
    EXPECT_EQ(firsts.size(), 5u) << "every element reaches the front";
    int arr[3] = {1, 2, 3};
    ArrayShuffle::Shuffle(arr);
    EXPECT_EQ(arr[0] + arr[1] + arr[2], 6);
}

TEST(FollowerTest, ClosesOnItsTargetWithoutOvershootAndTurnsToFaceIt) {
    World w;
    GameObject* target = w.CreateObject("Target");
    target->GetTransform()->SetPosition({10, 0});
    GameObject* go = w.CreateObject("Follower");
    auto* f = go->AddComponent<Follower>();
    // With the target at x = 10 and a distance of 2, the follower's resting place is x = 8. The
    // loop below gives it 4 s, or 20 smoothing times, to get there.
    f->distance = 2;
    f->smoothTime = 0.2f;
    f->SetTarget(target->GetTransform());
    float lastX = 0;
    for (int i = 0; i < 200; ++i) {
        w.Step(0.02);
        float x = go->GetTransform()->Position().x;
        // Each step may only move forward; the small tolerances here and below absorb float
        // rounding, not a visible swing back.
        EXPECT_GE(x, lastX - 1e-4f);
        EXPECT_LE(x, 8.0f + 1e-3f) << "never past its place in front of the target";
        lastX = x;
    }
    EXPECT_NEAR(go->GetTransform()->Position().x, 8.0f, 0.05f);
    f->Horizontal = true;
    // The target rises to y = 5, yet the follower's height must stay exactly 0 for the whole
    // second.
    target->GetTransform()->SetPosition({8, 5});
    test::StepFrames(w, 50, 0.02);
    EXPECT_EQ(go->GetTransform()->Position().y, 0.0f) << "horizontal: keeps its height";

    f->TowardToTarget = true;
    // The target jumps to the other side, and a single step must be enough to turn the follower:
    // the sign of its x scale carries the facing.
    target->GetTransform()->SetPosition({-10, 0});
    w.Step(0.02);
    EXPECT_LT(go->GetTransform()->LocalScale().x, 0.0f) << "mirrored to face a target behind it";
    // Clear has to undo the mirroring and let go of the target. The target is still far away at x
    // = -10, so a follower that kept it would move in the next step.
    f->Clear();
    EXPECT_GT(go->GetTransform()->LocalScale().x, 0.0f);
    Vec2 at = go->GetTransform()->Position();
    w.Step(0.02);
    EXPECT_EQ(go->GetTransform()->Position(), at);
}

TEST(PingPongRotateTest, RocksBetweenTheLimitsReversingAtEach) {
    Random::InitState(5);
    World w;
    GameObject* go = w.CreateObject("Sign");
    auto* p = go->AddComponent<PingPongRotateAnimation>();
    w.Step(0.02);
    int flips = 0;
    // The direction is read after a first step, so only reversals inside the loop are counted.
    int dir = p->Direction();
    for (int i = 0; i < 300; ++i) {
        w.Step(0.02);
        // The limit must hold in every frame, including the one in which the direction reverses.
        EXPECT_LE(std::fabs(p->Angle()), 20.0f);
        EXPECT_FLOAT_EQ(go->GetTransform()->Rotation(), p->Angle());
        if (p->Direction() != dir) ++flips;
        dir = p->Direction();
    }
    // That makes 600 degrees of travel, or about 15 swings, so 6 is a loose lower bound.
    EXPECT_GE(flips, 6);  // 6 s at 100 deg/s over a 40-degree swing
}

TEST(ImageFadeTest, FadesLinearlyAndEachFadeHasItsOwnSubscribers) {
    World w;
    GameObject* go = w.CreateObject("Fade");
    // The image is added before the fade because ImageFade looks it up once, in Awake.
    auto* img = go->AddComponent<ui::Image>();
    img->SetAlpha(0.0f);
    auto* fade = go->AddComponent<ImageFade>();
    int first = 0, second = 0;
    fade->OnCompleteEvent.Add([&] { ++first; });
    fade->FadeOut(1.0f);
    test::StepFrames(w, 5, 0.1);
    EXPECT_NEAR(img->Alpha(), 0.5f, 1e-4f);
    // Ten steps make up 1 s, but summed floats may fall just short of it, so an eleventh step
    // makes sure that the loop ends.
    test::StepFrames(w, 6, 0.1);
    EXPECT_EQ(img->Alpha(), 1.0f);
    EXPECT_EQ(first, 1);
    // The first fade cleared the event after raising it, so this is its only subscriber now.
    fade->OnCompleteEvent.Add([&] { ++second; });
    fade->FadeIn(0.0f);
    EXPECT_EQ(second, 0) << "even a 0 s fade ends on the next frame";
    w.Step(0.1);
    EXPECT_EQ(img->Alpha(), 0.0f);
    EXPECT_EQ(first, 1) << "not re-added: not called by the next fade";
    EXPECT_EQ(second, 1);
    // No fade is running here, so Clear alone must bring the alpha from 0.7 to 0.
    img->SetAlpha(0.7f);
    fade->Clear();
    EXPECT_EQ(img->Alpha(), 0.0f);
}

TEST(OnPointerMoveHelperTest, APressComesBeforeTheFirstMoveAndMovesOnlyWhenThePointerDoes) {
    World world;
    Input::Reset();
    GameObject* camObject = world.CreateObject("camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    world.CreateObject("events")->AddComponent<EventSystem>();
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    auto* helperA = a->AddComponent<OnPointerMoveHelper>();
    auto* helperB = b->AddComponent<OnPointerMoveHelper>();
    // A covers the left half of the view, B the right half.
    EventSystem::SetWorldRaycaster([&](Vec2 screen) {
        return std::vector<GameObject*>{cam->ScreenToWorldPoint(screen).x < 0 ? a : b};
    });
    std::vector<std::string> seen;
    for (auto [helper, name] : {std::pair{helperA, "A"}, std::pair{helperB, "B"}}) {
        // The handlers run after this loop has ended, so each keeps its own copy of the name,
        // while `seen` outlives them and is captured by reference.
        std::string n = name;
        helper->OnPointerDownHandler.Add([&seen, n](PointerEventData&) { seen.push_back(n + " down"); });
        helper->OnPointerUpHandler.Add([&seen, n](PointerEventData&) { seen.push_back(n + " up"); });
        helper->OnPointerMoveHandler.Add([&seen, n](const PointerMoveEvent& e) {
            seen.push_back(n + (e.pointerTouch ? " move held" : " move"));
        });
    }
    // Each call injects one pointer event and runs one frame, so enters, presses and moves are
    // handled in a known order.
    auto touch = [&](TouchPhase phase, Vec2 worldPoint) {
        Input::InjectPointer(0, phase, cam->WorldToScreenPoint(worldPoint));
        world.Step(1.0 / 60.0);
    };
    // This frame handles both the enter and the press, giving "A down". Tracking polls from the
    // next frame on, so the first of the three steps below gives "A move held" and the other two
    // give nothing.
    touch(TouchPhase::Began, {-1, 0});
    test::StepFrames(world, 3);  // a finger that rests reports nothing more
    touch(TouchPhase::Moved, {-2, 0});
    touch(TouchPhase::Moved, {1, 0});  // over to B: A stops reporting
    // B was entered in the previous frame, and its first poll waits for the next one, so "B move
    // held" needs this extra step.
    test::StepFrames(world, 1);
    touch(TouchPhase::Ended, {1, 0});
    // The release is reported by A, where the press began, although the finger lifts over B.
    EXPECT_EQ(seen, (std::vector<std::string>{"A down", "A move held", "A move held", "B move held", "A up"}));
    EXPECT_FALSE(helperA->IsTracking());
    EXPECT_FALSE(helperB->IsTracking()) << "a lifted finger is over nothing";
    // The raycaster is shared state and holds references to this test's locals, so it must be
    // reset before they go out of scope.
    EventSystem::ResetWorldRaycaster();
    Input::Reset();
}

TEST(UISaveAreaTest, AnchorsThePanelToTheSafeArea) {
    struct Case {
        const char* what;
        int width, height;
        Rect safe;
        bool doubleSided;
        Vec2 min, max;
    };
    // Expected anchors are edges divided by the screen size: the one-sided row ends at 1950 / 2000
    // = 0.975, while the double-sided row mirrors its left inset of 100 and ends at 1900 / 2000 =
    // 0.95. An empty safe area is expected to act as the whole screen.
    const Case cases[] = {
        {"portrait with a notch", 1000, 2000, Rect(0, 100, 1000, 1800), false, {0, 0.05f}, {1, 0.95f}},
        {"whole screen", 1000, 2000, Rect(), false, {0, 0}, {1, 1}},
        {"landscape, one-sided notch", 2000, 1000, Rect(100, 0, 1850, 1000), false, {0.05f, 0}, {0.975f, 1}},
        {"landscape, both sides alike", 2000, 1000, Rect(100, 0, 1850, 1000), true, {0.05f, 0}, {0.95f, 1}},
    };
    // The platform facts are global and edited in place for each row, so a copy is kept and put
    // back after the loop.
    PlatformFacts saved = Application::Facts();
    for (const Case& c : cases) {
        Application::Facts().screenWidth = c.width;
        Application::Facts().screenHeight = c.height;
        Application::Facts().safeArea = c.safe;
        World w;
        RectTransform* root = RectTransform::CreateObject("Canvas");
        root->GetGameObject()->AddComponent<Canvas>();
        root->GetGameObject()->GetComponent<Canvas>()->UpdateRoot();
        RectTransform* panel = RectTransform::CreateObject("Safe", root);
        auto* area = panel->GetGameObject()->AddComponent<UISaveArea>();
        // Awake already fitted the panel when the component was added, with this flag still false.
        // LateUpdate watches only the safe area and the orientation, so the new flag needs an
        // explicit Apply.
        area->HorizontalDoubleSidesNotch = c.doubleSided;
        area->Apply();
        EXPECT_NEAR(panel->AnchorMin().x, c.min.x, 1e-4f) << c.what;
        EXPECT_NEAR(panel->AnchorMin().y, c.min.y, 1e-4f) << c.what;
        EXPECT_NEAR(panel->AnchorMax().x, c.max.x, 1e-4f) << c.what;
        EXPECT_NEAR(panel->AnchorMax().y, c.max.y, 1e-4f) << c.what;
        // A new safe area is picked up at the end of a frame and applied in the next.
        Application::Facts().safeArea = Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height) / 2);
        // LateUpdate of the first frame notices the change and Update of the second applies it.
        // With the safe area covering the lower half, the top anchor becomes 0.5 in either
        // orientation.
        test::StepFrames(w, 2);
        EXPECT_NEAR(panel->AnchorMax().y, 0.5f, 1e-4f) << c.what;
    }
    Application::Facts() = saved;
    LogCapture cap;
    World w;
    // This object has no canvas above it and none assigned, so Awake logs the error as soon as the
    // component is added.
    w.CreateObject("Loose")->AddComponent<UISaveArea>();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "No root canvas"));
}

}  // namespace
}  // namespace tp
