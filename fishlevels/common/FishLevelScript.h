#pragma once
/// Names shared by the level processors of the fish rescue levels: the log lines, clips and
/// sounds of the script every family repeats (set-up, click, free-pass poll, swim-out, death,
/// fail sequence).
namespace tp::FishLevelScript {

inline constexpr const char* kStartLevelLog = "LEVEL PROCESSOR: Start Level!";
/// Followed by the handle index in decimal.
inline constexpr const char* kClickLog = "LEVEL CONTROLLER WATER: On Click: ";
/// Followed by the name of the object that killed.
inline constexpr const char* kDeathLog = "Death: ";
inline constexpr const char* kFailLog = "Fail!";

inline constexpr const char* kClipWaiting = "fish_surprise_tile";
inline constexpr const char* kClipSwimming = "fish_swimming_tile";
inline constexpr const char* kClipStuck = "fish_funk";
inline constexpr const char* kClipDeathCrush = "fish_death_crush";
inline constexpr const char* kClipDeathLava = "fish_death_lava";
inline constexpr const char* kClipDeathCrushIdle = "fish_death_crush_idle";
inline constexpr const char* kClipDeathLavaIdle = "fish_death_lava_idle";
/// The hero being sucked into the pump.
inline constexpr const char* kClipSucked = "fish_swimming_item_hands";

inline constexpr const char* kSoundFlow = "fish_flow";
inline constexpr const char* kSoundFlowTogether = "fish_flow_together";

/// Seconds between the free-pass poll's cycles, and from a free segment to the swim-out.
inline constexpr float kPollPeriod = 0.5f;
inline constexpr float kSwimOutDelay = 0.3f;
/// Seconds between the exit scan's cycles.
inline constexpr float kScanPeriod = 0.1f;

}  // namespace tp::FishLevelScript
