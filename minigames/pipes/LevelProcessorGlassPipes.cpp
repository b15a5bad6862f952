/*
 * Drives a glass-pipe level from event to event rather than by polling. StartLevel picks the
 * settings and prepares sheet, background and story; the end of the prologue, or the loaded state
 * where there is none, completes the opening. StartMainScene builds the maze and sends the
 * swimmers in, BeginGame opens the path to taps, and the hero's completed path leads through the
 * swim-out to the ending and CompleteStage. The one-shot handlers remove themselves when they
 * fire, and OnDestroy takes off those that may still be waiting on objects this component does not
 * own.
 */
#include "minigames/pipes/LevelProcessorGlassPipes.h"


#include <limits>
#include "core/LevelParameters.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "minigames/pipes/PipeStoryController.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorGlassPipes);

namespace {
constexpr const char* kDefaultBackground = "pipesbg/pipe_bg_01";
}

void LevelProcessorGlassPipes::Fields(FieldReader& f) {
    f("fishRoot", fishRoot);
    f("girlRoot", girlRoot);
}

void LevelProcessorGlassPipes::Awake() {
    // The maze is looked up in the whole scene, while the story controller sits on this same
    // object.
    m_mazeController = FindObjectOfType<PipesMazeController>(true);
    m_storyController = GetComponent<PipeStoryController>();
    if (PipeStoryController* story = m_storyController.Get())
        story->OnRisedEventAnimationEvent.Add(this, &LevelProcessorGlassPipes::OnStoryEvent);
}

void LevelProcessorGlassPipes::OnDestroy() {
    // The scene may go in the middle of a clip, so whichever completion handler is still waiting
    // has to come off here. The two navigation objects need no such step, because they are owned
    // by this component and go with it.
    if (PipeStoryController* story = m_storyController.Get()) {
        story->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnStoryEvent);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompletePrologInside);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompletePrologOutside);
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompleteFinish);
    }
    if (m_stateHeard)
        if (GameManager* gm = GameManager::Instance())
            gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorGlassPipes::OnGameStateChanged);
    if (m_clicksHeard)
        if (PipesMazeController* maze = m_mazeController.Get())
            maze->OnClickPipeEvent.Remove(this, &LevelProcessorGlassPipes::OnClickPipe);
    Resources::UnloadUnused();
}

void LevelProcessorGlassPipes::Update() {
    m_naviHero->Update();
    m_naviGirl->Update();
}

void LevelProcessorGlassPipes::OnStoryEvent(const std::string& clip, const SkeletonEvent& e) {
    OnRaisedEventAnimation(clip, e);
}

// The level info can force the tutorial on or off. A missing manager or missing level info counts
// as Auto, which leaves the choice to the settings entry.
bool LevelProcessorGlassPipes::IsTutorialActive() const {
    GameManager* gm = GameManager::Instance();
    LevelTutorialActiveState state =
        gm && gm->CurrentLevelInfo ? gm->CurrentLevelInfo->Tutorial() : LevelTutorialActiveState::Auto;
    if (state == LevelTutorialActiveState::Enable) return true;
    if (state == LevelTutorialActiveState::Disable) return false;
    return m_currentSettings.tutorial;
}

