#pragma once
/// One tappable cell of the glass-pipe maze: it holds a pipe view, turns it a quarter turn per tap
/// and is correct once the corridor's way in and way out are both open. The start and the finish
/// never turn and always count as correct.
#include <memory>

#include "minigames/pipes/PipesMazeGenerator.h"
#include "platform/Component.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class PipesMazeController;
class PipeCellView;
class Transform;

class PipeCell : public Component, public IPointerClickHandler {
public:
    enum class ePipeCellState { Normal = 0, Correct = 1 };

    /// The child the view is placed under.
    Ref<Transform> rotateGroup;

    ePipeCellState State = ePipeCellState::Normal;
    PipeGridPos Position;
    std::shared_ptr<PipesMazeGenerator::Pipe> Pipe;
    Ref<PipesMazeController> pipeController;

    /// Keeps the field, the record and the turning sense; the start and the finish are stationary.
    void Setup(PipesMazeController* maze, std::shared_ptr<PipesMazeGenerator::Pipe> pipe, bool clockwise);
    /// The view goes under `rotateGroup` at the pipe's predefined angle; the state follows.
    void SetupView(PipeCellView* view);
    PipeCellView* View() const { return m_view.Get(); }
    bool IsStationary() const { return m_isStationary; }
    bool IsClockWise() const { return m_isClockWise; }

    /// A tap: ignored on the start, the finish, a correct cell or an inactive field; otherwise
    /// the sound "tube_turn" and a quarter turn.
    void OnPointerClick(PointerEventData& e) override;
    /// The turn: the idle timer hears of it, a turn under way stops at its target, a light haptic
    /// tap, then a quarter turn; its end updates the state and the field (OnFinishRotate).
    void RotatePipe();
    /// A random quarter-turn angle, except for the start and the finish.
    void Mess();
    /// On the corridor with both its sides open (the view's own test).
    bool IsCorrectRotation() const;
    void SetRotation(float angle);
    void SetNormal();
    void SetCorrect();
    /// Correct when stationary or when it is a corridor cell whose two sides are open.
    void UpdateState();
    /// Destroys its view.
    void Clear();
    void DisableInput();
    void EnableInput();

    /// "rotateGroup" (ref).
    void Fields(FieldReader& f) override;

private:
    void OnFinishRotate();

    Ref<PipeCellView> m_view;
    bool m_isStationary = false;
    bool m_isClockWise = false;
};

}  // namespace tp
