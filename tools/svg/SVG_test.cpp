/*
 * Feeds SVG text and files to the reader and compares the splines, names, view box and logged
 * errors with values worked out by hand. Most tests wrap path data in a small document, construct
 * an SVG from it, which parses at once, and then ask it for its splines. Expected points are on
 * the y-up frame, so a page y of 20 is expected as -20. Table-driven tests build a fresh reader
 * for each case, so no case depends on the one before. The closing tests write outlines back as
 * path data and read them again, first for a hand-made path and then for the icons installed on
 * the system.
 */
#include "tools/svg/SVG.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "tests/support/TestSupport.h"
#include "tools/svg/SplinePathData.h"

namespace tp::morvela {
namespace {

using PT = SplinePoint::Type;

/// A point as the tests expect it: the position and both handles, on the y-up frame.
struct Expect {
    // The handles are absolute positions like the point itself, not offsets from it, so a handle
    // of no length equals the position. Two numbers are enough for each, as z defaults to 0.
    Vector3 position, tangent, tangent2;
};

// The root attributes are pasted directly after the closing quote of the namespace, so they must
// bring their own leading space. Nothing is escaped: the body has to be well-formed XML already.
std::string Doc(const std::string& body, const std::string& rootAttrs = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\"" + rootAttrs + ">" + body + "</svg>";
}

// As with the root attributes, `attrs` needs a leading space, and `d` must not contain a double
// quote.
std::string PathDoc(const std::string& d, const std::string& attrs = "") {
    return Doc("<path d=\"" + d + "\"" + attrs + "/>");
}

// The tolerance is absolute. It absorbs the rounding of thirds and of rotations by 90 degrees; z
// is compared as well, so a point that left the plane fails.
void ExpectNear(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// The size check returns from this helper alone, which keeps the indexing below in range; the
// calling test carries on.
void ExpectPoints(const SVG::SplineDefinition& s, const std::vector<Expect>& want, const std::string& what) {
    ASSERT_EQ(s.pointCount(), static_cast<int>(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        std::string at = what + ", point " + std::to_string(i);
        ExpectNear(s.points[i].position, want[i].position, at + " position");
        ExpectNear(s.points[i].tangent, want[i].tangent, at + " in-handle");
        ExpectNear(s.points[i].tangent2, want[i].tangent2, at + " out-handle");
    }
}

/// A point whose handles both sit on it.
Expect On(float x, float y) { return {{x, y}, {x, y}, {x, y}}; }

// --- Path commands ----------------------------------------------------------------------------

struct PathCase {
    const char* what;
    // Path data in page coordinates, y pointing down, while the expected points beside it are
    // already flipped.
    const char* d;
    std::vector<std::vector<Expect>> subPaths;
    // Runs parallel to `subPaths` and is indexed without a check of its own, so a case needs one
    // flag for each sub-path.
    std::vector<bool> closed;
};

// The quadratic cases follow from the two-thirds rule. For "M0 0 Q 10 10 20 0" the handles lie two
// thirds of the way from each end to the control point: x is 0 + 20/3 = 6.67 and 20 - 20/3 =
// 13.33, and y is 6.67 on the page, so -6.67 here. A following "T 40 0" mirrors the control point
// (10, 10) through (20, 0) to (30, -10), which gives the out-handle (26.67, 6.67) and the
// in-handle (33.33, 6.67).
TEST(SvgPathData, CommandsGiveTheirPointsAndHandles) {
    // With no earlier curve, T takes the pen as its control point. From 0 to 10 the in-handle is
    // then 10 - 20/3 = 10/3, and the control point mirrored to 20 puts the next out-handle at 10 +
    // 20/3 = 20 - 10/3.
    const float third = 10.0f / 3.0f;
    // Some of these test where one number stops and the next begins. "M10-5L1.5.5" holds 10, -5,
    // 1.5 and .5, because a sign or a second dot starts a new number. In "0110 0" the two arc
    // flags are single digits, 0 and 1, and the end point is then 10, 0.
    const std::vector<PathCase> cases = {
        {"absolute line", "M 10 20 L 30 40", {{On(10, -20), On(30, -40)}}, {false}},
        {"cubic", "M0,0 C 10,0 20,10 30,10",
         {{{{0, 0}, {0, 0}, {10, 0}}, {{30, -10}, {20, -10}, {30, -10}}}}, {false}},
        {"quadratic raised to cubic", "M0 0 Q 10 10 20 0",
         {{{{0, 0}, {0, 0}, {6.666667f, -6.666667f}}, {{20, 0}, {13.333333f, -6.666667f}, {20, 0}}}}, {false}},
        {"quadratic shorthand after a move is straight", "M0 0 T 10 0 20 0",
         {{{{0, 0}, {0, 0}, {0, 0}}, {{10, 0}, {third, 0}, {20 - third, 0}}, {{20, 0}, {20, 0}, {20, 0}}}},
         {false}},
        {"quadratic shorthand mirrors the last control point", "M0 0 Q 10 10 20 0 T 40 0",
         {{{{0, 0}, {0, 0}, {6.666667f, -6.666667f}},
           {{20, 0}, {13.333333f, -6.666667f}, {26.666667f, 6.666667f}},
           {{40, 0}, {33.333333f, 6.666667f}, {40, 0}}}},
         {false}},
        {"cubic shorthand mirrors the last cubic handle", "M0 0 C 0 10 10 10 10 0 S 20 -10 20 0",
         {{{{0, 0}, {0, 0}, {0, -10}}, {{10, 0}, {10, -10}, {10, 10}}, {{20, 0}, {20, 10}, {20, 0}}}}, {false}},
        {"cubic shorthand after a line starts on the point", "M0 0 L 10 0 S 20 10 30 0",
         {{On(0, 0), On(10, 0), {{30, 0}, {20, -10}, {30, 0}}}}, {false}},
        {"relative cubic from the pen", "M 10 10 c 0 10 10 10 10 0",
         {{{{10, -10}, {10, -10}, {10, -20}}, {{20, -10}, {20, -20}, {20, -10}}}}, {false}},
        {"horizontal and vertical, absolute and relative", "M 1 2 H 5 v 3 h -2 V 0",
         {{On(1, -2), On(5, -2), On(5, -5), On(3, -5), On(3, 0)}}, {false}},
        {"a relative move after a close starts from the closed sub-path's start",
         "m 10 10 l 5 0 0 5 z m 2 2 l 1 0",
         {{On(10, -10), On(15, -10), On(15, -15)}, {On(12, -12), On(13, -12)}}, {true, false}},
        {"a relative move continues from the end of the last sub-path", "M 1 1 L 4 1 m 1 1 l 1 0",
         {{On(1, -1), On(4, -1)}, {On(5, -2), On(6, -2)}}, {false, false}},
        {"more pairs after a move are lines; relative ones from the last point", "m 1 1 2 0 0 2",
         {{On(1, -1), On(3, -1), On(3, -3)}}, {false}},
        {"drawing after a close starts a new sub-path at the closed one's start", "M 0 0 L 10 0 Z L 0 10",
         {{On(0, 0), On(10, 0)}, {On(0, 0), On(0, -10)}}, {true, false}},
        {"numbers end where the grammar says", "M10-5L1.5.5", {{On(10, 5), On(1.5f, -0.5f)}}, {false}},
        {"exponents, signs and bare fractions", "M 1e1 2E-1 L +1 .5 -.5e+1,3", {{On(10, -0.2f), On(1, -0.5f), On(-5, -3)}},
         {false}},
        {"an arc adds no point but moves the pen", "M 0 0 A 5 5 0 0 1 10 0 l 0 10", {{On(0, 0), On(10, -10)}}, {false}},
        {"arc flags written together", "M0 0a5 5 0 0110 0l0 10", {{On(0, 0), On(10, -10)}}, {false}},
    };
    for (const PathCase& c : cases) {
        LogCapture log;
        SVG svg(PathDoc(c.d), "case.svg");
        auto splines = svg.CreateSplines();
        // Must stop the test on a mismatch, since the loop below indexes both lists of the case by
        // spline.
        ASSERT_EQ(splines.size(), c.subPaths.size()) << c.what;
        for (size_t i = 0; i < splines.size(); ++i) {
            ExpectPoints(*splines[i], c.subPaths[i], std::string(c.what) + ", sub-path " + std::to_string(i));
            EXPECT_EQ(splines[i]->closed, c.closed[i]) << c.what;
            EXPECT_EQ(splines[i]->type, SVG::SplineDefinition::Type::Bezier) << c.what;
        }
        EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << c.what << ": " << log.Joined();
    }
}

// The S command mirrors the in-handle of (20, 0): page (20, 5) becomes (20, -5), so both handles
// lie on one line through the point. That is why point 2 is mirrored, while point 1, where a
// straight line meets a cubic, is broken and its handles stay independent.
TEST(SvgPathData, PointTypesFollowTheCommands) {
    SVG svg(PathDoc("M 0 0 L 10 0 C 10 5 20 5 20 0 S 30 -5 30 0"), "types.svg");
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 1u);
    ASSERT_EQ(s[0]->pointCount(), 4);
    EXPECT_EQ(s[0]->points[0].type, PT::SmoothMirrored);
    EXPECT_EQ(s[0]->points[1].type, PT::Broken);          // where the cubic leaves the line
    EXPECT_EQ(s[0]->points[2].type, PT::SmoothMirrored);  // the shorthand joins smoothly
    EXPECT_EQ(s[0]->points[3].type, PT::Broken);
    for (const SplinePoint& p : s[0]->points) {
        EXPECT_EQ(p.normal, (Vector3{0, 0, -1}));
        EXPECT_EQ(p.size, 1.0f);
        EXPECT_EQ(p.color, Color::White());
    }
}

struct ErrorCase {
    const char* what;
    const char* d;
    // Part of the expected message. It quotes the failing command from its letter up to the next
    // command letter; X is not one, so "X 3" is quoted as part of the L before it. For curves the
    // kind of curve follows the quoted text.
    const char* line;
    /// Points of each sub-path kept from before the error.
    std::vector<int> kept;
};

// Reading stops at the first error and does not pick up again at the next good command. In "M 0 0
// L 5 L 7 7" just the point of the move stays, although "L 7 7" is well formed. Complete steps
// inside the failing command do count: "Q 1 1 2 2 3" gives its first curve, hence two points,
// before the lone 3 fails.
TEST(SvgPathData, AnErrorKeepsWhatCameBeforeAndDropsTheRest) {
    const std::vector<ErrorCase> cases = {
        {"a move with one number", "M 10 L 5 5", "Error in M 10", {}},
        {"a line with an odd number", "M 0 0 L 5 L 7 7", "Error in L 5", {1}},
        {"an incomplete cubic", "M 0 0 C 1 2 3 4 5", "Error in C 1 2 3 4 5 Cubic", {1}},
        {"complete steps before the broken one stay", "M 0 0 Q 1 1 2 2 3", "Error in Q 1 1 2 2 3 Quadratic", {2}},
        {"two commas in a row", "M 0 0 L 10,,20 L 5 5", "Error in L 10,,20", {1}},
        {"a letter that is no command", "M 0 0 L 1 1 X 3 L 4 4", "Error in L 1 1 X 3", {2}},
        {"numbers after a close", "M 0 0 L 1 0 Z 5 L 2 2", "Error in Z 5", {2}},
        {"drawing before the first move", "L 5 5 M 0 0 L 1 1", "Error in L 5 5", {}},
        {"numbers before any command", "10 20 M 0 0", "Error in 10 20", {}},
        {"a number no float can hold", "M 0 0 L 1e999 0", "Error in L 1e999 0", {1}},
        {"an exponent without digits", "M 0 0 L 1e 2", "Error in L 1e 2", {1}},
    };
    for (const ErrorCase& c : cases) {
        LogCapture log;
        SVG svg(PathDoc(c.d), "bad.svg");
        // Checked before CreateSplines is called, so the error has to come from the constructor.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line)) << c.what << ": " << log.Joined();
        // One message per path, even where the rest would fail too: after the broken move in "M 10
        // L 5 5", the line would itself be drawing before any move.
        EXPECT_EQ(log.Count("Error in "), 1) << c.what;
        auto splines = svg.CreateSplines();
        ASSERT_EQ(splines.size(), c.kept.size()) << c.what;
        for (size_t i = 0; i < splines.size(); ++i) EXPECT_EQ(splines[i]->pointCount(), c.kept[i]) << c.what;
    }
}

// Covers a `d` of blanks, a path with no `d` at all and an element that is not a path. None of
// them counts as malformed, so each is passed over without a message.
TEST(SvgPathData, BlankOrMissingPathDataGivesNothingAndNoError) {
    LogCapture log;
    SVG svg(Doc("<path d=\"  \"/><path id=\"nod\"/><rect width=\"5\" height=\"5\"/>"), "blank.svg");
    EXPECT_TRUE(svg.CreateSplines().empty());
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// --- Transforms -------------------------------------------------------------------------------

struct TransformCase {
    const char* transform;
    /// Where the page point (1, 2) lands on the y-up frame.
    Vec2 expected;
};

// Expected values are worked out on the page and then flipped. rotate(90) takes (1, 2) to (-2, 1),
// expected as (-2, -1). About the centre (10, 10), the offset (-9, -8) turns to (8, -9) and lands
// on (18, 1). matrix(1 2 3 4 5 6) gives x = 1 + 3*2 + 5 = 12 and y = 2 + 4*2 + 6 = 16.
TEST(SvgTransform, EachStepMapsThePointAsTheFileMeansIt) {
    // In a list the rightmost step acts first: "translate(10,0) rotate(90)" gives (-2, 1) and then
    // (8, 1), while the reverse order gives (11, 2) and then (-2, 11). Unknown words between steps
    // are skipped. A step with too few numbers or no closing bracket changes nothing, so the point
    // stays at (1, -2).
    const std::vector<TransformCase> cases = {
        {"translate(5 7)", {6, -9}},
        {"translate(5)", {6, -2}},
        {"scale(2,3)", {2, -6}},
        {"scale(2)", {2, -4}},
        {"rotate(90)", {-2, -1}},
        {"rotate(90 10 10)", {18, -1}},
        {"rotate(90, 10, 10)", {18, -1}},
        {"skewX(45)", {3, -2}},
        {"skewY(45)", {1, -3}},
        {"matrix(1 2 3 4 5 6)", {12, -16}},
        {"matrix(0,1,-1,0,0,0)", {-2, -1}},
        {"translate(10,0) rotate(90)", {8, -1}},
        {"rotate(90) translate(10,0)", {-2, -11}},
        {"translate(1e1, -2.5E0)", {11, 0.5f}},
        {"TRANSLATE (1 1)", {2, -3}},
        {"foo translate(1 1) bar", {2, -3}},
        {"translate()", {1, -2}},
        {"rotate(90", {1, -2}},
        {"matrix(1 0 0 1 5)", {1, -2}},
    };
    for (const TransformCase& c : cases) {
        // A lone move is enough here, because it already yields a sub-path of one point.
        SVG svg(PathDoc("M 1 2", std::string(" transform=\"") + c.transform + "\""), "t.svg");
        auto s = svg.CreateSplines();
        ASSERT_EQ(s.size(), 1u) << c.transform;
        ExpectNear(s[0]->points[0].position, {c.expected.x, c.expected.y}, c.transform);
    }
}

// Handles are stored as absolute positions, so a translation has to move them too: the out-handle
// goes from 10 to 110 along with its point. Moving the points alone would bend the curve out of
// shape.
TEST(SvgTransform, HandlesMoveWithTheirPoints) {
    SVG svg(PathDoc("M0,0 C 10,0 20,10 30,10", " transform=\"translate(100 0)\""), "h.svg");
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 1u);
    ExpectPoints(*s[0], {{{100, 0}, {100, 0}, {110, 0}}, {{130, -10}, {120, -10}, {130, -10}}}, "translated cubic");
}

// The path's own transform acts first and the enclosing groups follow from the inside out: x = 1
// is scaled to 2 and then moved to 12. The other order would give (1 + 10) * 2 = 22. The last path
// shows that a group's transform ends with its closing tag.
TEST(SvgTransform, EverySubPathAndEveryEnclosingGroupApplies) {
    SVG svg(Doc("<g transform=\"translate(10 0)\"><g><path d=\"M 0 0 L 1 0 M 5 0 L 6 0\" transform=\"scale(2)\"/>"
                "</g></g><path d=\"M 0 0\"/>"),
            "groups.svg");
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 3u);
    ExpectPoints(*s[0], {On(10, 0), On(12, 0)}, "first sub-path: scaled, then the group's move");
    ExpectPoints(*s[1], {On(20, 0), On(22, 0)}, "second sub-path, same transforms");
    ExpectPoints(*s[2], {On(0, 0)}, "a path outside the group keeps none of its transforms");
}

TEST(SvgTransform, ReadersOnTwoThreadsDoNotShareTheMatrix) {
    // Each thread builds its own matrix; a shared one would mix the two files' transforms.
    std::vector<Vector3> a, b;
    // Each thread fills a vector of its own, so no lock is needed, and the comparisons wait until
    // both have finished.
    auto read = [](const std::string& t, std::vector<Vector3>& out) {
        for (int i = 0; i < 200; ++i) {
            SVG svg(PathDoc("M 1 2", " transform=\"" + t + "\""), "mt.svg");
            // `at` throws if a read gives no spline or no point. Nothing on the thread catches it,
            // so the whole test run would end there instead of reading out of range.
            out.push_back(svg.CreateSplines().at(0)->points.at(0).position);
        }
    };
    // std::thread copies its arguments; std::ref is what lets the lambda fill the caller's vector.
    std::thread ta(read, "translate(100 0)", std::ref(a));
    std::thread tb(read, "scale(3)", std::ref(b));
    // Both joins must come before the vectors are read, as they are all that orders the writes of
    // the threads before the checks.
    ta.join();
    tb.join();
    for (const Vector3& p : a) ExpectNear(p, {101, -2}, "translated");
    for (const Vector3& p : b) ExpectNear(p, {3, -6}, "scaled");
}

// --- The file ---------------------------------------------------------------------------------

TEST(SvgFile, NamesComeFromTheIdOrTheFileAndCountFinishedSubPaths) {
    // The number in a generated name counts sub-paths over the whole file, named ones included.
    // "route" takes 1 and 2, so the two paths without an id become 3 and 4. The first part of the
    // name is the file name without its extension.
    SVG svg(Doc("<path id=\"route\" d=\"M 0 0 L 1 1 M 2 2 L 3 3\"/><path d=\"M 0 0\"/><path d=\"M 1 1\"/>"), "maze.svg");
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0]->name, "route");
    EXPECT_EQ(s[1]->name, "route");  // two "M" sub-paths of one element share its name
    EXPECT_EQ(s[2]->name, "maze_path 3");
    EXPECT_EQ(s[3]->name, "maze_path 4");
    EXPECT_EQ(svg.name(), "maze");
}

