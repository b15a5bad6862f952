#pragma once
/// Input handlers of the fish rescue levels: a touch on a handle opens its valve gate, and once
/// the gate has moved the handler reports the valve's index to the processor. Touches stay
/// closed until the processor calls SetWaitUser.
#include <vector>

#include "core/levels/LevelUserHandlerBase.h"
#include "fishlevels/common/WaterColliderMover.h"

namespace tp {

/// Any handle whose name begins with "Handle"; a handle without a gate is ignored.
class UserFluidCollidersHandler : public LevelUserHandlerBase {
public:
    std::vector<Ref<WaterColliderMover>> valves;

    void Fields(FieldReader& f) override;

    void RegisterHandlers(LevelSettings::Answer&, CorrectFn, WrongFn) override {}
    void RegisterHandlers(IndexFn callback) override;
    void UnRegisterHandlers() override;
    void ShowHandlers(int) override {}
    void HideHandlers() override {}
    void ResetHandlers() override;
    void SetWaitUser() override { m_waitTouch = true; }
    void RegisterKeyPressHandler(IndexFn) override {}

protected:
    void SetHandlerType() override { m_handlerType = eHandlerType::Valves; }
    bool ProcessInfo(const HandleHit& hitInfo) override;
    /// Opens the gate on `tr`; false (touches reopened) when there is none.
    bool OpenValve(Transform* tr);
    /// Index reported for the moved gate: its place in `valves`, 0 when it is not there.
    virtual int IndexOf(const WaterColliderMover* mover) const;
    void ResetAllValves();

    IndexFn OnOpenedHandleEvent;
    Ref<WaterColliderMover> m_currentMover;

private:
    void OnCompleteMove();
};

/// Only "Handle01" to "Handle04", each of which carries a gate.
class UserWaterCollidersHandler : public UserFluidCollidersHandler {
protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
};

/// Three gates; the first and the third open only once the middle one is open, else they shake.
class SmartphoneCollidersHandler : public UserFluidCollidersHandler {
public:
    Ref<WaterColliderMover> valve01;
    Ref<WaterColliderMover> valve02;
    Ref<WaterColliderMover> valve03;

    void Fields(FieldReader& f) override;
    void Awake() override;

protected:
    bool ProcessInfo(const HandleHit& hitInfo) override;
    int IndexOf(const WaterColliderMover* mover) const override;
};

}  // namespace tp
