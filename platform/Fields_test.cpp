// Values from data files that the engine cannot use are logged with the file, the object and the
// field, and the field keeps its default.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Fields.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The values are consecutive, so a range from Off to Fast covers exactly the valid ones; the
// comparison is made on the underlying integers.
enum class Mode { Off = 0, Slow = 1, Fast = 2 };

// Pairs fields of different types with ranges. The defaults lie inside their ranges and differ
// from the values the cases feed in, so a kept default can be told from an overwritten field.
struct Limits {
    float seconds = 1.5f;
    int count = 3;
    double rate = 2.0;
    Vec2 point{1, 1};
    Color tint{0.5f, 0.5f, 0.5f, 1};
    std::vector<float> steps{0.1f};
    Mode mode = Mode::Slow;
    float free = 7.0f;  // no range: still finite
    void Fields(FieldReader& f) {
        f("seconds", seconds, kDurationRange);
        f("count", count, Range{0, 10});
        f("rate", rate, Range{0.0, 100.0});
        f("point", point, kPositionRange);
        f("tint", tint, kColorRange);
        // The range is checked on each element, yet the list is taken or refused as a whole.
        f("steps", steps, kDurationRange);
        f("mode", mode, Range{Mode::Off, Mode::Fast});
        f("free", free);
    }
};

// Starts from a fresh Limits, so a field that is absent or refused shows its default in the
// result. The load is expected to succeed even when a value is bad, and the name limits becomes
// the prefix of the messages.
Limits Read(const std::string& json) {
    Limits l;
    EXPECT_TRUE(Resources::ReadJsonInto(json, "limits", [&](FieldReader& f) { f.ReadValue(l); }));
    return l;
}

TEST(FieldRangesTest, ValuesOutsideTheirRangeOrNotFiniteKeepTheDefaultAndAreLoggedByField) {
    // The cases separate the stages at which a number can fail. For count, 18446744073709551615
    // and 8.9e19 do not fit a signed 64-bit integer, 99999999999 fits that but not an int, 2.5 is
    // not whole, and 11 passes all of these and is stopped only by the range 0 to 10.
    struct Case {
        const char* json;
        const char* logged;  // "" when the value is taken
    } cases[] = {
        {R"({"seconds": -1})", "field 'seconds': -1 is out of range (0 to 100000); kept 1.5"},
        {R"({"seconds": 1e300})", "field 'seconds': 1e+300 is too large for this field"},
        {R"({"count": 11})", "field 'count': 11 is out of range (0 to 10); kept 3"},
        {R"({"count": 99999999999})", "field 'count': integer out of range"},
        {R"({"count": 8.9e19})", "field 'count': integer out of range"},
        {R"({"count": -2.1e32})", "field 'count': integer out of range"},
        {R"({"count": 18446744073709551615})", "field 'count': integer out of range"},
        {R"({"count": 2.5})", "field 'count': expected an integer, got 2.5"},
        {R"({"rate": 100.5})", "field 'rate': 100.5 is out of range (0 to 100); kept 2"},
        {R"({"point": [0, 1e6]})", "field 'point': [0, 1e+06] is out of range (-100000 to 100000); kept [1, 1]"},
        {R"({"point": [0, 1e39]})", "field 'point': expected [x, y] of finite numbers"},
        {R"({"tint": [1, 1, 1.5]})", "field 'tint': [1, 1, 1.5, 1] is out of range (0 to 1)"},
        {R"({"steps": [0.5, -2, 1]})", "field 'steps': a list of 3 is out of range"},
        {R"({"mode": 3})", "field 'mode': 3 is out of range (0 to 2); kept 1"},
        {R"({"free": -1e39})", "field 'free': -1e+39 is too large for this field"},
        {R"({"seconds": 0, "count": 10, "rate": 0, "point": [-100000, 100000], "mode": 0, "free": -1e38})", ""},
    };
    for (const Case& c : cases) {
        // Made anew for each case and before the read, so that the line count below covers this
        // case alone.
        LogCapture log;
        Limits l = Read(c.json);
        Limits defaults;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("limits: ") + c.logged)) << c.json << "\n" << log.Joined();
            // A bad value is reported once: for 1e300 the conversion error is logged and the range
            // check is then skipped.
            EXPECT_EQ(log.Lines().size(), 1u) << log.Joined();
            // Nothing changed: each case spoils one field, and that one kept its default.
            EXPECT_EQ(l.seconds, defaults.seconds) << c.json;
            EXPECT_EQ(l.count, defaults.count) << c.json;
            EXPECT_EQ(l.point, defaults.point) << c.json;
            EXPECT_EQ(l.tint, defaults.tint) << c.json;
            // In [0.5, -2, 1] only -2 is out of range, and the two good elements are dropped with
            // it.
            EXPECT_EQ(l.steps, defaults.steps) << c.json;
            EXPECT_EQ(l.mode, defaults.mode) << c.json;
            EXPECT_EQ(l.free, defaults.free) << c.json;
        } else {
            // Both ends of a range are valid: count takes 10, seconds takes 0 and point takes
            // -100000 and 100000. The field free has no range, so -1e38 only has to fit a float.
            EXPECT_TRUE(log.Lines().empty()) << log.Joined();
            EXPECT_EQ(l.seconds, 0.0f);
            EXPECT_EQ(l.count, 10);
            EXPECT_EQ(l.point, (Vec2{-100000, 100000}));
            EXPECT_EQ(l.mode, Mode::Off);
            EXPECT_EQ(l.free, -1e38f);
        }
    }
}

