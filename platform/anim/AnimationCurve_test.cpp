/*
 * Checks interpolation, held ends, the empty curve and loading from JSON.
 */
#include <gtest/gtest.h>

#include "platform/Fields.h"
#include "platform/anim/AnimationCurve.h"

#include <nlohmann/json.hpp>

namespace tp {
namespace {

TEST(AnimationCurve, LinearBetweenKeysHeldOutsideThemAndZeroWhenEmpty) {
    // The keys are out of order, so the cases below also depend on the constructor's sort.
    AnimationCurve c({{1.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 2.0f}});
    struct Case {
        float t, v;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {1.5f, 2}, {3, 2}};
    for (const Case& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << "t = " << k.t;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, ReadsItsKeysFromData) {
    nlohmann::json j = nlohmann::json::parse(R"({"keys": [[0, 0], [0.5, 0.8], [1, 1]]})");
    AnimationCurve c;
    FieldReader f(&j, "test");
    c.Fields(f);
    EXPECT_EQ(f.ErrorCount(), 0);
    // Halfway from 0 to 0.8 is 0.4; halfway from 0.8 to 1 is 0.9.
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 0.9f);
}

}  // namespace
}  // namespace tp
