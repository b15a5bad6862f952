/*
 * Runs a one-shot timer: Start launches a coroutine if the delay is positive, and the coroutine
 * raises the event when the wait ends.
 */
#include "core/levels/LevelPrologueTimeController.h"

#include "platform/ComponentRegistry.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelPrologueTimeController);

void LevelPrologueTimeController::Fields(FieldReader& f) { f("time", time); }

void LevelPrologueTimeController::Start() {
    if (time > 0.0f) StartCoroutine(OnTimeWait());
}

Task LevelPrologueTimeController::OnTimeWait() {
    co_await WaitForSeconds(time);
    if (OnTimeComplete.HasSubscribers()) OnTimeComplete.Invoke();
}

}  // namespace tp
