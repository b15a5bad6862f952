/*
 * Reads the levels from data and picks one by its id. Fields binds each setting to its key, with
 * whole-number pairs going through ReadPair, and GetLevel falls back to a playable level when the
 * id does not fit.
 */
#include "minigames/stepfish/StepFishSettings.h"

#include "platform/Log.h"

namespace tp::StepFish {
namespace {
// A missing key leaves the pair at its default. A list of any other length, such as [3], reports
// an error and also leaves the pair as it was.
void ReadPair(FieldReader& f, const char* name, IntPair& pair) {
    if (!f.Has(name)) return;
    std::vector<int> values;
    f(name, values);
    if (values.size() == 2)
        pair = {values[0], values[1]};
    else
        f.Error(std::string(name) + " expects [min, max]");
}
}  // namespace

void LevelSettings::Level::Fields(FieldReader& f) {
    f("_rowCount", _rowCount);
    f("_fishesInFirstRow", _fishesInFirstRow);
    ReadPair(f, "_fishesInOtherRows", _fishesInOtherRows);
    ReadPair(f, "_bubbleMinMaxCount", _bubbleMinMaxCount);
    ReadPair(f, "_fishMinMaxCount", _fishMinMaxCount);
    f("_pointsRoundStep", _pointsRoundStep);
    f("_firstRowBubbleChance", _firstRowBubbleChance);
    f("_firstRowBubblePoints", _firstRowBubblePoints);
    f("_firstRow1FishPoints", _firstRow1FishPoints);
    ReadPair(f, "_firstRow2FishPoints", _firstRow2FishPoints);
    ReadPair(f, "_firstRow3FishPoints", _firstRow3FishPoints);
    f("_prevRowHasBubbleChance", _prevRowHasBubbleChance);
    f("_prevRowNoHasBubbleChance", _prevRowNoHasBubbleChance);
    f("_bubblePercentPoints", _bubblePercentPoints);
    ReadPair(f, "_smallFish1MinusPoints", _smallFish1MinusPoints);
    f("_smallFishType2Chance", _smallFishType2Chance);
    f("_smallFish2MinusPoints", _smallFish2MinusPoints);
    f("_bigFishPercentPoints", _bigFishPercentPoints);
}

// The reference points into _levels, so it holds only until that list is changed.
const LevelSettings::Level& LevelSettings::GetLevel(int id) const {
    if (id >= 0 && id < Count()) return _levels[static_cast<size_t>(id)];
    Log::Error("Incorrect level id " + std::to_string(id));
    if (!_levels.empty()) return _levels.front();
    // Static, so the returned reference stays valid after the call.
    static const Level defaults;
    Log::Error("STEP FISH: the level list is empty, playing a level of the defaults");
    return defaults;
}

}  // namespace tp::StepFish
