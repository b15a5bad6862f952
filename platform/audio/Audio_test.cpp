// Sound files, sources, the async music loader and haptics, all headless: clip lengths come from
// the files' headers, sources keep their own time, and the null device records every voice.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Haptics.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// WAV fields are little-endian, so the low byte goes first: 44100 is 0xAC44 and is written as 44
// AC.
void Put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// Xing fields are big-endian, the reverse of Put32: 1000 is 0x3E8 and is written as 00 00 03 E8.
void PutBe32(std::string& s, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xFF);
}

// The tests fill this by position, as in {48000, 2, 32, 12000, 3} for format 3, so a new field
// belongs at the end or the existing lists change meaning.
struct WavSpec {
    int rate = 44100, channels = 1, bits = 16, frames = 0;
    int format = 1;
    bool listChunkFirst = false;  // an odd-sized chunk before the data, padded
    int missingFrames = 0;        // frames declared in the data chunk but cut off the file
};

std::string Wav(const WavSpec& w) {
    // Bytes of one frame across the channels: 16-bit mono gives 2, 32-bit stereo gives 8. No
    // channels gives 0 and an empty data chunk.
    int block = w.channels * w.bits / 8;
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, static_cast<uint32_t>(w.format));
    Put16(body, static_cast<uint32_t>(w.channels));
    Put32(body, static_cast<uint32_t>(w.rate));
    Put32(body, static_cast<uint32_t>(w.rate * block));
    Put16(body, static_cast<uint32_t>(block));
    Put16(body, static_cast<uint32_t>(w.bits));
    if (w.listChunkFirst) {
        body += "LIST";
        // The size says 3 but 4 bytes follow, because RIFF pads odd chunks to an even length. A
        // reader that skips only the declared size lands on the pad byte and misses the data
        // chunk.
        Put32(body, 3);
        body += std::string("abc") + '\0';
    }
    body += "data";
    // Only the declared size counts the missing frames. With 44100 frames present and 44100
    // missing in 16-bit mono, the chunk claims 176400 bytes while 88200 follow.
    Put32(body, static_cast<uint32_t>((w.frames + w.missingFrames) * block));
    body += std::string(static_cast<size_t>(w.frames * block), '\0');
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    return file + body;
}

/// MPEG-1 layer III, 128 kbit/s, 44.1 kHz (417-byte frames of 1152 samples); `mono` for mode 3.
std::string Mp3Frame(bool mono = false) {
    // The length follows from the header: 144 * 128000 / 44100 is 417.96, cut to 417 as the
    // padding bit is clear. Mono changes only the mode bits in the fourth byte, so the length
    // stays.
    std::string f = {'\xFF', '\xFB', '\x90', mono ? '\xC0' : '\x00'};
    f.resize(417, '\0');
    return f;
}
/// MPEG-2 layer III, 64 kbit/s, 22.05 kHz (208-byte frames of 576 samples).
std::string Mp3Frame22k() {
    // An MPEG-2 frame has half the samples, so the factor is 72 instead of 144: 72 * 64000 / 22050
    // is 208.98, cut to 208.
    std::string f = {'\xFF', '\xF3', '\x80', '\x00'};
    f.resize(208, '\0');
    return f;
}
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}
std::string Mp3(int frames) { return Repeat(Mp3Frame(), frames); }

