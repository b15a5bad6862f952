/*
 * Builds the grid of pipe records and the ordered corridor through it, in one of two ways.
 * CreateField places the two ends, then DigCorridor makes random walks with RandomStep, wiping the
 * marks between tries, and falls back to ConnectBySearch. LoadField copies the records of a sheet
 * instead and lets FetchMainCorridor follow their exit sides. The grid, the corridor and the two
 * end pointers share the same records, so a side set through one is seen through the others.
 */
#include "minigames/pipes/PipesMazeGenerator.h"

#include <cmath>
#include <functional>

#include "platform/Log.h"
#include "platform/Random.h"

namespace tp {

// The raw pointer owns nothing: it stays valid only while the grid or some PipePtr still holds the
// record, and both loaders replace the whole grid.
PipesMazeGenerator::Pipe* PipesMazeGenerator::GetPipe(PipeGridPos p) const { return GetPipePtr(p).get(); }

PipesMazeGenerator::PipePtr PipesMazeGenerator::GetPipePtr(PipeGridPos p) const {
    // Walks ask for neighbours beyond the edge as a matter of course and rely on null here; a
    // negative coordinate cast to size_t would index far outside the vector.
    if (!Inside(p)) return nullptr;
    return pipes[static_cast<size_t>(p.x)][static_cast<size_t>(p.y)];
}

std::vector<PipesMazeGenerator::PipePtr> PipesMazeGenerator::AllPipes() const {
    std::vector<PipePtr> out;
    for (const auto& column : pipes)
        for (const PipePtr& p : column) out.push_back(p);
    return out;
}

bool PipesMazeGenerator::IsCorridorConnected() const {
    // The size is tested first because front() and back() on an empty vector are undefined.
    if (MainCorridor.size() < 2 || MainCorridor.front() != StartPipe || MainCorridor.back() != FinishPipe) return false;
    for (size_t i = 0; i + 1 < MainCorridor.size(); ++i) {
        const Pipe& a = *MainCorridor[i];
        const Pipe& b = *MainCorridor[i + 1];
        // Both records must agree on the joint: leaving (0, 0) by Right needs the next cell to be
        // (1, 0) and entered by Left.
        if (!(Neighbour(a.Position, a.exitDirection) == b.Position) || a.exitDirection == ePipeCellDirection::None ||
            b.enterDirection != OppositeDirection(a.exitDirection))
            return false;
    }
    return true;
}

// --- Random corridor ----------------------------------------------------------------------------

void PipesMazeGenerator::CreateField(int width, int height) {
    // With a single column the start and the finish could land on the same cell. Both sizes are
    // replaced together, so 1 x 5 becomes 3 x 3.
    if (width < 2 || height < 1) {
        Log::Error("PIPE GENERATOR: a maze of " + std::to_string(width) + " x " + std::to_string(height) +
                   " cells cannot join a left column to a right one; 3 x 3 is used");
        width = 3;
        height = 3;
    }
    Width = width;
    Height = height;
    pipes.assign(static_cast<size_t>(Width), std::vector<PipePtr>(static_cast<size_t>(Height)));
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) {
            auto p = std::make_shared<Pipe>();
            p->Position = {x, y};
            pipes[static_cast<size_t>(x)][static_cast<size_t>(y)] = p;
        }
    StartPipe = std::make_shared<Pipe>();
    StartPipe->IsStart = true;
    StartPipe->IsMainCorridor = true;
    StartPipe->Position = {0, Random::Range(0, Height)};
    StartPipe->enterDirection = ePipeCellDirection::Left;
    // Takes the place of the plain record made above, so that a grid lookup and StartPipe give the
    // same object.
    pipes[0][static_cast<size_t>(StartPipe->Position.y)] = StartPipe;
    FinishPipe = std::make_shared<Pipe>();
    FinishPipe->IsFinish = true;
    FinishPipe->IsMainCorridor = true;
    FinishPipe->Position = {Width - 1, Random::Range(0, Height)};
    FinishPipe->exitDirection = ePipeCellDirection::Right;
    pipes[static_cast<size_t>(Width - 1)][static_cast<size_t>(FinishPipe->Position.y)] = FinishPipe;
    m_countAttempt = 0;
    // Drops the turning way that an earlier LoadField may have left.
    m_isClockWise = false;
    DigCorridor();
}

