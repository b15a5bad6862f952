#pragma once
/// Input handlers that take no touches on colliders: the button handler answers through the
/// interface's answer buttons; the stub handler of the mini-games only names its kind.
#include "core/levels/LevelUserHandlerBase.h"

namespace tp {

class UserButtonsHandler : public LevelUserHandlerBase {
public:
    void RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn wrong) override;
    void RegisterHandlers(IndexFn) override {}
    void UnRegisterHandlers() override {}
    void ShowHandlers(int stage) override;
    void HideHandlers() override;
    void ResetHandlers() override {}
    void SetWaitUser() override {}
    void RegisterKeyPressHandler(IndexFn key) override;

protected:
    void SetHandlerType() override { m_handlerType = eHandlerType::Buttons; }
};

class UserStubHandler : public LevelUserHandlerBase {
public:
    void RegisterHandlers(LevelSettings::Answer&, CorrectFn, WrongFn) override {}
    void RegisterHandlers(IndexFn) override {}
    void UnRegisterHandlers() override {}
    void ShowHandlers(int) override {}
    void HideHandlers() override {}
    void ResetHandlers() override {}
    void SetWaitUser() override {}
    void RegisterKeyPressHandler(IndexFn) override {}
    void Update() override {}

protected:
    /// By the active scene's name: "chatmaster", "flappy", "flappypix", "pipes", else None.
    void SetHandlerType() override;
};

}  // namespace tp
