/*
 * Keeps pointer state for widgets and turns it into a tint, and runs the on/off logic of toggles
 * and their groups. Pointer handlers set two flags, from which UpdateVisual picks the colour.
 * Toggle changes made by click or setter pass through Toggle::Set; turning one on calls the
 * group's NotifyOn, which calls back into Set to turn the others off. Toggle and group refer to
 * each other, so SetGroup and Start must keep the group's list in step with the toggle's own
 * reference.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace tp::ui {

static ComponentRegistration<Button> g_buttonRegistration("Button");
static ComponentRegistration<Toggle> g_toggleRegistration("Toggle");
static ComponentRegistration<ToggleGroup> g_toggleGroupRegistration("ToggleGroup");

void Selectable::SetInteractable(bool v) {
    m_interactable = v;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetTransform());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::UpdateVisual() {
    if (transition != Transition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled wins over pressed, so a widget that is switched off under a finger greys out at
    // once.
    Color c = !IsInteractable() ? disabledColor : IsPressed() ? pressedColor : normalColor;
    if (g->Tint() != c) g->SetTint(c);
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_pointerDown = true;
    m_pointerInside = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // m_pointerDown stays set, so sliding off shows the normal colour and sliding back on shows
    // the pressed one.
    m_pointerInside = false;
    UpdateVisual();
}

// Repeated each frame because a canvas group above, or a colour field, can change without any call
// to this widget.
void Selectable::Update() { UpdateVisual(); }

void Selectable::OnDisable() {
    // A release may not arrive while disabled; clearing both flags keeps the widget from coming
    // back pressed.
    m_pointerDown = m_pointerInside = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
}

void Selectable::Fields(FieldReader& f) {
    f("interactable", m_interactable);
    f("targetGraphic", m_targetGraphic);
    f("transition", transition);
    f("normalColor", normalColor, kColorRange);
    f("pressedColor", pressedColor, kColorRange);
    f("disabledColor", disabledColor, kColorRange);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // With notify false the guard below is skipped, so a silent call can leave the group with none
    // on.
    ToggleGroup* group = m_group.Get();
    // The last toggle of a group that may not be empty stays on.
    if (!on && m_isOn && group && !group->allowSwitchOff && notify && group->ActiveToggles().size() <= 1) return;
    if (on == m_isOn) return;
    // Stored before the group and the listeners are told, so they read the new value. The other
    // toggles' events come before this one's.
    m_isOn = on;
    ShowGraphic();
    if (on && group) group->NotifyOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = m_graphic.Get()) g->SetEnabled(m_isOn);
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic.Reset(g);
    ShowGraphic();
}

// Leaves the old group before joining, so passing the same group again adds no second entry. A
// toggle that is already on silently turns the new group's others off.
void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = m_group.Get())
        old->m_toggles.erase(std::remove(old->m_toggles.begin(), old->m_toggles.end(), Ref<Toggle>(this)),
                             old->m_toggles.end());
    m_group.Reset(g);
    if (g) {
        g->m_toggles.emplace_back(this);
        if (m_isOn) g->NotifyOn(this, false);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // Goes through the guard in Set, so clicking the only lit toggle of a group that may not be
    // empty changes nothing.
    SetIsOn(!m_isOn);
}

void Toggle::Start() {
    // Scene data sets the group by reference; join it once references are resolved.
    if (ToggleGroup* g = m_group.Get()) {
        if (std::find(g->m_toggles.begin(), g->m_toggles.end(), Ref<Toggle>(this)) == g->m_toggles.end())
            g->m_toggles.emplace_back(this);
    }
    // Fields writes m_isOn directly, so the graphic has to be matched to it here.
    ShowGraphic();
}

void Toggle::Fields(FieldReader& f) {
    Selectable::Fields(f);
    f("isOn", m_isOn);
    f("graphic", m_graphic);
    f("group", m_group);
}

void ToggleGroup::Fields(FieldReader& f) { f("allowSwitchOff", allowSwitchOff); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_toggles)
        if (Toggle* p = t.Get(); p && p->IsOn()) out.push_back(p);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool saved = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn the last toggle off.
    allowSwitchOff = true;
    for (auto& t : m_toggles)
        if (Toggle* p = t.Get()) notify ? p->SetIsOn(false) : p->SetIsOnWithoutNotify(false);
    allowSwitchOff = saved;
}

void ToggleGroup::NotifyOn(Toggle* on, bool notify) {
    bool saved = allowSwitchOff;
    allowSwitchOff = true;
    // Iterates over a copy, since a listener may call SetGroup and alter m_toggles during the
    // loop.
    auto toggles = m_toggles;
    for (auto& t : toggles)
        if (Toggle* p = t.Get(); p && p != on && p->IsOn()) notify ? p->SetIsOn(false) : p->SetIsOnWithoutNotify(false);
    allowSwitchOff = saved;
}

}  // namespace tp::ui
