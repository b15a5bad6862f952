/*
 * Builds the text of each log entry and hands it to the platform log as two lines. The tagged
 * entry points test the active set first, then name the call site through GetMethodName and pass
 * on to the three-string Log or Error, which share WritePair. GetMethodName and CallTrace both cut
 * names out of signatures with MethodNameOf, one from a source location and the other from
 * demangled symbols. The only lasting state is constant: the prefix strings and the tag set.
 */
#include "core/MDebug.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tp {
namespace {

const std::string kPrefix = "!****: ";
const std::string kUnknownClass = "UnknownClass";
const std::string kUnknownMethod = "UnknownMethod";

// With an empty tag the first line starts "!****:  : " with two blanks, one ending the prefix and
// one opening the separator.
void WritePair(LogLevel level, const std::string& tag, const std::string& methodName, const std::string& str) {
    tp::Log::Write(level, kPrefix + tag + " : " + methodName + " : " + str);
    tp::Log::Write(level, kPrefix + tag);
}

bool IsActive(const std::string& tag) { return MDebug::ACTICE_TAGS().count(tag) > 0; }

// Namespaces that may qualify a free function; anything else before the method is its class.
bool IsNamespace(const std::string& part) {
    // The match is exact, and the empty part covers a leading "::". A namespace not listed here is
    // reported as a class, so a new one with free functions must be added.
    return part == "tp" || part == "test" || part == "std" || part == "{anonymous}" ||
           part == "(anonymous namespace)" || part.empty();
}

// Drops template arguments: "Singleton<tp::GameManager>" -> "Singleton".
std::string StripTemplate(const std::string& part) {
    size_t lt = part.find('<');
    return lt == std::string::npos ? part : part.substr(0, lt);
}

// Splits "a::b<c::d>::e" at top-level "::".
std::vector<std::string> SplitQualified(const std::string& name) {
    std::vector<std::string> parts;
    int depth = 0;
    size_t start = 0;
    // Depth keeps "::" inside template arguments or parentheses from splitting:
    // "tp::Singleton<tp::X>::Instance" gives "tp", "Singleton<tp::X>", "Instance".
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    // The rest is added even when empty, so the result has at least one part.
    parts.push_back(name.substr(start));
    return parts;
}

}  // namespace

const std::unordered_set<std::string>& MDebug::ACTICE_TAGS() {
    // Table order; "DAU" is the one tag stored without the silencing "_".
    static const std::unordered_set<std::string> tags = [] {
        std::unordered_set<std::string> s;
        for (const char* t : {TAG_ANALYTICS, TAG_LOAD_LEVEL, TAG_ADS, TAG_DAU, TAG_GAME_RUN, TAG_DEV2DEV,
                              TAG_AD_REVENUE, TAG_AD_TENJIN, TAG_AP_OPEN, TAG_LEVEL_STEP}) {
            std::string tag = t;
            // Callers pass the bare constant, so "ADS" misses the stored "ADS_" and stays silent,
            // while "DAU" matches.
            s.insert(tag == TAG_DAU ? tag : tag + "_");
        }
        return s;
    }();
    return tags;
}

void MDebug::Log(const std::string& tag, const std::string& methodName, const std::string& str) {
    // The platform log has no stack-trace capture setting to switch off.
    WritePair(LogLevel::Info, tag, methodName, str);
}

void MDebug::Error(const std::string& tag, const std::string& methodName, const std::string& str) {
    WritePair(LogLevel::Error, tag, methodName, str);
}

// `loc` was filled in at the caller's line and must be handed on; a fresh default here would name
// MDebug itself.
void MDebug::Log(const std::string& str, std::source_location loc) { Log("", GetMethodName(loc), str); }

void MDebug::Error(const std::string& str, std::source_location loc) { Error("", GetMethodName(loc), str); }

void MDebug::LogTag(const std::string& tag, const std::string& str, std::source_location loc) {
    // Tested before GetMethodName so that a silenced call skips the signature parsing.
    if (!IsActive(tag)) return;
    Log(tag, GetMethodName(loc), str);
}

void MDebug::ErrorTag(const std::string& tag, const std::string& str, std::source_location loc) {
    if (!IsActive(tag)) return;
    Error(tag, GetMethodName(loc), str);
}

void MDebug::LogTagFormat(const std::string& tag, const std::string& msg, const std::vector<std::string>& args,
                          std::source_location loc) {
    if (args.empty() || !IsActive(tag)) return;
    Log(tag, GetMethodName(loc), Format(msg, args));
}

