#pragma once
/// The data asset of the colour-flow game, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct FlowSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
