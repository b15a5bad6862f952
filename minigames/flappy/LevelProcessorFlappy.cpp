/*
 * Ties the fish, the pipe spawner, the background and the shared state together into one playable
 * level. StartMainScene and RestartLevel both lead to StartGame, which picks the state container,
 * starts the releases and sets up the fish. After that, events drive the level: the first press
 * makes releases count, a release adjusts the background's pace, and the fatal contact halts the
 * scene and starts the delayed failure.
 */
#include "minigames/flappy/LevelProcessorFlappy.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/levels/LevelUi.h"
#include "minigames/flappy/FlappyFish.h"
#include "minigames/flappy/FlappyPipesSpawner.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorFlappy);

namespace {
/// The background keeps pace with the pipes: 0.55 at the slowest, 0.01 more per step of the cycle.
float BackgroundScale(float speedStep) { return 0.55f + 0.1f * speedStep; }
}  // namespace

void LevelProcessorFlappy::Fields(FieldReader& f) {
    f("pipesSpawner", pipesSpawner);
    f("fish", fish);
    f("skeletonBackground", skeletonBackground);
}

void LevelProcessorFlappy::Start() {
    LevelProcessorBase::Start();
    m_isRestart = false;
    // The flag keeps a repeated Start from subscribing twice, which would run the handlers twice
    // per event.
    if (FlappyFish* f = fish.Get(); f && !m_hooked) {
        f->OnStartFlyEvent.Add(this, &LevelProcessorFlappy::OnStartFly);
        f->OnGameOverEvent.Add(this, &LevelProcessorFlappy::OnGameOver);
        m_hooked = true;
    }
}

void LevelProcessorFlappy::OnDestroy() {
    if (FlappyFish* f = fish.Get(); f && m_hooked) {
        f->OnStartFlyEvent.Remove(this, &LevelProcessorFlappy::OnStartFly);
        f->OnGameOverEvent.Remove(this, &LevelProcessorFlappy::OnGameOver);
    }
    // Outside the m_hooked check because this subscription is made in StartGame, not in Start.
    if (FlappyPipesSpawner* s = pipesSpawner.Get()) s->OnSpawnPipeEvent.Remove(this, &LevelProcessorFlappy::OnSpawnPipe);
    m_hooked = false;
}

int LevelProcessorFlappy::PipeCounter() const {
    FlappyFish* f = fish.Get();
    return f ? f->PipeCounter() : 0;
}

void LevelProcessorFlappy::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    // No prologue: play starts at once.
    CompleteProlog();
}

void LevelProcessorFlappy::StartMainScene() { StartGame(); }

void LevelProcessorFlappy::StartGame() {
    GameManager* gm = GameManager::Instance();
    m_stateContainer = gm ? gm->FlappyState() : nullptr;
    if (!m_stateContainer) {
        Log::Warning("LEVEL PROCESSOR FLAPPY: no flappy state of the game manager; this scene keeps its own");
        // This state lives and dies with the component, so difficulty then lasts over restarts in
        // place but not over a scene load.
        m_stateContainer = &m_ownState;
    }
    if (FlappyPipesSpawner* s = pipesSpawner.Get()) {
        s->OnSpawnPipeEvent.Add(this, &LevelProcessorFlappy::OnSpawnPipe);
        s->StartGame(m_stateContainer);
    }
    if (FlappyFish* f = fish.Get()) f->Setup(m_isRestart);
    // A carried-over state may already be partway through the cycle, so the pace is set before the
    // first release: PipeSpawned = 7 gives 0.55 + 0.1 x 0.7 = 0.62.
    SetBackgroundSpeed();
    if (OnStartGameEvent.HasSubscribers()) OnStartGameEvent.Invoke();
}

void LevelProcessorFlappy::SetBackgroundSpeed() {
    if (SkeletonAnimation* bg = skeletonBackground.Get())
        bg->SetTimeScale(BackgroundScale(0.1f * static_cast<float>(m_stateContainer->PipeSpawned % 10)));
}

void LevelProcessorFlappy::OnSpawnPipe(float speed) {
    // The event carries 0.1 x step, so step 9 arrives as 0.9 and gives 0.64.
    if (SkeletonAnimation* bg = skeletonBackground.Get()) bg->SetTimeScale(BackgroundScale(speed));
}

void LevelProcessorFlappy::OnStartFly() {
    if (FlappyPipesSpawner* s = pipesSpawner.Get()) s->StartFly();
    if (OnStartFlyEvent.HasSubscribers()) OnStartFlyEvent.Invoke();
}

void LevelProcessorFlappy::OnGameOver() {
    if (SkeletonAnimation* bg = skeletonBackground.Get()) bg->SetTimeScale(0.0f);
    FlappyFish* f = fish.Get();
    // Kept in the container because RestartLevel puts the fish back from there.
    if (m_stateContainer && f) m_stateContainer->LastPosition = f->LastPosition();
    if (FlappyPipesSpawner* s = pipesSpawner.Get()) {
        // StartGame subscribes again on a restart; without this removal the handler would be added
        // a second time.
        s->OnSpawnPipeEvent.Remove(this, &LevelProcessorFlappy::OnSpawnPipe);
        s->StopPipes();
    }
    if (AudioManager* a = AudioManager::Instance()) a->PlaySoundMisc("flappy_fail");
    StartCoroutine(WaitAndFail());
}

Task LevelProcessorFlappy::WaitAndFail() {
    // The failure screen comes one second after the contact, and the stage is reported as failed a
    // second after that.
    ProgressBarAction(false);
    co_await WaitForSeconds(1.0);
    LevelUi::ShowFailResult();
    co_await WaitForSeconds(1.0);
    FailStage();
}

void LevelProcessorFlappy::RestartLevel() {
    m_isRestart = true;
    if (!m_stateContainer) m_stateContainer = &m_ownState;
    if (FlappyFish* f = fish.Get()) {
        // Must come before Clear, which keeps x and sets the height to 0: a death at (-2, 3.5)
        // restarts at (-2, 0).
        f->GetTransform()->SetPosition(m_stateContainer->LastPosition);
        f->Clear();
    }
    // This only sets the halted pairs moving; new releases begin again through StartGame.
    if (FlappyPipesSpawner* s = pipesSpawner.Get()) s->Restart();
    StartGame();
}

}  // namespace tp
