#pragma once
/// Plays one clip at a time on its object: play, pause, stop, loop, mute, volume, pitch. The
/// source keeps the clip's time itself, in unscaled frame time × pitch (game speed does not
/// change sounds; time in the background does not count), so IsPlaying turns false when the
/// clip's length has passed, whether or not a real device is open.
#include <memory>

#include "platform/Component.h"

namespace tp {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;
    /// Scene data: "clip" (resource path), "loop", "mute", "volume", "pitch", "playOnAwake".
    void Fields(FieldReader& f) override;
    /// Plays when `playOnAwake` is set (each time the source is enabled).
    void OnEnable() override;
    void Update() override;
    /// A disabled or deactivated source stops.
    void OnDisable() override;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Changing the clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// Starts the clip: from its start, or from where Pause left it, or from SetTime's position.
    /// Playing while playing restarts. Without a clip (or with a silent one) nothing plays.
    void Play();
    /// Stops and rewinds.
    void Stop();
    /// Holds the position; Play or UnPause goes on from it.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }

    /// Position in the clip, seconds.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);

    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);
    /// 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// Playback rate; also shortens or lengthens the time a clip plays. At least 0.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    /// The device voice while playing (0 when none); tests read the device with it.
    int VoiceId() const { return m_voice; }

private:
    void StartVoice();
    void StopVoice();
    void PushParams();

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false, m_mute = false, m_playOnAwake = false;
    float m_volume = 1.0f, m_pitch = 1.0f;
    bool m_playing = false, m_paused = false;
    double m_time = 0.0;
    int64_t m_playFrame = -1;  // frame of a Play inside a frame: not advanced in it
    int m_voice = 0;
    int m_voiceEpoch = 0;
    bool m_voiceLoops = false;  // the device loops the voice by itself
};

}  // namespace tp
