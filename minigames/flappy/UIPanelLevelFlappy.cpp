#include "minigames/flappy/UIPanelLevelFlappy.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "ui/UIAnim.h"
#include "ui/UIViews.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLevelFlappy);

void UIPanelLevelFlappy::Awake() {
    for (IUpdatableView* v : GetGameObject()->GetComponentsInChildren<IUpdatableView>(true)) v->InitView();
}

void UIPanelLevelFlappy::Show() {
    for (IUpdatableView* v : GetGameObject()->GetComponentsInChildren<IUpdatableView>(true)) v->UpdateComponents();
    UIAnim::Play(this, "show");
}

void UIPanelLevelFlappy::Hide() { UIAnim::Play(this, "hide"); }

}  // namespace tp
