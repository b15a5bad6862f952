#pragma once
/// Reading data fields from scene, template and data-asset files. Each type lists its fields
/// once, in `void Fields(FieldReader& f)`, as `f("name", member);` — the same list loads every
/// file that describes it. Bad values are logged with the file, object and field, and the field
/// keeps its default.
///
/// Numbers the engine can only use within limits declare them in the same line:
///     f("radius", m_radius, Range{0.001f, 1000.0f});
///     f("dropCount", dropCount, Range{0, 5000});
///     f("color", m_color, kColorRange);          // every channel 0..1
/// A range applies to a number, to each component of a Vec2, Color or Rect, and to each element
/// of a list of them; an enumeration's range is its first and last value. A value outside it is
/// logged ("<file>: <object>: field '<name>': 1e+30 is out of range (0.001 to 1000); kept 0.5")
/// and the field keeps the value it had, its default. Numbers given to float and double fields
/// must be finite (and fit a float) with or without a range.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace tp {

class GameObject;
class FieldReader;

template <class T>
concept HasFields = requires(T& t, FieldReader& f) { t.Fields(f); };

/// The valid values of a field, both ends included (see the top of this file).
template <class T>
struct Range {
    T min;
    T max;
};
template <class T>
Range(T, T) -> Range<T>;

/// Colour channels, and other fractions of a whole (alpha, fill amounts, normalised points).
inline constexpr Range<float> kColorRange{0.0f, 1.0f};
/// Limits shared by many fields: positions and offsets (world units or interface pixels), sizes and
/// lengths, durations and time-outs in seconds, speeds and rates, counts of things made, angles in
/// degrees, scales, sorting orders (16 bits, as the data's editor keeps them), level and stage numbers.
inline constexpr Range<float> kPositionRange{-100000.0f, 100000.0f};
inline constexpr Range<float> kSizeRange{0.0f, 100000.0f};
inline constexpr Range<float> kDurationRange{0.0f, 100000.0f};
inline constexpr Range<float> kSpeedRange{-10000.0f, 10000.0f};
inline constexpr Range<int> kCountRange{0, 100000};
inline constexpr Range<float> kAngleRange{-100000.0f, 100000.0f};
inline constexpr Range<float> kScaleRange{-10000.0f, 10000.0f};
inline constexpr Range<int> kSortingOrderRange{-32768, 32767};
inline constexpr Range<int> kLevelNumberRange{-1, 100000};

namespace fields_detail {
template <class T, class R>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
bool InRange(const T& v, const Range<R>& r) {
    if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        return static_cast<U>(v) >= static_cast<U>(r.min) && static_cast<U>(v) <= static_cast<U>(r.max);
    } else {
        return v >= r.min && v <= r.max;
    }
}
template <class R>
bool InRange(const Vec2& v, const Range<R>& r) {
    return InRange(v.x, r) && InRange(v.y, r);
}
template <class R>
bool InRange(const Color& c, const Range<R>& r) {
    return InRange(c.r, r) && InRange(c.g, r) && InRange(c.b, r) && InRange(c.a, r);
}
template <class R>
bool InRange(const Rect& v, const Range<R>& r) {
    return InRange(v.x, r) && InRange(v.y, r) && InRange(v.width, r) && InRange(v.height, r);
}
template <class T, class R>
bool InRange(const std::vector<T>& v, const Range<R>& r) {
    for (const T& e : v)
        if (!InRange(e, r)) return false;
    return true;
}
std::string Describe(double v);
std::string Describe(int64_t v);
std::string Describe(const Vec2& v);
std::string Describe(const Color& v);
std::string Describe(const Rect& v);
template <class T>
std::string Describe(const T& v) {
    if constexpr (std::is_enum_v<T>)
        return Describe(static_cast<int64_t>(v));
    else if constexpr (std::is_floating_point_v<T>)
        return Describe(static_cast<double>(v));
    else if constexpr (std::is_integral_v<T>)
        return Describe(static_cast<int64_t>(v));
    else
        return "a value";  // lists: the message names the field
}
template <class T>
std::string Describe(const std::vector<T>& v) {
    return "a list of " + std::to_string(v.size());
}
}  // namespace fields_detail

/// Loads a resource of type T by path (see Resources.h); declared here so that fields can hold resources.
template <class T>
std::shared_ptr<T> LoadResourceForField(const std::string& path);

class FieldReader {
public:
    /// `json` points at an nlohmann::json object; `where` names the file and object for messages.
    FieldReader(const void* json, std::string where);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    /// Reads member `name` of the current node into `value`, when present.
    template <class T>
    void operator()(const char* name, T& value) {
        if (!Push(name)) return;
        ReadValue(value);
        Pop();
    }

