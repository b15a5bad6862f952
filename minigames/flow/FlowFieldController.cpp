/*
 * Builds the grid of cells from the sheet, turns pointer drags into one path per colour, and runs
 * the sparks and the tutorial hand over the result. StartLevel sets the size first, since
 * BuildField, the index lookups and the positions depend on it. The cells then report pointer
 * events here: OnPointerMove edits the path of buildType with GetShortPath and CutPath, and
 * UpdatePath redraws it. Three records must agree: a cell's Type says whether it is free, path
 * holds the order of the cells, and endPoints says which cells keep their disc.
 */
#include "minigames/flow/FlowFieldController.h"

#include <algorithm>
#include <deque>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(FlowFieldController);

void FlowFieldController::Fields(FieldReader& f) {
    f("flowCellPrefab", flowCellPrefab);
    f("field", field);
    f("orthoCamera", orthoCamera);
    f("CameraOrthographicSizeModifier", CameraOrthographicSizeModifier);
    f("userActive", userActive);
    f("fxElectricity", fxElectricity);
}

// --- Start -------------------------------------------------------------------------------------------

void FlowFieldController::StartLevel(bool tutorialEnabled) {
    std::string problem = DataSheet ? DataSheet->Problem() : "no grid definition";
    if (problem.empty()) {
        m_width = DataSheet->Width;
        m_height = DataSheet->Height;
    } else {
        // Nothing to play: the field stays empty and, without colours, counts as connected.
        Log::Error("FLOW FIELD: grid refused: " + problem);
        // A zero size keeps the code below off the sheet, which may be null here: no colours are
        // read, no cells are made, and ResetField has nothing to look up.
        m_width = 0;
        m_height = 0;
    }
    BuildField();
    // The longer side decides the view: a 5 x 7 grid gives 7 times the modifier.
    if (Camera* cam = orthoCamera.Get(); cam && m_width > 0)
        cam->SetOrthographicSize(CameraOrthographicSizeModifier * static_cast<float>(std::max(m_width, m_height)));
    if (UserActiveTimer* timer = userActive.Get()) {
        if (tutorialEnabled) {
            // The handler is added before the timer starts, so that the first event already finds
            // it.
            timer->OnTimeToShowTutorHandEvent.Add(this, &FlowFieldController::ShowTutorHand);
            timer->StartLevel();
        } else {
            timer->StopTutor();
        }
    }
}

void FlowFieldController::BuildField() {
    flows.clear();
    cells.clear();
    path.clear();
    if (m_width > 0) flows = DataSheet->Colours();
    World* w = World::Current();
    Transform* parent = field.Get() ? field.Get() : GetTransform();
    if (m_width > 0 && !flowCellPrefab) Log::Error("FLOW FIELD: " + GetGameObject()->Name() + " has no cell template");
    // Rows run from the bottom up and cells from left to right, the order IndexOf computes: cell
    // (1, 2) of a grid 4 wide is entry 9.
    for (int y = 0; y < m_height && flowCellPrefab; ++y) {
        for (int x = 0; x < m_width; ++x) {
            FlowCoord c{x, y};
            GameObject* go = w->Instantiate(*flowCellPrefab, parent);
            FlowCell* cell = go ? go->GetComponent<FlowCell>() : nullptr;
            if (!cell) {
                Log::Error("FLOW FIELD: the cell template " + flowCellPrefab->Path() + " has no FlowCell");
                if (go) Destroy(go);
                // The empty entry holds the place. Without it the cells that follow would each sit
                // one index too low, and lookups would return the wrong neighbour.
                cells.emplace_back(nullptr);
                continue;
            }
            go->GetTransform()->SetLocalPosition(GetWorldPosition(c));
            go->SetActive(true);
            cell->Cell = c;
            eFlowType t = DataSheet->TypeAt(c);
            if (t != eFlowType::None) cell->SetEndPoint(t, nullptr, nullptr);
            cell->OnPointerDownHandler.Add(this, &FlowFieldController::OnPointerDown);
            cell->OnPointerUpHandler.Add(this, &FlowFieldController::OnPointerUp);
            cell->OnPointerMoveHandler.Add(this, &FlowFieldController::OnPointerMove);
            cells.emplace_back(cell);
        }
    }
    for (eFlowType t : flows) path[t];
    // This fills endPoints, so the check for pairs has to come after it.
    ResetField();
    for (eFlowType t : flows)
        if (endPoints[t].size() != 2)
            Log::Warning("FLOW FIELD: " + FlowTypeName(t) + " has " + std::to_string(endPoints[t].size()) +
                         " end points, a pair was expected");
}

