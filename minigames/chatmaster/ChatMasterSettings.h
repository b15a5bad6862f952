#pragma once
/// The data asset of the chat level, handed out by the game manager. Its fields come with the mini-game.
#include "platform/Fields.h"

namespace tp {

struct ChatMasterSettings {
    void Fields(FieldReader&) {}
};

}  // namespace tp
