/*
 * Runs a scissors stage as a chain of events: StartLevel picks the level's settings and starts the
 * background story, StartMainScene prepares the cutter and opens the panel, and later handlers
 * start the cutting, the final animation and the win. Each handler is subscribed just before the
 * step it waits for and removes itself when that step ends. The panel reports its opening and its
 * final animation through the same event, so the two handlers must not be subscribed together.
 * Without a panel the next handler is called directly; without a cutter the chain stops with an
 * error.
 */
#include "minigames/scissors/LevelProcessorScissors.h"

#include "core/GameManager.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "minigames/scissors/CutModelData.h"
#include "minigames/scissors/LevelTutorialControllerScissors.h"
#include "minigames/scissors/ScissorsController.h"
#include "minigames/scissors/ScissorsStory.h"
#include "minigames/scissors/UIPanelLevelScissors.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "ui/CameraFXController.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorScissors);

void LevelProcessorScissors::Fields(FieldReader& f) {
    f("cutter", cutter);
    f("uiPanel", uiPanel);
    f("tutorial", tutorial);
}

// The story controller must sit on the same game object. This subscription lasts for the
// component's whole life, unlike the completion handlers, which are added for one step at a time.
void LevelProcessorScissors::Awake() {
    m_story = GetComponent<ScissorsStoryController>();
    if (ScissorsStoryController* s = m_story.Get())
        s->OnRisedEventAnimationEvent.Add(this, &LevelProcessorScissors::OnStoryEvent);
    else
        Log::Error("LEVEL PROCESSOR: no ScissorsStoryController beside the scissors processor");
}

// OnCompleteProlog is removed too, because the component may be destroyed while the prologue is
// still playing.
void LevelProcessorScissors::OnDestroy() {
    if (ScissorsStoryController* s = m_story.Get()) {
        s->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorScissors::OnStoryEvent);
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorScissors::OnCompleteProlog);
    }
}

// The stage parameter must be a whole number, which LevelEntryOf turns into an index of the level
// list. Each early return leaves the story unstarted and, with it, the rest of the chain.
void LevelProcessorScissors::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR: Start Level!");
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find pipes data!");
        return;
    }
    std::optional<int> n = ParseWholeNumber(parameter);
    // This tests whether parsing gave a value, not the value itself, so a parameter of "0" goes on
    // to the lookup.
    if (!n) {
        Log::Error("LEVEL PROCESSOR: Cant parse data! " + parameter);
        return;
    }
    GameManager* gm = GameManager::Instance();
    ScissorsSettings* settings = gm ? gm->ScissorsSettings() : nullptr;
    // A wrong index still gives the first level, so null here means no game manager, no settings
    // or an empty list.
    m_currentSettings = settings ? settings->GetLevel(LevelEntryOf(*n)) : nullptr;
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR: no scissors levels in the settings");
        return;
    }
    if (LevelTutorialControllerScissors* t = tutorial.Get())
        t->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(IsTutorialActive()));
    // A null background is passed on as it is: the story then has nothing to play and completes by
    // itself, so the level goes on without a prologue.
    GameObject* background = LoadBackGround(*m_currentSettings);
    if (ScissorsStoryController* s = m_story.Get()) {
        // Subscribed before the story starts. The story reports its end no earlier than the end of
        // the frame, so the base class's StartProlog below runs before OnCompleteProlog.
        s->OnCompleteAnimationEvent.Add(this, &LevelProcessorScissors::OnCompleteProlog);
        s->StartProlog(background);
    }
    LevelProcessorBase::StartProlog(false);
}

GameObject* LevelProcessorScissors::LoadBackGround(const ScissorsSettings::ScissorsLevel& level) {
    if (!level.backgroundSkeleton) {
        Log::Error("LEVEL PROCESSOR CUTTER: Background Prefab is null!");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*level.backgroundSkeleton);
    if (!go) {
        Log::Error("LEVEL PROCESSOR CUTTER: Background can't instantiate!");
        return nullptr;
    }
    if (!go->GetComponentInChildren<SkeletonAnimation>(true)) {
        Log::Error("LEVEL PROCESSOR CUTTER: SkeletonAnimation is not found!");
        return nullptr;
    }
    return go;
}