struct ViewBoxCase {
    const char* attr;
    Rect expected;
    // Each text has to appear in the log as an error; a case that lists none must log no error.
    std::vector<const char*> errors;
};

// Commas and runs of spaces both separate the numbers, and the origin may be negative. A bad
// attribute is dropped whole, not filled in part: "0 0 100" gives the 1024 square instead of a box
// 100 wide.
TEST(SvgFile, ViewBoxIsFourNumbersOrTheDefault) {
    const Rect fallback{0, 0, 1024, 1024};
    const std::vector<ViewBoxCase> cases = {
        {" viewBox=\"0 0 100 50\"", {0, 0, 100, 50}, {}},
        {" viewBox=\"0 0 100.5 50\"", {0, 0, 100.5f, 50}, {}},
        {" viewBox=\"0,0,100,100\"", {0, 0, 100, 100}, {}},
        {" viewBox=\" -8 -8  16 16 \"", {-8, -8, 16, 16}, {}},
        {"", fallback, {}},
        {" viewBox=\"0 0 100\"", fallback, {"Error in 0 0 100"}},
        {" viewBox=\"0 0 a 100\"", fallback, {"SVG: Parse Int Array: 0 0 a 100", "Error in 0 0 a 100"}},
    };
    for (const ViewBoxCase& c : cases) {
        LogCapture log;
        SVG svg(Doc("<path d=\"M 1 1\"/>", c.attr), "vb.svg");
        EXPECT_EQ(svg.ViewBox(), c.expected) << c.attr;
        // The spline carries the box as well, so a tool holding just the spline still knows the
        // canvas.
        EXPECT_EQ(svg.CreateSplines().at(0)->viewBox, c.expected) << c.attr;
        for (const char* e : c.errors) EXPECT_TRUE(log.Contains(LogLevel::Error, e)) << c.attr << ": " << log.Joined();
        if (c.errors.empty()) {
            EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << c.attr;
        }
    }
}

