#pragma once
/// The level controllers of the physics levels and the mini-games. Each subscribes to its share
/// of the processor's events (complete, fail, progress, animation event, final animation, hide and
/// reset of the progress bar) and shows the progress bar and the top buttons with the main scene.
/// The animation-choice controller is in LevelControllerStandart.h.
#include "core/levels/LevelControllerBase.h"

namespace tp {

/// The fish rescue levels (PhysicValves, PhysicValvesWater2D): the processor gets the input handler.
class LevelControllerWater2D : public LevelControllerBase {
public:
    void StartLevelProcessor() override;
    void StartMainScene() override;

protected:
    void SubscribeToLevelProcessor() override;
};

/// The flappy mini-game: it only ever fails; restarts in place.
class LevelControllerFlappy : public LevelControllerBase {
public:
    void StartMainScene() override;
    void RestartLevel() override;
    bool RestartsInPlace() const override { return true; }
    /// The processor's pipe counter (0 without a flappy processor).
    int PipeCount() const;

protected:
    void SubscribeToLevelProcessor() override;

private:
    void OnStartGame();
    void OnStartFly();
};

/// Shared by the mini-game controllers that show the progress bar and the top buttons with the
/// main scene; each lists its own subscriptions.
class LevelControllerMiniGame : public LevelControllerBase {
public:
    void StartMainScene() override;
};

class LevelControllerPipes : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;
};

class LevelControllerPixelFlappy : public LevelControllerMiniGame {
public:
    int PipeCount() const;

protected:
    void SubscribeToLevelProcessor() override;

private:
    /// A lost run is played again in the scene: the progress bar and the top buttons, hidden
    /// when the run ended, come back.
    void OnReplay();
};

class LevelControllerChatMaster : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;
};

class LevelControllerScissors : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;

private:
    /// "pb_action" is a progress step; "fade" also fades the screen.
    void OnRaisedEvent(const std::string& name);
};

class LevelControllerFlow : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;
};

class LevelControllerPainter : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;
};

class LevelControllerCircles : public LevelControllerMiniGame {
protected:
    void SubscribeToLevelProcessor() override;
};

}  // namespace tp