void PipesMazeGenerator::DigCorridor() {
    bool success = false;
    while (true) {
        ++m_countAttempt;
        Log::Info("Maze Create: attempt:  " + std::to_string(m_countAttempt));
        MainCorridor.clear();
        MainCorridor.push_back(StartPipe);
        PipePtr current = StartPipe;
        bool reached = false;
        // Counts neither end: start, two cells, finish gives 2, which is below MinCorridorLength
        // and fails.
        int between = 0;
        while (PipePtr next = RandomStep(*current)) {
            if (next->IsFinish) {
                reached = true;
                break;
            }
            MainCorridor.push_back(next);
            ++between;
            current = next;
        }
        success = reached && between >= MinCorridorLength;
        // Leaves before the reset, because a successful walk must keep the sides it has set; a
        // failed last walk is wiped below instead.
        if (success || m_countAttempt >= MaxCountAttempt) break;
        ResetPipes();
    }
    if (!success) {
        // The last walk may have stopped in a dead end: a corridor that does not reach the finish
        // could never be opened, so the corridor is searched for instead.
        Log::Error("PIPE GENERATOR: no corridor of " + std::to_string(MinCorridorLength) + " cells after " +
                   std::to_string(m_countAttempt) + " attempts; the corridor is searched for step by step");
        ResetPipes();
        ConnectBySearch();
    }
    Log::Info("Maze Created!");
    // Neither the walk nor the search adds the finish to the list, so it is appended here once for
    // both.
    MainCorridor.push_back(FinishPipe);
}

PipesMazeGenerator::PipePtr PipesMazeGenerator::RandomStep(Pipe& from) {
    // Starting from the way in keeps the walk from turning straight back, and keeps the start from
    // leaving by its outer side. Each refused side is added, so after at most three draws the cell
    // is a dead end.
    ePipeCellDirection used = from.enterDirection;
    while (used != ePipeCellDirection::All) {
        std::vector<ePipeCellDirection> free;
        for (ePipeCellDirection d : directionList)
            if (!HasSides(used, d)) free.push_back(d);
        ePipeCellDirection side = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
        PipePtr n = GetPipePtr(Neighbour(from.Position, side));
        // The finish carries the corridor mark from the beginning and needs the exception; any
        // other marked cell is already on this walk, and entering it would make the corridor cross
        // itself.
        if (n && (!n->IsMainCorridor || n->IsFinish)) {
            from.exitDirection = side;
            n->IsMainCorridor = true;
            n->enterDirection = OppositeDirection(side);
            return n;
        }
        used = used | side;
    }
    return nullptr;
}

void PipesMazeGenerator::ResetPipes() {
    for (const PipePtr& p : AllPipes()) {
        if (p->IsStart) {
            p->exitDirection = ePipeCellDirection::None;
            p->IsMainCorridor = true;
        } else if (p->IsFinish) {
            p->enterDirection = ePipeCellDirection::None;
            p->IsMainCorridor = true;
        } else {
            // Clearing the mark is what lets the next walk enter this cell again.
            p->IsMainCorridor = false;
            p->enterDirection = ePipeCellDirection::None;
            p->exitDirection = ePipeCellDirection::None;
        }
    }
}

