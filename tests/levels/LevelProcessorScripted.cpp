/*
 * Runs a level on timers instead of real animations, with its outcome set by fields. Starting a
 * level begins a timed prolog; once the main scene starts, the outcome comes either from a clicked
 * handle compared with winHandle or, after a delay, from autoResult. Wins and the correct or wrong
 * animations then run as coroutines that wait out resultSeconds before telling the base class to
 * go on.
 */
#include "tests/levels/LevelProcessorScripted.h"

#include "core/levels/LevelUserHandlerBase.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorScripted);

void LevelProcessorScripted::Fields(FieldReader& f) {
    f("prologSeconds", prologSeconds, kDurationRange);
    f("resultSeconds", resultSeconds, kDurationRange);
    // At -1 no handle with an index of 0 or more wins, so each such click fails the level.
    f("winHandle", winHandle, Range{-1, 100000});
    f("autoResult", autoResult);
    f("autoSeconds", autoSeconds, kDurationRange);
}

void LevelProcessorScripted::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR: Start Level!");
    SetTutorialSettings();
    StartCoroutine(PrologSequence());
}

void LevelProcessorScripted::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    if (handler) {
        // The callback holds a Ref and looks it up at each click, so a click that comes after this
        // component is gone does nothing.
        Ref<LevelProcessorScripted> self(this);
        handler->RegisterHandlers([self](int index) {
            if (auto* p = self.Get()) p->OnClickHandler(index);
        });
    }
}

Task LevelProcessorScripted::PrologSequence() {
    StartProlog(false);
    co_await WaitForSeconds(prologSeconds);
    CompleteProlog();
}

void LevelProcessorScripted::StartMainScene() {
    Log::Info("LEVEL PROCESSOR: Start Main Scene!");
    m_mainSceneStarted = true;
    // With any other text, no timer starts and the level waits for a click.
    if (autoResult == "win" || autoResult == "fail") StartCoroutine(AutoSequence());
}

Task LevelProcessorScripted::AutoSequence() {
    co_await WaitForSeconds(autoSeconds);
    if (autoResult == "win")
        Win();
    else
        Fail();
}

void LevelProcessorScripted::OnClickHandler(int handler) {
    Log::Info("LEVEL PROCESSOR: handle " + std::to_string(handler));
    if (handler == winHandle)
        Win();
    else
        Fail();
}

void LevelProcessorScripted::Win() {
    // A win is ignored while another result is under way, so repeated clicks cannot complete the
    // stage twice.
    if (InFinalCorrectAnimation() || IsFailing()) return;
    StartCoroutine(WinSequence());
}

Task LevelProcessorScripted::WinSequence() {
    // Set before the wait, so that further calls to Win during resultSeconds stop at its guard.
    SetInFinalCorrectAnimation(true);
    StopTutorial();
    BeginFinalAnimation();
    ProgressBarAction(true);
    co_await WaitForSeconds(resultSeconds);
    LoadPostStoryOrCompleteStage();
}

// The first group of the wanted kind decides: if it has no animations the result is empty, even if
// a later group of that kind has some. Missing level settings also give an empty name.
std::string LevelProcessorScripted::FirstClip(LevelSettings::eAnimationGroup group) const {
    LevelSettings* ls = m_levelSettings.Get();
    if (!ls) return "";
    for (const auto& g : ls->Settings.ClipGroups)
        if (g.Group == group) return g.Animations.empty() ? "" : g.Animations.front().clip;
    return "";
}

void LevelProcessorScripted::StartCorrectAnimation() {
    Log::Info("LEVEL PROCESSOR: correct, play " + FirstClip(LevelSettings::eAnimationGroup::CorrectChoice));
    // Set here because ResultSequence does not set it; from now on Win returns early.
    SetInFinalCorrectAnimation(true);
    StartCoroutine(ResultSequence(true));
}

void LevelProcessorScripted::StartWrongAnimation(const std::string& anim) {
    // The clip name is only logged; the length of the result comes from resultSeconds, not from
    // the clip.
    std::string clip = anim.empty() ? FirstClip(LevelSettings::eAnimationGroup::WrongChoice) : anim;
    Log::Info("LEVEL PROCESSOR: wrong, play " + clip);
    StartCoroutine(ResultSequence(false));
}

// Events are raised halfway: with resultSeconds at 2, they come after 1 second and the completion
// after 2. A wrong answer raises "pb_action" first and then "pb_action_fail".
Task LevelProcessorScripted::ResultSequence(bool correct) {
    BeginFinalAnimation();
    co_await WaitForSeconds(resultSeconds * 0.5f);
    if (OnRaisedEvent.HasSubscribers()) OnRaisedEvent.Invoke("pb_action");
    if (!correct && OnRaisedEvent.HasSubscribers()) OnRaisedEvent.Invoke("pb_action_fail");
    co_await WaitForSeconds(resultSeconds * 0.5f);
    if (correct)
        LoadPostStoryOrCompleteResultAnimation();
    else
        CompleteResultAnimation();
}

// Ends any prolog, automatic or result wait still pending, so none of them resumes later and moves
// a cleared level on.
void LevelProcessorScripted::Clear() { StopAllCoroutines(); }

}  // namespace tp
