/*
 * Two pointer-driven components. On the key, a press arms it and the release that follows starts
 * its only move; the reset button is wired up in Awake and loads its scene on a click.
 */
#include "core/utils/TestScenePieces.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"  // Selectable.h uses it without including it
#include "platform/ui/Selectable.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeKey);
TP_REGISTER_COMPONENT(ResetLevel);

void PipeKey::Fields(FieldReader& f) { f("targetPosition", targetPosition); }

void PipeKey::OnPointerDown(PointerEventData&) { m_pressed = true; }

void PipeKey::OnPointerUp(PointerEventData&) {
    // `m_used` never returns to false, so later presses have no effect. It is set before the
    // target is looked up, so a release with no target assigned also uses up the key.
    if (!m_pressed || m_used) return;
    m_pressed = false;
    m_used = true;
    if (Transform* target = targetPosition.Get()) Tweens::Move(GetTransform(), target->Position(), 0.5f);
}

void ResetLevel::Awake() {
    if (auto* button = GetComponent<ui::Button>()) button->onClick.AddListener(this, &ResetLevel::OnClick);
    else Log::Error("RESET LEVEL: no button on " + GetGameObject()->Name());
}

void ResetLevel::OnClick() {
    if (World* w = World::Current()) w->LoadScene("watertest");
}

}  // namespace tp
