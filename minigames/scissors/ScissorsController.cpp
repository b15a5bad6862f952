/*
 * Cuts the models one after another, each step started by the end of the one before. ShowNextModel
 * places a model and shows its guide line, OnCompleteLineDash sends the tool to the start,
 * OnToolStartPosition lets Update move it along the line, and CompleteCut leads to the model's
 * animation, after which OnCompleteAnimation takes the next model or reports the end.
 * m_normalizedTime is the place on the current line and m_iter the model's index; together they
 * give the overall progress. InitCuttingProcess has to come before StartCuttingProcess.
 */
#include "minigames/scissors/ScissorsController.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/levels/LevelUi.h"
#include "minigames/scissors/CutModelData.h"
#include "minigames/scissors/CutTool.h"
#include "minigames/scissors/LevelTutorialControllerScissors.h"
#include "minigames/scissors/SplineLineRenderer.h"
#include "minigames/scissors/UIPanelLevelScissors.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/Haptics.h"
#include "platform/input/Input.h"

namespace tp {
namespace {
// Direction in degrees, counterclockwise from the positive x axis: (0, 1) gives 90 and (-1, 0)
// gives 180.
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * Mathf::Rad2Deg; }
/// The scissors sit this little below the line, so that the line shows above their blades.
constexpr Vec2 kBelowLine{0.0f, -0.05f};
}  // namespace

TP_REGISTER_COMPONENT(ScissorsController);

void ScissorsController::Fields(FieldReader& f) {
    f("container", container);
    f("table", table);
    f("splineCut", splineCut);
    f("splineDash", splineDash);
    f("m_speed", m_speed);
    f("m_speedAccelMAX", m_speedAccelMAX);
}

// Tool and lines stay hidden until a model is ready for them. The tool is searched for among the
// children, and later code copes with there being none.
void ScissorsController::Awake() {
    m_tool = GetComponentInChildren<CutToolBase>(true);
    if (CutToolBase* t = m_tool.Get()) t->Hide();
    if (SplineLineRendererCutting* c = splineCut.Get()) c->HideSpline();
    if (SplineLineRenderer* d = splineDash.Get()) d->HideSpline();
}

CutModelData* ScissorsController::CurrentModel() const { return m_currentModel.Get(); }

// Halfway along the second of two lines this is (0.5 + 1) / 2 = 0.75. An empty list gives 0
// instead of a division by zero.
float ScissorsController::Progress() const {
    if (m_models.empty()) return 0.0f;
    return (m_normalizedTime + static_cast<float>(m_iter)) / static_cast<float>(m_models.size());
}

// Stores what the run needs and stops any cutting under way, but places no model. The container
// stays hidden until StartCuttingProcess.
void ScissorsController::InitCuttingProcess(UIPanelLevelScissors* panel, std::vector<std::shared_ptr<Template>> models,
                                            LevelTutorialControllerScissors* tutorial) {
    m_uiPanel = panel;
    m_models = std::move(models);
    m_tutorialController = tutorial;
    m_isCutting = false;
    m_isAutoComplete = false;
    if (GameObject* c = container.Get()) c->SetActive(false);
}

void ScissorsController::StartCuttingProcess() {
    if (GameObject* c = container.Get()) c->SetActive(true);
    m_iter = 0;
    // Both line renderers go to the table's position, where SetCurrentModel also puts the models,
    // so that the lines lie on the paper.
    Vec2 at = table ? table->Position() : Vec2{};
    if (splineCut) splineCut->GetTransform()->SetPosition(at);
    if (splineDash) splineDash->GetTransform()->SetPosition(at);
    ShowNextModel();
    if (UIPanelLevelScissors* p = m_uiPanel.Get()) p->StartScissors();
}

void ScissorsController::ShowNextModel() {
    Log::Info("SCISSORS CONTROLLER: Show Next Model!");
    Haptics::Medium();
    // Comes first, because the guide line and the tool's angle below are both taken from
    // m_currentModel.
    SetCurrentModel();
    ShowDashLine();
    CutModelData* model = m_currentModel.Get();
    BezierSpline* spline = model ? model->Spline.Get() : nullptr;
    if (CutToolBase* t = m_tool.Get()) {
        // The tool waits two units left of the table, already turned along the line.
        // m_normalizedTime is 0 again for each later model, so the angle is that of the line's
        // start.
        Vec2 at = (table ? table->Position() : Vec2{}) - Vec2{2.0f, 0.0f};
        t->SetPosition(at, spline ? AngleOf(spline->GetTangent(m_normalizedTime)) : 0.0f);
    }
}

