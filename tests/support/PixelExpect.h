#pragma once
/// Exact pixel checks for the rasteriser and the renderer's tests.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Image.h"

namespace tp::test {

inline std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

/// Every pixel must have the colour that `want` gives for its column and row (row 0 at the top);
/// the first few wrong ones are named.
inline void ExpectPixels(const Image& img, const std::function<Color32(int, int)>& want, const std::string& label) {
    int wrong = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            Color32 w = want(x, y), got = img.GetPixel(x, y);
            if (got != w && wrong++ < 5)
                ADD_FAILURE() << label << ": pixel (" << x << "," << y << ") is " << Str(got) << ", want " << Str(w);
        }
    EXPECT_EQ(wrong, 0) << label;
}

}  // namespace tp::test
