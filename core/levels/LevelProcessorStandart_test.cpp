// The animation-choice processor: how the prologue ends (clip end, looping clip, flag off,
// early time), which group an answer plays, skeleton switching, the custom prologue hook and
// the stage's end when the groups run out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/ICustomPrologHandler.h"
#include "core/levels/LevelProcessorStandart.h"
#include "platform/GameObject.h"
#include "platform/Preferences.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using G = LevelSettings::eAnimationGroup;

// Each clip but "long_intro" lasts 1 s, so steps of 0.9 s and then 0.2 s land just before and just
// after an end. "long_intro" runs 5 s so that a 3 s completion time can beat it, and the event of
// "win" sits mid-clip at 0.5 s.
const char* kActor = R"({
  "bones": [ { "name": "root" } ],
  "clips": [
    { "name": "intro", "duration": 1.0 },
    { "name": "long_intro", "duration": 5.0 },
    { "name": "wait", "duration": 1.0 },
    { "name": "win", "duration": 1.0, "events": [ { "time": 0.5, "name": "pb_action" } ] },
    { "name": "fail_a", "duration": 1.0 },
    { "name": "fail_b", "duration": 1.0 }
  ] })";

/// Hands the stage-start action to the test instead of running it.
class HeldProlog : public Component, public ICustomPrologHandler {
public:
    // Empty until the processor hands over its action, so testing it as a bool shows whether the
    // hook was called.
    std::function<void()> held;
    void StartProlog(std::function<void()> handler) override { held = std::move(handler); }
};

// Builds one level object with the settings, the processor and two child actors sharing the same
// skeleton data. Handlers count the processor's events, so a test can tell "raised once" from
// "raised again on the next loop".
class StandartProcessorTest : public ::testing::Test {
public:
    void SetUp() override {
        Preferences::DeleteAll();
        // Preferences and the shared settings outlive a single test, so both are reset here to
        // keep one test's state out of the next.
        GameSettings::SetInstance(std::make_shared<GameSettings>());
        GameObject* level = world.CreateObject("level");
        settings = level->AddComponent<LevelSettings>();
        processor = level->AddComponent<LevelProcessorStandart>();
        auto data = SkeletonData::FromJson(kActor, "actor");
        hero = Actor("hero", level, data);
        girl = Actor("girl", level, data);
        processor->OnCompletePrologEvent.Add([this] { ++prologs; });
        processor->OnCompleteResultAnimationEvent.Add([this] { ++results; });
        processor->OnBeginFinalAnimationEvent.Add([this] { ++finals; });
        processor->OnCompleteStageEvent.Add([this] { ++stages; });
        processor->OnRaisedEvent.Add([this](const std::string& n) { raised.push_back(n); });
    }
    void TearDown() override { GameSettings::SetInstance(nullptr); }

    SkeletonAnimation* Actor(const char* name, GameObject* parent, std::shared_ptr<SkeletonData> data) {
        auto* s = world.CreateObject(name, parent->GetTransform())->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(std::move(data));
        return s;
    }
    LevelSettings::AnimationClip Clip(SkeletonAnimation* s, const char* clip, bool loop = false) {
        LevelSettings::AnimationClip c;
        c.Skeleton = s;
        c.clip = clip;
        c.loop = loop;
        return c;
    }
    // Replaces the whole list, so pointers obtained from GroupAt before the call must not be used
    // after it.
    void Groups(std::vector<LevelSettings::AnimationClipGroup> groups) { settings->Settings.ClipGroups = std::move(groups); }
    /// Starts the level after the processor's first frame.
    void Start() {
        // Without this frame StartLevel would only be waiting when it returns, and checks made
        // right after Start() would find no current group.
        test::StepFrames(world, 1);
        processor->StartLevel(settings);
    }
    void Seconds(double s) { test::StepSeconds(world, s); }
    // Gives the address of the element itself: tests compare it with CurrentGroup() by identity,
    // which tells apart two groups of the same kind.
    const LevelSettings::AnimationClipGroup* GroupAt(int i) const { return &settings->Settings.ClipGroups[i]; }

    World world;
    LevelSettings* settings = nullptr;
    LevelProcessorStandart* processor = nullptr;
    SkeletonAnimation* hero = nullptr;
    SkeletonAnimation* girl = nullptr;
    int prologs = 0, results = 0, finals = 0, stages = 0;
    std::vector<std::string> raised;
};

