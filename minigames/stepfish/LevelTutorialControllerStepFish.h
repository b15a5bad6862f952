#pragma once
/// The step fish tutorial: once nobody has touched the screen for a while, the hand points at the
/// first slot of the row ahead that the player's fish can eat. Any touch hides it and the wait
/// starts again.
#include <memory>

#include "core/GamesTimer.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/TutorialHand.h"
#include "minigames/stepfish/StepFishActors.h"
#include "minigames/stepfish/StepFishBoard.h"

namespace tp {

class LevelTutorialControllerStepFish : public LevelTutorialController {
public:
    enum class State { Stop = 0, Hide = 1, Show = 2 };

    /// What the hand may point at: the player's fish and the row generator.
    class Settings : public LevelTutorialSettings {
    public:
        Settings(bool activeState, StepFish::Fish* fish, StepFish::RowGenerator* rowGenerator)
            : LevelTutorialSettings(activeState), _fish(fish), _rowGenerator(rowGenerator) {}
        StepFish::Fish* Fish() const { return _fish.Get(); }
        StepFish::RowGenerator* RowGenerator() const { return _rowGenerator.Get(); }

    private:
        Ref<StepFish::Fish> _fish;
        Ref<StepFish::RowGenerator> _rowGenerator;
    };

    State _state = State::Stop;
    Ref<TutorialHand> _hand;
    /// The idle time before the hand shows (its range is scene data).
    games::Timer _clickTimer;

    /// "_state", "_hand" (ref), "_clickTimer".
    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Keeps `s` when it is step fish settings, else keeps none (and never shows the hand).
    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override;
    void StartTutorial() override;
    void StopTutorial() override;

    /// A finger is on the screen.
    static bool ScreenIsPressed();
    void HideTutorialHand();
    State CurrentState() const { return _state; }
    const std::shared_ptr<Settings>& CurrentSettings() const { return _settings; }
    /// The slot the hand would point at now, or null.
    StepFish::Slot* HintSlot() const;

private:
    void ShowTutorialHand(games::Timer* timer);
    std::shared_ptr<Settings> _settings;
};

}  // namespace tp