// Takes the field back to its bare end points and keeps the existing cells. A colour's endPoints
// must be filled before its path is walked, because IsEndPoint reads them to choose between
// restoring a disc and emptying a cell.
void FlowFieldController::ResetField() {
    buildType = eFlowType::None;
    endPoints.clear();
    for (const Ref<FlowCell>& r : cells)
        if (FlowCell* cell = r.Get(); cell && DataSheet->TypeAt(cell->Cell) == eFlowType::None) cell->ResetFlow();
    for (eFlowType t : flows) {
        std::vector<FlowCoord>& ends = endPoints[t];
        for (const Ref<FlowCell>& r : cells)
            if (FlowCell* cell = r.Get(); cell && DataSheet->TypeAt(cell->Cell) == t) {
                ends.push_back(cell->Cell);
                cell->SetEndPoint(t, nullptr, nullptr);
            }
        for (FlowCoord c : path[t]) {
            FlowCell* cell = GetCellHelper(c);
            if (!cell) continue;
            if (IsEndPoint(t, c))
                cell->SetEndPoint(t, nullptr, nullptr);
            else
                cell->ResetFlow();
        }
        path[t].clear();
    }
}

void FlowFieldController::SetupHero(Transform* hero) const {
    if (!hero) return;
    hero->SetPosition({-static_cast<float>(m_width - 1), -static_cast<float>(m_height - 1) - 2.0f});
}

// --- Queries -----------------------------------------------------------------------------------------

int FlowFieldController::IndexOf(FlowCoord c) const {
    // The index counts from the bottom row, unlike the sheet, which starts at the top: on a 3 x 3
    // grid cell (1, 0) is 1 here and 7 in GetCellDataIndex. The check against cells.size() covers
    // a field without a cell template, where the size is set but cells is empty.
    if (c.x < 0 || c.y < 0 || c.x >= m_width || c.y >= m_height) return -1;
    size_t i = static_cast<size_t>(c.y) * static_cast<size_t>(m_width) + static_cast<size_t>(c.x);
    return i < cells.size() ? static_cast<int>(i) : -1;
}

FlowCell* FlowFieldController::GetCellHelper(FlowCoord c) const {
    int i = IndexOf(c);
    return i < 0 ? nullptr : cells[static_cast<size_t>(i)].Get();
}

// The place is relative to the field's transform. Taking off the side less one moves the origin
// away from the corner cell: on a grid 5 wide, column 0 lies at x = -4 and each further column is
// CellSize to the right.
Vec2 FlowFieldController::GetWorldPosition(FlowCoord c) const {
    return {CellSize * static_cast<float>(c.x) - static_cast<float>(m_width - 1),
            CellSize * static_cast<float>(c.y) - static_cast<float>(m_height - 1)};
}

int FlowFieldController::GetCellDataIndex(FlowCoord c) const { return m_width * (m_height - 1 - c.y) + c.x; }

bool FlowFieldController::IsFlowColor(eFlowType color) const {
    return color != eFlowType::None && std::find(flows.begin(), flows.end(), color) != flows.end();
}

bool FlowFieldController::IsEndPoint(eFlowType color, FlowCoord c) const {
    auto it = endPoints.find(color);
    return it != endPoints.end() && std::find(it->second.begin(), it->second.end(), c) != it->second.end();
}

int FlowFieldController::GetPathIndex(eFlowType color, FlowCoord c) const {
    auto it = path.find(color);
    if (it == path.end()) return -1;
    auto at = std::find(it->second.begin(), it->second.end(), c);
    return at == it->second.end() ? -1 : static_cast<int>(at - it->second.begin());
}

std::vector<FlowCoord> FlowFieldController::Path(eFlowType color) const {
    auto it = path.find(color);
    return it == path.end() ? std::vector<FlowCoord>{} : it->second;
}

// A colour is connected when its path holds every one of its end points. No adjacency test is
// needed, because OnPointerMove extends a path by routes of touching cells. A colour without end
// points on the field is not complete.
bool FlowFieldController::IsFlowComplete(eFlowType color) const {
    auto ends = endPoints.find(color);
    if (ends == endPoints.end() || ends->second.empty()) return false;
    for (FlowCoord e : ends->second)
        if (GetPathIndex(color, e) < 0) return false;
    return true;
}

// Only the colours count; cells left empty do not keep the field from being complete.
bool FlowFieldController::IsFlowsComplete() const {
    for (eFlowType t : flows)
        if (!IsFlowComplete(t)) return false;
    return true;
}

