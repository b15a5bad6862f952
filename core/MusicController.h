#pragma once
/// Drives the one music source: starts a scene's track (not again when it already plays), loads
/// tracks through the template manager and fades the volume for the jingles.
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/tween/Tween.h"

namespace tp {

class AudioManager;
class AudioClip;
class AudioSource;

class MusicController {
public:
    explicit MusicController(AudioManager* am) : m_am(am) {}

    /// Plays `track` unless it is already the source's clip (then only the volume comes back).
    void OnSceneLoaded(const std::string& track);
    /// Asks for the track file; OnLoadAudioClip gets it.
    void StartSoundTrack(const std::string& track);
    /// A missing clip is logged and the music goes on; else the clip replaces the playing one.
    void OnLoadAudioClip(std::shared_ptr<AudioClip> clip);
    /// Volume to 0 in 0.2 s (nothing without a source).
    void FadeIn();
    /// Volume to 1 in 0.2 s.
    void FadeOut();
    void Mute(bool mute);
    /// The game is back from the background: a track muted only because it started while the
    /// game was away takes `mute` (the sound switch and the ads' mute).
    void OnResume(bool mute);

    AudioSource* CurrentSource() const { return m_currentSource.Get(); }

private:
    void FadeTo(float volume);
    AudioManager* m_am;
    Ref<AudioSource> m_currentSource;
    Tween m_volumeTween;
    bool m_mutedByPause = false;
};

}  // namespace tp