TEST_F(StandartProcessorTest, PrologueEndsAtTheEndOfItsClipAndOnlyOnce) {
    Groups({{G::Prolog, {Clip(hero, "intro"), Clip(hero, "wait", true)}}, {G::CorrectChoice, {Clip(hero, "win")}}});
    Start();
    EXPECT_EQ(hero->CurrentClipName(), "intro");
    Seconds(0.9);
    EXPECT_EQ(prologs, 0);
    // 0.9 + 0.2 = 1.1 s, just past the 1 s clip.
    Seconds(0.2);
    EXPECT_EQ(prologs, 1);
    processor->StartMainScene();  // the waiting loop
    EXPECT_EQ(hero->CurrentClipName(), "wait");
    // The loop ends three times in 3.2 s, and none of those ends may count as another end of the
    // prologue.
    Seconds(3.2);
    EXPECT_EQ(prologs, 1);
    processor->StartMainScene();  // past the last clip: nothing new plays
    EXPECT_EQ(hero->CurrentClipName(), "wait");
}

TEST_F(StandartProcessorTest, WithThePrologueFlagOffTheLastClipPlaysAndItsFirstLoopEndsThePrologue) {
    LevelDescription desc;
    // The flag is read through the game manager's current level info, so the test has to supply a
    // manager, an info and a description.
    desc.Stages[0].PlayStartPrologAnimation = false;
    GameManager* gm = world.CreateObject("gm")->AddComponent<GameManager>();
    gm->CurrentLevelInfo = std::make_shared<ChapterListSettings::LevelInfo>();
    gm->CurrentLevelInfo->LevelDesc = &desc;
    Groups({{G::Prolog, {Clip(hero, "intro"), Clip(hero, "wait", true)}}});
    Start();
    EXPECT_EQ(hero->CurrentClipName(), "wait");
    // Three full loops of the 1 s clip fit in 3.5 s, yet the prologue is reported once.
    Seconds(3.5);
    EXPECT_EQ(prologs, 1);
}

TEST_F(StandartProcessorTest, ACustomCompleteTimeEndsThePrologueEarlyAndTheClipEndAddsNothing) {
    processor->m_CustomCompleteTime = 3.0f;
    Groups({{G::Prolog, {Clip(hero, "long_intro")}}});
    Start();
    Seconds(2.9);
    EXPECT_EQ(prologs, 0);
    // 2.9 + 0.2 = 3.1 s passes the 3 s limit while the clip still has almost 2 s to run; the next
    // step reaches 5.6 s, beyond its own end.
    Seconds(0.2);
    EXPECT_EQ(prologs, 1);
    Seconds(2.5);  // the 5 s clip has ended
    EXPECT_EQ(prologs, 1);
}

TEST_F(StandartProcessorTest, FlashbackClipsChainIntoThePrologueAndRunningOutOfGroupsCompletesTheStage) {
    Groups({{G::Flashback, {Clip(girl, "intro"), Clip(girl, "fail_a")}}, {G::Prolog, {Clip(hero, "intro")}}});
    Start();
    EXPECT_EQ(girl->CurrentClipName(), "intro");
    Seconds(1.1);
    EXPECT_EQ(girl->CurrentClipName(), "fail_a");
    Seconds(1.0);
    // At about 2.1 s both flashback clips have ended (1 s each) and the next group has started
    // without any call from the test.
    EXPECT_EQ(processor->CurrentGroup(), GroupAt(1));
    Seconds(1.0);
    EXPECT_EQ(prologs, 1);
    // The prologue was the last group, but its end only reports the prologue; the stage is left
    // waiting for an answer.
    EXPECT_EQ(stages, 0);

    // With a flashback alone there is no group to move on to when its clip ends at 1 s, and that
    // completes the stage.
    Groups({{G::Flashback, {Clip(girl, "intro")}}});
    processor->StartLevel(settings);
    Seconds(1.1);
    EXPECT_EQ(stages, 1);
}