TEST(SvgFile, MissingWrongOrBrokenFilesLeaveTheReaderEmpty) {
    test::TempDir dir;
    {
        LogCapture log;
        // With one argument the reader loads the file at that path; with two it takes the text
        // itself and the file name to go by. A file that does not exist leaves the name empty and
        // logs nothing.
        SVG svg(dir.File("none.svg"));
        EXPECT_TRUE(svg.CreateSplines().empty());
        EXPECT_EQ(svg.name(), "");
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        LogCapture log;
        // The content is a good SVG document, so the extension alone causes the refusal. The name
        // is still set, unlike for a missing file.
        SVG svg(dir.Write("maze.png", PathDoc("M 0 0 L 1 1")));
        EXPECT_TRUE(svg.CreateSplines().empty());
        EXPECT_EQ(svg.name(), "maze");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SVG Parsing ERROR: Wrong format. Please use SVG or XML"));
    }
    {
        LogCapture log;
        // The extension is matched without regard to case, and XML is accepted beside SVG.
        SVG svg(dir.Write("Upper.XML", PathDoc("M 0 0 L 1 1")));
        EXPECT_EQ(svg.CreateSplines().size(), 1u);
        EXPECT_TRUE(log.Lines().empty());
    }
    {
        LogCapture log;
        // The path element is never closed, so the XML is malformed. Nothing is kept from it,
        // although the path's start tag is complete; an error in path data, in contrast, keeps the
        // points before it.
        SVG svg(dir.Write("broken.svg", "<svg><path d=\"M 0 0\"></svg>"));
        EXPECT_TRUE(svg.CreateSplines().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "SVG: broken: "));
    }
}

