// Header readers of the sound formats the game ships: WAV (parsed here), Ogg Vorbis (stb_vorbis,
// compiled into libstb) and MP3 (a scan of the frame headers, which is what fixes its length).
#include <algorithm>
#include <cstring>

#include "platform/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace tp {
namespace {

// Reads little-endian whatever the host order or alignment: 44 AC 00 00 (hex) gives 0xAC44 =
// 44100. The top byte is widened to unsigned first because shifting it by 24 as an int could run
// into the sign bit.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Be32(const unsigned char* p) { return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Walks the RIFF chunks, collecting the format, the first data size and the optional frame count,
// and works out the length only at the end. `info` is written only on success.
bool ProbeWav(const unsigned char* p, size_t n, AudioInfo& info, std::string& error) {
    if (n < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFmt = false;
    int format = 0, channels = 0, blockAlign = 0;
    uint32_t rate = 0, byteRate = 0;
    int64_t dataBytes = -1, factFrames = -1;
    // Positions are 64-bit, so a chunk size close to 4 GiB moves pos past n and ends the loop
    // instead of wrapping round.
    uint64_t pos = 12;
    while (pos + 8 <= n) {
        const unsigned char* id = p + pos;
        uint64_t size = Le32(p + pos + 4);
        pos += 8;
        uint64_t avail = std::min<uint64_t>(size, n - pos);  // a truncated file keeps what it has
        const unsigned char* body = p + pos;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (avail < 16) {
                error = "format chunk too short";
                return false;
            }
            format = Le16(body);
            channels = Le16(body + 2);
            rate = Le32(body + 4);
            byteRate = Le32(body + 8);
            blockAlign = Le16(body + 12);
            haveFmt = true;
        } else if (std::memcmp(id, "fact", 4) == 0 && avail >= 4) {
            // The fact chunk gives the frame count directly, which compressed formats need because
            // their bytes do not map evenly to frames.
            factFrames = Le32(body);
        } else if (std::memcmp(id, "data", 4) == 0 && dataBytes < 0) {
            dataBytes = static_cast<int64_t>(avail);
        }
        // The step uses the declared size, not the available one: a 5-byte chunk advances 6. With
        // a truncated chunk this passes the end and the walk stops.
        pos += size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFmt) {
        error = "no format chunk";
        return false;
    }
    if (dataBytes < 0) {
        error = "no data chunk";
        return false;
    }
    if (channels <= 0 || rate == 0 || rate > 1000000) {
        error = "bad format chunk (channels " + std::to_string(channels) + ", rate " + std::to_string(rate) + ")";
        return false;
    }
    // PCM, IEEE float, A-law, mu-law and the extensible wrapper: whole blocks of samples.
    bool blocky = format == 1 || format == 3 || format == 6 || format == 7 || format == 0xFFFE;
    int64_t frames = 0;
    // The sources of the length are tried from exact to estimated. 16-bit stereo has 4-byte
    // blocks, so 176400 data bytes are 44100 frames; a partial last block is dropped.
    if (blocky && blockAlign > 0)
        frames = dataBytes / blockAlign;
    else if (factFrames >= 0)
        frames = factFrames;
    else if (byteRate > 0)
        frames = dataBytes * static_cast<int64_t>(rate) / byteRate;
    else {
        error = "cannot tell the length of format " + std::to_string(format);
        return false;
    }
    info.format = AudioFormat::Wav;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    info.frames = frames;
    return true;
}

bool ProbeOgg(const unsigned char* p, size_t n, AudioInfo& info, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size must be refused before the cast.
    if (n > static_cast<size_t>(INT32_MAX)) {
        error = "file too large";
        return false;
    }
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_memory(p, static_cast<int>(n), &err, nullptr);
    if (!v) {
        error = "not a readable Ogg Vorbis stream (stb_vorbis error " + std::to_string(err) + ")";
        return false;
    }
    stb_vorbis_info vi = stb_vorbis_get_info(v);
    unsigned samples = stb_vorbis_stream_length_in_samples(v);
    // Closed before the checks below, so both ways out release the decoder. The info and the
    // length were copied out by then.
    stb_vorbis_close(v);
    if (vi.sample_rate == 0 || vi.channels <= 0) {
        error = "Ogg Vorbis stream without a sample rate";
        return false;
    }
    info.format = AudioFormat::Ogg;
    info.sampleRate = static_cast<int>(vi.sample_rate);
    info.channels = vi.channels;
    // The length is counted per channel, so it is already a frame count and is not divided by the
    // channels.
    info.frames = samples;
    return true;
}

// One decoded frame header. `bytes` is the whole frame including its 4-byte header, so adding it
// to a frame's position gives the next frame; `samples` is per channel.
struct Mp3Frame {
    bool mpeg1 = false;
    int sampleRate = 0, channels = 0, bytes = 0, samples = 0;
};

// Decodes the 4-byte header at p, which the caller must have checked is in range. FF FB 90 00
// (hex) reads as MPEG 1 layer III, bitrate index 9 (128 kbit/s), 44100 Hz, no padding, two
// channels: 144 * 128000 / 44100 gives 417 bytes and 1152 samples.
bool ParseMp3Frame(const unsigned char* p, Mp3Frame& f) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    int version = (p[1] >> 3) & 3;  // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    int layerBits = (p[1] >> 1) & 3;  // 1 layer III, 2 layer II, 3 layer I
    int bitrateIndex = (p[2] >> 4) & 15;
    int rateIndex = (p[2] >> 2) & 3;
    int padding = (p[2] >> 1) & 1;
    // Refuses the reserved values, and also bitrate index 0 (free format), whose frame size cannot
    // be computed from the header. This also keeps rateIndex and bitrateIndex inside the tables
    // below.
    if (version == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return false;
    static const int kRates[3] = {44100, 48000, 32000};
    static const int kBitrates[5][15] = {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1 layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1 layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1 layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2/2.5 layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2/2.5 layers II, III
    };
    int layer = 4 - layerBits;
    f.mpeg1 = version == 3;
    // MPEG 2 halves the base rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
    f.sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    int table = f.mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4);
    int bitrate = kBitrates[table][bitrateIndex] * 1000;
    // Mode 3 is mono; the other three modes carry two channels.
    f.channels = ((p[3] >> 6) & 3) == 3 ? 1 : 2;
    if (layer == 1) {
        f.samples = 384;
        f.bytes = (12 * bitrate / f.sampleRate + padding) * 4;
    } else {
        f.samples = (layer == 3 && !f.mpeg1) ? 576 : 1152;
        // The factor is samples / 8, which turns bits per second into bytes per frame: 1152 / 8 =
        // 144 and 576 / 8 = 72. Padding adds one byte.
        f.bytes = ((layer == 3 && !f.mpeg1) ? 72 : 144) * bitrate / f.sampleRate + padding;
    }
    // A frame at least as long as its header guarantees that the scan in ProbeMp3 moves forward.
    return f.bytes >= 4;
}

