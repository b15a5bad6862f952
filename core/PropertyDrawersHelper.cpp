/*
 * Holds the fixed list of music track names and picks one with a random index whose bound is the
 * list's own size.
 */
#include "core/PropertyDrawersHelper.h"

#include "platform/Random.h"

namespace tp {

const std::array<std::string, 5>& PropertyDrawersHelper::MusicTracks() {
    static const std::array<std::string, 5> tracks = {"Aquarium", "Danger", "Funny", "Tumba", "Main"};
    return tracks;
}

std::string PropertyDrawersHelper::GetRandomMusicTrackName() {
    const auto& t = MusicTracks();
    return t[static_cast<size_t>(Random::Range(0, static_cast<int>(t.size())))];
}

}  // namespace tp
