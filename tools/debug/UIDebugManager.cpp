/*
 * Runs the developer panel: wires its buttons, opens and closes it, and passes each button's
 * action to the manager that owns the setting. Awake decides by the build whether the object
 * survives and adds the button listeners; Start launches a coroutine that subscribes to the
 * interface manager's menu event and then waits for the game manager. Opening the panel refreshes
 * its labels, so they are read from the managers and not kept here. OnDestroy undoes both kinds of
 * subscription.
 */
#include "tools/debug/UIDebugManager.h"

#include "ads/AdsManager.h"
#include "analytics/ABTestManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugBuild.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIDebugManager);

namespace {

// A null button, or one without a text below it, is skipped, so a partly wired panel still works.
void SetButtonLabel(ui::Button* button, const std::string& text) {
    if (!button) return;
    if (ui::Text* label = button->GetGameObject()->GetComponentInChildren<ui::Text>(true)) label->SetText(text);
}

}  // namespace

void UIDebugManager::Fields(FieldReader& f) {
    f("panelButtons", panelButtons);
    f("btnLanguage", btnLanguage);
    f("btnABTest", btnABTest);
    f("btnNoAds", btnNoAds);
    f("btnOpenLevels", btnOpenLevels);
    f("btnHide", btnHide);
    f("btnToggleUI", btnToggleUI);
    f("panelToggleUI", panelToggleUI);
}

void UIDebugManager::Awake() {
    // The panel is a separate reference and is hidden explicitly, as destroying this object need
    // not reach it.
    if (!IsDebugToolsBuild()) {
        // A release build carries the panel in its data but never shows it.
        if (GameObject* p = panelButtons.Get()) p->SetActive(false);
        Destroy(GetGameObject());
        return;
    }
    GameObject* go = GetGameObject();
    if (!go->Parent()) DontDestroyOnLoad(go);  // under a kept manager it is kept with it
    if (ui::Button* b = btnABTest.Get()) b->onClick.AddListener(this, &UIDebugManager::SwitchABTest);
    if (ui::Button* b = btnLanguage.Get()) b->onClick.AddListener(this, &UIDebugManager::SwitchLanguage);
    if (ui::Button* b = btnNoAds.Get()) b->onClick.AddListener(this, &UIDebugManager::SwitchNoAds);
    if (ui::Button* b = btnHide.Get()) b->onClick.AddListener(this, &UIDebugManager::OnSwitchMenu);
    if (ui::Button* b = btnOpenLevels.Get()) b->onClick.AddListener(this, &UIDebugManager::OpenLevels);
    if (ui::Button* b = btnToggleUI.Get()) b->onClick.AddListener(this, &UIDebugManager::OnToggleUI);
    // Hidden until StartSequence has seen the settings, which may show it again.
    if (GameObject* p = panelToggleUI.Get()) p->SetActive(false);
}

void UIDebugManager::Start() { StartCoroutine(StartSequence()); }

Task UIDebugManager::StartSequence() {
    Log::Info("UI DEBUG MANAGER: Start!");
    // Subscribing comes before the wait, so the menu can be opened while the game manager does not
    // exist yet.
    UIManager::OnSwitchDebugMenuEvent.Add(this, &UIDebugManager::OnSwitchMenu);
    m_subscribed = true;
    while (!GameManager::Instance()) co_await NextFrame();
    const GameSettings* gs = GameSettings::Instance();
    if (gs && gs->IsToggleUI)
        if (GameObject* p = panelToggleUI.Get()) p->SetActive(true);
}

void UIDebugManager::OnDestroy() {
    // This clears every listener of the six buttons, not just the ones added in Awake.
    for (Ref<ui::Button>* b : {&btnLanguage, &btnABTest, &btnNoAds, &btnOpenLevels, &btnHide, &btnToggleUI})
        if (ui::Button* button = b->Get()) button->onClick.RemoveAllListeners();
    // The flag is set only once the coroutine has begun, so an object destroyed in Awake has
    // nothing to remove.
    if (m_subscribed) UIManager::OnSwitchDebugMenuEvent.Remove(this, &UIDebugManager::OnSwitchMenu);
    m_subscribed = false;
}

bool UIDebugManager::IsMenuShown() const {
    GameObject* p = panelButtons.Get();
    return p && p->ActiveSelf();
}

void UIDebugManager::OnSwitchMenu() {
    if (!IsDebugToolsBuild()) return;
    GameObject* p = panelButtons.Get();
    if (!p) {
        Log::Warning("UI DEBUG MANAGER: no panel to show (panelButtons is not set)");
        return;
    }
    // The state is read back after the flip, so labels are rebuilt only on opening.
    p->SetActive(!p->ActiveSelf());
    if (p->ActiveSelf()) UpdateButtons();
}

// Missing managers still give a label: without an A/B manager the group is blank, and without an
// ads manager the flag reads False. A forced group named B shows as "AB Group: *B".
void UIDebugManager::UpdateButtons() {
    SetButtonLabel(btnLanguage.Get(), "Language " + Localizator::CurrentLanguage());
    if (ABTestManager* ab = ABTestManager::Instance())
        SetButtonLabel(btnABTest.Get(), std::string("AB Group: ") + (ab->isForced() ? "*" : "") + ab->CurrentGroup());
    else
        SetButtonLabel(btnABTest.Get(), "AB Group: ");
    AdsManager* ads = AdsManager::Instance();
    SetButtonLabel(btnNoAds.Get(), std::string("No Ads Build: ") + (ads && ads->IsNoAdsBuild ? "True" : "False"));
}

void UIDebugManager::SwitchLanguage() {
    Log::Info("LANGUAGE!");
    if (UIManager* ui = UIManager::Instance()) ui->ShowFlash();
    // English goes to Russian, and whatever else is current goes to English.
    Localizator::SetLanguage(Localizator::CurrentLanguage() == "English" ? "Russian" : "English");
    // OnSwitchMenu is a toggle: called with the panel open it closes it, and the new language
    // shows in the label at the next opening.
    OnSwitchMenu();
}

void UIDebugManager::SwitchABTest() {
    Log::Info("AB TEST!");
    if (UIManager* ui = UIManager::Instance()) ui->ShowFlash();
    if (ABTestManager* ab = ABTestManager::Instance()) ab->ForceSelectNextGroup();
    else Log::Warning("UI DEBUG MANAGER: no A/B test manager");
    // Unlike the other switches this leaves the panel open, so a developer can step through
    // several groups; the labels therefore have to be refreshed here.
    UpdateButtons();
}

void UIDebugManager::SwitchNoAds() {
    if (UIManager* ui = UIManager::Instance()) ui->ShowFlash();
    // In memory only: the next start reads the build's own flag again.
    if (AdsManager* ads = AdsManager::Instance()) ads->IsNoAdsBuild = !ads->IsNoAdsBuild;
    else Log::Warning("UI DEBUG MANAGER: no ads manager");
    OnSwitchMenu();
}

void UIDebugManager::OpenLevels() {
    if (GameManager* gm = GameManager::Instance()) gm->UserProgress().OpenLevels();
    else Log::Warning("UI DEBUG MANAGER: no game manager");
    OnSwitchMenu();
}

void UIDebugManager::OnToggleUI() {
    if (UIManager* ui = UIManager::Instance()) ui->ToggleGameUI();
}

}  // namespace tp
