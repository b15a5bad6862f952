#include <gtest/gtest.h>

#include "fishlevels/CastTestKit.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/common/PostStoryProjector.h"
#include "fishlevels/common/Water2DDrop.h"
#include "fishlevels/fieldcross/LevelProcessorRussianCross.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace tp {
namespace {

using namespace casttest;
using Board = LevelProcessorRussianCross::Navi4Field;
using Fish = Board::eFish;

Transform* Point(const std::string& name, Vec2 at) { return Obj(name, at)->GetTransform(); }

TEST(Navi4Field, CandidatesFollowTheCharacterAndPointsFollowTheirNames) {
    World w;
    Transform* startFish = Point("StartFish", {-3, 0});
    Transform* startGirl = Point("StartGirl", {-3.5f, -0.5f});
    Transform* topGirl = Point("TopGirl", {-0.5f, 2.5f});
    Transform* topFish = Point("TopFISH", {0, 3});
    Transform* topShark = Point("TopShark", {0.5f, 3});
    Transform* bottomFish = Point("BottomFish", {0, -3});
    Transform* rightShark = Point("RightShark", {3, 0});
    Transform* rightFish = Point("RightFish", {2.5f, 0});
    Board board({startFish, startGirl}, {topGirl, topFish, topShark}, {bottomFish}, {rightShark, rightFish});
    // The point of a field is found by name (in any case); the first point stands in.
    EXPECT_EQ(board.Fields[Board::kTop].GetPointFish(), topFish);
    EXPECT_EQ(board.Fields[Board::kTop].GetPointGirl(), topGirl);
    EXPECT_EQ(board.Fields[Board::kStart].GetPointShark(), startFish);  // the start field has no shark point
    EXPECT_EQ(board.Fields[Board::kBottom].GetPointGirl(), bottomFish);

    Transform* hero = Point("Hero", {});
    Transform* shark = Point("Shark", {});
    EXPECT_TRUE(board.GetNextPoint(hero, Fish::Normal).empty());  // on no field yet
    board.AddFish(hero, Point("Elsewhere", {9, 9}), Fish::Normal);
    EXPECT_EQ(board.FieldOf(hero), -1);
    board.AddFish(hero, startGirl, Fish::Normal);
    board.AddFish(shark, rightFish, Fish::Shark);
    struct Case {
        Transform* who;
        Fish type;
        int field;
        std::vector<int> next;
    };
    const Case cases[] = {
        {hero, Fish::Normal, Board::kStart, {Board::kTop, Board::kBottom}},
        {shark, Fish::Shark, Board::kFinish, {Board::kTop, Board::kBottom}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.FieldOf(c.who), c.field);
        std::vector<int> next;
        for (Board::Field* f : board.GetNextPoint(c.who, c.type)) next.push_back(static_cast<int>(f - board.Fields.data()));
        EXPECT_EQ(next, c.next);
    }
    board.RemoveFish(hero);
    board.AddFish(hero, topShark, Fish::Normal);
    ASSERT_EQ(board.GetNextPoint(hero, Fish::Normal).size(), 1u);
    EXPECT_EQ(board.GetNextPoint(hero, Fish::Normal)[0], &board.Fields[Board::kFinish]);
    board.RemoveFish(shark);
    board.AddFish(shark, bottomFish, Fish::Shark);
    ASSERT_EQ(board.GetNextPoint(shark, Fish::Shark).size(), 1u);
    EXPECT_EQ(board.GetNextPoint(shark, Fish::Shark)[0], &board.Fields[Board::kStart]);
    EXPECT_TRUE(board.Fields[Board::kFinish].IsEmpty());  // emptied, whatever its type says
    EXPECT_FALSE(board.IsFinishPoint(hero));
    // A character entering an occupied field replaces the occupant.
    board.AddFish(hero, rightShark, Fish::Normal);
    board.AddFish(shark, rightFish, Fish::Shark);
    EXPECT_TRUE(board.IsFinishPoint(shark));
}

/// A board built in code: the start field on the left, the top and bottom fields, the finish
/// on the right, one pin across each passage (removed to open it) and lava for the shark.
class FieldCrossTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        auto p = [](const char* name, Vec2 at) { return Ref<Transform>(Point(name, at)); };
        proc = Obj("Processor", {});
        proc->SetActive(false);
        processor = proc->AddComponent<LevelProcessorRussianCross>();
        processor->startPositionFish = p("StartPointFish", {-3, 0});
        processor->startPositionGirl = p("StartPointGirl", {-3.6f, -0.6f});
        processor->topPositionFish = p("TopPointFish", {0, 3});
        processor->topPositionGirl = p("TopPointGirl", {-0.6f, 2.4f});
        processor->topPositionShark = p("TopPointShark", {0.6f, 3.2f});
        processor->bottomPositionFish = p("BottomPointFish", {0, -3});
        processor->bottomPositionGirl = p("BottomPointGirl", {-0.6f, -3.6f});
        processor->bottomPositionShark = p("BottomPointShark", {0.6f, -2.8f});
        processor->rightPositionFish = p("RightPointFish", {3, 0});
        processor->rightPositionGirl = p("RightPointGirl", {2.4f, -0.6f});
        processor->rightPositionShark = p("RightPointShark", {3.3f, 0.3f});
        processor->startPositionShark = p("SharkEntry", {8, 0.3f});
        processor->exitPosition = p("Exit", {8, 1});
        hero = SkeletalCharacter("Hero", "hero", {-3, 0});
        girl = SkeletalCharacter("Girl", "Untagged", {-3.6f, -0.6f});
        shark = SkeletalCharacter("Shark", "shark", {8, 0.3f});
        processor->skeletonFish = hero.skeleton;
        processor->skeletonGirl = girl.skeleton;
        processor->skeletonShark = shark.skeleton;
        pinTop = Wall("HandleST", {-1.5f, 1.5f}, {1.2f, 1.2f});
        pinBottom = Wall("HandleSB", {-1.5f, -1.5f}, {1.2f, 1.2f});
        pinTopRight = Wall("HandleTF", {1.6f, 1.6f}, {1.2f, 1.2f});
        pinBottomRight = Wall("HandleBF", {1.6f, -1.4f}, {1.2f, 1.2f});
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        proc->SetActive(true);
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    /// Starts the level and lets the shark take the finish field.
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
        test::StepSeconds(*World::Current(), 1.1);
    }
    static void Open(GameObject* pin) { pin->GetComponent<Collider2D>()->SetEnabled(false); }
    int FieldOf(const Skeletal& s) const { return processor->Board()->FieldOf(s.go->GetTransform()); }
    std::string Clip(const Skeletal& s) const { return s.skeleton->CurrentClipName(); }

    World w;
    GameObject* proc = nullptr;
    LevelProcessorRussianCross* processor = nullptr;
    Skeletal hero, girl, shark;
    GameObject *pinTop = nullptr, *pinBottom = nullptr, *pinTopRight = nullptr, *pinBottomRight = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(FieldCrossTest, TheSharkComesInToHoldTheFinishAndGrowls) {
    SoundLog sounds;
    Start();
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(FieldOf(shark), Board::kFinish);  // held from the start, before it has arrived
    EXPECT_EQ(FieldOf(hero), Board::kStart);
    EXPECT_NEAR(shark.go->GetTransform()->Position().x, 3.3f, 1e-3f);
    EXPECT_EQ(Clip(shark), "shark_hungry_twitch");
    EXPECT_EQ(sounds.Count("shark_growl"), 1);
    EXPECT_EQ(Clip(hero), "fish_surprise_tile");
    EXPECT_EQ(Clip(girl), "girl_fish_idle");
    handler->Click(0);  // nothing open: the shark calms down, nobody moves
    EXPECT_EQ(Clip(shark), "shark_idle");
    EXPECT_EQ(FieldOf(hero), Board::kStart);
    EXPECT_EQ(handler->waits, 1);
}

