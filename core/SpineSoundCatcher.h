#pragma once
/// Turns its skeleton's animation events that carry a sound path into the sound scheme's event
/// sounds: an event named "sfx/splash" plays the `Events` row "splash".
#include <string>

#include "platform/Component.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class AudioManager;

class SpineSoundCatcher : public Component {
public:
    /// The skeleton on the same object when not set.
    Ref<SkeletonAnimation> skeleton;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::string& clip, const SkeletonEvent& e);
    Ref<AudioManager> m_mngr;
};

}  // namespace tp