TEST(FieldRangesTest, ASceneWithValuesTheEngineCannotUseIsBuiltWithTheDefaults) {
    Resources::SetDataDir(test::TestDataDir());
    World w;
    // The capture has to exist before the load, because the errors are logged while the scene is
    // read.
    LogCapture log;
    ASSERT_TRUE(w.LoadSceneNow("out_of_range"));
    const char* where = "scenes/out_of_range.json: object 'Drop'";
    for (const char* field : {": field 'position': [1e+30, 2] is out of range",
                              ": component Rigidbody2D: field 'gravityScale': 1e+09 is out of range",
                              ": component Rigidbody2D: field 'drag': 1e+300 is too large",
                              ": component CircleCollider2D: field 'radius': -1 is out of range",
                              ": component CircleCollider2D: field 'friction': expected a number",
                              ": component CircleCollider2D: field 'bounciness': 4 is out of range",
                              ": component SpriteRenderer: field 'color': [2, 0, 0, 1] is out of range",
                              ": component SpriteRenderer: field 'sortingOrder': 99999 is out of range"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(where) + field)) << field << "\n" << log.Joined();

    GameObject* drop = w.Find("Drop");
    ASSERT_NE(drop, nullptr);
    // The position is refused as a pair, so the usable y of 2 is not kept either.
    EXPECT_EQ(drop->GetTransform()->Position(), Vec2{});
    // Default-built components supply the expected values, so the checks follow the classes if
    // their defaults change.
    const Rigidbody2D defaultsBody;
    const CircleCollider2D defaultsCircle;
    auto* body = drop->GetComponent<Rigidbody2D>();
    EXPECT_EQ(body->GravityScale(), defaultsBody.GravityScale());
    EXPECT_EQ(body->Drag(), defaultsBody.Drag());
    EXPECT_EQ(body->AngularDrag(), 0.5f) << "the good values beside the bad ones are read";
    auto* circle = drop->GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle->Radius(), defaultsCircle.Radius());
    EXPECT_EQ(circle->Friction(), defaultsCircle.Friction());
    EXPECT_EQ(circle->Bounciness(), defaultsCircle.Bounciness());
    // The errors on Drop must not spill over to another object of the same scene.
    auto* fine = w.Find("Fine")->GetComponent<CircleCollider2D>();
    EXPECT_EQ(fine->Radius(), 0.25f);
    EXPECT_EQ(fine->Bounciness(), 1.0f);
    test::StepFrames(w, 3);  // and the scene runs
}

}  // namespace
}  // namespace tp
