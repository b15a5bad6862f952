// Sound file headers (WAV, Ogg Vorbis, MP3): a header that reads must describe a usable clip.
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioClip.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    tp::AudioInfo info;
    std::string error;
    if (!tp::ProbeAudio(tp::fuzz::Text(data, size), info, error)) return 0;
    if (info.sampleRate <= 0 || info.channels <= 0 || info.frames < 0 || !std::isfinite(info.Length())) std::abort();
    return 0;
}
