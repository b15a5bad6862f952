/*
 * Plays both two-piranha levels from start to outcome in worlds built in code. SetUp builds fish,
 * handles and processor; a typical test then calls Start, opens a way by switching off a handle's
 * collider, clicks, and steps the world until the processor reports a fight or a catch.
 * ProcessorWatch tells how often the level reported progress, completion and failure. Many waits
 * lie just under or just over a time in the level, so changing a duration there can break the
 * checks here.
 */
#include <gtest/gtest.h>

#include "fishlevels/CastTestKit.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/twopirania/LevelProcessorTwoPiraniaAndKey.h"
#include "fishlevels/twopirania/LevelProcessorTwoPiraniaAndNoMask.h"
#include "platform/Resources.h"
#include "platform/physics/Physics2D.h"

namespace tp {
namespace {

using namespace casttest;
using Pirania = Actor<FishPirania, ExitPathNavigation>;

/// A sense of `radius` around a fish, reporting what it touches.
EnemyDetector* Sense(GameObject* fish, const std::string& tag, float radius = 0.5f) {
    // A child of the fish, so it swims along and GetComponentInParent leads from it back to the
    // fish. The tag matters too: OnMeetEnemies tells hero from piranha by the tags of the reported
    // objects.
    GameObject* go = Obj(fish->Name() + "Sense", fish->GetTransform()->Position(), fish->GetTransform(), tag);
    Circle(go, radius, true);
    return go->AddComponent<EnemyDetector>();
}

/// The key level built in code: the top piranha's way down is shut by "HandleTop", the bottom
/// one's toward the hero by "HandleBottom"; the key falls into its place when "HandleKey" goes.
class TwoPiraniaKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing falls by itself here: the key gets into its place when DropKey puts it there.
        Physics2D::SetGravity({0.0f, 0.0f});
        Resources::SetDataDir(test::GameDataDir());  // the smoke's template
        hero = Character<FishHero, ExitPathNavigation>("Hero", "hero", {{-4, -4}, {6, -4}});
        // The top path is 3 units long, the bottom one 3 + 2 = 5, so when one click lets both out
        // the top one arrives first. HandleTop at y = 3 cuts the first path, HandleBottom at x =
        // -1.5 the second.
        top = Character<FishPirania, ExitPathNavigation>("Top", "pirania", {{0, 4}, {0, 2}, {0, 1}});
        bottom = Character<FishPirania, ExitPathNavigation>("Bottom", "pirania", {{0, -1}, {-3, -1}, {-3, -3}});
        Wall("HandleTop", {0, 3}, {2, 0.3f});
        bottomGate = Wall("HandleBottom", {-1.5f, -1}, {0.3f, 1});
        key = Obj("Key", {4, 4});
        Body(key, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
        Circle(key, 0.2f);
        keyTrigger = key->AddComponent<KeyTrigger>();
        GameObject* place = Obj("KeyPlace", {4, 0}, nullptr, "key_place");
        Box(place, {1, 1}, true);
        lock = Obj("Lock", {-2, -4})->AddComponent<SkeletonAnimation>();
        // Clips of half a second: the steps of 0.55 seconds in the tests go just past one.
        lock->SetSkeletonData(AllClips(0.5f));
        door = Obj("Door", {-2, -4})->AddComponent<SkeletonAnimation>();
        door->SetSkeletonData(AllClips(0.5f));
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        processor = Obj("Processor", {})->AddComponent<LevelProcessorTwoPiraniaAndKey>();
        processor->fishHero = hero.fish;
        processor->piraniaTop = top.fish;
        processor->piraniaBottom = bottom.fish;
        processor->keyTrigger = keyTrigger;
        processor->skeletonLock = lock;
        processor->skeletonDoor = door;
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }
    // Only the collider is switched off, the object stays. The lookup asks the current world, not
    // w, because one test builds the level again in a second World.
    void OpenTop() { World::Current()->Find("HandleTop")->GetComponent<Collider2D>()->SetEnabled(false); }
    void DropKey() { key->GetTransform()->SetPosition({4, 0}); }

