#include "ui/UIPanelOptions.h"

#include "platform/ComponentRegistry.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelOptions);

void UIPanelOptions::HidePanel() { UIAnim::Play(this, "idle"); }

}  // namespace tp
