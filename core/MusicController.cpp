/*
 * Keeps one looping music source on the track a scene asks for. OnSceneLoaded passes a new track
 * name to StartSoundTrack, and the clip comes back through a callback to OnLoadAudioClip, which
 * swaps it in. Loading, Mute and OnResume share a flag that marks a mute caused only by the pause.
 */
#include "core/MusicController.h"

#include "core/AudioManager.h"
#include "core/PrefabManager.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace tp {

void MusicController::OnSceneLoaded(const std::string& track) {
    if (track.empty()) return;
    if (!m_currentSource) m_currentSource.Reset(m_am->GetMusicAudioSource());
    AudioSource* source = m_currentSource.Get();
    if (!source) return;
    if (const auto& clip = source->Clip()) {
        // Runs before the name test, so a lowered volume also recovers while another track is
        // still loading.
        if (source->Volume() < 1.0f) FadeOut();
        if (clip->Name() == track) return;
    }
    StartSoundTrack(track);
}

void MusicController::StartSoundTrack(const std::string& track) {
    PrefabManager* pm = PrefabManager::Instance();
    if (!pm) {
        Log::Error("MUSIC CONTROLLER: no template manager to load " + track);
        return;
    }
    // The callback holds a Ref, not `this`, and looks the controller up again; if either is gone
    // by then, the clip is dropped.
    Ref<AudioManager> am(m_am);
    pm->GetSoundTrack(track, [am](std::shared_ptr<AudioClip> clip) {
        if (AudioManager* a = am.Get())
            if (MusicController* mc = a->Music()) mc->OnLoadAudioClip(std::move(clip));
    });
}

void MusicController::OnLoadAudioClip(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        Log::Error("MUSIC CONTROLLER: Load Audio Clip is null!");
        return;
    }
    if (!m_currentSource) m_currentSource.Reset(m_am->GetMusicAudioSource());
    AudioSource* source = m_currentSource.Get();
    if (!source) return;
    if (std::shared_ptr<AudioClip> old = source->Clip()) {
        source->Stop();
        source->SetClip(nullptr);
        // A reload can deliver the same clip, whose data is about to be played.
        if (old != clip) old->UnloadAudioData();
    }
    source->SetLoop(true);
    source->SetClip(clip);
    source->SetVolume(1.0f);
    bool soundOff = !m_am->IsSoundEnabled();
    // With sound switched off the flag stays false, so OnResume leaves that mute alone.
    m_mutedByPause = !soundOff && m_am->Pause();
    source->SetMute(soundOff || m_am->Pause());
    source->Play();
}

void MusicController::FadeTo(float volume) {
    AudioSource* source = m_currentSource.Get();
    if (!source) return;
    // Ends the earlier fade so that two tweens do not drive the volume at once.
    m_volumeTween.Kill();
    m_volumeTween = Tweens::To(
        source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); }, volume, 0.2f);
}

void MusicController::FadeIn() { FadeTo(0.0f); }
void MusicController::FadeOut() { FadeTo(1.0f); }

void MusicController::Mute(bool mute) {
    // An explicit mute replaces the pause's, so a later OnResume changes nothing.
    m_mutedByPause = false;
    if (AudioSource* source = m_currentSource.Get()) source->SetMute(mute);
}

void MusicController::OnResume(bool mute) {
    if (!m_mutedByPause) return;
    m_mutedByPause = false;
    if (AudioSource* source = m_currentSource.Get()) source->SetMute(mute);
}

}  // namespace tp