// Replaces the model on the table with the one at m_iter. The reference is emptied before anything
// can fail, so after a bad index, an empty template or a template without CutModelData,
// CurrentModel gives null and not the old model.
void ScissorsController::SetCurrentModel() {
    Log::Info("SCISSORS CONTROLLER: Set Current Model!");
    if (CutModelData* old = m_currentModel.Get()) Destroy(old->GetGameObject());
    m_currentModel.Reset();
    if (m_iter < 0 || m_iter >= static_cast<int>(m_models.size()) || !m_models[static_cast<size_t>(m_iter)]) {
        Log::Error("SCISSORS CONTROLLER: no model " + std::to_string(m_iter));
        return;
    }
    GameObject* go = World::Current()->Instantiate(*m_models[static_cast<size_t>(m_iter)]);
    CutModelData* model = go ? go->GetComponent<CutModelData>() : nullptr;
    if (!model) {
        Log::Error("SCISSORS CONTROLLER: model " + std::to_string(m_iter) + " has no CutModelData");
        return;
    }
    if (table) go->GetTransform()->SetPosition(table->Position());
    // Init runs before the spline is read for the length below.
    model->Init();
    m_currentModel = model;
    if (IsLastModel()) model->SetParentTable(table.Get());
    m_speedAccel = 0.0f;
    BezierSpline* spline = model->Spline.Get();
    float length = spline ? spline->Length() : 0.0f;
    m_speed = length / kSecondsPerLine;
}

void ScissorsController::ShowDashLine() {
    CutModelData* model = m_currentModel.Get();
    SplineLineRenderer* dash = splineDash.Get();
    if (!dash || !model) return;
    // The end of this line's animation is what brings the scissors in, so the handler is added
    // before it starts.
    dash->OnCompletePathEvent.Add(this, &ScissorsController::OnCompleteLineDash);
    dash->SetSpline(model->Spline.Get());
    dash->StartFadeOut();
}

void ScissorsController::OnCompleteLineDash() {
    if (SplineLineRenderer* dash = splineDash.Get())
        dash->OnCompletePathEvent.Remove(this, &ScissorsController::OnCompleteLineDash);
    CutModelData* model = m_currentModel.Get();
    SplineLineRendererCutting* cut = splineCut.Get();
    // The spline is set before StartPosition is asked for below, since the start depends on it.
    // The line itself is shown only when the tool has arrived.
    if (cut && model) cut->SetSpline(model->Spline.Get());
    CutToolBase* tool = m_tool.Get();
    if (!tool) return;
    tool->OnStartPositionEvent.Add(this, &ScissorsController::OnToolStartPosition);
    tool->MoveToPosition((cut ? cut->StartPosition() : Vec2{}) + kBelowLine);
}

// From here on Update reacts to the finger. The position goes back to 0 before m_isCutting is set,
// so the first step begins at the line's start.
void ScissorsController::OnToolStartPosition() {
    if (CutToolBase* tool = m_tool.Get()) tool->OnStartPositionEvent.Remove(this, &ScissorsController::OnToolStartPosition);
    if (SplineLineRendererCutting* cut = splineCut.Get()) cut->ShowSpline();
    if (LevelTutorialControllerScissors* tut = m_tutorialController.Get()) tut->ShowTapToCut();
    m_normalizedTime = 0.0f;
    m_isCutting = true;
}

// Automatic completion comes first and ignores the finger. Otherwise a held finger cuts, and a
// lifted one either pauses or, past kAutoCompleteFrom, switches to automatic completion, which
// moves from the next frame on with the boost reached so far.
void ScissorsController::Update() {
    if (m_isAutoComplete) {
        DoProcessCutting();
        return;
    }
    if (!m_isCutting) return;
    if (!Input::GetMouseButton(0)) {
        if (m_normalizedTime > kAutoCompleteFrom) {
            m_isAutoComplete = true;
        } else {
            // Pausing loses the boost: the next press starts again from the base speed.
            m_speedAccel = 0.0f;
            if (LevelTutorialControllerScissors* tut = m_tutorialController.Get()) tut->ShowTapToCut();
            if (CutToolBase* tool = m_tool.Get()) tool->PauseCut();
        }
        return;
    }
    if (LevelTutorialControllerScissors* tut = m_tutorialController.Get()) tut->HideTapToCut();
    // The boost grows by 2 per second of holding, so the default maximum of 6 is reached after
    // three seconds.
    m_speedAccel = std::min(m_speedAccelMAX, m_speedAccel + 2.0f * Time::DeltaTime());
    DoProcessCutting();
}

