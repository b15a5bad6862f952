#pragma once
/// The model of a glass-pipe maze: a grid of pipe records with a main corridor from a start cell
/// in the left column to a finish cell in the right column, either dug at random or read from a
/// data sheet. Each corridor record knows the side the corridor enters it by and the side it
/// leaves by.
#include <array>
#include <memory>
#include <vector>

#include "minigames/pipes/PipeTypes.h"
#include "minigames/pipes/PipesDataSheet.h"

namespace tp {

class PipesMazeGenerator {
public:
    /// One grid position.
    struct Pipe {
        bool IsStart = false;
        bool IsFinish = false;
        PipeGridPos Position;
        bool IsMainCorridor = false;
        /// From a data sheet; None in generated mazes.
        ePipeType Type = ePipeType::None;
        ePipeCellDirection enterDirection = ePipeCellDirection::None;
        ePipeCellDirection exitDirection = ePipeCellDirection::None;
        /// The angle shown when the field is built; 0 in generated mazes.
        float anglePredefined = 0.0f;
        /// The record it was read from (data sheet only).
        PipesDataSheet::PipeData m_data;
    };
    using PipePtr = std::shared_ptr<Pipe>;

    /// Random corridors tried before the fallback.
    static constexpr int MaxCountAttempt = 100;
    /// Cells required between the start and the finish.
    static constexpr int MinCorridorLength = 3;
    const std::array<ePipeCellDirection, 4> directionList{ePipeCellDirection::Up, ePipeCellDirection::Right,
                                                          ePipeCellDirection::Bottom, ePipeCellDirection::Left};

    int Width = 0;
    int Height = 0;
    PipePtr StartPipe;
    PipePtr FinishPipe;
    /// Path order: the start first, the finish last.
    std::vector<PipePtr> MainCorridor;

    /// Digs a random corridor in a `width` × `height` grid (at least 2 × 1; smaller sizes are
    /// logged and raised). Each attempt is logged ("Maze Create: attempt:  n"); a walk that reaches
    /// the finish after at least MinCorridorLength cells wins. When no attempt of MaxCountAttempt
    /// does, the corridor is searched for step by step instead, so that it always joins the start
    /// to the finish.
    void CreateField(int width, int height);
    /// Reads a sheet without a Problem and follows its corridor from the start along the exit
    /// sides; a corridor that cannot be followed logs "PIPE GENERATOR: Cant create main corridor!"
    /// and stays as far as it got.
    void LoadField(const PipesDataSheet& sheet);

    /// The pipe at a position, or null outside the grid.
    Pipe* GetPipe(PipeGridPos p) const;
    PipePtr GetPipePtr(PipeGridPos p) const;
    /// Every pipe, column by column from the left, each column from the bottom.
    std::vector<PipePtr> AllPipes() const;
    int AttemptCount() const { return m_countAttempt; }
    bool IsClockWise() const { return m_isClockWise; }
    /// True when every corridor record is the neighbour of the one before it on its exit side
    /// and the corridor runs from the start to the finish.
    bool IsCorridorConnected() const;

private:
    bool Inside(PipeGridPos p) const { return p.x >= 0 && p.y >= 0 && p.x < Width && p.y < Height; }
    void DigCorridor();
    /// One random step from `from`; null when every side is used.
    PipePtr RandomStep(Pipe& from);
    /// All pipes back to off the corridor, the start and the finish keeping their outer sides.
    void ResetPipes();
    /// The search used when the random attempts failed; sets the sides along the path found.
    void ConnectBySearch();
    void FetchMainCorridor();

    /// Indexed [x][y].
    std::vector<std::vector<PipePtr>> pipes;
    int m_countAttempt = 0;
    bool m_isClockWise = false;
};

}  // namespace tp
