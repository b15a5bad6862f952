#pragma once
/// The pointing hand of the level tutorials: a skeleton in the world with the clips "slide" and
/// "click", moved to a position and shown or hidden.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class TutorialHand : public Component {
public:
    Ref<SkeletonAnimation> skeletonHand;

    bool IsShown() const { return m_isShown; }
    /// Moves the hand's object to a world position.
    void SetPosition(Vec2 world);
    /// Shows the hand playing "slide" (looping with `cycle`), posed at once.
    void ShowSlide(bool cycle);
    void ShowClick(bool cycle);
    /// Tracks cleared, set-up pose, object off.
    void HideHand();

    void Fields(FieldReader& f) override;

private:
    void Show(const char* clip, bool cycle);
    bool m_isShown = false;
};

}  // namespace tp
