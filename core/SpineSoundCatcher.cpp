/*
 * Listens to the skeleton's events between Start() and OnDestroy() and passes those with an audio
 * path on to the audio manager by name.
 */
#include "core/SpineSoundCatcher.h"

#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"

namespace tp {

TP_REGISTER_COMPONENT(SpineSoundCatcher);

void SpineSoundCatcher::Fields(FieldReader& f) { f("skeleton", skeleton); }

void SpineSoundCatcher::Start() {
    if (!skeleton) skeleton.Reset(GetComponent<SkeletonAnimation>());
    if (SkeletonAnimation* s = skeleton.Get()) s->OnEvent.Add(this, &SpineSoundCatcher::OnEvent);
}

void SpineSoundCatcher::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.Get()) s->OnEvent.Remove(this, &SpineSoundCatcher::OnEvent);
}

void SpineSoundCatcher::OnEvent(const std::string&, const SkeletonEvent& e) {
    if (e.audioPath.empty()) return;
    // Looked up at the first sound event and again if the reference is empty, so the manager need
    // not exist at Start().
    if (!m_mngr) m_mngr.Reset(AudioManager::Instance());
    AudioManager* am = m_mngr.Get();
    if (!am) return;
    size_t slash = e.name.rfind('/');
    am->PlaySoundSpineEvent(slash == std::string::npos ? e.name : e.name.substr(slash + 1));
}

}  // namespace tp