std::string MDebug::Format(const std::string& msg, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(msg.size());
    for (size_t i = 0; i < msg.size(); ++i) {
        char c = msg[i];
        // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and is not
        // filled.
        if ((c == '{' || c == '}') && i + 1 < msg.size() && msg[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = msg.find('}', i);
            // An empty "{}" or an unclosed brace is no placeholder and is copied as it stands.
            if (close != std::string::npos && close > i + 1) {
                std::string digits = msg.substr(i + 1, close - i - 1);
                bool numeric = digits.find_first_not_of("0123456789") == std::string::npos;
                if (numeric) {
                    size_t index = std::stoul(digits);
                    if (index < args.size()) {
                        out += args[index];
                        // Moves to the closing brace, which the loop then steps over. The inserted
                        // value is not scanned again, so braces inside an argument stay literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

std::string MDebug::MethodNameOf(const std::string& signature, bool withClass) {
    std::string s = signature;
    // "[with T = ...]" of templates, and closures: the enclosing method names them.
    if (size_t with = s.find(" [with "); with != std::string::npos) s.resize(with);
    // Both cuts come before the qualifier and parameter steps, which look only at the end of the
    // text: "Awake()::<lambda()>" must first become "Awake()".
    if (size_t lambda = s.find("::<lambda"); lambda != std::string::npos) s.resize(lambda);
    // Trailing qualifiers after the parameter list.
    for (const char* q : {" const", " volatile", " &&", " &", " noexcept"}) {
        std::string tail = q;
        while (s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0)
            s.resize(s.size() - tail.size());
    }
    // Parameter list: the balanced "(...)" that ends the text.
    if (!s.empty() && s.back() == ')') {
        int depth = 0;
        // Scanning backwards with a depth count finds the parenthesis that opens the whole list,
        // even with nested ones: "f(void (*)(int))" is cut to "f".
        for (size_t i = s.size(); i-- > 0;) {
            if (s[i] == ')') ++depth;
            else if (s[i] == '(' && --depth == 0) {
                s.resize(i);
                break;
            }
        }
    }
    // Return type: everything before the last top-level blank.
    int depth = 0;
    // Blanks inside brackets do not count, so "(anonymous namespace)" survives. Text without a
    // return type, as demangled names often are, keeps 0 and is taken whole.
    size_t nameStart = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (c == ' ' && depth == 0) nameStart = i + 1;
    }
    std::string name = s.substr(nameStart);
    while (!name.empty() && (name.front() == '*' || name.front() == '&')) name.erase(0, 1);
    std::vector<std::string> parts = SplitQualified(name);
    std::string method = parts.empty() ? std::string() : StripTemplate(parts.back());
    if (method.empty()) method = kUnknownMethod;
    if (!withClass) return method;
    std::string cls;
    if (parts.size() >= 2) {
        // Only the part directly before the method counts as its class: "tp::Outer::Inner::Run"
        // gives "Inner".
        std::string owner = parts[parts.size() - 2];
        if (!IsNamespace(owner)) cls = StripTemplate(owner);
    }
    if (cls.empty()) cls = kUnknownClass;
    return cls + ":" + method;
}

std::string MDebug::GetMethodName(std::source_location loc) {
    const char* fn = loc.function_name();
    if (!fn || !*fn) return kUnknownClass + ":" + kUnknownMethod;
    return MethodNameOf(fn, true);
}

// Must not be inlined: the search below expects this function to have a frame of its own.
__attribute__((noinline)) void MDebug::CallTrace(int stack) {
    Log("!*************** CallTrace <<");
    void* frames[128];
    int count = backtrace(frames, 128);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = kUnknownMethod;
        Dl_info info{};
        // dladdr can succeed for an address that has no symbol, so the name is checked as well.
        if (dladdr(frames[i], &info) && info.dli_sname) {
            int status = 0;
            char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
            // Plain C symbols such as "main" do not demangle and are used raw. MethodNameOf
            // returns its own string, so the buffer can be freed right after.
            name = MethodNameOf(status == 0 && demangled ? demangled : info.dli_sname, false);
            std::free(demangled);
        }
        names.push_back(name);
    }
    // The trace starts at our caller: skip this function's own frame and whatever sits below it
    // (a sanitizer's interceptor adds one in some builds).
    size_t first = 0;
    // The last match within the first four frames wins, so extra frames below this one are skipped
    // too.
    for (size_t i = 0; i < names.size() && i < 4; ++i)
        if (names[i] == "CallTrace") first = i + 1;
    if (first == 0) first = 1;
    std::string chain;
    for (size_t i = first, level = 1; i < names.size(); ++i, ++level) {
        chain += names[i];
        // `level` starts at 1, so 0 or a negative `stack` never matches and the walk runs to the
        // end. Leaving before the arrow is added keeps the chain from ending in "<-".
        if (static_cast<int>(level) == stack) break;
        if (i + 1 < names.size()) chain += "<-";
    }
    Log(chain);
    Log("!*************** CallTrace >>");
}

std::string MDebug::GetHierarchyPath(const Component* inComponent) {
    if (!inComponent || !inComponent->GetGameObject()) return "";
    std::string path;
    // Climbs from the object to the root, putting each name in front: "Button", "Panel/Button",
    // "Canvas/Panel/Button".
    for (const Transform* t = inComponent->GetTransform(); t; t = t->Parent())
        path = path.empty() ? t->GetGameObject()->Name() : t->GetGameObject()->Name() + "/" + path;
    return path;
}

}  // namespace tp
