/*
 * Each effect borrows a free source from the audio manager; the references kept here let Mute()
 * reach those sources later.
 */
#include "core/SoundController.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/PrefabManager.h"
#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace tp {

void SoundController::PlaySound(const std::string& clipname) {
    AudioSource* source = m_am->GetFreeAudioSource();
    if (!source) return;
    PrefabManager* pm = PrefabManager::Instance();
    source->SetClip(pm ? pm->GetAudioClip(clipname) : Resources::Load<AudioClip>(clipname));
    source->SetLoop(false);
    source->SetMute(!m_am->IsSoundEnabled());
    source->Play();
    // Drop references whose source is gone before the search, so the list stays as short as the
    // live sources. A source reused for another effect is listed once.
    std::erase_if(m_sourceList, [](const Ref<AudioSource>& r) { return !r.Get(); });
    if (std::find(m_sourceList.begin(), m_sourceList.end(), Ref<AudioSource>(source)) == m_sourceList.end())
        m_sourceList.emplace_back(source);
}

void SoundController::Mute(bool mute) {
    for (const auto& ref : m_sourceList)
        if (AudioSource* s = ref.Get()) s->SetMute(mute);
}

}  // namespace tp
