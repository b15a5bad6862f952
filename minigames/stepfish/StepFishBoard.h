#pragma once
/// The step fish board: rows laid out from left to right, each a column of slots (a fish or a
/// bubble worth some points). Only the row ahead of the player's fish exists: it is built when the
/// fish has eaten in the row before, from the fish's points at that moment; after the last row a
/// chest is placed.
#include <functional>
#include <memory>
#include <vector>

#include "minigames/stepfish/StepFishSettings.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {
class Template;
class Transform;
}  // namespace tp

namespace tp::StepFish {

class Chest;
class Row;

enum class SlotType { Fish = 0, Bubble = 1 };

/// Something that shows points: the player's fish and the slots.
class IPointable {
public:
    virtual ~IPointable() = default;
    virtual int GetPoints() const = 0;
    virtual Event<>::HandlerId AddPointsChangeHandler(std::function<void()> handler) = 0;
    virtual void RemovePointsChangeHandler(Event<>::HandlerId id) = 0;
};

/// The integer nearest to `x`, a half going to the even neighbour (x in single precision).
int Nearest(float x);
/// nearest(percent × points / 100), computed in single precision.
int SharePoints(float percent, int points);
/// Points of a later row: a multiple of `step` nearest to `raw`, then brought into `clamp`.
int StepAndClamp(int raw, int step, IntPair clamp);
/// The scale that shows a number of points: 1 + 0.3 × min(points / 200, 1); 1 below 0 points.
float ScaleForPoints(int points);

/// One slot of a row (component of the fish and bubble templates).
class Slot : public Component, public IPointable, public IPointerClickHandler {
public:
    Ref<Transform> _meshHolder;
    SlotType _slotType = SlotType::Fish;
    bool _rotateable = true;
    /// Raised after every change of the points.
    Event<> OnPointsChange;

    /// "_meshHolder" (ref), "_slotType", "_rotateable".
    void Fields(FieldReader& f) override;

    Transform* MeshHolder() const;
    SlotType GetSlotType() const { return _slotType; }
    bool Rotateable() const { return _rotateable; }
    StepFish::Row* ParentRow() const { return m_row.Get(); }
    /// Position in the row, 0 at the top.
    int Id() const { return m_id; }
    int Points() const { return m_points; }

    void Initialize(StepFish::Row* row, int id, int points);
    void UpdateScale();
    /// The slot ate the player's fish and grows by its points.
    void EatFish(int addPoints);
    void Die();
    /// A fish slot's skin plays its eat clip; a bubble does nothing.
    void PlayEatAnimation(float moveTime);

    int GetPoints() const override { return m_points; }
    Event<>::HandlerId AddPointsChangeHandler(std::function<void()> handler) override;
    void RemovePointsChangeHandler(Event<>::HandlerId id) override;
    /// A tap released over the slot asks the player's fish to take it.
    void OnPointerClick(PointerEventData& e) override;

private:
    void RaisePointsChange();
    Ref<StepFish::Row> m_row;
    int m_id = 0;
    int m_points = 0;
    Tween m_scaleTween;
};

/// What a slot will be, before the slots are placed.
struct SlotParam {
    SlotType Type = SlotType::Fish;
    int Points = 0;
};

/// A column of slots (component of the row template).
class Row : public Component {
public:
    std::shared_ptr<Template> _fhishSlotPrefab;
    std::shared_ptr<Template> _bubbleSlotPrefab;
    float _slotSpace = 2.0f;

    /// "_fhishSlotPrefab", "_bubbleSlotPrefab" (template paths), "_slotSpace".
    void Fields(FieldReader& f) override;

    /// The row's number, 1 for the first.
    int RowId() const { return m_rowId; }
    bool HasBubble() const { return m_hasBubble; }
    /// Top to bottom; destroyed slots read empty.
    const std::vector<Ref<Slot>>& Slots() const { return m_slots; }

    /// Draws the slots' kinds and points, then places them in a random order, top to bottom
    /// about the row's centre.
    void Initialize(int rowId, int slotCount);
    /// The first pass alone: the records of a row built for a player of `playerPoints`, in slot order.
    static std::vector<SlotParam> MakeSlotParams(const LevelSettings::Level& level, int rowId, int slotCount,
                                                 int playerPoints, bool prevRowHasBubble);

private:
    int m_rowId = 0;
    bool m_hasBubble = false;
    std::vector<Ref<Slot>> m_slots;
};

/// Builds the rows of the level being played (one per scene, reachable through `Instance`).
class RowGenerator : public Component {
public:
    std::shared_ptr<LevelSettings> _levelSettings;
    std::shared_ptr<Template> _rowPrefab;
    std::shared_ptr<Template> _chestPrefab;
    float _rowSpace = 3.0f;
    bool _selfInitLevel = false;

    static RowGenerator* Instance();

    /// "_levelSettings" (asset path), "_rowPrefab", "_chestPrefab" (template paths), "_rowSpace", "_selfInitLevel".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// Clears the board, takes level `id` of the list and builds row 1.
    void InitLevel(int id);
    /// Clears the board and builds row 1 of the same level.
    void Restart();
    /// Removes every row and the chest; the camera goes back to x = 0 at once.
    void Clear();
    /// The next row, or after the last one the chest.
    void SpawnNextRow();
    /// The row with this 1-based number, or null (below 1 or beyond the rows built).
    StepFish::Row* GetRow(int number) const;
    /// Becomes `Instance` (once).
    void Initialize();

    float RowSpace() const { return _rowSpace; }
    const LevelSettings::Level& Level() const { return _level; }
    Chest* GetChest() const;
    /// Rows built so far (the chest counts as one more).
    int CurrentRowCount() const { return _currentRow; }

private:
    LevelSettings::Level _level;
    int _currentRow = 0;
    std::vector<Ref<StepFish::Row>> _rows;
    bool _initialized = false;
    Ref<Chest> _chest;
};

}  // namespace tp::StepFish
