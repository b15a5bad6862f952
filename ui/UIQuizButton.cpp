#include "ui/UIQuizButton.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "ui/UIPanelLevel.h"

namespace tp {

TP_REGISTER_COMPONENT(UIQuizButton);

void UIQuizButton::Fields(FieldReader& f) { f("index", index); }

void UIQuizButton::Awake() {
    if (auto* b = GetComponent<ui::Button>()) m_listener = b->onClick.AddListener([self = Ref<UIQuizButton>(this)] {
        if (auto* q = self.Get()) q->Click();
    });
}

void UIQuizButton::OnDestroy() {
    if (auto* b = GetComponent<ui::Button>(); b && m_listener) b->onClick.RemoveListener(m_listener);
}

void UIQuizButton::Click() {
    if (auto* panel = GetComponentInParent<UIPanelLevel>(true)) panel->OnClickButton(index);
}

}  // namespace tp
