#pragma once
/// A template ("prefab"): a file in the scene format, describing one root object with its
/// components and children. Loaded through Resources, built by World::Instantiate.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tp {

class World;
class GameObject;
class Transform;

class Template {
public:
    Template(std::string path, std::shared_ptr<const nlohmann::json> data);
    const std::string& Path() const { return m_path; }
    const nlohmann::json& Data() const { return *m_data; }
    /// Parses a template or scene file; logs and returns nullptr when it is not valid JSON.
    static std::shared_ptr<Template> FromFile(const std::string& file, const std::string& displayPath);
    static std::shared_ptr<Template> FromText(const std::string& text, const std::string& displayPath);

private:
    std::string m_path;
    std::shared_ptr<const nlohmann::json> m_data;
};

/// Builds the objects of a scene or template description under `parent`. A scene file holds
/// {"objects": [...]}; a template holds one object (or {"objects": [one]}). Errors are logged
/// naming the file and the object; what can be built is built.
std::vector<GameObject*> BuildObjects(World& world, const nlohmann::json& data, const std::string& file,
                                      Transform* parent);

}  // namespace tp
