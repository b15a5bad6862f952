#include "ui/leaderboard/UIPanelLeaderboard.h"

#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLeaderboard);

void UIPanelLeaderboard::Show() {
    Log::Info("UI PANEL LEADERBOARD: no ranking yet, on to the next level");
    UIAnim::Play(this, "idle");
    // Not from inside the state change that showed the panel: the next frame moves on.
    Invoke([] {
        if (GameManager* gm = GameManager::Instance()) gm->OnCloseLeaderboard();
    }, 0.0f);
}

void UIPanelLeaderboard::Hide() { UIAnim::Play(this, "hide"); }

}  // namespace tp
