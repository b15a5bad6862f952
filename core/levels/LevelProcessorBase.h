#pragma once
/// Base of every level's rule component. The level controller calls its operations (start the
/// level, start the main scene, restart, show an answer) and listens to its events; the
/// processor runs the level's rules and reports the prologue's end, progress results, the start
/// of the final animation and the stage's win or failure.
///
/// Subclasses that override one `StartLevel` form should add `using LevelProcessorBase::StartLevel;`
/// so that the other form stays visible.
#include <memory>
#include <string>

#include "core/levels/LevelSettings.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"

namespace tp {

class PostStoryProjector;

class LevelProcessorBase : public Component {
public:
    /// The stage's outcome is known: true on a win, false on a failure.
    Event<bool> OnProgressBarEvent;
    Event<> OnCompleteStageEvent;
    Event<> OnFailStageEvent;
    Event<> OnCompletePrologEvent;
    Event<> OnBeginFinalAnimationEvent;
    Event<> OnHideProgressBarEvent;
    Event<> OnResetProgressBarEvent;
    Event<> OnCompleteResultAnimationEvent;
    Event<> OnStopBubbleAnimationEvent;
    /// A skeleton of the level fired the named animation event ("pb_action", "fade", ...).
    Event<const std::string&> OnRaisedEvent;
    /// A clip was started: skeleton, track, clip, loop.
    Event<SkeletonAnimation*, int, const std::string&, bool> OnPlayAnimationEvent;

    /// Set by a processor when its final winning animation begins; a forced completion is then refused.
    bool InFinalCorrectAnimation() const { return m_inFinalCorrectAnimation; }
    void SetInFinalCorrectAnimation(bool v) { m_inFinalCorrectAnimation = v; }
    bool IsInitialized() const { return m_initialized; }
    LevelSettings* GetLevelSettings() const { return m_levelSettings.Get(); }
    LevelUserHandlerBase* GetUserHandler() const { return m_userHandler.Get(); }

    void Start() override;

    virtual void StartLevel(LevelSettings* ls);
    /// Calls the one-argument form (virtually), then stores the handler.
    virtual void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler);
    /// `outside`: started only as the backdrop of an overlay mini-game.
    virtual void StartProlog(bool outside);
    virtual void StartMainScene() = 0;
    virtual void RestartLevel() {}
    virtual void StartCorrectAnimation() {}
    virtual void StartWrongAnimation(const std::string& anim) { (void)anim; }
    /// The processor's own release of its subscriptions and scene state; the flow never calls it.
    virtual void Clear() = 0;
    /// Unregisters the input handler, when there is one.
    virtual void Deactivate();

    /// True while the fixed fail sequence runs.
    bool IsFailing() const { return m_failSequence.IsRunning(); }
    /// Stops the fail sequence, if one runs; a forced completion calls it so that no late failure follows.
    void StopFailSequence();

    /// The previous level's chapter-list entry is named exactly "painter".
    bool IsPrevLevelPainter() const;

protected:
    /// False only when the level's chapter-list entry disables its tutorial.
    virtual bool IsTutorialActive() const;
    virtual void OnClickHandler(int handler) { (void)handler; }
    virtual void StopBubbleAnimation();
    virtual void PreparingForPostStory();
    virtual void SetTutorialSettings();
    virtual void StopTutorial();

    void CompleteStage();
    void FailStage();
    void CompleteProlog();
    void BeginFinalAnimation();
    void ProgressBarAction(bool result);
    void HideProgressBar();
    void ResetProgressBar();
    void CompleteResultAnimation();
    void OnPlayAnimation(SkeletonAnimation* skeleton, int layer, const std::string& clip, bool loop);
    /// Handler for a skeleton's OnEvent stream: raises OnRaisedEvent with the event's name.
    void OnRaisedEventAnimation(const std::string& clip, const SkeletonEvent& e);
    void LoadPostStoryOrCompleteStage();
    void LoadPostStoryOrCompleteResultAnimation();

    /// The fixed failure of the fish levels: stop the tutorial, final animation, progress false;
    /// 1 s; the fail screen; 1 s; the stage fails. Ignored while one already runs. A few families
    /// leave their tutorial running (`stopTutorial` false).
    void WaitAndFail(bool stopTutorial = true);

    Ref<LevelSettings> m_levelSettings;
    Ref<LevelUserHandlerBase> m_userHandler;
    bool m_initialized = false;
    Ref<PostStoryProjector> m_storyProjector;

private:
    Task WaitAndFailSequence(bool stopTutorial);
    void OnCompletePostStoryAndCompleteStage();
    void OnCompletePostStoryAndCompleteResultAnimation();
    /// Finds the projector, keeps it and starts its story; false when the scene has none.
    bool ShowPostStory(void (LevelProcessorBase::*onComplete)());

    bool m_inFinalCorrectAnimation = false;
    CoroutineHandle m_failSequence;
};

}  // namespace tp
