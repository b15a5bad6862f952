/*
 * Reads two switches from the stage's parameter text when a level starts, then uses them to skip
 * or play the prologue and to tell the subclass whether to animate the ending.
 */
#include "core/levels/LevelProcessorWithParameters.h"

#include "core/GameManager.h"
#include "core/LevelParameters.h"

namespace tp {

void LevelProcessorWithParameters::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    SetParameters();
}

void LevelProcessorWithParameters::SetParameters() {
    GameManager* gm = GameManager::Instance();
    // Without a manager, level info or stage the switches keep their present values, which are
    // true on a new processor.
    if (!gm || !gm->CurrentLevelInfo) return;
    const auto* stage = gm->CurrentLevelInfo->Stage();
    if (!stage) return;
    LevelParameters parameters(stage->Parameter);
    parameters.SetBoolValue(LevelParameters::BoolKey::Prolog, m_gameProlog);
    parameters.SetBoolValue(LevelParameters::BoolKey::End, m_gameEnding);
}

void LevelProcessorWithParameters::StartProlog(bool outside) {
    if (!m_gameProlog) {
        CompleteProlog();
        return;
    }
    LevelProcessorBase::StartProlog(outside);
    AnimateProlog(outside);
}

void LevelProcessorWithParameters::StartEnding() { OnEnding(m_gameEnding); }

}  // namespace tp
