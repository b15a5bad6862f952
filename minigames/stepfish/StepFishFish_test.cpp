// The player's fish: the eat rule, the timelines of a meal and of a loss from the tap, taps that
// are ignored, the way to the chest, and the points labels.
#include <gtest/gtest.h>

#include <cmath>

#include "minigames/stepfish/StepFishTestKit.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {
namespace {

using namespace StepFish;
using stepfishtest::BoardFixture;
using stepfishtest::BubbleFirstLevel;
using stepfishtest::kFrame;

// The rule is a static function of plain values, so it needs no board. The fixture's Edible and
// Inedible pick their slots by the same function.
TEST(StepFishRule, ABubbleOrAStrictlySmallerFishIsEatenAnyOtherFishEatsTheHero) {
    struct Case {
        SlotType type;
        int slotPoints, points;
        bool eats;
    } cases[] = {
        {SlotType::Bubble, 500, 10, true},  // whatever its points
        {SlotType::Fish, 9, 10, true},
        {SlotType::Fish, 10, 10, false},  // as many points: the hero is eaten
        {SlotType::Fish, 11, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fish::CanEat(c.type, c.slotPoints, c.points), c.eats) << c.slotPoints << " vs " << c.points;
}

/// Game seconds since the tap at which things happened (-1: not yet).
struct Timeline {
    double tap = 0;
    // A time still at -1 after the watch means the event did not happen; tests check for that with
    // a value below 0.
    double moving = -1, arrived = -1, slotShrinking = -1, heroShrinking = -1, ready = -1, lost = -1;
    // Lists rather than single times, so that a test can also check how often an effect or sound
    // came.
    std::vector<double> eatEffects, levelUps, eatSounds;
    double Since() const { return Time::GameTime() - tap; }
};

// Records one tap from start to end, by events for sounds and the loss and by looking at the scene
// after each frame for the rest. Times read from the scene can therefore be up to a frame late.
class StepFishMeal : public BoardFixture {
protected:
    /// Taps `slot` and follows the fish for 3 s.
    Timeline Follow(Slot* slot) {
        Timeline t;
        Vec2 start = fish->GetTransform()->Position();
        Vec2 target = slot->GetTransform()->Position();
        // The slot may be gone before the watch ends, so the loop reaches it through this
        // reference and skips it once Get gives null.
        Ref<Slot> ref(slot);
        auto sound = Effects::OnSoundPlay.Add([&t](SoundType s) {
            if (s == SoundType::Eat) t.eatSounds.push_back(t.Since());
        });
        auto lose = Fish::OnGameLose.Add([&t] { t.lost = t.Since(); });
        // Counts and scales are taken before the tap, so effects already in the scene are not
        // recorded and shrinking is measured from the size at rest.
        int effects = CountNamed("EatFx"), levelUps = CountNamed("LevelUpFx");
        float slotScale = slot->GetTransform()->LocalScale().x, heroScale = fish->GetTransform()->LocalScale().x;
        t.tap = Time::GameTime();
        // The handlers must be in place before this, and the fish must be busy as soon as the call
        // returns.
        fish->ClickOnSlot(slot);
        EXPECT_FALSE(fish->CanMove());
        Watch(3.0, [&] {
            Vec2 p = fish->GetTransform()->Position();
            if (t.moving < 0 && (p - start).Length() > 1e-3f) t.moving = t.Since();
            if (t.arrived < 0 && (p - target).Length() < 1e-3f) t.arrived = t.Since();
            if (Slot* s = ref.Get(); s && t.slotShrinking < 0 && s->GetTransform()->LocalScale().x < slotScale - 1e-3f)
                t.slotShrinking = t.Since();
            if (t.heroShrinking < 0 && fish->GetTransform()->LocalScale().x < heroScale - 1e-3f) t.heroShrinking = t.Since();
            if (t.ready < 0 && fish->CanMove()) t.ready = t.Since();
            int e = CountNamed("EatFx");
            // A rise in the count since the last frame marks a new effect. The stored count also
            // follows falls, so a later effect is noticed after an earlier one has ended.
            if (e > effects) t.eatEffects.push_back(t.Since());
            effects = e;
            int l = CountNamed("LevelUpFx");
            if (l > levelUps) t.levelUps.push_back(t.Since());
            levelUps = l;
        });
        // The handlers hold references to the local timeline, so they must be removed before it is
        // returned.
        Effects::OnSoundPlay.Remove(sound);
        Fish::OnGameLose.Remove(lose);
        return t;
    }
};

// A step lands within a frame or two of its time (tweens start moving on the frame after they are made).
constexpr double kSlack = 2.5 * kFrame;

// The fish turns until 0.3 s and moves until 1.3 s. The bubble starts to shrink at 1.0 s, before
// the fish arrives; the level-up effect follows at 1.5 s and the next tap is accepted from 1.8 s.
TEST_F(StepFishMeal, ABubbleIsEatenOnTheTimelineOfAMeal) {
    Play(BubbleFirstLevel(3));
    Slot* bubble = SlotWhere(1, [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; });
    ASSERT_NE(bubble, nullptr);
    // Read before the meal, while the slot is sure to be there.
    int gained = bubble->Points();
    Timeline t = Follow(bubble);
    EXPECT_NEAR(t.moving, 0.3, kSlack) << "turning, then the move";
    EXPECT_NEAR(t.arrived, 1.3, kSlack);
    EXPECT_NEAR(t.slotShrinking, 1.0, kSlack);
    ASSERT_EQ(t.levelUps.size(), 1u);
    EXPECT_NEAR(t.levelUps[0], 1.5, kSlack);
    EXPECT_TRUE(t.eatEffects.empty()) << "a bubble is no bite";
    EXPECT_NEAR(t.ready, 1.8, kSlack);
    EXPECT_EQ(fish->Points(), 10 + gained);
    EXPECT_EQ(fish->CurrentRow(), 1);
    EXPECT_NE(generator->GetRow(2), nullptr) << "the next row was built";
    EXPECT_NEAR(cam->GetTransform()->Position().x, generator->RowSpace(), 1e-3f);
    EXPECT_NEAR(mesh->Rotation(), 0.0f, 1e-3f) << "facing ahead again";
    EXPECT_LT(t.lost, 0.0);
}

TEST_F(StepFishMeal, ASmallerFishIsBittenWithTheEatEffectAndSound) {
    StepFish::LevelSettings::Level level;  // row 1 opens with a fish of 7 points
    // Without a bubble, the fish of 7 is the only slot a fish of 10 can eat, as the others have at
    // least 12.
    level._firstRowBubbleChance = 0;
    Play(level);
    Slot* small = Edible(1);
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->GetSlotType(), SlotType::Fish);
    Timeline t = Follow(small);
    ASSERT_EQ(t.eatEffects.size(), 1u);
    EXPECT_NEAR(t.eatEffects[0], 1.1, kSlack);
    ASSERT_EQ(t.eatSounds.size(), 1u);
    EXPECT_NEAR(t.eatSounds[0], 1.1, kSlack);
    EXPECT_NEAR(t.ready, 1.8, kSlack);
    // The start points plus the meal, 10 + 7, with no rounding to the step.
    EXPECT_EQ(fish->Points(), 17);
}

// The hero starts to shrink at 1.0 s, the bite comes at 1.1 s and the hero's end at 1.3 s.
// OnGameLose fires at 2.3 s, and the fish stays busy through all 3 s of the watch.
TEST_F(StepFishMeal, ABiggerFishEatsTheHeroAndTheGameIsLostAfterTwoSeconds) {
    Play(BubbleFirstLevel(3));
    Slot* big = Inedible(1);
    ASSERT_NE(big, nullptr);
    int bigPoints = big->Points();
    Ref<Slot> ref(big);
    Timeline t = Follow(big);
    EXPECT_NEAR(t.heroShrinking, 1.0, kSlack);
    ASSERT_EQ(t.eatEffects.size(), 2u) << "the bite, then the hero's end";
    EXPECT_NEAR(t.eatEffects[0], 1.1, kSlack);
    EXPECT_NEAR(t.eatEffects[1], 1.3, kSlack);
    EXPECT_NEAR(t.lost, 2.3, kSlack);
    EXPECT_LT(t.ready, 0.0) << "a loss is final";
    // The slot that wins must still exist, since its points are read next.
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Points(), bigPoints + 10) << "the slot grows by the hero's points";
    EXPECT_NEAR(fish->GetTransform()->LocalScale().x, 0.0f, 1e-3f);

