/*
 * Builds the board one row at a time and does the arithmetic behind its points. RowGenerator
 * counts upwards: each SpawnNextRow creates a row object, whose Initialize draws a record per
 * slot, shuffles the records and creates the slots; once the count passes the level's rows, a
 * chest is placed instead. Rows after the first are computed from the fish's points at the moment
 * of the call, so those points must be up to date before SpawnNextRow runs. Slots announce changes
 * of their points through an event and hand taps to the player's fish.
 */
#include "minigames/stepfish/StepFishBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "minigames/stepfish/StepFishActors.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"

namespace tp::StepFish {

static ComponentRegistration<Slot> g_slotRegistration("StepFish.Slot");
static ComponentRegistration<Row> g_rowRegistration("StepFish.Row");
static ComponentRegistration<RowGenerator> g_rowGeneratorRegistration("StepFish.RowGenerator");

namespace {
// The generator behind `RowGenerator::Instance`: set by its Initialize and emptied by its
// OnDestroy, so callers must expect null.
Ref<RowGenerator> g_generator;

/// A draw from an inclusive range (a reversed range gives its minimum).
int DrawInclusive(IntPair p) {
    if (p.max <= p.min) return p.min;
    if (p.max == std::numeric_limits<int>::max()) return Random::Range(p.min, p.max);  // no room for max + 1
    // The integer Range leaves out its upper end, hence the + 1: {2, 4} draws from Range(2, 5),
    // which gives 2, 3 or 4.
    return Random::Range(p.min, p.max + 1);
}
/// a - b, held at the ends of int (level data may hold any numbers).
int Minus(int a, int b) {
    int64_t d = static_cast<int64_t>(a) - b;
    return static_cast<int>(std::clamp<int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
/// A draw over 0..99.
int DrawPercent() { return Random::Range(0, 100); }
}  // namespace

int Nearest(float x) {
    float n = std::nearbyint(x);  // the default rounding mode: a half to the even neighbour
    // Out-of-range values (from broken level data) stop at the ends of int instead of overflowing.
    if (!(n > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    // The largest int becomes 2147483648 as a float, one more than int can hold, so the test must
    // be strict for the cast below to stay in range. Both tests are written negated because NaN
    // fails every comparison; it therefore leaves at the first one with the smallest int.
    if (!(n < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(n);
}

// For example, 150 percent of 15 points is 22.5, and the half goes to the even neighbour: 22.
int SharePoints(float percent, int points) { return Nearest(percent * static_cast<float>(points) / 100.0f); }

// Rounds first and clamps second, so a limit holds even when it is not a multiple of the step: raw
// 13 with step 5 gives 2.6, then 3, then 15, and a maximum of 12 brings that to 12. A step below 1
// skips the rounding, which also avoids dividing by zero. The maximum is applied last and wins if
// the limits are reversed.
int StepAndClamp(int raw, int step, IntPair clamp) {
    int points = raw;
    if (step >= 1) {
        int64_t stepped = static_cast<int64_t>(step) * Nearest(static_cast<float>(raw) / static_cast<float>(step));
        stepped = std::clamp<int64_t>(stepped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        points = static_cast<int>(stepped);
    }
    if (points < clamp.min) points = clamp.min;
    if (points > clamp.max) points = clamp.max;
    return points;
}

// Grows evenly up to 200 points and then stays level: 100 points give 1.15, and 200 or more give
// 1.3.
float ScaleForPoints(int points) {
    if (points < 0) return 1.0f;
    return 1.0f + 0.3f * std::min(static_cast<float>(points) / 200.0f, 1.0f);
}

// --- Slot ------------------------------------------------------------------------------------------

void Slot::Fields(FieldReader& f) {
    f("_meshHolder", _meshHolder);
    f("_slotType", _slotType);
    f("_rotateable", _rotateable);
}

// Falls back to the slot's own transform when no holder is set.
Transform* Slot::MeshHolder() const {
    Transform* t = _meshHolder.Get();
    return t ? t : GetTransform();
}

// The points are stored before the event is raised, because handlers read them back through
// GetPoints.
void Slot::Initialize(StepFish::Row* row, int id, int points) {
    m_row = row;
    m_id = id;
    m_points = points;
    RaisePointsChange();
    UpdateScale();
}

void Slot::UpdateScale() {
    // Ends the running tween first; otherwise two tweens would drive the same scale when the
    // points change again within 0.2 s.
    m_scaleTween.Kill();
    m_scaleTween = Tweens::Scale(GetTransform(), ScaleForPoints(m_points), 0.2f).SetEase(Ease::OutBack);
}

// A slot of 50 points that eats a fish of 30 holds 80 and grows to scale 1.12.
void Slot::EatFish(int addPoints) {
    m_points += addPoints;
    RaisePointsChange();
    UpdateScale();
}

void Slot::Die() {
    GetGameObject()->SetActive(false);
    Destroy(GetGameObject());
}

void Slot::PlayEatAnimation(float moveTime) {
    if (_slotType != SlotType::Fish) return;
    if (FishSkin* skin = GetComponentInChildren<FishSkin>(true)) skin->PlayEatAnimation(moveTime);
}

void Slot::RaisePointsChange() {
    if (OnPointsChange.HasSubscribers()) OnPointsChange.Invoke();
}

Event<>::HandlerId Slot::AddPointsChangeHandler(std::function<void()> handler) {
    return OnPointsChange.Add(std::move(handler));
}

void Slot::RemovePointsChangeHandler(Event<>::HandlerId id) { OnPointsChange.Remove(id); }

void Slot::OnPointerClick(PointerEventData&) {
    if (Fish* fish = Fish::Instance()) fish->ClickOnSlot(this);
}

// --- Row -------------------------------------------------------------------------------------------

void Row::Fields(FieldReader& f) {
    f("_fhishSlotPrefab", _fhishSlotPrefab);
    f("_bubbleSlotPrefab", _bubbleSlotPrefab);
    f("_slotSpace", _slotSpace);
}

// Only the record at index 0 can be a bubble or the smaller fish; all others in a later row are
// sized from the big fish percentages. That fixed order is hidden from the player because
// Initialize shuffles the records. Row 1 never reads `playerPoints`, so it can be built whatever
// the fish holds at the time.
std::vector<SlotParam> Row::MakeSlotParams(const LevelSettings::Level& level, int rowId, int slotCount,
                                           int playerPoints, bool prevRowHasBubble) {
    std::vector<SlotParam> params;
    for (int i = 0; i < slotCount; ++i) {
        SlotParam p;
        if (rowId == 1) {
            // The first row is authored: its values are used as they stand.
            if (i == 0) {
                // The draw is 0 to 99 and the test is strict, so a chance of 30 succeeds for 0 to
                // 29, 0 never succeeds and 100 always does.
                bool bubble = DrawPercent() < level.FirstRowBubbleChance();
                p = bubble ? SlotParam{SlotType::Bubble, level.FirstRowBubblePoints()}
                           : SlotParam{SlotType::Fish, level.FirstRow1FishPoints()};
            } else if (i == 1) {
                p = {SlotType::Fish, DrawInclusive(level.FirstRow2FishPoints())};
            } else {
                p = {SlotType::Fish, DrawInclusive(level.FirstRow3FishPoints())};
            }
            params.push_back(p);
            continue;
        }
        int raw = 0;
        // The fish limits apply unless the bubble branch below replaces them with its own.
        IntPair clamp = level.FishMinMaxCount();
        if (i == 0) {
            int chance = prevRowHasBubble ? level.PrevRowHasBubbleChance() : level.PrevRowNoHasBubbleChance();
            if (DrawPercent() < chance) {
                Vec2 q = level.BubblePercentPoints();
                p.Type = SlotType::Bubble;
                raw = SharePoints(Random::Range(q.x, q.y), playerPoints);
                clamp = level.BubbleMinMaxCount();
            } else {
                // The one smaller fish of the row.
                p.Type = SlotType::Fish;
                if (DrawPercent() < level.SmallFishType2Chance())
                    raw = Minus(playerPoints, level.SmallFish2MinusPoints());
                else
                    raw = Minus(playerPoints, DrawInclusive(level.SmallFish1MinusPoints()));
            }
        } else {
            Vec2 q = level.BigFishPercentPoints();
            p.Type = SlotType::Fish;
            raw = SharePoints(Random::Range(q.x, q.y), playerPoints);
        }
        p.Points = StepAndClamp(raw, level.PointsRoundStep(), clamp);
        params.push_back(p);
    }
    return params;
}

void Row::Initialize(int rowId, int slotCount) {
    m_rowId = rowId;
    m_hasBubble = false;
    m_slots.clear();
    RowGenerator* generator = RowGenerator::Instance();
    Fish* fish = Fish::Instance();
    // For row 1 this asks for row 0, which GetRow answers with null, so the first row counts as
    // having no bubble before it.
    StepFish::Row* prev = generator ? generator->GetRow(rowId - 1) : nullptr;
    std::vector<SlotParam> params = MakeSlotParams(generator ? generator->Level() : LevelSettings::Level{}, rowId,
                                                   slotCount, fish ? fish->Points() : 0, prev && prev->HasBubble());
    World* w = World::Current();
    for (int i = 0; i < slotCount; ++i) {
        // Picks without replacement: each record is used once, and the list shrinks by one per
        // pass even when a slot is skipped, so the pick always has something to draw from.
        size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(params.size())));
        SlotParam p = params[pick];
        params.erase(params.begin() + static_cast<std::ptrdiff_t>(pick));
        const std::shared_ptr<Template>& prefab = p.Type == SlotType::Bubble ? _bubbleSlotPrefab : _fhishSlotPrefab;
        if (!prefab) {
            Log::Error("STEP FISH ROW: no slot template for a " +
                       std::string(p.Type == SlotType::Bubble ? "bubble" : "fish") + " on " + GetGameObject()->Name());
            continue;
        }
        GameObject* go = w->Instantiate(*prefab, GetTransform());
        Slot* slot = go ? go->GetComponent<Slot>() : nullptr;
        if (!slot) {
            Log::Error("STEP FISH ROW: the slot template " + prefab->Path() + " has no StepFish.Slot");
            if (go) Destroy(go);
            continue;
        }
        // Centres the column on the row: 3 slots spaced by 2 stand at y = 2, 0 and -2. The place
        // depends on `i`, so a skipped slot leaves a gap, and the ids of later slots then run
        // ahead of their indexes in `m_slots`.
        go->GetTransform()->SetLocalPosition(
            {0.0f, _slotSpace * static_cast<float>(slotCount - 1) / 2.0f - _slotSpace * static_cast<float>(i)});
        slot->Initialize(this, i, p.Points);
        // Set only once the bubble is really placed; the next row's bubble chance depends on it.
        if (p.Type == SlotType::Bubble) m_hasBubble = true;
        m_slots.emplace_back(slot);
    }
}

// --- RowGenerator ------------------------------------------------------------------------------------

RowGenerator* RowGenerator::Instance() { return g_generator.Get(); }

void RowGenerator::Fields(FieldReader& f) {
    f("_levelSettings", _levelSettings);
    f("_rowPrefab", _rowPrefab);
    f("_chestPrefab", _chestPrefab);
    f("_rowSpace", _rowSpace);
    f("_selfInitLevel", _selfInitLevel);
}

void RowGenerator::Awake() {
    if (!_initialized) Initialize();
    if (_selfInitLevel) InitLevel(0);
}

void RowGenerator::OnDestroy() {
    // Clears the shared reference only if it is still this generator, so a newer one that has
    // taken over stays reachable.
    if (g_generator.Get() == this) g_generator.Reset();
}

void RowGenerator::Initialize() {
    if (_initialized) return;
    g_generator = this;
    _initialized = true;
}

void RowGenerator::InitLevel(int id) {
    Clear();
    if (_levelSettings) {
        // Kept in a member so that Restart can build the same level again without the list.
        _level = _levelSettings->GetLevel(id);
    } else {
        Log::Error("STEP FISH: " + GetGameObject()->Name() + " has no level list, playing a level of the defaults");
        _level = LevelSettings::Level{};
    }
    if (_level.PointsRoundStep() < 1)
        Log::Error("STEP FISH: points round step " + std::to_string(_level.PointsRoundStep()) +
                   " is below 1: later rows are not rounded");
    SpawnNextRow();
}

void RowGenerator::Restart() {
    Clear();
    SpawnNextRow();
}

// Resetting the count makes the next SpawnNextRow build row 1, so both callers clear before they
// spawn.
void RowGenerator::Clear() {
    _currentRow = 0;
    // Hidden at once: the objects themselves go at the end of the frame.
    for (Ref<StepFish::Row>& r : _rows)
        if (StepFish::Row* row = r.Get()) {
            row->GetGameObject()->SetActive(false);
            Destroy(row->GetGameObject());
        }
    if (Chest* chest = _chest.Get()) {
        chest->GetGameObject()->SetActive(false);
        Destroy(chest->GetGameObject());
    }
    _chest.Reset();
    _rows.clear();
    if (Cam* cam = Cam::Instance()) cam->Move(0.0f, 0.0f);
}

void RowGenerator::SpawnNextRow() {
    ++_currentRow;
    // Puts each row in the middle of its own strip: with a spacing of 3, row 1 stands at x = 1.5
    // and row 2 at 4.5. The chest takes the next strip, so after 4 rows it stands at 13.5.
    Vec2 at{_rowSpace * static_cast<float>(_currentRow) - _rowSpace / 2.0f, 0.0f};
    World* w = World::Current();
    if (_currentRow > _level.RowCount()) {
        if (!_chestPrefab) {
            Log::Error("STEP FISH: " + GetGameObject()->Name() + " has no chest template");
            return;
        }
        GameObject* go = w->Instantiate(*_chestPrefab, GetTransform());
        if (!go) return;
        go->GetTransform()->SetLocalPosition(at);
        _chest = go->GetComponent<Chest>();
        if (!_chest) Log::Error("STEP FISH: the chest template " + _chestPrefab->Path() + " has no StepFish.Chest");
        return;
    }
    if (!_rowPrefab) {
        Log::Error("STEP FISH: " + GetGameObject()->Name() + " has no row template");
        return;
    }
    GameObject* go = w->Instantiate(*_rowPrefab, GetTransform());
    StepFish::Row* row = go ? go->GetComponent<StepFish::Row>() : nullptr;
    if (!row) {
        Log::Error("STEP FISH: the row template " + _rowPrefab->Path() + " has no StepFish.Row");
        if (go) Destroy(go);
        return;
    }
    go->GetTransform()->SetLocalPosition(at);
    if (_currentRow == 1)
        row->Initialize(1, _level.FishesInFirstRow());
    else
        row->Initialize(_currentRow, DrawInclusive(_level.FishesInOtherRows()));
    // Added only after Initialize, which looks up the row before it by number; until then GetRow
    // does not find the new row.
    _rows.emplace_back(row);
}

// The result can also be null for a number in range, when that row's object is gone.
StepFish::Row* RowGenerator::GetRow(int number) const {
    if (number < 1 || number > static_cast<int>(_rows.size())) return nullptr;
    return _rows[static_cast<size_t>(number - 1)].Get();
}

Chest* RowGenerator::GetChest() const { return _chest.Get(); }

}  // namespace tp::StepFish
