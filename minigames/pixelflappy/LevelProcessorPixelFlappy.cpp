/*
 * Takes one level from its background story through the run to its outcome. The stage parameter
 * selects the settings entry, the story's first clip leads to the set-up, and the first tap sets
 * the actors going. From then on the fish's events drive the flow: passed pipes update the menu,
 * while a death or the finish line stops the actors and starts a timed coroutine that leads to the
 * ending, a fresh run, a revive offer or the leaderboard. A restart clears the actors before
 * setting them up again.
 */
#include "minigames/pixelflappy/LevelProcessorPixelFlappy.h"

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LevelParameters.h"
#include "core/levels/LevelUi.h"
#include "minigames/common/StageNumber.h"
#include "minigames/pixelflappy/PixelFlappyFish.h"
#include "minigames/pixelflappy/PixelFlappyHealth.h"
#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"
#include "minigames/pixelflappy/PixelFlappyReviveWindow.h"
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"
#include "minigames/pixelflappy/PixelFlappyRewardSpawner.h"
#include "minigames/pixelflappy/PixelFlappyShark.h"
#include "minigames/pixelflappy/UIMenuPixelFlappy.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "ui/CameraFXController.h"
#include "ui/UIManager.h"
#include "ui/UIPanelMoneyCounter.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorPixelFlappy);

namespace {
constexpr const char* kStories = "pixelflappystories/";
// OnCompleteProlog compares the start and end names with the clip that finished, so they also
// decide what happens next.
constexpr const char* kClipStart = "start";
constexpr const char* kClipLoop = "bg";
constexpr const char* kClipEnd = "end";
/// World units from the pipes' spawn point to the fish in the level's scene.
constexpr float kSpawnToFish = 3.7f;

void SpeedUpCounter(float maxTime) { LevelUi::SpeedUpMoneyCounter(1000.0f, maxTime); }
}  // namespace

void LevelProcessorPixelFlappy::Fields(FieldReader& f) {
    f("fish", fish);
    f("health", health);
    f("shark", shark);
    f("spawner", spawner);
    f("rewardSpawner", rewardSpawner);
    f("rewardPool", rewardPool);
    f("menu", menu);
    f("walls", walls);
    f("_reviveWindow", _reviveWindow);
}

void LevelProcessorPixelFlappy::Start() {
    LevelProcessorWithParameters::Start();
    if (PixelFlappyReviveWindow* w = _reviveWindow.Get()) w->Init();
}

SkeletonAnimation* LevelProcessorPixelFlappy::StorySkeleton() const { return skeletonProlog.Get(); }

// --- Set-up and story -------------------------------------------------------------------------------

void LevelProcessorPixelFlappy::StartLevel(LevelSettings* ls) {
    // The number stays 1 when the parameter is empty or is not a whole number, so the stage still
    // plays. Without a settings entry the method returns before the story is loaded and no
    // prologue starts.
    LevelProcessorWithParameters::StartLevel(ls);
    std::string parameter = CurrentStageParameter();
    int number = 1;
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find pipes data!");
        Log::Warning("LEVEL PROCESSOR PIXEL FLAPPY: playing level 1 instead");
    } else if (std::optional<int> n = ParseWholeNumber(LevelParameters::LeadingValue(parameter))) {
        number = *n;
    } else {
        Log::Error("LEVEL PROCESSOR: Cant parse level_index data! " + parameter);
        Log::Warning("LEVEL PROCESSOR PIXEL FLAPPY: playing level 1 instead");
    }
    GameManager* gm = GameManager::Instance();
    PixelFlappySettings* settings = gm ? gm->PixelFlappySettings() : nullptr;
    m_currentSettings = settings ? settings->GetLevel(LevelEntryOf(number)) : nullptr;
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR PIXEL FLAPPY: no pixel flappy levels in the settings");
        return;
    }
    m_pipesMAX = m_currentSettings->PipesCount;
    if (m_currentSettings->HealthCount > 0)
        if (PixelFlappyHealth* h = health.Get()) h->Init(m_currentSettings->HealthCount);
    LoadBackGround();
    StartProlog(false);
}

