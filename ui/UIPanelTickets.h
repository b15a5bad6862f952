#pragma once
/// The level-skip tickets counter. This form shows and hides by its animator; the count comes
/// with the counter's own work. The interface manager does without it when the data has none.
#include "platform/Component.h"

namespace tp {

class UIPanelTickets : public Component {
public:
    void Show();
    void Hide();
};

}  // namespace tp
