#include <gtest/gtest.h>

#include <algorithm>

#include "fishlevels/FishTestKit.h"
#include "platform/Time.h"
#include "fishlevels/ninepipes/LevelProcessor9Pipes.h"
#include "fishlevels/ninepipes/PipeController9Pipes.h"
#include "fishlevels/ninepipes/UserHandler9Pipes.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystemHandlers.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;
using State = LevelProcessor9Pipes::State;
using PipeState = PipeController9Pipes::PipeState;

/// The handler's hit handling, reachable from the test.
class OpenHandler9Pipes : public UserHandler9Pipes {
public:
    using UserHandler9Pipes::ProcessInfo;
};

/// A nine-pipes level built in code: the camera starts 9 units left of the middle, the hero at
/// the intro start below it, and `count` pipes in a row (a slot left empty where `gaps` says).
class NinePipesTest : public ::testing::Test {
protected:
    void Build(int count = 9, std::vector<int> gaps = {}) {
        GameObject* camGo = Obj("Main Camera", {-9, 0}, nullptr, "MainCamera");
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(8.0f);
        start = Obj("IntroStart", {-9, -3});
        end = Obj("IntroEnd", {3, 3});
        GameObject* heroGo = Obj("Hero", {-9, -3});
        hero = heroGo->AddComponent<SkeletonAnimation>();
        hero->SetSkeletonData(FishSkeleton());
        right = Obj("RightGroup", {0, 1});
        processor = Obj("Processor", {})->AddComponent<LevelProcessor9Pipes>();
        processor->Hero = hero;
        processor->p1 = start->GetTransform();
        processor->p2 = end->GetTransform();
        processor->camera = cam;
        processor->rightGroup = right->GetTransform();
        // Straight-line swims: the hero's progress along x and y is the swim's own time.
        processor->moveXCurve = AnimationCurve({{0, 0}, {1, 1}});
        processor->moveYCurve = AnimationCurve({{0, 0}, {1, 1}});
        for (int i = 0; i < count; ++i) {
            if (std::find(gaps.begin(), gaps.end(), i) != gaps.end()) {
                processor->pipes.emplace_back();
                continue;
            }
            GameObject* p = Obj("Pipe" + std::to_string(i), {-4.0f + static_cast<float>(i), 2.0f});
            p->AddComponent<SkeletonAnimation>()->SetSkeletonData(
                Skeleton({{"show", 0.2f}, {"question", 0.4f}, {"select", 0.3f}, {"idle", 0.1f}}));
            auto* pipe = p->AddComponent<PipeController9Pipes>();
            GameObject* coll = Obj("collider", p->GetTransform()->Position(), p->GetTransform());
            Box(coll, {1, 1}, true);
            pipes.push_back(pipe);
            processor->pipes.emplace_back(pipe);
        }
        handler = Obj("Handler", {})->AddComponent<OpenHandler9Pipes>();
        handler->level = processor;
        watch = std::make_unique<ProcessorWatch>(processor);
        processor->StartLevel(nullptr, handler);
    }
    int CountIn(PipeState s) const {
        return static_cast<int>(std::count_if(pipes.begin(), pipes.end(), [s](auto* p) { return p->State() == s; }));
    }
    void Click(PipeController9Pipes* p) {
        PointerEventData e;
        p->OnPointerClick(e);
    }

