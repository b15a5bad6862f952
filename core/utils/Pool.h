#pragma once
/// A pool of scene objects kept under the pool's object. Its children at creation are the pool;
/// when all are in use a new one is built from `prefab` (the template of the pooled objects).
/// The engine cannot copy a live object, so a pool that may run out names its template.
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace tp {

class GameObject;
class Template;

class Pool : public Component {
public:
    /// The pooled objects, in child order; the list only grows.
    std::vector<Ref<GameObject>> objects;
    /// Builds new objects when every pooled one is active.
    std::shared_ptr<Template> prefab;

    /// The first inactive object (or a new one), activated. nullptr, logged, when none is free and
    /// there is no template to build one from.
    GameObject* GetObject();
    /// Puts `go` back under the pool with a neutral local pose, inactive.
    void Back(GameObject* go);

    void Fields(FieldReader& f) override;
    void Awake() override;
};

}  // namespace tp
