#pragma once
/// Input handlers of the animation-choice levels answered with colliders: a touch on a named
/// collider calls the level's correct or wrong answer callback, each at most once per
/// registration (both are dropped after either is called).
#include <array>
#include <vector>

#include "core/levels/LevelSubProcessor.h"
#include "core/levels/LevelTutorialControllerValves.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "fishlevels/common/SwitchValveCollider.h"

namespace tp {

/// What the four answer handlers share: registration, call-once callbacks, showing and hiding colliders.
class AnswerCollidersHandler : public LevelUserHandlerBase {
public:
    /// Hides the interface's answer buttons and the colliders, keeps the callbacks and stops the
    /// valves tutorial.
    void RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn wrong) override;
    void RegisterHandlers(IndexFn) override {}
    void UnRegisterHandlers() override {}
    void HideHandlers() override {}
    void ResetHandlers() override {}
    void SetWaitUser() override {}
    void RegisterKeyPressHandler(IndexFn) override {}

protected:
    void SetHandlerType() override { m_handlerType = eHandlerType::Valves; }
    /// The collider objects this handler shows and hides.
    virtual std::vector<Ref<GameObject>>& Colliders() = 0;
    virtual LevelTutorialControllerValves* ValvesTutorial() const { return nullptr; }
    /// Deactivates every collider's object and closes touches.
    virtual void HideColliders();
    void ShowColliders();
    void StartValvesTutorial();
    void StopValvesTutorial();
    void CallCorrect();
    void CallWrong(const std::string& clip);

    CorrectFn correctCallback;
    WrongFn wrongCallback;
};

/// The saw level: a bottom valve, a right valve and the saw; the right valve answers correctly
/// only once the bottom one is open.
class SawCollidersHandler : public AnswerCollidersHandler {
public:
    Ref<LevelTutorialControllerValves> _tutorialController;
    std::vector<Ref<GameObject>> colliders03;
    Ref<SwitchValveCollider> switchValve32;

    void Fields(FieldReader& f) override;
    void ShowHandlers(int stage) override;

protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
    std::vector<Ref<GameObject>>& Colliders() override { return colliders03; }
    LevelTutorialControllerValves* ValvesTutorial() const override { return _tutorialController.Get(); }

private:
    void OnCompleteAnimation();
    /// Plays a clip on the sub-processor and waits for its end; without one, goes on at once.
    void PlaySub(const std::string& clip, bool loop, bool waitEnd);
    int m_stage = 0;
    /// [0]: 0 nothing opened, 1 the bottom valve opened.
    std::array<int, 2> m_stage03State{};
    Ref<LevelSubProcessor> m_subProcessor;
    bool m_subSearched = false;
};

/// The first tutorial level: one right collider ("handle01") that also flies coins.
class TutorialCollidersHandler : public AnswerCollidersHandler {
public:
    Ref<LevelTutorialControllerValves> handController;
    std::vector<Ref<GameObject>> colliders;

    void Fields(FieldReader& f) override;
    void RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn wrong) override;
    void ShowHandlers(int stage) override;

protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
    std::vector<Ref<GameObject>>& Colliders() override { return colliders; }
    LevelTutorialControllerValves* ValvesTutorial() const override { return handController.Get(); }
    void HideColliders() override;
};

/// Two steps: the first collider with a sliding hand, then a right and a wrong one.
class UserTwoCollidersHandler : public AnswerCollidersHandler {
public:
    Ref<SkeletonAnimation> tutorHand;
    std::vector<Ref<GameObject>> colliders;

    void Fields(FieldReader& f) override;
    void ShowHandlers(int stage) override;

protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
    std::vector<Ref<GameObject>>& Colliders() override { return colliders; }
    void HideColliders() override;
};

/// A right and a wrong collider with the valves tutorial.
class WashMashinesCollidersHandler : public AnswerCollidersHandler {
public:
    Ref<LevelTutorialControllerValves> _handsTutorial;
    std::vector<Ref<GameObject>> colliders;

    void Fields(FieldReader& f) override;
    void ShowHandlers(int stage) override;

protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
    std::vector<Ref<GameObject>>& Colliders() override { return colliders; }
    LevelTutorialControllerValves* ValvesTutorial() const override { return _handsTutorial.Get(); }
};

}  // namespace tp
