/*
 * Checks the ray test and two danger levels by running small scenes built in code. Each fixture
 * makes the fish, the door and the hazards, calls the processor's Awake by hand once its
 * references are set, and lets a ProcessorWatch collect what the level reports. The tests then go
 * through StartLevel, the prologue and StartMainScene in that order, change colliders or send
 * clicks, and step game time to just before or just after a clip or tween ends. Clip lengths and
 * positions in the fixtures are therefore the numbers the waits rest on.
 */
#include <gtest/gtest.h>

#include "fishlevels/RescueTestKit.h"
#include "fishlevels/common/FuguFish.h"
#include "fishlevels/danger/DangerRays.h"
#include "fishlevels/danger/JetPipeController.h"
#include "fishlevels/danger/LevelProcessorDangerFugu.h"
#include "fishlevels/danger/LevelProcessorDangerShark.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;

// Lowers the log level for one test, so that the capture can count the sound lines, and sets it to
// Info at the end of the scope. It has to be created before the actions whose lines are counted.
struct DebugLines {
    DebugLines() { Log::SetMinLevel(LogLevel::Debug); }
    ~DebugLines() { Log::SetMinLevel(LogLevel::Info); }
    LogCapture log;
};

// Each clip lasts half a second, which is why the tests wait 0.6 s after the door starts to open
// before they expect "idle_open".
std::shared_ptr<SkeletonData> DoorSkeleton() { return Skeleton({{"idle_close", 0.5f}, {"opening", 0.5f}, {"idle_open", 0.5f}}); }

