// The pieces processors are built from: the parameterised processor's switches, the prologue
// timer, the side-skeleton sub-processor, the mirrored skeletons and the dream mask, plus the
// stage-parameter reader and the countdown they use.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/GamesTimer.h"
#include "core/LevelParameters.h"
#include "core/levels/LevelPrologueTimeController.h"
#include "core/levels/LevelProcessorWithParameters.h"
#include "core/levels/LevelSubProcessor.h"
#include "core/levels/SeveralSpineAnimationProcessor.h"
#include "core/levels/SpineControlledMask.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The waits in the tests below follow these clip lengths. The bubble bone's position and scale are
// what the mask checks compare with, and "dream" is the only clip with an event, half a second in.
const char* kClips = R"({
  "bones": [ { "name": "root" }, { "name": "bubble", "parent": "root", "position": [1, 2], "scale": [2, 2] } ],
  "clips": [
    { "name": "a", "duration": 1.0 },
    { "name": "b", "duration": 0.5 },
    { "name": "dream", "duration": 1.0, "events": [ { "time": 0.5, "name": "wake" } ] },
    { "name": "bubble", "duration": 2.0 }
  ] })";

// The name serves both the object and its skeleton data. Without a parent the skeleton stands at
// the top of the world.
SkeletonAnimation* MakeSkeleton(World& w, const char* name, Transform* parent = nullptr) {
    auto* s = w.CreateObject(name, parent)->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData(SkeletonData::FromJson(kClips, name));
    return s;
}

/// A game manager whose current level has one stage with the given parameter text.
class StageFixture : public ::testing::Test {
public:
    // Stored preferences are wiped so that progress from another test cannot leak in. The settings
    // instance is installed before the manager is created, so it is there for whatever the manager
    // reads at creation.
    void SetUp() override {
        Preferences::DeleteAll();
        GameSettings::SetInstance(std::make_shared<GameSettings>());
        gm = world.CreateObject("gm")->AddComponent<GameManager>();
        gm->CurrentLevelInfo = std::make_shared<ChapterListSettings::LevelInfo>();
        // The level info points at the fixture's own description, so a later Parameter call
        // changes what the manager sees without setting it again.
        gm->CurrentLevelInfo->LevelDesc = &desc;
    }
    // The settings instance is global and would otherwise reach the next test.
    void TearDown() override { GameSettings::SetInstance(nullptr); }
    // Relies on a new LevelDescription already having a stage, since none is added here.
    void Parameter(const std::string& p) { desc.Stages[0].Parameter = p; }

    World world;
    LevelDescription desc;
    GameManager* gm = nullptr;
};

/// Records what the base hands to the subclass.
class ParamProcessor : public LevelProcessorWithParameters {
public:
    using LevelProcessorWithParameters::StartEnding;
    // One entry per call, so a comparison with a one-element vector checks the argument and the
    // number of calls together.
    std::vector<bool> prologs, endings;
    void StartMainScene() override {}
    void Clear() override {}

protected:
    void AnimateProlog(bool outside) override { prologs.push_back(outside); }
    void OnEnding(bool animate) override { endings.push_back(animate); }
};

using ParameterisedProcessor = StageFixture;

// Each row gives a new processor its own parameter text and checks the two switches, the warning
// and their effect. The switches act differently: a disabled prologue skips its hook and completes
// at once, while a disabled ending still calls its hook, with false.
TEST_F(ParameterisedProcessor, SwitchesComeFromTheStageParameter) {
    struct Row {
        const char* parameter;
        bool prolog, ending;
        bool warns;
    } rows[] = {
        {"", true, true, false},
        {"12", true, true, false},                   // a plain level number
        {"Prolog=false", false, true, false},
        {"End=FALSE", true, false, false},           // any letter case
        {"  Pro log  =false", false, true, false},   // blanks dropped from keys, everywhere
        {"Prolog=3", false, true, true},             // not a truth word: off, with a warning
        {"Prolog=a=b;End= true ", true, true, false},  // two '=': ignored; blanks around the value
        {"level=4;End=false;Prolog=True", true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.parameter);
        Parameter(r.parameter);
        auto* p = world.CreateObject("level")->AddComponent<ParamProcessor>();
        int completed = 0;
        p->OnCompletePrologEvent.Add([&] { ++completed; });
        // Created inside the loop so that a warning from one row cannot satisfy the check of the
        // next.
        LogCapture log;
        // The level has to be started first: the switches are checked right after this call, and
        // StartProlog acts on them.
        p->StartLevel(nullptr);
        EXPECT_EQ(p->GameProlog(), r.prolog);
        EXPECT_EQ(p->GameEnding(), r.ending);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "LEVEL PARAMETERS: Cant parse!"), r.warns);
        p->StartProlog(true);
        if (r.prolog) {
            EXPECT_EQ(completed, 0);
            EXPECT_EQ(p->prologs, std::vector<bool>{true});  // `outside` is passed on
        } else {
            EXPECT_EQ(completed, 1);  // at once, without animating
            EXPECT_TRUE(p->prologs.empty());
        }
        p->StartEnding();
        // The hook runs once in every row; only its argument follows the End switch.
        EXPECT_EQ(p->endings, std::vector<bool>{r.ending});
    }
}

