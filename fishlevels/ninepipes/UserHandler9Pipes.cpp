/*
 * Sends the hero into a pipe when a hit lands on one of that pipe's colliders, and starts valve
 * gates moving on request. Both routes lower m_waitTouch; registering a callback, resetting or
 * SetWaitUser raises it again.
 */
#include "fishlevels/ninepipes/UserHandler9Pipes.h"

#include "fishlevels/common/WaterColliderMover.h"
#include "fishlevels/ninepipes/LevelProcessor9Pipes.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(UserHandler9Pipes);

namespace {
// A backward search from index 0 can match only at the very start, so this tests the prefix
// without scanning the rest.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

void UserHandler9Pipes::Fields(FieldReader& f) { f("level", level); }

void UserHandler9Pipes::RegisterHandlers(IndexFn callback) {
    OnOpenedHandleEvent = std::move(callback);
    m_currentMover.Reset();
    m_waitTouch = true;
}

void UserHandler9Pipes::UnRegisterHandlers() {
    m_waitTouch = false;
    OnOpenedHandleEvent = nullptr;
    m_currentMover.Reset();
}

void UserHandler9Pipes::SetWaitUser() {
    m_isCompleteLevel = false;
    m_waitTouch = true;
}

void UserHandler9Pipes::ResetHandlers() {
    m_currentMover.Reset();
    m_waitTouch = true;
}

// True means that the hit was on a pipe, not that a swim began: the level refuses the request once
// the hero is on its way, and the hit still counts as used.
bool UserHandler9Pipes::ProcessInfo(const HandleHit& hitInfo) {
    Transform* tr = hitInfo.GetTransform();
    if (!tr) return false;
    Log::Info("USER HANDLER: hit info: " + tr->GetGameObject()->Name());
    Transform* parent = tr->Parent();
    if (!StartsWith(tr->GetGameObject()->Name(), "collider") || !parent || !StartsWith(parent->GetGameObject()->Name(), "Pipe"))
        return false;
    m_waitTouch = false;
    if (LevelProcessor9Pipes* l = level.Get()) l->SwimToPipe(parent->GetGameObject());
    return true;
}

void UserHandler9Pipes::OpenValve(Transform* tr) {
    m_waitTouch = false;
    WaterColliderMover* mover = tr ? tr->GetGameObject()->GetComponent<WaterColliderMover>() : nullptr;
    if (!mover) {
        m_waitTouch = true;
        return;
    }
    m_currentMover = mover;
    mover->OnCompleteMoveEvent.Add(this, &UserHandler9Pipes::OnCompleteMove);
    mover->Move();
}

}  // namespace tp
