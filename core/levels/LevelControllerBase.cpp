/*
 * Passes the level processor's events on to whoever listens to the controller, and keeps the
 * stage's result. Setup stores the level's objects and subscribes, then StartLevelProcessor starts
 * the play. Wins, losses and forced completions all go through RaiseCompleteScene, which lets one
 * result out until Setup or RestartLevel clears its flag. A separate component, LevelPlayTimer,
 * adds up frame time while it is started.
 */
#include "core/levels/LevelControllerBase.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace tp {

LevelControllerBase::~LevelControllerBase() = default;

void LevelControllerBase::Setup(LevelProcessorBase* lp, LevelSettings* ls, LevelUserHandlerBase* userHandler,
                                int stageCurrent, int stageCount, bool isLast) {
    m_levelProcessor = lp;
    m_levelSettings = ls;
    m_userHandler = userHandler;
    m_stageCurrent = stageCurrent;
    m_stageCount = stageCount;
    m_isLast = isLast;
    m_sceneCompleted = false;
    // Comes after the assignments because the Listen helpers read m_levelProcessor. The controller
    // must already be owned by a shared_ptr here: otherwise weak_from_this is empty and the
    // callbacks do nothing.
    SubscribeToLevelProcessor();
    if (ls) RegisterHandlers(ls->LevelAnswer);
}

void LevelControllerBase::StartLevelProcessor() {
    LevelProcessorBase* lp = m_levelProcessor.Get();
    if (!lp) {
        Log::Error("LEVEL CONTROLLER: Start: no level processor!");
        return;
    }
    // Must precede StartLevel, or a prologue that ends during that call would go unreported.
    SubscribeCompleteProlog();
    lp->StartLevel(m_levelSettings.Get());
}

void LevelControllerBase::SubscribeCompleteProlog() {
    LevelProcessorBase* lp = m_levelProcessor.Get();
    if (!lp) return;
    // A repeated start replaces the earlier subscription, so one prologue end still calls
    // CompleteProlog once; an id of 0 means not subscribed.
    if (m_prologSub) lp->OnCompletePrologEvent.Remove(m_prologSub);
    std::weak_ptr<LevelControllerBase> weak = weak_from_this();
    m_prologSub = lp->OnCompletePrologEvent.Add([weak] {
        if (auto self = weak.lock()) self->OnProcessorCompleteProlog();
    });
}

void LevelControllerBase::CompleteProlog() {
    // The subscription is used once. It is cleared before the event is raised, so a listener that
    // starts the processor again keeps its new subscription.
    if (m_prologSub) {
        if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->OnCompletePrologEvent.Remove(m_prologSub);
        m_prologSub = 0;
    }
    if (OnCompletePrologEvent.HasSubscribers()) OnCompletePrologEvent.Invoke();
}

void LevelControllerBase::StartMainScene() {
    if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->StartMainScene();
}

void LevelControllerBase::ShowTopButtons() { LevelUi::ShowTopButtons(); }
void LevelControllerBase::HideTopButtons() { LevelUi::HideTopButtons(); }
void LevelControllerBase::ShowProgressBar() { LevelUi::ShowProgressBar(); }
void LevelControllerBase::HideProgressBar() { LevelUi::HideProgressBar(); }

void LevelControllerBase::OnProgressBarAction(bool result) {
    // Records the step's outcome without ending the stage: at m_stageCurrent 2, a failed step
    // sends (2, false) and Result() turns false, while m_sceneCompleted stays as it was.
    m_result = result;
    if (OnProgressBarActionEvent.HasSubscribers()) OnProgressBarActionEvent.Invoke(m_stageCurrent, result);
}

void LevelControllerBase::RaiseCompleteScene(bool result) {
    if (m_sceneCompleted) {
        Log::Warning("LEVEL CONTROLLER: stage already complete, ignored a second result");
        return;
    }
    // Set before the event is raised, so a listener that triggers another result from inside its
    // callback is ignored too.
    m_sceneCompleted = true;
    if (OnCompleteSceneEvent.HasSubscribers()) OnCompleteSceneEvent.Invoke(result);
}

void LevelControllerBase::OnStageComplete() {
    m_result = true;
    RaiseCompleteScene(true);
}

void LevelControllerBase::OnStageFail() {
    m_result = false;
    RaiseCompleteScene(false);
}

void LevelControllerBase::OnAnimationEventProgress(const std::string& name) {
    if (name != "pb_action") return;
    m_result = true;
    if (OnProgressBarActionEvent.HasSubscribers()) OnProgressBarActionEvent.Invoke(m_stageCurrent, true);
}

bool LevelControllerBase::CompleteLevelForced() {
    LevelProcessorBase* lp = m_levelProcessor.Get();
    if (lp && lp->InFinalCorrectAnimation()) {
        Log::Info("LEVEL CONTROLLER: Complete Level Forced: refused, the level is being won");
        return false;
    }
    if (m_sceneCompleted) {
        Log::Info("LEVEL CONTROLLER: Complete Level Forced: refused, the stage is already over");
        return false;
    }
    if (LevelUserHandlerBase* h = m_userHandler.Get()) h->SetLevelComplete();
    // Done before the fail sequence is stopped, so that events the processor raises from here on
    // no longer reach the handlers in the table.
    UnsubscribeToLevelProcessor();
    // A failure already under way must not follow the forced win.
    if (lp) lp->StopFailSequence();
    m_result = true;
    RaiseCompleteScene(true);
    return true;
}

void LevelControllerBase::DropProcessorSubscriptions() {
    // The list holds raw pointers to events inside the processor, so they may be used only while
    // it exists; once it is gone, the entries are simply dropped.
    if (m_levelProcessor.Get())
        for (const auto& s : m_processorSubs) s.remove(s.event, s.id);
    m_processorSubs.clear();
}

void LevelControllerBase::Detach() {
    UnsubscribeToLevelProcessor();
    // The prologue subscription is kept outside the m_processorSubs list, so the call above does
    // not remove it.
    if (m_prologSub) {
        if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->OnCompletePrologEvent.Remove(m_prologSub);
        m_prologSub = 0;
    }
}

// --- LevelPlayTimer ----------------------------------------------------------------------

TP_REGISTER_COMPONENT(LevelPlayTimer);

void LevelPlayTimer::Update() {
    if (m_started) m_levelPlayTime += Time::DeltaTime();
}

void LevelPlayTimer::StartTimer() {
    // Starts from zero, unlike UnpauseTimer: after a pause at 12 seconds, UnpauseTimer counts on
    // from 12 and StartTimer from 0.
    m_started = true;
    m_levelPlayTime = 0.0f;
}

}  // namespace tp
