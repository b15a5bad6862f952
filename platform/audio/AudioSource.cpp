/*
 * Drives one device voice from a clock of its own. Play, Pause, Stop and Update move the source
 * between playing, paused and stopped, and m_time decides when a clip is over, not the device.
 * StartVoice and StopVoice tie that state to the device, and stored voice ids are used only while
 * their epoch matches the device's. Setters store the value first and then push it to a running
 * voice.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace tp {

TP_REGISTER_COMPONENT(AudioSource);

AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::Fields(FieldReader& f) {
    f("clip", m_clip);
    f("loop", m_loop);
    f("mute", m_mute);
    f("volume", m_volume, kColorRange);
    f("pitch", m_pitch, Range{-3.0f, 3.0f});
    f("playOnAwake", m_playOnAwake);
    m_volume = std::clamp(m_volume, 0.0f, 1.0f);
    // A pitch of -1 in the scene data becomes 0, so Update never moves the time backwards; at 0
    // the clip stands still and does not end.
    m_pitch = std::max(m_pitch, 0.0f);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_clip) return;
    // Stopping before the swap rewinds as well, so a position in the old clip is not carried into
    // the new one.
    Stop();
    m_clip = std::move(clip);
}

// The order of the checks decides the meaning: a paused source resumes, a playing one restarts
// from 0, and a stopped one starts at m_time, where SetTime may have put it.
void AudioSource::Play() {
    if (!m_clip || m_clip->IsMissing() || m_clip->Length() <= 0.0f) {
        Stop();  // silence: a missing sound plays nothing
        return;
    }
    if (m_paused) {
        UnPause();
        return;
    }
    if (m_playing) {
        StopVoice();
        m_time = 0.0;
    }
    // SetTime can leave the position exactly at the end, which would finish at once, so it starts
    // over.
    if (m_time >= m_clip->Length()) m_time = 0.0;
    m_playing = true;
    World* w = World::Current();
    // Outside a frame the mark is -1, so the next Update counts its time as usual.
    m_playFrame = w && w->InsideFrame() ? w->GetClock().frameCount : -1;
    StartVoice();
}

void AudioSource::Stop() {
    StopVoice();
    m_playing = false;
    m_paused = false;
    m_time = 0.0;
}

void AudioSource::Pause() {
    if (!m_playing) return;
    m_playing = false;
    m_paused = true;
    // The voice is kept, not stopped, so that UnPause can continue it in place.
    if (m_voice && m_voiceEpoch == AudioDevice::Epoch()) AudioDevice::Get().SetPaused(m_voice, true);
}

void AudioSource::UnPause() {
    if (!m_paused) return;
    m_paused = false;
    m_playing = true;
    if (m_voice && m_voiceEpoch == AudioDevice::Epoch())
        AudioDevice::Get().SetPaused(m_voice, false);
    else
        StartVoice();
}

void AudioSource::SetTime(float seconds) {
    double length = m_clip ? m_clip->Length() : 0.0;
    // Without a clip the length is 0, so the position becomes 0.
    m_time = std::clamp(static_cast<double>(seconds), 0.0, length);
    if (m_playing) {  // devices cannot seek a running voice: start it again there
        StopVoice();
        StartVoice();
    }
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    PushParams();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    PushParams();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    PushParams();
}

void AudioSource::SetPitch(float pitch) {
    m_pitch = std::max(pitch, 0.0f);
    PushParams();
}

void AudioSource::Update() {
    if (!m_playing || !m_clip) return;
    World* w = World::Current();
    if (w && m_playFrame == w->GetClock().frameCount) return;  // no time has passed since Play
    const double length = m_clip->Length();
    // At pitch 2 a 3 s clip is over after 1.5 s of frame time.
    m_time += static_cast<double>(Time::UnscaledDeltaTime()) * m_pitch;
    if (m_time < length) return;
    if (m_loop && length > 0.0) {
        // Keeps the overshoot so that loops do not drift: 3.02 s in a 3 s clip continues at 0.02.
        // A voice that loops by itself is left running.
        m_time = std::fmod(m_time, length);
        if (!m_voiceLoops) {  // looping was switched on after the voice started once
            StopVoice();
            StartVoice();
        }
        return;
    }
    // Needed even when the sound has run out, because devices keep a voice until it is stopped. It
    // also ends a voice started looping whose loop was switched off since.
    StopVoice();
    m_playing = false;
    m_time = 0.0;
}

void AudioSource::StartVoice() {
    AudioVoiceParams p{m_volume, m_pitch, m_loop, m_mute};
    // The result may be 0 when the device refuses; the source still counts as playing and its time
    // runs on.
    m_voice = AudioDevice::Get().Play(m_clip, static_cast<float>(m_time), p);
    m_voiceEpoch = AudioDevice::Epoch();
    m_voiceLoops = m_loop;
}

void AudioSource::StopVoice() {
    // An id from an earlier device is only forgotten, since the current device may have given the
    // same number to another source's voice.
    if (m_voice && m_voiceEpoch == AudioDevice::Epoch()) AudioDevice::Get().Stop(m_voice);
    m_voice = 0;
}

void AudioSource::PushParams() {
    if (m_voice && m_voiceEpoch == AudioDevice::Epoch())
        AudioDevice::Get().SetParams(m_voice, AudioVoiceParams{m_volume, m_pitch, m_loop, m_mute});
}

}  // namespace tp
