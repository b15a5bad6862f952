/*
 * Decides for each physics level or mini-game which processor events its controller hears, and
 * which interface parts appear when the main scene starts. The Listen calls in each
 * SubscribeToLevelProcessor are the whole choice: an event that is not listed there passes without
 * effect on the controller. Most of the reactions are inherited, so the code here is mainly
 * subscription lists, plus a few handlers for events that one game alone needs. Flappy's own
 * events and pipe counters need the concrete processor type, which is found by a cast.
 */
#include "core/levels/LevelControllers.h"

#include "core/levels/LevelUi.h"
#include "minigames/flappy/LevelProcessorFlappy.h"
#include "minigames/pixelflappy/LevelProcessorPixelFlappy.h"
#include "platform/Log.h"

namespace tp {

// --- Water2D -----------------------------------------------------------------------------

void LevelControllerWater2D::StartLevelProcessor() {
    LevelProcessorBase* lp = m_levelProcessor.Get();
    if (!lp) {
        Log::Error("LEVEL CONTROLLER: Start: no level processor!");
        return;
    }
    // The physics levels take their input themselves: the processor gets the handler.
    SubscribeCompleteProlog();
    // Subscribing comes first, so a prologue that completes during this call is still heard.
    lp->StartLevel(m_levelSettings.Get(), m_userHandler.Get());
}

void LevelControllerWater2D::StartMainScene() {
    LevelControllerBase::StartMainScene();
    ShowProgressBar();
    ShowTopButtons();
}

void LevelControllerWater2D::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    ListenBeginFinal();
    ListenHideProgressBar();
}

// --- Flappy ------------------------------------------------------------------------------

void LevelControllerFlappy::StartMainScene() { LevelControllerBase::StartMainScene(); }

void LevelControllerFlappy::RestartLevel() {
    // The base call opens the stage again before the processor restarts and can raise new events.
    LevelControllerBase::RestartLevel();
    if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->RestartLevel();
}

int LevelControllerFlappy::PipeCount() const {
    // The cast gives null both for a missing processor and for one of another type, and either
    // case counts as 0 pipes.
    auto* f = dynamic_cast<LevelProcessorFlappy*>(m_levelProcessor.Get());
    return f ? f->PipeCounter() : 0;
}

// Completion is not subscribed, so CompleteStage on the processor does not end this stage as won.
void LevelControllerFlappy::SubscribeToLevelProcessor() {
    ListenFail();
    ListenProgress();
    // The two start events belong to the flappy processor, so with another processor only the two
    // subscriptions above remain.
    if (auto* f = dynamic_cast<LevelProcessorFlappy*>(m_levelProcessor.Get())) {
        Listen(f->OnStartGameEvent, &LevelControllerFlappy::OnStartGame);
        Listen(f->OnStartFlyEvent, &LevelControllerFlappy::OnStartFly);
    }
}

void LevelControllerFlappy::OnStartGame() { LevelUi::ShowFlappyMenu(); }
void LevelControllerFlappy::OnStartFly() { LevelUi::HideFlappyText(); }

// --- The mini-games ----------------------------------------------------------------------

void LevelControllerMiniGame::StartMainScene() {
    LevelControllerBase::StartMainScene();
    ShowProgressBar();
    ShowTopButtons();
}

// Failure is left out: a FailStage from the processor does not end the stage, and a later
// completion still counts as a win.
void LevelControllerPipes::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenProgress();
    ListenAnimationEvent();
    ListenBeginFinal();
}

int LevelControllerPixelFlappy::PipeCount() const {
    auto* f = dynamic_cast<LevelProcessorPixelFlappy*>(m_levelProcessor.Get());
    return f ? f->PipeCounter() : 0;
}

void LevelControllerPixelFlappy::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    ListenAnimationEvent();
    ListenBeginFinal();
    // This event is a member of the common processor base, so no cast is needed here.
    if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnResetProgressBarEvent, &LevelControllerPixelFlappy::OnReplay);
}

void LevelControllerPixelFlappy::OnReplay() {
    ShowProgressBar();
    ShowTopButtons();
}

// Animation events are not subscribed, so a raised "pb_action" is no progress step here.
void LevelControllerChatMaster::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    ListenBeginFinal();
    ListenHideProgressBar();
}

void LevelControllerScissors::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    // Takes the place of ListenAnimationEvent, because this game has a use for a second event
    // name.
    if (auto* lp = m_levelProcessor.Get()) Listen(lp->OnRaisedEvent, &LevelControllerScissors::OnRaisedEvent);
    ListenBeginFinal();
}

void LevelControllerScissors::OnRaisedEvent(const std::string& name) {
    // Gets every name, so "pb_action" still counts as a step; "fade" passes through it without
    // one.
    OnAnimationEventProgress(name);
    if (name == "fade") LevelUi::ShowFade(0.25f, 0.25f, 0.25f);
}

// Like the pipes, this game has no failure subscription.
void LevelControllerFlow::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenProgress();
    ListenAnimationEvent();
    ListenBeginFinal();
}

void LevelControllerPainter::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    ListenAnimationEvent();
    ListenBeginFinal();
}

// The same five subscriptions as the painter.
void LevelControllerCircles::SubscribeToLevelProcessor() {
    ListenComplete();
    ListenFail();
    ListenProgress();
    ListenAnimationEvent();
    ListenBeginFinal();
}

}  // namespace tp