TEST(AudioClipLength, WavHeadersGiveTheLength) {
    struct Case {
        const char* name;
        WavSpec spec;
        double seconds;
        int rate, channels;
    };
    const Case cases[] = {
        {"16-bit mono", {44100, 1, 16, 22050}, 0.5, 44100, 1},
        {"8-bit stereo", {8000, 2, 8, 8000}, 1.0, 8000, 2},
        {"float stereo", {48000, 2, 32, 12000, 3}, 0.25, 48000, 2},
        {"extensible wrapper", {44100, 2, 16, 4410, 0xFFFE}, 0.1, 44100, 2},
        {"padded chunk before the data", {22050, 1, 16, 11025, 1, true}, 0.5, 22050, 1},
        {"data cut short keeps what is there", {44100, 1, 16, 44100, 1, false, 44100}, 1.0, 44100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioInfo info;
        std::string error;
        ASSERT_TRUE(ProbeAudio(Wav(c.spec), info, error)) << error;
        EXPECT_EQ(info.format, AudioFormat::Wav);
        EXPECT_DOUBLE_EQ(info.Length(), c.seconds);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
    }
}

TEST(AudioClipLength, Mp3LengthComesFromItsFrames) {
    std::string id3 = "ID3";
    // The explicit length is needed because the literal holds zero bytes, and a plain C string
    // would stop at the first one. With "ID3" this makes the ten-byte tag header.
    id3 += std::string("\x03\x00\x00\x00\x00\x00\x14", 7);  // ID3v2.3, 20 bytes of tag data
    id3 += std::string(20, 'x');
    std::string xing = Mp3Frame(true);
    std::string tag = "Xing";
    PutBe32(tag, 1);     // flags: frame count present
    PutBe32(tag, 1000);  // frames
    // The tag goes after the 4-byte frame header and the 17 bytes of side information of a mono
    // MPEG-1 frame; stereo would have 32. It overwrites as many bytes as it brings, so the frame
    // keeps its 417.
    xing.replace(4 + 17, tag.size(), tag);
    std::string v1 = "TAG" + std::string(125, ' ');

    struct Case {
        const char* name;
        std::string bytes;
        double seconds;
        int rate;
    };
    // The expected seconds are frames times samples per frame over the rate. Ten and forty frames
    // around the junk make 50, and FF 01 must not pass for a frame start. A last piece of 100
    // bytes out of 417 adds nothing, and a Xing count of 1000 wins over the six frames really
    // there.
    const Case cases[] = {
        {"constant bit rate", Mp3(100), 100 * 1152 / 44100.0, 44100},
        {"tags and junk between frames", id3 + Mp3(10) + "\xFF\x01junk" + Mp3(40) + v1, 50 * 1152 / 44100.0, 44100},
        {"MPEG-2 layer III", Repeat(Mp3Frame22k(), 40), 40 * 576 / 22050.0, 22050},
        {"Xing frame count", xing + Repeat(Mp3Frame(true), 5), 1000 * 1152 / 44100.0, 44100},
        {"cut-off last frame", Mp3(20) + Mp3Frame().substr(0, 100), 20 * 1152 / 44100.0, 44100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioInfo info;
        std::string error;
        ASSERT_TRUE(ProbeAudio(c.bytes, info, error)) << error;
        EXPECT_EQ(info.format, AudioFormat::Mp3);
        EXPECT_NEAR(info.Length(), c.seconds, 1e-9);
        EXPECT_EQ(info.sampleRate, c.rate);
    }
}

TEST(AudioClipLength, UnreadableBytesSayWhy) {
    std::string noData = Wav({44100, 1, 16, 100});
    noData = noData.substr(0, 12 + 24);  // RIFF header and the format chunk only
    WavSpec silentSpec{44100, 0, 16, 10};
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", "", "empty file"},
        {"text", "hello, world", "not a WAV, Ogg Vorbis or MP3 file"},
        {"no data chunk", noData, "no data chunk"},
        {"no channels", Wav(silentSpec), "bad format chunk"},
        {"RIFF but not WAVE", "RIFF\x04\x00\x00\x00AVI ", "not a RIFF/WAVE file"},
        {"broken Ogg", "OggS" + std::string(60, '\x01'), "not a readable Ogg Vorbis stream"},
        {"sync bytes without frames", "\xFF\xFB" + std::string(10, '\x02'), "no MPEG audio frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioInfo info;
        std::string error;
        EXPECT_FALSE(ProbeAudio(c.bytes, info, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Points the global data directory at a temporary one for each test and puts the old one back. The
// cache is cleared on both sides, so clips from one test's directory do not answer for the same
// paths in another.
class AudioResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldDir = Resources::DataDir();
        Resources::SetDataDir(dir.Path());
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::SetDataDir(m_oldDir);
        Resources::ClearCache();
    }
    test::TempDir dir;

private:
    std::string m_oldDir;
};

TEST_F(AudioResourcesTest, ClipsLoadByPathAndMissingOnesAreSilent) {
    dir.Write("resources/audio/sounds/miscs/click.wav", Wav({44100, 1, 16, 4410}));
    dir.Write("resources/audio/sounds/events/splash.mp3", Mp3(10));
    // Starts like an Ogg file but holds no stream, so it is found by its path and fails only when
    // read. Both this and the absent file end as a clip marked missing, with different log lines.
    dir.Write("resources/audio/sounds/miscs/broken.ogg", "OggS not really");
    LogCapture log;
    auto click = Resources::Load<AudioClip>("audio/sounds/miscs/click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Name(), "click");
    EXPECT_FLOAT_EQ(click->Length(), 0.1f);
    EXPECT_FALSE(click->IsMissing());
    EXPECT_EQ(Resources::Load<AudioClip>("audio/sounds/miscs/click"), click);  // cached
    auto splash = Resources::Load<AudioClip>("audio/sounds/events/splash");
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->Format(), AudioFormat::Mp3);

    auto missing = Resources::Load<AudioClip>("audio/sounds/miscs/nothing");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsMissing());
    EXPECT_EQ(missing->Name(), "nothing");
    EXPECT_FLOAT_EQ(missing->Length(), 0.0f);
    EXPECT_TRUE(log.Contains("RESOURCES: not found: audio/sounds/miscs/nothing"));

    auto broken = Resources::Load<AudioClip>("audio/sounds/miscs/broken");
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->IsMissing());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.ogg' is not a sound we can read"));
}

// Gives each test a 0.5 s clip (4000 frames at 8000 Hz) on a source in its own world. Four steps
// of 0.125 s cover it exactly, and that step has an exact binary form, so rounding does not blur
// the end.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        clip = AudioClip::FromBytes(Wav({8000, 1, 16, 4000}), "half.wav", "half", error, false);  // 0.5 s
        ASSERT_TRUE(clip) << error;
        go = world.CreateObject("soundAS");
        source = go->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    World world;
    std::shared_ptr<AudioClip> clip;
    GameObject* go = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipLengthHasPassedInFrameTime) {
    struct Case {
        const char* name;
        float pitch, timeScale;
        int lastPlayingFrame;  // frames of 0.125 s
    };
    // At normal pitch the clip reaches 0.5 s in frame 4, so frame 3 is the last one playing. At
    // pitch 2 each frame covers 0.25 s of the clip and the end comes in frame 2. Time scales of 0
    // and 4 must leave the count at 3.
    const Case cases[] = {
        {"normal", 1.0f, 1.0f, 3},
        {"double pitch plays in half the time", 2.0f, 1.0f, 1},
        {"game speed does not touch sounds", 1.0f, 0.0f, 3},
        {"nor does a fast game", 1.0f, 4.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto* s = w.CreateObject("soundAS")->AddComponent<AudioSource>();
        s->SetClip(clip);
        s->SetPitch(c.pitch);
        Time::SetTimeScale(c.timeScale);
        // The device is global, so voices are counted against this starting number and not against
        // zero.
        int before = AudioDevice::Get().VoiceCount();
        s->Play();
        EXPECT_EQ(AudioDevice::Get().VoiceCount(), before + 1);
        for (int frame = 1; frame <= 6; ++frame) {
            w.Step(0.125);
            EXPECT_EQ(s->IsPlaying(), frame <= c.lastPlayingFrame) << "frame " << frame;
        }
        EXPECT_EQ(AudioDevice::Get().VoiceCount(), before);  // the voice is stopped at the end
        EXPECT_FLOAT_EQ(s->Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, LoopingGoesOnAndSwitchingLoopOffEndsAtTheNextEnd) {
    source->SetLoop(true);
    source->Play();
    test::StepFrames(world, 10, 0.125);  // 1.25 s: two and a half passes
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
    // The position carries over, 0.25 s into the third pass, so two more frames reach 0.5 s and
    // the source ends there instead of wrapping.
    source->SetLoop(false);
    test::StepFrames(world, 2, 0.125);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsStopRewindsAndSettingsReachTheVoice) {
    source->Play();
    world.Step(0.125);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    int voice = source->VoiceId();
    ASSERT_NE(AudioDevice::Get().Voice(voice), nullptr);
    EXPECT_TRUE(AudioDevice::Get().Voice(voice)->paused);
    // Eight frames are 1 s, twice the clip, so a clock still running under the pause would show.
    test::StepFrames(world, 8, 0.125);
    EXPECT_FLOAT_EQ(source->Time(), 0.125f);
    source->Play();  // goes on from the pause
    EXPECT_TRUE(source->IsPlaying());
    // The id taken before still finds the voice, so Play resumed it and did not start a second
    // one.
    EXPECT_FALSE(AudioDevice::Get().Voice(voice)->paused);
    source->SetMute(true);
    source->SetVolume(3.0f);
    EXPECT_TRUE(AudioDevice::Get().Voice(voice)->params.mute);
    EXPECT_FLOAT_EQ(AudioDevice::Get().Voice(voice)->params.volume, 1.0f);
    EXPECT_EQ(AudioDevice::Get().Voice(voice)->clipName, "half");
    test::StepFrames(world, 2, 0.125);
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(AudioDevice::Get().Voice(voice), nullptr);
}

TEST_F(AudioSourceTest, SilenceAndDeactivationStopTheSource) {
    // Play with a silent clip, or with none, must leave the source stopped. Voice id 0 means it
    // has no voice.
    source->SetClip(AudioClip::Silent("gone"));
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->VoiceId(), 0);
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(clip);
    source->Play();
    // Deactivating the object stops the source and gives up its voice, unlike Pause, which keeps
    // the voice and its id.
    go->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->VoiceId(), 0);
}

TEST_F(AudioSourceTest, PlayInsideAFrameCountsFromThatFrame) {
    struct Starter : Component {
        AudioSource* source = nullptr;
        void Update() override {
            if (Time::FrameCount() == 2) source->Play();
        }
    };
    // The starter updates before the source: the source must not count frame 2's time.
    auto* starter = world.CreateObject("starter")->AddComponent<Starter>();
    auto* late = world.CreateObject("late")->AddComponent<AudioSource>();
    late->SetClip(clip);
    starter->source = late;
    test::StepFrames(world, 5, 0.125);  // played in frame 2: 0.375 s by frame 5
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_FLOAT_EQ(late->Time(), 0.375f);
    // Frames 3 to 6 are the four that count, 0.5 s in all. Had frame 2 counted as well, the clip
    // would have ended in frame 5 and the checks above would fail.
    world.Step(0.125);
    EXPECT_FALSE(late->IsPlaying());
}

class AudioLoaderTest : public AudioResourcesTest {};

TEST_F(AudioLoaderTest, MusicLoadsOffTheMainThreadAndCompletesInAFrame) {
    dir.Write("streaming/music/Main.mp3", Mp3(200));
    dir.Write("streaming/music/Funny.mp3", Mp3(100));
    World w;
    const std::thread::id mainThread = std::this_thread::get_id();
    struct Result {
        int calls = 0;
        std::thread::id thread;
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };
    Result main, funny, missing, cancelled;
    // Makes a callback that writes into the given Result by reference, so the results must outlive
    // any frame that can still deliver an answer. The call count shows a lost answer as well as a
    // doubled one.
    auto keep = [](Result& r) {
        return [&r](std::shared_ptr<AudioClip> clip, const std::string& error) {
            ++r.calls;
            r.thread = std::this_thread::get_id();
            r.clip = std::move(clip);
            r.error = error;
        };
    };
    std::string music = Resources::StreamingDir() + "/music/";
    auto request = AudioLoader::LoadAsync(music + "Main.mp3", keep(main));
    AudioLoader::LoadAsync(music + "Funny.mp3", keep(funny));
    AudioLoader::LoadAsync(music + "Tumba.mp3", keep(missing));
    // This file exists, so only the cancellation can explain why no callback comes. Answers are
    // handed out in a frame and none has run yet, so the cancel is in time even if the file has
    // already been read.
    AudioLoader::LoadAsync(music + "Main.mp3", keep(cancelled))->Cancel();
    EXPECT_EQ(main.calls, 0);
    ASSERT_TRUE(AudioLoader::WaitIdle());
    EXPECT_EQ(main.calls, 0);  // the answers wait for the main thread's next frame
    EXPECT_FALSE(request->IsDone());
    test::StepFrames(w, 3);

    EXPECT_EQ(main.calls, 1);
    EXPECT_EQ(main.thread, mainThread);
    EXPECT_TRUE(request->IsDone());
    ASSERT_TRUE(main.clip);
    EXPECT_TRUE(main.error.empty());
    EXPECT_EQ(main.clip->Name(), "Main");
    EXPECT_TRUE(main.clip->IsStreamed());
    EXPECT_NEAR(main.clip->Length(), 200 * 1152 / 44100.0, 1e-4);
    ASSERT_TRUE(funny.clip);
    EXPECT_EQ(funny.clip->Name(), "Funny");

    EXPECT_EQ(missing.calls, 1);
    EXPECT_FALSE(missing.clip);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;
    EXPECT_EQ(cancelled.calls, 0);

    // A streamed clip plays on the music stream, one at a time.
    auto* a = w.CreateObject("musicAS")->AddComponent<AudioSource>();
    auto* b = w.CreateObject("musicAS2")->AddComponent<AudioSource>();
    a->SetClip(main.clip);
    b->SetClip(funny.clip);
    a->Play();
    ASSERT_NE(AudioDevice::Get().Voice(a->VoiceId()), nullptr);
    EXPECT_TRUE(AudioDevice::Get().Voice(a->VoiceId())->music);
    b->Play();
    EXPECT_EQ(AudioDevice::Get().Voice(a->VoiceId()), nullptr);
    // By now b has taken the stream, so this clip is no longer playing. Its length must survive
    // without the bytes: 200 * 1152 / 44100 is about 5.22 s.
    main.clip->UnloadAudioData();
    EXPECT_TRUE(main.clip->Bytes().empty());
    EXPECT_NEAR(main.clip->Length(), 200 * 1152 / 44100.0, 1e-4);
}

TEST(AudioDeviceTest, RealDeviceOpensAndPlaysEffects) {
    // Must come before OpenReal, as SDL reads the variable when its audio starts. The last
    // argument overwrites a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests never make noise, whatever runs them
    LogCapture log;
    if (!AudioDevice::OpenReal()) GTEST_SKIP() << "no audio output here: " << log.Joined();
    EXPECT_TRUE(AudioDevice::Get().IsReal());
    std::string error;
    auto clip = AudioClip::FromBytes(Wav({22050, 1, 16, 2205}), "beep.wav", "beep", error, true);
    ASSERT_TRUE(clip) << error;
    World w;
    auto* s = w.CreateObject("soundAS")->AddComponent<AudioSource>();
    s->SetClip(clip);
    s->Play();
    EXPECT_NE(s->VoiceId(), 0) << log.Joined();
    s->SetVolume(0.5f);
    // Ten steps of 0.02 s are 0.2 s, past the 0.1 s of 2205 frames at 22050 Hz, so the source has
    // ended and released its voice.
    test::StepFrames(w, 10, 0.02);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(AudioDevice::Get().VoiceCount(), 0);
    // Plays again so that a voice is live when the device closes. Stop must then cope with that
    // voice being gone, and the clip must hold no device data.
    s->Play();
    AudioDevice::Close();  // the source's voice belonged to the closed device
    EXPECT_FALSE(AudioDevice::Get().IsReal());
    s->Stop();
    EXPECT_EQ(clip->DeviceData(), nullptr);
}

TEST(HapticsTest, CallsAreLoggedWhileOnAndOnlyRecordedWhileOff) {
    // The switch and the record are global, so the test sets both before it starts and again at
    // the end.
    Haptics::SetEnabled(true);
    Haptics::ClearRecord();
    LogCapture log;
    struct Case {
        void (*call)();
        HapticKind kind;
        const char* line;
    };
    const Case cases[] = {
        {&Haptics::Light, HapticKind::Light, "HAPTICS: Light"},
        {&Haptics::Medium, HapticKind::Medium, "HAPTICS: Medium"},
        {&Haptics::Heavy, HapticKind::Heavy, "HAPTICS: Heavy"},
        {&Haptics::Selection, HapticKind::Selection, "HAPTICS: Selection"},
        {&Haptics::Success, HapticKind::Success, "HAPTICS: Success"},
        {&Haptics::Failure, HapticKind::Failure, "HAPTICS: Failure"},
    };
    std::vector<HapticKind> kinds;
    for (const Case& c : cases) {
        c.call();
        kinds.push_back(c.kind);
        EXPECT_TRUE(log.Contains(LogLevel::Debug, c.line)) << c.line;
    }
    EXPECT_EQ(Haptics::Felt(), kinds);

    Haptics::SetEnabled(false);
    log.Clear();
    Haptics::Heavy();
    Haptics::Success();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Haptics::Felt(), kinds);
    // Six felt calls and two made while off are 8, so index 6 is the first unfelt one.
    ASSERT_EQ(Haptics::Record().size(), 8u);
    EXPECT_EQ(Haptics::Record()[6].kind, HapticKind::Heavy);
    EXPECT_FALSE(Haptics::Record()[6].felt);
    Haptics::SetEnabled(true);
    Haptics::ClearRecord();
}

}  // namespace
}  // namespace tp
