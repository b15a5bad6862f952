#pragma once
/// The in-level panel with the answer buttons of the animation-choice levels. This form keeps the
/// answer logic the level flow relies on: registered answers and callbacks, shown and hidden
/// buttons, and a tap on button i (the key press, then the correct or wrong callback by the
/// answer's flag). The quiz buttons' looks come with the interface.
#include <functional>
#include <string>
#include <vector>

#include "core/levels/LevelSettings.h"
#include "platform/Component.h"

namespace tp {

class UIQuizButton;

class UIPanelLevel : public Component {
public:
    /// The answer buttons, in answer order (entries may be empty).
    std::vector<Ref<UIQuizButton>> _qbuttons;

    void Fields(FieldReader& f) override;
    void Show();
    void Hide();
    void ShowButtons();
    void HideButtons(bool immediate);
    void RegisterButtons(LevelSettings::Answer& answer, std::function<void()> correctAnimation,
                         std::function<void(const std::string&)> wrongAnimation);
    void RegisterKeyPress(std::function<void(int)> keyPress) { OnKeyPress = std::move(keyPress); }
    void ShowResultOnButtons(bool result);
    /// A tap on the answer button at `index`; ignored while the buttons are not shown.
    void OnClickButton(int index);

    bool ButtonsShown() const { return m_buttonsShown; }
    int AnswerCount() const { return static_cast<int>(m_data.size()); }
    int CurrentAnswer() const { return m_currentAnswer; }

    std::function<void(int)> OnKeyPress;

private:
    void SetButtonsActive(bool active);
    std::vector<LevelSettings::AnswerData> m_data;
    std::function<void()> CorrectAnswerEvent;
    std::function<void(const std::string&)> WrongAnswerEvent;
    int m_currentAnswer = 0;
    bool m_buttonsShown = false;
};

}  // namespace tp
