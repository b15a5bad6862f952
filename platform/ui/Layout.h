#pragma once
/// Automatic layout of interface rectangles. Layout runs only for what changed: a controller
/// (a component implementing ILayoutController) is marked dirty when something it reads changes -
/// its rectangle's size, its children (added, removed, reordered, activated or deactivated) or their
/// rectangles' sizes, the layout sizes of the objects it measures (a layout element's values, a
/// graphic's natural size, a nested group's content), its own settings, or its being enabled. A mark
/// also reaches the controllers above that measure the changed object (a vertical group reads its
/// children's sizes, a size fitter its own content's). Once a frame `RunLayouts` runs the dirty
/// controllers only, parents before children, all horizontal steps before all vertical ones, and
/// clears the marks; a frame without changes does nothing. Work a controller causes further down
/// (a group resizing its children) is done in the same pass, and a controller marked after its
/// horizontal step takes that step again before its vertical one; what a controller causes above
/// it, once that one's turn is over, waits for the next frame. The built-in groups move a child
/// only when the result changed, so a tween may move a laid-out child until the layout has a reason
/// to change it.
/// `LayoutRebuilder::ForceRebuildLayoutImmediate` runs the controllers of a subtree at once.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Mask.h"

namespace tp {

class GameObject;
class RectTransform;
class World;

namespace ui {

/// A component that sets the sizes or positions of rectangles. Every controller enters its
/// world's list of controllers when it is made and leaves it when it goes, so that layout looks
/// at controllers only (not every component of the world), and at the dirty ones only.
class ILayoutController {
public:
    ILayoutController();
    virtual ~ILayoutController();
    ILayoutController(const ILayoutController&) = delete;
    ILayoutController& operator=(const ILayoutController&) = delete;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    /// What a controller's work reads; a change marks the controllers that read it.
    enum Reads : uint8_t {
        kOwnRect = 1,           ///< its rectangle's size
        kChildren = 2,          ///< which children it has, their order and active flags
        kChildRects = 4,        ///< its children's rectangle sizes
        kChildSizes = 8,        ///< its children's layout sizes (see LayoutUtility)
        kOwnSizes = 16,         ///< its own object's layout sizes
        kMeasuresChildren = 32  ///< its object's layout sizes come from its children (a layout group)
    };
    /// A game controller depends on its rectangle, its children and their rectangles.
    virtual uint8_t LayoutReads() const { return kOwnRect | kChildren | kChildRects; }
    /// Runs this controller in the next layout pass.
    void SetLayoutDirty();

private:
    friend struct LayoutRegistry;
    World* m_layoutWorld = nullptr;
    Component* m_layoutComponent = nullptr;  // known once the component is on its object
    GameObject* m_layoutObject = nullptr;
    int m_layoutKey = 0;  // pass order: depth, self controllers first
    bool m_layoutSelf = false;
    bool m_layoutDirty = false;
    // State within a pass.
    bool m_inPass = false, m_horizontalDone = false, m_verticalDone = false, m_horizontalAgain = false;
};

/// A controller that sizes its own rectangle (runs before the other controllers of its object).
class ILayoutSelfController : public ILayoutController {
public:
    uint8_t LayoutReads() const override { return kOwnRect | kOwnSizes; }
};

/// Overrides the sizes a layout group reads for this object; -1 leaves a value unset.
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool v);
    float MinWidth() const { return m_minWidth; }
    void SetMinWidth(float w);
    float MinHeight() const { return m_minHeight; }
    void SetMinHeight(float h);
    float PreferredWidth() const { return m_preferredWidth; }
    void SetPreferredWidth(float w);
    float PreferredHeight() const { return m_preferredHeight; }
    void SetPreferredHeight(float h);
    float FlexibleWidth() const { return m_flexibleWidth; }
    void SetFlexibleWidth(float w);
    float FlexibleHeight() const { return m_flexibleHeight; }
    void SetFlexibleHeight(float h);

    /// "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth", "flexibleHeight".
    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float v);
    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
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
    /// left, bottom, right, top
    const RectPadding& Padding() const { return m_padding; }
    void SetPadding(const RectPadding& p);
    float Spacing() const { return m_spacing; }
    void SetSpacing(float s);
    /// Where the stack sits when it does not fill the rectangle (TextAnchor numbering).
    int ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(int a);
    bool ChildControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool v);
    bool ChildControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool v);
    bool ChildForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool v);
    bool ChildForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool v);
    bool ReverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool v);

    /// Height of the padding, spacing and children's preferred (or own) heights.
    float PreferredContentHeight() const;
    float MinContentHeight() const;
    float PreferredContentWidth() const;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    uint8_t LayoutReads() const override;
    /// Forgets what was laid out and marks the group dirty, so that the next run applies the
    /// layout even if nothing changed.
    void MarkDirty();

    /// "padding" ([left, bottom, right, top]), "spacing", "childAlignment", "childControlWidth",
    /// "childControlHeight", "childForceExpandWidth", "childForceExpandHeight", "reverseArrangement".
    void Fields(FieldReader& f) override;
    void OnEnable() override { m_lastHorizontal = m_lastVertical = 0; }

private:
    /// A setting changed: this group lays out again, and whoever measures its object too.
    void SettingsChanged();
    RectPadding m_padding;
    float m_spacing = 0.0f;
    int m_childAlignment = 0;
    bool m_childControlWidth = true, m_childControlHeight = true;
    bool m_childForceExpandWidth = true, m_childForceExpandHeight = false;
    bool m_reverseArrangement = false;
    uint64_t m_lastHorizontal = 0, m_lastVertical = 0;  // fingerprints of the last placements
};

/// Sizes its own rectangle to its content: unconstrained, the minimum or the preferred size.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    /// "horizontalFit", "verticalFit".
    void Fields(FieldReader& f) override;

private:
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

namespace LayoutRebuilder {
/// Runs every layout controller on `rect` and below now (parents first).
void ForceRebuildLayoutImmediate(RectTransform* rect);
/// Marks every controller of the subtree dirty (the groups forget what they laid out), and the
/// controllers above that measure `rect`; they run in the next pass.
void MarkLayoutForRebuild(RectTransform* rect);
}  // namespace LayoutRebuilder

/// What rectangles, graphics and layout elements report to layout when something it reads changed;
/// each notice marks only the controllers that depend on it.
namespace LayoutNotice {
/// The rectangle's size changed (along which axes).
void RectSizeChanged(RectTransform* rt, bool width, bool height);
/// A child was added, removed, reordered, activated, deactivated or destroyed.
void ChildrenChanged(RectTransform* parent);
/// The layout sizes of the component's object changed (a layout element, a graphic's natural size).
void SizesChanged(const Component* c);
}  // namespace LayoutNotice

/// Runs the world's dirty layout controllers (the interface's frame step); a frame where nothing
/// changed costs nothing; see the top of this file.
void RunLayouts(World& world);
/// How many layout controllers `world` holds (enabled or not).
size_t LayoutControllerCount(World& world);

}  // namespace ui
}  // namespace tp
