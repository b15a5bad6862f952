#include "ui/UIMenuBase.h"

#include "platform/GameObject.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/input/Input.h"

namespace tp {

TP_ANIMATION_EVENT(UIMenuBase, OnCompleteAnimation);

void UIMenuBase::Awake() {
    Transform* t = GetTransform();
    if (t->ChildCount() > 0) Container.Reset(t->GetChild(0)->GetGameObject());
}

bool UIMenuBase::IsActive() const {
    GameObject* c = Container.Get();
    return c && c->ActiveSelf();
}

void UIMenuBase::Update() {
    // Escape stands for the back key on the desktop, as on the development host.
    if (IsActive() && Input::GetBackKeyDown()) OnBackButtonPressed();
}

}  // namespace tp
