#pragma once
/// The main menu and the level list of the main scene. This form keeps what the rest of the
/// interface relies on: the menus show and hide by their animators, the main menu names the next
/// level and starts it with its play button, the back key opens the exit dialog, and the level
/// list closes again; the chapter tiles, level buttons, skins and reef come with the menus' own work.
#include "platform/Component.h"
#include "ui/UIMenuBase.h"
#include "ui/UIViews.h"

namespace tp {

class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIPanelMainMenu : public UIMenuBase {
public:
    Ref<ui::Button> btnPlay;
    Ref<ui::Text> txtLevel;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Show();
    void Hide(bool immediate);
    void UpdateNoAdsButton() {}
    void OnBackButtonPressed() override;
    void OnClickPlay();

private:
    int m_lvlMax = 0;
};

class UIPanelLevelList : public UIMenuBase, public IUpdatableView {
public:
    Ref<ui::Button> btnBack;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void InitView() override {}
    void UpdateComponents() override {}
    void Show(bool immediate);
    void Hide(bool immediate);
    void OnBackButtonPressed() override;
    void OnClickBack() { Hide(false); }
    /// The end of each of its clips.
    void OnCompleteAnimation() override { m_inAnimation = false; }

private:
    bool m_inAnimation = false;
};

}  // namespace tp
