#pragma once
/// Automatic layout of interface rectangles. Layout controllers (components implementing
/// ILayoutController) are looked at once a frame, parents before children, all horizontal steps
/// before all vertical ones. A game controller works only when something it depends on changed
/// (its rectangle's size, or its children's sizes or active flags); the built-in vertical groups and
/// size fitters measure every frame but move a child only when the result changed, so a tween may
/// move a laid-out child until the layout has a reason to run again.
/// `LayoutRebuilder::ForceRebuildLayoutImmediate` runs the controllers of a subtree at once.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Mask.h"

namespace tp {

class RectTransform;
class World;

namespace ui {

/// A component that sets the sizes or positions of rectangles. Every controller enters its
/// world's list of controllers when it is made and leaves it when it goes, so that the frame's
/// layout step visits only controllers (not every component of the world).
class ILayoutController {
public:
    ILayoutController();
    virtual ~ILayoutController();
    ILayoutController(const ILayoutController&) = delete;
    ILayoutController& operator=(const ILayoutController&) = delete;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

private:
    World* m_layoutWorld = nullptr;
};

/// A controller that sizes its own rectangle (runs before the other controllers of its object).
class ILayoutSelfController : public ILayoutController {};

/// Overrides the sizes a layout group reads for this object; -1 leaves a value unset.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float h) { preferredHeight = h; }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float h) { minHeight = h; }

    /// "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth", "flexibleHeight".
    void Fields(FieldReader& f) override;
};

/// The sizes layout reads from an object: layout element values first, else a nested layout
/// group's content, else the graphic's natural size, else 0.
namespace LayoutUtility {
float GetMinWidth(const RectTransform* rt);
float GetMinHeight(const RectTransform* rt);
float GetPreferredWidth(const RectTransform* rt);
float GetPreferredHeight(const RectTransform* rt);
float GetFlexibleWidth(const RectTransform* rt);
float GetFlexibleHeight(const RectTransform* rt);
}  // namespace LayoutUtility

/// Stacks the active children top to bottom inside the padding, `spacing` apart. With
/// childControlHeight the children get their preferred heights (at least their minimum; spare room
/// goes to flexible ones, or to all with childForceExpandHeight); otherwise they keep their heights.
/// Widths likewise with childControlWidth (the inner width, or preferred unless force-expanded).
/// Children are re-anchored to the top-left corner, as the layout places them.
class VerticalLayoutGroup : public Component, public ILayoutController {
public:
    RectPadding padding;  ///< left, bottom, right, top
    float spacing = 0.0f;
    /// Where the stack sits when it does not fill the rectangle (TextAnchor numbering).
    int childAlignment = 0;
    bool childControlWidth = true, childControlHeight = true;
    bool childForceExpandWidth = true, childForceExpandHeight = false;
    bool reverseArrangement = false;

    float Spacing() const { return spacing; }
    void SetSpacing(float s) { spacing = s; }
    /// Height of the padding, spacing and children's preferred (or own) heights.
    float PreferredContentHeight() const;
    float MinContentHeight() const;
    float PreferredContentWidth() const;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    /// Forgets what was laid out, so the next run applies the layout even if nothing changed.
    void MarkDirty() { m_lastHorizontal = m_lastVertical = 0; }

    /// "padding" ([left, bottom, right, top]), "spacing", "childAlignment", "childControlWidth",
    /// "childControlHeight", "childForceExpandWidth", "childForceExpandHeight", "reverseArrangement".
    void Fields(FieldReader& f) override;
    void OnEnable() override { MarkDirty(); }

private:
    uint64_t m_lastHorizontal = 0, m_lastVertical = 0;  // fingerprints of the last placements
};

/// Sizes its own rectangle to its content: unconstrained, the minimum or the preferred size.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    /// "horizontalFit", "verticalFit".
    void Fields(FieldReader& f) override;
};

namespace LayoutRebuilder {
/// Runs every layout controller on `rect` and below now (parents first).
void ForceRebuildLayoutImmediate(RectTransform* rect);
/// The same for a whole subtree, ignoring what was already laid out.
void MarkLayoutForRebuild(RectTransform* rect);
}  // namespace LayoutRebuilder

/// Runs the layout controllers of the world's active objects (the interface's frame step); a
/// world without controllers costs nothing; see the top of this file for when each kind runs.
void RunLayouts(World& world);
/// How many layout controllers `world` holds (enabled or not).
size_t LayoutControllerCount(World& world);

}  // namespace ui
}  // namespace tp
