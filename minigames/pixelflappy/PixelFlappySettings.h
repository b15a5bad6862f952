#pragma once
/// The pixel flappy levels (resource "pixelflappysettings", loaded once and handed out by the game
/// manager; read-only in play). Stage parameter n plays entry n - 1.
#include <memory>
#include <string>
#include <vector>

#include "minigames/pixelflappy/PixelFlappyPresetSettings.h"
#include "platform/Fields.h"

namespace tp {

struct PixelFlappySettings {
    /// Caps of the data: a finite level's pipes and the fish's hit points.
    static constexpr int kMaxPipes = 1000;
    static constexpr int kMaxHealth = 100;

    struct PixelFlappyLevel {
        /// Editor display state; nothing in play reads it.
        bool m_foldout = false;
        /// The weighted reward layouts of the level; none: the reward spawner's default.
        std::shared_ptr<PixelFlappyPresetSettings> CoinsPresetSettings;
        /// Handed to the fish at set-up; the fish behaves the same either way.
        bool IsTutor = false;
        /// Pipes without end: one revive offer, then the leaderboard.
        bool IsContinuous = false;
        /// A lost finite run shows an interstitial before it is played again.
        bool ShowAdsAfterFail = false;
        /// Carried in the asset; nothing in play reads them.
        bool FadeIn = false;
        bool FadeOut = false;
        /// The story resource under "pixelflappystories/".
        std::string backgroundSkeleton;
        /// Hit points of the fish; 0 or less: the first damaging contact kills.
        int HealthCount = 0;
        /// Pipes before the finish line; 0: endless pipes, no finish line.
        int PipesCount = 3;
        /// Pipes come 2 x this apart (world units).
        float PipesDistance = 1.0f;
        /// Scrolling speed of walls, pipes and rewards, world units per second.
        float Speed = 1.0f;

        /// Reads the fields; a negative pipe count, or a spacing or speed that is not above 0, is
        /// logged and replaced by its default, and counts above the caps by the caps, so that the
        /// run can still be played.
        void Fields(FieldReader& f);
    };

    std::vector<PixelFlappyLevel> Levels;

    /// Logs the index, then returns the entry at it; an index outside the list logs
    /// "PIXEL FLAPPY SETTINGS: Wrong ID: <idx>" and gives the first entry (nullptr for an empty list).
    const PixelFlappyLevel* GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("Levels", Levels); }
};

}  // namespace tp
