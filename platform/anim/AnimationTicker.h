#pragma once
// Private to the animation components: the per-world list of animators and skeletons that the
// frame system advances after Update (see World.h, step 5), in the order they were enabled.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"

namespace tp {
class Animator;
class SkeletonAnimation;
}

namespace tp::anim {

struct AnimationTicker : World::ExtensionBase {
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<SkeletonAnimation>> skeletons;
    /// Frame number of the last run of the system; tells whether a play started inside a frame
    /// will still be advanced in that frame (then by nothing: no time has passed since it).
    int64_t lastTickFrame = -1;
    int systemId = 0;

    /// The current world's ticker, its frame system registered on first use; nullptr without a world.
    static AnimationTicker* Current();
    /// True when a play starting now is first advanced in the current frame.
    static bool NextTickIsThisFrame();
    void Tick();

    template <class T>
    static void Add(std::vector<Ref<T>>& list, T* c) {
        for (auto& r : list)
            if (r.Get() == c) return;
        list.emplace_back(c);
    }
    template <class T>
    static void Remove(std::vector<Ref<T>>& list, T* c) {
        list.erase(std::remove_if(list.begin(), list.end(), [c](const Ref<T>& r) { return !r || r.Get() == c; }),
                   list.end());
    }
};

}  // namespace tp::anim