TEST(SvgFile, EntitiesAreNotExpandedAndNothingOutsideTheFileIsRead) {
    test::TempDir dir;
    // The file really exists and its path goes into the external entity below, so a reader that
    // followed the entity would show these words in a spline name.
    std::string secret = dir.Write("secret.txt", "top-secret-words");
    // Nine levels of ten-fold references would be a billion copies if expanded.
    std::string dtd = "<!DOCTYPE svg [<!ENTITY l0 \"lol\">";
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) dtd += "&l" + std::to_string(i - 1) + ";";
        dtd += "\">";
    }
    dtd += "<!ENTITY ext SYSTEM \"file://" + secret + "\">]>";
    // The order matters to XML: the declaration comes first, then the document type with its
    // entities, then the root element that refers to them.
    std::string text = "<?xml version=\"1.0\"?>" + dtd +
                       Doc("<path id=\"&l9;\" d=\"M 0 0 L 1 1\"/><path id=\"&ext;\" d=\"M 2 2\"/>");
    SVG svg(dir.Write("laughs.svg", text));
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 2u);
    // The reference stays in the name exactly as written, which shows that it was neither expanded
    // nor dropped.
    EXPECT_EQ(s[0]->name, "&l9;");
    EXPECT_EQ(s[1]->name, "&ext;");
    EXPECT_EQ(s[1]->name.find("top-secret"), std::string::npos);
}

