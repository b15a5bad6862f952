#pragma once
/// Reading a mini-game's level number from its stage parameter.
#include <string>

namespace tp {

/// A whole number with optional blanks around it and a leading sign, and nothing else; false
/// (and `out` untouched) for any other text or a number beyond int.
bool ParseLevelNumber(const std::string& text, int& out);

}  // namespace tp
