#pragma once
/// Plays effects on pooled sources of the audio manager and remembers which sources it started,
/// so that the sound switch and the ads can mute them.
#include <string>
#include <vector>

#include "platform/Object.h"

namespace tp {

class AudioManager;
class AudioSource;

class SoundController {
public:
    explicit SoundController(AudioManager* am) : m_am(am) {}

    /// Plays the clip at resource path `clipname` once, muted while the sound switch is off.
    void PlaySound(const std::string& clipname);
    /// Sets the mute flag of every live source it started.
    void Mute(bool mute);

    const std::vector<Ref<AudioSource>>& Sources() const { return m_sourceList; }

private:
    AudioManager* m_am;
    std::vector<Ref<AudioSource>> m_sourceList;
};

}  // namespace tp