bool FlowFieldController::PathHasEndPoint(eFlowType color) const {
    auto it = path.find(color);
    if (it == path.end()) return false;
    for (FlowCoord c : it->second)
        if (IsEndPoint(color, c)) return true;
    return false;
}

std::vector<FlowCoord> FlowFieldController::GetFreeCellsNear(FlowCoord c) const {
    std::vector<std::pair<int, FlowCoord>> found;
    for (FlowCoord step : pathShifts) {
        FlowCoord n{c.x + step.x, c.y + step.y};
        FlowCell* cell = GetCellHelper(n);
        if (cell && cell->Type == eFlowType::None) found.push_back({IndexOf(n), n});
    }
    // Sorting by index makes the order independent of pathShifts: below, left, right, above.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<FlowCoord> out;
    for (auto& [index, coord] : found) out.push_back(coord);
    return out;
}

std::vector<FlowCoord> FlowFieldController::GetShortPath(FlowCoord from, FlowCoord to) const {
    // Breadth first over the cells the colour may take: empty cells and its own end points, but
    // never a cell already on its path (a path holds each cell once). It finds a route of the
    // fewest cells; among equally short ones the first in the order right, left, up, down.
    const std::vector<FlowCoord>& own = path.count(buildType) ? path.at(buildType) : std::vector<FlowCoord>{};
    auto passable = [&](FlowCoord c) {
        FlowCell* cell = GetCellHelper(c);
        if (!cell || c == from) return false;
        if (std::find(own.begin(), own.end(), c) != own.end()) return false;
        return cell->Type == eFlowType::None || IsEndPoint(buildType, c);
    };
    // Testing the target first saves a search that cannot succeed. It also proves that `to` is on
    // the grid, so its index below is not negative, and it gives an empty route when `to` equals
    // `from`.
    if (IndexOf(from) < 0 || !passable(to)) return {};
    // Here -2 marks a cell not reached yet, -1 the start, and other values the index of the cell
    // it was reached from. The first arrival is kept, which settles ties: from (0, 0) to (1, 1) on
    // an empty grid, (1, 0) is queued before (0, 1), so the route is (1, 0), (1, 1).
    std::vector<int> cameFrom(cells.size(), -2);
    std::deque<FlowCoord> open{from};
    cameFrom[static_cast<size_t>(IndexOf(from))] = -1;
    while (!open.empty()) {
        FlowCoord at = open.front();
        open.pop_front();
        if (at == to) break;
        for (FlowCoord step : pathShifts) {
            FlowCoord n{at.x + step.x, at.y + step.y};
            int ni = IndexOf(n);
            if (ni < 0 || cameFrom[static_cast<size_t>(ni)] != -2 || !passable(n)) continue;
            cameFrom[static_cast<size_t>(ni)] = IndexOf(at);
            open.push_back(n);
        }
    }
    int ti = IndexOf(to);
    if (cameFrom[static_cast<size_t>(ti)] == -2) return {};
    std::vector<FlowCoord> route;
    // Walks back from the target and leaves out the start, which is already the last cell of the
    // caller's path and would otherwise be on it twice.
    for (int i = ti; i >= 0 && i != IndexOf(from); i = cameFrom[static_cast<size_t>(i)])
        route.push_back({i % m_width, i / m_width});
    std::reverse(route.begin(), route.end());
    return route;
}

// --- Drawing paths -----------------------------------------------------------------------------------

void FlowFieldController::CutPath(eFlowType color, size_t keep) {
    // Removes cells from the loose end until `keep` are left: with five cells and keep 2, indices
    // 4, 3 and 2 go. Emptied cells become free for other colours at once. End points keep their
    // disc, but their connector and the highlight stay out of date until UpdatePath runs, so a cut
    // has to be followed by it.
    std::vector<FlowCoord>& p = path[color];
    while (p.size() > keep) {
        FlowCoord c = p.back();
        p.pop_back();
        if (!IsEndPoint(color, c))
            if (FlowCell* cell = GetCellHelper(c)) cell->ResetFlow();
    }
}

