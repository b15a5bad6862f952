/*
 * Plays the ring puzzle over a pipe maze, replacing the base's timed capture with one that follows
 * the main scene. Starting reads both level entries, hands the pipe background to the story and
 * builds the rings, but takes no picture. The prologue ends through the story controller or, for a
 * pipe level without one, on the game manager's LevelLoaded state. StartMainScene then builds the
 * maze, arms the capture and starts the base's poll; once captured, the maze field is hidden and
 * the base shows the rings.
 */
#include "minigames/circles/LevelProcessorCirclesPipes.h"


#include <limits>
#include "core/LevelParameters.h"
#include "minigames/circles/CirclesCamera.h"
#include "minigames/circles/UIPanelLevelCircles.h"
#include "minigames/common/StageNumber.h"
#include "minigames/pipes/PipeStoryController.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorCirclesPipes);

namespace {
// Carries its folder already, unlike the names in the pipe levels, which LoadBackGround prefixes.
constexpr const char* kDefaultBackground = "pipesbg/pipe_bg_01";
}

// The base's Awake is not called, so its m_story and storyController stay empty and the story here
// goes through m_storyController alone.
void LevelProcessorCirclesPipes::Awake() {
    m_mazeController = FindObjectOfType<PipesMazeController>(true);
    m_storyController = GetComponent<PipeStoryController>();
    if (PipeStoryController* story = m_storyController.Get())
        story->OnRisedEventAnimationEvent.Add(Base(), &LevelProcessorCirclesPipes::OnStoryEvent);
}

void LevelProcessorCirclesPipes::OnDestroy() {
    // The game manager outlives the scene: a handler left behind would be called on a dead processor.
    if (m_stateHeard)
        if (GameManager* gm = GameManager::Instance())
            gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorCirclesPipes::OnGameStateChanged);
    m_stateHeard = false;
    if (PipeStoryController* story = m_storyController.Get()) {
        story->OnRisedEventAnimationEvent.Remove(Base(), &LevelProcessorCirclesPipes::OnStoryEvent);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompletePrologInside);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompletePrologOutside);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompleteFinish);
    }
    // The base's OnDestroy removes its own OnGotScreenshot; this override was subscribed under
    // this class's type, so it has to be removed with the same pair.
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->OnGotScreenshotEvent.Remove(this, &LevelProcessorCirclesPipes::OnGotScreenshot);
    LevelProcessorCircles::OnDestroy();
}

void LevelProcessorCirclesPipes::StartLevelProcessor() {
    if (!LoadSettings()) return;
    StartStory();
    SetupCamera();
}

bool LevelProcessorCirclesPipes::LoadSettings() {
    m_levelRead = false;
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR CIRCLES PIPES: Cant find circles data!");
        return false;
    }
    // The two numbers are the parts that are not switches, so "Prolog" and "End" may stand beside them.
    std::vector<std::string> values = LevelParameters::Values(parameter);
    // Switches are already left out of the count: "2;2;Prolog=false" leaves two values and passes,
    // "2" and "1;2;3" are refused.
    if (values.size() != 2) {
        Log::Error("LEVEL PROCESSOR CIRCLES PIPES: Cant find pipes data! " + parameter);
        return false;
    }
    // Both numbers are parsed before either level is stored, so a refused parameter such as "2;y"
    // leaves the former pair untouched.
    std::optional<int> c = ParseWholeNumber(values[0]);
    if (!c) {
        Log::Error("LEVEL PROCESSOR CIRCLES: Cant parse data! " + parameter);
        return false;
    }
    std::optional<int> p = ParseWholeNumber(values[1]);
    if (!p) {
        Log::Error("LEVEL PROCESSOR CIRCLES: Cant parse pipes data! " + parameter);
        return false;
    }
    GameManager* gm = GameManager::Instance();
    CirclesSettings* circles = gm ? gm->CirclesSettings() : nullptr;
    PipesSettings* pipes = gm ? gm->PipeSettings() : nullptr;
    // Each half falls back by itself: if only the pipe settings are missing, the rings still come
    // from their own entry. The level counts as read either way.
    m_currentSettings = circles ? circles->GetLevel(LevelEntryOf(*c)) : CirclesSettings::CirclesLevel{};
    m_pipeLevel = pipes ? pipes->GetLevel(LevelEntryOf(*p)) : PipesSettings::PipeLevel{};
    if (!circles || !pipes) Log::Error("LEVEL PROCESSOR CIRCLES PIPES: settings missing, playing levels of the defaults");
    std::shared_ptr<PipesDataSheet> sheet = PipesDataSheet::LoadDataSheet(m_pipeLevel.DataSheetName);
    // Set on every start and before StartMainScene builds the maze, so a sheet from an earlier
    // pipe level does not linger.
    if (PipesMazeController* maze = m_mazeController.Get()) maze->DataSheet = sheet;
    m_levelRead = true;
    return true;
}

GameObject* LevelProcessorCirclesPipes::LoadBackGround(const std::string& name) {
    std::shared_ptr<Template> bg = Resources::Load<Template>("pipesbg/" + name);
    if (!bg) bg = Resources::Load<Template>(kDefaultBackground);
    return bg ? World::Current()->Instantiate(*bg) : nullptr;
}

