#pragma once
/// The modal debug message dialog. This form writes the message to the log; the dialog itself
/// comes with the developer tools.
#include <string>

#include "platform/Component.h"

namespace tp {

class UIDbgMsgDialog : public Component {
public:
    void Show(const std::string& msg, const std::string& caption);
};

}  // namespace tp
