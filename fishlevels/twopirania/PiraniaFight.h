#pragma once
/// What the two-piranha levels share about a fight: the smoke between the fighters and how long
/// it lasts before both die.
#include "platform/Math.h"
#include "platform/Object.h"

namespace tp {

class FishPirania;
class GameObject;

namespace PiraniaFight {
/// Seconds of fighting (and of the smoke) before both piranhas die.
inline constexpr float kFightTime = 1.5f;
/// The template of the smoke.
inline constexpr const char* kSmoke = "fx/smoke";
/// A copy of the smoke at the midpoint of the two piranhas, destroyed after kFightTime; none when
/// either is gone or the template is missing.
Ref<GameObject> SpawnSmoke(FishPirania* a, FishPirania* b);
}  // namespace PiraniaFight

}  // namespace tp