// Redraws the whole colour from its path, since a change at one cell also alters the shape of the
// cell before it. Segments come first, then the end points, then the highlight.
void FlowFieldController::UpdatePath(eFlowType color) {
    const std::vector<FlowCoord>& p = path[color];
    for (size_t k = 0; k < p.size(); ++k) {
        if (IsEndPoint(color, p[k])) continue;
        if (k == 0) return;  // a path always starts at an end point
        FlowCell* cell = GetCellHelper(p[k]);
        FlowCell* prev = GetCellHelper(p[k - 1]);
        FlowCell* next = k + 1 < p.size() ? GetCellHelper(p[k + 1]) : nullptr;
        if (cell && prev) cell->SetFlow(*prev, next, color);
    }
    for (FlowCoord e : endPoints[color]) {
        FlowCell* cell = GetCellHelper(e);
        if (!cell) continue;
        // In a path A, b, c, D the end point A has index 0 and points to b, while D is last and
        // points back to c. A path of one cell has no neighbour, so its disc is drawn bare. The
        // negative case is handled first, so size() - 1 is not reached with an empty path.
        int i = GetPathIndex(color, e);
        if (i < 0)
            cell->SetEndPoint(color, nullptr, nullptr);
        else if (static_cast<size_t>(i) == p.size() - 1)
            cell->SetEndPoint(color, nullptr, p.size() > 1 ? GetCellHelper(p[p.size() - 2]) : nullptr);
        else
            cell->SetEndPoint(color, GetCellHelper(p[1]), nullptr);
    }
    // This comes after the end points are drawn, because drawing a bare one clears its highlight.
    bool complete = IsFlowComplete(color);
    for (FlowCoord c : p)
        if (FlowCell* cell = GetCellHelper(c)) {
            if (complete)
                cell->SetComplete(color);
            else
                cell->ResetComplete();
        }
}

// --- Pointer -----------------------------------------------------------------------------------------

void FlowFieldController::OnPointerDown(PointerEventData&) {
    // A press starts a new drag: a drag that began outside the grid never reported its release,
    // and its colour must not block or extend anything now.
    buildType = eFlowType::None;
    build = true;
    // The press carries no colour yet. The flag waits for the first move that has one, where it
    // decides whether the old path is dropped.
    down = true;
    if (UserActiveTimer* timer = userActive.Get()) timer->UserClicked();
}

void FlowFieldController::OnPointerUp(PointerEventData&) {
    if (!build) return;
    buildType = eFlowType::None;
    build = false;
}

// Extends or shortens the path of the dragged colour so that it ends at the pointer's cell where
// it can. The pointer may skip cells between two events, so the gap is filled by GetShortPath.
// Once all colours are connected, moves change nothing.
void FlowFieldController::OnPointerMove(const PointerMoveEvent& e) {
    if (IsFlowsComplete() || !e.pointerTouch) return;
    if (UserActiveTimer* timer = userActive.Get()) timer->UserClicked();
    auto* cell = dynamic_cast<FlowCell*>(e.helper);
    if (!cell) return;
    eFlowType t = cell->Type;
    bool isColour = IsFlowColor(t);
    if (!isColour && !IsFlowColor(buildType)) return;
    // The first coloured cell touched sets the colour for the rest of the drag; until then, moves
    // over empty cells draw nothing.
    if (isColour && !IsFlowColor(buildType)) buildType = t;
    // Another colour's end points and path block the drag.
    if (isColour && t != buildType) return;
    FlowCoord c = cell->Cell;
    int i = GetPathIndex(buildType, c);
    if (down) {
        down = false;
        // Pressing an end point starts its colour afresh from there.
        if (IsEndPoint(buildType, c)) CutPath(buildType, static_cast<size_t>(i + 1));
    }
    std::vector<FlowCoord>& p = path[buildType];
    if (i < 0) {
        std::vector<FlowCoord> candidates;
        if (p.empty()) {
            candidates.push_back(c);
        } else {
            candidates = GetShortPath(p.back(), c);
            if (candidates.empty()) {
                UpdatePath(buildType);
                return;
            }
        }
        bool targetIsEnd = IsEndPoint(buildType, c);
        // Both conditions are tested again for each cell, because adding one can change them: if
        // the route runs through the colour's other end point, the path is complete there and the
        // remaining cells are left out.
        for (FlowCoord k : candidates) {
            if (!PathHasEndPoint(buildType) && !targetIsEnd) continue;  // a path starts at an end point
            if (IsFlowComplete(buildType)) continue;                     // a finished path is not extended
            p.push_back(k);
        }
    } else if (static_cast<size_t>(i) + 1 < p.size()) {
        // Back over its own path: the path ends at the finger again.
        CutPath(buildType, static_cast<size_t>(i + 1));
    }
    UpdatePath(buildType);
}

// --- Sparks ------------------------------------------------------------------------------------------

