#pragma once
/// Everything the game plays: the music of each scene, short effects by logical name (the sound
/// scheme maps names to files), the win and fail jingles. Effects play from a pool of sources
/// under the manager; the one music source streams tracks loaded on request. The player's sound
/// switch mutes everything; a build without sound (`GameSettings.IsSoundBuild` false) plays nothing.
#include <memory>
#include <string>
#include <vector>

#include "core/MusicController.h"
#include "core/Singleton.h"
#include "core/SoundController.h"
#include "core/SoundScheme.h"
#include "platform/audio/AudioSource.h"

namespace tp {

struct SceneInfo;
class GameManager;

class AudioManager : public Singleton<AudioManager> {
public:
    /// Copied from `GameSettings.IsSoundBuild` at creation; when false nothing ever plays.
    bool IsSoundBuild() const { return m_isSoundBuild; }
    /// The scheme loaded at creation (nullptr without sound or without the resource).
    tp::SoundScheme* GetSoundScheme() const { return m_soundScheme.get(); }
    void SetSoundScheme(std::shared_ptr<tp::SoundScheme> scheme) { m_soundScheme = std::move(scheme); }
    /// True while the application is in the background.
    bool Pause() const { return m_pause; }
    /// The player's sound switch (true without a game manager).
    bool IsSoundEnabled() const;

    /// The sound scheme's `Miscs` row of that name, from "audio/sounds/miscs/".
    void PlaySoundMisc(const std::string& clipName);
    /// The `Events` row of that name, from "audio/sounds/events/".
    void PlaySoundSpineEvent(const std::string& soundevent);
    void PlayClickButton() { PlaySoundMisc("click"); }
    /// Music to silence, then the win jingle.
    void PlayWin();
    /// Music to silence, then the fail jingle.
    void PlayFail();
    /// true: music volume to 0 in 0.2 s; false: back to 1 in 0.2 s.
    void FadeMusic(bool fade);
    /// Only while the sound switch is on: mutes or unmutes the music and the effects started
    /// (the ads silence the game while they show).
    void Mute(bool mute);
    /// A pooled effect source that is alive and idle, or a new one ("soundAS" under the manager).
    AudioSource* GetFreeAudioSource();
    /// The music source, made on first use ("musicAS" under the manager).
    AudioSource* GetMusicAudioSource();
    /// The main menu's track ("Main").
    void PlayMainMenuAudio();
    /// The current level's track.
    void PlayLevelAudio();

    MusicController* Music() const { return m_musicController.get(); }
    SoundController* Sounds() const { return m_soundController.get(); }
    /// The pool as it stands (weak handles; dead entries go at the next scene load).
    const std::vector<Ref<AudioSource>>& SoundList() const { return m_soundList; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnSceneLoaded(const SceneInfo& scene);
    void OnSoundSwitch(bool enabled);
    void PlayFile(const std::string& folder, const std::string& file);

    bool m_isSoundBuild = true;
    bool m_pause = false;
    bool m_muted = false;
    std::shared_ptr<tp::SoundScheme> m_soundScheme;
    Ref<GameManager> m_gm;
    bool m_soundSwitchHooked = false;
    bool m_sceneHooked = false;
    std::vector<Ref<AudioSource>> m_soundList;
    Ref<AudioSource> m_musicSource;
    std::unique_ptr<SoundController> m_soundController;
    std::unique_ptr<MusicController> m_musicController;
};

}  // namespace tp
