#pragma once
/// The step fish levels: how many rows lie before the chest, how many slots each row has, and the
/// chances and point rules by which each row is built from the player's points. A data asset
/// referenced by the row generator in the scene; read-only in play.
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Math.h"

namespace tp::StepFish {

/// An inclusive range of whole numbers, [min, max] in data files.
struct IntPair {
    int min = 0;
    int max = 0;
};

class LevelSettings {
public:
    /// One level. Pairs are (minimum, maximum); float pairs are percentages of the player's points.
    struct Level {
        int _rowCount = 3;
        int _fishesInFirstRow = 3;
        IntPair _fishesInOtherRows{3, 4};
        IntPair _bubbleMinMaxCount{20, 200};
        IntPair _fishMinMaxCount{5, 500};
        int _pointsRoundStep = 5;
        int _firstRowBubbleChance = 50;
        int _firstRowBubblePoints = 20;
        int _firstRow1FishPoints = 7;
        IntPair _firstRow2FishPoints{12, 15};
        IntPair _firstRow3FishPoints{15, 20};
        int _prevRowHasBubbleChance = 25;
        int _prevRowNoHasBubbleChance = 75;
        Vec2 _bubblePercentPoints{50.0f, 100.0f};
        IntPair _smallFish1MinusPoints{5, 15};
        int _smallFishType2Chance = 50;
        int _smallFish2MinusPoints = 10;
        Vec2 _bigFishPercentPoints{110.0f, 150.0f};

        int RowCount() const { return _rowCount; }
        int FishesInFirstRow() const { return _fishesInFirstRow; }
        IntPair FishesInOtherRows() const { return _fishesInOtherRows; }
        IntPair BubbleMinMaxCount() const { return _bubbleMinMaxCount; }
        IntPair FishMinMaxCount() const { return _fishMinMaxCount; }
        int PointsRoundStep() const { return _pointsRoundStep; }
        int FirstRowBubbleChance() const { return _firstRowBubbleChance; }
        int FirstRowBubblePoints() const { return _firstRowBubblePoints; }
        int FirstRow1FishPoints() const { return _firstRow1FishPoints; }
        IntPair FirstRow2FishPoints() const { return _firstRow2FishPoints; }
        IntPair FirstRow3FishPoints() const { return _firstRow3FishPoints; }
        int PrevRowHasBubbleChance() const { return _prevRowHasBubbleChance; }
        int PrevRowNoHasBubbleChance() const { return _prevRowNoHasBubbleChance; }
        Vec2 BubblePercentPoints() const { return _bubblePercentPoints; }
        IntPair SmallFish1MinusPoints() const { return _smallFish1MinusPoints; }
        int SmallFishType2Chance() const { return _smallFishType2Chance; }
        int SmallFish2MinusPoints() const { return _smallFish2MinusPoints; }
        Vec2 BigFishPercentPoints() const { return _bigFishPercentPoints; }

        /// Every field by its name; pairs as [min, max].
        void Fields(FieldReader& f);
    };

    std::vector<Level> _levels;

    /// The level at `id` (from 0); any other id logs "Incorrect level id <id>" and gives level 0.
    /// An empty list gives a level of the defaults, with a log line.
    const Level& GetLevel(int id) const;
    int Count() const { return static_cast<int>(_levels.size()); }

    void Fields(FieldReader& f) { f("_levels", _levels); }
};

}  // namespace tp::StepFish
