#pragma once
/// The leaderboard panel, whichever variant the interface holds. This form shows and hides by its
/// animator and, since it cannot rank the player yet, hands the flow straight back to the game
/// manager (`OnCloseLeaderboard`) so that the next level follows; the ranking, rewards and the
/// variants come with the leaderboard's own work.
#include "platform/Component.h"

namespace tp {

class UIPanelLeaderboard : public Component {
public:
    /// The position formula: 0 normal, 1 exponential, 2 linear, 3 second form, -1 none chosen.
    static inline int FactorMode = 3;

    virtual void Show();
    virtual void Hide();
    /// The panel lost (false) or regained (true) the screen to another panel.
    virtual void TryChangeFocus(bool focus) { (void)focus; }
};

}  // namespace tp
