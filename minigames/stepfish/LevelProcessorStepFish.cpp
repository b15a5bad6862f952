/*
 * Turns the fish's static win and lose events and the game manager's state changes into the level
 * flow's prologue, completion and failure. StartLevel reads the level id, restarts the fish and
 * the board and waits for the loaded state, which completes the prologue; StartMainScene then
 * starts the tutorial. A win completes the stage at once, while a loss runs a timed coroutine that
 * Clear can stop.
 */
#include "minigames/stepfish/LevelProcessorStepFish.h"

#include "core/LevelParameters.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorStepFish);

void LevelProcessorStepFish::Fields(FieldReader& f) {
    f("m_Fish", m_Fish);
    f("m_Level", m_Level);
    f("_tutorial", _tutorial);
}

void LevelProcessorStepFish::Awake() {
    if (StepFish::Fish* fish = m_Fish.Get()) m_pointsSubscription = fish->OnPointsChange.Add([this] { OnPointsChange(); });
    StepFish::Fish::OnGameWin.Add(this, &LevelProcessorStepFish::OnWin);
    StepFish::Fish::OnGameLose.Add(this, &LevelProcessorStepFish::OnLose);
}

// The win and lose events are static and the game manager is a separate object, so handlers left
// on them would outlive this component.
void LevelProcessorStepFish::OnDestroy() {
    if (StepFish::Fish* fish = m_Fish.Get()) fish->OnPointsChange.Remove(m_pointsSubscription);
    StepFish::Fish::OnGameWin.Remove(this, &LevelProcessorStepFish::OnWin);
    StepFish::Fish::OnGameLose.Remove(this, &LevelProcessorStepFish::OnLose);
    if (GameManager* gm = GameManager::Instance())
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorStepFish::OnGameStateChanged);
    Resources::UnloadUnused();
}

void LevelProcessorStepFish::StartLevel(LevelSettings* ls) {
    LevelProcessorWithParameters::StartLevel(ls);
    // Reset before parsing, so a refused parameter leaves -1 and an untouched board.
    // "1;Prolog=false" gives id 1, while "1.5" is refused.
    m_levelId = -1;
    m_stageFailed = false;
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Level not specified!");
        return;
    }
    // The level number stands before the switches ("2;Prolog=false"), as for the other mini-games.
    std::optional<int> number = ParseWholeNumber(LevelParameters::LeadingValue(parameter));
    if (!number) {
        Log::Error("LEVEL PROCESSOR: Cant parse data! " + parameter);
        return;
    }
    int id = *number;
    // Kept as read, before the board judges it: with two levels, "7" still makes LevelId() return
    // 7.
    m_levelId = id;
    StepFish::RowGenerator* board = m_Level.Get();
    StepFish::Fish* fish = m_Fish.Get();
    if (!board || !fish) {
        Log::Error("LEVEL PROCESSOR: the step fish scene has no row generator or no fish");
        return;
    }
    board->InitLevel(id);
    fish->Restart();
    board->Restart();
    if (GameManager* gm = GameManager::Instance()) {
        // Removing first keeps a single subscription when the level is started twice before it has
        // loaded.
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorStepFish::OnGameStateChanged);
        gm->OnGameStateChangedEvent.Add(this, &LevelProcessorStepFish::OnGameStateChanged);
    }
}

void LevelProcessorStepFish::OnGameStateChanged(GameManager::eGameState state) {
    if (state != GameManager::eGameState::LevelLoaded) return;
    // Unsubscribing makes this a one-time step: a later LevelLoaded does not complete the prologue
    // again.
    if (GameManager* gm = GameManager::Instance())
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorStepFish::OnGameStateChanged);
    CompleteProlog();
}

void LevelProcessorStepFish::StartMainScene() {
    LevelUi::ShowFlash();
    if (LevelTutorialControllerStepFish* tutorial = _tutorial.Get()) {
        tutorial->SetTutorialSettings(std::make_shared<LevelTutorialControllerStepFish::Settings>(
            IsTutorialActive(), m_Fish.Get(), m_Level.Get()));
        tutorial->StartTutorial();
    }
}

void LevelProcessorStepFish::Clear() { StopCoroutine(m_failSequence); }

void LevelProcessorStepFish::OnEnding(bool animate) {
    if (!animate) CompleteStage();
}

void LevelProcessorStepFish::OnWin() {
    Log::Warning("Win");
    CompleteStage();
}

void LevelProcessorStepFish::OnLose() {
    Log::Warning("Lose");
    // A second loss replaces the running sequence, so the stage is not failed twice.
    StopCoroutine(m_failSequence);
    m_failSequence = StartCoroutine(WaitAndFail());
}

Task LevelProcessorStepFish::WaitAndFail() {
    ProgressBarAction(false);
    BeginFinalAnimation();
    if (LevelTutorialControllerStepFish* tutorial = _tutorial.Get()) tutorial->StopTutorial();
    co_await WaitForSeconds(1.0);
    LevelUi::ShowFailResult();
    co_await WaitForSeconds(1.0);
    // Set before FailStage, so handlers run by the failure already see it; Canvas also reads it to
    // leave the restart to the level flow.
    m_stageFailed = true;
    FailStage();
}

}  // namespace tp
