/*
 * Moves a pair of scissors along a line and keeps their animation, sound, haptics and paper
 * cuttings in step. MoveToPosition brings them in and starts listening for snips, DoCut is called
 * repeatedly while cutting, PauseCut freezes them and StopCut sends them off and ends the
 * listening. The sound source loops from the start, and cutting only changes its mute flag and
 * volume.
 */
#include "minigames/scissors/CutTool.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/PrefabManager.h"
#include "core/utils/SceneBehaviours.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Haptics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(CutToolScissors);

void CutToolBase::OnSetStartPosition() {
    if (OnStartPositionEvent.HasSubscribers()) OnStartPositionEvent.Invoke();
}

void CutToolScissors::Fields(FieldReader& f) {
    f("psCuttings", psCuttings);
    f("root", root);
}

void CutToolScissors::OnStart() {
    m_anim = GetComponentInChildren<Animator>(true);
    // The catcher is looked up on the animator's own object; its event for a finished clip is what
    // triggers FireParticles.
    if (Animator* a = m_anim.Get()) m_catcher = a->GetComponent<AnimatorEventCatcher>();
    LoadAudio();
    Hide();
}

void CutToolScissors::LoadAudio() {
    GameSettings* gs = GameSettings::Instance();
    // Leaving here keeps m_as empty and m_isSoundEnabled false, and the sound code elsewhere then
    // does nothing.
    if (!gs || !gs->IsSoundBuild) return;
    GameManager* gm = GameManager::Instance();
    // Read once at start; with no game manager, sound counts as enabled.
    m_isSoundEnabled = gm ? gm->UserProgress().IsSoundEnabled() : true;
    AudioManager* am = AudioManager::Instance();
    AudioSource* src = am ? am->GetFreeAudioSource() : nullptr;
    if (!src) return;
    m_as = src;
    PrefabManager* pm = PrefabManager::Instance();
    if (pm) src->SetClip(pm->GetAudioClip("audio/sounds/miscs/paper_scissors"));
    src->SetLoop(true);
    // It runs muted from the start and is only heard while cutting.
    src->SetMute(true);
    src->Play();
}

void CutToolScissors::SetPosition(Vec2 pos, float angle) {
    if (Transform* r = root.Get()) {
        r->SetPosition(pos);
        r->SetRotation(kRollDegrees);
    }
    // The line's angle turns only the spray of cuttings, as the scissors keep their fixed roll.
    if (ParticleSystem* ps = psCuttings.Get()) ps->GetTransform()->SetRotation(angle);
}

void CutToolScissors::MoveToPosition(Vec2 pos) {
    if (AnimatorEventCatcher* c = m_catcher.Get()) {
        c->OnCompleteAnimationEvent.Add(this, &CutToolScissors::FireParticles);
        m_listening = true;
    }
    Transform* r = root.Get();
    if (!r) {
        // With nothing to move, arrival is reported at once, so whoever waits for the event can go
        // on.
        OnSetStartPosition();
        return;
    }
    r->GetGameObject()->SetActive(true);
    // The move lasts a second and the tool may be destroyed meanwhile, so the callback checks a
    // reference instead of using this.
    Ref<CutToolScissors> self(this);
    Tweens::Move(r, pos, 1.0f).OnComplete([self] {
        if (CutToolScissors* t = self.Get()) t->OnSetStartPosition();
    });
}

void CutToolScissors::PlaySound() {
    AudioSource* src = m_as.Get();
    if (!src || !m_isSoundEnabled) return;
    // DoCut comes here again and again, so the fade-in starts only from silence. If cutting
    // resumes while PauseCut is still fading out, the volume first runs down to 0 and the next
    // call raises it.
    if (src->Volume() == 0.0f) {
        Tweens::KillAll(src);
        Tweens::To(src, [src] { return src->Volume(); }, [src](float v) { src->SetVolume(v); }, 1.0f, 0.1f);
    }
    src->SetMute(false);
}

void CutToolScissors::DoCut(Vec2 pos, float angle, float speed) {
    SetPosition(pos, angle);
    PlaySound();
    if (Animator* a = m_anim.Get()) {
        // Also undoes the speed of 0 set by PauseCut, so the clip goes on from the frame where it
        // froze.
        a->SetSpeed(speed);
        // Playing the running state again would restart it every frame.
        if (!a->IsInState("cut")) a->Play("cut");
    }
}

void CutToolScissors::PauseCut() {
    if (Animator* a = m_anim.Get()) a->SetSpeed(0.0f);
    AudioSource* src = m_as.Get();
    if (src && m_isSoundEnabled && src->IsPlaying()) {
        Tweens::KillAll(src);
        Tweens::To(src, [src] { return src->Volume(); }, [src](float v) { src->SetVolume(v); }, 0.0f, 0.2f)
            .OnComplete([src = Ref<AudioSource>(src)] {
                // Sets an exact 0, which the equality test in PlaySound relies on to fade the
                // sound in again.
                if (AudioSource* s = src.Get()) s->SetVolume(0.0f);
            });
    }
}

void CutToolScissors::StopCut() {
    if (AnimatorEventCatcher* c = m_catcher.Get(); c && m_listening)
        c->OnCompleteAnimationEvent.Remove(this, &CutToolScissors::FireParticles);
    m_listening = false;
    if (Animator* a = m_anim.Get()) a->SetSpeed(0.0f);
    // Muted, not stopped: the loop runs on, and PlaySound needs only to unmute it for the next
    // line.
    if (AudioSource* src = m_as.Get()) src->SetMute(true);
    Transform* r = root.Get();
    if (!r) return;
    Ref<Transform> rr(r);
    // Leaves 10 units to the right of wherever the cut ended and is hidden on arrival;
    // MoveToPosition makes the root active again.
    Tweens::Move(r, r->Position() + Vec2{10.0f, 0.0f}, 0.5f).OnComplete([rr] {
        if (Transform* t = rr.Get()) t->GetGameObject()->SetActive(false);
    });
}

void CutToolScissors::Hide() {
    if (Transform* r = root.Get()) r->GetGameObject()->SetActive(false);
}

void CutToolScissors::FireParticles(const std::string&) {
    Haptics::Medium();
    if (ParticleSystem* ps = psCuttings.Get()) ps->Play();
}

void CutToolScissors::OnDestroy() {
    // The looping source taken in LoadAudio sits on an object of its own choosing by the audio
    // manager, so it is removed explicitly along with the tool.
    if (AudioSource* src = m_as.Get()) Destroy(src->GetGameObject());
}

}  // namespace tp
