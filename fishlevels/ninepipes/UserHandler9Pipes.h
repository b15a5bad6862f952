#pragma once
/// The nine-pipes level's touches: a tap on a child collider named "collider…" of a pipe object
/// ("Pipe…") sends the hero into that pipe. Valve gates, should a scene hold any, are opened
/// without a report.
#include "core/levels/LevelUserHandlerBase.h"

namespace tp {

class LevelProcessor9Pipes;
class WaterColliderMover;

class UserHandler9Pipes : public LevelUserHandlerBase {
public:
    Ref<LevelProcessor9Pipes> level;

    void Fields(FieldReader& f) override;

    void RegisterHandlers(LevelSettings::Answer&, CorrectFn, WrongFn) override {}
    void RegisterHandlers(IndexFn callback) override;
    void UnRegisterHandlers() override;
    void ShowHandlers(int) override {}
    void HideHandlers() override {}
    void ResetHandlers() override;
    void SetWaitUser() override;
    void RegisterKeyPressHandler(IndexFn) override {}

    void OpenValve(Transform* tr);

protected:
    void SetHandlerType() override { m_handlerType = eHandlerType::None; }
    bool ProcessInfo(const HandleHit& hitInfo) override;

private:
    void OnCompleteMove() {}
    IndexFn OnOpenedHandleEvent;
    Ref<WaterColliderMover> m_currentMover;
};

}  // namespace tp
