#pragma once
/// The glass-pipe maze in the scene: builds the field of cells from a data sheet or a generated
/// maze, fits the camera to its width, takes taps, shows the tutorial hand on the first cell that
/// is not yet correct, and after every finished turn reports the run of correct corridor cells
/// from the start and whether it reaches the finish.
#include <memory>
#include <vector>

#include "minigames/pipes/PipeCell.h"
#include "minigames/pipes/PipesDataSheet.h"
#include "minigames/pipes/PipesMazeGenerator.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Camera;
class Template;
class UserActiveTimer;

class PipeCellView;

class PipesMazeController : public Component {
public:
    /// World units between neighbouring cells.
    static constexpr float CellSize = 4.0f;

    /// The exit marker: holds a skeleton that plays "exit_flashing".
    std::shared_ptr<Template> exitPrefab;
    /// A cell: a PipeCell with a collider.
    std::shared_ptr<Template> pipeCellPrefab;
    std::shared_ptr<Template> pipeViewCornerPrefab;
    std::shared_ptr<Template> pipeViewTeePrefab;
    std::shared_ptr<Template> pipeViewLongPrefab;
    /// Parent of everything the maze builds.
    Ref<Transform> field;
    Ref<Camera> orthoCamera;
    Ref<UserActiveTimer> userActive;

    /// After every finished turn: the transforms of the corridor cells that are correct in an
    /// unbroken run from the start, and whether the run includes the finish.
    Event<const std::vector<Transform*>&, bool> OnClickPipeEvent;

    /// Taps are accepted.
    bool IsActive = true;
    /// Set before StartLevel; none (or one with a Problem, logged) gives a generated maze.
    std::shared_ptr<const PipesDataSheet> DataSheet;

    /// Builds the whole field, in the call. With `tutorEnabled` the hand shows on the first cell
    /// that is not correct after each idle span.
    void StartLevel(bool tutorEnabled);
    /// The hand is shown no more.
    void StopTutorHand();
    /// Switches off the collider of every corridor cell.
    void DisableInputs();
    void HideField();
    void ShowField();
    /// Tells the idle timer that the player tapped (the cells tell it themselves).
    void OnStartRotatePipe(PipeCell* cell);
    /// Walks the corridor from its first cell while each is correct and reports the run.
    void OnFinishRotatePipe(PipeCell* cell);

    const std::vector<Ref<PipeCell>>& MainCorridor() const { return m_mainCorridor; }
    const PipesMazeGenerator* MazeGenerator() const { return m_generator.get(); }
    Camera* OrthoCamera() const { return orthoCamera.Get(); }
    Vec2 StartPoint() const;
    Vec2 FinishPoint() const;
    /// Where cell (x, y) stands: the field is centred on the origin.
    Vec2 CellPosition(PipeGridPos p) const;
    int FieldWidth() const { return m_width; }
    int FieldHeight() const { return m_height; }
    bool IsPredefinedLevel() const { return m_predefinedLevel; }
    /// The two outer pipes and the exit marker.
    const std::vector<Ref<GameObject>>& Others() const { return m_others; }
    /// Every cell built, corridor or not, in building order.
    const std::vector<Ref<PipeCell>>& AllCells() const { return m_allCells; }

    /// Up, Right, Bottom, Left as world unit vectors; anything else the zero vector.
    static Vec2 ConvertPipeDirectionToWorldAxes(ePipeCellDirection d);
    /// `origin` + 0.5 × the unit vector of the enter side's and the exit side's directions added
    /// (a corner without an enter side counts Left); `origin` when that sum is shorter than 1e-5.
    static Vec2 GetPositionShift(Vec2 origin, const PipesMazeGenerator::Pipe& pipe);
    /// The orthographic size that shows `width` + 1 units across the screen (integer pixel maths).
    static float CameraSizeFor(float width, int screenWidth, int screenHeight);

    /// "exitPrefab", "pipeCellPrefab", "pipeViewCornerPrefab", "pipeViewTeePrefab", "pipeViewLongPrefab"
    /// (template paths), "field", "orthoCamera", "userActive" (refs).
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    /// A cell for every grid position (a generated maze).
    void CreateVisualField();
    /// Cells for the corridor only (a data sheet).
    void CreatePredefinedVisualField();
    void BuildCells(bool predefined);
    std::shared_ptr<Template> GetViewPrefab(const PipesMazeGenerator::Pipe& pipe) const;
    std::shared_ptr<Template> GetPredefinedViewPrefab(const PipesMazeGenerator::Pipe& pipe) const;
    /// Turns a start or finish cell to the first quarter turn whose open sides hold both its sides.
    static void FaceCorridor(PipeCell& cell, PipeCellView& view);
    void SetPipeCellOrder();
    void AddOthers();
    void ModifyCamera(float width);
    void ShowTutorHand();
    Transform* FieldRoot();

    std::unique_ptr<PipesMazeGenerator> m_generator;
    std::vector<Ref<PipeCell>> m_mainCorridor;
    std::vector<Ref<PipeCell>> m_allCells;
    std::vector<Ref<GameObject>> m_others;
    int m_width = 3;
    int m_height = 3;
    bool m_predefinedLevel = false;
    bool m_isClockWise = false;
    bool m_tutorSubscribed = false;
};

}  // namespace tp