// A reader that called itself once per nested element could run out of stack at this depth. The
// long path checks in the same way that the number of commands has no small limit.
TEST(SvgFile, DeepNestingAndLongPathsAreReadWhole) {
    const int depth = 50000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<g transform=\"translate(1 0)\">";
    text += "<path d=\"M 0 0\"/>";
    for (int i = 0; i < depth; ++i) text += "</g>";
    SVG deep(Doc(text), "deep.svg");
    ASSERT_EQ(deep.CreateSplines().size(), 1u);
    // The 50000 group moves of 1 add up to x = 50000. Whole numbers of this size are exact in a
    // float, so the tolerance of 1 is generous.
    EXPECT_NEAR(deep.CreateSplines()[0]->points[0].position.x, static_cast<float>(depth), 1.0f);

    std::string d = "M0 0";
    // "l1-1e0" is the pair 1 and -1, the sign separating the two and the exponent belonging to the
    // second. Each adds one point, so with the move there are 100001.
    for (int i = 0; i < 100000; ++i) d += " l1-1e0";
    SVG longPath(PathDoc(d), "long.svg");
    ASSERT_EQ(longPath.CreateSplines().size(), 1u);
    EXPECT_EQ(longPath.CreateSplines()[0]->pointCount(), 100001);
}

TEST(SvgFile, IsWhiteSpace) {
    EXPECT_TRUE(SVG::IsWHiteSpace(""));
    EXPECT_TRUE(SVG::IsWHiteSpace(" \t\r\n"));
    EXPECT_FALSE(SVG::IsWHiteSpace(" 1 "));
}