void LevelProcessorPixelFlappy::LoadBackGround() {
    const std::string& name = m_currentSettings->backgroundSkeleton;
    std::shared_ptr<Template> story = Resources::Load<Template>(kStories + name);
    // A missing story is replaced by that of the first level in the settings. If that fails too,
    // the method returns before the previous story is destroyed.
    if (!story) {
        Log::Warning("LEVEL PROCESSOR PIXEL FLAPPY: don't load story: " + name);
        GameManager* gm = GameManager::Instance();
        PixelFlappySettings* settings = gm ? gm->PixelFlappySettings() : nullptr;
        if (settings && !settings->Levels.empty())
            story = Resources::Load<Template>(kStories + settings->Levels.front().backgroundSkeleton);
    }
    if (!story) {
        Log::Error("LEVEL PROCESSOR PIXEL FLAPPY: don't load story: " + name);
        return;
    }
    // A level set up again keeps one story, the new one.
    if (GameObject* previous = m_story.Get()) Destroy(previous);
    GameObject* go = World::Current()->Instantiate(*story, GetTransform());
    if (!go) return;
    m_story = go;
    skeletonProlog = go->GetComponentInChildren<SkeletonAnimation>(true);
}

// Both the prologue and the ending call this. The early return keeps one skeleton from getting the
// handlers twice, which would complete the prologue or the stage twice.
void LevelProcessorPixelFlappy::HookStory() {
    SkeletonAnimation* s = skeletonProlog.Get();
    if (!s || m_hookedStory == s) return;
    UnhookStory();
    s->OnEvent.Add(this, &LevelProcessorPixelFlappy::OnStoryEvent);
    s->OnComplete.Add(this, &LevelProcessorPixelFlappy::OnCompleteProlog);
    m_hookedStory = s;
}

void LevelProcessorPixelFlappy::UnhookStory() {
    if (SkeletonAnimation* old = m_hookedStory.Get()) {
        old->OnEvent.Remove(this, &LevelProcessorPixelFlappy::OnStoryEvent);
        old->OnComplete.Remove(this, &LevelProcessorPixelFlappy::OnCompleteProlog);
    }
    m_hookedStory.Reset();
}

// The flag is stored first because OnCompleteProlog reads it, possibly within this very call when
// there is no start clip. The handlers go on before the clip starts, so its completion is heard.
void LevelProcessorPixelFlappy::AnimateProlog(bool outside) {
    m_outside = outside;
    if (UIMenuPixelFlappy* m = menu.Get()) m->HideDevice();
    HookStory();
    SkeletonAnimation* s = skeletonProlog.Get();
    if (!s || !s->SetAnimation(kClipStart, false)) {
        // Without a story there is nothing to wait for.
        OnCompleteProlog(kClipStart);
    }
}

// The start clip's end closes the prologue and, if m_outside is set, starts the main scene. The
// end clip completes the stage. The looping background clip matches neither name, so its
// completions change nothing.
void LevelProcessorPixelFlappy::OnCompleteProlog(const std::string& clip) {
    if (clip == kClipStart) {
        CompleteProlog();
        if (m_outside) StartMainScene();
    } else if (clip == kClipEnd) {
        ProgressBarAction(true);
        CompleteStage();
    }
}

void LevelProcessorPixelFlappy::StartMainScene() { PrepareLevel(); }

void LevelProcessorPixelFlappy::PrepareLevel() {
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR PIXEL FLAPPY: Start Main Scene without a level");
        return;
    }
    LevelUi::ShowFlash();
    if (SkeletonAnimation* s = skeletonProlog.Get()) s->SetAnimation(kClipLoop, true);
    if (UIMenuPixelFlappy* m = menu.Get()) m->ShowDevice();
    SetupLevel();
}

// --- Runs -------------------------------------------------------------------------------------------

void LevelProcessorPixelFlappy::SetupLevel() {
    if (UIMenuPixelFlappy* m = menu.Get()) m->OnTapButtonEvent.Add(this, &LevelProcessorPixelFlappy::OnTapButton);
    m_pipesCounter = 0;
    float rate = 0.0f;
    if (m_pipesMAX != 0) {
        // The finish line's run from the spawn point to the fish: the bar is full when it arrives.
        const float d = PipesDistance();
        // The finish line is released d + 2d(n - 1) units after the first pipe. With speed 2, d =
        // 1 and 3 pipes it has 1 + 4 + 3.7 = 8.7 units to go, so the rate is about 0.23 a second
        // and the bar fills in 4.35 seconds.
        rate = Speed() / (d + 2.0f * d * static_cast<float>(m_pipesMAX - 1) + kSpawnToFish);
    }
    if (UIMenuPixelFlappy* m = menu.Get()) m->Setup(m_pipesMAX, rate);
    SetupRun(true);
}

