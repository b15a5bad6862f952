#pragma once
/// Whether the developer tools may run: a debug build of the game's settings, or a development build
/// of the executable (`--development`). Release builds have neither, so they never open the debug
/// panel, flip the no-ads flag or open levels from it.
namespace tp {

bool IsDebugToolsBuild();

}  // namespace tp
