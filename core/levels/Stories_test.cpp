// Stories: the level story with its camera, the in-scene prologue and epilogue behind a
// background-only view, the cut scene (a story that exists and one that does not) and the
// prologue clip component.
#include <gtest/gtest.h>

#include <memory>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/CutSceneController.h"
#include "core/levels/LevelStoryController.h"
#include "core/levels/LevelStoryInSceneController.h"
#include "core/levels/PrologAnimationData.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The durations set the time steps of the tests, which step slightly past a clip's end: 0.6 s for
// "other", 1.1 s for the clips of 1 s. The fixture below writes the same text to a file.
const char* kStory = R"({
  "bones": [ { "name": "root" } ],
  "clips": [ { "name": "start", "duration": 1.0 }, { "name": "bg", "duration": 1.0 },
             { "name": "end", "duration": 1.0 }, { "name": "other", "duration": 0.5 },
             { "name": "tale", "duration": 2.0 } ] })";

// Builds the skeleton data in memory, so tests using it need no data folder.
SkeletonAnimation* MakeSkeleton(World& w, const char* name, Transform* parent = nullptr) {
    auto* s = w.CreateObject(name, parent)->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(kStory, name));
    return s;
}

TEST(LevelStory, PlaysStartOnTheStoryCameraAndEndsOnItsFirstClipEnd) {
    World world;
    auto* cam = world.CreateObject("storyCam")->AddComponent<Camera>();
    // Switched off first, so that the check after StartProlog shows that the story itself turned
    // the camera on.
    cam->SetEnabled(false);
    auto* story = world.CreateObject("story")->AddComponent<LevelStoryController>();
    story->camStory = cam;
    story->skeleton = MakeSkeleton(world, "scene");
    int ended = 0;
    story->OnCompleteAnimationEvent.Add([&] { ++ended; });

    story->StartProlog(nullptr);  // keeps the skeleton of the scene data
    EXPECT_TRUE(cam->Enabled());
    EXPECT_EQ(story->skeleton->CurrentClipName(), "start");
    story->skeleton->SetAnimation("other", false);  // whatever clip ends first ends the story
    // 0.6 s is past the end of "other" (0.5 s) but short of the 1 s that "start" would need, so
    // the counted end can only come from "other".
    test::StepSeconds(world, 0.6);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(cam->Enabled());
    EXPECT_FALSE(story->skeleton->GetGameObject()->ActiveSelf());

    GameObject* given = world.CreateObject("given");
    // Placed below the given object, where StartProlog has to find it and take it in place of the
    // earlier skeleton.
    SkeletonAnimation* inside = MakeSkeleton(world, "inside", given->GetTransform());
    story->StartProlog(given);  // may be started again, with another story
    EXPECT_EQ(story->skeleton.Get(), inside);
    // A total of exactly 2 shows that the second run ends once: its end is neither lost nor
    // reported twice.
    test::StepSeconds(world, 1.1);
    EXPECT_EQ(ended, 2);
}

TEST(InSceneStory, ShowsOnlyTheBackgroundAndTheEpilogueWaitsForEnd) {
    // Layer names are static state shared by the tests of a process, so slot 9 is named only if no
    // layer has this name yet.
    if (Layers::NameToLayer("BackGround") < 0) Layers::SetName(9, "BackGround");
    const uint32_t bg = Layers::GetMask({"BackGround"});
    World world;
    auto* cam = world.CreateObject("cam")->AddComponent<Camera>();
    auto* story = world.CreateObject("story")->AddComponent<LevelStoryInSceneController>();
    story->mainCam = cam;
    story->skeleton = MakeSkeleton(world, "phone");
    int ended = 0;
    story->OnCompleteAnimationEvent.Add([&] { ++ended; });

    story->StartProlog();
    EXPECT_EQ(cam->CullingMask(), bg);
    test::StepSeconds(world, 1.1);
    EXPECT_EQ(ended, 1);
    // All 32 bits set means that the camera draws every layer again once the prologue is over.
    EXPECT_EQ(cam->CullingMask(), 0xFFFFFFFFu);
    EXPECT_EQ(story->skeleton->CurrentClipName(), "bg");
    EXPECT_TRUE(story->skeleton->IsCurrentLooping());
    // Two seconds cover two rounds of the 1 s "bg" loop, enough for a wrongly counted loop end to
    // show up.
    test::StepSeconds(world, 2.0);
    EXPECT_EQ(ended, 1);  // the background loop ends nothing

    story->StartEpilog();
    story->skeleton->SetAnimation("other", false);
    // Long enough for "other" to finish, so its end did happen and was ignored.
    test::StepSeconds(world, 0.6);
    EXPECT_EQ(ended, 1);  // only a clip named "end" ends the epilogue
    story->skeleton->SetAnimation("end", false);
    test::StepSeconds(world, 1.1);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(cam->CullingMask(), bg);  // the level ends behind the epilogue
}

