#pragma once
/// Interactive widgets: buttons and toggles. They react to pointers only while interactable (their
/// own flag and every canvas group above them) and show their state by tinting their target graphic.
#include "platform/Object.h"
#include "platform/ui/EventSystemHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIEvent.h"
#include "platform/Component.h"

namespace tp::ui {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1 };

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool v);
    /// Own flag, canvas groups above, enabled and active.
    bool IsInteractable() const;
    /// The graphic tinted by the state (the object's own graphic when none is set).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { m_targetGraphic.Reset(g); }
    bool IsPressed() const { return m_pointerDown && m_pointerInside; }

    Transition transition = Transition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Update() override;
    void OnDisable() override;
    /// "interactable", "targetGraphic" (ref), "transition", "normalColor", "pressedColor", "disabledColor".
    void Fields(FieldReader& f) override;

protected:
    void UpdateVisual();

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerDown = false;
    bool m_pointerInside = false;
};

/// A push button: a click (press and release on it) raises onClick. Subclasses may override
/// OnPointerClick and call the base to keep the listeners.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    /// Acts as a click would (only while interactable).
    void Press();
};

class ToggleGroup;

/// An on/off switch: a click flips it (within a group, turning one on turns the others off).
/// Its `graphic` (a check mark) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Sets the value and raises onValueChanged when it changed.
    void SetIsOn(bool on);
    /// Sets the value without raising anything.
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* Group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void Start() override;
    /// Selectable fields plus "isOn", "graphic" (ref), "group" (ref).
    void Fields(FieldReader& f) override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool m_isOn = false;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

/// At most one toggle of the group is on; with allowSwitchOff all may be off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    /// "allowSwitchOff".
    void Fields(FieldReader& f) override;
    /// The group's toggles that are on.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    bool AnyTogglesOn() const { return !ActiveToggles().empty(); }

private:
    friend class Toggle;
    void NotifyOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace tp::ui
