#include "core/AudioManager.h"

#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake() {
    Singleton<AudioManager>::Awake();
    GameSettings* gs = GameSettings::Instance();
    m_isSoundBuild = gs ? gs->IsSoundBuild : true;
}

void AudioManager::PlayClickButton() { PlaySoundMisc("click"); }

void AudioManager::PlaySoundMisc(const std::string& clipName) {
    if (clipName.empty() || !m_isSoundBuild) return;
    Log::Debug("AUDIO MANAGER: sound " + clipName);
}

void AudioManager::PlayWin() { PlaySoundMisc("level_win_jingle"); }
void AudioManager::PlayFail() { PlaySoundMisc("fail"); }
void AudioManager::Mute(bool mute) { Log::Debug(std::string("AUDIO MANAGER: mute ") + (mute ? "on" : "off")); }
void AudioManager::FadeMusic(bool fade) { Log::Debug(std::string("AUDIO MANAGER: music fade ") + (fade ? "in" : "out")); }

}  // namespace tp