// The text has six parts between its semicolons. Only the three with exactly one equals sign are
// kept: Prolog, End and k.
TEST(LevelParametersReader, SplitsPartsAndKeepsValuesAsWritten) {
    LevelParameters p(" Prolog = true ;End=false;x;a=b=c;;k=");
    ASSERT_NE(p.Find("Prolog"), nullptr);
    // The key loses its blanks but the value keeps them, so the trimming of " true " is left to
    // SetBoolValue.
    EXPECT_EQ(*p.Find("Prolog"), " true ");
    EXPECT_EQ(*p.Find("End"), "false");
    // An empty value is still an entry, unlike a part with no equals sign, for which Find returns
    // null.
    EXPECT_EQ(*p.Find("k"), "");
    EXPECT_EQ(p.Find("x"), nullptr);
    EXPECT_EQ(p.Find("a"), nullptr);
    EXPECT_EQ(p.Parameters().size(), 3u);
    // Starts as false so that true can only have come from the text.
    bool v = false;
    p.SetBoolValue(LevelParameters::BoolKey::Prolog, v);
    EXPECT_TRUE(v);
    // A key that is absent leaves the variable alone, so callers can put their default in it
    // beforehand.
    bool untouched = true;
    p.SetBoolValue(LevelParameters::BoolKey::FinalLevel, untouched);
    EXPECT_TRUE(untouched);
}

// The leading value is everything before the first semicolon, blanks included. Without a semicolon
// it is the whole text, even when that is a switch.
TEST(LevelParametersReader, TheLeadingValueIsTheTextBeforeTheSwitches) {
    struct Case {
        const char* text;
        const char* value;
    } cases[] = {
        {"3", "3"},
        {"3;Prolog=false;End=true", "3"},
        {" 2 ;End=false", " 2 "},
        {"Prolog=false", "Prolog=false"},  // no number: the caller refuses it
        {";Prolog=false", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelParameters::LeadingValue(c.text), c.value) << c.text;
    // The switches of the same text still read as usual.
    LevelParameters p("3;Prolog=false");
    bool prolog = true;
    p.SetBoolValue(LevelParameters::BoolKey::Prolog, prolog);
    EXPECT_FALSE(prolog);
}

// Parts holding an equals sign and empty parts are dropped, and the rest keep their order. Unlike
// LeadingValue this trims blanks: " 2 " becomes "2".
TEST(LevelParametersReader, TheValuesAreThePartsThatAreNotSwitchesWhereverTheyStand) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    } cases[] = {
        {"3", {"3"}},
        {"Prolog=false;3", {"3"}},
        {"2;5;Prolog=false", {"2", "5"}},
        {" 2 ; End = true ;5 ", {"2", "5"}},
        {"Prolog=false", {}},
        {";;", {}},
        {"a=b=c;4", {"4"}},  // a part with two "=" is no value either
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelParameters::Values(c.text), c.values) << c.text;
}

// One timer goes through its whole life here: expired when new, started from its range, started
// with a fixed time, run out, and stopped. The count of fired events is checked after each stage.
TEST(GamesTimer, CountsDownByMagnitudeAndFiresOnce) {
    games::Timer t(2.0f, 3.0f);
    int fired = 0;
    // The timer passes itself to its listeners, so one listener can tell several timers apart.
    t.OnTimerExpired.Add([&](games::Timer* sender) {
        EXPECT_EQ(sender, &t);
        ++fired;
    });
    EXPECT_TRUE(t.IsExpired());
    t.Tick(5.0f);
    EXPECT_EQ(fired, 0);  // expired timers do nothing
    t.Start(0.0f);        // 0: drawn from the range
    EXPECT_GE(t.NextTime(), 2.0f);
    EXPECT_LE(t.NextTime(), 3.0f);
    t.Start(1.5f);
    EXPECT_FLOAT_EQ(t.NextTime(), 1.5f);
    t.Tick(-1.0f);  // a negative frame time counts by its magnitude
    EXPECT_FLOAT_EQ(t.NextTime(), 0.5f);
    // Takes 1.0 from the remaining 0.5. Overshooting still raises the event just once and leaves
    // the timer expired.
    t.Tick(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t.IsExpired());
    t.Tick(1.0f);
    EXPECT_EQ(fired, 1);
    t.Start(1.0f);
    t.Stop();
    t.Tick(2.0f);
    EXPECT_EQ(fired, 1);  // a stopped timer raises nothing
}