// --- Spline points and definitions ------------------------------------------------------------

TEST(SplinePoint, HandleRulesByType) {
    // The out-handle starts at (5, 5), deliberately out of line with the in-handle, so that each
    // rule shows whether it changed it.
    SplinePoint p;
    p.position = {1, 0};
    p.tangent = {0, 0};
    p.tangent2 = {5, 5};

    // Copy mirrors the in-handle: 1 + (1 - 0) = 2. Setting the out-handle to x = 4 sends the
    // in-handle to 1 + (1 - 4) = -2.
    p.type = PT::SmoothMirrored;
    EXPECT_EQ(SplinePoint::Copy(p).tangent2, (Vector3{2, 0}));
    SplinePoint m = p;
    m.SetTangent2Position({4, 0});
    EXPECT_EQ(m.tangent, (Vector3{-2, 0}));

    p.type = PT::Broken;
    EXPECT_EQ(SplinePoint::Copy(p).tangent2, (Vector3{5, 5}));
    SplinePoint b = p;
    b.SetTangent2Position({4, 0});
    EXPECT_EQ(b.tangent, (Vector3{0, 0}));

    p.type = PT::SmoothFree;  // aligned through the point, each handle keeping its own length
    SplinePoint f = SplinePoint::Copy(p);
    // The old out-handle is (4, 5) away from the point, a length of sqrt(16 + 25). Copy keeps that
    // length and turns the handle to lie opposite the in-handle, along +x.
    ExpectNear(f.tangent2, {1 + std::sqrt(41.0f), 0}, "free copy");
    f.tangent = {0, 0};
    f.SetTangent2Position({1, 3});
    // The in-handle is 1 long and the out-handle now points straight up, so the in-handle turns to
    // point straight down with its length unchanged.
    ExpectNear(f.tangent, {1, -1}, "free in-handle");

    SplinePoint plain = p;  // assignment copies as is
    EXPECT_EQ(plain.tangent2, (Vector3{5, 5}));
}

