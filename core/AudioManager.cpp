/*
 * Routes named sounds and scene music to two controllers, and lends them the audio sources they
 * play on. Awake loads the sound scheme, subscribes to scene loads and the sound switch, and then
 * creates the controllers; OnDestroy undoes the subscriptions. Effects go from a name through the
 * scheme to a file path and on to the sound controller, while scene changes pick the music. In a
 * build without sound Awake stops early, so the controllers stay null and the methods that use
 * them check for that.
 */
#include "core/AudioManager.h"

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    Singleton<AudioManager>::Awake();
    GameSettings* gs = GameSettings::Instance();
    m_isSoundBuild = gs ? gs->IsSoundBuild : true;
    if (!m_isSoundBuild) return;
    m_soundScheme = Resources::Load<tp::SoundScheme>("soundscheme");
    if (!m_soundScheme) Log::Error("AUDIO MANAGER: no sound scheme; named sounds stay silent");
    if (World* w = World::Current()) {
        w->OnSceneLoaded.Add(this, &AudioManager::OnSceneLoaded);
        // The flags record which subscriptions were really made, so OnDestroy removes just those.
        m_sceneHooked = true;
    }
    m_gm.Reset(GameManager::Instance());
    if (GameManager* gm = m_gm.Get()) {
        gm->UserProgress().OnSoundSwitchEvent.Add(this, &AudioManager::OnSoundSwitch);
        m_soundSwitchHooked = true;
    }
    m_musicController = std::make_unique<MusicController>(this);
    m_soundController = std::make_unique<SoundController>(this);
}

void AudioManager::OnDestroy() {
    World* w = World::Current();
    if (m_sceneHooked && w) w->OnSceneLoaded.Remove(this, &AudioManager::OnSceneLoaded);
    if (m_soundSwitchHooked)
        if (GameManager* gm = m_gm.Get()) gm->UserProgress().OnSoundSwitchEvent.Remove(this, &AudioManager::OnSoundSwitch);
    if (w) {
        // Each source sits on an object of its own, so the whole object is destroyed, not just the
        // component.
        if (AudioSource* music = m_musicSource.Get()) w->Destroy(music->GetGameObject());
        for (const auto& ref : m_soundList)
            if (AudioSource* s = ref.Get()) w->Destroy(s->GetGameObject());
    }
    m_soundList.clear();
    m_musicSource.Reset();
    Singleton<AudioManager>::OnDestroy();
}

bool AudioManager::IsSoundEnabled() const {
    GameManager* gm = m_gm.Get();
    // The reference taken in Awake can be empty, so the current instance is tried next. With no
    // manager at all, sound counts as on.
    if (!gm) gm = GameManager::Instance();
    return gm ? gm->UserProgress().IsSoundEnabled() : true;
}

void AudioManager::OnApplicationPause(bool paused) {
    m_pause = paused;
    // A track that started while the game was away was muted for it; it must not stay so.
    if (!paused && m_musicController) m_musicController->OnResume(!IsSoundEnabled() || m_muted);
}

void AudioManager::PlayFile(const std::string& folder, const std::string& file) {
    // The file is tested before the folder is joined on: a name the scheme answers with an empty
    // string would otherwise become a bare folder path.
    if (file.empty() || !m_soundController) return;
    m_soundController->PlaySound(folder + file);
}

void AudioManager::PlaySoundMisc(const std::string& clipName) {
    if (clipName.empty() || !m_isSoundBuild || !m_soundScheme) return;
    PlayFile("audio/sounds/miscs/", m_soundScheme->GetFileNameForMiscs(clipName));
}

void AudioManager::PlaySoundSpineEvent(const std::string& soundevent) {
    if (soundevent.empty() || !m_isSoundBuild || !m_soundScheme) return;
    PlayFile("audio/sounds/events/", m_soundScheme->GetFileNameForEvent(soundevent));
}

void AudioManager::PlayWin() {
    if (!m_isSoundBuild) return;
    FadeMusic(true);
    PlayFile("", "audio/sounds/miscs/level_win_jingle");
}

void AudioManager::PlayFail() {
    if (!m_isSoundBuild) return;
    FadeMusic(true);
    PlayFile("", "audio/sounds/miscs/fail");
}

void AudioManager::FadeMusic(bool fade) {
    if (!m_isSoundBuild || !m_musicController) return;
    if (fade)
        m_musicController->FadeIn();
    else
        m_musicController->FadeOut();
}

void AudioManager::Mute(bool mute) {
    // While the player's sound switch is off, the call is ignored and m_muted keeps its value.
    if (!m_isSoundBuild || !IsSoundEnabled()) return;
    m_muted = mute;
    if (m_musicController) m_musicController->Mute(mute);
    if (m_soundController) m_soundController->Mute(mute);
}

AudioSource* AudioManager::GetFreeAudioSource() {
    // The pool grows just when no source is idle: with three playing, a fourth request adds one,
    // and later requests reuse whichever has finished. A returned source counts as free until it
    // plays, so start it before asking for another.
    for (const auto& ref : m_soundList) {
        AudioSource* s = ref.Get();
        // A source whose object is on its way out must not be handed to a new sound.
        if (s && !s->IsDestroyPending() && !s->GetGameObject()->IsDestroyPending() && !s->IsPlaying()) return s;
    }
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* go = w->CreateObject("soundAS", GetTransform());
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    m_soundList.emplace_back(source);
    return source;
}

AudioSource* AudioManager::GetMusicAudioSource() {
    if (AudioSource* s = m_musicSource.Get()) return s;
    World* w = World::Current();
    // Without a world there is nothing to create the source in, so callers must expect null.
    if (!w) return nullptr;
    GameObject* go = w->CreateObject("musicAS", GetTransform());
    auto* source = go->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    m_musicSource.Reset(source);
    return source;
}

void AudioManager::PlayMainMenuAudio() {
    if (m_isSoundBuild && m_musicController) m_musicController->OnSceneLoaded("Main");
}

void AudioManager::PlayLevelAudio() {
    if (!m_isSoundBuild || !m_musicController) return;
    GameManager* gm = m_gm.Get();
    if (!gm) gm = GameManager::Instance();
    // With no current level the music is left as it is.
    if (gm && gm->CurrentLevelInfo) m_musicController->OnSceneLoaded(gm->CurrentLevelInfo->Music());
}

void AudioManager::OnSceneLoaded(const SceneInfo& scene) {
    // Sources destroyed in the meantime leave empty references; dropping them keeps the list from
    // growing over scene changes.
    std::erase_if(m_soundList, [](const Ref<AudioSource>& r) { return !r.Get(); });
    // Any scene not named "main" is treated as a level.
    if (scene.name == "main")
        PlayMainMenuAudio();
    else
        PlayLevelAudio();
}

void AudioManager::OnSoundSwitch(bool enabled) {
    if (m_musicController) m_musicController->Mute(!enabled);
    if (m_soundController) m_soundController->Mute(!enabled);
}

}  // namespace tp
