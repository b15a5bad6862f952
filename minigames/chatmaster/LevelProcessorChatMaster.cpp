/*
 * Runs a chat level from its background story to its win or loss. Starting the level picks the
 * settings entry, hides the chat and loads the background; then either the "start" clip plays as a
 * prologue or the level waits for the game state that says the chat is loaded. The main scene
 * shows the chat and starts the conversation, whose result leads to fireworks and the "end" clip
 * or to the fail screen. Each phase subscribes to the event that ends it and unsubscribes when it
 * arrives, so phases must not overlap.
 */
#include "minigames/chatmaster/LevelProcessorChatMaster.h"

#include "core/levels/LevelPrologueTimeController.h"
#include "core/levels/LevelUi.h"
#include "minigames/chatmaster/UIDialogManager.h"
#include "minigames/common/StageNumber.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "ui/CameraFXController.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorChatMaster);

void LevelProcessorChatMaster::Fields(FieldReader& f) { f("dialog", dialog); }

// The game manager, timer and chat may outlive this component, and their events would then call a
// destroyed object. Each source is checked first, as it may already be gone.
void LevelProcessorChatMaster::OnDestroy() {
    if (m_waitingState)
        if (GameManager* gm = GameManager::Instance())
            gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorChatMaster::OnGameStateChanged);
    if (LevelPrologueTimeController* t = timeController.Get())
        t->OnTimeComplete.Remove(this, &LevelProcessorChatMaster::OnTimeComplete);
    if (UIDialogManager* d = dialog.Get()) d->OnCompleteDialogEvent.Remove(this, &LevelProcessorChatMaster::OnCompleteDialog);
    DetachSkeleton();
}

// Which clip handler is attached depends on the phase the level was in, so all three are removed.
void LevelProcessorChatMaster::DetachSkeleton() {
    if (SkeletonAnimation* s = skeletonProlog.Get()) {
        s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnPrologClip);
        s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnPrologClipOutside);
        s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnEndClip);
    }
}

void LevelProcessorChatMaster::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    std::string parameter = CurrentStageParameter();
    if (parameter.empty()) {
        Log::Error("LEVEL PROCESSOR: Cant find pipes data!");
        return;
    }
    // The number stands before the first ";": "12;x" gives 12. Without a ";" the search gives npos
    // and the whole parameter is parsed.
    std::optional<int> n = ParseWholeNumber(parameter.substr(0, parameter.find(';')));
    if (!n) {
        Log::Error("LEVEL PROCESSOR: Cant parse level_index data! " + parameter);
        return;
    }
    GameManager* gm = GameManager::Instance();
    ChatMasterSettings* settings = gm ? gm->ChatMasterSettings() : nullptr;
    // An index outside the list gives entry 0, so null here means there is no game manager, no
    // settings or an empty list.
    m_currentSettings = settings ? settings->GetLevel(LevelEntryOf(*n)) : nullptr;
    if (!m_currentSettings) {
        Log::Error("LEVEL PROCESSOR: no chat levels in the settings");
        return;
    }
    // The chat stays hidden over the background until StartMainScene shows it.
    if (UIDialogManager* d = dialog.Get()) d->HideCanvas();
    LoadBackground();
    if (m_currentSettings->Prolog) {
        StartProlog(false);
    } else if (gm) {
        gm->OnGameStateChangedEvent.Add(this, &LevelProcessorChatMaster::OnGameStateChanged);
        // Remembers that the subscription is open, so OnDestroy knows whether there is one to
        // remove.
        m_waitingState = true;
    }
}

// If the level's own story can't be loaded, the first level's background stands in. If that fails
// too, the skeleton stays empty and the level can still be played: StartProlog and the win both
// have a way on without it.
bool LevelProcessorChatMaster::LoadBackground() {
    const std::string name = m_currentSettings->BackgroundSkeleton;
    auto tmpl = Resources::Load<Template>("chatmasterstories/" + name);
    if (!tmpl) {
        Log::Warning("LEVEL PROCESSOR CHAT MASTER: don't load story: " + name);
        GameManager* gm = GameManager::Instance();
        ChatMasterSettings* settings = gm ? gm->ChatMasterSettings() : nullptr;
        const auto* first = settings ? settings->GetLevel(0) : nullptr;
        if (first) tmpl = Resources::Load<Template>("chatmasterstories/" + first->BackgroundSkeleton);
        if (!tmpl) {
            Log::Error("LEVEL PROCESSOR CHAT MASTER: don't load story: " + name);
            return false;
        }
    }
    GameObject* go = World::Current()->Instantiate(*tmpl, GetTransform());
    if (!go) return false;
    // The search includes inactive children, since a story's parts may be switched off at first.
    skeletonProlog = go->GetComponentInChildren<SkeletonAnimation>(true);
    timeController = go->GetComponentInChildren<LevelPrologueTimeController>(true);
    if (LevelPrologueTimeController* t = timeController.Get())
        t->OnTimeComplete.Add(this, &LevelProcessorChatMaster::OnTimeComplete);
    return true;
}

