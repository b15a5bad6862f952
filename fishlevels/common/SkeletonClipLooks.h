#pragma once
/// Placeholder art for a skeleton's clips: our skeletons pose bones that nothing draws, so each
/// character, door, jet or pipe says with this what a clip means on screen. A look names a clip
/// (or, with one "*", every clip that begins and ends so: "fish_death_*", "mind_*_start") and what starting that clip changes: the tint
/// of this object's sprite, objects shown and hidden (eyes, signs, a stream), and the pose of
/// `pose` (by default this object). A clip that no look names changes nothing. The skeleton is
/// the one on this object, else the nearest above it, so a look can sit on a child of what moves.
/// Two things follow the skeleton every frame: with `bone` set, the pose's position is its place in
/// the scene plus that bone's offset (so clips visibly bob, swim and fly), and the sprites below
/// this object take this object's sprite alpha (a fading character fades whole). With `faceMotion` the look turns
/// to face the way it swims.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class SkeletonAnimation;
class SpriteRenderer;

class SkeletonClipLooks : public Component {
public:
    struct Look {
        std::string clip;
        /// When set, the look applies only while the skeleton wears this skin.
        std::string skin;
        bool setColor = false;
        /// The tint of this object's sprite, and of the sprites of `tint` (fins, tails, claws).
        Color color;
        std::vector<Ref<GameObject>> tint;
        std::vector<Ref<GameObject>> show;
        std::vector<Ref<GameObject>> hide;
        /// Shown while the clip plays: hidden again when it completes or leaves the track.
        std::vector<Ref<GameObject>> flash;
        bool setScale = false;
        Vec2 scale{1.0f, 1.0f};
        bool setRotation = false;
        float rotation = 0.0f;
        /// A new text for this object's sprite label: a text key, shown in the current language (a
        /// text with no key shows as it is).
        bool setLabel = false;
        std::string label;

        void Fields(FieldReader& f);
        bool Matches(const std::string& clipName) const;
    };

    std::vector<Look> looks;
    /// What the scale and rotation of a look apply to (this object when empty).
    Ref<Transform> pose;
    /// The skeleton whose clips are shown (found on this object or above it when empty).
    Ref<SkeletonAnimation> skeleton;
    /// A bone whose offset moves the pose ("" for none).
    std::string bone;
    /// Turn the look (mirror it) to face the way the object above it moves sideways.
    bool faceMotion = false;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// Applies every look that names `clip`, in list order.
    void Apply(const std::string& clip);

private:
    void OnClipStart(const std::string& clip);
    void OnClipDone(const std::string& clip);
    Ref<SkeletonAnimation> m_skeleton;
    Ref<SpriteRenderer> m_sprite;
    Vec2 m_basePosition;
    std::string m_flashClip;
    std::vector<Ref<GameObject>> m_flashing;
    float m_alpha = 1.0f;
    bool m_tracking = false;
    float m_lastX = 0.0f;
};

}  // namespace tp
