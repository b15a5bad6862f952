/*
 * Reads a whole number strictly out of text, and fetches the current level's parameter text from
 * the game manager.
 */
#include "minigames/common/StageNumber.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "core/GameManager.h"

namespace tp {

std::optional<int> ParseWholeNumber(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // from_chars takes a minus but no plus, so a plus is stepped over; a lone "+" leaves nothing
    // and gives no value.
    if (b < e && text[b] == '+') ++b;
    if (b == e) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
    // Stopping early means leftover characters, so "12a" is refused rather than read as 12;
    // overflow shows in ec.
    if (ec != std::errc() || end != text.data() + e) return std::nullopt;
    return value;
}

std::string CurrentStageParameter() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->CurrentLevelInfo ? gm->CurrentLevelInfo->StageParameter() : std::string();
}

int LevelEntryOf(int number) { return number == std::numeric_limits<int>::min() ? number : number - 1; }

}  // namespace tp