void LevelProcessorGlassPipes::StartLevel(LevelSettings* ls) {
    LevelProcessorWithParameters::StartLevel(ls);
    // Cleared first so that each early return below leaves the level marked as not read, even
    // after an earlier successful start.
    m_levelRead = false;
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find pipes data!");
        return;
    }
    // The level number is the first part that is not a switch, so "Prolog" and "End" may stand beside it.
    std::vector<std::string> values = LevelParameters::Values(parameter);
    // "Prolog=true;1" leaves "1" as the first value and so level 1, while "one" or a parameter
    // made of switches alone gives no number.
    std::optional<int> n = values.empty() ? std::nullopt : ParseWholeNumber(values.front());
    if (!n) {
        Log::Error("LEVEL PROCESSOR: Cant parse data! " + parameter);
        return;
    }
    GameManager* gm = GameManager::Instance();
    PipesSettings* settings = gm ? gm->PipeSettings() : nullptr;
    if (settings) {
        // Level numbers count from 1 and entries from 0, so level 1 reads entry 0.
        m_currentSettings = settings->GetLevel(LevelEntryOf(*n));
    } else {
        Log::Error("LEVEL PROCESSOR: no pipes settings, playing a generated maze");
        m_currentSettings = PipesSettings::PipeLevel{};
    }
    m_levelRead = true;
    if (Transform* girl = girlRoot.Get()) girl->GetGameObject()->SetActive(m_currentSettings.HeroAndGirl);

    std::shared_ptr<PipesDataSheet> sheet = PipesDataSheet::LoadDataSheet(m_currentSettings.DataSheetName);
    // An empty sheet is handed over too; the maze then generates its layout. This has to happen
    // before StartMainScene starts the maze.
    if (PipesMazeController* maze = m_mazeController.Get()) maze->DataSheet = sheet;

    std::shared_ptr<Template> bg = Resources::Load<Template>("pipesbg/" + m_currentSettings.BackgroundName);
    // A background name that cannot be loaded falls back to the default one, so the story still
    // has a scene to play in.
    if (!bg) bg = Resources::Load<Template>(kDefaultBackground);
    GameObject* instance = bg ? World::Current()->Instantiate(*bg) : nullptr;
    SkeletonAnimation* skeleton = instance ? instance->GetComponentInChildren<SkeletonAnimation>(true) : nullptr;
    // The story gets its skeleton before StartProlog below can ask it for a clip. The pointer is
    // null when no background or no skeleton was found.
    if (PipeStoryController* story = m_storyController.Get()) story->SetupSkeleton(skeleton);

    if (m_currentSettings.Prolog) {
        StartProlog(false);
    } else if (GameManager* g = GameManager::Instance()) {
        // The flag keeps a second StartLevel from adding the handler twice, and tells OnDestroy
        // whether there is one to remove.
        if (!m_stateHeard) g->OnGameStateChangedEvent.Add(this, &LevelProcessorGlassPipes::OnGameStateChanged);
        m_stateHeard = true;
    }
}

void LevelProcessorGlassPipes::OnGameStateChanged(GameManager::eGameState state) {
    if (state != GameManager::eGameState::LevelLoaded) return;
    // Removed before CompleteProlog so that a later LevelLoaded cannot complete the prologue
    // again.
    if (GameManager* gm = GameManager::Instance())
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorGlassPipes::OnGameStateChanged);
    m_stateHeard = false;
    CompleteProlog();
}

// Plays the opening clip and picks what follows it: the outside variant goes straight on into the
// main scene, the inside one just completes the prologue.
void LevelProcessorGlassPipes::AnimateProlog(bool outside) {
    PipeStoryController* story = m_storyController.Get();
    if (!story) {
        Log::Error("LEVEL PROCESSOR: " + GetGameObject()->Name() + " has no PipeStoryController, no prologue");
        // Without a story controller no completion event would come, so the follow-up is called
        // directly and the level does not stall.
        if (outside)
            OnCompletePrologOutside();
        else
            CompleteProlog();
        return;
    }
    if (outside)
        story->OnCompleteAnimationEvent.Add(this, &LevelProcessorGlassPipes::OnCompletePrologOutside);
    else
        story->OnCompleteAnimationEvent.Add(this, &LevelProcessorGlassPipes::OnCompletePrologInside);
    // Started after the handler is in place, so even a completion raised at once would be heard.
    story->StartProlog();
}

void LevelProcessorGlassPipes::OnCompletePrologInside() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompletePrologInside);
    CompleteProlog();
}

void LevelProcessorGlassPipes::OnCompletePrologOutside() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompletePrologOutside);
    CompleteProlog();
    StartMainScene();
}

