/*
 * Builds the two levels in code, steps a simulated world through them and checks clips, sounds and
 * the events that the processor reports. Each fixture's SetUp creates the scene, its Start brings
 * the processor into the main scene, and the tests then open ways by disabling wall colliders, not
 * by moving handles. A ProcessorWatch is attached before the level starts and collects prologue,
 * final, progress, complete and fail events, so a test can check both that an event came and that
 * it had not come earlier. Step lengths are chosen just past the clip and wait times they have to
 * cover.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelStoryInSceneController.h"
#include "fishlevels/CastTestKit.h"
#include "fishlevels/common/FishPiraniaSmart.h"
#include "fishlevels/smartphone/LevelProcessorSmartPirania.h"
#include "fishlevels/smartphone/LevelProcessorSmartphone.h"
#include "platform/Layers.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace tp {
namespace {

using namespace casttest;

/// The smartphone level built in code: the hero swims right past "HandleA", picks the phone up at
/// (0, 0), then needs "HandleB" open and the door at (3, 0) to leave. A trigger tagged "water"
/// lies on its way before the phone.
class SmartphoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without gravity the bodies stay where they are placed, so only navigation moves the
        // fish.
        Physics2D::SetGravity({0.0f, 0.0f});
        // The project's layers are loaded before "BackGround" is looked up by name below.
        Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
        GameObject* camGo = Obj("Main Camera", {}, nullptr, "MainCamera");
        cam = camGo->AddComponent<Camera>();
        // The obstacles lie between these points: the puddle at x = -3 before the second, gate A
        // at -1 before the third, gate B at 1 before the fourth and the door at 3.5 before the
        // last. The phone lies exactly on the third.
        hero = Character<FishHero>("Hero", "hero", {{-4, 0}, {-2, 0}, {0, 0}, {2, 0}, {5, 0}});
        gateA = Wall("HandleA", {-1, 0}, {0.3f, 2});
        gateB = Wall("HandleB", {1, 0}, {0.3f, 2});
        phone = Obj("Phone", {0, 0}, nullptr, "smartphone");
        Circle(phone, 0.3f, true);
        GameObject* puddle = Obj("Puddle", {-3, 0}, nullptr, "water");
        Circle(puddle, 0.3f, true);
        GameObject* doorGo = Obj("Door", {3.5f, 0}, nullptr, "closedDoor");
        Box(doorGo, {0.3f, 2});
        door = doorGo->AddComponent<SkeletonAnimation>();
        // The door and the story get clips made with 0.5 s, which is why the tests step 0.6 s to
        // get past one.
        door->SetSkeletonData(AllClips(0.5f));
        GameObject* storyGo = Obj("Story", {});
        // During the prologue the camera is limited to this layer, so the story has to be on it to
        // be seen.
        storyGo->SetLayer(Layers::NameToLayer("BackGround"));
        story = storyGo->AddComponent<SkeletonAnimation>();
        story->SetSkeletonData(AllClips(0.5f));
        proc = Obj("Processor", {});
        controller = proc->AddComponent<LevelStoryInSceneController>();
        controller->mainCam = cam;
        controller->skeleton = story;
        processor = proc->AddComponent<LevelProcessorSmartphone>();
        processor->fish = hero.fish;
        processor->smartphone = phone;
        processor->skeletonDoor = door;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        // Created before StartLevel, so no event of the level is missed.
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        test::StepSeconds(w, 0.6);  // the prologue
        // The test calls the main scene itself once the prologue has had time to end.
        processor->StartMainScene();
    }
    std::string Clip() const { return hero.fish->AnimationCurrent(); }

    World w;
    Camera* cam = nullptr;
    Actor<FishHero> hero;
    GameObject *gateA = nullptr, *gateB = nullptr, *phone = nullptr, *proc = nullptr;
    SkeletonAnimation* door = nullptr;
    SkeletonAnimation* story = nullptr;
    LevelStoryInSceneController* controller = nullptr;
    LevelProcessorSmartphone* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(SmartphoneTest, ThePrologueShowsOnlyTheBackgroundThenTheLevelStarts) {
    // Saved before the prologue changes the mask, so the test can check that the same value comes
    // back.
    uint32_t everything = cam->CullingMask();
    processor->StartLevel(nullptr, handler);
    EXPECT_EQ(story->CurrentClipName(), "start");
    EXPECT_EQ(cam->CullingMask(), Layers::GetMask({"BackGround"}));
    // The clip has only started, and the prologue must not be reported as done before it ends.
    EXPECT_TRUE(watch->prologs.empty());
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(cam->CullingMask(), everything);
    EXPECT_EQ(story->CurrentClipName(), "bg");
}

TEST_F(SmartphoneTest, TheHeroPicksUpThePhoneWaitsForItsWayThenDancesAndLeavesThroughTheDoor) {
    SoundLog sounds;
    LogCapture& log = sounds.log;
    Start();
    EXPECT_EQ(door->CurrentClipName(), "idle_close");
    // Long enough for a first poll and the swim from x = -4 to -2, across the puddle.
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(hero.nav->Iter(), 1);  // waits before the first gate
    EXPECT_TRUE(log.Contains("Collision: water"));  // another tag is only logged
    handler->Click(0);
    // A click does nothing here but re-arm the handler; the hero reacts to the free way alone.
    EXPECT_EQ(handler->waits, 1);
    gateA->GetComponent<Collider2D>()->SetEnabled(false);
    // Stepping frame by frame stops right at the pickup, and the limit of 120 frames keeps a
    // failing run from hanging.
    for (int i = 0; i < 120 && !processor->WithSmartphone(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->WithSmartphone());
    EXPECT_FALSE(phone->ActiveSelf());
    EXPECT_EQ(sounds.Count("take_phone"), 1);
    EXPECT_EQ(Clip(), "fish_idle_with_smartphone");  // the way on is still shut
    // The pickup has halted the swim, because the way to the next point is blocked.
    EXPECT_FALSE(hero.nav->IsActive());
    test::StepSeconds(w, 1.0);
    // A whole second of polling with gate B shut must not start the dance.
    EXPECT_TRUE(watch->finals.empty());
    gateB->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 0.55);  // the next poll finds it free
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(Clip(), "fish_winner_with_smartphone");
    EXPECT_EQ(sounds.Count("fish_happy"), 1);
    test::StepSeconds(w, 1.5);
    EXPECT_TRUE(watch->progressTrue.empty());  // still dancing
    // At least 1.5 + 0.6 = 2.1 s have passed since the dance began, more than kDanceTime at 2.0 s,
    // so the door must now be opening.
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(door->CurrentClipName(), "opening");
    EXPECT_EQ(sounds.Count("door_open"), 1);
    // Covers the 0.5 s opening clip, after which the collider is off and the hero swims.
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(door->CurrentClipName(), "idle_open");
    EXPECT_FALSE(door->GetGameObject()->GetComponent<Collider2D>()->Enabled());
    EXPECT_EQ(Clip(), "fish_swimming_with_smartphone");
    for (int i = 0; i < 180 && story->CurrentClipName() != "end"; ++i) test::StepFrames(w, 1);
    EXPECT_EQ(story->CurrentClipName(), "end");  // at the path's end the epilogue, then the stage completes
    EXPECT_TRUE(watch->completes.empty());
    // The last point is at x = 5, so a value above 4.4 proves that the hero got past the door at
    // 3.5.
    EXPECT_GT(hero.go->GetTransform()->Position().x, 4.4f);
    test::StepSeconds(w, 0.6);
    // The stage completes only after the epilogue clip, not when the hero arrives.
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(SmartphoneTest, APhoneFoundWithTheWayFreeStartsTheDanceAtOnce) {
    // With gate B open before the pickup, the trigger handler finds the way free and takes its
    // direct branch to the dance.
    gateB->GetComponent<Collider2D>()->SetEnabled(false);
    Start();
    gateA->GetComponent<Collider2D>()->SetEnabled(false);
    for (int i = 0; i < 180 && !processor->WithSmartphone(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->WithSmartphone());
    EXPECT_EQ(Clip(), "fish_winner_with_smartphone");
    EXPECT_EQ(watch->finals.size(), 1u);
}

TEST_F(SmartphoneTest, AfterThePainterGameThePrologueIsSkipped) {
    test::TempDir save;
    Preferences::DeleteAll();
    // Persistent data is pointed at a temporary directory for this test.
    Resources::SetPersistentDir(save.Path());
    auto settings = std::make_shared<GameSettings>();
    settings->Chapters = std::make_shared<ChapterListSettings>();
    settings->Chapters->Chapters.resize(1);
    // The painter is level 0 and the smartphone level 1. Setting them up in that order makes the
    // painter the previous level, which is what the processor asks about.
    settings->Chapters->Chapters[0].Levels = {{"painter"}, {"smartphone"}};
    GameSettings::SetInstance(settings);
    LogCapture quiet;
    GameManager* gm = Obj("gm", {})->AddComponent<GameManager>();
    Obj("analytics", {})->AddComponent<AnalyticsController>();
    gm->SetupCurrentLevel(0, true);
    gm->SetupCurrentLevel(1, false);
    processor->StartLevel(nullptr, handler);
    EXPECT_EQ(watch->prologs.size(), 1u);  // at once
    EXPECT_NE(story->CurrentClipName(), "start");
    // The settings instance is shared, so it is cleared for the tests that follow.
    GameSettings::SetInstance(nullptr);
}

/// The smart piranha level built in code: the hero and the girl on the left, "HandleDoor"
/// between them and the piranha, whose way (to the hero) and the hero's (out to the right,
/// through the piranha's place) both cross it.
class SmartPiraniaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        proc = Obj("Processor", {});
        // The object stays inactive until its cast is complete, because Awake searches the
        // children only once.
        proc->SetActive(false);
        // The first leg runs from (-4, 0) to (-1, -2) and crosses the door's line x = -2 at about
        // y = -1.3, while the piranha crosses it at y = 0. One tall wall therefore blocks both.
        hero = Character<FishHero, ExitPathNavigation>("Hero", "hero", {{-4, 0}, {-1, -2}, {6, -2}});
        // A single point gives the girl nowhere to swim.
        girl = Character<FishGirl, ExitPathNavigation>("Girl", "Untagged", {{-4, 2}});
        pirania = Character<FishPiraniaSmart, TwoPointPathNavigation>("Pirania", "pirania", {{2, 0}, {-3, 0}});
        for (GameObject* go : {hero.go, girl.go, pirania.go}) go->GetTransform()->SetParent(proc->GetTransform(), true);
        GameObject* starsGo = Obj("Stars", {2, 1}, pirania.go->GetTransform());
        stars = starsGo->AddComponent<SkeletonAnimation>();
        stars->SetSkeletonData(AllClips(0.3f));
        pirania.fish->skeletonStars = stars;
        door = Wall("HandleDoor", {-2, 0}, {0.3f, 6});
        processor = proc->AddComponent<LevelProcessorSmartPirania>();
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        proc->SetActive(true);
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }
    // Disabling the collider is enough to free both ways, since the fish look for obstacles.
    void OpenDoor() { door->GetComponent<Collider2D>()->SetEnabled(false); }

    World w;
    GameObject* proc = nullptr;
    Actor<FishHero, ExitPathNavigation> hero;
    Actor<FishGirl, ExitPathNavigation> girl;
    Actor<FishPiraniaSmart, TwoPointPathNavigation> pirania;
    SkeletonAnimation* stars = nullptr;
    GameObject* door = nullptr;
    LevelProcessorSmartPirania* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(SmartPiraniaTest, TheProcessorFindsItsCastAndAClickThatFreesNothingOnlyReArms) {
    Start();
    EXPECT_EQ(processor->Hero(), hero.fish);
    EXPECT_EQ(processor->Girl(), girl.fish);
    EXPECT_EQ(processor->Pirania(), pirania.fish);
    EXPECT_EQ(watch->prologs.size(), 1u);
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_idle");
    // The door is shut, so neither fish can move and the click goes no further than the re-arming.
    handler->Click(2);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_TRUE(watch->finals.empty());
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_idle");
}

TEST_F(SmartPiraniaTest, WhenBothCouldSwimThePiraniaAttacks) {
    Start();
    // The stars are shown by hand, so the test can see the attack hide them.
    stars->SetAnimation("stunned_stars", true);
    OpenDoor();
    handler->Click(0);
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_fight");
    EXPECT_EQ(stars->CurrentClipName(), "stunned_stars_hide");
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_EQ(girl.fish->AnimationCurrent(), "girl_fish_horror_sweat");
    EXPECT_FALSE(hero.nav->IsActive());  // nobody moves
    // The lost progress is reported with the click itself; the failure follows after a wait that
    // 2.1 s covers.
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

TEST_F(SmartPiraniaTest, APiraniaKilledByLavaLeavesTheWayToTheHeroAlone) {
    SoundLog sounds;
    Start();
    // The lava is put almost on the piranha's start at (2, 0), so it touches within a few frames.
    Hazard("lava", {2, 0.1f});
    test::StepFrames(w, 3);
    EXPECT_EQ(pirania.fish->AnimationCurrent(), "piranha_death_lava");
    EXPECT_EQ(sounds.Count("shark_trap2"), 1);
    test::StepSeconds(w, 0.6);
    // The death clip is over by now, and its handler must have taken the body and the colliders
    // out of play.
    EXPECT_TRUE(pirania.detector->Body()->IsKinematic());
    EXPECT_FALSE(pirania.detector->ashCollider->Enabled());
    OpenDoor();
    // The dead piranha can no longer move on, so the same click that would have meant an attack
    // now reaches the hero's branch.
    handler->Click(0);
    ASSERT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(sounds.Count("fish_flow_together"), 1);
    EXPECT_TRUE(hero.nav->IsActive());
    // Taken just after the swim-out starts and compared at its end.
    Vec2 girlAt = girl.go->GetTransform()->Position();
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_NEAR(Vec2::Distance(girl.go->GetTransform()->Position(), girlAt), 0.0f, 1e-3f);  // the girl stays
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(SmartPiraniaTest, AHeroKilledByLavaFailsWhenItsDeathClipEnds) {
    Start();
    Hazard("lava", {-4, 0.1f});
    test::StepFrames(w, 3);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava");
    // The failure must wait for the death clip; progress is reported as lost only after it.
    EXPECT_TRUE(watch->progressFalse.empty());
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_death_lava_idle");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
}

}  // namespace
}  // namespace tp
