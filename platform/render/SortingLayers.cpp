/*
 * Holds the drawing order of sorting layers in one function-local state that all the static
 * methods share. The lookups (IndexOf, Exists, Names) first give the project file its single
 * automatic try, then search the list, where position is drawing order. File loading and resetting
 * both end in SetNames, the one place that replaces the list, so its rules hold for every source
 * of names.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {
namespace {
struct State {
    std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
    uint64_t version = 1;
    bool projectTried = false;  // the data folder's project file is read on first use
    std::set<std::string> reported;
};
State& S() {
    static State s;
    return s;
}

void EnsureProjectRead() {
    State& s = S();
    if (s.projectTried) return;
    // Set before loading, so a missing or broken file costs one attempt rather than one per
    // lookup.
    s.projectTried = true;
    std::string file = Resources::DataFile("project.json");
    SortingLayers::LoadProjectFile(file, true);
}
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    EnsureProjectRead();
    const auto& names = S().names;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // The insert succeeds only the first time a name is seen, which limits the warning to one per
    // name until SetNames clears the set.
    if (S().reported.insert(name).second)
        Log::Warning("SORTING: unknown sorting layer '" + name + "', drawn as \"Default\"");
    // The search cannot fail: the initial list holds "Default" and SetNames puts it back whenever
    // it is absent.
    auto it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

bool SortingLayers::Exists(const std::string& name) {
    EnsureProjectRead();
    const auto& names = S().names;
    return std::find(names.begin(), names.end(), name) != names.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    EnsureProjectRead();
    return S().names;
}

void SortingLayers::SetNames(std::vector<std::string> names) {
    State& s = S();
    s.projectTried = true;  // an explicit order wins over the project file
    // Empty names and repeats are dropped, the first occurrence keeping its place: {"A", "", "B",
    // "A"} becomes {"A", "B"}, then {"Default", "A", "B"}.
    std::vector<std::string> unique;
    for (auto& n : names)
        if (!n.empty() && std::find(unique.begin(), unique.end(), n) == unique.end()) unique.push_back(n);
    if (std::find(unique.begin(), unique.end(), "Default") == unique.end()) unique.insert(unique.begin(), "Default");
    s.names = std::move(unique);
    s.reported.clear();
    ++s.version;
}

void SortingLayers::ResetToDefaults() { SetNames({"Background", "Default", "Foreground", "UI"}); }

bool SortingLayers::LoadProjectFile(const std::string& file, bool quietIfMissing) {
    S().projectTried = true;
    std::ifstream in(file);
    if (!in) {
        if (!quietIfMissing) Log::Warning("SORTING: no project file " + file + ", default sorting layers kept");
        return false;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("SORTING: " + file + " is not valid JSON, default sorting layers kept");
        return false;
    }
    auto it = j.find("sortingLayers");
    if (it == j.end()) return true;  // optional
    if (!it->is_array()) {
        Log::Error("SORTING: " + file + ": \"sortingLayers\" must be a list of names, default order kept");
        return false;
    }
    std::vector<std::string> names;
    for (const auto& n : *it) {
        if (!n.is_string()) {
            Log::Error("SORTING: " + file + ": \"sortingLayers\" holds a non-text entry, skipped");
            continue;
        }
        names.push_back(n.get<std::string>());
    }
    // An empty list is accepted too and leaves "Default" as the sole layer.
    SetNames(std::move(names));
    return true;
}

// Does not trigger the project file read, so the first lookup afterwards may still raise the
// number.
uint64_t SortingLayers::Version() { return S().version; }

}  // namespace tp
