// Skeleton data: parsed, then every bone track sampled over its clip. What loads must be usable:
// finite durations and key times, bone indexes inside the skeleton.
#include <cmath>
#include <cstdlib>

#include "platform/anim/SkeletonData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    auto skeleton = tp::SkeletonData::FromJson(tp::fuzz::Text(data, size), "skeletons/fuzz.json");
    if (!skeleton) return 0;
    // Kept as a signed int so that comparing it with a parent of -1 works; against an unsigned
    // size, -1 would turn into a huge number.
    const int boneCount = static_cast<int>(skeleton->bones.size());
    // With 3 bones, a parent may be -1 to 2. Tracks are held to a tighter range below: they must
    // name a real bone, so -1 is refused there.
    for (const tp::BoneDef& b : skeleton->bones)
        if (b.parent < -1 || b.parent >= boneCount || !std::isfinite(b.position.x) || !std::isfinite(b.scale.y))
            std::abort();
    for (const tp::SkeletonClip& clip : skeleton->clips) {
        if (!std::isfinite(clip.duration) || clip.duration < 0) std::abort();
        for (const tp::BoneTrack& track : clip.bones) {
            if (track.bone < 0 || track.bone >= boneCount) std::abort();
            // Start, middle and end of the clip; a clip of zero length is sampled three times at
            // 0.
            for (float t : {0.0f, clip.duration * 0.5f, clip.duration}) {
                // The values passed along with the keys, zero for position and one for scale, are
                // finite themselves, so they cannot be what trips the check below.
                tp::Vec2 p = tp::SampleKeys(track.position, t, {});
                tp::Vec2 s = tp::SampleKeys(track.scale, t, {1.0f, 1.0f});
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(s.x) || !std::isfinite(s.y))
                    std::abort();
            }
        }
        for (const tp::SkeletonEvent& e : clip.events)
            if (!std::isfinite(e.time)) std::abort();
    }
    return 0;
}
