#pragma once
/// The top bar of every level: the chapter progress strip, the home button, the hint button that
/// shows a few seconds into the level, and the ad-break countdown before a delayed interstitial.
#include "platform/Component.h"

namespace tp {

class Animator;
class UIButtonHint;
class UIButtonHome;
class UIButtonNoAds;
class UILevelProgressBase;
namespace ui {
class Text;
}

class UIPanelLevelProgress : public Component {
public:
    Ref<GameObject> container;
    Ref<UILevelProgressBase> progress;
    Ref<UIButtonHint> btnHint;
    Ref<UIButtonHome> btnHome;
    Ref<Animator> animator;
    Ref<UIButtonNoAds> btnNoAds;
    /// The ad-break notice (a label among its children); dropped when ads are never delayed.
    Ref<GameObject> adBreak;

    void Show();
    void Hide();
    /// The end of its hide clip.
    void OnHideComplete();
    void ShowButtons();
    void HideButtons();
    void ShowLevelProgress();
    void HideLevelProgress();
    /// Counts down to the delayed interstitial.
    void ShowAdBreak();
    void HideButtonsBySpecialEvent();
    void OnClickHome();

    float AdBreakTimer() const { return m_adBreakTimer; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    void SetElementsOnStart();
    void HideHint();
    Task WaitAndShowHint();
    Ref<ui::Text> m_adBreakText;
    float m_adBreakTimer = 0.0f;
};

}  // namespace tp