TEST(SplineDefinition, PointOperations) {
    SVG::SplineDefinition s;
    EXPECT_EQ(s.type, SVG::SplineDefinition::Type::Linear);
    // With no points, the returned point is zeroed throughout, unlike a default SplinePoint, whose
    // size is 1 and whose normal is (0, 0, -1). Setting a last point or closing an empty
    // definition then adds nothing.
    SplinePoint none = s.GetLastPoint();
    EXPECT_EQ(none.position, Vector3{});
    EXPECT_EQ(none.size, 0.0f);
    EXPECT_EQ(none.normal, Vector3{});
    s.SetLastPoint(none);
    s.CreateClosingPoint();
    EXPECT_EQ(s.pointCount(), 0);

    // The definition's own position and tangent are the input for the next point; the Create calls
    // turn them into one. CreateSmooth mirrors the in-handle (0, 1) through (1, 1) to (2, 1),
    // CreateLinear puts the in-handle on the point, and CreateBroken puts the out-handle there.
    s.position = {1, 1};
    s.tangent = {0, 1};
    s.CreateSmooth();
    EXPECT_EQ(s.points[0].tangent2, (Vector3{2, 1}));
    s.position = {3, 1};
    s.CreateLinear();
    EXPECT_EQ(s.points[1].tangent, (Vector3{3, 1}));
    s.position = {4, 1};
    s.tangent = {4, 0};
    s.CreateBroken();
    EXPECT_EQ(s.points[2].type, PT::Broken);
    EXPECT_EQ(s.points[2].tangent2, (Vector3{4, 1}));
    s.CreateClosingPoint();
    ASSERT_EQ(s.pointCount(), 4);
    // The closing point equals the first in all fields, type and both handles included.
    EXPECT_EQ(s.points[3], s.points[0]);
}

