/*
 * Implements two voice-keeping devices and the switch between them. AudioDevice::Get hands out the
 * SDL mixer device while g_real is set and the silent one otherwise, and g_epoch rises at each
 * switch so that holders of voice ids can tell theirs are stale. In both devices Play records a
 * voice in a map under a fresh id, and the other calls look it up there and ignore unknown ids.
 * The mixer device decodes a clip on its first Play and leaves the result on the clip for later
 * ones.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioClip.h"

namespace tp {
namespace {

/// Tracks voices and plays nothing.
class NullAudioDevice : public AudioDevice {
public:
    bool IsReal() const override { return false; }
    const char* Name() const override { return "null"; }
    int Play(const std::shared_ptr<AudioClip>& clip, float, const AudioVoiceParams& params) override {
        if (!clip || clip->IsMissing()) return 0;
        // Ids count up from 1, so 0 stays free to mean that nothing started.
        int id = m_next++;
        if (clip->IsStreamed())
            std::erase_if(m_voices, [](const auto& v) { return v.second.music; });  // one music stream
        m_voices[id] = AudioVoiceInfo{clip->Name(), params, false, clip->IsStreamed()};
        return id;
    }
    // Nothing here ends a voice by itself; it stays in the map until Stop, or until another
    // streamed clip replaces it.
    void Stop(int voice) override { m_voices.erase(voice); }
    void SetPaused(int voice, bool paused) override {
        if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = paused;
    }
    void SetParams(int voice, const AudioVoiceParams& params) override {
        if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.params = params;
    }
    int VoiceCount() const override { return static_cast<int>(m_voices.size()); }
    const AudioVoiceInfo* Voice(int voice) const override {
        auto it = m_voices.find(voice);
        return it == m_voices.end() ? nullptr : &it->second;
    }

private:
    std::map<int, AudioVoiceInfo> m_voices;
    int m_next = 1;
};

/// The decoded form of a clip for the mixer; owns what SDL_mixer allocated.
struct MixerClip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    ~MixerClip() {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
};

// Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.7 gives 89.6 + 0.5 = 90.1, so
// 90. Mute only changes the value sent to the mixer, and the stored volume survives it.
int MixVolume(const AudioVoiceParams& p) {
    return p.mute ? 0 : static_cast<int>(std::clamp(p.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

class SdlAudioDevice : public AudioDevice {
public:
    // The order matters: playback halts first, then the decoded data is freed, then the mixer and
    // the SDL subsystem close. The entries in m_voices still hold their clips at this point and go
    // only after this body, which is why the device data is taken off the clips explicitly.
    ~SdlAudioDevice() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& weak : m_decoded)
            if (auto clip = weak.lock()) clip->SetDeviceData(nullptr);  // free before the mixer closes
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool IsReal() const override { return true; }
    const char* Name() const override { return "SDL2_mixer"; }

    int Play(const std::shared_ptr<AudioClip>& clip, float offset, const AudioVoiceParams& params) override {
        if (!clip || clip->IsMissing()) return 0;
        MixerClip* mc = Decode(clip);
        if (!mc) return 0;
        int id = m_next++;
        // The entry starts with channel -1, which music keeps and which Owns rejects, and it takes
        // a share of the clip.
        Entry e{AudioVoiceInfo{clip->Name(), params, false, clip->IsStreamed()}, -1, clip};
        if (e.info.music) {
            // There is one music stream, so the previous music voice is forgotten before the new
            // one starts. Its id then finds nothing in Stop, SetPaused and SetParams, and cannot
            // disturb the new music.
            if (m_musicVoice) m_voices.erase(m_musicVoice);
            if (Mix_PlayMusic(mc->music, params.loop ? -1 : 0) != 0) {
                Log::Error(std::string("AUDIO: cannot play music '") + clip->Name() + "': " + Mix_GetError());
                // The old music voice was already erased above, so the id is cleared as well.
                m_musicVoice = 0;
                return 0;
            }
            if (offset > 0.0f) Mix_SetMusicPosition(offset);
            Mix_VolumeMusic(MixVolume(params));
            m_musicVoice = id;
        } else {
            // Channel -1 asks the mixer for the first free channel. The loop argument counts
            // repeats: -1 repeats without end, 0 plays once.
            int ch = Mix_PlayChannel(-1, mc->chunk, params.loop ? -1 : 0);
            if (ch < 0) {  // every channel busy: the pool of sources grew, so grow the mixer too
                // Mix_AllocateChannels(-1) only returns the current count, so a full set of 32
                // grows to 64. The 16 is the floor for a very small count.
                Mix_AllocateChannels(std::max(16, Mix_AllocateChannels(-1) * 2));
                ch = Mix_PlayChannel(-1, mc->chunk, params.loop ? -1 : 0);
            }
            if (ch < 0) {
                Log::Error(std::string("AUDIO: cannot play '") + clip->Name() + "': " + Mix_GetError());
                return 0;
            }
            // Volume belongs to the channel and outlasts the sound, so it is set at each start;
            // otherwise a reused channel would keep the last voice's level.
            Mix_Volume(ch, MixVolume(params));
            if (static_cast<size_t>(ch) >= m_channelOwner.size()) m_channelOwner.resize(ch + 1, 0);
            // Overwriting the owner is what detaches an earlier voice that had finished on this
            // channel but was not stopped yet.
            m_channelOwner[ch] = id;
            e.channel = ch;
        }
        m_voices.emplace(id, std::move(e));
        return id;
    }

    void Stop(int voice) override {
        auto it = m_voices.find(voice);
        if (it == m_voices.end()) return;
        if (it->second.info.music) {
            if (m_musicVoice == voice) {
                Mix_HaltMusic();
                m_musicVoice = 0;
            }
        } else if (Owns(voice, it->second.channel)) {
            Mix_HaltChannel(it->second.channel);
            m_channelOwner[it->second.channel] = 0;
        }
        m_voices.erase(it);
    }

    void SetPaused(int voice, bool paused) override {
        auto it = m_voices.find(voice);
        if (it == m_voices.end()) return;
        it->second.info.paused = paused;
        if (it->second.info.music) {
            if (m_musicVoice == voice) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else if (Owns(voice, it->second.channel)) {
            paused ? Mix_Pause(it->second.channel) : Mix_Resume(it->second.channel);
        }
    }

    void SetParams(int voice, const AudioVoiceParams& params) override {
        auto it = m_voices.find(voice);
        if (it == m_voices.end()) return;
        // The whole set is stored for Voice to report, but only volume and mute reach the mixer. A
        // loop change does not alter a running voice; AudioSource::Update handles that by
        // restarting or stopping it.
        it->second.info.params = params;
        if (it->second.info.music) {
            if (m_musicVoice == voice) Mix_VolumeMusic(MixVolume(params));
        } else if (Owns(voice, it->second.channel)) {
            Mix_Volume(it->second.channel, MixVolume(params));
        }
    }

    // Voices whose sound has run out still count until Stop is called for them.
    int VoiceCount() const override { return static_cast<int>(m_voices.size()); }
    const AudioVoiceInfo* Voice(int voice) const override {
        auto it = m_voices.find(voice);
        return it == m_voices.end() ? nullptr : &it->second.info;
    }

private:
    struct Entry {
        AudioVoiceInfo info;
        int channel;
        std::shared_ptr<AudioClip> clip;  // keeps the decoded data alive while it sounds
    };

    // True while the channel was last started by this voice. Voice ids are never 0, so a channel
    // reset to 0 by Stop belongs to nobody.
    bool Owns(int voice, int channel) const {
        return channel >= 0 && static_cast<size_t>(channel) < m_channelOwner.size() && m_channelOwner[channel] == voice;
    }

    // Returns the clip's cached decoded form, or decodes and caches it; null after a logged
    // failure. The raw pointer is owned by the clip's device data, so the caller must keep the
    // clip alive while using it.
    MixerClip* Decode(const std::shared_ptr<AudioClip>& clip) {
        if (auto* mc = static_cast<MixerClip*>(clip->DeviceData().get())) return mc;
        auto mc = std::make_shared<MixerClip>();
        const std::string& bytes = clip->Bytes();
        if (clip->IsStreamed()) {
            // Streams decode while playing; from memory the bytes must outlive the music, and the
            // clip frees its device data before its bytes.
            mc->music = bytes.empty() ? Mix_LoadMUS(clip->File().c_str())
                                      : Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        } else {
            // A chunk is decoded completely here, so unlike music it does not need the bytes
            // afterwards. The final 1 makes SDL_mixer close the memory reader itself.
            mc->chunk = bytes.empty() ? Mix_LoadWAV(clip->File().c_str())
                                      : Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        }
        if (!mc->chunk && !mc->music) {
            Log::Error("AUDIO: cannot decode '" + clip->File() + "': " + Mix_GetError());
            return nullptr;
        }
        clip->SetDeviceData(mc);
        // Clips that have died are dropped at each new decode, so the list does not grow with
        // every clip ever played. The list is weak so that it does not keep clips loaded; the
        // destructor uses it to find those still alive.
        std::erase_if(m_decoded, [](const std::weak_ptr<AudioClip>& w) { return w.expired(); });
        m_decoded.push_back(clip);
        return mc.get();
    }

    std::map<int, Entry> m_voices;
    std::vector<int> m_channelOwner;  // voice id that last started on each channel
    std::vector<std::weak_ptr<AudioClip>> m_decoded;
    int m_next = 1;
    int m_musicVoice = 0;
};

// Built on first use and kept for the whole run, so its voices and id counter carry on across
// OpenReal and Close.
NullAudioDevice& Null() {
    static NullAudioDevice device;
    return device;
}
std::unique_ptr<SdlAudioDevice> g_real;
int g_epoch = 1;

}  // namespace

AudioDevice& AudioDevice::Get() {
    if (g_real) return *g_real;
    return Null();
}

int AudioDevice::Epoch() { return g_epoch; }

bool AudioDevice::OpenReal() {
    if (g_real) return true;
    // SDL counts subsystem starts, so this one is paired with a quit either in the failure path
    // below or in the device's destructor.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("AUDIO: no sound output: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("AUDIO: cannot open the mixer, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    g_real = std::make_unique<SdlAudioDevice>();
    // The epoch rises only once the device is in place. A failed open leaves it unchanged, and
    // voices made on the null device stay valid.
    ++g_epoch;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("AUDIO: sound output open (") + (driver ? driver : "?") + ")");
    return true;
}

void AudioDevice::Close() {
    if (!g_real) return;
    g_real.reset();
    // A new real device numbers its voices from 1 again, so without this step an old id could
    // match an unrelated voice.
    ++g_epoch;
}

}  // namespace tp
