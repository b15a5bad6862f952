// tidepin-svg, the level tools' reader of vector paths, run as a level designer runs it.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The shell folds stderr into the captured output, so a message is found whichever stream it went
// to; callers quote their own paths.
test::CommandResult Svg(const std::string& args) { return test::RunCommand(std::string(TIDEPIN_SVG_EXE) + " " + args + " 2>&1"); }

TEST(TidepinSvgTool, PrintsEachSubPathAsJsonWithYUpAndTheElementsTransformApplied) {
    test::TempDir dir;
    std::string file = dir.Write("route.svg",
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
                                 "<g transform=\"translate(5 0)\"><path id=\"route\" d=\"M 0 10 L 20 10 M 0 30 L 20 40 Z\"/></g>"
                                 "</svg>");
    test::CommandResult r = Svg("'" + file + "'");
    // Stops here on failure, because parse throws on text that is not JSON and error messages land
    // in the same output.
    ASSERT_EQ(r.code, 0) << r.output;
    nlohmann::json j = nlohmann::json::parse(r.output);
    EXPECT_EQ(j["viewBox"], nlohmann::json::array({0, 0, 100, 50}));
    ASSERT_EQ(j["splines"].size(), 2u) << "one spline per sub-path";
    const auto& first = j["splines"][0];
    EXPECT_EQ(first["name"], "route");
    EXPECT_EQ(first["closed"], false);
    // Must hold before the indexing below: first is const, and reading past the end of a const
    // JSON array is undefined.
    ASSERT_EQ(first["points"].size(), 2u);
    // translate(5 0) takes M 0 10 to (5, 10), then the flip to y up gives (5, -10); z is 0.
    EXPECT_EQ(first["points"][0]["position"], nlohmann::json::array({5, -10, 0}));
    EXPECT_EQ(first["points"][1]["position"], nlohmann::json::array({25, -10, 0}));
    EXPECT_EQ(j["splines"][1]["closed"], true);
    EXPECT_EQ(j["splines"][1]["points"][1]["position"], nlohmann::json::array({25, -40, 0}));
}

TEST(TidepinSvgTool, ExitCodesTellAMissingOrUnreadableFileFromABadCommandLine) {
    test::TempDir dir;
    // The test writes neither a.svg nor b.svg, so code 2 instead of 1 shows that the argument
    // count is judged before the files are read.
    struct Case {
        std::string args;
        int code;
        const char* says;
    } cases[] = {
        {"'" + dir.File("none.svg") + "'", 1, "no file"},
        {"'" + dir.Write("broken.svg", "<svg><path d=") + "'", 1, ""},
        {"", 2, "usage: tidepin-svg FILE"},
        {"a.svg b.svg", 2, "usage: tidepin-svg FILE"},
        {"--help", 0, "usage: tidepin-svg FILE"},
    };
    for (const Case& c : cases) {
        test::CommandResult r = Svg(c.args);
        // EXPECT lets the remaining rows run after one fails.
        EXPECT_EQ(r.code, c.code) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
}

}  // namespace
}  // namespace tp
