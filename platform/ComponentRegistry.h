#pragma once
/// Maps the component type names used in scene files to their classes. A component type
/// registers itself once, in its .cpp: `TP_REGISTER_COMPONENT(DataLoader);`
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"

namespace tp {

class ComponentRegistry {
public:
    struct Entry {
        std::unique_ptr<Component> (*create)();
        Component::TickFlags flags;
    };
    static void Register(const std::string& name, Entry entry);
    static const Entry* Find(const std::string& name);
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistration {
    explicit ComponentRegistration(const char* name) {
        ComponentRegistry::Register(name, {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                           TickFlagsOf<T>()});
    }
};

}  // namespace tp

#define TP_REGISTER_COMPONENT(T) static ::tp::ComponentRegistration<T> tp_component_registration_##T(#T)