    // Restart alone must undo the loss. Row 0 means no row has been passed, so row 1 takes taps
    // again.
    fish->Restart();
    EXPECT_TRUE(fish->CanMove());
    EXPECT_EQ(fish->Points(), 10);
    EXPECT_EQ(fish->CurrentRow(), 0);
    EXPECT_EQ(fish->GetTransform()->Position(), fish->StartPosition());
}

TEST_F(StepFishMeal, TapsWhileBusyOrOnAPassedRowAreIgnored) {
    Play(BubbleFirstLevel(3));
    Slot* bubble = SlotWhere(1, [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; });
    Slot* other = Inedible(1);
    fish->ClickOnSlot(bubble);
    // The move runs from 0.3 to 1.3 s, so the second tap falls in the middle of it.
    Step(0.5);
    fish->ClickOnSlot(other);  // during the move
    // 2.0 s after the first tap, past the 1.8 s at which the fish is free again. Had the second
    // tap counted, the bigger fish would have ended the game.
    Step(1.5);
    EXPECT_EQ(fish->CurrentRow(), 1);
    EXPECT_GT(fish->Points(), 10);
    int points = fish->Points();
    Vec2 at = fish->GetTransform()->Position();
    // The fish is free now, so being busy cannot be the reason this tap is ignored.
    fish->ClickOnSlot(other);  // row 1 is behind the fish now
    EXPECT_TRUE(fish->CanMove());
    // Longer than a whole meal, so a move started by mistake would show in the position or the
    // points.
    Step(2.0);
    EXPECT_EQ(fish->GetTransform()->Position(), at);
    EXPECT_EQ(fish->Points(), points);
    Slot* two = SlotsOf(2).front();
    EXPECT_NE(two, nullptr);
    fish->ClickOnSlot(two);
    EXPECT_FALSE(fish->CanMove()) << "the row ahead takes taps";
}

