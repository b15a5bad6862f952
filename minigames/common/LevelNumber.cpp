/*
 * Turns text into an int, refusing anything that is not entirely one number.
 */
#include "minigames/common/LevelNumber.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace tp {

bool ParseLevelNumber(const std::string& text, int& out) {
    const char* begin = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*begin))) ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but never clears it, so a stale ERANGE would reject
    // good text.
    errno = 0;
    long long v = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace tp