// Restarts a continuous level after a revive. The passed-pipe count is not reset, so it goes on
// from where the fish died. HealAndContinue rebuilds the pipes once RestartGame has returned.
void LevelProcessorPixelFlappy::SetupLevelContinuous() {
    if (UIMenuPixelFlappy* m = menu.Get()) {
        m->OnTapButtonEvent.Add(this, &LevelProcessorPixelFlappy::OnTapButton);
        m->SetupContinuous();
    }
    SetupRun(false);
}

// Handlers are added at each set-up, so DetachRun must have run since the last one, or one death
// would be handled twice. Walls, pipes and rewards get the same speed and so scroll together.
void LevelProcessorPixelFlappy::SetupRun(bool buildPipes) {
    if (PixelFlappyFish* f = fish.Get()) {
        f->OnPipePassedEvent.Add(this, &LevelProcessorPixelFlappy::OnPipePassed);
        f->OnDeathEvent.Add(this, &LevelProcessorPixelFlappy::OnDeathFish);
        f->Setup(m_currentSettings && m_currentSettings->IsTutor);
    }
    if (PixelFlappyShark* s = shark.Get()) s->Setup();
    m_gameOver = false;
    m_gameStarted = false;
    if (PixelFlappyRewardSpawner* r = rewardSpawner.Get())
        r->Init(m_currentSettings ? m_currentSettings->CoinsPresetSettings : nullptr);
    if (WallsMover* w = walls.Get()) w->Setup(Speed());
    if (buildPipes)
        if (PixelFlappyPipesSpawner* s = spawner.Get()) s->Setup(Speed(), PipesDistance(), m_pipesMAX);
    if (PixelFlappyRewardPool* p = rewardPool.Get()) p->SetSpeed(Speed());
}

// Taps are ignored from the death until the run is cleared. The first tap of a run both starts it
// and makes the fish jump, with StartFly called before DoJump.
void LevelProcessorPixelFlappy::OnTapButton() {
    Log::Info("LEVEL PROCESSOR FLAPPY: Tap Button!");
    if (m_gameOver) return;
    if (!m_gameStarted) StartGame();
    DoFishJump();
    SpeedUpCounter(0.2f);
}

void LevelProcessorPixelFlappy::StartGame() {
    Log::Info("LEVEL PROCESSOR FLAPPY: Start Game!");
    m_gameStarted = true;
    if (PixelFlappyFish* f = fish.Get()) f->StartFly();
    if (PixelFlappyShark* s = shark.Get()) s->StartGame();
    if (PixelFlappyPipesSpawner* s = spawner.Get()) s->StartGame();
}

void LevelProcessorPixelFlappy::DoFishJump() {
    Log::Info("LEVEL PROCESSOR FLAPPY: Do Jump!");
    if (AudioManager* a = AudioManager::Instance()) a->PlaySoundMisc("flappy_jump");
    if (PixelFlappyFish* f = fish.Get()) f->DoJump();
    LevelUi::CatchCurrency(1, {0.0f, 0.0f}, "uiLevelMoney");
}

// The finish line is reported here too but does not raise the count, so passing 3 pipes and the
// line leaves it at 3. Clear also calls this method, to show zero.
void LevelProcessorPixelFlappy::OnPipePassed(bool finish) {
    if (finish) {
        GameOver(true);
    } else {
        ++m_pipesCounter;
        if (UIMenuPixelFlappy* m = menu.Get()) m->SetPipesPassed(m_pipesCounter, m_pipesMAX);
    }
    SpeedUpCounter(1.5f);
}

void LevelProcessorPixelFlappy::OnDeathFish() {
    Log::Info("LEVEL PROCESSOR FLAPPY: On Death Fish!");
    // Set before GameOver, so that taps during the waits that follow do nothing.
    m_gameOver = true;
    if (AudioManager* a = AudioManager::Instance()) a->PlaySoundMisc("flappy_fail");
    GameOver(false);
}

