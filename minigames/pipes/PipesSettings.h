#pragma once
/// The data asset of the glass-pipe maze, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct PipesSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
