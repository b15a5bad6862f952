#include "ui/leaderboard/SmartGenerator.h"

#include "platform/ComponentRegistry.h"

namespace tp {
TP_REGISTER_COMPONENT(SmartGenerator);
}