// Stops the actors at once and leaves the outcome to a coroutine. A lost continuous run gets the
// revive offer first, and the leaderboard once a revive has been used; a lost finite run is
// repeated.
void LevelProcessorPixelFlappy::GameOver(bool win) {
    if (PixelFlappyPipesSpawner* s = spawner.Get()) s->StopGame();
    if (WallsMover* w = walls.Get()) w->StopGame();
    if (PixelFlappyShark* s = shark.Get()) s->StopGame();
    if (PixelFlappyRewardPool* p = rewardPool.Get()) p->StopGame();
    if (UIMenuPixelFlappy* m = menu.Get()) {
        if (IsContinuous()) m->PauseGame();
        else m->StopGame();
    }
    if (PixelFlappyFish* f = fish.Get()) f->StopGame();
    BeginFinalAnimation();
    if (win) {
        if (PixelFlappyFish* f = fish.Get()) f->Freeze();
        if (AudioManager* a = AudioManager::Instance()) a->PlaySoundMisc("flappy_finish");
        StartCoroutine(WaitFireworkAndWin());
    } else if (IsContinuous()) {
        StartCoroutine(_reviveIsShowed ? WaitAndShowLeaderboard() : WaitAndShowReviveWindow());
    } else {
        StartCoroutine(WaitAndFail());
        _reviveIsShowed = false;
    }
}

Task LevelProcessorPixelFlappy::WaitFireworkAndWin() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
    co_await WaitForSeconds(2.0);
    StartEnding();
}

// The failure takes two seconds, one before the fail screen and one after it. The repeat goes
// through an interstitial on the last level or when the settings ask for one; without a game
// manager the level counts as the last.
Task LevelProcessorPixelFlappy::WaitAndFail() {
    ProgressBarAction(false);
    // The run is played again in this scene, so no failed stage reaches the flow; the failure is
    // still reported once, as a failed stage would report it.
    LevelAnalytics::SendLevelProgress(false);
    co_await WaitForSeconds(1.0);
    if (UIMenuPixelFlappy* m = menu.Get()) m->ShowFail();
    if (AudioManager* a = AudioManager::Instance()) a->PlayFail();
    co_await WaitForSeconds(1.0);
    GameManager* gm = GameManager::Instance();
    bool last = gm ? gm->IsLastLevel() : true;
    if (last || (m_currentSettings && m_currentSettings->ShowAdsAfterFail)) ShowInterstitialAndRestart();
    else RestartGame();
}

// The first callback leads to the rewarded ad, the second ends the run. Without a window the
// leaderboard opens directly, so the run does not wait for an answer.
Task LevelProcessorPixelFlappy::WaitAndShowReviveWindow() {
    ProgressBarAction(false);
    co_await WaitForSeconds(1.0);
    if (PixelFlappyReviveWindow* w = _reviveWindow.Get()) {
        w->Open([this] { ShowReviveAd(); }, [this] { ShowLeaderboard(); });
    } else {
        Log::Error("LEVEL PROCESSOR PIXEL FLAPPY: no revive window; the run ends");
        ShowLeaderboard();
    }
    if (AudioManager* a = AudioManager::Instance()) a->PlayFail();
}

Task LevelProcessorPixelFlappy::WaitAndShowLeaderboard() {
    ProgressBarAction(false);
    co_await WaitForSeconds(1.0);
    ShowLeaderboard();
}

void LevelProcessorPixelFlappy::ShowReviveAd() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        ShowLeaderboard();
        return;
    }
    // The ad can end after this level is gone, so the callbacks hold a Ref and do nothing when it
    // gives null.
    Ref<LevelProcessorPixelFlappy> self(this);
    ads->ShowRewardAd(
        "revive_reward",
        [self] {
            if (LevelProcessorPixelFlappy* p = self.Get()) p->HealAndContinue();
        },
        [self] {
            if (LevelProcessorPixelFlappy* p = self.Get()) p->ShowLeaderboard();
        });
}

void LevelProcessorPixelFlappy::ShowLeaderboard() {
    // The run's own screen (its full-screen tap button above all) lies over the interface: the leaderboard
    // that takes over the flow must be seen and take the taps.
    if (UIMenuPixelFlappy* m = menu.Get()) m->GetGameObject()->SetActive(false);
    if (UIManager* ui = UIManager::Instance()) ui->ShowLeaderboard();
    else Log::Warning("LEVEL PROCESSOR PIXEL FLAPPY: no interface manager for the leaderboard");
}

