/*
 * Holds the parts of the value types that need trigonometry or text parsing, rotating a vector
 * through sine and cosine and turning hex digit pairs into colour components.
 */
#include "platform/Math.h"

#include <cstring>
#include <string>

namespace tp {

Vec2 Vec2::Rotated(float degrees) const {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255
    // and then about (1, 0.502, 0, 1).
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        std::string byte(text + 1 + i * 2, 2);
        char* end = nullptr;
        unsigned long b = std::strtoul(byte.c_str(), &end, 16);
        if (!end || *end != '\0') return false;
        v[i] = static_cast<unsigned>(b);
    }
    out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
    return true;
}

}  // namespace tp
