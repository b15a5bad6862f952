#pragma once
/// Small reusable pieces of the interface canvas: an on/off button with two pictures, a detector
/// of taps on or beside chosen objects, a reporter of size changes, a layout controller that puts
/// a filling area directly above the medium-rectangle ad slot, and the row of the monetisation
/// console's scroll list.
#include <any>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/InfiniteScrollView.h"
#include "platform/ui/Layout.h"
#include "ui/SceneEvent.h"

namespace tp {

class RectTransform;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIToggleButton : public Component {
public:
    std::shared_ptr<Sprite> spriteOn;
    std::shared_ptr<Sprite> spriteOff;
    /// Shows the pictures (the image on its object when not set).
    Ref<ui::Image> imgMain;
    /// A click: the new value.
    Event<bool> OnClickButtonEvent;

    bool Value() const { return m_value; }
    /// Shows the value without raising the event.
    void SetValue(bool value);
    void OnClick();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowPicture();
    Ref<ui::Button> m_btnMain;
    bool m_value = false;
    bool m_shown = false;
};

/// Each press of the primary pointer: `OnClickEvent` when one of the objects hit is a target,
/// `OnMissClickEvent` otherwise (a child of a target is not the target).
class UIObjectsTouchDetetor : public Component {
public:
    std::vector<Ref<GameObject>> _targets;
    SceneEvent OnClickEvent;
    SceneEvent OnMissClickEvent;
    /// The same for code.
    Event<> OnClick;
    Event<> OnMissClick;

    void Fields(FieldReader& f) override;
    void Update() override;
};

/// Reports every change of its rectangle's size.
class HandleRectTransformChange : public Component {
public:
    SceneEvent rectTransformChanged;
    /// The same for code.
    Event<> OnChanged;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t m_sub = 0;
};

/// Lays `filled` out from the top of the ad slot (`selfControlled`, carrying a UIMrecHolder) to
/// the top of its own rectangle, which spans its parent.
class VerticalSplitter : public Component, public ui::ILayoutController {
public:
    Ref<RectTransform> selfControlled;
    Ref<RectTransform> filled;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    RectTransform* splitterRect() const;
    bool m_hooked = false;
    uint64_t m_ownSub = 0;
    Ref<HandleRectTransformChange> m_handle;
    uint64_t m_handleSub = 0;
};

/// A row of the monetisation console: shows a console line's text.
class UIInfiniteScrollItem : public Component, public ui::IInfiniteScrollItem {
public:
    void UpdateItemData(const std::any& data) override;
    void Hide() override;

private:
    Ref<ui::Text> m_txtLog;
};

}  // namespace tp
