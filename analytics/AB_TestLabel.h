#pragma once
/// A label that shows the current A/B group in development builds; in a release build it removes
/// its own object.
#include "platform/Component.h"

namespace tp {

class AB_TestLabel : public Component {
public:
    void OnEnable() override;
};

}  // namespace tp
