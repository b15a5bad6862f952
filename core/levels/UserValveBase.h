#pragma once
/// Base of every valve the player opens; the tutorials and handlers ask whether it still blocks
/// its passage.
#include "platform/Component.h"

namespace tp {

class UserValveBase : public Component {
public:
    /// True while the valve still blocks its passage.
    virtual bool IsClosed() const = 0;
    virtual void SetIsClosed(bool closed) = 0;
};

}  // namespace tp