TEST(GamesTimer, RangesKeepTheirBoundsInOrder) {
    // Bounds given in the wrong order are swapped: 2 and 0 become 0 to 2.
    games::Range r(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.Min(), 0.0f);
    EXPECT_FLOAT_EQ(r.Max(), 2.0f);
    // A minimum above the maximum pulls the maximum up with it, so the range becomes 5 to 5.
    r.SetMin(5.0f);
    EXPECT_FLOAT_EQ(r.Min(), 5.0f);
    EXPECT_FLOAT_EQ(r.Max(), 5.0f);
    games::RangeInt ri(0, 2);
    // The integer range does the opposite: the new minimum is held down to the maximum, so 5
    // becomes 2.
    ri.SetMin(5);
    EXPECT_EQ(ri.Min(), 2);
    EXPECT_EQ(ri.Max(), 2);
    // A fixed seed makes the 200 draws below repeatable.
    Random::InitState(7);
    // The upper bound is exclusive, so 0 to 2 draws only 0 or 1. Equal bounds are the exception
    // and give that value, 3.
    games::RangeInt two(0, 2), three(3, 3);
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 200; ++i) {
        int v = two.GetRandomClampedValue();
        EXPECT_TRUE(v == 0 || v == 1);
        sawZero |= v == 0;
        sawOne |= v == 1;
        EXPECT_EQ(three.GetRandomClampedValue(), 3);
    }
    EXPECT_TRUE(sawZero && sawOne);
}

// Two timers run in the same world, one with a time of 1 s and one left at its default, whose
// event must never come.
TEST(PrologueTimer, FiresAfterItsTimeAndNeverWithZero) {
    World world;
    auto* timed = world.CreateObject("t")->AddComponent<LevelPrologueTimeController>();
    timed->time = 1.0f;
    auto* never = world.CreateObject("n")->AddComponent<LevelPrologueTimeController>();
    int a = 0, b = 0;
    timed->OnTimeComplete.Add([&] { ++a; });
    never->OnTimeComplete.Add([&] { ++b; });
    // The steps of 0.9 s and 0.2 s bracket the one-second mark, with 0.1 s to spare on each side
    // for frame rounding.
    test::StepSeconds(world, 0.9);
    EXPECT_EQ(a, 0);
    test::StepSeconds(world, 0.2);
    EXPECT_EQ(a, 1);
    // Three more seconds show that the timer does not repeat.
    test::StepSeconds(world, 3.0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(SubProcessor, CallsTheLatestCallbackOnceAtTheNextClipEnd) {
    World world;
    auto* sub = world.CreateObject("saw")->AddComponent<LevelSubProcessor>();
    sub->skeleton = MakeSkeleton(world, "side");
    int first = 0;
    sub->PlayAnimation("a", false, [&] { ++first; });
    // Just past the end of "a", which lasts 1 s.
    test::StepSeconds(world, 1.1);
    EXPECT_EQ(first, 1);
    // A null callback replaces the stored one instead of leaving it in place, and it must not be
    // called at the clip's end.
    sub->PlayAnimation("b", true, nullptr);  // no callback: ends silently; the old one is not called again
    // The clip lasts 0.5 s, so the loop has ended at least twice by now.
    test::StepSeconds(world, 1.2);
    EXPECT_EQ(first, 1);
    // The subscription to the skeleton is gone after the first clip end, although the loop plays
    // on.
    EXPECT_EQ(sub->skeleton->OnComplete.Count(), 0u);
}

TEST(SeveralSkeletons, MirrorOnlyTheMainSkeletonsClips) {
    World world;
    GameObject* level = world.CreateObject("level");
    auto* processor = level->AddComponent<LevelProcessorStandart>();
    SkeletonAnimation* main = MakeSkeleton(world, "main", level->GetTransform());
    SkeletonAnimation* other = MakeSkeleton(world, "other", level->GetTransform());
    SkeletonAnimation* copy = MakeSkeleton(world, "copy");
    // The copy starts inactive, so its becoming active shows that a clip was mirrored to it.
    copy->GetGameObject()->SetActive(false);
    // It sits on the processor's object and is given no link to it. No frame is stepped before the
    // events below, so it must be listening as soon as it has been added.
    auto* several = level->AddComponent<SeveralSpineAnimationProcessor>();
    several->skeletonMain = main;
    several->skeletons = {Ref<SkeletonAnimation>(copy)};
    // The processor raises its clip notice for every clip it starts.
    processor->OnPlayAnimationEvent.Invoke(other, 0, "b", false);
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    // From the main skeleton the same event switches the copy on and passes the clip name and the
    // loop flag through. The earlier one, from another skeleton, must leave it off.
    processor->OnPlayAnimationEvent.Invoke(main, 0, "a", true);
    EXPECT_TRUE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(copy->CurrentClipName(), "a");
    EXPECT_TRUE(copy->IsCurrentLooping());
}

/// The dream mask over a bubble skeleton, with the dream template written to a temporary folder.
class DreamMask : public StageFixture {
public:
    // The old folder is remembered before it is replaced, and the skeleton and template files are
    // in place before any test loads them.
    void SetUp() override {
        oldDataDir = Resources::DataDir();
        Resources::SetDataDir(dir.Path());
        dir.Write("resources/skeletons/dream.json", kClips);
        dir.Write("resources/aquarium_dream/fish.json", R"({ "name": "DreamFish", "components": [
            { "type": "SkeletonAnimation", "skeletonData": "skeletons/dream" } ] })");
        StageFixture::SetUp();
    }
    // The cache is cleared so that resources loaded from the temporary folder are not served to
    // later tests, which use the restored one.
    void TearDown() override {
        StageFixture::TearDown();
        Resources::ClearCache();
        Resources::SetDataDir(oldDataDir);
    }
    // The parameter is set before the component is added, because the masked skeleton is expected
    // to exist as soon as Make returns. Each call replaces bubble and maskObject, so they refer to
    // the latest mask.
    SpineControlledMask* Make(const std::string& parameter) {
        Parameter(parameter);
        bubble = MakeSkeleton(world, "bubble");
        maskObject = world.CreateObject("mask");
        auto* m = world.CreateObject("dream")->AddComponent<SpineControlledMask>();
        m->skeleton = bubble;
        m->bubbleAnimation = "bubble";
        m->bone = "bubble";
        m->mask = maskObject->GetTransform();
        return m;
    }
    test::TempDir dir;
    std::string oldDataDir;
    SkeletonAnimation* bubble = nullptr;
    GameObject* maskObject = nullptr;
};

