// Animator controllers: parsed into states, their events and keyed flags.
#include "platform/anim/AnimatorController.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    auto controller = tp::AnimatorController::FromJson(tp::fuzz::Text(data, size), "animators/fuzz.json");
    (void)controller;
    return 0;
}
