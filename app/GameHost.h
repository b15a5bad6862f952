#pragma once
#include "app/Options.h"

namespace tp {
/// Sets up the platform from the options, boots "preloader" and runs frames until a stop
/// condition. Returns the process exit code (2 for a bad input script, 1 for unusable data).
int RunGame(const Options& options);
}  // namespace tp
