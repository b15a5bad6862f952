/*
 * Turns raw pointer callbacks into press events. LongPressEventTrigger keeps the state of one
 * press: the down handler stamps the game time, Update checks the elapsed time each frame, and the
 * up and exit handlers end the press. PressEventTrigger keeps no state and forwards its callbacks
 * straight to its events.
 */
#include "tools/debug/LongPressEventTrigger.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/Haptics.h"

namespace tp {

TP_REGISTER_COMPONENT(LongPressEventTrigger);
TP_REGISTER_COMPONENT(PressEventTrigger);

void LongPressEventTrigger::Fields(FieldReader& f) { f("duration", duration, kDurationRange); }

void LongPressEventTrigger::OnPointerDown(PointerEventData&) {
    Log::Info("LONG PRESS DOWN!");
    timePressStarted = Time::GameTime();
    isPointerDown = true;
    longPressTriggered = false;
    Haptics::Light();
}

void LongPressEventTrigger::Update() {
    // The comparison is strict: with a duration of 1, a press stamped at 10.0 fires on the first
    // frame whose time is past 11.0.
    if (isPointerDown && !longPressTriggered && Time::GameTime() - timePressStarted > duration) {
        longPressTriggered = true;
        OnLongPressEvent.Invoke();
    }
}

void LongPressEventTrigger::OnPointerUp(PointerEventData&) {
    Log::Info("LONG PRESS UP!");
    isPointerDown = false;
    Haptics::Light();
}

void LongPressEventTrigger::OnPointerExit(PointerEventData&) {
    Haptics::Light();
    isPointerDown = false;
}

void PressEventTrigger::OnPointerDown(PointerEventData&) { OnPressDownEvent.Invoke(); }
void PressEventTrigger::OnPointerUp(PointerEventData&) { OnPressUpEvent.Invoke(); }
void PressEventTrigger::OnPointerExit(PointerEventData&) { OnPressUpEvent.Invoke(); }

}  // namespace tp
