/*
 * Start subscribes to each skeleton found below the object and remembers it; OnEvent turns
 * matching event names into impulses and ignores other names. Skeletons added after Start are not
 * heard.
 */
#include "core/AnimationVibroController.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/audio/Haptics.h"

namespace tp {

TP_REGISTER_COMPONENT(AnimationVibroController);

void AnimationVibroController::Start() {
    for (SkeletonAnimation* s : GetGameObject()->GetComponentsInChildren<SkeletonAnimation>(true)) {
        s->OnEvent.Add(this, &AnimationVibroController::OnEvent);
        m_skeletons.emplace_back(s);
    }
}

void AnimationVibroController::OnDestroy() {
    // A skeleton may be gone before this object, so each reference is checked before
    // unsubscribing.
    for (const auto& ref : m_skeletons)
        if (SkeletonAnimation* s = ref.Get()) s->OnEvent.Remove(this, &AnimationVibroController::OnEvent);
    m_skeletons.clear();
}

void AnimationVibroController::OnEvent(const std::string&, const SkeletonEvent& e) {
    if (e.name == "vibra_light")
        Haptics::Light();
    else if (e.name == "vibra_medium")
        Haptics::Medium();
    else if (e.name == "vibra_hard")
        Haptics::Heavy();
}

}  // namespace tp