TEST_F(FieldCrossTest, TheHeroTakesTheFirstOpenMiddleFieldAndTheGirlFollows) {
    struct Case {
        bool top, bottom;
        int field;
    };
    const Case cases[] = {{true, true, Board::kTop}, {false, true, Board::kBottom}, {false, false, Board::kStart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + std::to_string(c.bottom));
        World local;
        SetUp();
        Start();
        if (c.top) Open(pinTop);
        if (c.bottom) Open(pinBottom);
        handler->Click(0);
        EXPECT_EQ(FieldOf(hero), c.field);
        test::StepSeconds(local, 1.2);
        Vec2 expected = c.field == Board::kTop ? Vec2{0, 3} : c.field == Board::kBottom ? Vec2{0, -3} : Vec2{-3, 0};
        EXPECT_NEAR(Vec2::Distance(hero.go->GetTransform()->Position(), expected), 0.0f, 1e-3f);
        if (c.field == Board::kTop) {
            EXPECT_NEAR(Vec2::Distance(girl.go->GetTransform()->Position(), {-0.6f, 2.4f}), 0.0f, 1e-3f);
            EXPECT_EQ(Clip(hero), "fish_surprise_tile");  // arrived, and the way to the finish is shut
            EXPECT_EQ(Clip(girl), "girl_fish_idle");
        }
        EXPECT_EQ(FieldOf(shark), Board::kFinish);
        EXPECT_TRUE(watch->fails.empty());
    }
}

