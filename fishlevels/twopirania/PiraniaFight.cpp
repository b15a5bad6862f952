/*
 * Puts the smoke of a fight between the two fighters, taking it from the prefab manager when there
 * is one and otherwise from the loaded template. Its removal is scheduled at once, so callers may
 * ignore the result.
 */
#include "fishlevels/twopirania/PiraniaFight.h"

#include "core/PrefabManager.h"
#include "fishlevels/common/FishActors.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace tp::PiraniaFight {

Ref<GameObject> SpawnSmoke(FishPirania* a, FishPirania* b) {
    World* w = World::Current();
    if (!a || !b || !w) return {};
    GameObject* smoke = nullptr;
    if (PrefabManager* pm = PrefabManager::Instance()) {
        smoke = pm->GetGameObject(kSmoke);
    } else if (auto tmpl = Resources::Load<Template>(kSmoke)) {
        smoke = w->Instantiate(*tmpl, nullptr);
    }
    if (!smoke) {
        // Appended in place: GCC 12 reports a false out-of-bounds copy for `std::string(...) + ...` here.
        std::string line = "PIRANIA FIGHT: no smoke template '";
        line += kSmoke;
        line += "'";
        Log::Error(line);
        return {};
    }
    Vec2 pa = a->GetTransform()->Position();
    Vec2 pb = b->GetTransform()->Position();
    smoke->GetTransform()->SetPosition((pa + pb) * 0.5f);
    // The same constant times WaitFighting, so the smoke ends as the death clips begin.
    w->Destroy(smoke, kFightTime);
    return smoke;
}

}  // namespace tp::PiraniaFight
