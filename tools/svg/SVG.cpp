/*
 * Turns the path elements of an XML document into lists of spline points with y negated. Control
 * runs from a constructor through Read to Walk, which keeps transformBuffer equal to the steps of
 * the current element and its ancestors and hands each path element to ReadPath. There a
 * PathReader scans the command text and grows the definition held in buffer, moving its pen and
 * appending points. WriteOut then maps those points through transformBuffer and moves the
 * definition to paths, so it has to run before Walk drops the element's steps. The matrix for this
 * is a per-thread static, reset at the start of each Transform.
 */
#include "tools/svg/SVG.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "platform/Log.h"

namespace tp::morvela {

namespace {

/// Quadratic curves become cubic ones with handles two thirds of the way to the control point.
constexpr float TWO_THIRDS = 0.6666667f;
constexpr float DEG_TO_RAD = 0.017453292f;

bool IsWsp(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The letters e and E are not commands, so the exponent in "1e5" never ends a command's text.
bool IsCommand(char c) {
    switch (c) {
        case 'M': case 'm': case 'L': case 'l': case 'H': case 'h': case 'V': case 'v':
        case 'C': case 'c': case 'S': case 's': case 'Q': case 'q': case 'T': case 't':
        case 'A': case 'a': case 'Z': case 'z':
            return true;
        default:
            return false;
    }
}

void SkipWsp(std::string_view s, size_t& i) {
    while (i < s.size() && IsWsp(s[i])) ++i;
}

/// White space with at most one comma in it.
void SkipCommaWsp(std::string_view s, size_t& i) {
    SkipWsp(s, i);
    if (i < s.size() && s[i] == ',') {
        ++i;
        SkipWsp(s, i);
    }
}

/// One number of the SVG grammar at `i`: a sign, digits with at most one point, an exponent.
/// It ends where the grammar says, so "10-5" is 10 then -5 and "1.5.5" is 1.5 then .5. A value
/// a float cannot hold fails, like text that is no number.
bool ScanNumber(std::string_view s, size_t& i, float& out) {
    // Scans on a copy of the position: on failure neither i nor out has changed, and callers can
    // still report or skip the text at i.
    size_t j = i;
    const size_t n = s.size();
    if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
    size_t digits = 0;
    while (j < n && IsDigit(s[j])) ++j, ++digits;
    if (j < n && s[j] == '.') {
        ++j;
        while (j < n && IsDigit(s[j])) ++j, ++digits;
    }
    // Counts digits on both sides of the point, so "5." and ".5" pass while ".", "-" and "+-5"
    // fail.
    if (digits == 0) return false;
    if (j < n && (s[j] == 'e' || s[j] == 'E')) {
        size_t k = j + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ++k;
        // The exponent belongs to the number only when a digit follows. In "2em" the number is 2
        // and the scan stops at the "e".
        if (k < n && IsDigit(s[k])) {
            while (k < n && IsDigit(s[k])) ++k;
            j = k;
        }
    }
    const char* first = s.data() + i;
    // from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    if (*first == '+') ++first;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(first, s.data() + j, value);
    if (ec != std::errc() || end != s.data() + j || !std::isfinite(value)) return false;
    out = value;
    i = j;
    return true;
}

/// An arc flag: a single 0 or 1, which may run straight into the next number.
bool ScanFlag(std::string_view s, size_t& i, float& out) {
    if (i >= s.size() || (s[i] != '0' && s[i] != '1')) return false;
    out = s[i] == '1' ? 1.0f : 0.0f;
    ++i;
    return true;
}

std::string Lower(std::string_view s) {
    std::string r(s);
    // Changes ASCII letters only and ignores the locale, so the bytes of UTF-8 text pass through
    // as they are.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && IsWsp(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

Matrix4x4 Translation(float x, float y) {
    // Writes only the two offset cells and relies on a new Matrix4x4 being the identity. The
    // rotation, scale and skew matrices below rely on it too.
    Matrix4x4 t;
    t.m[0][3] = x;
    t.m[1][3] = y;
    return t;
}

const char* SegmentTypeName(SVG::PathSegment::Type t) {
    switch (t) {
        case SVG::PathSegment::Type::Cubic: return "Cubic";
        case SVG::PathSegment::Type::CubicShort: return "CubicShort";
        case SVG::PathSegment::Type::Quadratic: return "Quadratic";
        case SVG::PathSegment::Type::QuadraticShort: return "QuadraticShort";
    }
    return "";
}

}  // namespace

// --- Transformation steps -------------------------------------------------------------------------

thread_local Matrix4x4 SVG::Transformation::matrix = Matrix4x4::Identity();

void SVG::Transformation::Apply(std::vector<SplinePoint>& points) {
    for (SplinePoint& p : points) {
        // Handles are stored as absolute positions, so they go through the full matrix, offset
        // included. An affine map keeps a mirrored pair mirrored. Normal and size stay as they
        // were.
        p.position = matrix.MultiplyPoint(p.position);
        p.tangent = matrix.MultiplyPoint(p.tangent);
        p.tangent2 = matrix.MultiplyPoint(p.tangent2);
    }
}

void SVG::Translate::Push() { matrix = matrix * Translation(offset.x, -offset.y); }

void SVG::Rotate::Push() {
    // About (0, 0, -1): clockwise on the y-down page is counter-clockwise once y points up.
    float r = angle * DEG_TO_RAD;
    // With rotate(90), c is 0 and s is 1, so (1, 0) goes to (0, -1) with y up, which is (0, 1) on
    // the page.
    float c = std::cos(r), s = std::sin(r);
    Matrix4x4 rot;
    rot.m[0][0] = c;
    rot.m[0][1] = s;
    rot.m[1][0] = -s;
    rot.m[1][1] = c;
    if (center == Vec2{}) {
        matrix = matrix * rot;
        return;
    }
    // Read from right to left: moves the centre to the origin, turns, and moves it back. The
    // centre's y is negated because the page's (cx, cy) is (cx, -cy) in this frame.
    matrix = matrix * Translation(center.x, -center.y) * rot * Translation(-center.x, center.y);
}

void SVG::Scale::Push() {
    Matrix4x4 s;
    s.m[0][0] = multiplier.x;
    s.m[1][1] = multiplier.y;
    // Flattens z. Points made from path data have z 0, so their positions do not change by it.
    s.m[2][2] = 0.0f;
    matrix = matrix * s;
}

void SVG::SkewX::Push() {
    Matrix4x4 k;
    // The angle is negated because y is. With skewX(45) the page point (0, 1) is (0, -1) here, and
    // x becomes -1 * -1 = 1, as on the page.
    k.m[0][1] = std::tan(-amount * DEG_TO_RAD);
    matrix = matrix * k;
}

void SVG::SkewY::Push() {
    Matrix4x4 k;
    k.m[1][0] = std::tan(-amount * DEG_TO_RAD);
    matrix = matrix * k;
}

SVG::MatrixTransform::MatrixTransform(float a, float b, float c, float d, float e, float f) {
    // Conjugated by the y flip: the page's b, c and f change sign, a, d and e do not.
    transformMatrix.m[0][0] = a;
    // With Y = -y, x' = a x + c y + e becomes a x - c Y + e, and Y' = -(b x + d y + f) becomes -b
    // x + d Y - f.
    transformMatrix.m[0][1] = -c;
    transformMatrix.m[0][3] = e;
    transformMatrix.m[1][0] = -b;
    transformMatrix.m[1][1] = d;
    transformMatrix.m[1][3] = -f;
}

void SVG::MatrixTransform::Push() { matrix = matrix * transformMatrix; }

SVG::TransformList SVG::ReadTransform(std::string_view textIn) {
    // The index of a name is the case number in the switch below, and the search loop's bound is
    // the length of this list, so all three change together. The names are in lower case because
    // the text is lowered first.
    static constexpr std::string_view kNames[] = {"translate", "rotate", "scale", "skewx", "skewy", "matrix"};
    const std::string text = Lower(textIn);
    const std::string_view s = text;
    TransformList steps;
    size_t i = 0;
    // Finds each call "name(numbers)" in one pass; text around the calls is passed over.
    while (i < s.size()) {
        int which = -1;
        for (int k = 0; k < 6; ++k)
            if (s.substr(i, kNames[k].size()) == kNames[k]) {
                which = k;
                break;
            }
        if (which < 0) {
            ++i;
            continue;
        }
        size_t j = i + kNames[which].size();
        // Resumes right after the name if the call turns out to be unreadable, so the scan always
        // moves forward and later calls in the text are still found.
        i = j;
        SkipWsp(s, j);
        if (j >= s.size() || s[j] != '(') continue;
        ++j;
        std::vector<float> p;
        bool ok = true;
        while (true) {
            while (j < s.size() && (IsWsp(s[j]) || s[j] == ',')) ++j;
            if (j >= s.size()) {
                ok = false;
                break;
            }
            if (s[j] == ')') break;
            float v = 0.0f;
            // A unit makes the whole call unreadable: in "rotate(45deg)" 45 is read, "deg" is no
            // number, and no step is added. A missing closing bracket ends the same way.
            if (!ScanNumber(s, j, v)) {
                ok = false;
                break;
            }
            p.push_back(v);
        }
        if (!ok) continue;
        i = j + 1;
        // Surplus numbers are ignored, and a call with too few adds no step. With two numbers,
        // rotate uses the angle alone and turns about the origin.
        const size_t count = p.size();
        switch (which) {
            case 0:  // translate(tx [ty]): ty is 0 when left out
                if (count >= 1) steps.push_back(std::make_unique<Translate>(Vec2{p[0], count >= 2 ? p[1] : 0.0f}));
                break;
            case 1:  // rotate(a [cx cy])
                if (count >= 3) steps.push_back(std::make_unique<Rotate>(p[0], Vec2{p[1], p[2]}));
                else if (count >= 1) steps.push_back(std::make_unique<Rotate>(p[0]));
                break;
            case 2:  // scale(sx [sy]): sy is sx when left out
                if (count >= 1) steps.push_back(std::make_unique<Scale>(Vec2{p[0], count >= 2 ? p[1] : p[0]}));
                break;
            case 3:
                if (count >= 1) steps.push_back(std::make_unique<SkewX>(p[0]));
                break;
            case 4:
                if (count >= 1) steps.push_back(std::make_unique<SkewY>(p[0]));
                break;
            case 5:
                if (count >= 6) steps.push_back(std::make_unique<MatrixTransform>(p[0], p[1], p[2], p[3], p[4], p[5]));
                break;
        }
    }
    return steps;
}

// --- Spline definitions ---------------------------------------------------------------------------

void SVG::SplineDefinition::CreateSmooth() {
    SplinePoint p;
    p.type = SplinePoint::Type::SmoothMirrored;
    p.position = position;
    p.color = color;
    p.normal = normal;
    p.size = size;
    p.tangent = tangent;
    // Reflects the in-handle through the point: position (10, 0) with tangent (8, 3) gives (12,
    // -3). When the tangent lies on the position, both handles do, which is how straight segments
    // are made.
    p.tangent2 = position + (position - tangent);
    points.push_back(p);
}

void SVG::SplineDefinition::CreateBroken() {
    SplinePoint p;
    p.type = SplinePoint::Type::Broken;
    p.position = position;
    p.color = color;
    p.normal = normal;
    p.size = size;
    p.tangent = tangent;
    p.tangent2 = position;
    points.push_back(p);
}

void SVG::SplineDefinition::CreateLinear() {
    tangent = position;
    CreateSmooth();
}

void SVG::SplineDefinition::CreateClosingPoint() {
    // push_back may take a reference to an element of the same vector, even when it has to grow.
    if (!points.empty()) points.push_back(points.front());
}

// Returns a copy, so a change to it takes effect only through SetLastPoint.
SplinePoint SVG::SplineDefinition::GetLastPoint() const {
    if (points.empty()) {
        SplinePoint zero;
        zero.type = SplinePoint::Type::SmoothMirrored;
        zero.color = Color(0, 0, 0, 0);
        zero.normal = {};
        zero.size = 0.0f;
        return zero;
    }
    return points.back();
}

void SVG::SplineDefinition::SetLastPoint(const SplinePoint& point) {
    if (!points.empty()) points.back() = point;
}

void SVG::SplineDefinition::Transform(const TransformList& steps) {
    // The matrix is shared by all steps on the thread, so what the previous definition left in it
    // has to go first.
    Transformation::ResetMatrix();
    // List order is outermost first, and each step multiplies on the right. For "translate(10,0)
    // scale(2)" the point (1, 0) is scaled to (2, 0) and then moved to (12, 0).
    for (const auto& step : steps) step->Push();
    Transformation::Apply(points);
}

// --- Path data ------------------------------------------------------------------------------------

/// Runs the commands of one path element's "d" onto the reader's open sub-path.
class PathReader {
public:
    PathReader(SVG& svg, std::string name) : m_svg(svg), m_name(std::move(name)) {}

    void Run(std::string_view d) {
        size_t i = 0;
        SkipWsp(d, i);
        while (i < d.size()) {
            const size_t start = i;
            const char letter = d[i];
            if (!IsCommand(letter)) {
                Fail(CommandText(d, start, i), nullptr);
                return;
            }
            ++i;
            SkipWsp(d, i);
            const char cmd = Upper(letter);
            const size_t n = ArgumentCount(cmd);
            std::vector<float> numbers;
            bool bad = false;
            while (i < d.size() && !IsCommand(d[i])) {
                if (n == 0) {
                    bad = true;  // "Z" takes no numbers
                    break;
                }
                size_t index = numbers.size() % n;
                float v = 0.0f;
                // Arguments 3 and 4 of an arc are flags that need no separator. In "a5 5 0 0110
                // 10" they are 0 and 1, followed by the end point 10, 10; ScanNumber would take
                // "0110" as one number.
                bool ok = cmd == 'A' && (index == 3 || index == 4) ? ScanFlag(d, i, v) : ScanNumber(d, i, v);
                if (!ok) {
                    bad = true;
                    break;
                }
                numbers.push_back(v);
                // Takes one comma at most, so in "L 1,,2" the second comma is met as a number and
                // ends the path.
                SkipCommaWsp(d, i);
            }
            const std::string text = CommandText(d, start, i);
            // Catches incomplete sets. "L 10 10 20" has three numbers for sets of two: one step is
            // still run below, drawing to (10, 10), and then the error is reported.
            if (n > 0 && (numbers.size() < n || numbers.size() % n != 0)) bad = true;
            const bool relative = letter != cmd;
            const size_t steps = n == 0 ? 1 : numbers.size() / n;
            // Runs every complete set before bad is acted on, so the part of a faulty command that
            // could be read is kept. "Z" takes one step without reading numbers.
            for (size_t k = 0; k < steps; ++k) {
                if (!Step(cmd, relative, k, numbers.data() + k * n)) {
                    Fail(text, nullptr);
                    return;
                }
            }
            if (bad) {
                Fail(text, SegmentType(cmd));
                return;
            }
        }
    }

private:
    static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static size_t ArgumentCount(char cmd) {
        switch (cmd) {
            case 'M': case 'L': case 'T': return 2;
            case 'H': case 'V': return 1;
            case 'C': return 6;
            case 'S': case 'Q': return 4;
            case 'A': return 7;
            default: return 0;
        }
    }
    static const SVG::PathSegment::Type* SegmentType(char cmd) {
        // Static, because the caller gets a pointer into this array. A null result means that the
        // log line names no segment type.
        static const SVG::PathSegment::Type types[] = {SVG::PathSegment::Type::Cubic, SVG::PathSegment::Type::CubicShort,
                                                       SVG::PathSegment::Type::Quadratic,
                                                       SVG::PathSegment::Type::QuadraticShort};
        switch (cmd) {
            case 'C': return &types[0];
            case 'S': return &types[1];
            case 'Q': return &types[2];
            case 'T': return &types[3];
            default: return nullptr;
        }
    }
    /// The command's letter and its numbers, up to the next command letter.
    static std::string CommandText(std::string_view d, size_t start, size_t at) {
        size_t end = at;
        while (end < d.size() && !IsCommand(d[end])) ++end;
        if (end == start) end = std::min(d.size(), start + 1);
        return TrimRight(d.substr(start, end - start));
    }

    /// Everything before the error stays; the rest of the element is dropped.
    void Fail(const std::string& text, const SVG::PathSegment::Type* segment) {
        // Only logs. The caller then leaves Run, and the sub-path still in buffer is written out
        // by ReadPath.
        std::string line = "Error in " + text;
        if (segment) line += std::string(" ") + SegmentTypeName(*segment);
        Log::Error(line);
    }

    SVG::SplineDefinition* Open() { return m_svg.buffer.get(); }

    void OpenSubPath(Vector3 at) {
        // Stores the previous sub-path first, as buffer holds only one. Its points are transformed
        // there, but m_current and m_start stay in untransformed coordinates, so relative moves go
        // on correctly.
        m_svg.WriteOut();
        auto def = std::make_shared<SVG::SplineDefinition>();
        def->name = m_name;
        def->type = SVG::SplineDefinition::Type::Bezier;
        def->viewBox = m_svg.m_viewBox;
        def->position = at;
        def->tangent = at;
        // The sub-path's first point, with both handles on it until a curve replaces its
        // out-handle.
        def->CreateSmooth();
        m_svg.buffer = std::move(def);
        m_start = at;
        m_current = at;
        m_afterClose = false;
    }

    /// One step of a command; false when it may not stand where it does.
    bool Step(char cmd, bool relative, size_t index, const float* v) {
        // Only the first pair of a move opens a sub-path. Further pairs fall through to the line
        // case: "m 1 1 2 0" starts at (1, 1) and draws to (3, 1).
        if (cmd == 'M' && index == 0) {
            Vector3 to{v[0], -v[1]};
            // A relative move starts from the current point: the end of the last sub-path, or its
            // start once it was closed.
            OpenSubPath(relative ? m_current + to : to);
            m_last = 'M';
            return true;
        }
        // Drawing needs a sub-path: none before the first move; after a close the next one
        // starts where the closed one began.
        if (!Open()) return false;
        if (m_afterClose) OpenSubPath(m_start);
        // Taken only now, because OpenSubPath replaces the definition in buffer.
        SVG::SplineDefinition& s = *Open();
        // A copy, since position changes below while relative coordinates still count from the old
        // one.
        const Vector3 pen = s.position;
        auto at = [&](float x, float y) { return relative ? pen + Vector3{x, -y} : Vector3{x, -y}; };
        switch (cmd) {
            case 'M':
            case 'L':
                s.position = at(v[0], v[1]);
                s.tangent = s.position;
                s.CreateSmooth();
                m_last = 'L';
                break;
            case 'H':
                // Changes x alone and keeps the pen's y.
                s.position.x = relative ? pen.x + v[0] : v[0];
                s.tangent = s.position;
                s.CreateSmooth();
                m_last = 'L';
                break;
            case 'V':
                // Down the page is minus here: from page y 10, stored as -10, "v 5" gives -15.
                s.position.y = relative ? pen.y - v[0] : -v[0];
                s.tangent = s.position;
                s.CreateSmooth();
                m_last = 'L';
                break;
            case 'C':
                Curve(s, SVG::PathSegment::Type::Cubic, {at(v[0], v[1]), at(v[2], v[3]), at(v[4], v[5])});
                break;
            case 'S':
                // Empty braces stand for handles the short form does not state; Curve works them
                // out from the last point.
                Curve(s, SVG::PathSegment::Type::CubicShort, {{}, at(v[0], v[1]), at(v[2], v[3])});
                break;
            case 'Q':
                Curve(s, SVG::PathSegment::Type::Quadratic, {at(v[0], v[1]), {}, at(v[2], v[3])});
                break;
            case 'T':
                Curve(s, SVG::PathSegment::Type::QuadraticShort, {{}, {}, at(v[0], v[1])});
                break;
            case 'A':
                // Arcs add no points; the pen still moves to their end, so that what follows
                // lands where the file puts it.
                s.position = at(v[5], v[6]);
                s.tangent = s.position;
                m_last = 'A';
                break;
            case 'Z':
                // Closing sets the flag and adds no copy of the first point: "M 0 0 L 10 0 L 10 10
                // Z" has three points.
                s.closed = true;
                // The next sub-path is not opened yet. A move may follow and open its own; only a
                // drawing command makes Step open one at m_start.
                m_afterClose = true;
                m_last = 'Z';
                break;
        }
        // After a close the current point is the sub-path's start, so in "M 2 2 L 9 9 Z m 1 1" the
        // new sub-path begins at (3, 3).
        m_current = m_afterClose ? m_start : s.position;
        return true;
    }

    /// A curve from the sub-path's last point P to the segment's end point E.
    void Curve(SVG::SplineDefinition& s, SVG::PathSegment::Type type, const SVG::PathSegment& seg) {
        using PT = SplinePoint::Type;
        const SplinePoint last = s.GetLastPoint();
        const Vector3 p = last.position;
        const Vector3 e = seg.endPoint;
        // A segment's first handle belongs to the point before it. So the last point is copied,
        // given its out-handle and put back, and then the end point is appended with its
        // in-handle.
        SplinePoint copy = SplinePoint::Copy(last);
        copy.type = PT::Broken;
        Vector3 newIn;
        switch (type) {
            case SVG::PathSegment::Type::Cubic:
                copy.SetTangent2Position(seg.startTangent);
                newIn = seg.endTangent;
                m_last = 'C';
                break;
            case SVG::PathSegment::Type::CubicShort:
                // The first handle mirrors the previous cubic's second one; after anything else
                // it sits on the point.
                if (m_last == 'C' || m_last == 'S') {
                    copy.type = PT::SmoothMirrored;
                    copy.tangent2 = p + (p - copy.tangent);
                } else {
                    copy.SetTangent2Position(p);
                }
                newIn = seg.endTangent;
                m_last = 'S';
                break;
            case SVG::PathSegment::Type::Quadratic: {
                const Vector3 k = seg.startTangent;
                // Example with P (0, 0), control point (3, 3) and E (6, 0): the out-handle is (2,
                // 2) and the in-handle (4, 2).
                copy.SetTangent2Position(p + (k - p) * TWO_THIRDS);
                newIn = e + (k - e) * TWO_THIRDS;
                m_quad = k;
                m_last = 'Q';
                break;
            }
            case SVG::PathSegment::Type::QuadraticShort: {
                // The control point mirrors the previous quadratic's; after anything else it is
                // the point itself (a straight segment).
                const bool follows = m_last == 'Q' || m_last == 'T';
                // After a quadratic from (0, 0) with control point (3, 3) to P (6, 0), r is (9,
                // -3). The mirrored out-handle (8, -2) is the same as P plus two thirds of the way
                // to r.
                const Vector3 r = follows ? p + (p - m_quad) : p;
                if (follows) {
                    copy.type = PT::SmoothMirrored;
                    copy.tangent2 = p + (p - copy.tangent);
                } else {
                    copy.SetTangent2Position(p);
                }
                newIn = e + (r - e) * TWO_THIRDS;
                // Kept even when it is only the point itself, because a following "T" mirrors this
                // control point in turn.
                m_quad = r;
                m_last = 'T';
                break;
            }
        }
        s.SetLastPoint(copy);
        s.position = e;
        s.tangent = newIn;
        // The end point's out-handle stays on the point, so a line after the curve is straight. A
        // following curve overwrites it.
        s.CreateBroken();
    }

    SVG& m_svg;
    std::string m_name;
    // Where a relative move counts from. Each path element gets its own reader, so nothing carries
    // over from the path before.
    Vector3 m_current;
    Vector3 m_start;
    // Control point of the last quadratic segment; read only while m_last is 'Q' or 'T'.
    Vector3 m_quad;
    bool m_afterClose = false;
    // Kind of the last step, which decides whether a short curve may mirror. All straight steps
    // record 'L', and an arc or a close also breaks the chain.
    char m_last = 0;
};

// --- The file -------------------------------------------------------------------------------------

SVG::SVG(const std::string& filePath) {
    std::error_code ec;
    // The error_code overload reports failure by returning false rather than by throwing. A
    // directory is passed over just as silently as a missing file.
    if (!std::filesystem::is_regular_file(filePath, ec)) return;
    if (!NameAndCheckFormat(filePath)) return;
    std::ifstream in(filePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("SVG: cannot read " + filePath);
        return;
    }
    Read(text.str());
}

SVG::SVG(std::string_view text, const std::string& filePath) {
    if (NameAndCheckFormat(filePath)) Read(text);
}

bool SVG::NameAndCheckFormat(const std::string& filePath) {
    // Set before the extension is checked, so name() is filled in for a refused file too. Only the
    // last extension goes: "a.b.svg" gives "a.b".
    fileName = std::filesystem::path(filePath).stem().string();
    std::string ext = Lower(std::filesystem::path(filePath).extension().string());
    if (ext == ".svg" || ext == ".xml") return true;
    Log::Error("SVG Parsing ERROR: Wrong format. Please use SVG or XML");
    return false;
}

SVG::~SVG() = default;

bool SVG::IsWHiteSpace(std::string_view s) {
    // Counts the vertical tab as white space, which the path scanner does not. Path data of
    // nothing but such characters is skipped without an error line.
    return std::all_of(s.begin(), s.end(), [](char c) { return IsWsp(c) || c == '\v'; });
}

void SVG::Read(std::string_view text) {
    pugi::xml_document doc;
    // No parse_doctype and no DTD processing: pugixml expands only the predefined entities and
    // character references, and never opens another file.
    const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options);
    if (!result) {
        Log::Error("SVG: " + fileName + ": " + result.description() + " at offset " + std::to_string(result.offset));
        return;
    }
    // Has to come before Walk, because each sub-path copies m_viewBox when it opens.
    ReadViewBox(doc.document_element());
    transformBuffer.clear();
    Walk(doc);
    WriteOut();
}

void SVG::ReadViewBox(const pugi::xml_node& root) {
    // Stays in force when the attribute is absent or does not give four numbers. The box keeps the
    // file's own y direction, unlike the points.
    m_viewBox = {0, 0, 1024, 1024};
    pugi::xml_attribute attr = root.attribute("viewBox");
    if (!attr) return;
    const std::string_view s = attr.value();
    std::vector<float> numbers;
    size_t i = 0;
    SkipWsp(s, i);
    while (i < s.size()) {
        float v = 0.0f;
        // Text that is no number is logged and skipped, but the numbers around it count. "0 0
        // 100px 50px" logs two lines and still gives the box 0, 0, 100, 50.
        if (!ScanNumber(s, i, v)) {
            Log::Error("SVG: Parse Int Array: " + std::string(s));
            // Passes over the part that is not a number.
            while (i < s.size() && !IsWsp(s[i]) && s[i] != ',') ++i;
        } else {
            numbers.push_back(v);
        }
        // Also keeps the loop moving: at a doubled comma the skip above consumes nothing, and the
        // comma is taken here.
        SkipCommaWsp(s, i);
    }
    if (numbers.size() != 4) {
        Log::Error("Error in " + std::string(s));
        return;
    }
    m_viewBox = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void SVG::Walk(const pugi::xml_document& doc) {
    // Depth first without recursion, so that a deeply nested file cannot exhaust the stack. Each
    // element's transform holds for itself and everything inside it.
    struct Frame {
        // For every frame but the top one, this stays on the element whose children are being
        // visited and advances when their frame is popped.
        pugi::xml_node next;
        // Number of steps the parent element of this frame's nodes added to transformBuffer; they
        // come off the end when the frame is done.
        size_t pushed;
    };
    std::vector<Frame> stack;
    stack.push_back({doc.first_child(), 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (!top.next) {
            transformBuffer.resize(transformBuffer.size() - top.pushed);
            stack.pop_back();
            if (!stack.empty()) stack.back().next = stack.back().next.next_sibling();
            continue;
        }
        pugi::xml_node node = top.next;
        if (node.type() != pugi::node_element) {
            top.next = node.next_sibling();
            continue;
        }
        size_t pushed = 0;
        if (pugi::xml_attribute t = node.attribute("transform")) {
            TransformList steps = ReadTransform(t.value());
            pushed = steps.size();
            for (auto& step : steps) transformBuffer.push_back(std::move(step));
        }
        // Runs after the element's own steps are on the buffer. The name has to match exactly, so
        // "svg:path" is passed over, while a path inside "defs" is read like any other.
        if (std::string_view(node.name()) == "path") ReadPath(node);
        // Pushed even for an element without children, as popping this frame is what removes its
        // steps. The push may move the frames in memory, so top must not be used after it.
        stack.push_back({node.first_child(), pushed});
    }
}

void SVG::ReadPath(const pugi::xml_node& node) {
    pugi::xml_attribute d = node.attribute("d");
    if (!d) return;
    std::string name;
    // An "id" that is present but empty gives an empty name, not the generated one. All sub-paths
    // of the element share the name.
    if (pugi::xml_attribute id = node.attribute("id")) name = id.value();
    else name = fileName + "_path " + std::to_string(paths.size() + 1);
    if (!IsWHiteSpace(d.value())) PathReader(*this, std::move(name)).Run(d.value());
    // Needed here, while transformBuffer still ends with this element's steps. It also stores what
    // was drawn before an error.
    WriteOut();
}

void SVG::WriteOut() {
    // Nothing is open when a path drew nothing, for example when its data was blank or failed
    // before the first move.
    if (!buffer) return;
    buffer->Transform(transformBuffer);
    paths.push_back(std::move(buffer));
    buffer.reset();
}

}  // namespace tp::morvela
