/*
 * Reacts to animation starts by playing the matching sound on a source borrowed from the audio
 * manager. Start() subscribes to the skeleton and to the sound switch, and OnDestroy() undoes
 * both. Since the pool can give the source to another sound, each later stop or mute first asks
 * OwnsCurrentAudio().
 */
#include "core/SpineSoundAnimationController.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"

namespace tp {

TP_REGISTER_COMPONENT(SpineSoundAnimationController);

void SpineSoundAnimationController::SpineSounds::Fields(FieldReader& f) {
    f("clip", clip);
    f("loop", loop);
    f("animation", animation);
}

void SpineSoundAnimationController::Fields(FieldReader& f) {
    f("skeleton", skeleton);
    f("sounds", sounds);
}

void SpineSoundAnimationController::Start() {
    GameSettings* gs = GameSettings::Instance();
    if (gs && !gs->IsSoundBuild) return;
    m_gm.Reset(GameManager::Instance());
    if (GameManager* gm = m_gm.Get()) gm->UserProgress().OnSoundSwitchEvent.Add(this, &SpineSoundAnimationController::OnSoundSwitch);
    if (SkeletonAnimation* s = skeleton.Get()) s->OnStart.Add(this, &SpineSoundAnimationController::OnAnimationStart);
    // Set only after the subscriptions, so OnDestroy() skips the removal when Start() returned
    // early or never ran.
    m_hooked = true;
}

// True only while the source still exists, still holds the clip put on it here and is playing. A
// finished sound therefore counts as no longer owned.
bool SpineSoundAnimationController::OwnsCurrentAudio() const {
    AudioSource* a = m_curerntAudio.Get();
    return a && m_playedClip && a->Clip() == m_playedClip && a->IsPlaying();
}

void SpineSoundAnimationController::OnDestroy() {
    // The source belongs to the audio manager's pool: it is stopped when it still plays our
    // sound, never destroyed, so the pool cannot hand a dying source to another sound.
    if (OwnsCurrentAudio()) m_curerntAudio->Stop();
    if (!m_hooked) return;
    if (GameManager* gm = m_gm.Get()) gm->UserProgress().OnSoundSwitchEvent.Remove(this, &SpineSoundAnimationController::OnSoundSwitch);
    if (SkeletonAnimation* s = skeleton.Get()) s->OnStart.Remove(this, &SpineSoundAnimationController::OnAnimationStart);
}

void SpineSoundAnimationController::OnAnimationStart(const std::string& clip) {
    const SpineSounds* entry = nullptr;
    for (const SpineSounds& s : sounds) {
        if (!s.clip) continue;
        const std::string& name = s.clip->Name();
        // A suffix test: the sound "hero_jump" matches the animation "jump". The size check comes
        // first because the subtraction would wrap for a sound name shorter than the animation
        // name.
        if (name.size() >= clip.size() && name.compare(name.size() - clip.size(), clip.size(), clip) == 0) {
            entry = &s;
            break;
        }
    }
    if (!entry) return;
    // The previous sound stops only once a new entry is found; an animation without a sound lets
    // it play on.
    if (OwnsCurrentAudio()) m_curerntAudio->Stop();
    AudioManager* am = AudioManager::Instance();
    AudioSource* source = am ? am->GetFreeAudioSource() : nullptr;
    if (!source) return;
    source->SetClip(entry->clip);
    source->SetLoop(entry->loop);
    source->SetMute(am ? !am->IsSoundEnabled() : false);
    source->Play();
    m_curerntAudio.Reset(source);
    m_playedClip = entry->clip;
}

void SpineSoundAnimationController::OnSoundSwitch(bool enabled) {
    if (OwnsCurrentAudio()) m_curerntAudio->SetMute(!enabled);
}

}  // namespace tp
