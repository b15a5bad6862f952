/*
 * True for a development executable or for settings with IsDebugBuild; missing settings count as
 * false.
 */
#include "tools/debug/DebugBuild.h"

#include "core/GameSettings.h"
#include "platform/Application.h"

namespace tp {

bool IsDebugToolsBuild() {
    if (Application::IsDevelopmentBuild()) return true;
    const GameSettings* gs = GameSettings::Instance();
    return gs && gs->IsDebugBuild;
}

}  // namespace tp
