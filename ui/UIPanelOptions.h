#pragma once
/// The options panel. This form only closes (its animator's "idle"); the sound, vibration and
/// language switches come with the panel's own work.
#include "platform/Component.h"

namespace tp {

class UIPanelOptions : public Component {
public:
    void HidePanel();
};

}  // namespace tp
