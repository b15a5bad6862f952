#pragma once
/// Named sorting layers: the coarse drawing order of renderers ("Background" under "Default" under
/// "Foreground"...). The order comes from "sortingLayers" in the data folder's "project.json"
/// when it has one; renderers then sort by their order within the layer.
#include <cstdint>
#include <string>
#include <vector>

namespace tp {

class SortingLayers {
public:
    /// Position of the layer in the drawing order (0 is drawn first). An unknown name is logged once
    /// and sorts as "Default".
    static int IndexOf(const std::string& name);
    /// True when the name is in the current list.
    static bool Exists(const std::string& name);
    /// The layer names, first drawn first.
    static const std::vector<std::string>& Names();
    /// Replaces the order; "Default" is put first when the list lacks it.
    static void SetNames(std::vector<std::string> names);
    /// Back to the built-in order: "Background", "Default", "Foreground", "UI".
    static void ResetToDefaults();
    /// Reads "sortingLayers" (a list of names) from a project file; keeps the current order when the
    /// file or the key is missing or broken (logged unless the file is simply absent and `quietIfMissing`).
    static bool LoadProjectFile(const std::string& file, bool quietIfMissing = false);
    /// Bumped on every change of the order, so renderers can cache their index.
    static uint64_t Version();
};

}  // namespace tp