// --- Real files -------------------------------------------------------------------------------

/// Writes every sub-path back as path data, reads it again, and compares what defines the
/// outline: each position, each in-handle after the first point, each out-handle before the last.
void ExpectRoundTrip(const SVG::SplineDefinition& s, const std::string& what) {
    SVG again(PathDoc(ToPathData(s)), "again.svg");
    auto r = again.CreateSplines();
    // A definition without points writes no path data, so reading it back must give no spline at
    // all.
    ASSERT_EQ(r.size(), s.points.empty() ? 0u : 1u) << what;
    if (r.empty()) return;
    ASSERT_EQ(r[0]->pointCount(), s.pointCount()) << what;
    EXPECT_EQ(r[0]->closed, s.closed) << what;
    for (int i = 0; i < s.pointCount(); ++i) {
        // Compared exactly, without a tolerance: the digits written are enough to restore each
        // float bit for bit.
        EXPECT_EQ(r[0]->points[i].position, s.points[i].position) << what << " point " << i;
        // Path data has no place for the first in-handle or the last out-handle, so these are left
        // out of the comparison.
        if (i > 0) {
            EXPECT_EQ(r[0]->points[i].tangent, s.points[i].tangent) << what << " point " << i;
        }
        if (i + 1 < s.pointCount()) {
            EXPECT_EQ(r[0]->points[i].tangent2, s.points[i].tangent2) << what << " point " << i;
        }
    }
}

TEST(SvgFile, WrittenBackAsPathDataTheOutlineReadsTheSame) {
    // The "m 1 1" after Z starts a second sub-path, relative to the closed one's start. Each
    // sub-path makes the round trip in a document of its own.
    SVG svg(PathDoc("M0 0 C 1 2 3 4 5 6 S 7 8 9 10 Q 1.25 2 3e-3 -4 T 5 5 L 1 1 H 7 V 3 Z m 1 1 l 2 2"), "rt.svg");
    auto s = svg.CreateSplines();
    ASSERT_EQ(s.size(), 2u);
    for (const auto& d : s) ExpectRoundTrip(*d, "mixed commands");
}

TEST(SvgFile, DebianIconThemesReadWithoutErrorAndTheirOutlinesRoundTrip) {
    std::vector<std::string> files;
    for (const char* theme : {"/usr/share/icons/Adwaita", "/usr/share/icons/hicolor"}) {
        // With an error code, a missing folder ends the loop instead of throwing, and the count
        // below then reports what is missing.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(theme, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path().string());
    }
    // A hundred files also make the one-percent allowance at the end at least one icon.
    ASSERT_GE(files.size(), 100u) << "the icon themes are missing: run scripts/install-deps";
    int splines = 0;
    std::vector<std::string> offCanvas;
    for (const std::string& f : files) {
        LogCapture log;
        SVG svg(f);
        auto s = svg.CreateSplines();
        EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << f << ": " << log.Joined();
        EXPECT_FALSE(s.empty()) << f;
        const Rect vb = svg.ViewBox();
        // Five percent of the longer side, so 0.8 on a 16 by 16 canvas. The view box is in page
        // coordinates, which is why y is negated again before it is compared.
        const float margin = 0.05f * std::max(vb.width, vb.height);
        bool off = false;
        for (const auto& d : s) {
            ++splines;
            ExpectRoundTrip(*d, f + " " + d->name);
            for (const SplinePoint& p : d->points)
                off = off || p.position.x < vb.x - margin || p.position.x > vb.x + vb.width + margin ||
                      -p.position.y < vb.y - margin || -p.position.y > vb.y + vb.height + margin;
        }
        if (off) offCanvas.push_back(f);
    }
    EXPECT_GT(splines, 1000);
    // Icons are drawn on their canvas: misread relative steps or transforms throw outlines off it.
    // A few icons do reach past an edge, or keep a clip or mask outline, read like any path.
    EXPECT_LE(offCanvas.size(), files.size() / 100) << "icons with points off their canvas, first: " << offCanvas.at(0);
}

}  // namespace
}  // namespace tp::morvela
