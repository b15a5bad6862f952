#pragma once
/// The data asset of the picture rings, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct CirclesSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
