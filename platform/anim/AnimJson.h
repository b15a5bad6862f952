#pragma once
// Private helpers of the animation data loaders: typed reads from JSON that log what is wrong,
// where, and keep the default, so one bad entry never loses the rest of the file.
#include <cmath>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Math.h"

namespace tp::anim {

using nlohmann::json;

/// A JSON number an animation can use: finite, and small enough that blending two of them as
/// floats stays finite (1e300 is a number, but not a position or a time).
inline bool IsFloat(const json& v) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= 1.0e9;
}

class JsonReport {
public:
    JsonReport(std::string prefix, std::string file) : m_prefix(std::move(prefix)), m_file(std::move(file)) {}
    void Error(const std::string& where, const std::string& message) {
        ++m_errors;
        Log::Error(m_prefix + m_file + ": " + where + ": " + message);
    }
    void Warn(const std::string& where, const std::string& message) {
        Log::Warning(m_prefix + m_file + ": " + where + ": " + message);
    }
    int Errors() const { return m_errors; }

    /// Warns about members other than `known` (members starting with '_' are comments).
    void CheckKeys(const json& obj, const std::string& where, std::initializer_list<const char*> known) {
        if (!obj.is_object()) return;
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            const std::string& k = it.key();
            if (!k.empty() && k[0] == '_') continue;
            bool ok = false;
            for (const char* n : known) ok = ok || k == n;
            if (!ok) Warn(where, "unknown field '" + k + "' (ignored)");
        }
    }
    bool Number(const json& obj, const char* key, float& out, const std::string& where) {
        if (!obj.contains(key)) return false;
        const json& v = obj[key];
        if (!IsFloat(v)) {
            Error(where, std::string("'") + key + "' must be a finite number");
            return false;
        }
        out = v.get<float>();
        return true;
    }
    bool Bool(const json& obj, const char* key, bool& out, const std::string& where) {
        if (!obj.contains(key)) return false;
        const json& v = obj[key];
        if (!v.is_boolean()) {
            Error(where, std::string("'") + key + "' must be true or false");
            return false;
        }
        out = v.get<bool>();
        return true;
    }
    bool Text(const json& obj, const char* key, std::string& out, const std::string& where) {
        if (!obj.contains(key) || obj[key].is_null()) return false;
        const json& v = obj[key];
        if (!v.is_string()) {
            Error(where, std::string("'") + key + "' must be a text");
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
    bool Vector(const json& obj, const char* key, Vec2& out, const std::string& where) {
        if (!obj.contains(key)) return false;
        const json& v = obj[key];
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
            Error(where, std::string("'") + key + "' must be [x, y]");
            return false;
        }
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }

private:
    std::string m_prefix, m_file;
    int m_errors = 0;
};

}  // namespace tp::anim
