/*
 * Drives one painter stage from the story to the win. StartLevel looks up the level data and plays
 * the prologue if there is one, then StartBackground plays the background intro, whose end calls
 * CompleteProlog. StartMainScene hands the panel and the level data to the paint board, and the
 * board's completion event leads to WaitFireworkAndWin, which completes the stage. Steps are
 * chained by events: a handler is added just before the step it waits for and removed when it
 * fires, so additions and removals must stay paired.
 */
#include "minigames/painter/LevelProcessorPainter.h"

#include "core/GameManager.h"
#include "core/levels/LevelStoryController.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "minigames/painter/PaintBoardManager.h"
#include "minigames/painter/PainterStoryController.h"
#include "minigames/painter/UIPanelLevelPainter.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorPainter);

void LevelProcessorPainter::Fields(FieldReader& f) {
    f("storyController", storyController);
    f("boardManager", boardManager);
    f("uiPanel", uiPanel);
}

// The raised-event handler stays for the component's whole life, while the completion handlers
// come and go with the steps of a stage.
void LevelProcessorPainter::Awake() {
    m_story = GetComponentInChildren<PainterStoryController>(true);
    if (PainterStoryController* s = m_story.Get())
        s->OnRisedEventAnimationEvent.Add(this, &LevelProcessorPainter::OnStoryEvent);
    else
        Log::Error("LEVEL PROCESSOR: no PainterStoryController under the painter processor");
}

// Destruction can come in the middle of a prologue, an intro or a painting, so the completion
// handlers are removed here too, whichever step was running.
void LevelProcessorPainter::OnDestroy() {
    if (PainterStoryController* s = m_story.Get()) {
        s->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorPainter::OnStoryEvent);
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPainter::OnBackgroundIntroComplete);
    }
    if (LevelStoryController* s = storyController.Get())
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPainter::OnPrologueComplete);
    if (PaintBoardManager* b = boardManager.Get())
        b->OnCompletePaintingEvent.Remove(this, &LevelProcessorPainter::OnCompletePainting);
}

// The stage parameter must be a whole number, which LevelEntryOf turns into the entry to look up.
// An empty or unreadable parameter, or a level that is not found, is logged and ends the start
// before any story plays.
void LevelProcessorPainter::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR: Start Level!");
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find pipes data!");
        return;
    }
    std::optional<int> n = ParseWholeNumber(parameter);
    if (!n) {
        Log::Error("LEVEL PROCESSOR: Cant parse data! " + parameter);
        return;
    }
    GameManager* gm = GameManager::Instance();
    tp::PainterSettings* settings = gm ? gm->PainterSettings() : nullptr;
    // Borrowed from the settings, not owned. StartBackground and StartMainScene read it later and
    // the board keeps it too, so the settings must outlive the stage.
    m_currentSettings = settings ? settings->GetLevel(LevelEntryOf(*n)) : nullptr;
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR: no painter levels in the settings");
        return;
    }
    // The board and the panel's camera stay off while the story plays; StartMainScene brings both
    // back.
    if (PaintBoardManager* b = boardManager.Get()) b->DisableBoard();
    if (UIPanelLevelPainter* p = uiPanel.Get()) p->DisableCamera();
    LevelStoryController* prologue = storyController.Get();
    // A prologue needs both its template and the controller. With either one missing, the
    // background starts at once.
    if (m_currentSettings->prologueSkeleton && prologue) {
        m_prologueSkeleton = LoadSkeleton(m_currentSettings->prologueSkeleton);
        prologue->OnCompleteAnimationEvent.Add(this, &LevelProcessorPainter::OnPrologueComplete);
        prologue->StartProlog(m_prologueSkeleton.Get());
    } else {
        StartBackground();
    }
    LevelProcessorBase::StartProlog(false);
}

GameObject* LevelProcessorPainter::LoadSkeleton(const std::shared_ptr<Template>& tmpl) {
    if (!tmpl) {
        Log::Error("LEVEL PROCESSOR CUTTER: Background Prefab is null!");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*tmpl);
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

// Reached straight from StartLevel when there is no prologue, otherwise from OnPrologueComplete.
// Without a story controller there is no intro to wait for, so the prologue phase is completed
// here and the level can go on.
void LevelProcessorPainter::StartBackground() {
    GameObject* background = m_currentSettings ? LoadSkeleton(m_currentSettings->backgroundSkeleton) : nullptr;
    if (PainterStoryController* s = m_story.Get()) {
        s->OnCompleteAnimationEvent.Add(this, &LevelProcessorPainter::OnBackgroundIntroComplete);
        s->StartProlog(background);
    } else {
        CompleteProlog();
    }
}

void LevelProcessorPainter::OnPrologueComplete() {
    // Dropped first, so that a later animation end on this controller cannot start the background
    // again.
    if (LevelStoryController* s = storyController.Get())
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPainter::OnPrologueComplete);
    if (GameObject* go = m_prologueSkeleton.Get()) Destroy(go);
    m_prologueSkeleton.Reset();
    StartBackground();
}

// The handler goes before CompleteProlog, so another animation ending on the same story controller
// does not complete the prologue twice.
void LevelProcessorPainter::OnBackgroundIntroComplete() {
    if (PainterStoryController* s = m_story.Get())
        s->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPainter::OnBackgroundIntroComplete);
    CompleteProlog();
}

void LevelProcessorPainter::StartMainScene() {
    PaintBoardManager* board = boardManager.Get();
    if (!board) {
        Log::Error("LEVEL PROCESSOR: no paint board in the painter scene");
        return;
    }
    // Comes first because it builds the easels and stores the panel that StartPainting then shows.
    board->PrepareStartPainting(uiPanel.Get(), m_currentSettings, IsTutorialActive());
    LevelUi::ShowFlash();
    if (PainterStoryController* s = m_story.Get()) s->PauseAnimation();
    if (UIPanelLevelPainter* p = uiPanel.Get()) p->EnableCamera();
    // In place before the first easel starts; OnCompletePainting removes it again.
    board->OnCompletePaintingEvent.Add(this, &LevelProcessorPainter::OnCompletePainting);
    board->StartPainting();
}

// Runs inside the board's RemoveEasel, which still hides the panel and starts a tween after this
// returns. The cleanup is therefore left to the coroutine, behind its wait.
void LevelProcessorPainter::OnCompletePainting() {
    if (PaintBoardManager* b = boardManager.Get())
        b->OnCompletePaintingEvent.Remove(this, &LevelProcessorPainter::OnCompletePainting);
    ProgressBarAction(true);
    StartCoroutine(WaitFireworkAndWin());
}

Task LevelProcessorPainter::WaitFireworkAndWin() {
    co_await WaitForSeconds(0.0);
    LevelUi::ShowFlash();
    if (UIPanelLevelPainter* p = uiPanel.Get()) p->Hide();
    if (PaintBoardManager* b = boardManager.Get()) b->Clear();
    HideProgressBar();
    CompleteStage();
}

}  // namespace tp
