#pragma once
/// Base of every level scene's input handler: turns touches on the level's handle colliders
/// (layer "UserCollider") into level callbacks. The game manager hands the first one in the
/// scene to the level controller and the processor.
#include <functional>
#include <string>

#include "core/levels/LevelSettings.h"
#include "core/levels/TouchTargets.h"
#include "platform/Component.h"

namespace tp {

class LevelUserHandlerBase : public Component {
public:
    enum class eHandlerType { None = 0, Buttons = 1, Valves = 2, Flappy = 3, Pipes = 4, FlappyPixel = 5, ChatMaster = 6, Scissors = 7, Circles = 8 };
    using CorrectFn = std::function<void()>;
    using WrongFn = std::function<void(const std::string& clip)>;
    using IndexFn = std::function<void(int)>;

    /// Screen pixels a moving touch must travel from its start before it is handled.
    static constexpr float kSwipeThreshold = 70.0f;

    eHandlerType HandlerType() const { return m_handlerType; }
    static const char* HandlerTypeName(eHandlerType t);

    /// Answer callbacks of an animation-choice level; each handler calls one of them at most once.
    virtual void RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn wrong) = 0;
    /// The valve-index callback of a fish level.
    virtual void RegisterHandlers(IndexFn callback) = 0;
    virtual void UnRegisterHandlers() = 0;
    virtual void ShowHandlers(int stage) = 0;
    virtual void HideHandlers() = 0;
    virtual void ResetHandlers() = 0;
    /// Accept the next touch.
    virtual void SetWaitUser() = 0;
    virtual void RegisterKeyPressHandler(IndexFn key) = 0;

    /// The level is over: per-frame input stops for good (forced completion).
    void SetLevelComplete() { m_isCompleteLevel = true; }
    bool IsLevelComplete() const { return m_isCompleteLevel; }
    bool IsWaitingTouch() const { return m_waitTouch; }

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    virtual void SetHandlerType() = 0;
    /// The pointer path (same hit handling); the frame step does not run it.
    virtual void mouseUpdate();
    virtual void touchUpdate();
    /// Handles a hit; true when it was consumed.
    virtual bool ProcessInfo(const HandleHit& hitInfo);

    /// Point probe at a screen position against the handle layer; speeds up the coin counter on a hit.
    HandleHit ProbeAt(Vec2 screen);

    eHandlerType m_handlerType = eHandlerType::None;
    bool m_waitTouch = false;
    bool m_isTouched = false;
    bool m_isCompleteLevel = false;
    bool m_camMain = false;
    uint32_t m_mask = 0;
    float m_swipeThreshould = kSwipeThreshold;
    Vec2 m_startTouchPos;
};

}  // namespace tp
