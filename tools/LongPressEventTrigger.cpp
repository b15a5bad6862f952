/*
 * Pointer down starts a press, and Update raises the event once it has lasted `holdSeconds`,
 * measured in unscaled time so that a changed time scale does not matter.
 */
#include "tools/LongPressEventTrigger.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Time.h"

namespace tp {

TP_REGISTER_COMPONENT(LongPressEventTrigger);

void LongPressEventTrigger::Fields(FieldReader& f) { f("holdSeconds", holdSeconds); }

void LongPressEventTrigger::OnPointerDown(PointerEventData&) {
    m_held = true;
    m_raised = false;
    m_downAt = Time::UnscaledTime();
}

void LongPressEventTrigger::OnPointerUp(PointerEventData&) { m_held = false; }

void LongPressEventTrigger::Update() {
    if (!m_held || m_raised || Time::UnscaledTime() - m_downAt < holdSeconds) return;
    // Marked even without subscribers; one added later waits for the next press.
    m_raised = true;
    if (OnLongPressEvent.HasSubscribers()) OnLongPressEvent.Invoke();
}

}  // namespace tp
