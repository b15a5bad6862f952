#pragma once
/// The resource cache for templates loaded by path. This form caches templates only; sprites, audio
/// clips and music come with the template object manager.
#include <map>
#include <memory>
#include <string>

#include "core/Singleton.h"

namespace tp {

class Template;

class PrefabManager : public Singleton<PrefabManager> {
public:
    /// The template at the resource path, cached per path; nullptr, with an error naming the path,
    /// when nothing loads.
    std::shared_ptr<Template> GetPrefab(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<Template>> m_prefabs;
};

}  // namespace tp