void LevelProcessorGlassPipes::StartMainScene() {
    LevelUi::ShowFlash();
    PipesMazeController* maze = m_mazeController.Get();
    if (!maze) {
        Log::Error("LEVEL PROCESSOR: the glass-pipe scene has no PipesMazeController");
        return;
    }
    // Added once, however often the main scene is started.
    if (!m_clicksHeard) maze->OnClickPipeEvent.Add(this, &LevelProcessorGlassPipes::OnClickPipe);
    m_clicksHeard = true;
    // The maze has to be started first, because both Setup calls below take its main corridor.
    maze->StartLevel(IsTutorialActive());
    // The hero alone opens the game; the heroine's arrival is not waited for.
    m_naviHero->OnReadyToStartEvent.Add(this, &LevelProcessorGlassPipes::BeginGame);
    m_naviHero->Setup(fishRoot.Get(), maze->MainCorridor());
    // The heroine gets the hero's transform as her target before her own setup.
    m_naviGirl->SetTarget(fishRoot.Get());
    m_naviGirl->Setup(girlRoot.Get(), maze->MainCorridor());
}

// Runs when the hero has reached the start. Path completion is listened to from here on, and
// m_started lets taps move him.
void LevelProcessorGlassPipes::BeginGame() {
    m_naviHero->OnReadyToStartEvent.Remove(this, &LevelProcessorGlassPipes::BeginGame);
    m_naviHero->OnCompletePathEvent.Add(this, &LevelProcessorGlassPipes::OnCompletePath);
    m_naviGirl->OnCompletePathEvent.Add(this, &LevelProcessorGlassPipes::OnCompleteGirlPath);
    m_started = true;
}

void LevelProcessorGlassPipes::OnClickPipe(const std::vector<Transform*>&, bool) {
    // A tap before the start still turns its pipe, but the hero's path is left alone until he has
    // arrived.
    if (m_started) m_naviHero->UpdatePath();
}

void LevelProcessorGlassPipes::OnCompletePath() {
    Log::Info("Glass Pipes: On Complete Path!");
    m_naviHero->OnCompletePathEvent.Remove(this, &LevelProcessorGlassPipes::OnCompletePath);
    if (PipesMazeController* maze = m_mazeController.Get()) maze->StopTutorHand();
    BeginFinalAnimation();
    Transform* hero = fishRoot.Get();
    // With no hero to move there is no swim-out to wait for, so the ending starts right away.
    if (!hero) {
        StartEnding();
        return;
    }
    // The move takes a second, in which the scene may go. The callback therefore holds a Ref and
    // asks it again instead of keeping a raw pointer.
    Ref<LevelProcessorGlassPipes> self(this);
    Tweens::Move(hero, hero->Position() + Vec2{4.0f, 0.0f}, 1.0f).OnComplete([self] {
        if (LevelProcessorGlassPipes* p = self.Get()) p->StartEnding();
    });
}

// Her swim-out has no completion callback, because the ending hangs on the hero's.
void LevelProcessorGlassPipes::OnCompleteGirlPath() {
    m_naviGirl->OnCompletePathEvent.Remove(this, &LevelProcessorGlassPipes::OnCompleteGirlPath);
    if (Transform* girl = girlRoot.Get()) Tweens::Move(girl, girl->Position() + Vec2{4.0f, 0.0f}, 1.0f);
}

void LevelProcessorGlassPipes::OnEnding(bool animate) {
    PipeStoryController* story = m_storyController.Get();
    // Without a clip to play, the stage completes at once; otherwise End follows when the closing
    // clip is done.
    if (!animate || !story) {
        End();
        return;
    }
    story->OnCompleteAnimationEvent.Add(this, &LevelProcessorGlassPipes::OnCompleteFinish);
    story->StartFinish();
}

void LevelProcessorGlassPipes::OnCompleteFinish() {
    if (PipeStoryController* story = m_storyController.Get())
        story->OnCompleteAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnCompleteFinish);
    End();
}

void LevelProcessorGlassPipes::End() {
    // Kept until now because the closing clip raises story events of its own, such as the progress
    // step.
    if (PipeStoryController* story = m_storyController.Get())
        story->OnRisedEventAnimationEvent.Remove(this, &LevelProcessorGlassPipes::OnStoryEvent);
    CompleteStage();
}

void LevelProcessorGlassPipes::Deactivate() {
    LevelProcessorWithParameters::Deactivate();
    if (PipesMazeController* maze = m_mazeController.Get()) maze->IsActive = false;
}

}  // namespace tp
