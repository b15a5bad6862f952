#pragma once
/// The game's tagged logger. Every line pair names the calling class and method:
///   "!****: " + tag + " : " + Class:Method + " : " + text, then "!****: " + tag.
/// Untagged calls always write; tagged ones only when the tag is in the active set, which as
/// shipped holds "DAU" alone (every other tag is stored with "_" appended, which silences it).
#include <source_location>
#include <string>
#include <unordered_set>
#include <vector>

namespace tp {

class Component;

class MDebug {
public:
    static constexpr const char* TAG_ANALYTICS = "Analytics";
    static constexpr const char* TAG_LOAD_LEVEL = "LoadLevel";
    static constexpr const char* TAG_ADS = "ADS";
    static constexpr const char* TAG_DAU = "DAU";
    static constexpr const char* TAG_GAME_RUN = "GAME_RUN";
    static constexpr const char* TAG_DEV2DEV = "Dev2Dev";
    static constexpr const char* TAG_AD_REVENUE = "AdRevenue";
    static constexpr const char* TAG_AD_TENJIN = "Tenjin";
    static constexpr const char* TAG_AP_OPEN = "AppOpen";
    static constexpr const char* TAG_LEVEL_STEP = "LevelStep";

    /// The active set: exact, case-sensitive. Built once; nothing changes it at run time.
    static const std::unordered_set<std::string>& ACTICE_TAGS();

    /// Information level, both lines, whatever the tag.
    static void Log(const std::string& tag, const std::string& methodName, const std::string& str);
    /// Error level, both lines, whatever the tag.
    static void Error(const std::string& tag, const std::string& methodName, const std::string& str);

    /// Untagged: always writes (empty tag).
    static void Log(const std::string& str = "", std::source_location loc = std::source_location::current());
    static void Error(const std::string& str, std::source_location loc = std::source_location::current());
    /// Tagged: writes only when `tag` is active; a silenced call does no other work.
    static void LogTag(const std::string& tag, const std::string& str = "",
                       std::source_location loc = std::source_location::current());
    static void ErrorTag(const std::string& tag, const std::string& str = "",
                         std::source_location loc = std::source_location::current());
    /// `msg` with its "{0}", "{1}"... replaced by `args` in order, written as `LogTag`. Without values
    /// nothing is written (a format call with nothing to fill is not a message).
    static void LogTagFormat(const std::string& tag, const std::string& msg, const std::vector<std::string>& args,
                             std::source_location loc = std::source_location::current());

    /// "Class:Method" of the call site; "UnknownClass" / "UnknownMethod" for the parts it cannot tell.
    static std::string GetMethodName(std::source_location loc = std::source_location::current());
    /// Splits a compiler-made function signature into class and method (shared with `CallTrace`).
    static std::string MethodNameOf(const std::string& signature, bool withClass);

    /// Writes the chain of calling methods, innermost first, joined by "<-": `stack` frames above this
    /// call, or every frame when `stack` is 0, negative or beyond the stack. Names come from the
    /// executable's exported symbols; a frame without one reads "UnknownMethod".
    static void CallTrace(int stack);

    /// Names from the root object down to the component's object, joined by "/"; "" for nullptr.
    static std::string GetHierarchyPath(const Component* inComponent);

    /// "{n}" placeholders replaced by args[n] ("{{" and "}}" give braces); unknown indexes stay.
    static std::string Format(const std::string& msg, const std::vector<std::string>& args);
};

}  // namespace tp
