/*
 * Wraps animator states and alpha fades for the panels, passing over null objects so that callers
 * need no check of their own. The form of Play that takes a component finds its animator and hands
 * over to the other.
 */
#include "ui/UIAnim.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace tp::UIAnim {

bool Play(Animator* animator, const std::string& state, bool atEnd) {
    if (!animator) return false;
    // The start time is a fraction of the state: 0 is its beginning, 1 its end.
    animator->Play(state, 0, atEnd ? 1.0f : 0.0f);
    return true;
}

bool Play(Component* owner, const std::string& state, bool atEnd) {
    if (!owner) return false;
    Animator* a = owner->GetComponent<Animator>();
    if (!a) {
        Log::Warning("UI: no animator on '" + owner->GetGameObject()->Name() + "' to play '" + state + "'");
        return false;
    }
    return Play(a, state, atEnd);
}

void FadeGraphic(ui::Graphic* g, float to, float seconds) {
    if (!g) return;
    // Without this an older fade would go on writing the alpha against the new one.
    Tweens::KillAll(g);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}

void FadeGroup(CanvasGroup* g, float to, float seconds) {
    if (!g) return;
    Tweens::KillAll(g);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}

void SetActive(GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace tp::UIAnim
