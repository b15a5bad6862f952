/*
 * Keeps one process-wide table from type name to factory entry, filled during static
 * initialization.
 */
#include "platform/ComponentRegistry.h"

namespace tp {
namespace {
// Built on first use, so registrations from other files' initializers find it constructed.
std::map<std::string, ComponentRegistry::Entry>& Table() {
    static std::map<std::string, ComponentRegistry::Entry> table;
    return table;
}
}  // namespace

// A repeated name replaces the earlier entry.
void ComponentRegistry::Register(const std::string& name, Entry entry) { Table()[name] = entry; }

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [n, e] : Table()) out.push_back(n);
    return out;
}

}  // namespace tp
