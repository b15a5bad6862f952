/*
 * Decides when the cutting prompt and the clicking hand may appear, and shows or hides them.
 * Update only keeps the idle timer and the _canShowTutor flag; the display changes when the
 * cutting controller calls ShowTapToCut while the finger is up and HideTapToCut while it is down.
 * The controller also feeds in the progress that ends the tutorial.
 */
#include "minigames/scissors/LevelTutorialControllerScissors.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelTutorialControllerScissors);

void LevelTutorialControllerScissors::Fields(FieldReader& f) {
    f("_tutorHand", _tutorHand);
    f("_txtTapToCut", _txtTapToCut);
    f("_timeToShow", _timeToShow);
    f("_progressToDisableTutorial", _progressToDisableTutorial);
}

// Brings the scene in line with _txtShown, which starts false: text transparent, hand switched
// off.
void LevelTutorialControllerScissors::Start() {
    if (ui::Text* t = _txtTapToCut.Get()) {
        Tweens::KillAll(t);
        t->SetAlpha(0.0f);
    }
    HideTutorHand();
}

void LevelTutorialControllerScissors::SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) {
    _settings = std::move(s);
    _currentProgress = 0.0f;
    _canShowTutor = false;
}

bool LevelTutorialControllerScissors::ScreenIsPressed() { return Input::TouchCount() > 0; }

void LevelTutorialControllerScissors::Update() { UpdateShowStatus(); }

// A touch restarts the idle count, and enough progress ends the tutorial whatever the timer says.
// With two models the default limit of 0.8 falls at 60 % of the second line: (0.6 + 1) / 2.
void LevelTutorialControllerScissors::UpdateShowStatus() {
    if (_currentProgress >= _progressToDisableTutorial) {
        _canShowTutor = false;
    } else if (ScreenIsPressed()) {
        _currentTimeToShow = 0.0f;
        _canShowTutor = false;
    } else {
        _currentTimeToShow += Time::DeltaTime();
        if (_currentTimeToShow > _timeToShow) _canShowTutor = true;
    }
}

void LevelTutorialControllerScissors::FadeText(float to, float seconds) {
    ui::Text* t = _txtTapToCut.Get();
    if (!t) return;
    // Stops a fade still under way, or two tweens would write the same alpha.
    Tweens::KillAll(t);
    Tweens::To(t, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, to, seconds);
}

// Made to be called every frame. While _canShowTutor is false, HideTapToCut at once undoes the
// call and clears _txtShown, so the next frame tries again; once it is true, _txtShown stays set
// and later calls return early.
void LevelTutorialControllerScissors::ShowTapToCut() {
    if (!_settings || !_settings->ActiveState() || _txtShown) return;
    _txtShown = true;
    FadeText(1.0f, 1.0f);
    if (_canShowTutor)
        ShowTutorHand();
    else
        HideTapToCut();
}

void LevelTutorialControllerScissors::HideTapToCut() {
    if (!_txtShown) return;
    _txtShown = false;
    FadeText(0.0f, 1.0f);
    HideTutorHand();
}

bool LevelTutorialControllerScissors::IsHandShown() const {
    SkeletonAnimation* h = _tutorHand.Get();
    return h && h->GetGameObject()->ActiveSelf();
}

void LevelTutorialControllerScissors::ShowTutorHand() {
    SkeletonAnimation* h = _tutorHand.Get();
    if (!h) return;
    h->GetGameObject()->SetActive(true);
    h->SetAnimation("click", true);
    h->Advance(0.0f);
}

void LevelTutorialControllerScissors::HideTutorHand() {
    SkeletonAnimation* h = _tutorHand.Get();
    if (!h) return;
    h->ClearTracks();
    h->SetToSetupPose();
    h->GetGameObject()->SetActive(false);
}

void LevelTutorialControllerScissors::HideText() {
    if (ui::Text* t = _txtTapToCut.Get()) {
        // A fade still running would overwrite the zero alpha on its next step.
        Tweens::KillAll(t);
        t->SetAlpha(0.0f);
    }
}

}  // namespace tp
