/*
 * Reads typed values out of a parsed JSON tree while keeping a stack of the nodes being visited.
 * Push and PushIndex step down to a member or element, a ReadValue overload converts the node on
 * top, and Pop steps back up, so each successful step needs its own Pop. The overloads return
 * nothing: a bad value goes through Error, which raises m_errors, and callers compare that count
 * before and after to learn whether a read failed.
 */
#include "platform/Fields.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace tp {

using nlohmann::json;

// One level of the descent. The node is borrowed from the caller's JSON, which has to outlive the
// reader unmodified; read collects the member names asked for at this level only.
struct FieldReader::Frame {
    const json* node;
    std::string name;
    std::set<std::string> read;
};

FieldReader::FieldReader(const void* j, std::string where)
    : m_stack(new std::vector<Frame>()), m_where(std::move(where)) {
    m_stack->push_back({static_cast<const json*>(j), "", {}});
}

// Frame is complete only in this file, so the vector has to be deleted here rather than in the
// header.
FieldReader::~FieldReader() { delete m_stack; }

namespace {
const char* TypeName(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::object: return "an object";
        case json::value_t::array: return "a list";
        case json::value_t::string: return "a text";
        case json::value_t::boolean: return "true/false";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        default: return "something else";
    }
}
}  // namespace

// Joins the frame names below the root: steps then [2] gives steps[2], while body then drag gives
// body.drag. At the root the result is empty.
std::string FieldReader::Path() const {
    std::string p;
    for (size_t i = 1; i < m_stack->size(); ++i) {
        const std::string& n = (*m_stack)[i].name;
        if (!n.empty() && n[0] == '[')
            p += n;
        else
            p += (p.empty() ? "" : ".") + n;
    }
    return p;
}

void FieldReader::Error(const std::string& message) {
    ++m_errors;
    Log::Error(m_where + ": field '" + Path() + "': " + message);
}

void FieldReader::Ignore(const char* name) { m_stack->back().read.insert(name); }

// Does not mark the member as read, so one that is only tested still draws the unknown-field
// warning.
bool FieldReader::Has(const char* name) const {
    const json* n = m_stack->back().node;
    return n->is_object() && n->contains(name);
}

// On false no frame was added, so the caller must not Pop. A member that holds null is still found
// and pushed.
bool FieldReader::Push(const char* name) {
    Frame& top = m_stack->back();
    if (!top.node->is_object()) return false;
    auto it = top.node->find(name);
    if (it == top.node->end()) return false;
    // This has to come before push_back, which may reallocate the stack and leave top dangling.
    top.read.insert(name);
    m_stack->push_back({&*it, name, {}});
    return true;
}

void FieldReader::PushIndex(size_t i) {
    const json* n = m_stack->back().node;
    m_stack->push_back({&(*n)[i], "[" + std::to_string(i) + "]", {}});
}

void FieldReader::Pop() { m_stack->pop_back(); }

bool FieldReader::ArraySize(size_t& n) {
    const json* node = m_stack->back().node;
    // A null counts as an empty list, so it empties a vector field instead of being an error.
    if (node->is_null()) {
        n = 0;
        return true;
    }
    if (!node->is_array()) {
        Error(std::string("expected a list, got ") + TypeName(*node));
        return false;
    }
    n = node->size();
    return true;
}

bool FieldReader::ObjectKeys(std::vector<std::string>& keys) {
    const json* node = m_stack->back().node;
    if (!node->is_object()) {
        Error(std::string("expected an object, got ") + TypeName(*node));
        return false;
    }
    for (auto it = node->begin(); it != node->end(); ++it) keys.push_back(it.key());
    return true;
}

bool FieldReader::IsObject() const { return m_stack->back().node->is_object(); }
bool FieldReader::IsNull() const { return m_stack->back().node->is_null(); }

void FieldReader::WarnUnknownMembers() {
    Frame& top = m_stack->back();
    if (!top.node->is_object()) return;
    for (auto it = top.node->begin(); it != top.node->end(); ++it) {
        const std::string& k = it.key();
        if (!k.empty() && k[0] == '_') continue;  // "_comment" and friends
        if (!top.read.count(k)) {
            std::string path = Path();
            Log::Warning(m_where + ": unknown field '" + (path.empty() ? k : path + "." + k) + "' (ignored)");
        }
    }
}

void FieldReader::ReadValue(bool& v) {
    const json& j = *m_stack->back().node;
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer())
        v = j.get<int64_t>() != 0;
    else
        Error(std::string("expected true/false, got ") + TypeName(j));
}

void FieldReader::ReadValue(int64_t& v) {
    const json& j = *m_stack->back().node;
    // 2^63: whole numbers below it in size fit an int64_t (converting a larger one is undefined).
    constexpr double kLimit = 9223372036854775808.0;
    // The unsigned test comes first because is_number_integer is true for unsigned values as well;
    // without it 18446744073709551615 would wrap to -1.
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
        Error("integer out of range");
    } else if (j.is_number_integer()) {
        v = j.get<int64_t>();
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // Written as a negated test so that NaN fails it too. The lower bound -2^63 is allowed,
        // 2^63 is not; after that 2.0 passes as 2 and 2.5 is refused.
        if (!(d >= -kLimit && d < kLimit))
            Error("integer out of range");
        else if (d != std::trunc(d))
            Error("expected an integer, got " + fields_detail::Describe(d));
        else
            v = static_cast<int64_t>(d);
    } else if (j.is_boolean()) {
        v = j.get<bool>() ? 1 : 0;
    } else {
        Error(std::string("expected an integer, got ") + TypeName(j));
    }
}