// The order matters. The flag goes up first because Clear reads it to keep the passed-pipe count,
// and GameOver later reads it to withhold a second offer. SetupHealth(1) comes after RestartGame,
// whose Clear refills the hit points and would undo it.
void LevelProcessorPixelFlappy::HealAndContinue() {
    _reviveIsShowed = true;
    RestartGame();
    if (PixelFlappyPipesSpawner* s = spawner.Get()) {
        s->Clear();
        s->Setup(Speed(), PipesDistance(), m_pipesMAX);
    }
    if (UIMenuPixelFlappy* m = menu.Get()) m->HideTimeToFun();
    if (PixelFlappyHealth* h = health.Get()) h->SetupHealth(1);
}

void LevelProcessorPixelFlappy::ShowInterstitialAndRestart() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        RestartGame();
        return;
    }
    Ref<LevelProcessorPixelFlappy> self(this);
    ads->ShowInterstitialAd(
        "level_fail",
        [self] {
            if (LevelProcessorPixelFlappy* p = self.Get()) p->RestartGame();
        },
        false);
}

// Clear comes before the set-up because it removes the handlers that the set-up adds. The money
// counter's speed is reset after Clear, since that can call OnPipePassed, which speeds the counter
// up.
void LevelProcessorPixelFlappy::RestartGame() {
    LevelUi::ShowFlash();
    if (AudioManager* a = AudioManager::Instance()) a->FadeMusic(false);
    Clear();
    ResetProgressBar();
    if (UIManager* ui = UIManager::Instance())
        if (UIPanelMoneyCounter* c = ui->MoneyCounter()) c->ResetCounterSpeed();
    if (IsContinuous()) SetupLevelContinuous();
    else SetupLevel();
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsStartPlayLevel();
}

void LevelProcessorPixelFlappy::DetachRun() {
    if (UIMenuPixelFlappy* m = menu.Get()) m->OnTapButtonEvent.Remove(this, &LevelProcessorPixelFlappy::OnTapButton);
    if (PixelFlappyFish* f = fish.Get()) {
        f->OnPipePassedEvent.Remove(this, &LevelProcessorPixelFlappy::OnPipePassed);
        f->OnDeathEvent.Remove(this, &LevelProcessorPixelFlappy::OnDeathFish);
    }
}

void LevelProcessorPixelFlappy::Clear() {
    DetachRun();
    if (HealthCount() > 0)
        if (PixelFlappyHealth* h = health.Get()) h->Clear();
    if (!IsContinuous() || !_reviveIsShowed) {
        // From -1 the call below raises the count to 0 and sends it to the menu, for example as 0
        // of 3. A revived continuous run skips this and keeps its count.
        m_pipesCounter = -1;
        OnPipePassed(false);
        if (PixelFlappyPipesSpawner* s = spawner.Get()) {
            s->Clear();
            s->Setup(Speed(), PipesDistance(), m_pipesMAX);
        }
    }
    m_gameOver = false;
    m_gameStarted = false;
    // A finite level is left without pipes, and SetupRun builds them again. A continuous one keeps
    // its pipes, paused.
    if (PixelFlappyPipesSpawner* s = spawner.Get()) {
        if (IsContinuous()) s->Pause();
        else s->Clear();
    }
    if (PixelFlappyRewardPool* p = rewardPool.Get()) p->Clear();
    if (WallsMover* w = walls.Get()) w->Clear();
    if (PixelFlappyShark* s = shark.Get()) s->Clear();
    if (PixelFlappyFish* f = fish.Get()) f->Clear();
}

// --- Ending -----------------------------------------------------------------------------------------

void LevelProcessorPixelFlappy::OnEnding(bool animate) {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    if (animate)
        if (UIMenuPixelFlappy* m = menu.Get()) m->HideDevice();
    LevelUi::ShowFlash();
    SkeletonAnimation* s = skeletonProlog.Get();
    if (animate && s) {
        HookStory();
        // Once the end clip plays, OnCompleteProlog completes the stage when it finishes. With no
        // animation, skeleton or clip the lines below do it at once, so either path completes the
        // stage a single time.
        if (s->SetAnimation(kClipEnd, false)) return;
    }
    ProgressBarAction(true);
    CompleteStage();
}

// --- Lifetime ---------------------------------------------------------------------------------------

void LevelProcessorPixelFlappy::OnDisable() {
    DetachRun();
    Resources::UnloadUnused();
}

// The story skeleton holds handlers that point to this component, so they come off before it goes
// away.
void LevelProcessorPixelFlappy::OnDestroy() { UnhookStory(); }

}  // namespace tp