/// Frame count from a Xing/Info or VBRI header in the first frame, or -1.
int64_t VbrFrameCount(const unsigned char* frame, const Mp3Frame& f) {
    // The Xing tag sits after the header and the side information, whose size depends on version
    // and channels: 4 + 32 = 36 for MPEG 1 stereo, 4 + 17 = 21 for mono.
    int side = f.mpeg1 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    size_t x = 4 + static_cast<size_t>(side);
    // The 12 bytes are the tag name, the flags and the frame count, 4 each. Bit 0 of the flags
    // says whether the count is present.
    if (x + 12 <= static_cast<size_t>(f.bytes) &&
        (std::memcmp(frame + x, "Xing", 4) == 0 || std::memcmp(frame + x, "Info", 4) == 0)) {
        uint32_t flags = Be32(frame + x + 4);
        return (flags & 1) ? static_cast<int64_t>(Be32(frame + x + 8)) : -2;  // -2: a tag frame without a count
    }
    // VBRI sits at byte 36 whatever the channel mode. Its count is 14 bytes in and 4 long, hence
    // the 18.
    if (36 + 18 <= f.bytes && std::memcmp(frame + 36, "VBRI", 4) == 0) return Be32(frame + 36 + 14);
    return -1;
}

// Skips the tags, finds the first believable frame, then takes the length from its VBR header or
// by adding up the frames. `info` is written only on success.
bool ProbeMp3(const unsigned char* p, size_t n, AudioInfo& info, std::string& error) {
    size_t pos = 0;
    while (pos + 10 <= n && std::memcmp(p + pos, "ID3", 3) == 0) {  // ID3v2 tags before the audio
        // Tag sizes hold 7 bits per byte: 00 00 02 01 is 2 * 128 + 1 = 257, so with its 10-byte
        // header the tag spans 267 bytes. Flag 0x10 announces a footer of 10 more.
        size_t size = (static_cast<size_t>(p[pos + 6] & 0x7F) << 21) | ((p[pos + 7] & 0x7F) << 14) |
                      ((p[pos + 8] & 0x7F) << 7) | (p[pos + 9] & 0x7F);
        pos += 10 + size + ((p[pos + 5] & 0x10) ? 10 : 0);
    }
    size_t end = n;
    // The test against pos keeps the trailer from overlapping the leading tags, and also fails
    // when a tag size has moved pos beyond the data.
    if (end >= pos + 128 && std::memcmp(p + end - 128, "TAG", 3) == 0) end -= 128;  // ID3v1 trailer
    int64_t frames = 0;
    bool found = false;
    Mp3Frame first;
    while (pos + 4 <= end) {
        Mp3Frame f;
        // Once the first frame is accepted, headers with another sample rate are treated as chance
        // matches inside junk.
        if (!ParseMp3Frame(p + pos, f) || (found && f.sampleRate != first.sampleRate)) {
            ++pos;  // junk between frames: resynchronise
            continue;
        }
        // Before the first frame is accepted, running past the end more likely means a false sync,
        // so the search goes on from the next byte.
        if (pos + static_cast<size_t>(f.bytes) > end) {
            if (found) break;  // a cut-off last frame
            ++pos;
            continue;
        }
        if (!found) {
            // A stray sync pattern is only audio when another frame follows it (or the data ends).
            size_t next = pos + static_cast<size_t>(f.bytes);
            Mp3Frame g;
            if (next + 4 <= end && !(ParseMp3Frame(p + next, g) && g.sampleRate == f.sampleRate)) {
                ++pos;
                continue;
            }
            found = true;
            first = f;
            int64_t vbr = VbrFrameCount(p + pos, f);
            if (vbr >= 0) {  // the encoder wrote the count: trust it over a scan
                // A count of 1000 frames at 1152 samples makes 1152000 sample frames, about 26.1 s
                // at 44100 Hz.
                frames = vbr * f.samples;
                break;
            }
            if (vbr == -2) {  // a tag frame without a count holds no sound
                // `found` stays set, so the next frames are added without the follow-up check, and
                // the tag frame itself adds nothing.
                pos = next;
                continue;
            }
        }
        frames += f.samples;
        pos += static_cast<size_t>(f.bytes);
    }
    if (!found) {
        error = "no MPEG audio frames";
        return false;
    }
    info.format = AudioFormat::Mp3;
    info.sampleRate = first.sampleRate;
    info.channels = first.channels;
    info.frames = frames;
    return true;
}

}  // namespace