void FieldReader::ReadValue(int& v) {
    int64_t x = v;
    // A changed error count is the sign that the wide read failed and was already logged.
    // 99999999999 passes that read and is stopped by the 32-bit check.
    int before = m_errors;
    ReadValue(x);
    if (m_errors != before) return;
    if (x < INT32_MIN || x > INT32_MAX) {
        Error("integer out of range");
        return;
    }
    v = static_cast<int>(x);
}

void FieldReader::ReadValue(double& v) {
    const json& j = *m_stack->back().node;
    if (!j.is_number())
        Error(std::string("expected a number, got ") + TypeName(j));
    else if (!std::isfinite(j.get<double>()))
        Error("not a finite number");
    else
        v = j.get<double>();
}

void FieldReader::ReadValue(float& v) {
    double d = v;
    int before = m_errors;
    ReadValue(d);
    if (m_errors != before) return;
    // 1e300 is a finite double but beyond the float maximum of about 3.4e38, and converting it
    // would be undefined.
    if (std::fabs(d) > std::numeric_limits<float>::max()) {
        Error(fields_detail::Describe(d) + " is too large for this field");
        return;
    }
    v = static_cast<float>(d);
}

// Null reads as an empty text.
void FieldReader::ReadValue(std::string& v) {
    const json& j = *m_stack->back().node;
    if (j.is_string())
        v = j.get<std::string>();
    else if (j.is_null())
        v.clear();
    else
        Error(std::string("expected a text, got ") + TypeName(j));
}

namespace {
// A number that fits a float.
bool FiniteFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
// maxCount must not exceed the room in out. On false some elements may already be written, so
// callers copy the result only on true.
bool ReadFloats(const json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!FiniteFloat(j[i], out[i])) return false;
    return true;
}
}  // namespace

// Takes [x, y] or an object with x and y. The members are tested with contains first because
// operator[] on a const json requires the key to exist.
void FieldReader::ReadValue(Vec2& v) {
    const json& j = *m_stack->back().node;
    float f[2];
    if (ReadFloats(j, f, 2, 2)) {
        v = {f[0], f[1]};
    } else if (j.is_object() && j.contains("x") && j.contains("y") && FiniteFloat(j["x"], f[0]) &&
               FiniteFloat(j["y"], f[1])) {
        v = {f[0], f[1]};
    } else {
        Error(std::string("expected [x, y] of finite numbers, got ") + TypeName(j));
    }
}

void FieldReader::ReadValue(Color& v) {
    const json& j = *m_stack->back().node;
    // Alpha starts at 1, so a list of three channels reads as an opaque colour.
    float f[4] = {1, 1, 1, 1};
    if (ReadFloats(j, f, 3, 4)) {
        v = {f[0], f[1], f[2], f[3]};
    } else if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>().c_str(), v)) Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    } else {
        Error(std::string("expected a colour [r, g, b, a] of finite numbers or \"#RRGGBB\", got ") + TypeName(j));
    }
}

void FieldReader::ReadValue(Rect& v) {
    const json& j = *m_stack->back().node;
    float f[4];
    if (ReadFloats(j, f, 4, 4))
        v = {f[0], f[1], f[2], f[3]};
    else
        Error(std::string("expected [x, y, width, height] of finite numbers, got ") + TypeName(j));
}

namespace fields_detail {
// %g keeps six significant digits: 1000000 prints as 1e+06 and 100000 in full. Even a long result
// such as -1.79769e+308 fits the buffer.
std::string Describe(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
std::string Describe(int64_t v) { return std::to_string(v); }
std::string Describe(const Vec2& v) { return "[" + Describe(double{v.x}) + ", " + Describe(double{v.y}) + "]"; }
std::string Describe(const Color& c) {
    return "[" + Describe(double{c.r}) + ", " + Describe(double{c.g}) + ", " + Describe(double{c.b}) + ", " +
           Describe(double{c.a}) + "]";
}
std::string Describe(const Rect& r) {
    return "[" + Describe(double{r.x}) + ", " + Describe(double{r.y}) + ", " + Describe(double{r.width}) + ", " +
           Describe(double{r.height}) + "]";
}
}  // namespace fields_detail

// An empty id with a true result means no object, and the Ref overload of ReadValue then resets
// the reference. Both null and a bare @ give that; @door gives door, and a text without @ is an
// error. Only the object form writes component.
bool FieldReader::ReadRefId(std::string& id, std::string& component) {
    const json& j = *m_stack->back().node;
    if (j.is_null()) {
        id.clear();
        return true;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (!s.empty() && s[0] == '@') {
            id = s.substr(1);
            return true;
        }
    }
    if (j.is_object() && j.contains("ref") && j["ref"].is_string()) {
        id = j["ref"].get<std::string>();
        if (j.contains("component") && j["component"].is_string()) component = j["component"].get<std::string>();
        return true;
    }
    Error(std::string("expected a reference {\"ref\": \"id\"} or \"@id\", got ") + TypeName(j));
    return false;
}

void FieldReader::RequestRef(const std::string& id, const std::string& component,
                             std::function<void(GameObject*)> assign) {
    if (!resolveRef) {
        Error("object references are not allowed here");
        return;
    }
    // The path is turned into text now, while the frames that spell it are on the stack, so a
    // resolver that keeps the request can still name the field later.
    resolveRef(id, component, std::move(assign), m_where + ": field '" + Path() + "'");
}

}  // namespace tp
