/*
 * Presents a level's answer buttons and turns a tap into the level's correct or wrong reaction.
 * RegisterButtons must come first, since it stores the answers and callbacks that ShowButtons and
 * the click handler read. Buttons and answers are matched by index, and m_currentAnswer remembers
 * the last tap for ShowResultOnButtons.
 */
#include "ui/UIPanelLevel.h"

#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/render/Sprite.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/UIQuizButton.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLevel);
TP_ANIMATION_EVENT(UIPanelLevel, SkipLevel);

void UIPanelLevel::Fields(FieldReader& f) {
    f("container", container);
    f("_qbuttons", _qbuttons);
}

// Gives null for an index past the list as well as for an empty slot, so callers need only one
// check.
UIQuizButton* UIPanelLevel::Button(size_t i) const { return i < _qbuttons.size() ? _qbuttons[i].Get() : nullptr; }

void UIPanelLevel::Awake() {
    for (const auto& b : _qbuttons)
        if (UIQuizButton* q = b.Get()) q->OnClickButtonAlter.Add(this, &UIPanelLevel::OnClickButtonHandler);
    // The buttons start hidden and wait for ShowButtons.
    HideButtons(true);
}

void UIPanelLevel::OnDestroy() {
    for (const auto& b : _qbuttons)
        if (UIQuizButton* q = b.Get()) q->OnClickButtonAlter.Remove(this, &UIPanelLevel::OnClickButtonHandler);
}

// Replaces the previous level's answers and both callbacks. Answers beyond the number of buttons
// get no button, and an answer without a sprite path passes a null sprite.
void UIPanelLevel::RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                                   std::function<void(const std::string&)> wrongAnimation) {
    m_data = answer.Data;
    CorrectAnswerEvent = std::move(correctAnimation);
    WrongAnswerEvent = std::move(wrongAnimation);
    for (size_t i = 0; i < m_data.size(); ++i)
        if (UIQuizButton* q = Button(i)) {
            const std::string& path = m_data[i].sprite;
            q->SetOnStart(path.empty() ? nullptr : Resources::Load<Sprite>(path));
        }
}

void UIPanelLevel::ShowButtons() {
    if (m_data.empty()) return;
    for (size_t i = 0; i < _qbuttons.size(); ++i) {
        UIQuizButton* q = Button(i);
        if (!q) continue;
        // A button needs an answer at its index to be offered: with four buttons and two answers,
        // the last two are deactivated.
        bool offered = q->IsActive() && i < m_data.size();
        q->GetGameObject()->SetActive(offered);
        if (offered) q->Show();
    }
    GameManager* gm = GameManager::Instance();
    // Only at level index 0 does the first button show its hint.
    if (gm && gm->UserProgress().LevelCurrent() == 0)
        if (UIQuizButton* first = Button(0)) first->ShowHint();
}

void UIPanelLevel::HideButtons(bool immediate) {
    for (const auto& b : _qbuttons)
        if (UIQuizButton* q = b.Get()) q->Hide(immediate);
}

void UIPanelLevel::DisableButtons() {
    for (const auto& b : _qbuttons)
        if (UIQuizButton* q = b.Get()) q->Disable();
}

// Stores the index before any callback runs, so a callback can already call ShowResultOnButtons.
// The buttons are disabled at the same early point to keep a second tap from answering again.
void UIPanelLevel::OnClickButtonHandler(UIQuizButton* sender) {
    int index = 0;
    for (size_t i = 0; i < _qbuttons.size(); ++i)
        if (_qbuttons[i].Get() == sender) index = static_cast<int>(i);
    m_currentAnswer = index;
    DisableButtons();
    if (sender) sender->SetTint();
    if (OnKeyPress) OnKeyPress(index);
    // OnKeyPress has been told of the tap by now, but without an answer there is no result to
    // report, so analytics and both answer callbacks are skipped.
    if (index >= static_cast<int>(m_data.size())) {
        Log::Warning("UI PANEL LEVEL: button " + std::to_string(index) + " has no answer");
        return;
    }
    bool correct = m_data[static_cast<size_t>(index)].isCorrect;
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendLevelProgress(correct);
    if (correct) {
        if (CorrectAnswerEvent) CorrectAnswerEvent();
    } else if (WrongAnswerEvent) {
        WrongAnswerEvent("");
    }
    // The currency effect starts at the tapped button, with 50 for a correct answer and 1 for a
    // wrong one.
    if (CameraFXController* fx = CameraFXController::Instance())
        fx->CatchCurrency(correct ? 50 : 1, sender ? sender->GetTransform()->Position() : Vec2{}, "uiLevelMoney", nullptr);
}

// Marks the button tapped last, so it belongs after a click. A correct result also sets the money
// counter's speed.
void UIPanelLevel::ShowResultOnButtons(bool result) {
    UIQuizButton* q = Button(static_cast<size_t>(m_currentAnswer));
    if (result) {
        if (q) q->SetCorrect();
        if (UIManager* ui = UIManager::Instance())
            if (UIPanelMoneyCounter* c = ui->MoneyCounter()) c->SetCounterSpeed(1000.0f, 1.0f);
    } else if (q) {
        q->SetWrong();
    }
}

// Disables the buttons first so no answer can be given while the level is being completed by
// force.
void UIPanelLevel::SkipLevel() {
    Log::Info("UI PANEL LEVEL: Skip Level!");
    DisableButtons();
    if (GameManager* gm = GameManager::Instance()) gm->CompleteLevelForced();
}

void UIPanelLevel::SetElementsOnStart() {
    Log::Info("UI PANEL LEVEL: Set Element On Start!");
    UIAnim::SetActive(container.Get(), true);
}

void UIPanelLevel::Show() {
    StopAllCoroutines();
    SetElementsOnStart();
}

void UIPanelLevel::ShowOnRestartStage() {
    StopAllCoroutines();
    SetElementsOnStart();
}

// Switches off the container only; the stored answers and callbacks stay until the next
// RegisterButtons.
void UIPanelLevel::Hide() { UIAnim::SetActive(container.Get(), false); }

}  // namespace tp
