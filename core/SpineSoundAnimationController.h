#pragma once
/// Plays a sound when its character's skeleton starts a clip: the first entry whose sound's name
/// ends with the clip's name, on a pooled source of the audio manager (one at a time).
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace tp {

class GameManager;

class SpineSoundAnimationController : public Component {
public:
    struct SpineSounds {
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        /// A label; not consulted.
        std::string animation;
        void Fields(FieldReader& f);
    };

    Ref<SkeletonAnimation> skeleton;
    std::vector<SpineSounds> sounds;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

    AudioSource* CurrentAudio() const { return m_curerntAudio.Get(); }

private:
    void OnAnimationStart(const std::string& clip);
    void OnSoundSwitch(bool enabled);
    bool OwnsCurrentAudio() const;

    Ref<AudioSource> m_curerntAudio;
    /// The clip this controller put on its source: the pool may since have handed the source on.
    std::shared_ptr<AudioClip> m_playedClip;
    Ref<GameManager> m_gm;
    bool m_hooked = false;
};

}  // namespace tp
