// tidepin-svg: prints the spline definitions the vector-path reader makes of an SVG or XML file,
// as JSON, for level tooling. Exit codes: 0 read; 1 the file is missing or could not be read
// (the log line says why); 2 a bad command line.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "tools/svg/SVG.h"

namespace {

using tp::morvela::SplinePoint;
using tp::morvela::SVG;
using tp::morvela::Vector3;

const char* kUsage =
    "usage: tidepin-svg FILE\n"
    "Prints the spline definitions of the path elements of FILE (.svg or .xml) as JSON: one per\n"
    "sub-path, y pointing up, each element's transform applied.\n";

/// The shortest text that reads back as the same float (1.355469, not 1.355468988418579).
double Num(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0.0;
    std::from_chars(buf, r.ptr, d);
    return d;
}

nlohmann::ordered_json Vec(const Vector3& v) { return nlohmann::ordered_json::array({Num(v.x), Num(v.y), Num(v.z)}); }

const char* PointType(SplinePoint::Type t) {
    switch (t) {
        case SplinePoint::Type::SmoothMirrored: return "SmoothMirrored";
        case SplinePoint::Type::Broken: return "Broken";
        case SplinePoint::Type::SmoothFree: return "SmoothFree";
    }
    return "";
}

const char* SplineType(SVG::SplineDefinition::Type t) {
    switch (t) {
        case SVG::SplineDefinition::Type::CatmullRom: return "CatmullRom";
        case SVG::SplineDefinition::Type::BSpline: return "BSpline";
        case SVG::SplineDefinition::Type::Bezier: return "Bezier";
        case SVG::SplineDefinition::Type::Linear: return "Linear";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '\0') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string file = argv[1];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        std::fprintf(stderr, "tidepin-svg: no file %s\n", file.c_str());
        return 1;
    }
    // Parse errors still leave what was read before them; a file that gives nothing at all
    // because of an error fails.
    int errors = 0;
    int listener = tp::Log::AddListener([&errors](const tp::LogLine& line) {
        if (line.level == tp::LogLevel::Error) ++errors;
    });
    SVG svg(file);
    tp::Log::RemoveListener(listener);

    // One line per point: long outlines stay readable and easy to grep, and the whole is JSON.
    tp::Rect vb = svg.ViewBox();
    std::string out = "{\n  \"file\": " + nlohmann::json(file).dump() + ",\n  \"name\": " +
                      nlohmann::json(svg.name()).dump() + ",\n  \"viewBox\": " +
                      nlohmann::json::array({Num(vb.x), Num(vb.y), Num(vb.width), Num(vb.height)}).dump() + ",\n  \"splines\": [";
    const auto splines = svg.CreateSplines();
    for (size_t i = 0; i < splines.size(); ++i) {
        const SVG::SplineDefinition& s = *splines[i];
        out += i ? ",\n" : "\n";
        out += "    {\"name\": " + nlohmann::json(s.name).dump() + ", \"type\": \"" + SplineType(s.type) +
               "\", \"closed\": " + (s.closed ? "true" : "false") + ", \"points\": [";
        for (size_t k = 0; k < s.points.size(); ++k) {
            const SplinePoint& p = s.points[k];
            nlohmann::ordered_json jp = {{"type", PointType(p.type)},
                                 {"position", Vec(p.position)},
                                 {"tangent", Vec(p.tangent)},
                                 {"tangent2", Vec(p.tangent2)},
                                 {"normal", Vec(p.normal)},
                                 {"size", Num(p.size)},
                                 {"color", {Num(p.color.r), Num(p.color.g), Num(p.color.b), Num(p.color.a)}}};
            out += (k ? ",\n      " : "\n      ") + jp.dump();
        }
        out += s.points.empty() ? "]}" : "\n    ]}";
    }
    out += splines.empty() ? "]\n}\n" : "\n  ]\n}\n";
    std::fputs(out.c_str(), stdout);
    return errors > 0 && splines.empty() ? 1 : 0;
}