void PipesMazeGenerator::ConnectBySearch() {
    // Depth first in the order of directionList: the first path with enough cells between the
    // ends wins, else the longest one found. Grids of the game are small; the budget only guards
    // against a large one.
    constexpr int kBudget = 200000;
    int steps = 0;
    std::vector<std::vector<bool>> seen(static_cast<size_t>(Width), std::vector<bool>(static_cast<size_t>(Height)));
    std::vector<PipeGridPos> path{StartPipe->Position}, best;
    seen[static_cast<size_t>(StartPipe->Position.x)][static_cast<size_t>(StartPipe->Position.y)] = true;
    std::function<bool()> walk = [&]() -> bool {
        // True ends every level of the recursion at once. The path is then left half unwound,
        // which does no harm because best is a copy.
        if (++steps > kBudget) return true;
        for (ePipeCellDirection d : directionList) {
            PipeGridPos n = Neighbour(path.back(), d);
            if (!Inside(n) || seen[static_cast<size_t>(n.x)][static_cast<size_t>(n.y)]) continue;
            if (n == FinishPipe->Position) {
                // The path holds the start but not the finish, so its size less one is the count
                // of cells between. In a 2 x 2 grid from (0, 0) to (1, 0), going Up, Right, Bottom
                // gives a path of 3, so 2 between: too short to stop, but kept as the longest.
                if (path.size() > best.size() || best.empty()) best = path;
                if (static_cast<int>(path.size()) - 1 >= MinCorridorLength) return true;
                continue;
            }
            seen[static_cast<size_t>(n.x)][static_cast<size_t>(n.y)] = true;
            path.push_back(n);
            if (walk()) return true;
            // Undoes the step so that other branches may pass through this cell.
            path.pop_back();
            seen[static_cast<size_t>(n.x)][static_cast<size_t>(n.y)] = false;
        }
        return false;
    };
    walk();
    MainCorridor.clear();
    best.push_back(FinishPipe->Position);
    for (size_t i = 0; i + 1 < best.size(); ++i) {
        PipePtr a = GetPipePtr(best[i]);
        PipePtr b = GetPipePtr(best[i + 1]);
        ePipeCellDirection side = ePipeCellDirection::None;
        for (ePipeCellDirection d : directionList)
            if (Neighbour(a->Position, d) == b->Position) side = d;
        a->exitDirection = side;
        b->IsMainCorridor = true;
        b->enterDirection = OppositeDirection(side);
        // Only the nearer cell of each pair is listed; the finish gets its enter side as the last
        // `b`.
        MainCorridor.push_back(a);
    }
}

// --- Data sheet -----------------------------------------------------------------------------------

void PipesMazeGenerator::LoadField(const PipesDataSheet& sheet) {
    Width = sheet.Width;
    Height = sheet.Height;
    m_isClockWise = sheet.IsClockWise;
    m_countAttempt = 0;
    StartPipe.reset();
    FinishPipe.reset();
    pipes.assign(static_cast<size_t>(Width), std::vector<PipePtr>(static_cast<size_t>(Height)));
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) {
            // The list is indexed unchecked, so it must hold a record for every cell.
            const PipesDataSheet::PipeData& d = sheet.list[static_cast<size_t>(sheet.RecordIndex({x, y}))];
            auto p = std::make_shared<Pipe>();
            p->Position = {x, y};
            p->IsStart = d.IsStart;
            p->IsFinish = d.IsFinish;
            p->IsMainCorridor = d.IsMainCorridor;
            p->enterDirection = d.enterDirection;
            p->exitDirection = d.exitDirection;
            p->Type = d.Type;
            p->anglePredefined = d.AnglePredefined;
            // In the default rounding mode ties go to the even quarter: 45 / 90 = 0.5 becomes 0,
            // while 135 / 90 = 1.5 becomes 2, that is 180.
            float quarter = std::nearbyint(d.AnglePredefined / 90.0f) * 90.0f;
            if (quarter != d.AnglePredefined) {
                // The pipes only stand at quarter turns: any other angle could never read as open.
                Log::Warning("PIPE GENERATOR: cell " + std::to_string(x) + "," + std::to_string(y) + " angle " +
                             std::to_string(d.AnglePredefined) + " is not a quarter turn; " +
                             std::to_string(quarter) + " is used");
                p->anglePredefined = quarter;
            }
            // Keeps the record as written, with the angle before rounding.
            p->m_data = d;
            pipes[static_cast<size_t>(x)][static_cast<size_t>(y)] = p;
            if (p->IsStart)
                StartPipe = p;
            else if (p->IsFinish)
                FinishPipe = p;
        }
    FetchMainCorridor();
}

void PipesMazeGenerator::FetchMainCorridor() {
    MainCorridor.clear();
    if (!StartPipe) {
        Log::Error("PIPE GENERATOR: Cant create main corridor!");
        return;
    }
    MainCorridor.push_back(StartPipe);
    PipePtr current = StartPipe;
    while (true) {
        PipePtr next = current->exitDirection == ePipeCellDirection::None
                           ? nullptr
                           : GetPipePtr(Neighbour(current->Position, current->exitDirection));
        bool listed = false;
        // Without this test a corridor that leads back into itself would be followed forever.
        for (const PipePtr& p : MainCorridor) listed = listed || p == next;
        if (!next || listed) {
            Log::Error("PIPE GENERATOR: Cant create main corridor!");
            return;
        }
        MainCorridor.push_back(next);
        if (next == FinishPipe) return;
        current = next;
    }
}

}  // namespace tp
