#pragma once
/// The scissors tutorial: on tutorial levels a "tap and hold to cut" prompt and a clicking hand,
/// once nobody has touched the screen for 3.5 s, until 80 % of the level is cut.
#include <memory>

#include "core/levels/ITutorialController.h"

namespace tp {

class SkeletonAnimation;
namespace ui {
class Text;
}

class LevelTutorialControllerScissors : public LevelTutorialController {
public:
    Ref<SkeletonAnimation> _tutorHand;
    Ref<ui::Text> _txtTapToCut;
    float _timeToShow = 3.5f;
    float _progressToDisableTutorial = 0.8f;

    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override;
    void SetProgress(float progress) { _currentProgress = progress; }
    void ShowTapToCut();
    void HideTapToCut();
    void ShowTutorHand();
    void HideTutorHand();
    void HideText();
    static bool ScreenIsPressed();

    bool IsTextShown() const { return _txtShown; }
    bool CanShowTutor() const { return _canShowTutor; }
    bool IsHandShown() const;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    void UpdateShowStatus();
    void FadeText(float to, float seconds);

    std::shared_ptr<LevelTutorialSettings> _settings;
    float _currentTimeToShow = 0.0f;
    bool _canShowTutor = false;
    bool _txtShown = false;
    float _currentProgress = 0.0f;
};

}  // namespace tp
