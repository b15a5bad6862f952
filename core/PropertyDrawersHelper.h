#pragma once
/// Names the level tools offer for music, and the random pick for levels whose music is not set.
#include <array>
#include <string>

namespace tp {

class PropertyDrawersHelper {
public:
    /// In this order; "Main" is the main menu's track.
    static const std::array<std::string, 5>& MusicTracks();
    /// One of the five tracks, uniformly at random.
    static std::string GetRandomMusicTrackName();
};

}  // namespace tp
