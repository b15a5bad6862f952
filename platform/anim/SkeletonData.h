#pragma once
/// A skeleton and its clips, read from a JSON data asset (e.g. "skeletons/fish"):
///   { "bones": [ { "name": "root" },
///                { "name": "head", "parent": "root", "position": [0, 1], "scale": [1, 1] } ],
///     "skins": ["default", "mind_stop"],
///     "clips": [ { "name": "idle", "duration": 1.0,
///                  "bones": { "head": { "position": [[0, 0, 1], [0.5, 0, 1.2]], "scale": [[0, 1, 1]] } },
///                  "tint": [[0, 1, 1, 1, 1], [1.0, 0.4, 0.4, 0.4, 1]],
///                  "events": [ { "time": 0.5, "name": "pb_action", "string": "", "audio": "sfx/splash" } ] } ] }
/// Bone keys are [time, x, y], linear between keys and held before the first and after the last.
/// Bones come parents first; a bone's position is in its parent's space, scaled by the parent.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"

namespace tp {

struct BoneDef {
    std::string name;
    /// Index of the parent in `SkeletonData::bones`, or -1 for a root.
    int parent = -1;
    Vec2 position{};
    Vec2 scale{1.0f, 1.0f};
};

struct Vec2Key {
    float time = 0.0f;
    Vec2 value{};
};

struct BoneTrack {
    int bone = -1;
    std::vector<Vec2Key> position;  // empty: the clip leaves the position alone
    std::vector<Vec2Key> scale;
};

/// A named moment of a clip; handlers read the name, the text and the sound path.
struct SkeletonEvent {
    float time = 0.0f;
    std::string name;
    std::string stringValue;
    std::string audioPath;
};

/// A colour the drawn skeleton is multiplied by, from this time on (linear to the next key).
struct ColorKey {
    float time = 0.0f;
    Color value = Color::White();
};

struct SkeletonClip {
    std::string name;
    /// Seconds; one pass of the clip.
    float duration = 0.0f;
    std::vector<BoneTrack> bones;
    /// Sorted by time (file order among equal times).
    std::vector<SkeletonEvent> events;
    /// "tint": [[time, r, g, b, a], ...]; empty: the clip leaves the colour alone (white).
    std::vector<ColorKey> tint;
};

class SkeletonData {
public:
    std::string name;
    std::vector<BoneDef> bones;
    /// Skin names; a skeleton always has "default" even when the file lists none.
    std::vector<std::string> skins;
    std::vector<SkeletonClip> clips;

    const SkeletonClip* FindClip(const std::string& clipName) const;
    int FindBone(const std::string& boneName) const;
    bool HasSkin(const std::string& skin) const;

    /// Parses skeleton data; nullptr and an error line when the text is not a JSON object.
    /// Broken entries are logged and skipped.
    static std::shared_ptr<SkeletonData> FromJson(const std::string& text, const std::string& where);
};

template <>
struct ResourceLoader<SkeletonData> {
    static std::shared_ptr<SkeletonData> Load(const std::string& path);
};

/// Linear value of keys at `time` (held outside them); `fallback` when there are none.
Vec2 SampleKeys(const std::vector<Vec2Key>& keys, float time, Vec2 fallback);
Color SampleKeys(const std::vector<ColorKey>& keys, float time, Color fallback);

}  // namespace tp
