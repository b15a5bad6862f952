#pragma once
/// A level controller: the bridge between the game manager, which knows levels, stages, progress
/// and transitions, and the scene's level processor, which knows the level's rules. Created by
/// the game manager for every level it loads, chosen by the level type; it turns the processor's
/// events into three of its own (scene complete, prologue complete, progress-bar step).
///
/// Owned through a shared_ptr: the callbacks it leaves with the processor, the input handler and
/// the interface hold it weakly, so a dropped controller is never called.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelProcessorBase.h"
#include "core/levels/LevelSettings.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "platform/Event.h"

namespace tp {

class LevelControllerBase : public std::enable_shared_from_this<LevelControllerBase> {
public:
    virtual ~LevelControllerBase();

    /// The stage is over: true = won, false = lost.
    Event<bool> OnCompleteSceneEvent;
    Event<> OnCompletePrologEvent;
    /// A progress-strip step: the stage number and its outcome.
    Event<int, bool> OnProgressBarActionEvent;

    bool Result() const { return m_result; }
    /// Number of levels in the current chapter.
    int StageCount() const { return m_stageCount; }
    /// Position of the level in its chapter.
    int StageCurrent() const { return m_stageCurrent; }
    /// The stage parameter contains "final": restarted in place, and its loss ends the game.
    bool IsLastLevel() const { return m_isLast; }
    LevelSettings* CurrentLevelSettings() const { return m_levelSettings.Get(); }
    LevelUserHandlerBase* LevelUserHandler() const { return m_userHandler.Get(); }
    LevelProcessorBase* LevelProcessor() const { return m_levelProcessor.Get(); }

    virtual void Setup(LevelProcessorBase* lp, LevelSettings* ls, LevelUserHandlerBase* userHandler, int stageCurrent,
                       int stageCount, bool isLast);
    virtual void StartLevelProcessor();
    virtual void StartMainScene();
    /// The last level restarts in place: the stage may end again. Overrides call this first.
    virtual void RestartLevel() { m_sceneCompleted = false; }
    /// Whether `RestartLevel` plays the level again without loading its scene (only the flappy game can).
    virtual bool RestartsInPlace() const { return false; }

    /// Completes the level at once as won (skip and hint). Refused, returning false, while the
    /// processor plays its final winning animation or once this controller has already reported
    /// the stage's end. Stops the processor's fail sequence and every later processor event.
    bool CompleteLevelForced();

    /// Removes every subscription this controller holds on the processor; the game manager calls
    /// it when it drops the controller.
    void Detach();

protected:
    virtual void CompleteProlog();
    virtual void RegisterHandlers(LevelSettings::Answer& answer) { (void)answer; }
    virtual void SubscribeToLevelProcessor() {}
    virtual void UnsubscribeToLevelProcessor() { DropProcessorSubscriptions(); }
    virtual void ShowTopButtons();
    virtual void HideTopButtons();
    virtual void ShowProgressBar();
    virtual void HideProgressBar();

    void OnProgressBarAction(bool result);
    void SetResult(bool r) { m_result = r; }

    // The shared reactions of the controllers' event table.
    /// C: the stage is won.
    void OnStageComplete();
    /// F: the stage is lost.
    void OnStageFail();
    /// R: "pb_action" is a won progress step; other names are ignored.
    void OnAnimationEventProgress(const std::string& name);
    /// B
    void OnBeginFinalAnimation() { HideTopButtons(); }
    /// H
    void OnHideProgressBar() { HideProgressBar(); }
    /// X
    void OnResetProgressBar() { ShowProgressBar(); }

    // Subscriptions of the controllers' event table, on the processor.
    void ListenComplete() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnCompleteStageEvent, &LevelControllerBase::OnStageComplete); }
    void ListenFail() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnFailStageEvent, &LevelControllerBase::OnStageFail); }
    void ListenProgress() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnProgressBarEvent, &LevelControllerBase::OnProgressBarAction); }
    void ListenAnimationEvent() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnRaisedEvent, &LevelControllerBase::OnAnimationEventProgress); }
    void ListenBeginFinal() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnBeginFinalAnimationEvent, &LevelControllerBase::OnBeginFinalAnimation); }
    void ListenHideProgressBar() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnHideProgressBarEvent, &LevelControllerBase::OnHideProgressBar); }
    void ListenResetProgressBar() { if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnResetProgressBarEvent, &LevelControllerBase::OnResetProgressBar); }
    /// Subscribes CompleteProlog (virtually) to the processor's prologue end.
    void SubscribeCompleteProlog();

    /// Raises OnCompleteSceneEvent once per stage (a forced completion and a late processor
    /// report cannot both reach the game manager).
    void RaiseCompleteScene(bool result);

    /// Subscribes a member of this controller to a processor event; the subscription holds the
    /// controller weakly and is removed by DropProcessorSubscriptions.
    template <class C, class... A>
    void Listen(Event<A...>& e, void (C::*method)(A...)) {
        std::weak_ptr<LevelControllerBase> weak = weak_from_this();
        auto id = e.Add([weak, method](A... a) {
            if (auto self = weak.lock()) (static_cast<C*>(self.get())->*method)(a...);
        });
        m_processorSubs.push_back({&e, id, [](void* ev, uint64_t i) { static_cast<Event<A...>*>(ev)->Remove(i); }});
    }
    void DropProcessorSubscriptions();
    /// A callback for the handler or the interface that reaches this controller only while it lives.
    template <class C, class... A>
    std::function<void(A...)> Weak(void (C::*method)(A...)) {
        std::weak_ptr<LevelControllerBase> weak = weak_from_this();
        return [weak, method](A... a) {
            if (auto self = weak.lock()) (static_cast<C*>(self.get())->*method)(a...);
        };
    }

    Ref<LevelProcessorBase> m_levelProcessor;
    Ref<LevelSettings> m_levelSettings;
    Ref<LevelUserHandlerBase> m_userHandler;
    int m_stageCurrent = 0;
    int m_stageCount = 0;
    bool m_isLast = false;

private:
    void OnProcessorCompleteProlog() { CompleteProlog(); }
    struct Subscription {
        void* event;
        uint64_t id;
        void (*remove)(void*, uint64_t);
    };
    std::vector<Subscription> m_processorSubs;
    uint64_t m_prologSub = 0;
    bool m_result = false;
    bool m_sceneCompleted = false;
};

/// Counts the seconds of play of the current level for analytics.
class LevelPlayTimer : public Component {
public:
    float LevelPlayTime() const { return m_levelPlayTime; }
    bool IsStarted() const { return m_started; }
    void Update() override;
    void StartTimer();
    void PauseTimer() { m_started = false; }
    void UnpauseTimer() { m_started = true; }
    void ResetTimer() { m_levelPlayTime = 0.0f; }

private:
    float m_levelPlayTime = 0.0f;
    bool m_started = false;
};

}  // namespace tp
