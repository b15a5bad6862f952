#pragma once
/// Base of every long-lived manager: `Instance()` answers the cached object or, when the cache is
/// empty or its object was destroyed, the first live object of type T in the loaded scenes. It never
/// creates one. Destroying any T empties the cache, so the next read looks the scene up again.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace tp {

template <class T>
class Singleton : public Component {
public:
    /// The manager, or nullptr when none is alive. Callers check before use.
    static T* Instance() {
        if (!m_instance) {
            World* world = World::Current();
            m_instance.Reset(world ? world->FindObjectOfType<T>() : nullptr);
        }
        return m_instance.Get();
    }

    /// Creation hook: empty. Overrides call it first.
    void Awake() override {}
    /// Destruction hook: drops the cache. Overrides call it last.
    void OnDestroy() override { m_instance.Reset(); }

protected:
    inline static Ref<T> m_instance;
};

}  // namespace tp