void LevelProcessorCirclesPipes::StartStory() {
    // The picture comes from the pipe level; the rings entry's own background template is not used
    // here.
    GameObject* bg = LoadBackGround(m_pipeLevel.BackgroundName);
    SkeletonAnimation* skeleton = bg ? bg->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    if (PipeStoryController* story = m_storyController.Get()) story->SetupSkeleton(skeleton);
    if (m_pipeLevel.Prolog) {
        StartProlog(false);
    } else if (GameManager* gm = GameManager::Instance()) {
        // The flag keeps a second start before LevelLoaded from adding the handler twice, which
        // would end the prologue twice. It also tells OnDestroy whether there is anything to
        // remove.
        if (!m_stateHeard) gm->OnGameStateChangedEvent.Add(this, &LevelProcessorCirclesPipes::OnGameStateChanged);
        m_stateHeard = true;
    }
}

void LevelProcessorCirclesPipes::OnGameStateChanged(GameManager::eGameState state) {
    if (state != GameManager::eGameState::LevelLoaded) return;
    // Removed before CompleteProlog, so a later LevelLoaded does not end the prologue again.
    if (GameManager* gm = GameManager::Instance())
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorCirclesPipes::OnGameStateChanged);
    m_stateHeard = false;
    CompleteProlog();
}

// The flag chooses what follows the clip: false only ends the prologue, true also starts the main
// scene. Without a story controller the same handler is called directly, so the level goes on.
void LevelProcessorCirclesPipes::AnimateProlog(bool outside) {
    PipeStoryController* story = m_storyController.Get();
    if (!story) {
        Log::Error("LEVEL PROCESSOR CIRCLES PIPES: " + GetGameObject()->Name() + " has no PipeStoryController, no prologue");
        if (outside)
            OnCompletePrologOutside();
        else
            OnCompletePrologInside();
        return;
    }
    if (outside)
        story->OnCompleteAnimationEvent.Add(this, &LevelProcessorCirclesPipes::OnCompletePrologOutside);
    else
        story->OnCompleteAnimationEvent.Add(this, &LevelProcessorCirclesPipes::OnCompletePrologInside);
    // The handler is on the event before the clip starts, so even an end reported within this call
    // is heard.
    story->StartProlog();
}

void LevelProcessorCirclesPipes::OnCompletePrologInside() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompletePrologInside);
    OnCompleteProlog();
}

void LevelProcessorCirclesPipes::OnCompletePrologOutside() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompletePrologOutside);
    // The prologue is reported over before the main scene starts, so listeners hear of the two in
    // that order.
    CompleteProlog();
    StartMainScene();
}

void LevelProcessorCirclesPipes::StartMainScene() {
    Log::Info("CIRCLES PIPES: Start Main Scene!");
    if (PipesMazeController* maze = m_mazeController.Get()) {
        maze->StartLevel(false);
        // Input goes off after the maze has been built; the player is to turn the rings, not the
        // pipes. Without a maze the capture and the poll still run, so the stage can be won.
        maze->DisableInputs();
    } else {
        Log::Error("LEVEL PROCESSOR CIRCLES PIPES: the scene has no PipesMazeController; the picture shows no maze");
    }
    StartCoroutine(WaitAndGetPipesScreenshot());
    StartCoroutine(CheckComplete());
}

Task LevelProcessorCirclesPipes::WaitAndGetPipesScreenshot() {
    // The request is made at the end of this frame, and the picture comes with a later one that
    // renders, when the maze just built is in view.
    co_await WaitForEndOfFrame();
    CirclesCamera* cam = m_circleCamera.Get();
    if (!cam) co_return;
    cam->OnGotScreenshotEvent.Add(this, &LevelProcessorCirclesPipes::OnGotScreenshot);
    cam->StartGetScreenshot();
}

void LevelProcessorCirclesPipes::OnGotScreenshot() {
    if (CirclesCamera* cam = m_circleCamera.Get()) cam->OnGotScreenshotEvent.Remove(this, &LevelProcessorCirclesPipes::OnGotScreenshot);
    // Hidden only now, because the field must still be visible when the picture is taken.
    if (PipesMazeController* maze = m_mazeController.Get()) maze->HideField();
    StartCoroutine(WaitAndShow());
}

void LevelProcessorCirclesPipes::CompleteCircles() { LevelProcessorCircles::CompleteCircles(); }

void LevelProcessorCirclesPipes::OnEnding(bool animate) {
    PipeStoryController* story = m_storyController.Get();
    // With no finale to play the stage ends in this call; otherwise End waits for the story's
    // completion event.
    if (!animate || !story) {
        End();
        return;
    }
    story->OnCompleteAnimationEvent.Add(this, &LevelProcessorCirclesPipes::OnCompleteFinish);
    story->StartFinish();
}

void LevelProcessorCirclesPipes::OnCompleteFinish() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCirclesPipes::OnCompleteFinish);
    End();
}

void LevelProcessorCirclesPipes::End() {
    // Awake is the only place that adds this handler, so after the ending the processor no longer
    // hears the story's animation events.
    if (PipeStoryController* story = m_storyController.Get())
        story->OnRisedEventAnimationEvent.Remove(Base(), &LevelProcessorCirclesPipes::OnStoryEvent);
    CompleteStage();
}

}  // namespace tp
