#pragma once
/// An object pool over the children of its object: the first inactive one is handed out, or a
/// new one built from `prefab` when all are in use (the engine copies templates, not live
/// objects); objects come back under the pool, reset and inactive. Used for stones and steam.
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace tp {

class Template;

class FluidPool : public Component {
public:
    /// What new pooled objects are built from.
    std::shared_ptr<Template> prefab;

    void Fields(FieldReader& f) override;
    void Awake() override;
    /// An inactive pooled object made active, or a new one from `prefab`. Null (and a log line)
    /// when all are in use and there is no prefab.
    GameObject* GetObject();
    /// Back under the pool: local pose reset, inactive.
    void Back(GameObject* go);
    /// Every pooled object, in order (the list only grows).
    const std::vector<Ref<GameObject>>& Objects() const { return objects; }

private:
    std::vector<Ref<GameObject>> objects;
};

}  // namespace tp