    World w;
    Camera* cam = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    GameObject* right = nullptr;
    SkeletonAnimation* hero = nullptr;
    LevelProcessor9Pipes* processor = nullptr;
    OpenHandler9Pipes* handler = nullptr;
    std::vector<PipeController9Pipes*> pipes;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(NinePipesTest, IntroCarriesCameraAndHeroForTwoSecondsThenWaitsForAPick) {
    Build();
    test::StepFrames(w, 1);  // the processor's first frame
    EXPECT_EQ(processor->GetState(), State::Intro);
    EXPECT_EQ(hero->CurrentClipName(), "fish_swimming_tile");
    EXPECT_NEAR(right->GetTransform()->Position().x, cam->Aspect() * 8.0f, 1e-4f) << "the right group sits at the view's edge";
    EXPECT_NEAR(right->GetTransform()->Position().y, 1.0f, 1e-6f);
    test::StepSeconds(w, 1.0);
    // Half way: the camera between its own start and the middle, the hero below it as at the start.
    Vec2 camAt = cam->GetTransform()->Position();
    EXPECT_NEAR(camAt.x, -4.5f, 0.2f);
    EXPECT_NEAR(hero->GetTransform()->Position().x, camAt.x, 1e-4f);
    EXPECT_NEAR(hero->GetTransform()->Position().y, camAt.y - 3.0f, 1e-4f);
    EXPECT_FALSE(handler->IsWaitingTouch());
    test::StepSeconds(w, 1.05);
    EXPECT_EQ(processor->GetState(), State::WaitSelect);
    EXPECT_NEAR(cam->GetTransform()->Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(hero->GetTransform()->Position().y, -3.0f, 1e-5f);
    EXPECT_EQ(hero->CurrentClipName(), "fish_surprise_tile");
    EXPECT_TRUE(handler->IsWaitingTouch());
    EXPECT_TRUE(watch->prologs.empty()) << "the level runs without a prologue";
}

TEST_F(NinePipesTest, PipesPopUpOneByOneFromTwoSecondsThenAskInTheirOrderEverySecond) {
    Build();
    test::StepFrames(w, 1);
    double t0 = Time::GameTime();
    // When each pipe came up and when each first asked, sampled every frame for 14 s.
    std::vector<double> shownAt(9, -1), askedAt(9, -1);
    constexpr double frame = 1.0 / 60.0;
    for (int f = 0; f < 840; ++f) {
        test::StepFrames(w, 1);
        for (size_t i = 0; i < 9; ++i) {
            if (shownAt[i] < 0 && pipes[i]->State() != PipeState::Hide) shownAt[i] = Time::GameTime() - t0;
            if (askedAt[i] < 0 && pipes[i]->State() == PipeState::Question) askedAt[i] = Time::GameTime() - t0;
        }
    }
    std::vector<double> order = shownAt;
    std::sort(order.begin(), order.end());
    EXPECT_NEAR(order[0], 2.0, 2 * frame);
    for (size_t k = 1; k < 9; ++k) EXPECT_NEAR(order[k] - order[k - 1], 0.3, 1.5 * frame) << "pipe " << k;
    // The sign starts 0.3 s after the last pipe and visits the pipes in array order, a second apart.
    EXPECT_NEAR(askedAt[0] - order[8], 0.3, 1.5 * frame);
    for (size_t i = 1; i < 9; ++i) {
        ASSERT_GT(askedAt[i], 0.0) << "pipe " << i << " never asked";
        EXPECT_NEAR(askedAt[i] - askedAt[i - 1], 1.0, 1.5 * frame) << "pipe " << i;
    }
    // A pipe keeps asking once its turn has passed.
    EXPECT_EQ(CountIn(PipeState::Question), 9);
    EXPECT_EQ(pipes[0]->Skeleton()->CurrentClipName(), "question");
}

TEST_F(NinePipesTest, APickSelectsThePipeHidesTheOthersAndSwimsInForExactlyTwoSeconds) {
    Build();
    test::StepFrames(w, 1);
    test::StepSeconds(w, 3.0);  // some pipes are up, the intro is over
    PipeController9Pipes* hidden = *std::find_if(pipes.begin(), pipes.end(), [](auto* p) { return p->State() == PipeState::Hide; });
    Click(hidden);
    EXPECT_EQ(processor->GetState(), State::WaitSelect) << "a hidden pipe takes no click";
    test::StepSeconds(w, 2.0);  // every pipe is up and the signs go round
    ASSERT_EQ(CountIn(PipeState::Hide), 0);
    PipeController9Pipes* chosen = pipes[5];
    Click(chosen);
    EXPECT_EQ(processor->GetState(), State::SwimToPipe);
    EXPECT_EQ(chosen->State(), PipeState::Select);
    EXPECT_EQ(hero->CurrentClipName(), "fish_surprise_tile") << "the pipe route keeps the surprised clip";
    // The others hide one at a time, 0.3 s apart.
    EXPECT_EQ(CountIn(PipeState::Hide), 1);
    test::StepSeconds(w, 0.25);
    EXPECT_EQ(CountIn(PipeState::Hide), 1);
    test::StepSeconds(w, 0.1);
    EXPECT_EQ(CountIn(PipeState::Hide), 2);
    // A second click during the swim changes nothing.
    PipeController9Pipes* other = *std::find_if(pipes.begin(), pipes.end(), [chosen](auto* p) { return p != chosen; });
    Click(other);
    EXPECT_NE(other->State(), PipeState::Select);
    // Accumulated frame time decides the end: just before 2 s still swimming, then at the pipe.
    while (processor->Time() + 1.0f / 60.0f < 2.0f - 1e-4f) test::StepFrames(w, 1);
    EXPECT_EQ(processor->GetState(), State::SwimToPipe);
    EXPECT_TRUE(watch->completes.empty());
    test::StepFrames(w, 2);
    EXPECT_EQ(processor->GetState(), State::Finished);
    EXPECT_EQ(hero->GetTransform()->Position(), chosen->GetTransform()->Position());
    EXPECT_NEAR(hero->GetTransform()->LocalScale().x, 0.65f, 0.01f);
    EXPECT_EQ(watch->completes.size(), 1u);
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(CountIn(PipeState::Hide), 8);
    EXPECT_EQ(chosen->State(), PipeState::Select);
    EXPECT_EQ(watch->completes.size(), 1u);
}

TEST_F(NinePipesTest, TheTouchRouteSwimsEvenDuringTheIntroButOnlyOncePerLevel) {
    Build();
    test::StepFrames(w, 1);
    struct Case {
        const char* child;
        const char* parent;
        bool used;
    } cases[] = {{"collider", "PipeX", true}, {"colliderTop", "Pipe7", true}, {"collider", "Shelf", false}, {"Handle01", "Pipe1", false}};
    for (const Case& c : cases) {
        GameObject* parent = Obj(c.parent, {5, 5});
        GameObject* child = Obj(c.child, {5, 5}, parent->GetTransform());
        HandleHit hit;
        hit.object = child;
        EXPECT_EQ(handler->ProcessInfo(hit), c.used) << c.child << " under " << c.parent;
    }
    // The first hit sent the hero, still in the intro, to (5, 5); the second was refused.
    EXPECT_EQ(processor->GetState(), State::SwimToPipe);
    EXPECT_EQ(processor->Target(), (Vec2{5, 5}));
    EXPECT_EQ(hero->CurrentClipName(), "fish_swimming_tile");
    test::StepSeconds(w, 1.0);
    // A tap on a pipe after the pick neither restarts the swim nor picks again.
    HandleHit hit;
    hit.object = pipes[3]->GetTransform()->GetChild(0)->GetGameObject();
    handler->ProcessInfo(hit);
    Click(pipes[3]);
    EXPECT_NEAR(processor->Time(), 1.0f, 0.02f);
    EXPECT_EQ(processor->Target(), (Vec2{5, 5}));
    test::StepSeconds(w, 1.1);
    EXPECT_EQ(processor->GetState(), State::Finished);
    processor->SwimToPipe(pipes[4]->GetGameObject());
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(processor->GetState(), State::Finished);
    EXPECT_EQ(watch->completes.size(), 1u) << "the stage completes once";
    EXPECT_EQ(hero->GetTransform()->Position(), (Vec2{5, 5}));
}

TEST_F(NinePipesTest, EmptyPipeSlotsTakeNoTurnAndAnEmptyListShowsNothing) {
    {
        SCOPED_TRACE("slots 1 and 2 of four left empty");
        Build(4, {1, 2});
        ASSERT_EQ(pipes.size(), 2u);
        test::StepFrames(w, 1);
        test::StepSeconds(w, 2.0 + 2 * 0.3 + 0.1);
        EXPECT_EQ(pipes[0]->State(), PipeState::Question);
        EXPECT_EQ(pipes[1]->State(), PipeState::Show);
        test::StepSeconds(w, 1.0);  // the next turn goes to the next pipe that is there
        EXPECT_EQ(pipes[1]->State(), PipeState::Question);
        test::StepSeconds(w, 3.0);
        Click(pipes[1]);
        test::StepSeconds(w, 2.5);
        EXPECT_EQ(watch->completes.size(), 1u);
        EXPECT_EQ(pipes[0]->State(), PipeState::Hide);
    }
    {
        SCOPED_TRACE("no pipes at all");
        World local;
        pipes.clear();
        Build(0);
        test::StepFrames(local, 1);
        test::StepSeconds(local, 6.0);
        EXPECT_EQ(processor->GetState(), State::WaitSelect);
        processor->SwimToPipe(end);
        test::StepSeconds(local, 2.1);
        EXPECT_EQ(watch->completes.size(), 1u);
    }
}

}  // namespace
}  // namespace tp
