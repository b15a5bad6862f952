#include "ui/UIPanelMainMenu.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelMainMenu);
TP_REGISTER_COMPONENT(UIPanelLevelList);

void UIPanelMainMenu::Fields(FieldReader& f) {
    f("btnPlay", btnPlay);
    f("txtLevel", txtLevel);
}

void UIPanelMainMenu::Awake() {
    UIMenuBase::Awake();
    if (ui::Button* b = btnPlay.Get()) b->onClick.AddListener(this, &UIPanelMainMenu::OnClickPlay);
}

void UIPanelMainMenu::Show() {
    GameManager* gm = GameManager::Instance();
    m_lvlMax = gm ? gm->UserProgress().GetOpenedLevelMax() : 0;
    if (ui::Text* t = txtLevel.Get()) t->SetText(MDebug::Format(Localizator::Get("level_x"), {std::to_string(m_lvlMax + 1)}));
    if (ui::Button* b = btnPlay.Get()) b->SetInteractable(true);
    UIAnim::Play(this, "show");
}

void UIPanelMainMenu::Hide(bool immediate) { UIAnim::Play(this, "hide", immediate); }

void UIPanelMainMenu::OnBackButtonPressed() {
    UIManager* ui = UIManager::Instance();
    if (ui && IsActive() && !ui->DialogLevelListIsActive()) ui->TryShowDialogExit();
}

void UIPanelMainMenu::OnClickPlay() {
    if (ui::Button* b = btnPlay.Get()) b->SetInteractable(false);
    Haptics::Light();
    if (GameManager* gm = GameManager::Instance()) gm->LoadLevel(m_lvlMax, GameManager::ePrevScene::MainMenu);
}

void UIPanelLevelList::Fields(FieldReader& f) { f("btnBack", btnBack); }

void UIPanelLevelList::Awake() {
    UIMenuBase::Awake();
    if (ui::Button* b = btnBack.Get()) b->onClick.AddListener(this, &UIPanelLevelList::OnClickBack);
}

void UIPanelLevelList::Show(bool immediate) {
    UpdateComponents();
    m_inAnimation = true;
    UIAnim::Play(this, "show", immediate);
}

void UIPanelLevelList::Hide(bool immediate) {
    m_inAnimation = true;
    UIAnim::Play(this, immediate ? "idle" : "hide");
}

void UIPanelLevelList::OnBackButtonPressed() {
    if (!m_inAnimation) Hide(false);
}

}  // namespace tp
