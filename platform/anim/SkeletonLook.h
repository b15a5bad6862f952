#pragma once
/// The placeholder drawing of a skeleton's clips. Our skeletons pose bones but draw as one
/// sprite, so this shows what a clip means: when a clip starts, the first look whose `match`
/// occurs in its name tints the skeleton's renderer and shows or hides child objects (a dead
/// fish turns grey with crossed eyes, a pushed button sinks). A clip no look matches brings the
/// defaults back, and so does the end of a once-played clip whose look lasts only while it plays.
/// Sprites among the children follow the body's alpha, so a fading body fades whole.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class GameObject;
class SkeletonAnimation;
class SpriteRenderer;

class SkeletonLook : public Component {
public:
    struct Look {
        /// Part of the clip name, e.g. "death" for "fish_death_lava".
        std::string match;
        /// Tint of the body (its alpha is left as it is); fully clear means "keep the body's own".
        Color color = Color::Clear();
        std::vector<Ref<GameObject>> show;
        std::vector<Ref<GameObject>> hide;
        /// The look lasts only while the clip plays: once a clip played once completes, the
        /// defaults come back (a balloon that closes and is gone).
        bool whilePlaying = false;
        void Fields(FieldReader& f);
    };
    std::vector<Look> looks;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The look for `clip`, or nullptr when none matches.
    const Look* LookFor(const std::string& clip) const;
    /// The clip whose look is shown ("" before any).
    const std::string& ShownClip() const { return m_shownClip; }

private:
    void OnClipStart(const std::string& clip);
    void OnClipComplete(const std::string& clip);
    void Restore();

    Ref<SkeletonAnimation> m_skeleton;
    Ref<SpriteRenderer> m_body;
    Color m_bodyColor = Color::White();
    struct Toggle {
        Ref<GameObject> go;
        bool active = true;
    };
    std::vector<Toggle> m_toggles;
    struct Part {
        Ref<SpriteRenderer> sprite;
        float alpha = 1.0f;
    };
    std::vector<Part> m_parts;
    float m_partsAlpha = 1.0f;
    std::string m_shownClip;
};

}  // namespace tp
