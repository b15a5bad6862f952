#pragma once
/// The waiting panel and the wait-bonus panel. This form shows and hides them by their animators;
/// what they wait for and reward comes with the widgets' own work.
#include "platform/Component.h"

namespace tp {

class UIWaitPanel : public Component {
public:
    void Show();
    void Hide();
};

class UIWaitBonusPanel : public Component {
public:
    void Show();
};

}  // namespace tp
