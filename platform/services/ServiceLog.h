#pragma once
/// What the game would send to the outside analytics, attribution and remote-configuration
/// services. Every stand-in SDK call that would send something writes one record here: one JSON
/// line per record, appended to "analytics_events.jsonl" in the save folder, so that a person can
/// see what the game reports. Past `MAX_FILE_BYTES` the file becomes "analytics_events.1.jsonl" (replacing
/// an older one) and a new file begins. Main thread only.
#include <cstddef>
#include <string>
#include <vector>

namespace tp::sdk {

/// One named value of a record; a number when `isNumber`, else text.
struct ServiceParam {
    std::string name;
    std::string text;
    double number = 0.0;
    bool isNumber = false;

    static ServiceParam Text(std::string name, std::string text) { return {std::move(name), std::move(text), 0.0, false}; }
    static ServiceParam Number(std::string name, double value) { return {std::move(name), {}, value, true}; }
};
using ServiceParams = std::vector<ServiceParam>;

struct ServiceRecord {
    std::string service;  ///< "Firebase", "Facebook", "AppsFlyer", "ByteBrew", "Adjust", "DevToDev", "Tenjin"
    std::string call;     ///< the SDK call, e.g. "LogEvent", "SetUserProperty", "NewProgressionEvent"
    std::string name;     ///< the event (or property) name the service receives
    ServiceParams parameters;
    double time = 0.0;    ///< seconds since the game started (real time)
};

class ServiceLog {
public:
    static constexpr const char* FILE_NAME = "analytics_events.jsonl";
    static constexpr size_t MAX_FILE_BYTES = 4u << 20;

    /// Appends the record to the events file of the save folder (when one is set) and, while
    /// kept, to the in-memory list.
    static void Record(const std::string& service, const std::string& call, const std::string& name,
                       ServiceParams parameters = {});
    /// The events file: "<save folder>/analytics_events.jsonl", or "" without a save folder.
    static std::string FilePath();
    /// One record as the JSON line the file holds (without the newline).
    static std::string ToJsonLine(const ServiceRecord& record);

    /// Tests and tools: also keep the records in memory (off by default, so a long run grows nothing).
    static void KeepInMemory(bool keep);
    static const std::vector<ServiceRecord>& Records();
    static void ClearMemory();
};

}  // namespace tp::sdk
