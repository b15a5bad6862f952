/*
 * Connects the answer input of a stage to its processor, and the processor's named events back to
 * the interface and the stage's outcome. The handler is given two callbacks, one for a right and
 * one for a wrong answer; each stores the result first and then has the processor play its
 * animation. Events raised meanwhile read that stored result, and it is reported once more when
 * the animation is over. Stages whose first answer always fails also use the answer saved in the
 * user's progress, both to mark the right answer and to pick the clips.
 */
#include "core/levels/LevelControllerStandart.h"

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/levels/LevelUi.h"
#include "platform/Log.h"

namespace tp {
namespace {
// Null without a game manager, so callers check it before reading or saving an answer.
UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
int ChapterNumber() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->CurrentLevelInfo ? gm->CurrentLevelInfo->ChapterNumber : 0;
}
}  // namespace

void LevelControllerStandart::Setup(LevelProcessorBase* lp, LevelSettings* ls, LevelUserHandlerBase* userHandler,
                                    int stageCurrent, int stageCount, bool isLast) {
    // The base call receives the new handler, so it has to come before m_userHandler is read
    // below.
    LevelControllerBase::Setup(lp, ls, userHandler, stageCurrent, stageCount, isLast);
    if (LevelUserHandlerBase* h = m_userHandler.Get())
        h->RegisterKeyPressHandler(Weak(&LevelControllerStandart::OnKeyPress));
    // Each setup allows one curtain event to complete the prologue again.
    m_isCompletePrologRaised = false;
}

void LevelControllerStandart::StartLevelProcessor() {
    LevelControllerBase::StartLevelProcessor();
    // Registered again after the processor's start, as the levels were built around it.
    if (LevelSettings* ls = m_levelSettings.Get()) RegisterHandlers(ls->LevelAnswer);
}

void LevelControllerStandart::StartMainScene() {
    LevelControllerBase::StartMainScene();
    // A missing handler is only logged: the scene goes on and the top buttons still appear.
    if (LevelUserHandlerBase* h = m_userHandler.Get())
        h->ShowHandlers(m_stageCurrent);
    else
        Log::Error("LEVEL CONTROLLER: Start Main Scene: no input handler!");
    ShowTopButtons();
}

int LevelControllerStandart::StoredAnswer() const {
    UserProgress* up = Progress();
    return up ? up->GetAnswer(ChapterNumber(), m_stageCurrent) : -1;
}

void LevelControllerStandart::RegisterHandlers(LevelSettings::Answer& answer) {
    // Kept as a member because key presses and both animation starts check it later.
    m_alwaysFirstFails = answer.alwaysFirstFails;
    if (m_alwaysFirstFails) {
        // The first answer always fails; the retry is right only with the other answer.
        int stored = StoredAnswer();
        // Writes into the caller's answer data before the handler receives it. A stored 0 makes
        // answer 1 right, a stored 1 makes answer 0 right, and -1 leaves both wrong. Entries after
        // the second keep their own flag.
        for (size_t i = 0; i < answer.Data.size() && i < 2; ++i)
            answer.Data[i].isCorrect = (i == 1 && stored == 0) || (i == 0 && stored == 1);
    }
    LevelUserHandlerBase* h = m_userHandler.Get();
    if (!h) {
        Log::Error("LEVEL CONTROLLER: Register Handlers: no input handler!");
        return;
    }
    h->RegisterHandlers(answer, Weak(&LevelControllerStandart::StartCorrectAnimation),
                        Weak(&LevelControllerStandart::StartWrongAnimation));
}

void LevelControllerStandart::OnKeyPress(int key) {
    // Other stages leave the saved answers alone.
    if (!m_alwaysFirstFails) return;
    if (UserProgress* up = Progress()) up->SetAnswer(ChapterNumber(), m_stageCurrent, key);
}

void LevelControllerStandart::ReplaceFirstClip(LevelSettings::eAnimationGroup group, const std::string& clip) {
    LevelSettings* ls = m_levelSettings.Get();
    LevelSettings::AnimationClipGroup* g = ls ? ls->FindGroup(group) : nullptr;
    if (g && !g->Animations.empty()) g->Animations.front().clip = clip;
}

void LevelControllerStandart::StartCorrectAnimation() {
    LevelSettings* ls = m_levelSettings.Get();
    if (m_alwaysFirstFails && ls) {
        int a = StoredAnswer();
        // A stored 0 selects answer 1, and a stored 1 selects answer 0. The clip is put into the
        // settings before the processor is told to play.
        size_t other = a == 0 ? 1 : 0;
        if (a >= 0 && other < ls->LevelAnswer.Data.size())
            ReplaceFirstClip(LevelSettings::eAnimationGroup::CorrectChoice, ls->LevelAnswer.Data[other].clipCorrect);
    }
    // Set before the animation starts, since events raised during it read Result().
    SetResult(true);
    if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->StartCorrectAnimation();
}

void LevelControllerStandart::StartWrongAnimation(const std::string& anim) {
    LevelSettings* ls = m_levelSettings.Get();
    if (m_alwaysFirstFails && ls) {
        int a = StoredAnswer();
        // Here the stored answer is itself the index, so 1 takes the fail clip of Data[1]; -1 or
        // an index past the end leaves the clip as it was.
        if (a >= 0 && a < static_cast<int>(ls->LevelAnswer.Data.size()))
            ReplaceFirstClip(LevelSettings::eAnimationGroup::WrongChoice, ls->LevelAnswer.Data[a].clipFail);
    }
    // With allCorrect even the wrong animation counts as a win; without settings it is a loss.
    SetResult(ls ? ls->LevelAnswer.allCorrect : false);
    if (LevelProcessorBase* lp = m_levelProcessor.Get()) lp->StartWrongAnimation(anim);
}

void LevelControllerStandart::SubscribeToLevelProcessor() {
    LevelProcessorBase* lp = m_levelProcessor.Get();
    if (!lp) return;
    // The raised events come here by name, and the stage's end comes from the result animation
    // below.
    Listen(lp->OnRaisedEvent, &LevelControllerStandart::OnRaisedEvent);
    ListenBeginFinal();
    Listen(lp->OnCompleteResultAnimationEvent, &LevelControllerStandart::OnCompleteResultAnimation);
}

void LevelControllerStandart::OnCompleteResultAnimation() { RaiseCompleteScene(Result()); }

void LevelControllerStandart::OnRaisedEvent(const std::string& name) {
    if (name == "pb_action") {
        if (OnProgressBarActionEvent.HasSubscribers()) OnProgressBarActionEvent.Invoke(m_stageCurrent, Result());
        // The buttons are marked even when nobody listens for the progress step.
        LevelUi::ShowResultOnButtons(Result());
    } else if (name == "pb_action_fail") {
        LevelSettings* ls = m_levelSettings.Get();
        if (!ls || !ls->LevelAnswer.allCorrect) LevelUi::ShowFailResult();
    } else if (name == "shtorka1" || name == "shtorka2") {
        Log::Info(name == "shtorka1" ? "Shtorka!" : "Shtorka 2!");
        // Both curtain events share this flag: after "shtorka1" a "shtorka2" is only logged.
        if (!m_isCompletePrologRaised) {
            m_isCompletePrologRaised = true;
            CompleteProlog();
        }
    } else if (name == "disable_btns") {
        if (LevelUserHandlerBase* h = m_userHandler.Get()) h->HideHandlers();
    }
}

}  // namespace tp