void LevelProcessorChatMaster::OnGameStateChanged(GameManager::eGameState state) {
    // Other states are ignored and the subscription stays; the awaited one removes it, so the
    // prologue is completed once this way.
    if (state != GameManager::eGameState::ChatMasterLoaded) return;
    if (GameManager* gm = GameManager::Instance())
        gm->OnGameStateChangedEvent.Remove(this, &LevelProcessorChatMaster::OnGameStateChanged);
    m_waitingState = false;
    CompleteProlog();
}

void LevelProcessorChatMaster::StartProlog(bool outside) {
    LevelProcessorBase::StartProlog(outside);
    SkeletonAnimation* s = skeletonProlog.Get();
    if (!s) {
        // No skeleton to play: the prologue is over.
        CompleteProlog();
        if (outside) StartMainScene();
        return;
    }
    // Removing before adding keeps a second start from delivering each story event twice.
    s->OnEvent.Remove(this, &LevelProcessorChatMaster::OnStoryEvent);
    s->OnEvent.Add(this, &LevelProcessorChatMaster::OnStoryEvent);
    // The outside variant goes on to the main scene by itself when the clip ends; the other
    // completes the prologue and leaves the next step to the base class's flow.
    if (outside)
        s->OnComplete.Add(this, &LevelProcessorChatMaster::OnPrologClipOutside);
    else
        s->OnComplete.Add(this, &LevelProcessorChatMaster::OnPrologClip);
    // The clip starts after its handler is attached, so its end can't be missed.
    s->SetAnimation("start", false);
}

void LevelProcessorChatMaster::OnPrologClip(const std::string& clip) {
    if (SkeletonAnimation* s = skeletonProlog.Get()) s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnPrologClip);
    if (clip == "start") CompleteProlog();
}

void LevelProcessorChatMaster::OnPrologClipOutside(const std::string&) {
    if (SkeletonAnimation* s = skeletonProlog.Get())
        s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnPrologClipOutside);
    CompleteProlog();
    StartMainScene();
}

void LevelProcessorChatMaster::StartMainScene() {
    LevelUi::ShowFlash();
    // From here the conversation decides how the level goes on, so the timer must no longer reach
    // it.
    if (LevelPrologueTimeController* t = timeController.Get())
        t->OnTimeComplete.Remove(this, &LevelProcessorChatMaster::OnTimeComplete);
    if (SkeletonAnimation* s = skeletonProlog.Get()) s->SetAnimation("bg", true);
    if (UIDialogManager* d = dialog.Get()) d->ShowCanvas();
    StartDialog();
}

void LevelProcessorChatMaster::StartDialog() {
    UIDialogManager* d = dialog.Get();
    if (!d) {
        Log::Error("LEVEL PROCESSOR CHAT MASTER: no chat screen in the scene");
        return;
    }
    // Subscribed before the start, so that a conversation which ends at once is still heard.
    d->OnCompleteDialogEvent.Add(this, &LevelProcessorChatMaster::OnCompleteDialog);
    d->StartDialog(m_currentSettings);
}

void LevelProcessorChatMaster::OnCompleteDialog(bool won) {
    // Unsubscribing first means one conversation gives one result; a second report would start
    // another ending.
    if (UIDialogManager* d = dialog.Get()) d->OnCompleteDialogEvent.Remove(this, &LevelProcessorChatMaster::OnCompleteDialog);
    BeginFinalAnimation();
    if (won) {
        ProgressBarAction(true);
        StartCoroutine(WaitFireworkAndWin());
    } else {
        StartCoroutine(WaitAndFailChat());
    }
}

Task LevelProcessorChatMaster::WaitFireworkAndWin() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
    co_await WaitForSeconds(2.0);
    // The instance is asked for again after the wait, because two seconds on the earlier one may
    // be gone.
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    LevelUi::ShowFlash();
    HideProgressBar();
    if (UIDialogManager* d = dialog.Get()) d->HideCanvas();
    SkeletonAnimation* s = skeletonProlog.Get();
    if (!s || !s->HasAnimation("end")) {
        // Without the win clip nothing would end the level.
        CompleteStage();
        co_return;
    }
    // Under an inactive parent the skeleton would not be active, its clip would not run, and
    // OnEndClip would never complete the stage.
    if (GameObject* parent = s->GetGameObject()->Parent()) parent->SetActive(true);
    // The looping "bg" clip is still on its track. Resetting the pose and clearing the tracks
    // keeps its posture out of "end".
    s->SetToSetupPose();
    s->ClearTracks();
    s->OnComplete.Add(this, &LevelProcessorChatMaster::OnEndClip);
    s->SetAnimation("end", false);
}

void LevelProcessorChatMaster::OnEndClip(const std::string& clip) {
    // The handler stays attached through other clips and completes the stage when "end" itself is
    // over.
    if (clip != "end") return;
    if (SkeletonAnimation* s = skeletonProlog.Get()) s->OnComplete.Remove(this, &LevelProcessorChatMaster::OnEndClip);
    CompleteStage();
}

// The progress bar reacts at once, the fail result shows after one second, and the stage fails
// after two, which leaves the result a second on screen.
Task LevelProcessorChatMaster::WaitAndFailChat() {
    ProgressBarAction(false);
    co_await WaitForSeconds(1.0);
    LevelUi::ShowFailResult();
    co_await WaitForSeconds(1.0);
    FailStage();
}

}  // namespace tp