// The level has one row, so the meal in row 1 brings the chest. The fish reaches it at 1.3 s and
// the win follows at 3.3 s.
TEST_F(StepFishMeal, AtTheChestTheLineHidesTheChestOpensAndTheGameIsWonTwoSecondsLater) {
    Play(BubbleFirstLevel(1));
    fish->ClickOnSlot(SlotWhere(1, [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; }));
    Step(2.0);
    Chest* chest = generator->GetChest();
    ASSERT_NE(chest, nullptr);
    double won = -1, tap = Time::GameTime();
    auto id = Fish::OnGameWin.Add([&] { won = Time::GameTime() - tap; });
    fish->ClickOnChest(chest);
    EXPECT_TRUE(dotLine->GetGameObject()->ActiveSelf());
    // Just past the arrival at 1.3 s.
    Step(1.4);
    EXPECT_TRUE(chest->IsOpen());
    EXPECT_FALSE(dotLine->GetGameObject()->ActiveSelf());
    // The fish stops at the place the chest names for it, which need not be the chest's own
    // position.
    EXPECT_LT((fish->GetTransform()->Position() - chest->FishPosition()).Length(), 1e-3f);
    Step(2.0);
    Fish::OnGameWin.Remove(id);
    EXPECT_NEAR(won, 3.3, kSlack);
}

// The line starts at the target and points back to the fish, so shortening it keeps the target end
// in place while the other end follows the fish.
TEST_F(StepFishMeal, TheDotLineRunsFromTheTargetToTheFishAndShrinksWithTheMove) {
    Play(BubbleFirstLevel(3));
    Slot* slot = SlotsOf(1).front();
    Vec2 from = slot->GetTransform()->Position(), to = fish->GetTransform()->Position();
    fish->ClickOnSlot(slot);
    EXPECT_EQ(dotLine->GetTransform()->Position(), from);
    EXPECT_NEAR(dotLine->Length(), (to - from).Length(), 1e-4f);
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.14159265f;
    // The remainder brings the difference into -180..180, so that 350 and -10 degrees count as the
    // same direction.
    EXPECT_NEAR(std::remainder(dotLine->GetTransform()->Rotation() - angle, 360.0f), 0.0f, 1e-2f);
    Step(1.5);
    EXPECT_NEAR(dotLine->Length(), 0.0f, 1e-3f);
    EXPECT_TRUE(dotLine->GetGameObject()->ActiveSelf()) << "it stays, at no length, until the next tap";
}

TEST_F(StepFishMeal, PointsLabelsShowThePointsAndAPlusOnBubbles) {
    EXPECT_EQ(PointsText::Format(15, true), "+15");
    EXPECT_EQ(PointsText::Format(15, false), "15");
    // The kit's fish has no label, so one is made as its child. A label shows the points of the
    // fish or slot it belongs to.
    GameObject* label = world.CreateObject("Points", fish->GetTransform());
    auto* text = label->AddComponent<SpriteRenderer>();
    label->AddComponent<PointsText>();
    Play(BubbleFirstLevel(3));
    EXPECT_EQ(text->Label(), "10") << "the player's start points";
    Slot* bubble = SlotWhere(1, [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; });
    auto* bubbleLabel = bubble->GetComponentInChildren<PointsText>()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(bubbleLabel->Label(), "+" + std::to_string(bubble->Points()));
    Slot* fishSlot = Inedible(1);
    auto* fishLabel = fishSlot->GetComponentInChildren<PointsText>()->GetComponent<SpriteRenderer>();
    EXPECT_EQ(fishLabel->Label(), std::to_string(fishSlot->Points()));
    fish->ClickOnSlot(bubble);
    Step(2.0);
    // The bubble is worth the authored 20, so the label goes from 10 to 30, and the player's label
    // has no plus.
    EXPECT_EQ(text->Label(), std::to_string(10 + 20));
}

}  // namespace
}  // namespace tp
