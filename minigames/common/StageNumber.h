#pragma once
/// Reading a mini-game's level number from its stage parameter text.
#include <optional>
#include <string>

namespace tp {

/// The whole decimal number the text holds (blanks around it allowed, an optional sign), or
/// nothing when the text is anything else or does not fit an int.
std::optional<int> ParseWholeNumber(const std::string& text);

/// The settings entry of level `number` (levels count from 1): number - 1, where the smallest int,
/// which has no predecessor, stays as it is (an entry no settings hold).
int LevelEntryOf(int number);

/// The current stage's parameter text ("" without a current level).
std::string CurrentStageParameter();

}  // namespace tp
