/*
 * Asks ABTestManager for the group each time the component is enabled, so the text is as of that
 * moment and does not change while it stays enabled; without a Text component nothing is shown.
 */
#include "analytics/AB_TestLabel.h"

#include "analytics/ABTestManager.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(AB_TestLabel);

void AB_TestLabel::OnEnable() {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "AB_TestLabel: enabled");
    if (!Application::IsDevelopmentBuild()) {
        Destroy(GetGameObject());
        return;
    }
    if (ui::Text* label = GetComponent<ui::Text>()) label->SetText("Group: " + ABTestManager::Instance()->CurrentGroup());
}

}  // namespace tp
