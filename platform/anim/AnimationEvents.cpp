/*
 * Routes a named animation event to the components of one object. Static initialisers fill a table
 * from method name to typed entries, and sending looks the name up once, then tries each component
 * against those entries before falling back to its own by-name receiver.
 */
#include "platform/anim/AnimationEvents.h"

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/GameObject.h"

namespace tp {
namespace {
struct Entry {
    std::type_index type;
    bool (*isA)(Component*);
    std::function<void(Component*, const std::string&)> call;
};

std::map<std::string, std::vector<Entry>>& Table() {
    static std::map<std::string, std::vector<Entry>> table;  // filled by static initialisers
    return table;
}

// An exact type match beats registration order. Without one, the first entry whose cast succeeds
// wins, so an entry for a base class also serves its derived classes.
const Entry* Choose(const std::vector<Entry>& entries, Component* c) {
    std::type_index exact(typeid(*c));
    for (const Entry& e : entries)
        if (e.type == exact) return &e;
    for (const Entry& e : entries)
        if (e.isA(c)) return &e;
    return nullptr;
}
}  // namespace

void AnimationEvents::Register(const std::string& method, const std::type_info& type, bool (*isA)(Component*),
                               std::function<void(Component*, const std::string&)> call) {
    Table()[method].push_back(Entry{std::type_index(type), isA, std::move(call)});
}

bool AnimationEvents::IsKnown(const std::string& method) { return Table().count(method) != 0; }

int AnimationEvents::Send(GameObject* go, const std::string& method, const std::string& argument) {
    if (!go || !go->IsAlive()) return 0;
    auto it = Table().find(method);
    const std::vector<Entry>* entries = it == Table().end() ? nullptr : &it->second;
    // Handlers may add or remove components: walk a snapshot and skip the destroyed.
    std::vector<std::pair<Component*, std::shared_ptr<LifeToken>>> targets;
    for (auto& c : go->Components()) targets.emplace_back(c.get(), c->Token());
    int ran = 0;
    for (auto& [c, token] : targets) {
        // The token is read first because the component behind the raw pointer may be gone by now;
        // the shared token outlives it.
        if (!token->alive || c->IsDestroyPending()) continue;
        if (entries)
            if (const Entry* e = Choose(*entries, c)) {
                e->call(c, argument);
                ++ran;
                continue;
            }
        // Reached just when no table entry fitted, so a component never handles one event twice.
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c))
            if (receiver->OnAnimationEvent(method, argument)) ++ran;
    }
    return ran;
}

}  // namespace tp