    World w;
    Actor<FishHero, ExitPathNavigation> hero;
    Pirania top, bottom;
    GameObject* bottomGate = nullptr;
    GameObject* key = nullptr;
    KeyTrigger* keyTrigger = nullptr;
    SkeletonAnimation* lock = nullptr;
    SkeletonAnimation* door = nullptr;
    ScriptedHandler* handler = nullptr;
    LevelProcessorTwoPiraniaAndKey* processor = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

TEST_F(TwoPiraniaKeyTest, TheTopPiraniaAtItsEndFightsTheBottomOneWhereverItIsAndBothDie) {
    SoundLog sounds;
    Start();
    EXPECT_EQ(sounds.Count("afraid"), 1);
    EXPECT_EQ(lock->CurrentClipName(), "idle");
    EXPECT_EQ(door->CurrentClipName(), "idle_close");
    OpenTop();
    bottomGate->GetComponent<Collider2D>()->SetEnabled(false);
    handler->Click(0);
    EXPECT_EQ(handler->waits, 1);
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_swimming");
    EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_swimming");
    // At most 120 frames, so a level that never comes to a fight fails at the assertion instead of
    // hanging.
    for (int i = 0; i < 120 && !processor->InFight(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->InFight());  // the top one's path is shorter
    EXPECT_FALSE(bottom.nav->IsActive());  // stopped where it was
    EXPECT_LT(bottom.go->GetTransform()->LocalScale().x, 0.0f);  // turned to face the other
    EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_fight");
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_fight");
    GameObject* smoke = w.Find("Smoke");
    ASSERT_NE(smoke, nullptr);
    Vec2 mid = (top.go->GetTransform()->Position() + bottom.go->GetTransform()->Position()) * 0.5f;
    EXPECT_NEAR(Vec2::Distance(smoke->GetTransform()->Position(), mid), 0.0f, 1e-3f);
    // The fight lasts 1.5 seconds: after 1.4 it is still on, after 1.4 + 0.15 = 1.55 it is over.
    test::StepSeconds(w, 1.4);
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_fight");
    test::StepSeconds(w, 0.15);
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_death_crush");
    EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_death_crush");
    EXPECT_EQ(w.Find("Smoke"), nullptr);  // gone with the fight
    // In this level the fish count as dead only when the death clip has ended, half a second
    // later.
    EXPECT_FALSE(top.fish->IsDead());
    test::StepSeconds(w, 0.55);
    EXPECT_TRUE(top.fish->IsDead());
    EXPECT_TRUE(bottom.fish->IsDead());
    // Nothing is let out any more; the key still opens the way.
    handler->Click(1);
    DropKey();
    test::StepFrames(w, 3);
    EXPECT_FALSE(key->ActiveSelf());
    EXPECT_EQ(lock->CurrentClipName(), "open");
    EXPECT_EQ(sounds.Count("key_open"), 1);
    // Each wait of 0.55 seconds lets one clip end and the next step follow: the lock's clip starts
    // the door, the door's clip lets the hero go.
    test::StepSeconds(w, 0.55);
    EXPECT_EQ(door->CurrentClipName(), "opening");
    EXPECT_EQ(watch->progressTrue.size(), 1u);
    EXPECT_EQ(sounds.Count("fish_flow"), 1);
    test::StepSeconds(w, 0.55);
    EXPECT_EQ(door->CurrentClipName(), "idle_open");
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_swimming_tile");
    test::StepSeconds(w, 2.5);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(TwoPiraniaKeyTest, TheBottomPiraniaAtItsEndCatchesTheHeroAndTheKeyComesTooLate) {
    Start();
    // Only the bottom handle is opened, so the top piranha stays behind its own and no fight comes
    // in between.
    bottomGate->GetComponent<Collider2D>()->SetEnabled(false);
    handler->Click(1);
    for (int i = 0; i < 180 && !processor->IsFailAnimation(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->IsFailAnimation());
    EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_fight");
    EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
    EXPECT_EQ(watch->progressFalse.size(), 1u);
    DropKey();
    test::StepFrames(w, 3);
    EXPECT_FALSE(key->ActiveSelf());  // the key still disappears
    EXPECT_EQ(lock->CurrentClipName(), "idle");
    // A click after the fail still lets out a piranha that can move.
    OpenTop();
    handler->Click(0);
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_swimming");
    test::StepSeconds(w, 2.1);
    EXPECT_EQ(watch->fails.size(), 1u);
    EXPECT_EQ(door->CurrentClipName(), "idle_close");
    EXPECT_FALSE(processor->InFight());  // the top one arrived after the catch: no fight
}

TEST_F(TwoPiraniaKeyTest, AFighterDestroyedDuringTheFightIsNeverTouched) {
    for (bool topGoes : {false, true}) {
        SCOPED_TRACE(topGoes);
        // A fresh world for each round; SetUp is called again to build the level in it and
        // replaces the fixture's pointers.
        World local;
        Physics2D::SetGravity({0.0f, 0.0f});
        SetUp();
        Start();
        OpenTop();
        handler->Click(0);
        for (int i = 0; i < 120 && !processor->InFight(); ++i) test::StepFrames(local, 1);
        ASSERT_TRUE(processor->InFight());
        Pirania& gone = topGoes ? top : bottom;
        Pirania& stays = topGoes ? bottom : top;
        local.Destroy(gone.go);
        // The fight takes 1.5 seconds and the clip 0.5, together 2.
        test::StepSeconds(local, 2.5);  // past the fight and the death clip
        EXPECT_TRUE(stays.fish->IsDead());
        EXPECT_EQ(stays.fish->AnimationCurrent(), "piranha_death_crush");
    }
}

/// The no-mask level built in code: the hero swims right along y = 0 past "HandleGate"; the
/// bottom piranha waits in its way at (2, 0) with its own way toward the hero; the top one waits
/// above behind "HandleTop" with a way down to the bottom one.
class TwoPiraniaNoMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Physics2D::SetGravity({0.0f, 0.0f});
        Resources::SetDataDir(test::GameDataDir());
        proc = Obj("Processor", {});
        // Kept inactive while the level is put together and switched on at the end, when the hero
        // is already a child that Awake can find.
        proc->SetActive(false);
        hero = Character<FishHero>("Hero", "hero", {{-4, 0}, {-2, 0}, {4, 0}, {7, 0}});
        hero.go->GetTransform()->SetParent(proc->GetTransform(), true);
        heroSense = Sense(hero.go, "hero");
        // The top way leads from (2, 4) down to (2, 0.3). Two senses of radius 0.5 touch once the
        // fish are 1 apart, so the top one meets the waiting bottom one by y = 1, before its path
        // ends.
        top = Character<FishPirania, ExitPathNavigation>("Top", "pirania", {{2, 4}, {2, 2.5f}, {2, 0.3f}});
        bottom = Character<FishPirania, ExitPathNavigation>("Bottom", "pirania", {{2, 0}, {-3, 0}});
        topSense = Sense(top.go, "pirania");
        bottomSense = Sense(bottom.go, "pirania");
        Wall("HandleTop", {2, 3.2f}, {1.5f, 0.3f});
        // Stands across y = 0 at x = 0. It holds the hero at its second point, (-2, 0), and also
        // shuts the bottom piranha's way from (2, 0) to (-3, 0).
        gate = Wall("HandleGate", {0, 0}, {0.3f, 2});
        processor = proc->AddComponent<LevelProcessorTwoPiraniaAndNoMask>();
        processor->piraniaTop = top.fish;
        processor->piraniaBottom = bottom.fish;
        handler = Obj("Handler", {})->AddComponent<ScriptedHandler>();
        proc->SetActive(true);
        watch = std::make_unique<ProcessorWatch>(processor);
    }
    void Start() {
        // StartLevel comes first because it registers the click handler and clears the fail flags;
        // StartMainScene then subscribes to the detectors.
        processor->StartLevel(nullptr, handler);
        processor->StartMainScene();
    }
    void OpenTop() { World::Current()->Find("HandleTop")->GetComponent<Collider2D>()->SetEnabled(false); }

    World w;
    GameObject* proc = nullptr;
    Actor<FishHero> hero;
    Pirania top, bottom;
    EnemyDetector *heroSense = nullptr, *topSense = nullptr, *bottomSense = nullptr;
    GameObject* gate = nullptr;
    LevelProcessorTwoPiraniaAndNoMask* processor = nullptr;
    ScriptedHandler* handler = nullptr;
    std::unique_ptr<ProcessorWatch> watch;
};

// The senses carry no fish themselves, so each hit comes from a parent. Swapping the arguments
// does not change the hero found, a first argument without the wanted type passes the search on to
// the second, and no match on either side gives null.
TEST_F(TwoPiraniaNoMaskTest, GetFishLooksOnEachObjectAndItsParents) {
    Transform* sense = heroSense->GetTransform();
    Transform* piraniaSense = bottomSense->GetTransform();
    EXPECT_EQ(LevelProcessorTwoPiraniaAndNoMask::GetFish<FishHero>(sense, piraniaSense), hero.fish);
    EXPECT_EQ(LevelProcessorTwoPiraniaAndNoMask::GetFish<FishHero>(piraniaSense, sense), hero.fish);
    EXPECT_EQ(LevelProcessorTwoPiraniaAndNoMask::GetFish<FishPirania>(sense, piraniaSense), bottom.fish);
    EXPECT_EQ(LevelProcessorTwoPiraniaAndNoMask::GetFish<FishPirania>(sense, gate->GetTransform()), nullptr);
    EXPECT_EQ(processor->Hero(), hero.fish);  // found among the processor's children
}

TEST_F(TwoPiraniaNoMaskTest, OnlyANameStartingWithHandleShieldsTheHeroFromAPirania) {
    struct Case {
        const char* between;
        bool caught;
    };
    const Case cases[] = {{"HandleGlass", false}, {"GlassHandle", true}, {"Rock", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        World local;
        SetUp();
        Start();
        gate->SetActive(false);
        // The wall stands at x = 1.6, between the hero at 1.2 and the piranha at 2. The two are
        // 0.8 apart, less than the 1 that their senses reach together, so a meeting is reported
        // and the wall's name alone decides.
        Wall(c.between, {1.6f, 0}, {0.2f, 2});
        hero.fish->StopMove();
        hero.go->GetTransform()->SetPosition({1.2f, 0});  // the two senses touch across x = 1.6
        test::StepFrames(local, 3);
        EXPECT_EQ(processor->IsFailAnimation(), c.caught);
        if (!c.caught) continue;
        EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_fight");
        EXPECT_EQ(hero.fish->AnimationCurrent(), "fish_idle_horror");
        EXPECT_EQ(watch->progressFalse.size(), 1u);
        handler->Click(0);  // ignored once caught
        EXPECT_EQ(handler->waits, 0);
        test::StepSeconds(local, 2.1);
        EXPECT_EQ(watch->fails.size(), 1u);
    }
}

TEST_F(TwoPiraniaNoMaskTest, AReleasedBottomPiraniaCatchesTheHeroFacingIt) {
    Start();
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(hero.nav->Iter(), 1);  // waiting before the gate
    // Opening the gate clears the piranha's path and also the ray of WayBetweenFree, which the
    // gate's name would otherwise block.
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    handler->Click(1);
    EXPECT_EQ(bottom.fish->AnimationCurrent(), "piranha_swimming");
    for (int i = 0; i < 120 && !processor->IsFailAnimation(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->IsFailAnimation());
    EXPECT_FALSE(bottom.nav->IsActive());
    EXPECT_LT(bottom.go->GetTransform()->LocalScale().x, 0.0f);  // turned to face the hero
    EXPECT_FALSE(hero.nav->IsActive());
    // The open gate would let CheckFreePath send the hero on within this second, had OnMeetEnemies
    // not stopped it.
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(hero.nav->Iter(), 1);  // the polling ended with the catch
}

TEST_F(TwoPiraniaNoMaskTest, TwoPiraniasMeetingFightOnceDieAndFadeAndTheHeroSwimsPast) {
    Start();
    OpenTop();
    // A click tries both piranhas, but the closed gate keeps the bottom one at (2, 0), where the
    // top one comes down on it.
    handler->Click(0);
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_swimming");
    for (int i = 0; i < 120 && !processor->InFight(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->InFight());
    EXPECT_TRUE(top.fish->InFight());
    EXPECT_TRUE(bottom.fish->InFight());
    EXPECT_FALSE(top.fish->CanMoveToNext());  // a fighter cannot be let out
    GameObject* smoke = w.Find("Smoke");
    ASSERT_NE(smoke, nullptr);
    Vec2 mid = (top.go->GetTransform()->Position() + bottom.go->GetTransform()->Position()) * 0.5f;
    EXPECT_NEAR(Vec2::Distance(smoke->GetTransform()->Position(), mid), 0.0f, 1e-3f);
    // The second detector's report of the same meeting starts nothing more.
    bottomSense->OnMeetEnemyEvent.Invoke(bottomSense->GetTransform(), topSense->GetTransform());
    test::StepSeconds(w, 1.4);
    EXPECT_FALSE(top.fish->IsDead());
    test::StepSeconds(w, 0.15);
    // Unlike in the key level, death comes with the start of the death clip, as WaitFighting sets
    // both in one go.
    EXPECT_TRUE(top.fish->IsDead());
    EXPECT_TRUE(bottom.fish->IsDead());
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_death_crush");
    EXPECT_FALSE(processor->InFight());
    // A dead piranha catches nobody, even when its sense is reported touching the hero.
    bottomSense->OnMeetEnemyEvent.Invoke(bottomSense->GetTransform(), heroSense->GetTransform());
    EXPECT_FALSE(processor->IsFailAnimation());
    test::StepSeconds(w, 2.6);  // the death clip, a second, then the fade
    EXPECT_LT(top.skeleton->Alpha(), 1.0f);
    EXPECT_LT(bottom.skeleton->Alpha(), 1.0f);
    // Only the gate kept the hero back; from (-2, 0) it has 9 units left to (7, 0).
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    test::StepSeconds(w, 3.0);
    EXPECT_EQ(watch->completes.size(), 1u);
    EXPECT_EQ(watch->finals.size(), 1u);
    EXPECT_TRUE(watch->progressTrue.empty());  // this level makes no progress-bar call
    EXPECT_TRUE(watch->fails.empty());
}

TEST_F(TwoPiraniaNoMaskTest, AFighterDestroyedDuringTheFightIsNeverTouched) {
    Start();
    OpenTop();
    handler->Click(0);
    for (int i = 0; i < 120 && !processor->InFight(); ++i) test::StepFrames(w, 1);
    ASSERT_TRUE(processor->InFight());
    // The bottom fighter goes while WaitFighting is waiting; that coroutine looks both up
    // afterwards and carries on with the one that is left.
    w.Destroy(bottom.go);
    test::StepSeconds(w, 1.6);
    EXPECT_TRUE(top.fish->IsDead());
    EXPECT_EQ(top.fish->AnimationCurrent(), "piranha_death_crush");
    test::StepSeconds(w, 2.6);  // the death clip, then the fade of the one that is left
    EXPECT_LT(top.skeleton->Alpha(), 1.0f);
}

TEST_F(TwoPiraniaNoMaskTest, APiraniaTouchingItsOwnBodyIsNoFight) {
    Start();
    // Sense and body lead to the same FishPirania, so OnMeetEnemies drops the pair by its pa == pb
    // test.
    topSense->OnMeetEnemyEvent.Invoke(topSense->GetTransform(), top.go->GetTransform());
    EXPECT_FALSE(processor->InFight());
    EXPECT_FALSE(top.fish->InFight());
}

}  // namespace
}  // namespace tp
