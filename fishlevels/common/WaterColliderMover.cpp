#include "fishlevels/common/WaterColliderMover.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(WaterColliderMover);

void WaterColliderMover::Fields(FieldReader& f) {
    f("endValue", endValue);
    f("moveDuration", moveDuration);
}

void WaterColliderMover::Awake() { m_startPos = GetTransform()->Position(); }

void WaterColliderMover::Move() {
    Log::Info("Water Collider Mover: Move!");
    if (!m_isClosed) return;
    m_isClosed = false;
    m_move = Invoke([this] { CompleteMove(); }, moveDuration);
    LevelUi::CatchCurrency(5, GetTransform()->Position(), "uiLevelMoney");
}

void WaterColliderMover::CompleteMove() {
    GetTransform()->SetPosition(m_startPos - GetTransform()->Right() * endValue);
    if (OnCompleteMoveEvent.HasSubscribers()) OnCompleteMoveEvent.Invoke();
}

void WaterColliderMover::DoShake() { Log::Info("Water Collider Mover: Shake!"); }

void WaterColliderMover::ResetValve() {
    StopCoroutine(m_move);
    m_isClosed = true;
    GetTransform()->SetPosition(m_startPos);
}

}  // namespace tp