// The story raises the same event after its finish clip, so a handler left in place would complete
// the prologue a second time.
void LevelProcessorScissors::OnCompleteProlog() {
    if (ScissorsStoryController* s = m_story.Get())
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorScissors::OnCompleteProlog);
    CompleteProlog();
}

void LevelProcessorScissors::StartMainScene() {
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR: Start Main Scene without a scissors level");
        return;
    }
    // This order is the cutting order, and CompleteCutting lists the pictures in the same one.
    std::vector<std::shared_ptr<Template>> models{m_currentSettings->model1, m_currentSettings->model2};
    // Only hands over the models and hides the cutter's container; the cutting starts in
    // OnCompleteStartAnimation, once the panel has opened.
    if (ScissorsController* c = cutter.Get()) c->InitCuttingProcess(uiPanel.Get(), models, tutorial.Get());
    UIPanelLevelScissors* panel = uiPanel.Get();
    if (!panel) {
        OnCompleteStartAnimation();
        return;
    }
    panel->OnCompleteAnimationEvent.Add(this, &LevelProcessorScissors::OnCompleteStartAnimation);
    panel->Show();
}

void LevelProcessorScissors::OnCompleteStartAnimation() {
    UIPanelLevelScissors* panel = uiPanel.Get();
    // Must go before the final animation, which raises the same event and would otherwise start
    // the cutting again.
    if (panel) panel->OnCompleteAnimationEvent.Remove(this, &LevelProcessorScissors::OnCompleteStartAnimation);
    // The background is frozen for the cutting; its loop has been running since the prologue
    // ended.
    if (ScissorsStoryController* s = m_story.Get()) s->PauseAnimation();
    if (panel) {
        panel->HideUnknownButtons();
        panel->ShowDevice();
    }
    ScissorsController* c = cutter.Get();
    if (!c) {
        Log::Error("LEVEL PROCESSOR: no cutting controller in the scissors scene");
        return;
    }
    // Subscribed before the start, so that the end of the cutting is caught however soon it comes.
    c->OnCompleteCuttingEvent.Add(this, &LevelProcessorScissors::CompleteCutting);
    c->StartCuttingProcess();
}

void LevelProcessorScissors::CompleteCutting() {
    if (ScissorsController* c = cutter.Get()) c->OnCompleteCuttingEvent.Remove(this, &LevelProcessorScissors::CompleteCutting);
    UIPanelLevelScissors* panel = uiPanel.Get();
    if (!panel) {
        OnCompleteFinalAnimation();
        return;
    }
    // Added before ShowFinalAnimation, whose end leads to the win through this event.
    panel->OnCompleteAnimationEvent.Add(this, &LevelProcessorScissors::OnCompleteFinalAnimation);
    std::vector<std::shared_ptr<Sprite>> pictures;
    if (m_currentSettings) {
        pictures.push_back(CutModelData::PictureOf(m_currentSettings->model1.get()));
        pictures.push_back(CutModelData::PictureOf(m_currentSettings->model2.get()));
    }
    panel->ShowFinalAnimation(pictures);
}

// Reached from the panel's event, or directly from CompleteCutting when there is no panel;
// removing a handler is needed only in the first case.
void LevelProcessorScissors::OnCompleteFinalAnimation() {
    if (UIPanelLevelScissors* panel = uiPanel.Get())
        panel->OnCompleteAnimationEvent.Remove(this, &LevelProcessorScissors::OnCompleteFinalAnimation);
    ProgressBarAction(true);
    StartCoroutine(WaitFireworkAndWin());
}

// Lets the fireworks run for two seconds, then clears the scene and completes the stage last. The
// singleton and the references are looked up again after the wait, because they may have gone in
// the meantime.
Task LevelProcessorScissors::WaitFireworkAndWin() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
    co_await WaitForSeconds(2.0);
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    LevelUi::ShowFlash();
    if (UIPanelLevelScissors* panel = uiPanel.Get()) panel->Hide();
    // The last model is still alive here: the cutter destroys a model only when the next one
    // replaces it or on Clear.
    if (ScissorsController* c = cutter.Get()) c->Clear();
    HideProgressBar();
    CompleteStage();
}

}  // namespace tp