TEST_F(FieldCrossTest, MeetingTheSharkInAFieldFailsOnce) {
    // (1) The hero's first open candidate holds the shark, though the other middle field is open and empty.
    {
        SCOPED_TRACE("the shark waits in the top field");
        Start();
        Open(pinTopRight);
        handler->Click(2);  // the shark leaves the finish for the top field
        EXPECT_EQ(FieldOf(shark), Board::kTop);
        test::StepSeconds(w, 1.2);
        Open(pinTop);
        Open(pinBottom);
        SoundLog sounds;
        handler->Click(0);
        EXPECT_EQ(FieldOf(hero), Board::kStart);  // nobody moves
        EXPECT_EQ(Clip(hero), "fish_idle_horror");
        EXPECT_EQ(Clip(girl), "girl_fish_horror_sweat");
        EXPECT_EQ(Clip(shark), "shark_eat_idle");
        EXPECT_GE(sounds.Count("shark_growl"), 1);
        EXPECT_EQ(watch->progressFalse.size(), 1u);
        test::StepSeconds(w, 2.1);
        EXPECT_EQ(watch->fails.size(), 1u);
        int waits = handler->waits;
        handler->Click(1);  // ignored after the failure, and not re-armed
        EXPECT_EQ(handler->waits, waits);
    }
    // (2) In one click the hero steps first, the shark second: a hero just entered is eaten.
    {
        SCOPED_TRACE("the hero walks into the shark's way");
        World local;
        SetUp();
        Start();
        Open(pinTop);
        Open(pinTopRight);
        handler->Click(0);
        EXPECT_EQ(FieldOf(hero), Board::kTop);
        EXPECT_EQ(Clip(shark), "shark_eat_idle");
        EXPECT_EQ(watch->progressFalse.size(), 1u);
        test::StepSeconds(local, 1.2);
        EXPECT_EQ(Clip(hero), "fish_idle_horror");  // its move ended without stepping on
        test::StepSeconds(local, 1.0);
        EXPECT_EQ(watch->fails.size(), 1u);
        EXPECT_TRUE(watch->completes.empty());
    }
}

TEST_F(FieldCrossTest, AHandleWithinTenUnitsBeyondTheTargetStillShutsTheWay) {
    Start();
    Open(pinTop);
    Wall("HandleFar", {3.0f, 6.0f}, {0.6f, 0.6f});  // on the line from the start past the top field, 9 units out
    handler->Click(0);
    EXPECT_EQ(FieldOf(hero), Board::kStart);
}

TEST_F(FieldCrossTest, TheSharkStepsOnlyOnClicksAndEatsAHeroStillAtTheStart) {
    Start();
    Open(pinBottomRight);
    handler->Click(3);
    EXPECT_EQ(FieldOf(shark), Board::kBottom);
    test::StepSeconds(w, 1.5);
    EXPECT_EQ(FieldOf(shark), Board::kBottom);  // no step at the end of its move
    Open(pinBottom);
    handler->Click(1);  // the hero's only open field holds the shark
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    EXPECT_EQ(FieldOf(hero), Board::kStart);
}

