#pragma once
/// The data asset of the scissors game, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct ScissorsSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
