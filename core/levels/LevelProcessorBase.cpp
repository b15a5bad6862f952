/*
 * Turns a level's progress into events and analytics for whoever runs the level. Subclasses call
 * the protected reporters, which raise an event only when it has subscribers. Two longer paths sit
 * on top of them: a win can first pass through a post story found in the scene, and a failure can
 * run as a timed coroutine that StopFailSequence cancels. The input handler and the story
 * projector are held as references and tested for null before use.
 */
#include "core/levels/LevelProcessorBase.h"

#include "core/GameManager.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/LevelUi.h"
#include "fishlevels/common/PostStoryProjector.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace tp {
namespace {
void RaiseIfHeard(const Event<>& e) {
    if (e.HasSubscribers()) e.Invoke();
}
}  // namespace

void LevelProcessorBase::Start() { m_initialized = true; }

void LevelProcessorBase::StartLevel(LevelSettings* ls) {
    m_levelSettings = ls;
    m_inFinalCorrectAnimation = false;
}

void LevelProcessorBase::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    // This call is virtual: a subclass's one-argument override runs before the new handler is
    // stored, so GetUserHandler() inside it still returns the earlier handler, or null on a first
    // start.
    StartLevel(ls);
    m_userHandler = handler;
}

void LevelProcessorBase::StartProlog(bool) { LevelAnalytics::SendAnalyticsStartLevelProlog(); }

void LevelProcessorBase::Deactivate() {
    // The reference is kept, so GetUserHandler() goes on returning the handler after this.
    if (auto* h = m_userHandler.Get()) h->UnRegisterHandlers();
}

void LevelProcessorBase::StopFailSequence() {
    if (m_failSequence.IsRunning()) {
        Log::Info("LEVEL PROCESSOR: fail sequence stopped");
        StopCoroutine(m_failSequence);
    }
}

bool LevelProcessorBase::IsTutorialActive() const {
    GameManager* gm = GameManager::Instance();
    // Missing level data counts as an active tutorial, while IsPrevLevelPainter() answers false in
    // the same situation.
    if (!gm || !gm->CurrentLevelInfo || !gm->CurrentLevelInfo->ChapterLevelDesc) return true;
    return gm->CurrentLevelInfo->ChapterLevelDesc->Tutorial != LevelTutorialActiveState::Disable;
}

bool LevelProcessorBase::IsPrevLevelPainter() const {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PrevLevelInfo || !gm->PrevLevelInfo->ChapterLevelDesc) return false;
    return gm->PrevLevelInfo->ChapterLevelDesc->Name == "painter";
}

void LevelProcessorBase::StopBubbleAnimation() { RaiseIfHeard(OnStopBubbleAnimationEvent); }

void LevelProcessorBase::CompleteStage() {
    // Analytics goes first and does not depend on listeners, so a stage without subscribers still
    // records its progress.
    LevelAnalytics::SendLevelProgress(true);
    RaiseIfHeard(OnCompleteStageEvent);
}

void LevelProcessorBase::FailStage() {
    LevelAnalytics::SendLevelProgress(false);
    RaiseIfHeard(OnFailStageEvent);
}

void LevelProcessorBase::CompleteProlog() { RaiseIfHeard(OnCompletePrologEvent); }

void LevelProcessorBase::BeginFinalAnimation() {
    LevelAnalytics::SendAnalyticsStartLevelEpilog();
    RaiseIfHeard(OnBeginFinalAnimationEvent);
}

void LevelProcessorBase::ProgressBarAction(bool result) {
    if (OnProgressBarEvent.HasSubscribers()) OnProgressBarEvent.Invoke(result);
}

void LevelProcessorBase::HideProgressBar() { RaiseIfHeard(OnHideProgressBarEvent); }
void LevelProcessorBase::ResetProgressBar() { RaiseIfHeard(OnResetProgressBarEvent); }
void LevelProcessorBase::CompleteResultAnimation() { RaiseIfHeard(OnCompleteResultAnimationEvent); }

