#pragma once
/// Tutorials of a level scene (hands that show the player what to touch). The level processor
/// hands every tutorial of its scene one shared settings object and stops them all once the
/// level's outcome is decided.
#include <memory>

#include "platform/Component.h"

namespace tp {

/// What a tutorial is told by the level: whether it may show at all.
class LevelTutorialSettings {
public:
    explicit LevelTutorialSettings(bool activeState) : _activeState(activeState) {}
    virtual ~LevelTutorialSettings() = default;
    bool ActiveState() const { return _activeState; }

private:
    bool _activeState;
};

/// Implemented by every tutorial component; found in the scene by this interface.
class ITutorialController {
public:
    virtual ~ITutorialController() = default;
    virtual void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) = 0;
    virtual void StartTutorial() = 0;
    virtual void StopTutorial() = 0;
};

/// Base of the tutorial components.
class LevelTutorialController : public Component, public ITutorialController {
public:
    void StartTutorial() override {}
    void StopTutorial() override {}
};

}  // namespace tp
