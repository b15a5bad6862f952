#pragma once
/// The cutting tool of the scissors game: it flies to the start of a line, snips along it while the
/// player holds a finger down, pauses when the finger lifts and leaves to the side after the cut.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Animator;
class AnimatorEventCatcher;
class AudioSource;
class ParticleSystem;
class Transform;

class CutToolBase : public Component {
public:
    /// The tool has arrived at the start of a line.
    Event<> OnStartPositionEvent;

    void Start() override { OnStart(); }

    virtual void OnStart() = 0;
    /// Places the tool at `pos`, the cut turned along `angle` (degrees).
    virtual void SetPosition(Vec2 pos, float angle) = 0;
    /// Flies to `pos` in 1 s, then raises OnStartPositionEvent.
    virtual void MoveToPosition(Vec2 pos) = 0;
    virtual void DoCut(Vec2 pos, float angle, float speed) = 0;
    virtual void StopCut() = 0;
    virtual void Hide() = 0;
    virtual void PauseCut() = 0;
    virtual void OnSetStartPosition();
};

class CutToolScissors : public CutToolBase {
public:
    /// The fixed roll at which the scissors are held, whatever the line does.
    static constexpr float kRollDegrees = 60.0f;

    Ref<ParticleSystem> psCuttings;
    /// The moving, visible root.
    Ref<Transform> root;

    void OnStart() override;
    void SetPosition(Vec2 pos, float angle) override;
    void MoveToPosition(Vec2 pos) override;
    void DoCut(Vec2 pos, float angle, float speed) override;
    void StopCut() override;
    void Hide() override;
    void PauseCut() override;
    /// Every snip: a medium pulse and a burst of cuttings.
    void FireParticles(const std::string& clip);

    AudioSource* CuttingSound() const { return m_as.Get(); }
    Animator* GetAnimator() const { return m_anim.Get(); }

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void LoadAudio();
    void PlaySound();

    Ref<Animator> m_anim;
    Ref<AnimatorEventCatcher> m_catcher;
    Ref<AudioSource> m_as;
    bool m_isSoundEnabled = false;
    bool m_listening = false;
};

}  // namespace tp