// Goes by the extension alone, in any letter case, and never opens the file. A dot in a folder
// name does no harm: "a.b/c" yields ".b/c", which matches nothing.
AudioFormat AudioFormatOfFile(const std::string& file) {
    auto dot = file.find_last_of('.');
    if (dot == std::string::npos) return AudioFormat::None;
    std::string ext = file.substr(dot);
    // The unsigned char parameter matters because tolower is undefined for negative values, which
    // plain char can give for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".wav") return AudioFormat::Wav;
    if (ext == ".ogg") return AudioFormat::Ogg;
    if (ext == ".mp3") return AudioFormat::Mp3;
    return AudioFormat::None;
}

// Chooses the reader by the leading bytes, not the file name, so a misnamed file is still read by
// its content. `info` is reset first and the readers fill it only on success, so after a failure
// it holds the defaults.
bool ProbeAudio(const std::string& bytes, AudioInfo& info, std::string& error) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    info = AudioInfo{};
    if (n >= 4 && std::memcmp(p, "RIFF", 4) == 0) return ProbeWav(p, n, info, error);
    if (n >= 4 && std::memcmp(p, "OggS", 4) == 0) return ProbeOgg(p, n, info, error);
    // An MP3 has no signature of its own: it starts either with an ID3 tag or directly with a
    // frame sync, which is eleven set bits.
    if ((n >= 3 && std::memcmp(p, "ID3", 3) == 0) || (n >= 2 && p[0] == 0xFF && (p[1] & 0xE0) == 0xE0))
        return ProbeMp3(p, n, info, error);
    error = n == 0 ? "empty file" : "not a WAV, Ogg Vorbis or MP3 file";
    return false;
}

}  // namespace tp
