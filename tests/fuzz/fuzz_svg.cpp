// libFuzzer target: the vector-path reader on outside files. The input is read twice: as a whole
// SVG document, and as the path data of one path element. Whatever it reads must survive being
// written back as path data and read again, to the last bit (outlines with values a float cannot
// carry through a transform are passed over).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "tools/svg/SVG.h"
#include "tools/svg/SplinePathData.h"

namespace {

using tp::morvela::SplinePoint;
using tp::morvela::SVG;

std::string Escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

bool Finite(const tp::morvela::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void CheckRoundTrip(const SVG& svg) {
    for (const auto& s : svg.CreateSplines()) {
        bool finite = true;
        for (const SplinePoint& p : s->points) finite = finite && Finite(p.position) && Finite(p.tangent) && Finite(p.tangent2);
        if (!finite || s->points.empty()) continue;
        SVG again("<svg><path d=\"" + tp::morvela::ToPathData(*s) + "\"/></svg>", "again.svg");
        auto r = again.CreateSplines();
        if (r.size() != 1 || r[0]->points.size() != s->points.size() || r[0]->closed != s->closed) std::abort();
        const size_t n = s->points.size();
        for (size_t i = 0; i < n; ++i) {
            if (!(r[0]->points[i].position == s->points[i].position)) std::abort();
            if (i > 0 && !(r[0]->points[i].tangent == s->points[i].tangent)) std::abort();
            if (i + 1 < n && !(r[0]->points[i].tangent2 == s->points[i].tangent2)) std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    const std::string text = tp::fuzz::Text(data, size);
    {
        SVG svg(text, "fuzz.svg");
        CheckRoundTrip(svg);
    }
    {
        SVG svg("<svg><path d=\"" + Escaped(text) + "\" transform=\"" + Escaped(text) + "\"/></svg>", "fuzz.svg");
        CheckRoundTrip(svg);
    }
    return 0;
}
