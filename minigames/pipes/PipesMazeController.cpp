/*
 * Builds the pipe field from a sheet or a generated maze and reports how far the corridor is
 * connected. StartLevel fills the generator, creates a cell and a view per pipe, sorts the cells
 * into corridor order and then adds the outer pieces, camera size and tutorial. During play each
 * finished turn comes back through OnFinishRotatePipe, which walks the sorted corridor and passes
 * the connected stretch to the listeners. The tutorial hand uses the same order, so both depend on
 * SetPipeCellOrder having run.
 */
#include "minigames/pipes/PipesMazeController.h"

#include "minigames/pipes/PipeCellView.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "ui/UserActiveTimer.h"

namespace tp {

TP_REGISTER_COMPONENT(PipesMazeController);

void PipesMazeController::Fields(FieldReader& f) {
    f("exitPrefab", exitPrefab);
    f("pipeCellPrefab", pipeCellPrefab);
    f("pipeViewCornerPrefab", pipeViewCornerPrefab);
    f("pipeViewTeePrefab", pipeViewTeePrefab);
    f("pipeViewLongPrefab", pipeViewLongPrefab);
    f("field", field);
    f("orthoCamera", orthoCamera);
    f("userActive", userActive);
}

void PipesMazeController::OnDestroy() {
    for (const Ref<PipeCell>& cell : m_mainCorridor)
        if (PipeCell* c = cell.Get()) Destroy(c->GetGameObject());
    for (const Ref<GameObject>& go : m_others)
        if (GameObject* o = go.Get()) Destroy(o);
    m_mainCorridor.clear();
    m_others.clear();
    if (UserActiveTimer* timer = userActive.Get(); timer && m_tutorSubscribed)
        timer->OnTimeToShowTutorHandEvent.Remove(this, &PipesMazeController::ShowTutorHand);
}

// Without a `field` the pieces go directly under the controller's own object.
Transform* PipesMazeController::FieldRoot() { return field.Get() ? field.Get() : GetTransform(); }

// --- Geometry --------------------------------------------------------------------------------------

Vec2 PipesMazeController::CellPosition(PipeGridPos p) const {
    // Centres the grid on the field's origin. With a width of 3 the columns lie at -CellSize, 0
    // and +CellSize; with a width of 4 the first one lies at -1.5 × CellSize. m_width and m_height
    // must therefore be set before anything is placed.
    return {CellSize * static_cast<float>(p.x) - (CellSize * static_cast<float>(m_width) - CellSize) / 2.0f,
            CellSize * static_cast<float>(p.y) - (CellSize * static_cast<float>(m_height) - CellSize) / 2.0f};
}

Vec2 PipesMazeController::StartPoint() const {
    const PipesMazeGenerator* g = m_generator.get();
    return g && g->StartPipe ? CellPosition(g->StartPipe->Position) : Vec2{};
}

Vec2 PipesMazeController::FinishPoint() const {
    const PipesMazeGenerator* g = m_generator.get();
    return g && g->FinishPipe ? CellPosition(g->FinishPipe->Position) : Vec2{};
}

Vec2 PipesMazeController::ConvertPipeDirectionToWorldAxes(ePipeCellDirection d) {
    switch (d) {
        case ePipeCellDirection::Up: return {0.0f, 1.0f};
        case ePipeCellDirection::Right: return {1.0f, 0.0f};
        case ePipeCellDirection::Bottom: return {0.0f, -1.0f};
        case ePipeCellDirection::Left: return {-1.0f, 0.0f};
        default: return {0.0f, 0.0f};
    }
}

Vec2 PipesMazeController::GetPositionShift(Vec2 origin, const PipesMazeGenerator::Pipe& pipe) {
    ePipeCellDirection enter = pipe.enterDirection;
    // A corner without a way in is treated as entered from the left, the side on which AddOthers
    // puts the inlet.
    if (pipe.Type == ePipeType::Corner && enter == ePipeCellDirection::None) enter = ePipeCellDirection::Left;
    Vec2 sum = ConvertPipeDirectionToWorldAxes(enter) + ConvertPipeDirectionToWorldAxes(pipe.exitDirection);
    // Opposite sides cancel out, so a straight pipe keeps its origin, and a zero vector is never
    // normalised. For Up and Right the sum (1, 1) is scaled to a length of 0.5, a shift of about
    // 0.35 on each axis.
    if (sum.Length() < 0.00001f) return origin;
    return origin + sum.Normalized() * 0.5f;
}

float PipesMazeController::CameraSizeFor(float width, int screenWidth, int screenHeight) {
    if (screenWidth <= 0) return 0.0f;
    // The fraction of the width is dropped and one unit added as margin. The division below is
    // whole-numbered as well: a width of 3 on a 1080 × 1920 screen gives 1920 × 4 / 1080 = 7,
    // hence a size of 3.5, which is half the visible height.
    long long units = static_cast<long long>(width) + 1;
    return static_cast<float>(static_cast<long long>(screenHeight) * units / screenWidth) * 0.5f;
}

void PipesMazeController::ModifyCamera(float width) {
    if (Camera* cam = orthoCamera.Get())
        cam->SetOrthographicSize(CameraSizeFor(width, Application::ScreenWidth(), Application::ScreenHeight()));
}

// --- Building ----------------------------------------------------------------------------------------

void PipesMazeController::StartLevel(bool tutorEnabled) {
    m_generator = std::make_unique<PipesMazeGenerator>();
    // An empty text also stands for having no sheet at all, which is why the branches below test
    // DataSheet as well.
    std::string problem = DataSheet ? DataSheet->Problem() : std::string();
    if (DataSheet && !problem.empty())
        Log::Error("PIPES MAZE: the maze sheet is refused (" + problem + "); a maze is generated instead");
    if (DataSheet && problem.empty()) {
        m_predefinedLevel = true;
        m_width = DataSheet->Width;
        m_height = DataSheet->Height;
        m_isClockWise = DataSheet->IsClockWise;
        m_generator->LoadField(*DataSheet);
        CreatePredefinedVisualField();
    } else {
        m_predefinedLevel = false;
        m_width = 3;
        m_height = 3;
        m_isClockWise = false;
        m_generator->CreateField(m_width, m_height);
        // The size is read back from the generator, so that the loops and positions match the
        // field it really made.
        m_width = m_generator->Width;
        m_height = m_generator->Height;
        CreateVisualField();
        // At this point m_mainCorridor still holds every cell built, so pipes off the corridor are
        // shuffled too. The views must exist by now, because the angle is set on them; the start
        // and the finish keep the facing they were given.
        for (const Ref<PipeCell>& cell : m_mainCorridor)
            if (PipeCell* c = cell.Get()) c->Mess();
    }
    SetPipeCellOrder();
    AddOthers();
    ModifyCamera(CellSize * static_cast<float>(m_width));
    if (UserActiveTimer* timer = userActive.Get()) {
        if (tutorEnabled) {
            // The flag keeps a second StartLevel from subscribing the hand twice.
            if (!m_tutorSubscribed) timer->OnTimeToShowTutorHandEvent.Add(this, &PipesMazeController::ShowTutorHand);
            m_tutorSubscribed = true;
            timer->StartLevel();
        } else {
            timer->StopTutor();
        }
    }
}

std::shared_ptr<Template> PipesMazeController::GetViewPrefab(const PipesMazeGenerator::Pipe& pipe) const {
    using D = ePipeCellDirection;
    D a = pipe.enterDirection, b = pipe.exitDirection;
    // Only two opposite sides make a straight pipe; a pair with None in it counts as a corner.
    bool opposite = (a == D::Up && b == D::Bottom) || (a == D::Bottom && b == D::Up) || (a == D::Right && b == D::Left) ||
                    (a == D::Left && b == D::Right);
    std::shared_ptr<Template> chosen = opposite ? pipeViewLongPrefab : pipeViewCornerPrefab;
    // About half of the pipes become tees. A tee can stand in for either shape, since some quarter
    // turn of it opens any two sides.
    return Random::Value() > 0.5f ? chosen : pipeViewTeePrefab;
}

std::shared_ptr<Template> PipesMazeController::GetPredefinedViewPrefab(const PipesMazeGenerator::Pipe& pipe) const {
    switch (pipe.Type) {
        case ePipeType::Long: return pipeViewLongPrefab;
        case ePipeType::Tee: return pipeViewTeePrefab;
        // Also serves a start or finish whose record has no shape, which the sheet's check lets
        // through.
        default: return pipeViewCornerPrefab;
    }
}

void PipesMazeController::CreateVisualField() { BuildCells(false); }

void PipesMazeController::CreatePredefinedVisualField() { BuildCells(true); }

// Creates the cells column by column, each from the bottom up, and fills both lists in that order.
// The generator, the size and the turning sense must be set beforehand. A pipe whose cell cannot
// be made is logged and skipped, so the rest of the field still gets built.
void PipesMazeController::BuildCells(bool predefined) {
    m_mainCorridor.clear();
    m_allCells.clear();
    if (!pipeCellPrefab) {
        Log::Error("PIPES MAZE: " + GetGameObject()->Name() + " has no cell template; the field stays empty");
        return;
    }
    World* w = World::Current();
    for (int x = 0; x < m_width; ++x)
        for (int y = 0; y < m_height; ++y) {
            auto pipe = m_generator->GetPipePtr({x, y});
            // A predefined maze leaves the places off its corridor empty, while a generated one
            // shows a pipe wherever the generator has one.
            if (!pipe || (predefined && !pipe->IsMainCorridor)) continue;
            GameObject* go = w->Instantiate(*pipeCellPrefab, FieldRoot());
            PipeCell* cell = go ? go->GetComponent<PipeCell>() : nullptr;
            if (!cell) {
                Log::Error("PIPES MAZE: the cell template " + pipeCellPrefab->Path() + " has no PipeCell");
                if (go) Destroy(go);
                continue;
            }
            // Named by place, so that scripts and tests can tap a given cell.
            go->SetName("PipeCell_" + std::to_string(x) + "_" + std::to_string(y));
            go->GetTransform()->SetLocalPosition(CellPosition({x, y}));
            go->SetActive(true);
            // Setup comes first because SetupView takes the angle and the state from the pipe
            // stored here.
            cell->Setup(this, pipe, m_isClockWise);
            std::shared_ptr<Template> viewPrefab = predefined ? GetPredefinedViewPrefab(*pipe) : GetViewPrefab(*pipe);
            GameObject* viewObject = viewPrefab ? w->Instantiate(*viewPrefab, go->GetTransform()) : nullptr;
            PipeCellView* view = viewObject ? viewObject->GetComponent<PipeCellView>() : nullptr;
            // The cell is kept even without a view; unless it is stationary it can then never
            // become correct.
            if (!view) Log::Error("PIPES MAZE: no pipe view template for cell " + go->Name());
            cell->SetupView(view);
            // A generated maze has no angles of its own: its start and finish face their way in and
            // out, so that the corridor visibly begins at the inlet and ends at the outlet.
            if (!predefined && view && cell->IsStationary()) FaceCorridor(*cell, *view);
            // Both lists start out equal; SetPipeCellOrder later cuts this one down to the
            // corridor.
            m_mainCorridor.emplace_back(cell);
            m_allCells.emplace_back(cell);
        }
}

// Tries the four quarter turns and keeps the first that opens both the way in and the way out. A
// corner joining Left and Up fails at 0 and 90 and is set to 180. If no angle fits, the view stays
// as it was.
void PipesMazeController::FaceCorridor(PipeCell& cell, PipeCellView& view) {
    const auto& pipe = cell.Pipe;
    if (!pipe) return;
    for (float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        ePipeCellDirection open = PipeCellView::DirectionsFor(view.ViewType, angle);
        if (HasSides(open, pipe->enterDirection) && HasSides(open, pipe->exitDirection)) {
            cell.SetRotation(angle);
            cell.UpdateState();
            return;
        }
    }
}

// Rebuilds m_mainCorridor in the generator's order, matching cells by the identity of their pipe
// record. Cells off the corridor drop out here and remain only in m_allCells; a corridor pipe
// without a cell is passed over.
void PipesMazeController::SetPipeCellOrder() {
    std::vector<Ref<PipeCell>> ordered;
    for (const auto& pipe : m_generator->MainCorridor)
        for (const Ref<PipeCell>& cell : m_mainCorridor)
            if (PipeCell* c = cell.Get(); c && c->Pipe == pipe) {
                ordered.push_back(cell);
                break;
            }
    m_mainCorridor = std::move(ordered);
}

void PipesMazeController::AddOthers() {
    World* w = World::Current();
    // Places a straight pipe at 0 degrees, open to the left and right, and shows it as filled. It
    // goes into m_others rather than the corridor, so it plays no part in the connection walk.
    auto outer = [&](Vec2 at, const char* name) {
        if (!pipeViewLongPrefab) return;
        GameObject* go = w->Instantiate(*pipeViewLongPrefab, FieldRoot());
        if (!go) return;
        go->SetName(name);
        go->GetTransform()->SetLocalPosition(at);
        if (auto* view = go->GetComponent<PipeCellView>()) {
            view->SetRotation(0.0f);
            view->SetCorrect();
        }
        m_others.emplace_back(go);
    };
    // The corridor is fed from the left and drained to the right: one piece sits a cell before the
    // start, the other a cell past the finish.
    outer(StartPoint() - Vec2{CellSize, 0.0f}, "PipeInlet");
    outer(FinishPoint() + Vec2{CellSize, 0.0f}, "PipeOutlet");
    if (exitPrefab) {
        if (GameObject* go = w->Instantiate(*exitPrefab, FieldRoot())) {
            go->GetTransform()->SetLocalPosition(FinishPoint() + Vec2{1.0f, 0.0f});
            go->GetTransform()->SetLocalScale(go->GetTransform()->LocalScale() * 0.8f);
            if (auto* s = go->GetComponentInChildren<SkeletonAnimation>(true)) s->SetAnimation("exit_flashing", true);
            m_others.emplace_back(go);
        }
    }
}

// --- Play ---------------------------------------------------------------------------------------------

void PipesMazeController::ShowTutorHand() {
    UserActiveTimer* timer = userActive.Get();
    if (!timer) return;
    // Corridor order makes the hand point at the unsolved cell nearest the start.
    for (const Ref<PipeCell>& cell : m_mainCorridor)
        if (PipeCell* c = cell.Get(); c && c->State != PipeCell::ePipeCellState::Correct) {
            timer->ShowTutorClick(c->GetTransform()->Position());
            return;
        }
}

void PipesMazeController::StopTutorHand() {
    if (UserActiveTimer* timer = userActive.Get()) {
        if (m_tutorSubscribed) timer->OnTimeToShowTutorHandEvent.Remove(this, &PipesMazeController::ShowTutorHand);
        // Cleared so that a later StartLevel can subscribe the hand again.
        m_tutorSubscribed = false;
        timer->StopTutor();
    }
}

void PipesMazeController::DisableInputs() {
    for (const Ref<PipeCell>& cell : m_mainCorridor)
        if (PipeCell* c = cell.Get()) c->DisableInput();
}

void PipesMazeController::HideField() {
    // There is no fallback to the controller's own transform here, as hiding that would switch off
    // the controller itself.
    if (Transform* f = field.Get()) f->GetGameObject()->SetActive(false);
}

void PipesMazeController::ShowField() {
    if (Transform* f = field.Get()) f->GetGameObject()->SetActive(true);
}

void PipesMazeController::OnStartRotatePipe(PipeCell*) {
    if (UserActiveTimer* timer = userActive.Get()) timer->UserClicked();
}

// Collects the unbroken run of correct cells from the start. If cells 0, 1 and 3 of a corridor are
// correct, only 0 and 1 are reported, because the water cannot pass cell 2.
void PipesMazeController::OnFinishRotatePipe(PipeCell*) {
    std::vector<Transform*> connected;
    bool finish = false;
    for (const Ref<PipeCell>& cell : m_mainCorridor) {
        PipeCell* c = cell.Get();
        // The finish is stationary and so counts as correct from the beginning; only this stop at
        // the first gap keeps it from being reported as reached too early.
        if (!c || c->State != PipeCell::ePipeCellState::Correct) break;
        connected.push_back(c->GetTransform());
        finish = finish || (c->Pipe && c->Pipe->IsFinish);
    }
    if (OnClickPipeEvent.HasSubscribers()) OnClickPipeEvent.Invoke(connected, finish);
}

}  // namespace tp
