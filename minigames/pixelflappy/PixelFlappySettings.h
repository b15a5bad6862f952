#pragma once
/// The data asset of pixel flappy, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct PixelFlappySettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