TEST_F(StandartProcessorTest, AnAnswerPlaysItsGroupAndReportsTheResultOnce) {
    // Group indexes refer to the list built in the loop: 0 prologue, 1 correct, 2 wrong with
    // "fail_a", 3 wrong with "fail_a" and "fail_b". The last row shows that an all-correct level
    // still plays the wrong group but counts the ending as correct.
    struct Row {
        const char* what;
        bool correct;
        const char* anim;
        bool allCorrect;
        int group;            // expected group index
        bool finalCorrect;    // InFinalCorrectAnimation afterwards
    } rows[] = {
        {"correct", true, "", false, 1, true},
        {"wrong, default", false, "", false, 2, false},
        {"wrong, clip in both groups: the later plays", false, "fail_a", false, 3, false},
        {"wrong, clip only in the second", false, "fail_b", false, 3, false},
        {"wrong, clip in no group: the first wrong group", false, "nope", false, 2, false},
        {"wrong on an all-correct level", false, "", true, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // All rows share one fixture and restart the same processor, so the counters must return
        // to zero for each row.
        results = finals = 0;
        settings->LevelAnswer.allCorrect = r.allCorrect;
        Groups({{G::Prolog, {Clip(hero, "intro"), Clip(hero, "wait", true)}},
                {G::CorrectChoice, {Clip(hero, "win")}},
                {G::WrongChoice, {Clip(hero, "fail_a")}},
                {G::WrongChoice, {Clip(hero, "fail_a"), Clip(hero, "fail_b")}}});
        Start();
        // Lets the 1 s intro end, so that the answer arrives after the prologue, during the
        // waiting loop.
        Seconds(1.1);
        processor->StartMainScene();
        if (r.correct)
            processor->StartCorrectAnimation();
        else
            processor->StartWrongAnimation(r.anim);
        EXPECT_EQ(processor->CurrentGroup(), GroupAt(r.group));
        // The requested clip selects the group, but the group plays from its first clip: asking
        // for "fail_b" picks group 3 and starts "fail_a".
        EXPECT_EQ(hero->CurrentClipName(), GroupAt(r.group)->Animations[0].clip);
        EXPECT_EQ(finals, 1);
        EXPECT_EQ(processor->InFinalCorrectAnimation(), r.finalCorrect);
        Seconds(0.9);
        EXPECT_EQ(results, 0);
        Seconds(0.2);
        EXPECT_EQ(results, 1);
        // Long enough for any further clip of the group to end too; the result must still have
        // been reported once.
        Seconds(2.0);
        EXPECT_EQ(results, 1);
    }
}

TEST_F(StandartProcessorTest, ALoopingEndingReportsItsEndOnce) {
    Groups({{G::Prolog, {Clip(hero, "intro")}}, {G::CorrectChoice, {Clip(hero, "win", true)}}});
    Start();
    Seconds(1.1);
    processor->StartCorrectAnimation();
    Seconds(3.2);
    EXPECT_EQ(results, 1);
    // Unlike the result, animation events repeat with each loop: at 0.5, 1.5 and 2.5 s. The fourth
    // would come at 3.5 s, after the 3.2 s step.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), "pb_action"), 3);
}

TEST_F(StandartProcessorTest, OnlyTheCurrentClipsSkeletonIsShownAndHeard) {
    Groups({{G::Prolog, {Clip(hero, "intro")}}, {G::CorrectChoice, {Clip(girl, "win")}}});
    Start();
    EXPECT_TRUE(hero->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(girl->GetGameObject()->ActiveSelf());  // every skeleton is hidden at the start
    Seconds(1.1);
    processor->StartCorrectAnimation();
    EXPECT_FALSE(hero->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(girl->GetGameObject()->ActiveSelf());
    // The processor must drop its handlers when it switches skeletons, or the old one could still
    // report ends and events for a clip that is no longer current.
    EXPECT_EQ(hero->OnComplete.Count(), 0u);
    EXPECT_EQ(hero->OnEvent.Count(), 0u);
    Seconds(0.6);
    EXPECT_EQ(raised, std::vector<std::string>{"pb_action"});
}

TEST_F(StandartProcessorTest, AStartBeforeTheFirstFrameWaitsForIt) {
    Groups({{G::Prolog, {Clip(hero, "intro")}}});
    // Calls the processor directly, since the Start() helper would run the first frame beforehand.
    processor->StartLevel(settings);
    EXPECT_EQ(processor->CurrentGroup(), nullptr);
    test::StepFrames(world, 2);
    EXPECT_EQ(processor->CurrentGroup(), GroupAt(0));
    EXPECT_EQ(hero->CurrentClipName(), "intro");
}

TEST_F(StandartProcessorTest, ACustomPrologueHookStartsTheFirstGroupWhenItSaysSo) {
    auto* hook = world.CreateObject("mask")->AddComponent<HeldProlog>();
    processor->m_CustomPrologHandler = {Ref<GameObject>(hook->GetGameObject())};
    processor->m_CustomCompleteTime = 0.5f;  // not used with a hook
    Groups({{G::Prolog, {Clip(hero, "intro")}}});
    Start();
    ASSERT_TRUE(hook->held);
    // Twice the 0.5 s completion time: neither the clip nor the timer may start while the hook
    // holds the action.
    Seconds(1.0);
    EXPECT_EQ(hero->CurrentClipName(), "");
    EXPECT_EQ(prologs, 0);
    // The group starts inside this call, so the clip name can be checked without stepping a frame.
    hook->held();
    EXPECT_EQ(hero->CurrentClipName(), "intro");
    Seconds(1.1);
    EXPECT_EQ(prologs, 1);
}

TEST_F(StandartProcessorTest, AClipThatCannotPlayCountsAsEndedSoTheLevelGoesOn) {
    Groups({{G::Prolog, {Clip(hero, "no_such_clip")}}, {G::CorrectChoice, {Clip(nullptr, "win")}}});
    LogCapture logs;
    Start();
    // No time is stepped after Start(): the unknown clip ends the prologue at once, and below the
    // missing skeleton ends the answer in the same way.
    EXPECT_EQ(prologs, 1);
    processor->StartCorrectAnimation();
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(logs.Contains("cannot play clip 'win'"));
}

}  // namespace
}  // namespace tp
