#pragma once
/// The on-screen panel of the flappy mini-games. This form shows and hides by its animator and
/// refreshes the views among its children when shown; the score, lives and "tap to fly" come with
/// the mini-game.
#include "platform/Component.h"

namespace tp {

class UIPanelLevelFlappy : public Component {
public:
    void Show();
    void Hide();
    void HideTapToFly() {}
    void Awake() override;
};

}  // namespace tp
