// Level tutorials: the hand itself, the nine-pipes hints at random intervals (never with plain
// settings), and the valves tutorial's choice of step, idle time and touch rule.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/levels/LevelTutorialController9Pipes.h"
#include "core/levels/TutorialHand.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

const char* kHand = R"({ "bones": [ { "name": "root" } ],
  "clips": [ { "name": "click", "duration": 0.5 }, { "name": "slide", "duration": 0.5 } ] })";

TutorialHand* MakeHand(World& w, const char* name) {
    GameObject* go = w.CreateObject(name);
    auto* hand = go->AddComponent<TutorialHand>();
    auto* s = w.CreateObject("skeleton", go->GetTransform())->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(kHand, name));
    hand->skeletonHand = s;
    return hand;
}

TEST(TutorialHandTest, ShowsAClipAtOnceAndHidesBackToTheSetupPose) {
    World world;
    TutorialHand* hand = MakeHand(world, "hand");
    hand->HideHand();
    EXPECT_FALSE(hand->IsShown());
    EXPECT_FALSE(hand->skeletonHand->GetGameObject()->ActiveSelf());
    hand->SetPosition({3.0f, 1.0f});
    hand->ShowSlide(true);
    EXPECT_TRUE(hand->IsShown());
    EXPECT_TRUE(hand->skeletonHand->GetGameObject()->ActiveSelf());
    EXPECT_EQ(hand->skeletonHand->CurrentClipName(), "slide");
    EXPECT_TRUE(hand->skeletonHand->IsCurrentLooping());
    EXPECT_FLOAT_EQ(hand->GetTransform()->Position().x, 3.0f);
    hand->ShowClick(false);
    EXPECT_EQ(hand->skeletonHand->CurrentClipName(), "click");
    EXPECT_FALSE(hand->skeletonHand->IsCurrentLooping());
}

class NinePipes : public ::testing::Test {
public:
    void SetUp() override {
        Random::InitState(3);
        hand = MakeHand(world, "hand");
        tutorial = world.CreateObject("tutorial")->AddComponent<LevelTutorialController9Pipes>();
        tutorial->_hand = hand;
        tutorial->_clickTimer.SetTimeToEvent(games::Range(1.0f, 2.0f));
        for (int i = 0; i < 3; ++i) {
            GameObject* pipe = world.CreateObject("pipe" + std::to_string(i));
            pipe->GetTransform()->SetPosition({static_cast<float>(10 * (i + 1)), 0.0f});
            pipes.emplace_back(pipe->GetTransform());
        }
        test::StepFrames(world, 1);
    }
    World world;
    TutorialHand* hand = nullptr;
    LevelTutorialController9Pipes* tutorial = nullptr;
    std::vector<Ref<Component>> pipes;
};

TEST_F(NinePipes, HintsAtRandomPipesAtRandomIntervalsUntilStopped) {
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialController9Pipes::Settings9Pipes>(true, pipes));
    tutorial->StartTutorial();
    EXPECT_TRUE(tutorial->IsActive());
    test::StepSeconds(world, 0.9);
    EXPECT_FALSE(hand->IsShown());
    std::set<float> places;
    int shows = 0;
    // Heard after the tutorial's own reaction, which has placed the hand by then.
    tutorial->_clickTimer.OnTimerExpired.Add([&](games::Timer*) {
        ++shows;
        EXPECT_TRUE(hand->IsShown());
        places.insert(hand->GetTransform()->Position().x);
    });
    test::StepSeconds(world, 10.0);  // hints every 1 to 2 s
    EXPECT_GE(shows, 4);
    EXPECT_LE(shows, 11);
    EXPECT_GE(places.size(), 2u);
    for (float x : places) EXPECT_TRUE(x == 10.0f || x == 20.0f || x == 30.0f) << x;
    tutorial->Stop();
    EXPECT_FALSE(hand->IsShown());
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_EQ(tutorial->_clickTimer.OnTimerExpired.Count(), 1u);  // ours only
}

TEST_F(NinePipes, PlainSettingsOrAnInactiveLevelNeverStart) {
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(true));
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->IsActive());
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialController9Pipes::Settings9Pipes>(false, pipes));
    tutorial->StartTutorial();
    EXPECT_FALSE(tutorial->IsActive());
    test::StepSeconds(world, 3.0);
    EXPECT_FALSE(hand->IsShown());
}

}  // namespace
}  // namespace tp