TEST_F(FieldCrossTest, TheWayOutSwimsBothToTheExitAndShowsTheStoryFirst) {
    SoundLog sounds;
    // The story after the level, a camera of its own that goes off for it, and lava drops that go too.
    GameObject* storyGo = Obj("Story", {});
    auto* story = storyGo->AddComponent<PostStoryProjector>();
    story->animationName = "end";
    GameObject* storySkeleton = Obj("StorySkeleton", {}, storyGo->GetTransform());
    storySkeleton->AddComponent<SkeletonAnimation>()->SetSkeletonData(AllClips(0.5f));
    GameObject* bgCam = Obj("BgCamera", {}, nullptr, "bg_camera");
    auto* cam = bgCam->AddComponent<Camera>();
    GameObject* lavaGo = Obj("Lava", {20, 20});
    auto* lava = lavaGo->AddComponent<Fluid2DSpawner>();
    GameObject* drop = Obj("Drop", {20, 20}, nullptr, "lava");
    Body(drop, RigidbodyType2D::Dynamic);
    Circle(drop, 0.2f);
    drop->AddComponent<Water2DDrop>();
    lava->WaterDropsObjects.emplace_back(drop);
    processor->lavaSpawner = lava;
    Start();
    // Lure the shark out first: from the finish its first way is the top field.
    Open(pinTopRight);
    handler->Click(2);
    EXPECT_EQ(FieldOf(shark), Board::kTop);
    Open(pinBottom);
    Open(pinBottomRight);
    test::StepSeconds(w, 1.2);
    handler->Click(1);  // the hero walks the bottom field to the finish by itself
    EXPECT_EQ(FieldOf(hero), Board::kBottom);
    test::StepSeconds(w, 1.1);
    EXPECT_EQ(FieldOf(hero), Board::kFinish);  // entered as its second move starts
    test::StepSeconds(w, 1.0);
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_TRUE(processor->IsComplete());
    EXPECT_EQ(sounds.Count("fish_flow_together"), 1);
    EXPECT_EQ(Clip(girl), "girl_fish_swiming");
    int waits = handler->waits;
    handler->Click(0);  // ignored once the swim-out has begun
    EXPECT_EQ(handler->waits, waits);
    test::StepSeconds(w, 1.1);
    EXPECT_TRUE(storySkeleton->ActiveSelf());  // the story shows before the stage completes
    EXPECT_FALSE(cam->Enabled());
    EXPECT_FALSE(drop->ActiveSelf());
    EXPECT_TRUE(watch->completes.empty());
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_NEAR(hero.go->GetTransform()->Position().x, 8.0f, 1e-3f);
}

TEST_F(FieldCrossTest, AfterTheSharkDiesInLavaTheFishSurviveLavaAndClicksComeBack) {
    SoundLog sounds;
    Start();
    Hazard("lava", {3.3f, 0.3f});
    test::StepFrames(w, 3);
    EXPECT_TRUE(processor->SharkIsDead());
    EXPECT_EQ(Clip(shark), "shark_death_lava");
    EXPECT_EQ(FieldOf(shark), -1);  // off the board: no more steps
    EXPECT_EQ(sounds.Count("shark_growl"), 2);
    int waits = handler->waits;
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(handler->waits, waits + 1);  // the end of the death clip re-arms the handles
    EXPECT_FALSE(shark.detector->lifeCollider->Enabled());

    // Lava on the hero and the girl now: nothing happens to them.
    Hazard("lava", {-3, 0});
    Hazard("lava", {-3.6f, -0.6f});
    test::StepFrames(w, 5);
    EXPECT_FALSE(processor->FishIsDead());
    EXPECT_FALSE(processor->GirlIsDead());
    EXPECT_FALSE(hero.detector->IsDead());  // not turned dead: it does not fall either
    EXPECT_TRUE(hero.body->IsKinematic());
    EXPECT_FALSE(girl.detector->IsDead());
    EXPECT_EQ(Clip(hero), "fish_surprise_tile");

    Open(pinTop);
    Open(pinTopRight);
    handler->Click(0);
    EXPECT_EQ(FieldOf(hero), Board::kTop);
    test::StepSeconds(w, 2.3);  // on through the open top-right passage into the empty finish
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
    EXPECT_TRUE(watch->progressFalse.empty());
}

TEST_F(FieldCrossTest, ADeadHeroTakesNoMoreStepsSoItsFailStillComes) {
    Start();
    Hazard("lava", {-3, 0});
    test::StepFrames(w, 3);
    EXPECT_EQ(Clip(hero), "fish_death_lava");
    Open(pinTop);
    handler->Click(0);  // while the death clip plays
    EXPECT_EQ(FieldOf(hero), Board::kStart);
    EXPECT_EQ(Clip(hero), "fish_death_lava");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(Clip(hero), "fish_death_lava_idle");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

TEST_F(FieldCrossTest, TheGirlDyingFailsTheLevel) {
    Start();
    Hazard("lava", {-3.6f, -0.6f});
    test::StepFrames(w, 3);
    EXPECT_TRUE(processor->GirlIsDead());
    EXPECT_EQ(Clip(girl), "girl_fish_death_lava");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(Clip(girl), "girl_fish_death_lava_idle");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

}  // namespace
}  // namespace tp
