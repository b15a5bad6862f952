#pragma once
/// Playing the show, hide and idle states of a panel's animator, and the small fades the panels
/// share. Panels without an animator (a broken data file) log once per call and carry on.
#include <string>

namespace tp {

class Animator;
class CanvasGroup;
class Component;
class GameObject;
namespace ui {
class Graphic;
}

namespace UIAnim {
/// Plays `state` on the animator of `owner`'s object (at its end when `atEnd`); false when it cannot.
bool Play(Component* owner, const std::string& state, bool atEnd = false);
bool Play(Animator* animator, const std::string& state, bool atEnd = false);
/// Alpha of a graphic to `to` over `seconds` (0 s: at once), replacing its running fades.
void FadeGraphic(ui::Graphic* g, float to, float seconds);
/// Alpha of a canvas group to `to` over `seconds` (0 s: at once), replacing its running fades.
void FadeGroup(CanvasGroup* g, float to, float seconds);
/// Switches an object on or off when it is set.
void SetActive(GameObject* go, bool active);
}  // namespace UIAnim

}  // namespace tp
