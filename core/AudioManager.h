#pragma once
/// Plays the game's music and named sounds. This form keeps the calls the other managers and panels
/// make; playback, the sound scheme and haptic events come with the audio system.
#include <string>

#include "core/Singleton.h"

namespace tp {

class AudioManager : public Singleton<AudioManager> {
public:
    /// Copied from `GameSettings.IsSoundBuild` at creation; when false nothing ever plays.
    bool IsSoundBuild() const { return m_isSoundBuild; }
    bool Pause() const { return m_pause; }

    void PlayClickButton();
    void PlaySoundMisc(const std::string& clipName);
    void PlayWin();
    void PlayFail();
    void Mute(bool mute);
    void FadeMusic(bool fade);

    void Awake() override;
    void OnApplicationPause(bool paused) override { m_pause = paused; }

private:
    bool m_isSoundBuild = true;
    bool m_pause = false;
};

}  // namespace tp
