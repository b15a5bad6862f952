#pragma once
/// The bot-name generator of the simulated leaderboard; its lists and names come with the leaderboard.
#include "core/Singleton.h"

namespace tp {

class SmartGenerator : public Singleton<SmartGenerator> {};

}  // namespace tp