// The rows differ in one respect at a time: distance, side, tag, name or height. The box centred
// at x = 9.5 is within the ten units, the one at 10.6 begins beyond them, the one at -3 lies
// behind the start, and the one at y = 1.5 is above the ray.
TEST(DangerRays, TheWayIsBlockedOnlyByTheTagOrAHandleWithinTenUnitsAhead) {
    struct Case {
        const char* name;
        const char* tag;
        Vec2 at;
        bool free;
    } cases[] = {
        {"Jet", "jet", {9.5f, 0}, false},       {"Jet", "jet", {10.6f, 0}, true},  {"Jet", "jet", {-3, 0}, true},
        {"MyHandle02", "Untagged", {4, 0}, false}, {"Wall", "Untagged", {4, 0}, true}, {"Lava", "lava", {4, 0}, true},
        {"Jet", "jet", {4, 1.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " tagged " + c.tag);
        // A new world for each row, so that the box of one row cannot block the ray of the next.
        World w;
        Obj("Fish", {0, 0});
        Box(Obj(c.name, c.at, nullptr, c.tag), {0.5f, 0.5f}, true);
        Box(Obj("Floor", {5, -2}), {12, 0.5f});  // solid things that are neither block nothing
        test::StepFrames(w, 1);
        EXPECT_EQ(DangerRays::Free({0, 0}, {1, 0}, 10.0f, "jet"), c.free);
    }
}

/// A puffer-fish danger level built in code: the hero above the girl at x = -3, facing right;
/// "Handle02" in front of both; the jet's stream (tagged "jet") at x 0..2 in front of both, the
/// jet's mouth at (2, -1) looking left; the door at x = 3.
class DangerFuguTest : public ::testing::Test {
protected:
    // Builds one fish with a kinematic body, a trigger circle that its death detector uses as life
    // collider, and a path of two points: its own position and x = 6 at the same height. Only the
    // name "Hero" gets the "hero" tag. The path comes back through `nav`, the object as the
    // result.
    GameObject* Fish(const std::string& name, Vec2 pos, ExitPathNavigation*& nav) {
        GameObject* go = Obj(name, pos, nullptr, name == "Hero" ? "hero" : "Untagged");
        Body(go, RigidbodyType2D::Kinematic);
        go->AddComponent<SkeletonAnimation>()->SetSkeletonData(RescueSkeleton());
        auto* life = Circle(go, 0.3f, true);
        auto* d = go->AddComponent<DeathFishDetector>();
        d->lifeCollider = life;
        GameObject* path = Obj(name + "Path", {});
        nav = path->AddComponent<ExitPathNavigation>();
        for (Vec2 p : {pos, Vec2{6, pos.y}}) nav->waypoints.emplace_back(Obj(name + "Point", p, path->GetTransform())->GetTransform());
        return go;
    }
    void SetUp() override {
        // Without gravity a dynamic body moves only by the velocity a test gives it, so falls can
        // be timed and lava stays where it is put.
        Physics2D::SetGravity({0.0f, 0.0f});
        heroGo = Fish("Hero", {-3, 0}, heroNav);
        girlGo = Fish("Girl", {-3, -2}, girlNav);
        handle = Wall("Handle02", {-1.5f, -1}, {0.4f, 3.6f});
        jetGo = Obj("Jet", {2, -1}, nullptr, "jet");
        // Skeleton and collider are added before the controller, because its OnEnable looks them
        // up the first time only.
        jetGo->AddComponent<SkeletonAnimation>()->SetSkeletonData(Skeleton({{"jet_on", 0.5f}, {"jet_off", 0.5f}}));
        jetStream = Box(jetGo, {2, 3.6f}, true);
        // The box is centred on the object at x = 2, so the shift of -1 puts its 2 units of width
        // at x 0..2. Its 3.6 units of height reach from y = -2.8 to 0.8, across both fish at y = 0
        // and y = -2.
        jetStream->SetOffset({-1, 0});
        // Half a unit behind the mouth: a caught puffer fish must end here, not at the jet's own
        // position.
        GameObject* inside = Obj("JetInside", {2.5f, -1});
        jet = jetGo->AddComponent<JetPipeController>();
        jet->target = inside->GetTransform();
        doorGo = Obj("Door", {3, -1});
        doorGo->AddComponent<SkeletonAnimation>()->SetSkeletonData(DoorSkeleton());
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorDangerFugu>();
        processor->skeletonDoor = doorGo->GetComponent<SkeletonAnimation>();
        processor->skeletonFish = heroGo->GetComponent<SkeletonAnimation>();
        processor->skeletonGirl = girlGo->GetComponent<SkeletonAnimation>();
        processor->skeletonJet = jetGo->GetComponent<SkeletonAnimation>();
        processor->navigationFish = heroNav;
        processor->navigationGirl = girlNav;
        processor->Awake();  // the scene's references are set now, as a loaded scene has them
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    // Takes the level into its main scene. StartMainScene is called only after exactly one
    // prologue has been reported; the scales a test wants the level to find are set before this
    // call.
    void Start() {
        processor->StartLevel(nullptr, handler);
        test::StepFrames(w, 2);  // the prologue is reported a moment later
        ASSERT_EQ(watch->prologs.size(), 1u);
        processor->StartMainScene();
    }
    // Opens the way at once, without a slide: the handle's object and name stay, but its collider
    // no longer stops a ray.
    void OpenHandle() { handle->GetComponent<Collider2D>()->SetEnabled(false); }

    // Declared first and so destroyed last: members go in reverse order, and the watch is released
    // while the world and its processor still exist.
    World w;
    GameObject* heroGo = nullptr;
    GameObject* girlGo = nullptr;
    ExitPathNavigation* heroNav = nullptr;
    ExitPathNavigation* girlNav = nullptr;
    GameObject* handle = nullptr;
    GameObject* jetGo = nullptr;
    BoxCollider2D* jetStream = nullptr;
    JetPipeController* jet = nullptr;
    GameObject* doorGo = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorDangerFugu* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

// The first click comes with the handle shut and must only be counted as a wait; the second comes
// with the handle open and the jet on and must start the pull. The scales set before the start
// differ in sign and size, so that a pull that writes one fixed scale to both fish would be
// noticed.
TEST_F(DangerFuguTest, AClickThatLeavesTheJetUnguardedPullsBothInKeepingTheWayEachFaces) {
    heroGo->GetTransform()->SetLocalScale({-1, 1});  // the hero looks back at the girl
    girlGo->GetTransform()->SetLocalScale({2, 2});
    Start();
    test::StepFrames(w, 1);
    handler->Click(0);  // the handle still guards the jet's mouth
    EXPECT_FALSE(processor->IsFailAnimation());
    EXPECT_EQ(handler->waits, 1);
    OpenHandle();
    handler->Click(1);
    // Taken right after the click, as the zero point for the half second that the pull may last
    // before the fail is reported.
    double clicked = Time::GameTime();
    ASSERT_TRUE(processor->IsFailAnimation());
    EXPECT_EQ(heroGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "fish_run_away_tile");
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_swiming_fast_danger");
    handler->Click(1);  // a second click adds no second pull
    // Longer than the pull itself, so the sinking that follows it has ended too.
    test::StepSeconds(w, 1.1);
    // Each fish ends at half of its own scale: (-1, 1) gives (-0.5, 0.5) and (2, 2) gives (1, 1).
    Vec2 hs = heroGo->GetTransform()->LocalScale();
    Vec2 gs = girlGo->GetTransform()->LocalScale();
    EXPECT_NEAR(hs.x, -0.5f, 1e-3f) << "still facing back, half its size";
    EXPECT_NEAR(hs.y, 0.5f, 1e-3f);
    EXPECT_NEAR(gs.x, 1.0f, 1e-3f) << "the girl halves her own size";
    EXPECT_NEAR(gs.y, 1.0f, 1e-3f);
    // Into the jet's mouth, nose down, and 3 units below it.
    EXPECT_NEAR(heroGo->GetTransform()->Position().x, 2.0f, 1e-3f);
    // The mouth is at y = -1, and 3 units lower gives -4 for both fish, although they started at
    // different heights.
    EXPECT_NEAR(heroGo->GetTransform()->Position().y, -4.0f, 1e-3f);
    EXPECT_NEAR(girlGo->GetTransform()->Position().y, -4.0f, 1e-3f);
    EXPECT_NEAR(heroGo->GetTransform()->LocalRotation(), -90.0f, 1e-3f);
    // One entry after two clicks shows that the second click did not start the fail again.
    ASSERT_EQ(watch->progressFalse.size(), 1u);
    EXPECT_NEAR(watch->progressFalse[0] - clicked, 0.5, 0.05) << "the fail starts as the pull ends";
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
    EXPECT_TRUE(watch->finals.size() == 1u);
}

// Follows one chain from end to end: the puffer fish enters the stream, the jet disarms it and
// draws it in, the jet stops, the handle opens, the door opens and both fish swim out. The handle
// is opened last, to show that a stopped jet alone does not open the door.
TEST_F(DangerFuguTest, ACaughtPufferFishSwitchesTheJetOffAndTheDoorOpensOnceBothWaysAreFree) {
    DebugLines lines;
    Start();
    GameObject* fuguGo = Obj("Fugu", {2, 3}, nullptr, "fugu");
    auto* rb = Body(fuguGo, RigidbodyType2D::Dynamic);
    Circle(fuguGo, 0.4f);
    auto* fugu = fuguGo->AddComponent<FuguFish>();
    test::StepFrames(w, 1);
    // The lower edge of the fish starts at y = 2.6 and the stream's top is at 0.8, so it touches
    // after 1.8 / 6 = 0.3 s. At 0.5 s the half-second draw is still running and the jet is on; at
    // 1.0 s both have ended.
    rb->SetVelocity({0, -6});  // falls into the stream
    test::StepSeconds(w, 0.5);
    EXPECT_TRUE(fugu->IsSwitched()) << "pushed fast, it puffed up";
    EXPECT_TRUE(rb->IsKinematic()) << "the jet disarmed it";
    EXPECT_TRUE(jet->Active()) << "still blowing while it moves the fish in";
    test::StepSeconds(w, 0.5);
    EXPECT_FALSE(jet->Active());
    EXPECT_FALSE(jetStream->Enabled());
    EXPECT_NEAR(fuguGo->GetTransform()->Position().x, 2.5f, 1e-3f);
    EXPECT_EQ(jetGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "jet_off");
    // The handle still stands in front of both fish: the door stays shut.
    test::StepSeconds(w, 2.0);
    EXPECT_TRUE(watch->finals.empty());
    OpenHandle();
    handler->Click(1);  // the jet is off: no pull
    EXPECT_FALSE(processor->IsFailAnimation());
    // Stops on the frame in which the door sound appears, so that the 0.6 s below count from the
    // opening and not from some later moment. The limit of 70 frames ends the loop if the door
    // stays shut.
    for (int f = 0; f < 70 && lines.log.Count("sound door_open") == 0; ++f) test::StepFrames(w, 1);
    ASSERT_EQ(lines.log.Count("sound door_open"), 1) << "the next poll, within a second, opens the door";
    EXPECT_EQ(doorGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "opening");
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_TRUE(watch->finals.empty()) << "the swim waits for the door";
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(doorGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "idle_open");
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_EQ(lines.log.Count("sound fish_flow_together"), 1);
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_swiming");
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
    EXPECT_NEAR(girlGo->GetTransform()->Position().x, 6.0f, 0.6f) << "the girl swam out too";
}

// The jet is switched off directly here, since only the swim matters. Both fish die after the
// final has been reported, and the stage must still end as one fail and no win.
TEST_F(DangerFuguTest, BothFishDyingFailTheStageOnceAndAHeroDeadOnItsWayOutDoesNotWin) {
    Start();
    jet->DisableFlow();
    OpenHandle();
    test::StepSeconds(w, 2.0);  // the door opens and both swim
    ASSERT_EQ(watch->finals.size(), 1u);
    for (GameObject* fish : {heroGo, girlGo}) {
        // Placed at the fish's present position, because both are already swimming and have left
        // their starting points.
        GameObject* lava = Obj("Lava", fish->GetTransform()->Position(), nullptr, "lava");
        Body(lava, RigidbodyType2D::Dynamic);
        Circle(lava, 0.2f);
    }
    test::StepFrames(w, 3);
    EXPECT_TRUE(processor->FishIsDead());
    EXPECT_TRUE(processor->GirlIsDead());
    EXPECT_EQ(heroGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "fish_death_crush");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(heroGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "fish_death_crush_idle");
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_death_crush_idle");
    // Long enough for a whole swim, so a win by the dead hero would have shown up by now.
    test::StepSeconds(w, 4.0);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
    EXPECT_EQ(watch->progressFalse.size(), 1u);
}

/// The danger level with an opening scene: cameras under a root, a cut-scene skeleton, the two
/// fish waiting at their start points, lava (tagged "lava") in front of the girl's start.
class DangerSharkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        root = Obj("Cameras", {});
        mainCam = Obj("Main Camera", {}, root->GetTransform(), "MainCamera")->AddComponent<Camera>();
        GameObject* view = Obj("CutView", {});
        cutCam = Obj("CutCamera", {}, view->GetTransform())->AddComponent<Camera>();
        cutGo = Obj("CutScene", {});
        cut = cutGo->AddComponent<SkeletonAnimation>();
        // The opening clip lasts one second, so the prologue must be missing at 0.9 s and present
        // at 1.1 s.
        cut->SetSkeletonData(Skeleton({{LevelProcessorDangerShark::kClipStart, 1.0f}}));
        processor = Obj("Processor", {})->AddComponent<LevelProcessorDangerShark>();
        Transform* pt = processor->GetTransform();
        // Unlike the puffer-fish level, these fish are children of the processor's object and have
        // no path; the start and end points below tell the level where they go.
        auto fish = [&](const std::string& name, Vec2 pos) {
            GameObject* go = Obj(name, pos, pt, name == "Hero" ? "hero" : "Untagged");
            Body(go, RigidbodyType2D::Kinematic);
            go->AddComponent<SkeletonAnimation>()->SetSkeletonData(RescueSkeleton());
            go->AddComponent<DeathFishDetector>()->lifeCollider = Circle(go, 0.3f, true);
            return go;
        };
        // Both stand at the origin, away from their start points, so finding the hero at (-3, 0)
        // later proves that the level put him there.
        heroGo = fish("Hero", {0, 0});
        girlGo = fish("Girl", {0, 0});
        doorGo = Obj("Door", {3, -1}, pt);
        doorGo->AddComponent<SkeletonAnimation>()->SetSkeletonData(DoorSkeleton());
        // Three units high around y = -1, the door spans y -2.5 to 0.5 and stands in the way of
        // both fish until its collider goes off.
        doorCollider = Box(doorGo, {0.4f, 3});
        // Four units ahead of the girl's start at (-3, -2) and two below the hero's row, so it
        // blocks her way and leaves his free.
        lava = Obj("LavaDrop", {1, -2}, nullptr, "lava");
        Circle(lava, 0.3f, true);
        processor->camerasRoot = root->GetTransform();
        processor->cameraStart = cutCam;
        processor->skeletonStartAnimation = cut;
        processor->skeletonDoor = doorGo->GetComponent<SkeletonAnimation>();
        processor->skeletonFish = heroGo->GetComponent<SkeletonAnimation>();
        processor->skeletonGirl = girlGo->GetComponent<SkeletonAnimation>();
        processor->startPositionFish = Obj("StartFish", {-3, 0})->GetTransform();
        processor->startPositionGirl = Obj("StartGirl", {-3, -2})->GetTransform();
        processor->endPositionFish = Obj("EndFish", {6, 0})->GetTransform();
        processor->endPositionGirl = Obj("EndGirl", {6, -2})->GetTransform();
        processor->Awake();
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        watch = std::make_unique<ProcessorWatch>(processor);
    }

    World w;
    GameObject* root = nullptr;
    Camera* mainCam = nullptr;
    Camera* cutCam = nullptr;
    GameObject* cutGo = nullptr;
    SkeletonAnimation* cut = nullptr;
    GameObject* heroGo = nullptr;
    GameObject* girlGo = nullptr;
    GameObject* doorGo = nullptr;
    BoxCollider2D* doorCollider = nullptr;
    GameObject* lava = nullptr;
    LevelProcessorDangerShark* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

// Checks the order of the opening: cameras and fish are off while the cut scene plays,
// StartMainScene brings them in, the camera root drops from y = 12 to 0, and only then does the
// lava decide about the door.
TEST_F(DangerSharkTest, TheOpeningSceneRunsFirstThenTheCameraDropsAndTheDoorOpensWhenNoLavaIsAhead) {
    DebugLines lines;
    processor->StartLevel(nullptr, handler);
    EXPECT_FALSE(mainCam->Enabled()) << "the level's cameras wait for the opening";
    EXPECT_FALSE(heroGo->GetComponent<SkeletonAnimation>()->Enabled());
    EXPECT_NEAR(cutCam->GetTransform()->LocalPosition().y, 24.0f, 1e-5f);
    EXPECT_NEAR(root->GetTransform()->Position().y, 12.0f, 1e-5f);
    EXPECT_EQ(cut->CurrentClipName(), "physic_lvl_01_start");
    test::StepSeconds(w, 0.9);
    EXPECT_TRUE(watch->prologs.empty());
    test::StepSeconds(w, 0.2);
    ASSERT_EQ(watch->prologs.size(), 1u);
    processor->StartMainScene();
    EXPECT_TRUE(mainCam->Enabled());
    EXPECT_EQ(heroGo->GetTransform()->Position(), (Vec2{-3, 0}));
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_idle");
    test::StepSeconds(w, 0.6);
    EXPECT_NEAR(root->GetTransform()->Position().y, 0.0f, 1e-4f);
    EXPECT_FALSE(cutGo->ActiveSelf());
    EXPECT_FALSE(cutCam->GetGameObject()->ActiveInHierarchy());
    // Lava in front of the girl's start keeps the door shut; once it has gone the door opens.
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(lines.log.Count("sound door_open"), 0);
    lava->GetComponent<Collider2D>()->SetEnabled(false);
    // The lava is gone, but the door opens at the next poll and not at once, so the wait is a
    // little over one second.
    test::StepSeconds(w, 1.1);
    EXPECT_EQ(lines.log.Count("sound door_open"), 1);
    test::StepSeconds(w, 0.6);
    EXPECT_FALSE(doorCollider->Enabled()) << "the open door lets them through";
    EXPECT_EQ(heroGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "fish_swimming_tile");
    // The swim is timed from the reported final. `at` throws when nothing was reported, which
    // fails the test instead of reading past the end; the loop gives up after 4 s.
    double swimAt = watch->finals.at(0);
    while (watch->completes.empty() && Time::GameTime() - swimAt < 4.0) test::StepFrames(w, 1);
    ASSERT_EQ(watch->completes.size(), 1u);
    EXPECT_NEAR(watch->completes[0] - swimAt, 3.0, 0.05) << "the swim takes 3 s";
    EXPECT_EQ(heroGo->GetTransform()->Position(), (Vec2{6, 0}));
}

// The girl dies before the door has opened. The test then clears the way, so that nothing but her
// death can be the reason why the door stays shut.
TEST_F(DangerSharkTest, LavaThatReachesAFishKillsItWithTheLavaClipsAndTheDoorStaysShut) {
    processor->StartLevel(nullptr, handler);
    test::StepSeconds(w, 1.1);
    processor->StartMainScene();
    test::StepFrames(w, 2);
    GameObject* drop = Obj("LavaDrop", {-3, -2}, nullptr, "lava");  // onto the girl
    Body(drop, RigidbodyType2D::Dynamic);
    Circle(drop, 0.2f);
    test::StepFrames(w, 3);
    EXPECT_TRUE(processor->GirlIsDead());
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_death_lava");
    test::StepSeconds(w, 0.6);
    EXPECT_EQ(girlGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "girl_fish_death_lava_idle");
    // Both lava objects are taken out of the way. With a living girl the door would open within
    // about a second, so 4 s without it show that polling has ended.
    lava->GetComponent<Collider2D>()->SetEnabled(false);
    drop->SetActive(false);
    test::StepSeconds(w, 4.0);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_TRUE(watch->completes.empty());
    EXPECT_EQ(doorGo->GetComponent<SkeletonAnimation>()->CurrentClipName(), "idle_close") << "the poll stopped with the death";
}

}  // namespace
}  // namespace tp
