#pragma once
/// The chat level: a conversation with a character on a phone-like chat screen. It loads the
/// background, runs the prologue, opens the chat and turns the conversation's outcome into the
/// win or the fail of the stage.
#include "core/GameManager.h"
#include "core/levels/LevelProcessorBase.h"
#include "minigames/chatmaster/ChatMasterSettings.h"

namespace tp {

class LevelPrologueTimeController;
class SkeletonAnimation;
class UIDialogManager;

class LevelProcessorChatMaster : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<UIDialogManager> dialog;
    Ref<LevelPrologueTimeController> timeController;
    Ref<SkeletonAnimation> skeletonProlog;

    void StartLevel(LevelSettings* ls) override;
    void StartProlog(bool outside) override;
    void StartMainScene() override;
    void Clear() override {}
    /// Opens the conversation of the level.
    void StartDialog();

    const ChatMasterSettings::ChatMasterLevel* CurrentSettings() const { return m_currentSettings; }

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    bool LoadBackground();
    void OnGameStateChanged(GameManager::eGameState state);
    void OnTimeComplete() { CompleteProlog(); }
    void OnPrologClip(const std::string& clip);
    void OnPrologClipOutside(const std::string& clip);
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }
    void OnCompleteDialog(bool won);
    void OnEndClip(const std::string& clip);
    Task WaitFireworkAndWin();
    Task WaitAndFailChat();
    void DetachSkeleton();

    const ChatMasterSettings::ChatMasterLevel* m_currentSettings = nullptr;
    bool m_waitingState = false;
};

}  // namespace tp
