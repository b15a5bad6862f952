/*
 * Turns a text such as "2;Prolog=true" into keyed switches and loose values. The constructor fills
 * a map through Split, first on ";" and then on "=", and the methods here only read that map:
 * SetBoolValue looks a key up in it and has ParseBool read the text. LeadingValue and Values are
 * static and work on the raw text, so they need no object.
 */
#include "core/LevelParameters.h"

#include <cctype>
#include <vector>

#include "platform/Log.h"

namespace tp {
namespace {
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        // There is one piece more than there are separators, empty ones included: "a;" gives {"a",
        // ""} and an empty text gives {""}.
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool ParseBool(const std::string& text, bool& out) {
    std::string t = Trim(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") {
        out = true;
        return true;
    }
    if (t == "false") {
        out = false;
        return true;
    }
    return false;
}
}  // namespace

LevelParameters::LevelParameters(const std::string& data) {
    for (const std::string& part : Split(data, ';')) {
        std::vector<std::string> kv = Split(part, '=');
        // Besides loose parts such as "2", this drops "a=b=c", which splits into three.
        if (kv.size() != 2) continue;
        std::string key;
        for (char c : kv[0])
            if (!std::isspace(static_cast<unsigned char>(c))) key += c;
        // A repeated key keeps its first value: the data never repeats one.
        _parameters.emplace(key, kv[1]);
    }
}

const char* LevelParameters::KeyName(BoolKey key) {
    switch (key) {
        case BoolKey::Prolog: return "Prolog";
        case BoolKey::End: return "End";
        case BoolKey::FinalLevel: return "FinalLevel";
    }
    return "";
}

// Blanks are kept here, unlike in Values: " 2;End=true" gives " 2".
std::string LevelParameters::LeadingValue(const std::string& data) { return data.substr(0, data.find(';')); }

std::vector<std::string> LevelParameters::Values(const std::string& data) {
    std::vector<std::string> out;
    for (const std::string& part : Split(data, ';')) {
        if (part.find('=') != std::string::npos) continue;
        std::string value = Trim(part);
        if (!value.empty()) out.push_back(value);
    }
    return out;
}

const std::string* LevelParameters::Find(const std::string& key) const {
    auto it = _parameters.find(key);
    return it == _parameters.end() ? nullptr : &it->second;
}

void LevelParameters::SetBoolValue(BoolKey key, bool& value) const {
    const std::string* text = Find(KeyName(key));
    if (!text) return;
    if (!ParseBool(*text, value)) {
        Log::Warning("LEVEL PARAMETERS: Cant parse!");
        // ParseBool writes nothing on failure, so without this line the caller's old value would
        // stay.
        value = false;
    }
}

}  // namespace tp
