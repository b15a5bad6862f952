#include "ui/UIPanelLevel.h"

#include "analytics/AnalyticsController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/CameraFXController.h"
#include "ui/UIQuizButton.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLevel);

void UIPanelLevel::Fields(FieldReader& f) { f("_qbuttons", _qbuttons); }

void UIPanelLevel::SetButtonsActive(bool active) {
    for (size_t i = 0; i < _qbuttons.size(); ++i)
        if (UIQuizButton* b = _qbuttons[i].Get()) b->GetGameObject()->SetActive(active && i < m_data.size());
}

void UIPanelLevel::Show() { Log::Info("UI PANEL LEVEL: Set Element On Start!"); }
void UIPanelLevel::Hide() { HideButtons(true); }

void UIPanelLevel::ShowButtons() {
    if (m_data.empty()) return;
    m_buttonsShown = true;
    SetButtonsActive(true);
    Log::Info("UI PANEL LEVEL: answer buttons shown (" + std::to_string(m_data.size()) + ")");
}

void UIPanelLevel::HideButtons(bool) {
    m_buttonsShown = false;
    SetButtonsActive(false);
}

void UIPanelLevel::RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                                   std::function<void(const std::string&)> wrongAnimation) {
    m_data = answer.Data;
    CorrectAnswerEvent = std::move(correctAnimation);
    WrongAnswerEvent = std::move(wrongAnimation);
}

void UIPanelLevel::ShowResultOnButtons(bool result) {
    Log::Info(std::string("UI PANEL LEVEL: result on button ") + std::to_string(m_currentAnswer) +
              (result ? ": correct" : ": wrong"));
}

void UIPanelLevel::OnClickButton(int index) {
    if (!m_buttonsShown || index < 0 || index >= static_cast<int>(m_data.size())) {
        Log::Warning("UI PANEL LEVEL: answer button " + std::to_string(index) + " is not offered");
        return;
    }
    m_currentAnswer = index;
    HideButtons(true);  // every button is disabled after a tap
    if (OnKeyPress) OnKeyPress(index);
    bool correct = m_data[index].isCorrect;
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendLevelProgress(correct);
    if (correct) {
        if (CorrectAnswerEvent) CorrectAnswerEvent();
    } else {
        if (WrongAnswerEvent) WrongAnswerEvent("");
    }
    CameraFXController::CatchCurrency(correct ? 50 : 1, GetTransform()->Position(), "uiLevelMoney");
}

}  // namespace tp