    /// The same for a field with a range of valid values (see the top of this file).
    template <class T, class R>
    void operator()(const char* name, T& value, const Range<R>& range) {
        if (!Push(name)) return;
        T read = value;
        int before = m_errors;
        ReadValue(read);
        if (m_errors == before) {
            if (fields_detail::InRange(read, range))
                value = std::move(read);
            else
                Error(fields_detail::Describe(read) + " is out of range (" + fields_detail::Describe(range.min) +
                      " to " + fields_detail::Describe(range.max) + "); kept " + fields_detail::Describe(value));
        }
        Pop();
    }

    /// Members of the current node that are not fields (e.g. "type"), excluded from the unknown-key warning.
    void Ignore(const char* name);
    /// True when the current node has this member.
    bool Has(const char* name) const;
    /// Resolves `{"ref": "id"}` values; set by the scene loader. Unset: references are reported as unsupported.
    std::function<void(const std::string& id, const std::string& component,
                       std::function<void(GameObject*)> assign, const std::string& where)> resolveRef;

    int ErrorCount() const { return m_errors; }
    const std::string& Where() const { return m_where; }
    /// Logs "<where>: field '<path>': <message>" as an error.
    void Error(const std::string& message);
    /// Warns about members of the current object node that no field read; call after Fields().
    void WarnUnknownMembers();

    // Values of the current node.
    void ReadValue(bool& v);
    void ReadValue(int& v);
    void ReadValue(int64_t& v);
    void ReadValue(float& v);
    void ReadValue(double& v);
    void ReadValue(std::string& v);
    void ReadValue(Vec2& v);
    void ReadValue(Color& v);
    void ReadValue(Rect& v);

    template <class E>
        requires std::is_enum_v<E>
    void ReadValue(E& v) {
        int64_t raw = static_cast<int64_t>(v);
        ReadValue(raw);
        v = static_cast<E>(raw);
    }

    template <class T>
    void ReadValue(std::vector<T>& v) {
        size_t n = 0;
        if (!ArraySize(n)) return;
        std::vector<T> out(n);
        for (size_t i = 0; i < n; ++i) {
            PushIndex(i);
            ReadValue(out[i]);
            Pop();
        }
        v = std::move(out);
    }

    template <class T>
    void ReadValue(std::map<std::string, T>& v) {
        std::vector<std::string> keys;
        if (!ObjectKeys(keys)) return;
        for (auto& k : keys) {
            T item{};
            Push(k.c_str());
            ReadValue(item);
            Pop();
            v[k] = std::move(item);
        }
    }

    template <class T>
        requires HasFields<T>
    void ReadValue(T& v) {
        if (!IsObject()) {
            Error("expected an object");
            return;
        }
        v.Fields(*this);
        WarnUnknownMembers();
    }

    /// References to scene objects: `{"ref": "id"}` (optionally "component": "Type") or "@id".
    template <class T>
    void ReadValue(Ref<T>& v) {
        std::string id, component;
        if (!ReadRefId(id, component)) return;
        if (id.empty()) {
            v.Reset();
            return;
        }
        Ref<T>* target = &v;
        RequestRef(id, component, [target](GameObject* go) { AssignRef(*target, go); });
    }

    /// Resources by path: a text such as "audio/sounds/miscs/click".
    template <class T>
    void ReadValue(std::shared_ptr<T>& v) {
        std::string path;
        if (IsNull()) {
            v.reset();
            return;
        }
        ReadValue(path);
        if (path.empty()) {
            v.reset();
            return;
        }
        v = LoadResourceForField<T>(path);
        if (!v) Error("resource '" + path + "' not found");
    }

    /// Index of the current array element or name of the current member, for messages.
    std::string Path() const;

private:
    template <class T>
    static void AssignRef(Ref<T>& r, GameObject* go);

    bool Push(const char* name);
    void PushIndex(size_t i);
    void Pop();
    bool ArraySize(size_t& n);
    bool ObjectKeys(std::vector<std::string>& keys);
    bool IsObject() const;
    bool IsNull() const;
    bool ReadRefId(std::string& id, std::string& component);
    void RequestRef(const std::string& id, const std::string& component, std::function<void(GameObject*)> assign);

    struct Frame;
    std::vector<Frame>* m_stack;
    std::string m_where;
    int m_errors = 0;
};

}  // namespace tp

#include "platform/GameObject.h"

namespace tp {
template <class T>
void FieldReader::AssignRef(Ref<T>& r, GameObject* go) {
    if constexpr (std::is_same_v<T, GameObject>) {
        r.Reset(go);
    } else if constexpr (std::is_same_v<T, Transform>) {
        r.Reset(go ? go->GetTransform() : nullptr);
    } else {
        r.Reset(go ? go->GetComponent<T>() : nullptr);
    }
}
}  // namespace tp
#include "platform/Resources.h"
