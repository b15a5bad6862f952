/*
 * Builds sound clips from files or from bytes in memory, keeping the header's facts and, on
 * request, the encoded bytes. The resource loader goes through FromFile, which hands over to
 * FromBytes, and turns a failure of either into a silent clip, so its callers do not get nullptr.
 */
#include "platform/audio/AudioClip.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace tp {

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, const std::string& file, std::string name,
                                                std::string& error, bool keepBytes) {
    AudioInfo info;
    std::string why;
    if (!ProbeAudio(bytes, info, why)) {
        error = "'" + file + "' is not a sound we can read: " + why;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_file = file;
    clip->m_info = info;
    if (keepBytes) clip->m_bytes = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file, std::string name, std::string& error,
                                               bool keepBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open '" + file + "': " + std::strerror(errno);
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file gets past this check and reaches ProbeAudio as an empty string.
    if (in.bad()) {
        error = "cannot read '" + file + "'";
        return nullptr;
    }
    return FromBytes(std::move(ss).str(), file, std::move(name), error, keepBytes);
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_name = std::move(name);
    clip->m_missing = true;
    return clip;
}

void AudioClip::UnloadAudioData() {
    m_deviceData.reset();
    // Swapping with a temporary gives the memory back; clear() may keep the capacity.
    std::string().swap(m_bytes);
}

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name;
    // "audio/sounds/miscs/click" gives "click".
    std::string name = path.substr(path.find_last_of('/') + 1);
    std::string file = Resources::FindFile(path, {".wav", ".ogg", ".mp3"});
    if (file.empty()) {
        Resources::ReportMissing(path, "audio clip");
        return AudioClip::Silent(name);
    }
    std::string error;
    auto clip = AudioClip::FromFile(file, name, error);
    if (!clip) {
        Log::Error("AUDIO: " + error + " (plays silence)");
        return AudioClip::Silent(name);
    }
    return clip;
}

}  // namespace tp