// With no template named there is nothing to play, so the handler must run inside StartProlog and
// not on a later frame.
TEST_F(DreamMask, AnEmptyParameterCallsTheHandlerAtOnce) {
    SpineControlledMask* m = Make("");
    test::StepFrames(world, 1);
    int called = 0;
    m->StartProlog([&] { ++called; });
    EXPECT_EQ(called, 1);
}

// The parameter holds the template, its clip and the bubble's trigger. With "none" the bubble
// starts along with the clip, with "wake" it waits for the event of that name, and with
// "runAtStart" it is running before StartProlog.
TEST_F(DreamMask, TheBubbleStartsOnTheMaskedClipOnItsEventOrAtStart) {
    struct Row {
        const char* parameter;
        double bubbleBy;  // seconds after StartProlog by which the bubble runs (0: before it)
    } rows[] = {{"fish;dream;none", 0.05}, {"fish;dream;wake", 0.6}, {"fish;dream;runAtStart", 0.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.parameter);
        SpineControlledMask* m = Make(r.parameter);
        ASSERT_TRUE(m->maskedSkeleton);
        test::StepFrames(world, 1);
        // After one frame and before StartProlog, only the "runAtStart" row may have its bubble
        // running.
        EXPECT_EQ(m->BubbleActive(), r.bubbleBy == 0.0);
        int called = 0;
        m->StartProlog([&] { ++called; });
        // Only the "wake" row, with 0.6, comes in here. At 0.3 s its event at 0.5 s has not yet
        // come, so the bubble must still be off.
        if (r.bubbleBy > 0.1) {
            test::StepSeconds(world, 0.3);
            EXPECT_FALSE(m->BubbleActive());
        }
        // For "wake" this adds 0.65 s to the 0.3 s above, 0.95 s in all, which is well past the
        // event.
        test::StepSeconds(world, r.bubbleBy + 0.05);
        EXPECT_TRUE(m->BubbleActive());
        EXPECT_TRUE(maskObject->ActiveSelf());
        // The mask sits on the bubble bone, scaled by it.
        EXPECT_NEAR(maskObject->GetTransform()->Position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(maskObject->GetTransform()->LocalScale().x, 2.0f, 1e-4f);
        // Long enough for the 2 s bubble clip in every row. In the "wake" row it starts at about
        // 0.5 s and ends at about 2.5 s, and 3.15 s have passed by now.
        test::StepSeconds(world, 2.2);
        // The handler runs once, at the end of the bubble, and by then the bubble, the mask and
        // the masked skeleton are all switched off.
        EXPECT_EQ(called, 1);
        EXPECT_FALSE(m->BubbleActive());
        EXPECT_FALSE(maskObject->ActiveSelf());
        EXPECT_FALSE(m->maskedSkeleton->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace tp
