#pragma once
/// The data asset of the painter, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct PainterSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
