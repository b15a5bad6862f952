#pragma once
/// Where sounds go. Headless (the default) the null device keeps track of every voice and plays
/// nothing; a windowed game calls AudioDevice::OpenReal() to hear them through SDL2_mixer
/// (effects on mixer channels, streamed music on the music stream). Voices are started and
/// stopped by AudioSource, which also keeps their time: clips end when their length has passed
/// in frame time, on either device. Main thread only.
#include <memory>
#include <string>

namespace tp {

class AudioClip;

struct AudioVoiceParams {
    float volume = 1.0f;
    /// Kept and reported; the mixer device plays every clip at its own pitch.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
};

/// What a device remembers of a voice.
struct AudioVoiceInfo {
    std::string clipName;
    AudioVoiceParams params;
    bool paused = false;
    /// Played on the music stream (a streamed clip).
    bool music = false;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The device in use: the null device unless OpenReal succeeded.
    static AudioDevice& Get();
    /// Opens the sound output (SDL audio + Mix_OpenAudio). False and an error line when it
    /// cannot; the null device then stays in use. True at once when already open.
    static bool OpenReal();
    /// Stops every voice of the real device and goes back to the null device.
    static void Close();
    /// Changes whenever the device in use changes; a voice id is only valid for the epoch it was made in.
    static int Epoch();

    virtual bool IsReal() const = 0;
    virtual const char* Name() const = 0;
    /// Starts `clip` from `offset` seconds; returns a voice id, 0 when nothing started (no clip,
    /// a missing clip, or the mixer refused). Music replaces the music that was playing.
    virtual int Play(const std::shared_ptr<AudioClip>& clip, float offset, const AudioVoiceParams& params) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetParams(int voice, const AudioVoiceParams& params) = 0;
    /// Voices started and not stopped.
    virtual int VoiceCount() const = 0;
    /// A voice's facts, or nullptr once it was stopped.
    virtual const AudioVoiceInfo* Voice(int voice) const = 0;
};

}  // namespace tp
