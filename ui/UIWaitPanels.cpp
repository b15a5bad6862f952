#include "ui/UIWaitPanels.h"

#include "platform/ComponentRegistry.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIWaitPanel);
TP_REGISTER_COMPONENT(UIWaitBonusPanel);

void UIWaitPanel::Show() { UIAnim::Play(this, "show"); }
void UIWaitPanel::Hide() { UIAnim::Play(this, "hide"); }
void UIWaitBonusPanel::Show() { UIAnim::Play(this, "show"); }

}  // namespace tp
