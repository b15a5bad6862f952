/*
 * Passes the button handler's calls on to the shared level interface and gives the stub handler
 * its type from the active scene's name, so neither handler keeps answers or touches of its own
 * here.
 */
#include "core/levels/UserButtonsHandler.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(UserButtonsHandler);
TP_REGISTER_COMPONENT(UserStubHandler);

void UserButtonsHandler::RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn wrong) {
    LevelUi::RegisterButtons(answer, std::move(correct), std::move(wrong));
}

void UserButtonsHandler::ShowHandlers(int) { LevelUi::ShowGameLevelButtons(); }
void UserButtonsHandler::HideHandlers() { LevelUi::HideGameLevelButtons(false); }
void UserButtonsHandler::RegisterKeyPressHandler(IndexFn key) { LevelUi::RegisterKeyPressHandler(std::move(key)); }

void UserStubHandler::SetHandlerType() {
    World* w = World::Current();
    const std::string scene = w ? w->ActiveScene().name : std::string();
    // Whole names are compared, so "flappypix" is not taken for "flappy"; with no current world no
    // name matches and the type is None.
    if (scene == "chatmaster")
        m_handlerType = eHandlerType::ChatMaster;
    else if (scene == "flappy")
        m_handlerType = eHandlerType::Flappy;
    else if (scene == "flappypix")
        m_handlerType = eHandlerType::FlappyPixel;
    else if (scene == "pipes")
        m_handlerType = eHandlerType::Pipes;
    else
        m_handlerType = eHandlerType::None;
}

}  // namespace tp
