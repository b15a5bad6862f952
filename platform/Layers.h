#pragma once
/// The 32 named object layers (physics filtering, camera culling, touch targets). Names come
/// from the data folder's "project.json" ("layers": [32 names]); unnamed layers are "".
#include <cstdint>
#include <string>

namespace tp {

class Layers {
public:
    static constexpr int Count = 32;
    /// -1 when no layer has this name.
    static int NameToLayer(const std::string& name);
    static const std::string& LayerToName(int layer);
    static void SetName(int layer, const std::string& name);
    /// Reads "layers" from a project file; keeps the defaults for what it does not name.
    static bool LoadProjectFile(const std::string& file);
    /// Mask of the named layers; unknown names are ignored.
    static uint32_t GetMask(std::initializer_list<const char*> names);
};

}  // namespace tp