void FlowFieldController::ShowFx(std::function<void()> onComplete) {
    // The callback is stored before any spark starts, since SparkStep may reach FinishFx within
    // this call.
    m_fxComplete = std::move(onComplete);
    if (flows.empty() || !fxElectricity) {
        // Nothing to run along (no colours), or nothing to run with: the run is over at once.
        if (!flows.empty()) Log::Error("FLOW FIELD: " + GetGameObject()->Name() + " has no spark template");
        FinishFx();
        return;
    }
    if (pathFx.empty())
        for (eFlowType t : flows) pathFx[t] = FlowFx{};
    for (eFlowType t : flows) SparkStep(t);
}

bool FlowFieldController::AnySparkPlaying() const {
    for (auto& [t, fx] : pathFx)
        if (ParticleSystem* ps = fx.fx.Get(); ps && ps->IsPlaying()) return true;
    return false;
}

void FlowFieldController::FinishFx() {
    // Called once per run: a colour whose spark has nothing to run along must not end it early.
    auto done = std::move(m_fxComplete);
    // The member is emptied before the call, so a callback that starts another run can store a new
    // one without losing it, and a second FinishFx does nothing.
    m_fxComplete = nullptr;
    if (done) done();
}

// Moves one colour's spark by one cell and is called again when that move ends. A path of 4 cells
// makes three moves, from indices 0, 1 and 2, about 0.6 seconds in all; the fourth call finds
// index 3 and stops the spark.
void FlowFieldController::SparkStep(eFlowType color) {
    FlowFx& fx = pathFx[color];
    const std::vector<FlowCoord>& p = path[color];
    Transform* parent = field.Get() ? field.Get() : GetTransform();
    // The size is cast before 1 is taken off: for an empty path this gives -1 and no step, where
    // unsigned arithmetic would wrap to a huge number.
    if (fx.index < static_cast<int>(p.size()) - 1) {
        if (!fx.fx) {
            GameObject* go = World::Current()->Instantiate(*fxElectricity, parent);
            fx.fx = go ? go->GetComponentInChildren<ParticleSystem>(true) : nullptr;
            if (!fx.fx && go) Log::Error("FLOW FIELD: the spark template " + fxElectricity->Path() + " has no ParticleSystem");
        }
        if (ParticleSystem* ps = fx.fx.Get()) {
            Transform* t = ps->GetTransform();
            t->SetLocalPosition(GetWorldPosition(p[static_cast<size_t>(fx.index)]));
            Tweens::KillAll(t);
            // The controller may be gone when the move ends, so the callback holds a Ref and
            // checks it instead of capturing `this`.
            Ref<FlowFieldController> self(this);
            Tweens::LocalMove(t, GetWorldPosition(p[static_cast<size_t>(fx.index) + 1]), 0.2f).OnComplete([self, color] {
                if (FlowFieldController* f = self.Get()) f->SparkStep(color);
            });
            ++fx.index;
        }
    } else if (ParticleSystem* ps = fx.fx.Get()) {
        ps->Stop();
        // Dropping the reference takes this spark out of AnySparkPlaying, so the last one to stop
        // finds none left and ends the run.
        fx.fx.Reset();
    }
    if (!AnySparkPlaying()) FinishFx();
}

// --- Tutorial ----------------------------------------------------------------------------------------

void FlowFieldController::ShowTutorHand() {
    UserActiveTimer* timer = userActive.Get();
    if (!timer) return;
    // The hint goes to the first unconnected colour, at its first end point counted from the
    // bottom row. If that end point has no free neighbour, no hand is shown.
    auto open = std::find_if(flows.begin(), flows.end(), [this](eFlowType t) { return !IsFlowComplete(t); });
    if (open == flows.end() || endPoints[*open].empty()) return;
    FlowCoord e = endPoints[*open].front();
    std::vector<FlowCoord> free = GetFreeCellsNear(e);
    if (free.empty()) return;
    FlowCoord n = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
    // The hand's angle is 0 for a slide downwards and turns counter-clockwise: 90 is right, 180
    // up, -90 left.
    float angle = n.x > e.x ? 90.0f : n.x < e.x ? -90.0f : n.y < e.y ? 0.0f : 180.0f;
    timer->GetTransform()->SetRotation(angle);
    FlowCell* cell = GetCellHelper(e);
    timer->ShowTutorSlide(cell ? cell->GetTransform()->Position() : GetWorldPosition(e));
}

void FlowFieldController::StopTutorHand() {
    if (UserActiveTimer* timer = userActive.Get()) {
        // Undoes the registration made in StartLevel, so that the timer no longer calls this
        // field.
        timer->OnTimeToShowTutorHandEvent.Remove(this, &FlowFieldController::ShowTutorHand);
        timer->StopTutor();
    }
}

}  // namespace tp
