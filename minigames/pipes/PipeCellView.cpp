/*
 * Keeps a pipe's angle, its open sides and its picture together, and animates the quarter turns.
 * The angle is stored as soon as a turn starts, while the open sides are looked up again only when
 * it ends or is stopped, so in between they still describe the old angle.
 */
#include "minigames/pipes/PipeCellView.h"

#include <array>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/audio/Haptics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeCellView);

namespace {
using D = ePipeCellDirection;
// Each entry is the one before it turned 90 degrees counter-clockwise: Up becomes Left, Left
// becomes Bottom, Bottom becomes Right and Right becomes Up. A corner opens Right and Bottom at 0,
// so at 90 it opens Up and Right.
const PipeCellView::DirectionsTable& Directions() {
    static const PipeCellView::DirectionsTable table = {
        {ePipeType::Long, {D::Right | D::Left, D::Up | D::Bottom, D::Right | D::Left, D::Up | D::Bottom}},
        {ePipeType::Corner, {D::Right | D::Bottom, D::Up | D::Right, D::Up | D::Left, D::Bottom | D::Left}},
        {ePipeType::Tee, {D::Up | D::Bottom | D::Left, D::Right | D::Bottom | D::Left, D::Up | D::Right | D::Bottom,
                          D::Up | D::Right | D::Left}},
    };
    return table;
}

ePipeCellDirection LookupIn(const PipeCellView::DirectionsTable& table, ePipeType type, float angle) {
    auto it = table.find(type);
    if (it == table.end()) return ePipeCellDirection::None;
    // The remainder catches angles just under a full turn: 359.9 rounds to quarter 4, which wraps
    // to 0. An angle of -90 is normalised to 270 and gives quarter 3.
    int quarter = static_cast<int>(std::nearbyint(Mathf::NormalizeAngle(angle) / 90.0f)) % 4;
    return it->second[static_cast<size_t>(quarter)];
}
}  // namespace

PipeCellView::PipeCellView() : m_DirectionsData(&Directions()) {}

void PipeCellView::Fields(FieldReader& f) {
    f("spriteNormal", spriteNormal);
    f("spriteCorrect", spriteCorrect);
    f("ViewType", ViewType);
}

void PipeCellView::OnDestroy() { m_turn.Kill(); }

ePipeCellDirection PipeCellView::DirectionsFor(ePipeType type, float angle) { return LookupIn(Directions(), type, angle); }

ePipeCellDirection PipeCellView::Lookup(float angle) const { return LookupIn(*m_DirectionsData, ViewType, angle); }

void PipeCellView::SetRotation(float angle) {
    m_angle = angle;
    m_currentDirections = Lookup(angle);
    GetTransform()->SetLocalRotation(angle);
}

void PipeCellView::StopRotation() {
    if (!m_turn.IsActive()) return;
    m_turn.Kill(false);
    // m_angle already holds the target of the stopped turn, so this finishes the move at once and
    // refreshes the open sides.
    SetRotation(m_angle);
}

void PipeCellView::RotateWithAnimation(bool clockWise, std::function<void()> onComplete) {
    StopRotation();
    float from = Mathf::NormalizeAngle(GetTransform()->LocalRotation());
    m_angle = from + (clockWise ? -90.0f : 90.0f);
    Ref<PipeCellView> self(this);
    m_turn = Tweens::LocalRotate(GetTransform(), m_angle, kTurnTime).OnComplete([self, done = std::move(onComplete)] {
        PipeCellView* v = self.Get();
        if (!v) return;
        // The sides must be current before `done` runs, because the cell's callback tests them to
        // decide whether it is correct.
        v->m_currentDirections = v->Lookup(v->m_angle);
        Haptics::Light();
        if (done) done();
    });
}

void PipeCellView::Show(SpriteRenderer* sprite, bool shown) {
    if (sprite) sprite->GetGameObject()->SetActive(shown);
}

void PipeCellView::SetNormal() {
    Show(spriteNormal.Get(), true);
    Show(spriteCorrect.Get(), false);
}

void PipeCellView::SetCorrect() {
    Show(spriteNormal.Get(), false);
    Show(spriteCorrect.Get(), true);
}

bool PipeCellView::IsCorrectRotation(ePipeCellDirection enter, ePipeCellDirection exit) const {
    // Extra openings do no harm, so several angles can pass: a tee joins Up and Bottom at both 0
    // and 180.
    return HasSides(m_currentDirections, enter) && HasSides(m_currentDirections, exit);
}

void PipeCellView::ResetView() {
    m_turn.Kill(false);
    SetRotation(0.0f);
}

}  // namespace tp
