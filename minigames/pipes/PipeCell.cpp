/*
 * Turns taps into quarter turns of one maze cell and keeps its state in step with the angle its
 * view shows. A tap that passes the checks in OnPointerClick starts a turn on the view, whose
 * completion callback leads back to OnFinishRotate; there the state is refreshed and the
 * controller told. Setup must run before SetupView, because the first angle and the first state
 * are read from the pipe and the stationary flag.
 */
#include "minigames/pipes/PipeCell.h"

#include "core/AudioManager.h"
#include "core/levels/LevelUi.h"
#include "minigames/pipes/PipeCellView.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/audio/Haptics.h"
#include "platform/World.h"
#include "platform/physics/Collider2D.h"
#include "ui/UserActiveTimer.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeCell);

void PipeCell::Fields(FieldReader& f) { f("rotateGroup", rotateGroup); }

void PipeCell::Setup(PipesMazeController* maze, std::shared_ptr<PipesMazeGenerator::Pipe> pipe, bool clockwise) {
    pipeController = maze;
    Pipe = std::move(pipe);
    Position = Pipe ? Pipe->Position : PipeGridPos{};
    m_isStationary = Pipe && (Pipe->IsStart || Pipe->IsFinish);
    m_isClockWise = clockwise;
}

void PipeCell::SetupView(PipeCellView* view) {
    m_view = view;
    if (!view) return;
    Transform* parent = rotateGroup.Get() ? rotateGroup.Get() : GetTransform();
    view->GetTransform()->SetParent(parent, false);
    view->GetTransform()->SetLocalPosition({0.0f, 0.0f});
    view->SetRotation(Pipe ? Pipe->anglePredefined : 0.0f);
    UpdateState();
}

void PipeCell::OnPointerClick(PointerEventData&) {
    PipesMazeController* maze = pipeController.Get();
    // State keeps its old value until a turn ends, so a normal cell still accepts taps while it is
    // turning.
    if (m_isStationary || State == ePipeCellState::Correct || !maze || !maze->IsActive) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc("tube_turn");
    RotatePipe();
}

void PipeCell::RotatePipe() {
    PipeCellView* view = m_view.Get();
    if (!view) return;
    if (PipesMazeController* maze = pipeController.Get())
        if (UserActiveTimer* timer = maze->userActive.Get()) timer->UserClicked();
    // A tap during a turn drops that turn's callback and snaps to its target. Two quick
    // counter-clockwise taps from 0 thus jump to 90 and then animate to 180, with one
    // OnFinishRotate at the end.
    view->StopRotation();
    Haptics::Light();
    Ref<PipeCell> self(this);
    view->RotateWithAnimation(m_isClockWise, [self] {
        if (PipeCell* cell = self.Get()) cell->OnFinishRotate();
    });
}

void PipeCell::OnFinishRotate() {
    // This has to come before the controller is told, since its walk along the corridor reads this
    // cell's State too.
    UpdateState();
    if (PipesMazeController* maze = pipeController.Get()) maze->OnFinishRotatePipe(this);
    if (State == ePipeCellState::Correct) {
        LevelUi::CatchCurrency(5, GetTransform()->Position(), "uiLevelMoney");
        LevelUi::SpeedUpMoneyCounter(1000.0f, 1.5f);
    }
}

void PipeCell::Mess() {
    if (m_isStationary) return;
    SetRotation(90.0f * static_cast<float>(Random::Range(0, 4)));
    // A random angle can already be the right one, in which case the cell starts out correct and
    // ignores taps.
    UpdateState();
}

bool PipeCell::IsCorrectRotation() const {
    PipeCellView* view = m_view.Get();
    return Pipe && Pipe->IsMainCorridor && view && view->IsCorrectRotation(Pipe->enterDirection, Pipe->exitDirection);
}

void PipeCell::SetRotation(float angle) {
    if (PipeCellView* view = m_view.Get()) view->SetRotation(angle);
}

void PipeCell::SetNormal() {
    State = ePipeCellState::Normal;
    if (PipeCellView* view = m_view.Get()) view->SetNormal();
}

void PipeCell::SetCorrect() {
    State = ePipeCellState::Correct;
    if (PipeCellView* view = m_view.Get()) view->SetCorrect();
}

void PipeCell::UpdateState() {
    if (m_isStationary || IsCorrectRotation())
        SetCorrect();
    else
        SetNormal();
}

void PipeCell::Clear() {
    if (PipeCellView* view = m_view.Get()) Destroy(view->GetGameObject());
    m_view.Reset();
}

void PipeCell::DisableInput() {
    if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(false);
}

void PipeCell::EnableInput() {
    if (auto* c = GetComponent<Collider2D>()) c->SetEnabled(true);
}

}  // namespace tp
