/*
 * Turns a touch on a handle into a gate movement and an index for the callback. ProcessInfo
 * filters the hit, OpenValve stops further touches and starts the mover, and OnCompleteMove
 * reports the index once the mover is done. Touches then stay off until SetWaitUser or a reset
 * turns them on. The variants differ in which hits they accept and how they number the gates.
 */
#include "core/levels/UserValveHandlers.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(UserFluidCollidersHandler);
TP_REGISTER_COMPONENT(UserWaterCollidersHandler);
TP_REGISTER_COMPONENT(SmartphoneCollidersHandler);

void UserFluidCollidersHandler::Fields(FieldReader& f) { f("valves", valves); }

void UserFluidCollidersHandler::ResetAllValves() {
    for (auto& v : valves)
        if (auto* m = v.Get()) m->ResetValve();
}

void UserFluidCollidersHandler::RegisterHandlers(IndexFn callback) {
    OnOpenedHandleEvent = std::move(callback);
    m_currentMover.Reset();
    m_waitTouch = true;
    ResetAllValves();
}

void UserFluidCollidersHandler::UnRegisterHandlers() {
    m_waitTouch = false;
    OnOpenedHandleEvent = nullptr;
    // A gate may still be moving here; without this removal its completion would call back into a
    // handler that is no longer registered.
    if (auto* m = m_currentMover.Get()) m->OnCompleteMoveEvent.Remove(this, &UserFluidCollidersHandler::OnCompleteMove);
    m_currentMover.Reset();
}

void UserFluidCollidersHandler::ResetHandlers() {
    m_currentMover.Reset();
    m_waitTouch = true;
    ResetAllValves();
}

bool UserFluidCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    Transform* tr = hitInfo.GetTransform();
    if (!tr) return false;
    const std::string& name = hitInfo.object->Name();
    Log::Info("USER HANDLER: hit info: " + name);
    // rfind with position 0 can match only at the very beginning, so this is a prefix test:
    // "Handle7" passes, "MyHandle" does not.
    if (name.rfind("Handle", 0) != 0) return false;
    // The result is ignored: a matching name counts as handled even when the object carries no
    // mover, in which case OpenValve has turned touches on again.
    OpenValve(tr);
    return true;
}

bool UserFluidCollidersHandler::OpenValve(Transform* tr) {
    m_waitTouch = false;
    m_currentMover = tr->GetGameObject()->GetComponent<WaterColliderMover>();
    WaterColliderMover* mover = m_currentMover.Get();
    if (!mover) {
        m_waitTouch = true;
        return false;
    }
    // Subscribed before Move, so a movement that completes within the call is still reported.
    mover->OnCompleteMoveEvent.Add(this, &UserFluidCollidersHandler::OnCompleteMove);
    mover->Move();
    return true;
}

int UserFluidCollidersHandler::IndexOf(const WaterColliderMover* mover) const {
    for (size_t i = 0; i < valves.size(); ++i)
        if (valves[i].Get() == mover) return static_cast<int>(i);
    return 0;
}

void UserFluidCollidersHandler::OnCompleteMove() {
    WaterColliderMover* mover = m_currentMover.Get();
    // Removed before the callback runs; otherwise opening the same gate again would add a second
    // subscription and report it twice.
    if (mover) mover->OnCompleteMoveEvent.Remove(this, &UserFluidCollidersHandler::OnCompleteMove);
    int index = IndexOf(mover);
    if (OnOpenedHandleEvent) OnOpenedHandleEvent(index);
}

bool UserWaterCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    Transform* tr = hitInfo.GetTransform();
    if (!tr) return false;
    const std::string& name = hitInfo.object->Name();
    Log::Info(name);
    // Whole names are compared, so "Handle05" is refused here although the base class would take
    // it.
    if (name != "Handle01" && name != "Handle02" && name != "Handle03" && name != "Handle04") return false;
    OpenValve(tr);
    return true;
}

void SmartphoneCollidersHandler::Fields(FieldReader& f) {
    f("valve01", valve01);
    f("valve02", valve02);
    f("valve03", valve03);
}

void SmartphoneCollidersHandler::Awake() {
    UserFluidCollidersHandler::Awake();
    // This class reads three named fields instead of the `valves` list, so the list is filled
    // here; ResetAllValves works from it.
    valves = {valve01, valve02, valve03};
}

int SmartphoneCollidersHandler::IndexOf(const WaterColliderMover* mover) const {
    // The null check keeps a missing mover from matching an unset `valve02`. The first gate and an
    // unknown one both give 0.
    if (mover && mover == valve02.Get()) return 1;
    if (mover && mover == valve03.Get()) return 2;
    return 0;
}

bool SmartphoneCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    Transform* tr = hitInfo.GetTransform();
    if (!tr) return false;
    // Gates are recognised by their Transform, so object names do not matter here. The leading `v`
    // check skips a field that is not set.
    auto isValve = [tr](const Ref<WaterColliderMover>& v) { return v && v->GetTransform() == tr; };
    if (isValve(valve02)) {
        OpenValve(tr);
        return true;
    }
    if (isValve(valve01) || isValve(valve03)) {
        // An unset middle gate counts as not open, so the outer two then only shake.
        if (valve02 && !valve02->IsClosed()) {
            OpenValve(tr);
            return true;
        }
        // The middle valve must open first: the touched one shakes and touches stay open.
        (isValve(valve01) ? valve01 : valve03)->DoShake();
        return false;
    }
    return false;
}

}  // namespace tp
