/*
 * Advances the enabled animators, then the skeletons, of the current world once per frame. The
 * ticker lives in the world as an extension, and the frame number it records lets a starting play
 * find out whether this frame's tick is still to come.
 */
#include "platform/anim/AnimationTicker.h"

#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp::anim {

AnimationTicker* AnimationTicker::Current() {
    World* w = World::Current();
    if (!w) return nullptr;
    AnimationTicker& t = w->Extension<AnimationTicker>();
    if (!t.systemId) {
        AnimationTicker* self = &t;
        t.systemId = w->AddSystem(World::Phase::AfterUpdate, [self] { self->Tick(); });
    }
    return &t;
}

bool AnimationTicker::NextTickIsThisFrame() {
    World* w = World::Current();
    if (!w || !w->InsideFrame()) return false;
    const AnimationTicker* t = w->FindExtension<AnimationTicker>();
    return !t || t->lastTickFrame != w->GetClock().frameCount;
}

void AnimationTicker::Tick() {
    World* w = World::Current();
    if (!w) return;
    // Recorded before anything advances, so a play started by a handler during this tick sees the
    // frame as already ticked.
    lastTickFrame = w->GetClock().frameCount;
    const float dt = Time::DeltaTime();
    // Handlers may enable or destroy others: walk snapshots; newcomers wait for the next frame.
    auto anims = animators;
    for (auto& r : anims)
        if (Animator* a = r.Get())
            if (a->IsActiveAndEnabled() && !a->IsDestroyPending()) a->Advance(dt);
    auto skels = skeletons;
    for (auto& r : skels)
        if (SkeletonAnimation* s = r.Get())
            if (s->IsActiveAndEnabled() && !s->IsDestroyPending()) s->Advance(dt);
    // Dead references are dropped after both loops, once no more handlers can run.
    std::erase_if(animators, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(skeletons, [](const Ref<SkeletonAnimation>& r) { return !r; });
}

}  // namespace tp::anim
