#pragma once
/// A sound: its name, its file and what its header says (length, rate, channels). Lengths are
/// known without an audio device, so headless runs time sounds exactly as a device would.
/// Resources::Load<AudioClip>("audio/sounds/miscs/click") reads "<resources>/audio/sounds/miscs/
/// click" + ".wav", ".ogg" or ".mp3"; a missing or unreadable file gives a silent clip of
/// length 0 (IsMissing) and a log line, so that callers play silence.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Resources.h"

namespace tp {

enum class AudioFormat { None = 0, Wav = 1, Ogg = 2, Mp3 = 3 };

/// What a file's header tells about its sound.
struct AudioInfo {
    AudioFormat format = AudioFormat::None;
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;  // samples per channel
    double Length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

/// Reads the header (and, for MP3, the frame headers) of an encoded file held in memory.
/// Returns false with a reason when the bytes are not a sound we can read.
bool ProbeAudio(const std::string& bytes, AudioInfo& info, std::string& error);
/// The format named by a file's extension (".wav" ...), or None.
AudioFormat AudioFormatOfFile(const std::string& file);

class AudioClip {
public:
    AudioClip() = default;
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// Reads a file's header; `error` is set and nullptr returned when it cannot be read.
    /// With `keepBytes` the encoded bytes stay in memory (streamed music plays from them).
    static std::shared_ptr<AudioClip> FromFile(const std::string& file, std::string name, std::string& error,
                                               bool keepBytes = false);
    /// A clip of bytes already read (the async loader); nullptr and `error` when unreadable.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, const std::string& file, std::string name,
                                                std::string& error, bool keepBytes);
    /// A silent clip of length 0, marked missing.
    static std::shared_ptr<AudioClip> Silent(std::string name);

    /// The clip's name: the last part of its resource path, or what the loader set.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Seconds.
    float Length() const { return static_cast<float>(m_info.Length()); }
    int Frequency() const { return m_info.sampleRate; }
    int Channels() const { return m_info.channels; }
    int64_t Samples() const { return m_info.frames; }
    AudioFormat Format() const { return m_info.format; }
    const std::string& File() const { return m_file; }
    /// True for the silent stand-in of a file that was missing or unreadable.
    bool IsMissing() const { return m_missing; }
    /// Music read whole by the async loader and played as a stream.
    bool IsStreamed() const { return m_streamed; }
    void SetStreamed(bool streamed) { m_streamed = streamed; }

    /// Encoded bytes kept in memory (empty unless kept).
    const std::string& Bytes() const { return m_bytes; }
    /// Frees what a device decoded and the kept bytes; the clip's facts stay. A device reloads
    /// from the file if the clip is played again.
    void UnloadAudioData();

    /// The device's decoded form of this clip (owned here, made by the device on first play).
    const std::shared_ptr<void>& DeviceData() const { return m_deviceData; }
    void SetDeviceData(std::shared_ptr<void> data) { m_deviceData = std::move(data); }

private:
    std::string m_name, m_file, m_bytes;
    AudioInfo m_info;
    bool m_missing = false;
    bool m_streamed = false;
    std::shared_ptr<void> m_deviceData;
};

template <>
struct ResourceLoader<AudioClip> {
    static std::shared_ptr<AudioClip> Load(const std::string& path);
};

}  // namespace tp
