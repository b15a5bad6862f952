#include "ui/UIPanelTickets.h"

#include "platform/ComponentRegistry.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelTickets);

void UIPanelTickets::Show() { UIAnim::Play(this, "show"); }
void UIPanelTickets::Hide() { UIAnim::Play(this, "hide"); }

}  // namespace tp
