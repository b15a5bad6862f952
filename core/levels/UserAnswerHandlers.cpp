/*
 * Turns touches on named colliders into a level's correct or wrong answer. Registering stores the
 * callbacks and closes touches; ShowHandlers switches colliders on and opens touches through
 * m_waitTouch; ProcessInfo compares the touched object's name, acts and hides the colliders again.
 * The saw handler also remembers whether its bottom valve was opened, and some of its touches play
 * a side animation, after which OnCompleteAnimation offers the colliders once more.
 */
#include "core/levels/UserAnswerHandlers.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(SawCollidersHandler);
TP_REGISTER_COMPONENT(TutorialCollidersHandler);
TP_REGISTER_COMPONENT(UserTwoCollidersHandler);
TP_REGISTER_COMPONENT(WashMashinesCollidersHandler);

namespace {
void SetActive(const Ref<GameObject>& go, bool active) {
    if (auto* g = go.Get()) g->SetActive(active);
}
}  // namespace

// --- Shared ------------------------------------------------------------------------------

void AnswerCollidersHandler::RegisterHandlers(LevelSettings::Answer&, CorrectFn correct, WrongFn wrong) {
    LevelUi::HideGameLevelButtons(true);
    // Virtual: a handler that hides more than colliders, such as a hand, puts that away here too.
    HideColliders();
    correctCallback = std::move(correct);
    wrongCallback = std::move(wrong);
    StopValvesTutorial();
}

void AnswerCollidersHandler::HideColliders() {
    for (auto& c : Colliders()) SetActive(c, false);
    // Clearing this is what lets the next ShowHandlers through, since each handler returns early
    // while it is set.
    m_waitTouch = false;
}

void AnswerCollidersHandler::ShowColliders() {
    for (auto& c : Colliders()) SetActive(c, true);
}

void AnswerCollidersHandler::StartValvesTutorial() {
    if (auto* t = ValvesTutorial()) t->StartTutorial();
}

void AnswerCollidersHandler::StopValvesTutorial() {
    if (auto* t = ValvesTutorial()) t->StopTutorial();
}

void AnswerCollidersHandler::CallCorrect() {
    // The callback is moved out and both members are emptied before the call, so callbacks
    // registered from inside it are kept and a second answer finds nothing to call.
    CorrectFn fn = std::move(correctCallback);
    correctCallback = nullptr;
    wrongCallback = nullptr;
    if (fn) fn();
}

void AnswerCollidersHandler::CallWrong(const std::string& clip) {
    WrongFn fn = std::move(wrongCallback);
    correctCallback = nullptr;
    wrongCallback = nullptr;
    if (fn) fn(clip);
}

// --- Saw ---------------------------------------------------------------------------------

void SawCollidersHandler::Fields(FieldReader& f) {
    f("_tutorialController", _tutorialController);
    f("colliders03", colliders03);
    f("switchValve32", switchValve32);
}

void SawCollidersHandler::ShowHandlers(int stage) {
    // A repeated call while touches are open must not reset the bottom valve already opened.
    if (m_waitTouch) return;
    m_stage = stage;
    HideColliders();
    if (auto* s = switchValve32.Get()) s->EnableFirst();
    m_stage03State[0] = 0;
    ShowColliders();
    m_waitTouch = true;
    StartValvesTutorial();
}

void SawCollidersHandler::PlaySub(const std::string& clip, bool loop, bool waitEnd) {
    if (!m_subSearched) {
        // Set before the search, so a search without result is not repeated for every clip.
        m_subSearched = true;
        m_subProcessor = FindObjectOfType<LevelSubProcessor>();
    }
    LevelSubProcessor* sub = m_subProcessor.Get();
    if (!sub) {
        // Without the side skeleton the level would wait for an end that never comes.
        Log::Error("USER HANDLER: no LevelSubProcessor for " + clip);
        if (waitEnd) OnCompleteAnimation();
        return;
    }
    // The callback looks the handler up through a Ref when the clip ends, rather than holding a
    // bare pointer to it.
    if (waitEnd)
        sub->PlayAnimation(clip, loop, [self = Ref<SawCollidersHandler>(this)] {
            if (auto* h = self.Get()) h->OnCompleteAnimation();
        });
    else
        sub->PlayAnimation(clip, loop, nullptr);
}

bool SawCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    if (!hitInfo.Hit()) return false;
    const std::string name = hitInfo.object->Name();
    Log::Info("USER HANDLER: hit info: " + name);
    if (name == "handle03_1") {
        // Set before PlaySub because OnCompleteAnimation chooses the waiting clip by it. Touching
        // handle03_1 and then handle03_2 answers correctly; handle03_2 first finds 0 here, plays
        // its own clip and does not answer.
        m_stage03State[0] = 1;
        PlaySub("saw_valve_bottom", false, true);
        if (auto* s = switchValve32.Get()) s->EnableSecond();
    } else if (name == "handle03_2") {
        if (m_stage03State[0] == 1)
            CallCorrect();
        else
            PlaySub("saw_valve_right", false, true);
    } else if (name == "handle03_3") {
        CallWrong(m_stage03State[0] == 0 ? "saw_fail" : "saw_fail_no_bottom_valve");
    } else {
        // An unknown name leaves before HideColliders, so the colliders stay open for the next
        // touch.
        return false;
    }
    HideColliders();
    return true;
}