void LevelProcessorBase::OnPlayAnimation(SkeletonAnimation* skeleton, int layer, const std::string& clip, bool loop) {
    if (OnPlayAnimationEvent.HasSubscribers()) OnPlayAnimationEvent.Invoke(skeleton, layer, clip, loop);
}

void LevelProcessorBase::OnRaisedEventAnimation(const std::string&, const SkeletonEvent& e) {
    if (OnRaisedEvent.HasSubscribers()) OnRaisedEvent.Invoke(e.name);
}

// On false nothing in the level has been touched and the caller must complete by itself. On true
// the completion is left to onComplete, which runs when the projector reports the story's end.
bool LevelProcessorBase::ShowPostStory(void (LevelProcessorBase::*onComplete)()) {
    m_storyProjector = FindObjectOfType<PostStoryProjector>();
    PostStoryProjector* projector = m_storyProjector.Get();
    if (!projector) return false;
    PreparingForPostStory();
    // Subscribed before ShowStory(), so that an end reported during that call is still heard.
    projector->OnCompleteStoryEvent.Add(this, onComplete);
    projector->ShowStory();
    return true;
}

void LevelProcessorBase::LoadPostStoryOrCompleteStage() {
    if (!ShowPostStory(&LevelProcessorBase::OnCompletePostStoryAndCompleteStage)) CompleteStage();
}

void LevelProcessorBase::LoadPostStoryOrCompleteResultAnimation() {
    if (!ShowPostStory(&LevelProcessorBase::OnCompletePostStoryAndCompleteResultAnimation)) CompleteResultAnimation();
}

void LevelProcessorBase::OnCompletePostStoryAndCompleteStage() {
    // The subscription serves one story: left in place, it would complete the stage again whenever
    // the projector next reported an end.
    if (auto* p = m_storyProjector.Get()) p->OnCompleteStoryEvent.Remove(this, &LevelProcessorBase::OnCompletePostStoryAndCompleteStage);
    CompleteStage();
}

void LevelProcessorBase::OnCompletePostStoryAndCompleteResultAnimation() {
    if (auto* p = m_storyProjector.Get())
        p->OnCompleteStoryEvent.Remove(this, &LevelProcessorBase::OnCompletePostStoryAndCompleteResultAnimation);
    CompleteResultAnimation();
}

void LevelProcessorBase::PreparingForPostStory() {
    if (auto* h = m_userHandler.Get()) h->GetGameObject()->SetActive(false);
    // Only child 0 is hidden, so content that must vanish behind the story belongs under it.
    if (GetTransform()->ChildCount() > 0) GetTransform()->GetChild(0)->GetGameObject()->SetActive(false);
    LevelUi::HideProgressBar();
    LevelUi::ShowFlash();
}

void LevelProcessorBase::SetTutorialSettings() {
    auto tutorials = FindObjectsOfType<ITutorialController>();
    if (tutorials.empty()) return;
    // IsTutorialActive() is read once and the same object goes to each tutorial, so they cannot
    // disagree about the state.
    auto settings = std::make_shared<LevelTutorialSettings>(IsTutorialActive());
    for (ITutorialController* t : tutorials) t->SetTutorialSettings(settings);
}

void LevelProcessorBase::StopTutorial() {
    for (ITutorialController* t : FindObjectsOfType<ITutorialController>()) t->StopTutorial();
}

void LevelProcessorBase::WaitAndFail(bool stopTutorial) {
    // A second failure during the sequence is dropped; starting over would raise the final
    // animation event again and could fail the stage twice.
    if (m_failSequence.IsRunning()) return;
    m_failSequence = StartCoroutine(WaitAndFailSequence(stopTutorial));
}

// Each wait is a point where StopFailSequence can cut in. Stopped at 1.5 s, for instance, the fail
// screen has already been requested, but FailStage() at 2 s never runs, so neither its analytics
// nor its event goes out.
Task LevelProcessorBase::WaitAndFailSequence(bool stopTutorial) {
    if (stopTutorial) StopTutorial();
    BeginFinalAnimation();
    ProgressBarAction(false);
    co_await WaitForSeconds(1.0);
    LevelUi::ShowFailResult();
    co_await WaitForSeconds(1.0);
    FailStage();
}

}  // namespace tp
