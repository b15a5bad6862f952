#pragma once
/// The nine-pipes tutorial: at random intervals a hand clicks once on a random pipe, until the
/// level calls Stop when a pipe is chosen.
#include <memory>
#include <vector>

#include "core/GamesTimer.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/TutorialHand.h"

namespace tp {

class LevelTutorialController9Pipes : public LevelTutorialController {
public:
    /// The settings of the nine-pipes level: its pipe controllers (their positions are used).
    class Settings9Pipes : public LevelTutorialSettings {
    public:
        Settings9Pipes(bool activeState, std::vector<Ref<Component>> pipes)
            : LevelTutorialSettings(activeState), _pipes(std::move(pipes)) {}
        const std::vector<Ref<Component>>& Pipes() const { return _pipes; }

    private:
        std::vector<Ref<Component>> _pipes;
    };

    Ref<TutorialHand> _hand;
    /// The interval between hints (its range is scene data).
    games::Timer _clickTimer;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    /// Kept only when it is a Settings9Pipes.
    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override;
    void StartTutorial() override;
    /// The tutorial's own stop (the interface's StopTutorial does nothing here).
    void Stop();

    bool IsActive() const { return _isActive; }

private:
    void OnShowHint(games::Timer* timer);
    std::shared_ptr<Settings9Pipes> _settings;
    bool _isActive = false;
};

}  // namespace tp