void SawCollidersHandler::OnCompleteAnimation() {
    ShowColliders();
    if (m_stage03State[0] == 0) {
        // Played without waiting for its end, as the end callback would lead back into this
        // method.
        PlaySub("saw_waiting", true, false);
    } else {
        // ShowColliders switched all of them on, so the first one goes off again once the bottom
        // valve has been opened.
        if (!colliders03.empty()) SetActive(colliders03[0], false);
        PlaySub("saw_waiting_no_bottom_valve", true, false);
    }
    m_waitTouch = true;
}

// --- Tutorial ----------------------------------------------------------------------------

void TutorialCollidersHandler::Fields(FieldReader& f) {
    f("handController", handController);
    f("colliders", colliders);
}

void TutorialCollidersHandler::RegisterHandlers(LevelSettings::Answer& answer, CorrectFn correct, WrongFn) {
    // The wrong callback is dropped: this handler has no collider that answers wrongly.
    AnswerCollidersHandler::RegisterHandlers(answer, std::move(correct), nullptr);
}

void TutorialCollidersHandler::ShowHandlers(int) {
    if (m_waitTouch) return;
    HideColliders();
    ShowColliders();
    // Comes after HideColliders, which stops the tutorial and clears m_waitTouch; starting or
    // setting them earlier would be undone.
    StartValvesTutorial();
    m_waitTouch = true;
}

void TutorialCollidersHandler::HideColliders() {
    AnswerCollidersHandler::HideColliders();
    StopValvesTutorial();
}

bool TutorialCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    if (!hitInfo.Hit() || hitInfo.object->Name() != "handle01") return false;
    CallCorrect();
    HideColliders();
    LevelUi::CatchCurrency(5, GetTransform()->Position(), "uiLevelMoney");
    LevelAnalytics::SendLevelProgress(true);
    return true;
}

// --- Two colliders -----------------------------------------------------------------------

void UserTwoCollidersHandler::Fields(FieldReader& f) {
    f("tutorHand", tutorHand);
    f("colliders", colliders);
}

void UserTwoCollidersHandler::HideColliders() {
    AnswerCollidersHandler::HideColliders();
    if (auto* h = tutorHand.Get()) h->GetGameObject()->SetActive(false);
}

void UserTwoCollidersHandler::ShowHandlers(int stage) {
    if (m_waitTouch) return;
    // All three are indexed below, so the count is checked for either stage; with fewer, touches
    // stay closed.
    if (colliders.size() < 3) {
        Log::Error("USER HANDLER: UserTwoCollidersHandler needs three colliders, has " + std::to_string(colliders.size()));
        return;
    }
    if (stage == 0) {
        HideColliders();
        SetActive(colliders[0], true);
        if (auto* h = tutorHand.Get()) {
            h->GetGameObject()->SetActive(true);
            h->SetAnimation("slide", true);
        }
        m_waitTouch = true;
    } else if (stage == 1) {
        // Stage 1 swaps the first collider for the other two; a stage other than 0 or 1 opens
        // nothing.
        SetActive(colliders[0], false);
        SetActive(colliders[1], true);
        SetActive(colliders[2], true);
        m_waitTouch = true;
    }
}

bool UserTwoCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    if (!hitInfo.Hit()) return false;
    const std::string name = hitInfo.object->Name();
    if (name == "handle01" || name == "handle02Correct")
        CallCorrect();
    else if (name == "handle02Wrong")
        CallWrong("");
    else
        return false;
    HideColliders();
    return true;
}

// --- Washing machines --------------------------------------------------------------------

void WashMashinesCollidersHandler::Fields(FieldReader& f) {
    f("_handsTutorial", _handsTutorial);
    f("colliders", colliders);
}

void WashMashinesCollidersHandler::ShowHandlers(int) {
    if (m_waitTouch) return;
    HideColliders();
    ShowColliders();
    StartValvesTutorial();
    // Set last, because HideColliders clears it.
    m_waitTouch = true;
}

bool WashMashinesCollidersHandler::ProcessInfo(const HandleHit& hitInfo) {
    if (!hitInfo.Hit()) return false;
    const std::string name = hitInfo.object->Name();
    if (name == "handle02Correct")
        CallCorrect();
    else if (name == "handle02Wrong")
        CallWrong("");
    else
        return false;
    HideColliders();
    return true;
}

}  // namespace tp
