#pragma once
/// The answer panel of the answer-button levels: the level's input handler registers its answers
/// here, the quiz buttons show them, and a tap reports the chosen answer, rewards coins and tells
/// the level flow whether it was right.
#include <functional>
#include <string>
#include <vector>

#include "core/levels/LevelSettings.h"
#include "platform/Component.h"

namespace tp {

class UIQuizButton;

class UIPanelLevel : public Component {
public:
    Ref<GameObject> container;
    /// The answer buttons, in answer order (entries may be empty).
    std::vector<Ref<UIQuizButton>> _qbuttons;
    /// Gets the index of every tapped button.
    std::function<void(int)> OnKeyPress;

    void Show();
    void Hide();
    void ShowButtons();
    void HideButtons(bool immediate);
    void DisableButtons();
    void ShowOnRestartStage();
    void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                         std::function<void(const std::string&)> wrongAnimation);
    void RegisterKeyPress(std::function<void(int)> keyPress) { OnKeyPress = std::move(keyPress); }
    void ShowResultOnButtons(bool result);
    /// A tap on one of the quiz buttons.
    void OnClickButtonHandler(UIQuizButton* sender);
    /// The level is skipped as won (bound in the data to the golden skip button's success).
    void SkipLevel();

    int CurrentAnswer() const { return m_currentAnswer; }
    int AnswerCount() const { return static_cast<int>(m_data.size()); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetElementsOnStart();
    UIQuizButton* Button(size_t i) const;
    int m_currentAnswer = 0;
    std::vector<LevelSettings::AnswerData> m_data;
    std::function<void()> CorrectAnswerEvent;
    std::function<void(const std::string&)> WrongAnswerEvent;
};

}  // namespace tp