// One frame of cutting, for a held finger and for automatic completion alike. A model without a
// spline counts as cut at once, so that the level can go on.
void ScissorsController::DoProcessCutting() {
    CutModelData* model = m_currentModel.Get();
    BezierSpline* spline = model ? model->Spline.Get() : nullptr;
    if (!spline) {
        CompleteCut();
        return;
    }
    LevelUi::SpeedUpMoneyCounter(1000.0f, 0.1f);
    // Also moves m_normalizedTime forward, which the angle, the drawn line and the end test below
    // all rely on.
    Vec2 p = spline->MoveAlongSpline(m_normalizedTime, (m_speed + m_speedAccel) * Time::DeltaTime(), 3);
    if (CutToolBase* tool = m_tool.Get())
        tool->DoCut(p + kBelowLine, AngleOf(spline->GetTangent(m_normalizedTime)), m_speedAccel / m_speedAccelMAX + 1.0f);
    if (SplineLineRendererCutting* cut = splineCut.Get()) cut->SetNormalizedTime(m_normalizedTime);
    float progress = Progress();
    if (UIPanelLevelScissors* p2 = m_uiPanel.Get()) p2->SetProgress(progress);
    if (LevelTutorialControllerScissors* tut = m_tutorialController.Get()) tut->SetProgress(progress);
    if (m_normalizedTime >= 1.0f) CompleteCut();
}

void ScissorsController::CompleteCut() {
    Log::Info("SCISSORS CONTROLLER: Complete Cut!");
    // Both flags are cleared before the coroutine starts, or Update would go on cutting and
    // complete the same line again during the wait.
    m_isCutting = false;
    m_isAutoComplete = false;
    if (CutToolBase* tool = m_tool.Get()) tool->StopCut();
    // Needed when there was no spline to move along; the line then still counts as fully cut.
    m_normalizedTime = 1.0f;
    StartCoroutine(WaitAndDo());
}

Task ScissorsController::WaitAndDo() {
    if (SplineLineRenderer* dash = splineDash.Get()) dash->HideSpline();
    co_await WaitForSeconds(1.0);
    Haptics::Medium();
    CutModelData* model = m_currentModel.Get();
    // Clear may have removed the model during the wait; the coroutine then ends without playing
    // anything.
    if (!model) co_return;
    model->OnCompleteAnimationEvent.Add(this, &ScissorsController::OnCompleteAnimation);
    // Lets the cut line go along with the model's animation; OnCompleteAnimation takes it back.
    if (splineCut) model->ParentSpline(splineCut->GetTransform());
    model->PlayAnimations();
}

void ScissorsController::OnCompleteAnimation() {
    Log::Info("SCISSORS CONTROLLER: Complete Animation!");
    if (CutModelData* model = m_currentModel.Get())
        model->OnCompleteAnimationEvent.Remove(this, &ScissorsController::OnCompleteAnimation);
    Haptics::Medium();
    if (SplineLineRendererCutting* cut = splineCut.Get()) {
        Transform* t = cut->GetTransform();
        // Takes the line back under this controller and onto the table, before ShowNextModel
        // destroys the finished model.
        t->SetParent(GetTransform(), true);
        t->SetPosition(table ? table->Position() : Vec2{});
        t->SetRotation(0.0f);
        cut->HideSpline();
    }
    if (SplineLineRenderer* dash = splineDash.Get()) dash->HideSpline();
    // Resetting the position while raising the index keeps the progress steady: after the first of
    // two models, (1 + 0) / 2 and (0 + 1) / 2 are both 0.5.
    m_normalizedTime = 0.0f;
    ++m_iter;
    if (m_iter < static_cast<int>(m_models.size()))
        ShowNextModel();
    else
        ShowCuttedPiece();
    // Paid for each finished model, the last one included, from the place the line was just
    // returned to.
    Vec2 from = splineCut ? splineCut->GetTransform()->Position() : Vec2{};
    LevelUi::CatchCurrency(50, from, "uiLevelMoney");
}

// Reached once, after the last model. The model stays on the table until Clear, so it can still be
// seen during what follows.
void ScissorsController::ShowCuttedPiece() {
    Log::Info("SCISSORS CONTROLLER: Show Cutted Piece!");
    if (SplineLineRendererCutting* cut = splineCut.Get()) cut->HideSpline();
    if (SplineLineRenderer* dash = splineDash.Get()) dash->HideSpline();
    if (AudioManager* am = AudioManager::Instance()) am->PlaySoundMisc("paper_sticker");
    if (OnCompleteCuttingEvent.HasSubscribers()) OnCompleteCuttingEvent.Invoke();
}

// With both flags off Update does nothing, and a WaitAndDo still waiting finds no model and stops.
// An empty list also brings Progress back to 0.
void ScissorsController::Clear() {
    m_models.clear();
    m_isCutting = false;
    m_isAutoComplete = false;
    if (CutModelData* model = m_currentModel.Get()) Destroy(model->GetGameObject());
    m_currentModel.Reset();
}

}  // namespace tp
