/*
 * Runs a simulated ad around one number, the time left. Show fills the panel and stores the length
 * and both callbacks, Update counts down until the time is below zero, and OnClickClose hides the
 * panel and reports. The callbacks belong to the ad on the panel: a new Show replaces those of an
 * unclosed ad without calling them.
 */
#include "ads/AdsSimulator.h"

#include <cmath>

#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(AdsSimulator);

const char* AdsSimulator::TypeName(AdsType type) {
    switch (static_cast<int>(type)) {
        case 0: return "undefined";
        case 1: return "interstitial";
        case 2: return "rewarded";
        case 3: return "Appopen";
        default: return "invalid";
    }
}

void AdsSimulator::Fields(FieldReader& f) {
    f("container", container);
    f("btnClose", btnClose);
    f("text", text);
    f("timeLeft", timeLeft);
}

void AdsSimulator::Awake() {
    if (ui::Button* b = btnClose.Get()) b->onClick.AddListener(this, &AdsSimulator::OnClickClose);
}

bool AdsSimulator::IsShown() const {
    GameObject* c = container.Get();
    return c && c->ActiveSelf();
}

void AdsSimulator::Show(const std::string& placement, AdsType type, float showTime, std::function<void()> success,
                        std::function<void()> failed) {
    if (GameObject* c = container.Get()) c->SetActive(true);
    if (ui::Text* t = text.Get()) t->SetText(MDebug::Format("{0}\n{1}", {placement, TypeName(type)}));
    time = showTime;
    adsType = type;
    successCallback = std::move(success);
    failCallback = std::move(failed);
    ui::Button* b = btnClose.Get();
    if (b) b->SetInteractable(true);
    // Alpha 0 makes the button invisible for the other ad kinds, yet it stays clickable.
    if (ui::Image* img = b ? b->GetComponent<ui::Image>() : nullptr)
        img->SetColor(type == AdsType::Rewarded ? Color{1, 0, 0, 1} : Color{1, 1, 1, 0});
    if (ui::Text* t = timeLeft.Get()) {
        t->GetGameObject()->SetActive(true);
        // The cast drops the fraction: 4.9 shows as 4.
        t->SetText(MDebug::Format("{0} sec left", {std::to_string(static_cast<int>(time))}));
    }
}

void AdsSimulator::Update() {
    // Below zero means no countdown is running, which is also the initial state. The block at zero
    // therefore runs once per Show.
    if (time < 0) return;
    time -= Time::UnscaledDeltaTime();
    if (ui::Text* t = timeLeft.Get()) t->SetText(MDebug::Format("{0} sec left", {std::to_string(static_cast<int>(time))}));
    if (time < 0) {
        if (adsType == AdsType::Rewarded)
            if (ui::Image* img = btnClose ? btnClose->GetComponent<ui::Image>() : nullptr) img->SetColor(Color{1, 1, 1, 1});
        if (ui::Text* t = timeLeft.Get()) t->GetGameObject()->SetActive(false);
    }
}

void AdsSimulator::OnClickClose() {
    if (ui::Button* b = btnClose.Get()) b->SetInteractable(false);
    // Taken before the call: a callback may show the next ad on this panel.
    auto success = std::move(successCallback);
    auto fail = std::move(failCallback);
    // A moved-from std::function has an unspecified value, so both are emptied explicitly.
    successCallback = nullptr;
    failCallback = nullptr;
    // Read before the callbacks run, since a Show inside one overwrites the time.
    bool early = time > 0;
    Hide();
    if (early && fail) fail();
    else if (success) success();
}

void AdsSimulator::Hide() {
    if (GameObject* c = container.Get()) c->SetActive(false);
}

}  // namespace tp
