/*
 * Keeps one process-wide table of layer names that starts from built-in defaults and can be
 * changed by index or from a project's JSON file. Lookups in both directions and the masks read
 * that same table, so a rename affects later calls but not masks already built.
 */
#include "platform/Layers.h"

#include <array>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace tp {
namespace {
std::array<std::string, Layers::Count>& Names() {
    static std::array<std::string, Layers::Count> names = [] {
        std::array<std::string, Layers::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return (layer >= 0 && layer < Count) ? Names()[layer] : none;
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer >= 0 && layer < Count) Names()[layer] = name;
}

bool Layers::LoadProjectFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Warning("LAYERS: no project file " + file + ", default layer names kept");
        return false;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("LAYERS: " + file + " is not valid JSON, default layer names kept");
        return false;
    }
    if (auto it = j.find("layers"); it != j.end() && it->is_array()) {
        // The position in the array is the layer index; entries that are empty, not strings or
        // past the table's end change nothing.
        for (size_t i = 0; i < it->size() && i < Count; ++i)
            if ((*it)[i].is_string() && !(*it)[i].get<std::string>().empty()) Names()[i] = (*it)[i].get<std::string>();
    }
    return true;
}

uint32_t Layers::GetMask(std::initializer_list<const char*> names) {
    uint32_t mask = 0;
    for (const char* n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace tp
