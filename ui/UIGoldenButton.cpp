#include "ui/UIGoldenButton.h"

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Image.h"
#include "ui/UIQuizButton.h"

namespace tp {

TP_REGISTER_ADDITIONAL_SETTINGS(AdditionalSettingsQuizGoldenButton);
TP_REGISTER_COMPONENT(UIGoldenButtonAds);
TP_REGISTER_COMPONENT(UIGoldenButtonTicket);
TP_REGISTER_COMPONENT(UIGoldenButton);
TP_REGISTER_COMPONENT(UIGBTicketAnalyticsConnector);
TP_ANIMATION_EVENT(UIGoldenButton, Initialize);
TP_ANIMATION_EVENT(UIGoldenButton, StartActions);

void AdditionalSettingsQuizGoldenButton::Fields(FieldReader& f) {
    f("_activeActions", _activeActions);
    f("_ticketActionsCost", _ticketActionsCost);
}

// --- Actions ---------------------------------------------------------------------------------------

void UIGoldenButtonAds::Fields(FieldReader& f) { f("_image", _image); }

void UIGoldenButtonAds::Execute() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    Ref<UIGoldenButtonAds> self(this);
    auto success = [self] {
        if (UIGoldenButtonAds* me = self.Get()) me->OnCompleteSuccess();
    };
    auto failed = [self] {
        if (UIGoldenButtonAds* me = self.Get()) me->OnCompleteFailed();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAd("game_level", success, failed);
    else
        failed();
}

void UIGoldenButtonAds::OnCompleteSuccess() {
    Log::Info("GOLDEN BUTTON ADS SUCCESS");
    Raise(true);
}

void UIGoldenButtonTicket::Fields(FieldReader& f) {
    f("_cost", _cost);
    f("_image", _image);
}

namespace {
InventoryItemPtr SkipTickets() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Inventory().GetItem(InventoryItemID::SkipTicket) : nullptr;
}
}  // namespace

bool UIGoldenButtonTicket::IsReady() const {
    InventoryItemPtr item = SkipTickets();
    return item && item->Amount() >= _cost;
}

void UIGoldenButtonTicket::Execute() {
    InventoryItemPtr item = SkipTickets();
    if (item && item->Add(-_cost))
        OnCompleteSuccess();
    else
        OnCompleteFailed();
}

void UIGoldenButtonTicket::OnCompleteSuccess() {
    Log::Info("GOLDEN BUTTON TICKET SPENDED");
    Raise(true);
}

void UIGoldenButtonTicket::OnCompleteFailed() {
    Log::Info("GOLDEN BUTTON NO TICKETS");
    Raise(false);
}

// --- UIGoldenButton --------------------------------------------------------------------------------

void UIGoldenButton::Fields(FieldReader& f) {
    f("_quizBtn", _quizBtn);
    f("_icon", _icon);
    f("_actions", _actions);
    f("OnCompleteSuccess", OnCompleteSuccess);
    f("OnCompleteFail", OnCompleteFail);
}

void UIGoldenButton::Awake() {
    if (!_quizBtn) _quizBtn.Reset(GetComponent<UIQuizButton>());
}

void UIGoldenButton::Initialize() {
    GameSettings* gs = GameSettings::Instance();
    auto* settings = (gs && gs->Publish) ? gs->Publish->GetAdditionalGameSettings<AdditionalSettingsQuizGoldenButton>() : nullptr;
    if (settings)
        if (UIQuizButton* q = _quizBtn.Get())
            q->SetIsActive(settings->ActiveActions() != AdditionalSettingsQuizGoldenButton::Actions::None);
    for (const auto& ref : _actions) {
        UIGoldenButtonAction* a = ref.Get();
        if (!a || !a->IsReady()) continue;
        if (ui::Image* icon = _icon.Get()) icon->SetSprite(a->Image());
        break;
    }
    Log::Info("GOLDEN BUTTON INIT");
}

void UIGoldenButton::StartActions() { m_sequence = StartCoroutine(ExecuteActions()); }

Task UIGoldenButton::ExecuteActions() {
    // 0 pending, 1 succeeded, 2 failed.
    auto record = std::make_shared<int>(0);
    auto actions = _actions;
    for (const auto& ref : actions) {
        UIGoldenButtonAction* action = ref.Get();
        if (!action) continue;
        auto id = action->OnComplete.Add([record](UIGoldenButtonAction*, bool success) { *record = success ? 1 : 2; });
        action->Execute();
        if (*record == 0) {
            auto wait = WaitUntil([record] { return *record != 0; });
            co_await wait;
        }
        if (UIGoldenButtonAction* still = ref.Get()) still->OnComplete.Remove(id);
        if (*record == 1) {
            InvokeSceneEvent(OnCompleteSuccess);
            if (OnCompleteEvent.HasSubscribers()) OnCompleteEvent.Invoke(true);
            co_return;
        }
        *record = 0;
    }
    InvokeSceneEvent(OnCompleteFail);
    if (OnCompleteEvent.HasSubscribers()) OnCompleteEvent.Invoke(false);
    Log::Info("ALL THE ACTIONS FAILED");
}

void UIGoldenButton::StopActions() {
    StopAllCoroutines();
    for (const auto& ref : _actions)
        if (UIGoldenButtonAction* a = ref.Get()) a->Clear();
}

void UIGoldenButton::OnDisable() { StopActions(); }

// --- UIGBTicketAnalyticsConnector ------------------------------------------------------------------

void UIGBTicketAnalyticsConnector::Fields(FieldReader& f) { f("_gbProvider", _gbProvider); }

void UIGBTicketAnalyticsConnector::Start() {
    if (!_gbProvider) _gbProvider.Reset(GetComponent<UIGoldenButtonTicket>());
    if (UIGoldenButtonTicket* t = _gbProvider.Get()) {
        t->OnComplete.Add(this, &UIGBTicketAnalyticsConnector::OnTicketSpent);
        m_subscribed = true;
    }
}

void UIGBTicketAnalyticsConnector::OnDestroy() {
    if (!m_subscribed) return;
    if (UIGoldenButtonTicket* t = _gbProvider.Get()) t->OnComplete.Remove(this, &UIGBTicketAnalyticsConnector::OnTicketSpent);
}

void UIGBTicketAnalyticsConnector::OnTicketSpent(UIGoldenButtonAction*, bool success) {
    if (!success) return;
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("skip_button_was_pressed_with_ticket");
}

}  // namespace tp
