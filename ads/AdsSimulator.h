#pragma once
/// The overlay that takes the place of ads in builds with simulated ads: it names the placement and
/// the ad kind, counts the ad's length down (in unscaled time, so it runs while game time is frozen)
/// and reports through its callbacks when the player closes it. Only a rewarded ad closed before its
/// time has run out reports failure.
#include <functional>
#include <string>

#include "platform/Component.h"

namespace tp {

namespace ui {
class Button;
class Text;
}  // namespace ui

class AdsSimulator : public Component {
public:
    enum class AdsType { None = 0, Interstitial = 1, Rewarded = 2, AppOpen = 3 };
    /// "undefined", "interstitial", "rewarded", "Appopen"; "invalid" for any other value.
    static const char* TypeName(AdsType type);

    Ref<GameObject> container;
    Ref<ui::Button> btnClose;
    Ref<ui::Text> text;
    Ref<ui::Text> timeLeft;
    float time = -1.0f;
    AdsType adsType = AdsType::None;
    std::function<void()> successCallback;
    std::function<void()> failCallback;

    void Show(const std::string& placement, AdsType type, float showTime, std::function<void()> success,
              std::function<void()> failed);
    void Hide();
    void OnClickClose();
    bool IsShown() const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
};

}  // namespace tp