TEST(PrologueClip, AnEmptyNameEndsAtOnceAndANamedClipAtItsEnd) {
    World world;
    GameObject* holder = world.CreateObject("prolog");
    SkeletonAnimation* s = MakeSkeleton(world, "actor", holder->GetTransform());
    auto* prolog = holder->AddComponent<PrologAnimationData>();
    int ended = 0;
    prolog->OnCompletePrologEvent.Add([&] { ++ended; });
    // The clip name is still empty here and no frame is stepped, so the count can only rise inside
    // the call itself.
    prolog->StartProlog();
    EXPECT_EQ(ended, 1);  // in the same call

    prolog->PrologAnimationName = "start";
    prolog->StartProlog();
    EXPECT_EQ(s->CurrentClipName(), "");  // waits for the end of the frame
    // One frame brings the coroutine to its first frame end, where it finds the skeleton ready and
    // starts the clip.
    test::StepFrames(world, 1);
    EXPECT_EQ(s->CurrentClipName(), "start");
    test::StepSeconds(world, 1.1);
    EXPECT_EQ(ended, 2);
}

/// A data folder with the cut scene, the main menu and one story.
class CutScene : public ::testing::Test {
public:
    // The cache is emptied as the data folder changes, so assets loaded by earlier tests are not
    // reused. The files are written before the world exists, and settings and preferences start
    // fresh for each test.
    void SetUp() override {
        oldDataDir = Resources::DataDir();
        Resources::ClearCache();
        Resources::SetDataDir(dir.Path());
        dir.Write("scenes/build.json", R"({ "scenes": ["cutscene", "main"] })");
        dir.Write("scenes/cutscene.json", R"({ "objects": [ { "name": "CutScene", "components": [ { "type": "CutSceneController" } ] } ] })");
        dir.Write("scenes/main.json", R"({ "objects": [] })");
        dir.Write("resources/skeletons/story.json", kStory);
        // The skeleton sits on a child of the story object, and "tale" is the 2 s clip from the
        // skeleton file written above.
        dir.Write("resources/stories/tale.json", R"({ "name": "Tale", "components": [
            { "type": "StoryLauncher", "clipName": "tale" } ],
            "children": [ { "name": "Actor", "components": [ { "type": "SkeletonAnimation", "skeletonData": "skeletons/story" } ] } ] })");
        Preferences::DeleteAll();
        GameSettings::SetInstance(std::make_shared<GameSettings>());
        world = std::make_unique<World>();
        GameObject* g = world->CreateObject("gm");
        // The manager has to outlive the scene changes, because a test reads its PreviousScene
        // after the main menu has loaded.
        DontDestroyOnLoad(g);
        gm = g->AddComponent<GameManager>();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the settings and the data
        // folder are still in place.
        world.reset();
        GameSettings::SetInstance(nullptr);
        Resources::ClearCache();
        Resources::SetDataDir(oldDataDir);
    }
    test::TempDir dir;
    std::string oldDataDir;
    std::unique_ptr<World> world;
    // Owned by the world, so the pointer is dead once TearDown has reset it.
    GameManager* gm = nullptr;
};

TEST_F(CutScene, AMissingStoryGoesBackToTheMainMenuAtOnce) {
    gm->StoryCurrent = "nope";
    // Capturing starts before the scene loads, so an error logged during loading would be caught
    // too.
    LogCapture log;
    world->LoadSceneNow("cutscene");
    test::StepFrames(*world, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CUTSCENE CONTROLLER: asset is null: nope"));
    // The error is expected after the first frame; the change of scene gets a second one.
    test::StepFrames(*world, 1);
    EXPECT_EQ(world->ActiveScene().name, "main");
    EXPECT_EQ(gm->PreviousScene, GameManager::ePrevScene::CutScene);
}

TEST_F(CutScene, AStoryPlaysItsClipAndThenReturnsToTheMainMenu) {
    gm->StoryCurrent = "tale";
    world->LoadSceneNow("cutscene");
    test::StepFrames(*world, 2);
    GameObject* tale = world->Find("Tale");
    ASSERT_NE(tale, nullptr);
    EXPECT_EQ(tale->GetComponentInChildren<SkeletonAnimation>()->CurrentClipName(), "tale");
    // 1.5 s is still inside the 2 s clip, so the cut scene must be active; the 0.7 s that follow
    // bring the total to 2.2 s, past its end.
    test::StepSeconds(*world, 1.5);
    EXPECT_EQ(world->ActiveScene().name, "cutscene");
    test::StepSeconds(*world, 0.7);
    EXPECT_EQ(world->ActiveScene().name, "main");
    EXPECT_EQ(world->Find("Tale"), nullptr);  // the story went with its scene
}

}  // namespace
}  // namespace tp
