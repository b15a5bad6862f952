#pragma once
/// The pixel flappy level: a pixel-art fish swims on the spot while walls, pipes and rewards scroll
/// from right to left and every tap makes it jump. A finite level ends with a finish line that wins
/// it; a lost finite run is played again in the same scene. A continuous level has endless pipes,
/// one revive offer for a rewarded ad, and ends in the leaderboard. The processor never fails its
/// stage.
#include <memory>
#include <string>

#include "core/levels/LevelProcessorWithParameters.h"
#include "minigames/pixelflappy/PixelFlappySettings.h"

namespace tp {

class PixelFlappyFish;
class PixelFlappyHealth;
class PixelFlappyShark;
class PixelFlappyPipesSpawner;
class PixelFlappyRewardSpawner;
class PixelFlappyRewardPool;
class PixelFlappyReviveWindow;
class SkeletonAnimation;
class UIMenuPixelFlappy;
class WallsMover;

class LevelProcessorPixelFlappy : public LevelProcessorWithParameters {
public:
    using LevelProcessorBase::StartLevel;

    Ref<PixelFlappyFish> fish;
    Ref<PixelFlappyHealth> health;
    Ref<PixelFlappyShark> shark;
    Ref<PixelFlappyPipesSpawner> spawner;
    Ref<PixelFlappyRewardSpawner> rewardSpawner;
    Ref<PixelFlappyRewardPool> rewardPool;
    Ref<UIMenuPixelFlappy> menu;
    Ref<WallsMover> walls;
    Ref<PixelFlappyReviveWindow> _reviveWindow;

    /// Pipes passed in this run.
    int PipeCounter() const { return m_pipesCounter; }
    bool IsGameStarted() const { return m_gameStarted; }
    bool IsGameOver() const { return m_gameOver; }
    bool IsReviveUsed() const { return _reviveIsShowed; }
    const PixelFlappySettings::PixelFlappyLevel* CurrentSettings() const { return m_currentSettings; }
    SkeletonAnimation* StorySkeleton() const;

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void AnimateProlog(bool outside) override;
    void OnEnding(bool animate) override;

private:
    void LoadBackGround();
    /// Attaches the event relay and the clip completion to the story skeleton, once per skeleton.
    void HookStory();
    void UnhookStory();
    void OnCompleteProlog(const std::string& clip);
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }
    void PrepareLevel();
    void SetupLevel();
    void SetupLevelContinuous();
    /// SetupLevel's steps shared with the continuous set-up.
    void SetupRun(bool buildPipes);
    void RestartGame();
    void OnTapButton();
    void StartGame();
    void DoFishJump();
    void OnPipePassed(bool finish);
    void OnDeathFish();
    void GameOver(bool win);
    void ShowLeaderboard();
    void HealAndContinue();
    void ShowInterstitialAndRestart();
    void ShowReviveAd();
    void DetachRun();
    bool IsContinuous() const { return m_currentSettings && m_currentSettings->IsContinuous; }
    float Speed() const { return m_currentSettings ? m_currentSettings->Speed : 1.0f; }
    float PipesDistance() const { return m_currentSettings ? m_currentSettings->PipesDistance : 1.0f; }
    int HealthCount() const { return m_currentSettings ? m_currentSettings->HealthCount : 0; }

    Task WaitFireworkAndWin();
    Task WaitAndFail();
    Task WaitAndShowReviveWindow();
    Task WaitAndShowLeaderboard();

    Ref<GameObject> m_story;
    Ref<SkeletonAnimation> skeletonProlog;
    Ref<SkeletonAnimation> m_hookedStory;
    bool m_outside = false;
    bool m_gameStarted = false;
    int m_pipesCounter = 0;
    int m_pipesMAX = 0;
    bool m_gameOver = false;
    bool _reviveIsShowed = false;
    const PixelFlappySettings::PixelFlappyLevel* m_currentSettings = nullptr;
};

}  // namespace tp
