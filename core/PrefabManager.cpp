#include "core/PrefabManager.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"

namespace tp {

TP_REGISTER_COMPONENT(PrefabManager);

std::shared_ptr<Template> PrefabManager::GetPrefab(const std::string& path) {
    if (auto it = m_prefabs.find(path); it != m_prefabs.end()) return it->second;
    auto tmpl = Resources::Load<Template>(path);
    if (!tmpl) {
        Log::Error("PREFAB MANAGER: nothing to load at " + path);
        return nullptr;
    }
    m_prefabs[path] = tmpl;
    return tmpl;
}

}  // namespace tp
